#include "editor/ToolbarImages.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include "app/CommandIds.h"

namespace {

const QColor kInk(0, 0, 0);
const QColor kBlue(30, 80, 170);
const QColor kRed(200, 30, 30);
const QColor kPaper(255, 255, 255);
const QColor kFolder(230, 190, 70);

// The letters and words that the pictures hold, in the UI language.
QString SampleLetter() { return QCoreApplication::translate("ToolbarImages", "A", "sample letter of the text pictures"); }

// Draws in a square of side s centred in the picture, so that every bar's pictures share one
// set of figures.
class Canvas {
public:
    Canvas(QPixmap& pixmap, int side) : p(&pixmap)
    {
        p.setRenderHint(QPainter::Antialiasing);
        const int s = std::min(side, std::min(pixmap.width(), pixmap.height()));
        p.translate((pixmap.width() - s) / 2.0, (pixmap.height() - s) / 2.0);
        p.scale(s / 20.0, s / 20.0);  // figures are drawn on a 20 x 20 grid
    }
    QPainter p;

    void Pen(const QColor& c, double w = 1.0) { p.setPen(QPen(c, w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)); }
    void Letter(const QString& text, QRectF box, double size, bool bold = false, bool italic = false,
                bool underline = false, const QColor& colour = kInk)
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(int(size));
        f.setBold(bold);
        f.setItalic(italic);
        f.setUnderline(underline);
        p.setFont(f);
        p.setPen(colour);
        p.drawText(box, Qt::AlignCenter, text);
    }
    void Arrow(QPointF from, QPointF to, bool both = false)
    {
        Pen(kInk, 1.2);
        p.drawLine(from, to);
        auto head = [&](QPointF tip, QPointF back) {
            const QPointF d = tip - back;
            const double len = std::hypot(d.x(), d.y());
            if (len == 0)
                return;
            const QPointF u = d / len, n(-u.y(), u.x());
            p.setBrush(kInk);
            p.drawPolygon(QPolygonF({tip, tip - u * 3 + n * 2, tip - u * 3 - n * 2}));
            p.setBrush(Qt::NoBrush);
        };
        head(to, from);
        if (both)
            head(from, to);
    }
    void Lines(const int (*rows)[2], int count, double width = 1.5)
    {
        Pen(kInk, width);
        for (int i = 0; i < count; ++i)
            p.drawLine(QPointF(rows[i][0], 4 + i * 4), QPointF(rows[i][1], 4 + i * 4));
    }
    void Sheet()
    {
        Pen(kInk);
        p.setBrush(kPaper);
        p.drawPolygon(QPolygonF({{4, 1}, {13, 1}, {17, 5}, {17, 19}, {4, 19}}));
        p.drawPolyline(QPolygonF({{13, 1}, {13, 5}, {17, 5}}));
        p.setBrush(Qt::NoBrush);
    }
    void Magnifier(bool plus)
    {
        Pen(kInk, 1.5);
        p.drawEllipse(QRectF(2, 2, 11, 11));
        Pen(kInk, 3);
        p.drawLine(QPointF(11.5, 11.5), QPointF(18, 18));
        Pen(kInk, 1.5);
        p.drawLine(QPointF(5, 7.5), QPointF(10, 7.5));
        if (plus)
            p.drawLine(QPointF(7.5, 5), QPointF(7.5, 10));
    }
    void Boxes(const QRectF* boxes, int count, bool fillFirst = true)
    {
        Pen(kInk);
        for (int i = 0; i < count; ++i) {
            p.setBrush(i == 0 && fillFirst ? QColor(120, 120, 120) : kPaper);
            p.drawRect(boxes[i]);
        }
        p.setBrush(Qt::NoBrush);
    }
};

void DrawAlign(Canvas& c, UINT id)
{
    c.Pen(kRed, 1);
    QRectF a, b;
    switch (id) {
    case ID_HALIGN_LEFT:
        c.p.drawLine(QPointF(3, 1), QPointF(3, 19));
        a = {3, 3, 12, 5}, b = {3, 11, 7, 5};
        break;
    case ID_HALIGN_CENTER:
        c.p.drawLine(QPointF(10, 1), QPointF(10, 19));
        a = {4, 3, 12, 5}, b = {6.5, 11, 7, 5};
        break;
    case ID_HALIGN_RIGHT:
        c.p.drawLine(QPointF(17, 1), QPointF(17, 19));
        a = {5, 3, 12, 5}, b = {10, 11, 7, 5};
        break;
    case ID_VALIGN_TOP:
        c.p.drawLine(QPointF(1, 3), QPointF(19, 3));
        a = {3, 3, 5, 12}, b = {11, 3, 5, 7};
        break;
    case ID_VALIGN_CENTER:
        c.p.drawLine(QPointF(1, 10), QPointF(19, 10));
        a = {3, 4, 5, 12}, b = {11, 6.5, 5, 7};
        break;
    default:  // ID_VALIGN_BOTTOM
        c.p.drawLine(QPointF(1, 17), QPointF(19, 17));
        a = {3, 5, 5, 12}, b = {11, 10, 5, 7};
        break;
    }
    const QRectF boxes[] = {a, b};
    c.Boxes(boxes, 2);
}

void DrawPlacement(Canvas& c, UINT id)
{
    c.Pen(kInk);
    c.p.drawRect(QRectF(1, 1, 18, 18));
    c.Pen(kRed, 1);
    if (id != ID_PLACE_VCENTER)
        c.p.drawLine(QPointF(10, 1), QPointF(10, 19));
    if (id != ID_PLACE_HCENTER)
        c.p.drawLine(QPointF(1, 10), QPointF(19, 10));
    const QRectF box[] = {QRectF(id == ID_PLACE_VCENTER ? 3 : 6, id == ID_PLACE_HCENTER ? 3 : 7, 8, 6)};
    c.Boxes(box, 1);
}

void DrawDistribute(Canvas& c, bool vertical)
{
    QRectF boxes[3];
    for (int i = 0; i < 3; ++i)
        boxes[i] = vertical ? QRectF(5, 1 + i * 7, 10, 4) : QRectF(1 + i * 7, 5, 4, 10);
    c.Boxes(boxes, 3, false);
    for (int i = 0; i < 2; ++i) {
        if (vertical)
            c.Arrow(QPointF(10, 5.5 + i * 7), QPointF(10, 7.5 + i * 7), true);
        else
            c.Arrow(QPointF(5.5 + i * 7, 10), QPointF(7.5 + i * 7, 10), true);
    }
}

void DrawParagraph(Canvas& c, UINT id)
{
    static const int left[][2] = {{2, 18}, {2, 12}, {2, 16}, {2, 10}};
    static const int center[][2] = {{2, 18}, {5, 15}, {3, 17}, {6, 14}};
    static const int right[][2] = {{2, 18}, {8, 18}, {4, 18}, {10, 18}};
    static const int justify[][2] = {{2, 18}, {2, 18}, {2, 18}, {2, 12}};
    switch (id) {
    case ID_ALIGN_LEFT: c.Lines(left, 4); break;
    case ID_ALIGN_CENTER: c.Lines(center, 4); break;
    case ID_ALIGN_RIGHT: c.Lines(right, 4); break;
    case ID_ALIGN_JUSTIFY: c.Lines(justify, 4); break;
    default:  // ID_RIGHT_TO_LEFT
        c.Lines(right, 3);
        c.Arrow(QPointF(18, 17), QPointF(3, 17));
        break;
    }
}

// The position bar's labels.
const char* PositionLabel(UINT id)
{
    switch (id) {
    case ID_LABEL_LEFT: return QT_TRANSLATE_NOOP("ToolbarImages", "Left");
    case ID_LABEL_TOP: return QT_TRANSLATE_NOOP("ToolbarImages", "Top");
    case ID_LABEL_RIGHT: return QT_TRANSLATE_NOOP("ToolbarImages", "Right");
    case ID_LABEL_BOTTOM: return QT_TRANSLATE_NOOP("ToolbarImages", "Bottom");
    case ID_LABEL_CENTER_X: return QT_TRANSLATE_NOOP("ToolbarImages", "CenterX");
    case ID_LABEL_CENTER_Y: return QT_TRANSLATE_NOOP("ToolbarImages", "CenterY");
    case ID_LABEL_WIDTH: return QT_TRANSLATE_NOOP("ToolbarImages", "Width");
    case ID_LABEL_HEIGHT: return QT_TRANSLATE_NOOP("ToolbarImages", "Height");
    default: return nullptr;
    }
}

void DrawFigure(Canvas& c, UINT id)
{
    QPainter& p = c.p;
    switch (id) {
    // Main bar.
    case ID_FILE_NEW: c.Sheet(); break;
    case ID_FILE_OPEN:
        c.Pen(kInk);
        p.setBrush(kFolder);
        p.drawPolygon(QPolygonF({{1, 5}, {7, 5}, {9, 7}, {17, 7}, {17, 17}, {1, 17}}));
        p.setBrush(QColor(245, 215, 110));
        p.drawPolygon(QPolygonF({{3, 10}, {19, 10}, {17, 17}, {1, 17}}));
        break;
    case ID_FILE_SAVE:
        c.Pen(kInk);
        p.setBrush(kBlue);
        p.drawRect(QRectF(2, 2, 16, 16));
        p.setBrush(kPaper);
        p.drawRect(QRectF(5, 2, 10, 6));
        p.drawRect(QRectF(5, 11, 10, 7));
        break;
    case ID_STOCK_TITLE:
        c.Pen(kInk, 1.5);
        p.setBrush(kPaper);
        p.drawRoundedRect(QRectF(1, 4, 18, 12), 2, 2);
        c.Letter(QCoreApplication::translate("ToolbarImages", "Abc", "sample word of the Stock Title picture"),
                 QRectF(1, 4, 18, 12), 7, true);
        break;
    case ID_EDIT_UNDO:
    case ID_EDIT_REDO: {
        const bool undo = id == ID_EDIT_UNDO;
        QPainterPath path;
        path.moveTo(undo ? 16 : 4, 16);
        path.cubicTo(undo ? 18 : 2, 6, undo ? 8 : 12, 4, undo ? 4 : 16, 8);
        c.Pen(kBlue, 2);
        p.drawPath(path);
        c.Arrow(QPointF(undo ? 6 : 14, 7), QPointF(undo ? 3 : 17, 9));
        break;
    }
    case ID_THERMAL_PRINT:
        c.Pen(kInk);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(1, 8, 18, 8));
        p.setBrush(kPaper);
        p.drawRect(QRectF(5, 3, 10, 5));
        p.drawRect(QRectF(5, 13, 10, 6));
        c.Pen(kRed, 1.2);
        for (double x : {7.0, 10.0, 13.0})
            p.drawLine(QPointF(x, 14.5), QPointF(x, 17.5));
        break;

    // Text bar.
    case ID_AUTO_SIZE:
        p.setPen(QPen(kInk, 1, Qt::DashLine));
        p.drawRect(QRectF(1, 1, 18, 18));
        c.Letter(SampleLetter(), QRectF(1, 1, 18, 18), 13, true);
        break;
    case ID_MANUAL_SIZE:
        c.Pen(kInk);
        p.drawRect(QRectF(1, 1, 18, 18));
        c.Letter(SampleLetter(), QRectF(1, 1, 18, 14), 9);
        break;
    case ID_LABEL_FONT_SIZE: {
        // A big letter and a small one.
        const QString pair = QCoreApplication::translate("ToolbarImages", "Tt", "big and small letter of the Font Size picture");
        c.Letter(pair.left(1), QRectF(0, 1, 12, 18), 17, true);
        c.Letter(pair.mid(1), QRectF(11, 7, 9, 12), 10, true);
        break;
    }
    case ID_LABEL_LEADING: {
        static const int rows[][2] = {{7, 19}, {7, 19}, {7, 19}, {7, 19}};
        c.Lines(rows, 4);
        c.Arrow(QPointF(3, 2), QPointF(3, 18), true);
        break;
    }
    case ID_LABEL_CHAR_GAP:
        c.Letter(SampleLetter(), QRectF(0, 0, 9, 13), 11, true);
        c.Letter(SampleLetter(), QRectF(11, 0, 9, 13), 11, true);
        c.Arrow(QPointF(2, 16), QPointF(18, 16), true);
        break;
    case ID_LABEL_HSCALE:
        c.Letter(SampleLetter(), QRectF(0, 0, 20, 13), 12, true);
        c.Arrow(QPointF(1, 16), QPointF(19, 16), true);
        break;
    case ID_LABEL_VSCALE:
        c.Letter(SampleLetter(), QRectF(0, 0, 14, 20), 12, true);
        c.Arrow(QPointF(16, 1), QPointF(16, 19), true);
        break;
    case ID_BOLD:
        c.Letter(QCoreApplication::translate("ToolbarImages", "B", "letter of the Bold picture"), QRectF(0, 0, 20, 20), 15,
                 true);
        break;
    case ID_ITALIC:
        c.Letter(QCoreApplication::translate("ToolbarImages", "I", "letter of the Italic picture"), QRectF(0, 0, 20, 20),
                 15, false, true);
        break;
    case ID_UNDERLINE:
        c.Letter(QCoreApplication::translate("ToolbarImages", "U", "letter of the Underline picture"),
                 QRectF(0, 0, 20, 20), 14, false, false, true);
        break;
    case ID_ALIGN_LEFT:
    case ID_ALIGN_CENTER:
    case ID_ALIGN_RIGHT:
    case ID_ALIGN_JUSTIFY:
    case ID_RIGHT_TO_LEFT: DrawParagraph(c, id); break;
    case ID_LIGATURE:
        c.Letter(QCoreApplication::translate("ToolbarImages", "fi", "joined letters of the Ligature picture"),
                 QRectF(0, 0, 20, 16), 13);
        c.Pen(kRed, 1);
        p.drawArc(QRectF(4, 13, 12, 5), 180 * 16, 180 * 16);
        break;

    // Line bar.
    case ID_LABEL_THICKNESS:
        for (int i = 0; i < 3; ++i) {
            c.Pen(kInk, 1 + i * 1.5);
            p.drawLine(QPointF(1, 4 + i * 6), QPointF(19, 4 + i * 6));
        }
        break;
    case ID_FILL:
        c.Pen(kInk);
        p.setBrush(kInk);
        p.drawRect(QRectF(2, 3, 16, 14));
        break;
    case ID_FILL_DOTS:
        c.Pen(kInk);
        p.drawRect(QRectF(2, 3, 16, 14));
        p.setBrush(kInk);
        for (int y = 5; y < 17; y += 3)
            for (int x = 4; x < 18; x += 3)
                p.drawRect(QRectF(x, y, 1, 1));
        break;
    case ID_FIX_ASPECT:
        c.Pen(kInk);
        p.drawRect(QRectF(2, 6, 10, 8));
        c.Arrow(QPointF(8, 10), QPointF(18, 18));
        break;
    case ID_REVERSAL:
        c.Pen(kInk);
        p.setBrush(kInk);
        p.drawRect(QRectF(2, 3, 16, 14));
        c.Letter(SampleLetter(), QRectF(2, 3, 16, 14), 11, true, false, false, kPaper);
        break;
    case ID_BRING_TO_FRONT:
    case ID_SEND_TO_BACK: {
        const bool front = id == ID_BRING_TO_FRONT;
        const QRectF back(2, 2, 10, 10), top(8, 8, 10, 10);
        c.Pen(kInk);
        p.setBrush(front ? kPaper : QColor(120, 120, 120));
        p.drawRect(back);
        p.setBrush(front ? QColor(120, 120, 120) : kPaper);
        p.drawRect(top);
        break;
    }

    // Tools bar.
    case ID_TOOL_SELECT:
        c.Pen(kInk);
        p.setBrush(kPaper);
        p.drawPolygon(QPolygonF({{5, 1}, {5, 16}, {9, 12}, {12, 19}, {14, 18}, {11, 11}, {16, 11}}));
        break;
    case ID_TOOL_TEXT:
        c.Letter(SampleLetter(), QRectF(0, 0, 14, 20), 15, true);
        c.Pen(kInk);
        p.drawLine(QPointF(17, 3), QPointF(17, 17));
        p.drawLine(QPointF(15, 3), QPointF(19, 3));
        p.drawLine(QPointF(15, 17), QPointF(19, 17));
        break;
    case ID_TOOL_CURVED_TEXT:
        c.Pen(kBlue, 1.2);
        p.drawArc(QRectF(1, 6, 18, 18), 20 * 16, 140 * 16);
        c.Letter(SampleLetter(), QRectF(4, 6, 12, 12), 10, true);
        break;
    case ID_TOOL_LINE:
        c.Pen(kInk, 1.5);
        p.drawLine(QPointF(2, 18), QPointF(18, 2));
        break;
    case ID_TOOL_RECTANGLE:
        c.Pen(kInk, 1.5);
        p.drawRect(QRectF(2, 4, 16, 12));
        break;
    case ID_TOOL_ELLIPSE:
        c.Pen(kInk, 1.5);
        p.drawEllipse(QRectF(1, 4, 18, 12));
        break;
    case ID_IMPORT_IMAGE:
    case ID_STOCK_IMAGE:
        if (id == ID_STOCK_IMAGE) {
            c.Pen(kInk);
            p.setBrush(kPaper);
            p.drawRect(QRectF(4, 1, 15, 12));
        }
        c.Pen(kInk);
        p.setBrush(QColor(190, 225, 250));
        p.drawRect(QRectF(1, 4, 15, 13));
        p.setBrush(QColor(60, 140, 60));
        p.drawPolygon(QPolygonF({{1, 17}, {6, 9}, {10, 14}, {12, 12}, {16, 17}}));
        p.setBrush(QColor(250, 200, 40));
        p.drawEllipse(QRectF(10, 6, 3, 3));
        break;
    case ID_ZOOM_IN: c.Magnifier(true); break;
    case ID_ZOOM_OUT: c.Magnifier(false); break;
    case ID_SHOW_GRID:
        c.Pen(QColor(90, 90, 90));
        for (int i = 2; i <= 18; i += 4) {
            p.drawLine(QPointF(i, 2), QPointF(i, 18));
            p.drawLine(QPointF(2, i), QPointF(18, i));
        }
        break;
    case ID_SCALE:
        c.Pen(kInk);
        p.setBrush(QColor(250, 230, 150));
        p.drawRect(QRectF(1, 6, 18, 8));
        for (int x = 3; x < 19; x += 2)
            p.drawLine(QPointF(x, 6), QPointF(x, x % 4 == 3 ? 10 : 8));
        break;
    case ID_BORDER:
        c.Pen(kInk, 1.5);
        p.drawRoundedRect(QRectF(1, 3, 18, 14), 3, 3);
        c.Pen(kInk, 1);
        p.drawRoundedRect(QRectF(4, 6, 12, 8), 2, 2);
        break;

    // Align bar.
    case ID_HALIGN_LEFT:
    case ID_HALIGN_CENTER:
    case ID_HALIGN_RIGHT:
    case ID_VALIGN_TOP:
    case ID_VALIGN_CENTER:
    case ID_VALIGN_BOTTOM: DrawAlign(c, id); break;
    case ID_PLACE_CENTER:
    case ID_PLACE_HCENTER:
    case ID_PLACE_VCENTER: DrawPlacement(c, id); break;
    case ID_DISTRIBUTE_VERTICAL: DrawDistribute(c, true); break;
    case ID_DISTRIBUTE_HORIZONTAL: DrawDistribute(c, false); break;
    default: break;
    }
}

}  // namespace

QFont PositionLabelFont(const QString& text, QSize size)
{
    // The bar's height less 3 pixels, smaller where a language's word is wider than the picture.
    QFont f(QStringLiteral("DejaVu Sans"));
    for (int pixels = std::max(8, size.height() - 3); pixels >= 7; --pixels) {
        f.setPixelSize(pixels);
        if (QFontMetrics(f).horizontalAdvance(text) <= size.width() - 2)
            break;
    }
    return f;
}

QString PositionLabelText(UINT id)
{
    const char* label = PositionLabel(id);
    return label ? QCoreApplication::translate("ToolbarImages", label) : QString();
}

QPixmap ToolbarImage(UINT id, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    if (const QString text = PositionLabelText(id); !text.isEmpty()) {
        QPainter p(&pixmap);
        p.setFont(PositionLabelFont(text, size));
        p.setPen(kInk);
        p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
        return pixmap;
    }
    Canvas canvas(pixmap, std::min(size.width(), size.height()) - 2);
    DrawFigure(canvas, id);
    return pixmap;
}

QPixmap ProgramIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    Canvas c(pixmap, size);
    c.Pen(kInk);
    c.p.setBrush(QColor(150, 90, 40));
    c.p.drawEllipse(QRectF(7, 1, 6, 6));
    c.p.drawRect(QRectF(9, 6, 2, 6));
    c.p.setBrush(kRed);
    c.p.drawRect(QRectF(3, 12, 14, 4));
    c.p.setBrush(kInk);
    c.p.drawRect(QRectF(4, 16, 12, 2));
    return pixmap;
}
