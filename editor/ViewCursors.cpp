#include "editor/ViewCursors.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kSide = 32;
constexpr QPoint kCrossHotSpot(7, 7);  // the tool cursors' cross

// A thin black cross with a white outline at the hot spot, as every tool cursor starts.
void DrawCross(QPainter& p)
{
    const int x = kCrossHotSpot.x(), y = kCrossHotSpot.y();
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(x, 0, x, 14);
    p.drawLine(0, y, 14, y);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(x, 0, x, 14);
    p.drawLine(0, y, 14, y);
}

// The tool's figure in the cursor's lower right part.
void DrawFigure(QPainter& p, int resource)
{
    const QRectF box(14.5, 14.5, 14, 11);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    for (const auto& [colour, width] : {std::pair {QColor(Qt::white), 3.0}, std::pair {QColor(Qt::black), 1.0}}) {
        p.setPen(QPen(colour, width));
        switch (resource) {
        case 156:  // Type Tool: a capital T
            p.drawLine(QPointF(16, 15), QPointF(28, 15));
            p.drawLine(QPointF(22, 15), QPointF(22, 28));
            break;
        case 157: p.drawRect(box); break;
        case 158: p.drawLine(box.bottomLeft(), box.topRight()); break;
        case 159: p.drawEllipse(box); break;
        case 160: {  // Type Tool (curve): a T over an arc
            p.drawArc(QRectF(14, 20, 16, 12), 30 * 16, 120 * 16);
            p.drawLine(QPointF(17, 14), QPointF(27, 14));
            p.drawLine(QPointF(22, 14), QPointF(22, 23));
            break;
        }
        default: break;
        }
    }
}

}  // namespace

QPixmap CursorPicture(int resource)
{
    if (resource != 134 && (resource < 156 || resource > 160))
        return QPixmap();
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    if (resource == 134) {
        // The text cursor: an I-beam, hot spot in its middle.
        for (const auto& [colour, width] : {std::pair {QColor(Qt::white), 3}, std::pair {QColor(Qt::black), 1}}) {
            p.setPen(QPen(colour, width));
            p.drawLine(16, 6, 16, 26);
            p.drawLine(12, 5, 20, 5);
            p.drawLine(12, 27, 20, 27);
        }
        return pixmap;
    }
    DrawCross(p);
    DrawFigure(p, resource);
    return pixmap;
}

QCursor ToolCursor(int code)
{
    switch (code) {
    case 1: return QCursor(CursorPicture(134), 16, 16);
    case 10:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24: return QCursor(Qt::SizeAllCursor);
    case 11:
    case 13: return QCursor(Qt::SizeHorCursor);
    case 12:
    case 14: return QCursor(Qt::SizeVerCursor);
    case 15:
    case 18: return QCursor(Qt::SizeFDiagCursor);
    case 16:
    case 17: return QCursor(Qt::SizeBDiagCursor);
    case 100:
    case 101:
    case 102:
    case 103:
    case 104: {
        // Type, Type (curve), Line, Rectangle and Ellipse Tool.
        constexpr int kToolPictures[] = {156, 160, 158, 157, 159};
        return QCursor(CursorPicture(kToolPictures[code - 100]), kCrossHotSpot.x(), kCrossHotSpot.y());
    }
    default: return QCursor(Qt::ArrowCursor);
    }
}
