#include "editor/art/SplashArt.h"

#include <QDir>
#include <QFont>
#include <QPainter>

namespace {

const QColor kBand(0x1E, 0x32, 0x5A);
const QColor kWood(0x8B, 0x5A, 0x2B);
const QColor kRubber(0xC8, 0x3C, 0x28);
const QColor kInk(0x1E, 0x32, 0x5A);

}  // namespace

QImage DrawSplashPicture()
{
    QImage picture(kSplashWidth, kSplashHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setPen(Qt::NoPen);
    p.setBrush(kBand);
    p.drawRect(0, 0, kSplashWidth, 22);
    p.drawRect(0, kSplashHeight - 8, kSplashWidth, 8);

    // A hand stamp over the impression it leaves.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kWood);
    p.drawEllipse(QRect(26, 28, 30, 20));
    p.drawRect(QRect(34, 46, 14, 26));
    p.drawRect(QRect(16, 72, 50, 8));
    p.setBrush(kRubber);
    p.drawRect(QRect(18, 80, 46, 4));
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(14, 90, 54, 12));

    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(21);
    title.setBold(true);
    p.setFont(title);
    p.setPen(kInk);
    p.drawText(QRect(80, 30, kSplashWidth - 86, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Inkrune"));
    QFont subtitle = title;
    subtitle.setPixelSize(16);
    subtitle.setBold(false);
    p.setFont(subtitle);
    p.drawText(QRect(80, 60, kSplashWidth - 86, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Thermal Machine"));
    return picture;
}

bool WriteSplashPicture(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    const QImage picture = DrawSplashPicture().convertToFormat(QImage::Format_Indexed8);
    return picture.save(QDir(folder).absoluteFilePath(QStringLiteral("Splash.bmp")), "BMP");
}
