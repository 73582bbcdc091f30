#include "output/PromptArt.h"

#include <QDir>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace {

// The scene, seen from above: the machine on the right, its tray out to the left with the place
// where the die or the label goes; the top band stays free for the model code or tray name.
const QColor kMachine(0x5A, 0x62, 0x6A);
const QColor kPanel(0x9F, 0xD3, 0x9F);
const QColor kTray(0xC8, 0xCD, 0xD2);
const QColor kRecess(0x8C, 0x94, 0x9C);
const QColor kAdapter(0x6E, 0x77, 0x80);
const QColor kRubber(0xC8, 0x3C, 0x28);
const QColor kMotion(0x20, 0x90, 0x30);
const QColor kButton(0xE4, 0xE4, 0xE4);
const QColor kButtonDown(0xA8, 0xA8, 0xA8);

constexpr QRectF kMachineRect(146, 52, 66, 116);
constexpr QRectF kTrayRect(14, 92, 132, 56);
constexpr QPointF kDiePlace(72, 120);
constexpr QPointF kDieStart(36, 66);
constexpr QPointF kLabelPlace(80, 120);
constexpr QPointF kLabelStart(62, 66);
constexpr QRectF kOkButton(16, 151, 50, 18);

QImage Canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QRectF Centred(QPointF centre, double width, double height)
{
    return QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height);
}

QPointF Between(QPointF from, QPointF to, double t)
{
    return from + (to - from) * t;
}

QFont ArtFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    // Crisp pixels, as in a picture of few colours.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void DrawMachine(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kMachine);
    p.drawRoundedRect(kMachineRect, 6, 6);
    p.setBrush(kPanel);
    p.drawRect(QRectF(kMachineRect.left() + 14, kMachineRect.top() + 10, 38, 16));
    p.setBrush(Qt::black);
    p.drawRect(QRectF(kMachineRect.left() - 2, kTrayRect.top() - 4, 4, kTrayRect.height() + 8));  // the slot
}

void DrawTrayPlate(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kTray);
    p.drawRect(kTrayRect);
}

// The place of a die: a round or a rectangular recess, or the adapter frame with its recess.
void DrawDiePlace(QPainter& p, const QString& family)
{
    p.setPen(QPen(Qt::black, 1));
    if (family == u"SR") {
        p.setBrush(kRecess);
        p.drawEllipse(Centred(kDiePlace, 36, 36));
        return;
    }
    if (family == u"SY") {
        p.setBrush(kAdapter);
        p.drawRect(Centred(kDiePlace, 66, 42));
    }
    p.setBrush(kRecess);
    p.drawRect(Centred(kDiePlace, 50, 28));
}

void DrawDie(QPainter& p, const QString& family, QPointF centre)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kRubber);
    const bool round = family == u"SR";
    const QRectF face = round ? Centred(centre, 32, 32) : Centred(centre, 46, 24);
    if (round)
        p.drawEllipse(face);
    else
        p.drawRect(face);
    // The raised text of the face.
    p.setPen(QPen(Qt::white, 2));
    const double half = round ? 8 : 14;
    p.drawLine(QPointF(centre.x() - half, centre.y() - 4), QPointF(centre.x() + half, centre.y() - 4));
    p.drawLine(QPointF(centre.x() - half, centre.y() + 4), QPointF(centre.x() + half - 6, centre.y() + 4));
}

void DrawLabelPlace(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kRecess);
    p.drawRect(Centred(kLabelPlace, 100, 20));
}

void DrawLabel(QPainter& p, QPointF centre)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(Centred(centre, 96, 16));
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 2));
    p.drawLine(QPointF(centre.x() - 40, centre.y() - 3), QPointF(centre.x() + 30, centre.y() - 3));
    p.drawLine(QPointF(centre.x() - 40, centre.y() + 3), QPointF(centre.x() + 10, centre.y() + 3));
}

void DrawArrow(QPainter& p, QPointF from, QPointF to)
{
    p.setPen(QPen(kMotion, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const double spread = 0.5, length = 9;
    QPolygonF head;
    head << to << to - QPointF(std::cos(angle - spread), std::sin(angle - spread)) * length
         << to - QPointF(std::cos(angle + spread), std::sin(angle + spread)) * length;
    p.setPen(Qt::NoPen);
    p.setBrush(kMotion);
    p.drawPolygon(head);
}

void DrawCheck(QPainter& p, QPointF at)
{
    p.setPen(QPen(kMotion, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({at + QPointF(-7, 0), at + QPointF(-2, 6), at + QPointF(9, -8)}));
}

// The dialog's OK button, and the pointer that clicks it.
void DrawOkButton(QPainter& p, bool pressed)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(pressed ? kButtonDown : kButton);
    p.drawRoundedRect(kOkButton, 3, 3);
    p.setFont(ArtFont(12, true));
    p.drawText(kOkButton, Qt::AlignCenter, QStringLiteral("OK"));

    const QPointF tip = kOkButton.center() + QPointF(8, 3);
    QPolygonF pointer({tip, tip + QPointF(0, 16), tip + QPointF(4, 12), tip + QPointF(8, 19), tip + QPointF(10, 18),
                       tip + QPointF(7, 11), tip + QPointF(12, 11)});
    p.setBrush(Qt::white);
    p.drawPolygon(pointer);
}

// The tray goes into the machine once OK has been clicked.
void DrawTrayGoingIn(QPainter& p)
{
    DrawArrow(p, QPointF(kTrayRect.left() + 30, kTrayRect.top() - 8), QPointF(kMachineRect.left() - 6, kTrayRect.top() - 8));
}

void DrawAdapterMark(QPainter& p, const QString& family)
{
    // The "SY" scene names its adapter frame, so the operator looks for it.
    if (family != u"SY")
        return;
    p.setPen(Qt::black);
    p.setFont(ArtFont(9, false));
    p.drawText(QRectF(kTrayRect.left() + 2, kTrayRect.bottom() - 12, 40, 11), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Adapter"));
}

QImage DrawButtonPicture(const QString& caption, void (*drawing)(QPainter&))
{
    QImage image = Canvas(160, 136);
    QPainter p(&image);
    drawing(p);
    p.setPen(Qt::black);
    p.setFont(ArtFont(16, true));
    p.drawText(QRectF(0, 108, 160, 26), Qt::AlignCenter, caption);
    return image;
}

void DrawStamp(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0x8B, 0x5A, 0x2B));
    p.drawEllipse(QRectF(62, 4, 36, 26));         // knob
    p.drawRect(QRectF(72, 28, 16, 26));           // neck
    p.setBrush(QColor(0x40, 0x48, 0x50));
    p.drawRoundedRect(QRectF(30, 52, 100, 30), 4, 4);  // mount
    p.setBrush(kRubber);
    p.drawRect(QRectF(34, 82, 92, 14));           // die
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(48, 89), QPointF(112, 89));
}

void DrawIndexLabel(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(14, 34, 132, 52), 4, 4);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 3));
    p.drawLine(QPointF(28, 50), QPointF(124, 50));
    p.drawLine(QPointF(28, 62), QPointF(110, 62));
    p.drawLine(QPointF(28, 74), QPointF(90, 74));
}

bool SaveBmp(const QImage& image, const QString& path)
{
    // The pictures are drawn without smoothing in a few colours: 8 bits per pixel hold them exactly.
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither).save(path, "BMP");
}

}  // namespace

QImage DrawDieFrame(const QString& family, int frame)
{
    QImage image = Canvas(kPromptPictureWidth, kPromptPictureHeight);
    QPainter p(&image);
    DrawMachine(p);
    DrawTrayPlate(p);
    DrawDiePlace(p, family);
    DrawAdapterMark(p, family);

    // Frame 1: the die beside the tray; 2 to 6: it goes to its place; 7: it is in place; 8 and 9:
    // OK is clicked and the tray goes in.
    const double t = frame <= 1 ? 0.0 : frame >= 6 ? 1.0 : (frame - 1) / 5.0;
    const QPointF at = Between(kDieStart, kDiePlace, t);
    if (frame >= 2 && frame <= 5)
        DrawArrow(p, Between(kDieStart, kDiePlace, t + 0.08), Between(kDieStart, kDiePlace, 0.9));
    DrawDie(p, family, at);
    if (frame >= 7)
        DrawCheck(p, kDiePlace + QPointF(32, -22));
    if (frame >= 8)
        DrawOkButton(p, frame == 9);
    if (frame == 9)
        DrawTrayGoingIn(p);
    return image;
}

QImage DrawLabelFrame(int frame)
{
    QImage image = Canvas(kPromptPictureWidth, kPromptPictureHeight);
    QPainter p(&image);
    DrawMachine(p);
    DrawTrayPlate(p);
    DrawLabelPlace(p);

    // Frame 1: the empty tray; 2: the label; 3 to 8: it goes to its place; 9 and 10: it is in
    // place; 11 and 12: OK is clicked and the tray goes in.
    if (frame >= 2) {
        const double t = frame >= 8 ? 1.0 : frame <= 2 ? 0.0 : (frame - 2) / 6.0;
        if (frame >= 3 && frame <= 7)
            DrawArrow(p, Between(kLabelStart, kLabelPlace, t + 0.1), Between(kLabelStart, kLabelPlace, 0.95));
        DrawLabel(p, Between(kLabelStart, kLabelPlace, t));
    }
    if (frame >= 10)
        DrawCheck(p, kLabelPlace + QPointF(56, -18));
    if (frame >= 11)
        DrawOkButton(p, frame == 12);
    if (frame == 12)
        DrawTrayGoingIn(p);
    return image;
}

QImage DrawStampButtonPicture(const QString& caption)
{
    return DrawButtonPicture(caption, DrawStamp);
}

QImage DrawLabelButtonPicture(const QString& caption)
{
    return DrawButtonPicture(caption, DrawIndexLabel);
}

QImage DrawUsbMark()
{
    QImage image = Canvas(26, 14);
    QPainter p(&image);
    p.setPen(QPen(QColor(0x20, 0x40, 0xA0), 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, 25, 13), 3, 3);
    p.setFont(ArtFont(9, true));
    p.drawText(QRectF(0, 0, 26, 14), Qt::AlignCenter, QStringLiteral("USB"));
    return image;
}

QImage DrawNetworkMark()
{
    QImage image = Canvas(18, 16);
    QPainter p(&image);
    p.setPen(QPen(QColor(0x20, 0x40, 0xA0), 1));
    p.setBrush(QColor(0x20, 0x40, 0xA0));
    p.drawRect(6, 0, 5, 4);   // the hub
    p.drawRect(0, 11, 5, 4);  // and two machines on it
    p.drawRect(12, 11, 5, 4);
    p.drawLine(8, 4, 8, 8);
    p.drawLine(2, 8, 14, 8);
    p.drawLine(2, 8, 2, 11);
    p.drawLine(14, 8, 14, 11);
    return image;
}

QImage DrawLvTrayMark(bool gLabel)
{
    QImage image = Canvas(70, 12);
    QPainter p(&image);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygon({QPoint(0, 11), QPoint(5, 1), QPoint(10, 11)}));  // points at the tray
    p.setFont(ArtFont(10, true));
    p.drawText(QRect(13, 0, 57, 12), Qt::AlignLeft | Qt::AlignVCenter,
               gLabel ? QStringLiteral("G-Label") : QStringLiteral("Label"));
    return image;
}

bool WritePromptPictures(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    const QString base = QDir(folder).absolutePath() + u'/';
    auto name = [&](const QString& prefix, int frame) {
        return base + prefix + QStringLiteral("%1.bin").arg(frame, 2, 10, QLatin1Char('0'));
    };
    bool ok = true;
    for (const QString& family : {QStringLiteral("SR"), QStringLiteral("SY"), QStringLiteral("ST")})
        for (int frame = 1; frame <= 9; ++frame)
            ok = SaveBmp(DrawDieFrame(family, frame), name(family, frame)) && ok;
    for (int frame = 1; frame <= 12; ++frame)
        ok = SaveBmp(DrawLabelFrame(frame), name(QStringLiteral("L"), frame)) && ok;
    return ok;
}
