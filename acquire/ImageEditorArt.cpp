#include "acquire/ImageEditorArt.h"

#include <QPainter>
#include <QPainterPath>

namespace editor_art {

namespace {

constexpr int kSide = 24;

// A magnifying glass, with a plus or a minus in its lens.
void Magnifier(QPainter& p, bool plus)
{
    p.drawEllipse(QRectF(3, 3, 13, 13));
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
    p.drawLine(QPointF(6.5, 9.5), QPointF(12.5, 9.5));
    if (plus)
        p.drawLine(QPointF(9.5, 6.5), QPointF(9.5, 12.5));
}

// The two corner marks of a crop, around a frame when framed.
void CropMarks(QPainter& p, bool framed)
{
    p.drawPolyline(QPolygonF({QPointF(7, 2), QPointF(7, 17), QPointF(22, 17)}));
    p.drawPolyline(QPolygonF({QPointF(2, 7), QPointF(17, 7), QPointF(17, 22)}));
    if (framed)
        p.fillRect(QRectF(10, 10, 4, 4), Qt::black);
}

}  // namespace

QPixmap TurnArrow(bool clockwise)
{
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    // Qt's angles grow counter-clockwise: a clockwise turn ends at the left, the other at the right.
    p.drawArc(QRectF(5, 5, 14, 14), 90 * 16, clockwise ? -270 * 16 : 270 * 16);
    const double x = clockwise ? 5.0 : 19.0;
    QPainterPath head;
    head.moveTo(x - 4, 13);
    head.lineTo(x + 4, 13);
    head.lineTo(x, 7);
    head.closeSubpath();
    p.fillPath(head, Qt::black);
    return pixmap;
}

QPixmap ButtonPicture(int id)
{
    if (id == 206 || id == 207)
        return TurnArrow(id == 207);
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    switch (id) {
    case 208: CropMarks(p, true); break;
    case 209: Magnifier(p, true); break;
    case 210: Magnifier(p, false); break;
    case 211:
        // Clean: scattered specks and a sweep.
        for (const QPointF& dot : {QPointF(4, 18), QPointF(8, 21), QPointF(5, 13)})
            p.drawPoint(dot);
        p.drawLine(QPointF(10, 20), QPointF(21, 4));
        p.drawLine(QPointF(8, 16), QPointF(14, 22));
        break;
    case 214:
    case 215:
        // The pen colour: a square of it in a frame.
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(id == 215 ? Qt::black : Qt::white);
        p.drawRect(QRectF(3.5, 3.5, 17, 17));
        break;
    case 216:
        p.setPen(QPen(Qt::black, 1));
        for (double v : {3.5, 10.5, 17.5}) {
            p.drawLine(QPointF(v, 3), QPointF(v, 21));
            p.drawLine(QPointF(3, v), QPointF(21, v));
        }
        break;
    case 217:
        // A pencil.
        p.drawLine(QPointF(5, 19), QPointF(18, 6));
        p.drawLine(QPointF(8, 21), QPointF(21, 8));
        p.drawLine(QPointF(18, 6), QPointF(21, 8));
        p.drawLine(QPointF(5, 19), QPointF(3, 22));
        p.drawLine(QPointF(3, 22), QPointF(8, 21));
        break;
    case 225: CropMarks(p, false); break;
    default: return QPixmap();
    }
    return pixmap;
}

QCursor PenCursor(bool black)
{
    // A cross with a square of the pen's colour at its centre, the hot spot.
    QPixmap pixmap(kSide + 1, kSide + 1);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 1));
    const int c = kSide / 2;
    p.drawLine(c, 0, c, c - 4);
    p.drawLine(c, c + 4, c, kSide);
    p.drawLine(0, c, c - 4, c);
    p.drawLine(c + 4, c, kSide, c);
    p.setBrush(black ? Qt::black : Qt::white);
    p.drawRect(c - 2, c - 2, 4, 4);
    p.end();
    return QCursor(pixmap, c, c);
}

}  // namespace editor_art
