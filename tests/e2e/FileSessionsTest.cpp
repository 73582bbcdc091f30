// Operator sessions about the files the program writes over: what is replaced only when the
// operator says so.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include "app/StampModel.h"
#include "tests/e2e/ViewSession.h"

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// A picture opened from the document folder becomes logo.glf at its first paint; the TIFF key
// would write logo.tif, the picture itself: it asks, No keeps the picture, Yes replaces it.
TEST_F(ViewSession, TiffExportOntoAnExistingFileAsksFirst)
{
    FillStampModelTable(kEditionStandard);
    const CStampModel* model = FindStampModel(QLatin1String(kModel));
    ASSERT_TRUE(model);
    // A picture of the model's size at 600 dpi: 945 x 260 pixels for 40 x 11 mm.
    const QString picture = DocumentFolder() + QStringLiteral("/logo.tif");
    QImage image(945, 260, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 120; y < 140; ++y)
        for (int x = 200; x < 745; ++x)
            image.setPixel(x, y, qRgb(0, 0, 0));
    image.setDotsPerMeterX(23622);
    image.setDotsPerMeterY(23622);
    QDir().mkpath(DocumentFolder());
    ASSERT_TRUE(image.save(picture, "TIFF"));
    const QByteArray original = Contents(picture);

    Start(kStandard, {picture});
    WaitForMainTitle(MainTitleWith(QStringLiteral("logo.glf")));
    ParkMouse();
    WaitForFace(kFaceWidth, kFaceHeight, 100);

    Step(QStringLiteral("Ctrl+Shift+Alt+T onto logo.tif, No"));
    Keys(QStringLiteral("ctrl+shift+alt+t"));
    WaitForActiveWindow(QStringLiteral("Export TIFF"), 60000);
    Screenshot(QStringLiteral("tiff-replace-question"));
    Keys(QStringLiteral("n"));
    WaitForWindowGone(QStringLiteral("Export TIFF"));
    EXPECT_TRUE(Contents(picture) == original) << "No replaced the picture";

    Step(QStringLiteral("Ctrl+Shift+Alt+T onto logo.tif, Yes"));
    Keys(QStringLiteral("ctrl+shift+alt+t"));
    WaitForActiveWindow(QStringLiteral("Export TIFF"), 60000);
    Keys(QStringLiteral("y"));
    WaitUntil([&] { return Contents(picture) != original; }, 60000, QStringLiteral("logo.tif replaced by the face"));
    WaitForActiveWindow(QStringLiteral("Export TIFF"), 60000);
    Screenshot(QStringLiteral("tiff-completed"));
    Keys(QStringLiteral("Return"));
    WaitForWindowGone(QStringLiteral("Export TIFF"));
    QImage face;
    WaitUntil([&] { return face.load(picture); }, 10000, QStringLiteral("a readable TIFF"));
    EXPECT_EQ(face.width(), model->m_nWidthDots);
    EXPECT_EQ(face.height(), model->m_nHeightDots);
}
