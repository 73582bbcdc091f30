// Device-space geometry of the filled figures: which pixels Rectangle, Ellipse, RoundRect and Pie
// cover with a one-pixel pen (their outline is the region's boundary), the arc's pixels, and the
// paths that wide pens stroke.
#pragma once

#include <QPainterPath>

#include "platform/gdi/Region.h"
#include "platform/win.h"

namespace gdi {

// The part of an ellipse between two radial directions, counter-clockwise on the screen from the
// start direction to the end direction; the whole ellipse when both point the same way. Directions
// are taken from the centre of the bounding rectangle through the pixel centre of each radial point.
class ArcSweep {
public:
    ArcSweep(const RECT& r, POINT start, POINT end);
    bool Full() const { return m_full; }
    // Whether the direction from the centre to the continuous point (x, y) lies in the sweep.
    bool Contains(double x, double y) const;
    // Start angle and sweep in radians, counter-clockwise with y up; the sweep is in (0, 2 pi].
    double StartAngle() const { return m_start; }
    double Sweep() const { return m_sweep; }
    double CentreX() const { return m_cx; }
    double CentreY() const { return m_cy; }

private:
    double m_cx, m_cy;
    double m_sx, m_sy, m_ex, m_ey;
    double m_start = 0, m_sweep = 0;
    bool m_full = false;
    bool m_wide = false;  // sweep above half a turn
};

// r: a normalised rectangle, right and bottom outside.
Region EllipseRegion(const RECT& r);
Region RoundRectRegion(const RECT& r, int ellipseWidth, int ellipseHeight);
Region PieRegion(const RECT& r, POINT start, POINT end);
// The one-pixel arc: the ellipse outline pixels whose centres lie in the sweep.
Region ArcRegion(const RECT& r, POINT start, POINT end);

// Centre-line paths in continuous device coordinates for wide pens.
QPainterPath RectPath(double l, double t, double r, double b);
QPainterPath EllipsePath(double cx, double cy, double a, double b);
QPainterPath RoundRectPath(double l, double t, double r, double b, double ew, double eh);
// The arc from the ray at startAngle through sweep radians (counter-clockwise, y up); closed
// through the centre when pie is set.
QPainterPath ArcPath(double cx, double cy, double a, double b, double startAngle, double sweep, bool pie);

}  // namespace gdi
