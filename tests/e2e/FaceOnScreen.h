// Finding things in screenshots the way an operator's eye does: the editing view's white area, the
// face by its grid, a toolbar button by its picture, dark (printed) pixels.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>

// Where the face lies on the screen: face coordinates (0.01 mm) to screen pixels.
struct FaceMap {
    double x0 = 0, y0 = 0; // screen position of the face's (0, 0)
    double sx = 0, sy = 0; // pixels per 0.01 mm
    int width = 0, height = 0; // the face in 0.01 mm

    QPoint ToScreen(int x, int y) const;
    QRect Rect() const; // the face on the screen
};

// The largest white area within: the editing view's client area.
QRect WhiteArea(const QImage& shot, const QRect& within);

// The face of width x height (0.01 mm) whose grid of step (0.01 mm: 100 for millimetres, 254 for
// inches) is drawn within; none when the grid lines found do not fit that face.
std::optional<FaceMap> FindFace(const QImage& shot, const QRect& within, int width, int height, int step);

// The centre of the place within where picture is shown (its opaque pixels, each channel within a
// few levels); none when it is not there.
std::optional<QPoint> FindPicture(const QImage& shot, const QImage& picture, const QRect& within);

// Pixels within that are dark, as text and lines on the face are.
int DarkPixels(const QImage& shot, const QRect& within);
