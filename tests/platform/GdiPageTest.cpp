#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "tests/platform/GdiTestUtil.h"

TEST(GdiPage, PrintsThroughAPageRasterAtTheDeviceResolution)
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("proof.pdf"));
    {
        QPdfWriter writer(path);
        writer.setResolution(1200);
        QPainter painter(&writer);
        CPainterDC dc(&painter);
        EXPECT_TRUE(dc.IsPrinting());
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 300);  // capped
        EXPECT_EQ(dc.GetDeviceCaps(HORZRES), dc.Surface().Width());
        EXPECT_NEAR(dc.GetDeviceCaps(HORZRES), writer.width() / 4, 1);
        dc.SelectStockObject(BLACK_BRUSH);
        dc.Rectangle(100, 100, 400, 300);
        EXPECT_EQ(dc.GetPixel(150, 150), RGB(0, 0, 0));
        dc.EndPage();
        EXPECT_TRUE(dc.StartPage());
        EXPECT_EQ(dc.GetPixel(150, 150), RGB(255, 255, 255));  // a new, white page
        dc.Ellipse(100, 100, 400, 300);
    }
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 2);
}

TEST(GdiPage, WidgetSizedImagesAreDrawnAtTheirOwnResolution)
{
    QImage target(120, 80, QImage::Format_RGB32);
    target.fill(Qt::black);
    {
        QPainter painter(&target);
        CPainterDC dc(&painter);
        EXPECT_FALSE(dc.IsPrinting());
        EXPECT_EQ(dc.Surface().Width(), 120);
        dc.FillSolidRect(10, 10, 20, 20, RGB(255, 0, 0));
    }
    EXPECT_EQ(target.pixel(15, 15), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(5, 5), qRgb(255, 255, 255));
    // A bitmap seen through Qt.
    Canvas mono(9, 2);
    mono.dc.SetPixel(8, 1, RGB(0, 0, 0));
    QImage img = ToQImage(mono.bitmap);
    EXPECT_EQ(img.pixel(8, 1), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(7, 1), qRgb(255, 255, 255));
}
