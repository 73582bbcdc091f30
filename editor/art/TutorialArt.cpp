#include "editor/art/TutorialArt.h"

#include <QDir>
#include <QPainter>
#include <QPolygonF>

namespace {

const QColor kTable(0xB0, 0x8C, 0x64);
const QColor kWood(0x8B, 0x5A, 0x2B);
const QColor kMount(0x40, 0x48, 0x50);
const QColor kRubber(0xC8, 0x3C, 0x28);
const QColor kCaseColour(0x6E, 0x77, 0x80);
const QColor kInk(0x18, 0x18, 0x30);
const QColor kMotion(0x20, 0x60, 0xC0);
const QColor kDone(0x20, 0x90, 0x30);

// The table top; everything stands on it. The top-left corner stays free for the press count.
constexpr double kTableTop = 232;
constexpr double kDieHeight = 8;
constexpr double kDieWidth = 92;
// The stamp stands with its die's underside at this height when it is lifted.
constexpr double kLifted = 170;
// The ink pad, and how deep the die sinks into its felt.
constexpr QRectF kPadCase(206, 208, 150, 24);
constexpr QRectF kPadFelt(214, 200, 134, 10);
constexpr double kPressed = 206;
constexpr double kAssemblyX = 140;
constexpr double kPadX = 281;

// The stamp, seen from the side, with the centre of its underside at (x, bottom); the die under
// its mount when fitted.
void DrawStamp(QPainter& p, double x, double bottom, bool withDie)
{
    const double mountBottom = bottom - kDieHeight;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kWood);
    p.drawEllipse(QRectF(x - 22, mountBottom - 102, 44, 30));  // knob
    p.drawRect(QRectF(x - 15, mountBottom - 76, 30, 50));      // handle
    p.setBrush(kMount);
    p.drawRect(QRectF(x - 50, mountBottom - 26, 100, 26));
    if (withDie) {
        p.setBrush(kRubber);
        p.drawRect(QRectF(x - kDieWidth / 2, mountBottom, kDieWidth, kDieHeight));
    }
}

// The loose die, its raised letters up or (fitted side) down, centred at (x, bottom).
void DrawDie(QPainter& p, double x, double bottom, bool lettersUp)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kRubber);
    const QRectF plate(x - kDieWidth / 2, bottom - kDieHeight, kDieWidth, kDieHeight);
    p.drawRect(plate);
    // The letters stand out of the face.
    const double y = lettersUp ? plate.top() - 3 : plate.bottom();
    for (double left = plate.left() + 8; left < plate.right() - 8; left += 14)
        p.drawRect(QRectF(left, y, 8, 3));
}

void DrawTable(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kTable);
    p.drawRect(QRectF(0, kTableTop, kTutorialPictureWidth, kTutorialPictureHeight - kTableTop));
}

// The open ink pad; pressed, its felt gives way under the die.
void DrawInkPad(QPainter& p, bool pressed)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kCaseColour);
    p.drawRect(kPadCase);
    p.setBrush(kInk);
    p.drawRect(kPadFelt);
    if (pressed) {
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawRect(QRectF(kPadX - kDieWidth / 2 - 4, kPadFelt.top() - 3, kDieWidth + 8, 3));  // the felt bulging
    }
}

// A straight arrow of one polygon, its head at to.
void DrawMotion(QPainter& p, QPointF from, QPointF to)
{
    const QLineF line(from, to);
    const QPointF along = (to - from) / line.length();
    const QPointF across(-along.y(), along.x());
    const double shaft = 3, head = 8, headLength = 12;
    const QPointF neck = to - along * headLength;
    p.setPen(Qt::NoPen);
    p.setBrush(kMotion);
    p.drawPolygon(QPolygonF({from + across * shaft, neck + across * shaft, neck + across * head, to,
                             neck - across * head, neck - across * shaft, from - across * shaft}));
}

void DrawCheck(QPainter& p, QPointF at)
{
    p.setPen(QPen(kDone, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({at + QPointF(-10, 0), at + QPointF(-3, 8), at + QPointF(12, -10)}));
}

}  // namespace

QImage DrawTutorialPicture(int number)
{
    QImage image(kTutorialPictureWidth, kTutorialPictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    DrawTable(p);
    switch (number) {
    case 1:  // the die lies beside the mount, letters up
        DrawStamp(p, kAssemblyX, kLifted, false);
        DrawDie(p, kAssemblyX + 150, kTableTop, true);
        break;
    case 2:  // turned over, it goes onto the mount's underside
        DrawStamp(p, kAssemblyX, kLifted, false);
        DrawDie(p, kAssemblyX + 120, kLifted + 26, false);
        DrawMotion(p, QPointF(kAssemblyX + 110, kLifted + 14), QPointF(kAssemblyX + 58, kLifted - 4));
        break;
    case 3:  // fitted
        DrawStamp(p, kAssemblyX, kLifted, true);
        DrawCheck(p, QPointF(kAssemblyX + 80, kLifted - 30));
        break;
    case 4:  // carried over to the open ink pad
        DrawInkPad(p, false);
        DrawStamp(p, kPadX - 40, kLifted - 30, true);
        DrawMotion(p, QPointF(kAssemblyX - 40, kLifted - 80), QPointF(kPadX - 100, kLifted - 80));
        break;
    case 5:  // held above the pad
        DrawInkPad(p, false);
        DrawStamp(p, kPadX, kLifted, true);
        DrawMotion(p, QPointF(kPadX + 72, kLifted - 60), QPointF(kPadX + 72, kLifted + 4));
        break;
    case 6:  // pressed into it
        DrawInkPad(p, true);
        DrawStamp(p, kPadX, kPressed, true);
        break;
    default: break;
    }
    return image;
}

bool WriteTutorialPictures(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    const QString base = QDir(folder).absolutePath() + u'/';
    bool ok = true;
    for (int number = 1; number <= kTutorialPictures; ++number) {
        // Drawn without smoothing in a few colours, which 8 bits per pixel hold exactly.
        const QImage picture = DrawTutorialPicture(number).convertToFormat(QImage::Format_Indexed8,
                                                                           Qt::ThresholdDither | Qt::AvoidDither);
        ok = picture.save(base + QStringLiteral("PM0%1.bin").arg(number), "BMP") && ok;
    }
    return ok;
}
