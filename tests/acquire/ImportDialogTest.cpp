// The Import Image dialog driven headless: the file list, the choice of a picture, the preview
// pipeline and its work files, the crop frame under the mouse, quarter turns, threshold and
// brightness, OK and Cancel.
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImageReader>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "AcquireTestSupport.h"
#include "app/AppState.h"
#include "app/BrowseForFolder.h"
#include "app/ImageKitBinding.h"
#include "imaging/Tiff.h"

namespace {

QStringList ListEntries(const CImageImportDlg& dlg)
{
    QStringList entries;
    for (int i = 0; i < dlg.m_listFiles->count(); ++i)
        entries << dlg.m_listFiles->item(i)->text();
    return entries;
}

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Describe(const RECT& r)
{
    return QString::asprintf("(%d, %d, %d, %d)", int(r.left), int(r.top), int(r.right), int(r.bottom)).toStdString();
}

// The header of PreviewTemp.tif.
struct TiffFacts {
    bool read = false;
    int width = 0, height = 0, bits = 0;
};
TiffFacts ReadTiff(const QString& path)
{
    CTiff tiff;
    TiffFacts facts;
    facts.read = tiff.ReadTiffHeader(path);
    facts.width = tiff.m_nWidth;
    facts.height = tiff.m_nHeight;
    facts.bits = tiff.m_nBitsPerSample;
    return facts;
}

// Grey value of pixel x of the first row of an 8-bit TIFF.
int GreyAt(const QString& path, int x, int y = 0)
{
    CTiff tiff;
    auto bitmap = tiff.LoadGreyTiff(path);
    if (!bitmap)
        return -1;
    return bitmap->Row(y)[x * 4 + 1];
}

bool WhiteAt(const CBitmap& mono, int x, int y)
{
    return CTiff::GetMonoPixel(mono.Bits(), mono.Width(), mono.Height(), mono.Stride(), x, y) != 0;
}

class ImportDialog : public ImportDialogFixture {
protected:
    // Pointer events in dialog coordinates.
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(at), QPointF(dialog->mapToGlobal(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(dialog.get(), &event);
    }
    // The dialog point over pixel (x, y) of the left preview's picture (scale 0.5 in these tests).
    QPoint Over(int x, int y) const
    {
        const double s = dialog->m_dPreviewScale;
        return QPoint(dialog->m_ptPreviewOrigin.x + int(x * s), dialog->m_ptPreviewOrigin.y + int(y * s));
    }
    void Hover(int x, int y) { Mouse(QEvent::MouseMove, Over(x, y), Qt::NoButton, Qt::NoButton); }
    void Drag(POINT from, POINT to)
    {
        Hover(from.x, from.y);
        Mouse(QEvent::MouseButtonPress, Over(from.x, from.y), Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseMove, Over(to.x, to.y), Qt::NoButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, Over(to.x, to.y), Qt::LeftButton, Qt::NoButton);
    }
    QString Work(const char* name) const { return program.File(QString::fromLatin1(name)); }
};

TEST_F(ImportDialog, ListsPictureFilesByExtensionWithoutCaseSorted)
{
    for (const char* name : {"b.PNG", "a.tif", "C.jpeg", "notes.txt", "e.Tiff", "f.bmp", "g.JPG", "noext", "png",
                             "archive.tif.zip", ".hidden.png"})
        program.WriteFile(QStringLiteral("images/") + QString::fromLatin1(name), "x");
    ASSERT_TRUE(QDir().mkpath(ImagePath(QStringLiteral("folder.png"))));

    Open();
    EXPECT_EQ(ListEntries(*dialog), (QStringList {".hidden.png", "a.tif", "b.PNG", "C.jpeg", "e.Tiff", "f.bmp",
                                                  "g.JPG", "png"}));
    EXPECT_EQ(dialog->m_editFolder->text(), ImageFolder());
    EXPECT_FALSE(dialog->m_btnOK->isEnabled());
}

TEST_F(ImportDialog, EmptyOrMissingFolderGivesAnEmptyList)
{
    Open();
    EXPECT_EQ(dialog->m_listFiles->count(), 0);
    dialog->m_strFolder = ImagePath(QStringLiteral("missing"));
    dialog->FillFileList();
    EXPECT_EQ(dialog->m_listFiles->count(), 0);
    dialog->OnOK();
    EXPECT_EQ(dialog->result(), 0);
    EXPECT_TRUE(dialog->isVisible());
}

// A chosen picture: its sizes, the mode of its first drawing, the controls and PreviewTemp.tif.
struct PictureCase {
    const char* name;
    QImage picture;
    SIZE reduced;
    int modeAfterDraw;
    int tiffBits;
    bool radios, threshold, brightness;
    const char* information;
};

TEST_F(ImportDialog, ChoosingAPictureSetsSizesModeControlsAndTheWorkFile)
{
    const PictureCase cases[] = {
        {"colour.png", ColourPicture(3000, 2000), {1536, 1024}, 1, 8, true, false, true,
         "24-bit Color - 3000x2000(pixel)"},
        {"tall.jpg", ColourPicture(1000, 3000), {1000, 3000}, 1, 8, true, false, true,
         "24-bit Color - 1000x3000(pixel)"},
        {"grey.png", GreyPicture(1100, 2000), {1024, 1861}, 0, 1, true, true, false,
         "Grayscale - 1100x2000(pixel)"},
        {"square.bmp", ColourPicture(1500, 1500), {1024, 1024}, 1, 8, true, false, true,
         "24-bit Color - 1500x1500(pixel)"},
        {"logo.bmp", MonoPicture(64, 32), {64, 32}, 0, 1, false, false, false, "Black and White - 64x32(pixel)"},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        WritePicture(ImagePath(name), c.picture);
        Open();
        ASSERT_TRUE(Choose(name));
        EXPECT_EQ(dialog->m_strSelectedPath, ImagePath(name));
        EXPECT_EQ(dialog->m_sizeImage.cx, c.picture.width());
        EXPECT_EQ(dialog->m_sizeImage.cy, c.picture.height());
        EXPECT_EQ(dialog->m_sizeReduced.cx, c.reduced.cx);
        EXPECT_EQ(dialog->m_sizeReduced.cy, c.reduced.cy);
        EXPECT_TRUE(SameRect(dialog->m_rcCrop, RECT {0, 0, c.reduced.cx, c.reduced.cy}));
        EXPECT_EQ(dialog->m_nMode, 0);
        EXPECT_TRUE(dialog->m_btnOK->isEnabled());

        Draw();
        EXPECT_EQ(dialog->m_nMode, c.modeAfterDraw);
        EXPECT_EQ(dialog->m_radioHalftone->isChecked(), c.modeAfterDraw == 1);
        EXPECT_EQ(dialog->m_strImageInfo, QString::fromLatin1(c.information));
        EXPECT_EQ(dialog->m_editImageInfo->toPlainText(), QString::fromLatin1(c.information));
        EXPECT_EQ(!dialog->m_radioBlackAndWhite->isHidden(), c.radios);
        EXPECT_EQ(!dialog->m_groupThreshold->isHidden(), c.threshold);
        EXPECT_EQ(dialog->m_sliderThreshold->isEnabled(), c.threshold);
        EXPECT_EQ(!dialog->m_groupBrightness->isHidden(), c.brightness);
        EXPECT_EQ(!dialog->m_btnBrighter->isHidden(), c.brightness);
        const TiffFacts tiff = ReadTiff(dialog->GetPreviewTempPath());
        ASSERT_TRUE(tiff.read);
        EXPECT_EQ(tiff.bits, c.tiffBits);
        EXPECT_EQ(tiff.width, c.reduced.cx);
        EXPECT_EQ(tiff.height, c.reduced.cy);
        EXPECT_TRUE(QFile::exists(Work("PreviewTemp.bmp")));
        EXPECT_TRUE(QFile::exists(Work("PreviewTempCrop.bmp")));
        EXPECT_FALSE(dialog->m_imgLeftPreview.isNull());
        EXPECT_FALSE(dialog->m_imgRightPreview.isNull());
        dialog.reset();
    }
}

TEST_F(ImportDialog, OneBitPictureIsWrittenOneBitInEitherMode)
{
    WritePicture(ImagePath(QStringLiteral("logo.bmp")), MonoPicture(64, 32));
    Open();
    ASSERT_TRUE(Choose(QStringLiteral("logo.bmp")));
    dialog->m_radioHalftone->setChecked(true);
    dialog->OnHalftone();
    Draw();
    EXPECT_EQ(ReadTiff(dialog->GetPreviewTempPath()).bits, 1);
    EXPECT_TRUE(dialog->m_radioHalftone->isHidden());
    EXPECT_TRUE(dialog->m_groupBrightness->isHidden());
    EXPECT_TRUE(dialog->m_groupThreshold->isHidden());
}

TEST_F(ImportDialog, BlackAndWhiteCutsAtTheThreshold)
{
    QImage ramp(256, 4, QImage::Format_Grayscale8);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 256; ++x)
            ramp.scanLine(y)[x] = uchar(x);
    WritePicture(ImagePath(QStringLiteral("ramp.png")), ramp);
    Open();
    ASSERT_TRUE(Choose(QStringLiteral("ramp.png")));
    Draw();
    ASSERT_EQ(dialog->m_nMode, 0);

    for (int threshold : {128, 200, 0}) {
        SCOPED_TRACE(threshold);
        dialog->m_sliderThreshold->setValue(threshold);
        EXPECT_EQ(dialog->m_nThreshold, threshold);
        EXPECT_EQ(dialog->m_editThreshold->text(), QString::number(threshold));
        Draw();
        CTiff tiff;
        auto mono = tiff.LoadTiff(dialog->GetPreviewTempPath());
        ASSERT_TRUE(mono);
        EXPECT_EQ(tiff.m_nBitsPerSample, 1);
        for (int x : {0, 1, 127, 128, 199, 200, 255})
            EXPECT_EQ(WhiteAt(*mono, x, 2), x >= threshold) << "x " << x;
    }

    // Halftone: the grey picture as it is.
    dialog->m_radioHalftone->setChecked(true);
    dialog->OnHalftone();
    Draw();
    EXPECT_EQ(ReadTiff(dialog->GetPreviewTempPath()).bits, 8);
    EXPECT_EQ(GreyAt(dialog->GetPreviewTempPath(), 77), 77);
}

TEST_F(ImportDialog, BrightnessStepsStopAtTheirLimits)
{
    // Grey values in an RGB file: a colour picture to the kit.
    WritePicture(ImagePath(QStringLiteral("photo.png")), ColourPicture(40, 20, qRgb(100, 100, 100)));
    WritePicture(ImagePath(QStringLiteral("grey.png")), GreyPicture(40, 20, 100));
    Open();
    ASSERT_TRUE(Choose(QStringLiteral("photo.png")));
    Draw();
    ASSERT_EQ(dialog->m_nMode, 1);
    EXPECT_EQ(GreyAt(dialog->GetPreviewTempPath(), 5), 100);

    // Each step moves the level by 10, which the kit applies as 25.5 grey values.
    struct Step {
        void (CImageImportDlg::*press)();
        int times, brightness, grey;
    };
    const Step steps[] = {{&CImageImportDlg::OnBrighter, 1, 1, 126},
                          {&CImageImportDlg::OnBrighter, 6, 5, 228},
                          {&CImageImportDlg::OnDarker, 3, 2, 151},
                          {&CImageImportDlg::OnDarker, 12, -5, 0}};
    for (const Step& step : steps) {
        for (int i = 0; i < step.times; ++i)
            (dialog.get()->*step.press)();
        EXPECT_EQ(dialog->m_nBrightness, step.brightness);
        EXPECT_EQ(dialog->m_editBrightness->text(), QString::number(step.brightness));
        Draw();
        EXPECT_EQ(GreyAt(dialog->GetPreviewTempPath(), 5), step.grey) << "brightness " << step.brightness;
    }

    // A new choice keeps the brightness; a grey picture ignores it.
    ASSERT_TRUE(Choose(QStringLiteral("grey.png")));
    dialog->m_radioHalftone->setChecked(true);
    dialog->OnHalftone();
    dialog->OnBrighter();
    Draw();
    EXPECT_EQ(dialog->m_nBrightness, -4);
    EXPECT_EQ(ReadTiff(dialog->GetPreviewTempPath()).bits, 8);
    EXPECT_EQ(GreyAt(dialog->GetPreviewTempPath(), 5), 100);
}

TEST_F(ImportDialog, QuarterTurnsSwapSizesAndResetTheFrame)
{
    // Black in the top-left corner, the rest white.
    QImage picture = GreyPicture(416, 208, 255);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            picture.scanLine(y)[x] = 0;
    WritePicture(ImagePath(QStringLiteral("corner.png")), picture);
    Open();
    ASSERT_TRUE(Choose(QStringLiteral("corner.png")));
    dialog->m_rcCrop = RECT {10, 10, 100, 100};

    dialog->OnRotateRight();
    EXPECT_EQ(dialog->m_nAngle, 90);
    EXPECT_EQ(dialog->m_sizeImage.cx, 208);
    EXPECT_EQ(dialog->m_sizeImage.cy, 416);
    EXPECT_EQ(dialog->m_sizeReduced.cx, 208);
    EXPECT_EQ(dialog->m_sizeReduced.cy, 416);
    EXPECT_TRUE(SameRect(dialog->m_rcCrop, RECT {0, 0, 208, 416}));
    Draw();
    CTiff tiff;
    auto turned = tiff.LoadTiff(dialog->GetPreviewTempPath());
    ASSERT_TRUE(turned);
    ASSERT_EQ(turned->Width(), 208);
    ASSERT_EQ(turned->Height(), 416);
    // Clockwise: the top-left corner goes to the top right.
    EXPECT_FALSE(WhiteAt(*turned, 207, 0));
    EXPECT_TRUE(WhiteAt(*turned, 0, 0));

    for (int i = 0; i < 3; ++i)
        dialog->OnRotateRight();
    EXPECT_EQ(dialog->m_nAngle, 0);
    EXPECT_EQ(dialog->m_sizeReduced.cx, 416);
    dialog->OnRotateLeft();
    EXPECT_EQ(dialog->m_nAngle, 270);
    EXPECT_TRUE(SameRect(dialog->m_rcCrop, RECT {0, 0, 208, 416}));

    // A new choice at 270 degrees takes the sizes of the turned picture.
    ASSERT_TRUE(Choose(QStringLiteral("corner.png")));
    EXPECT_EQ(dialog->m_nAngle, 270);
    EXPECT_TRUE(SameRect(dialog->m_rcCrop, RECT {0, 0, 208, 416}));
    Draw();
    EXPECT_EQ(ReadTiff(dialog->GetPreviewTempPath()).width, 208);
}

TEST_F(ImportDialog, EachQuarterTurnButtonShowsTheTurnItMakes)
{
    Open();
    struct Case {
        QPushButton* button;
        int angle, turn;
    } cases[] = {{dialog->m_btnRotateRight, 90, 1}, {dialog->m_btnRotateLeft, 270, -1}};
    for (const Case& c : cases) {
        dialog->m_nAngle = 0;
        c.button->click();
        EXPECT_EQ(dialog->m_nAngle, c.angle);
        EXPECT_EQ(TurnOfPicture(c.button->icon().pixmap(24, 24)), c.turn) << c.angle;
    }
}

TEST_F(ImportDialog, PointerOverTheFrameFindsItsHandleAndCursor)
{
    WritePicture(ImagePath(QStringLiteral("wide.png")), GreyPicture(416, 208));
    Open();
    ASSERT_TRUE(Choose(QStringLiteral("wide.png")));
    Draw();
    // 416 x 208 into the 208 x 208 preview: scale 0.5, centred vertically.
    ASSERT_DOUBLE_EQ(dialog->m_dPreviewScale, 0.5);
    EXPECT_EQ(dialog->m_ptPreviewOrigin.x, dialog->m_rcLeftPreview.left);
    EXPECT_EQ(dialog->m_ptPreviewOrigin.y, dialog->m_rcLeftPreview.top + 52);

    struct HandleCase {
        int x, y, handle;
        Qt::CursorShape cursor;
    };
    const HandleCase cases[] = {
        {0, 0, 5, Qt::SizeFDiagCursor},     {416, 0, 6, Qt::SizeBDiagCursor}, {0, 208, 7, Qt::SizeBDiagCursor},
        {416, 208, 8, Qt::SizeFDiagCursor}, {0, 100, 1, Qt::SizeHorCursor},   {416, 100, 3, Qt::SizeHorCursor},
        {200, 0, 2, Qt::SizeVerCursor},     {200, 208, 4, Qt::SizeVerCursor}, {200, 100, 0, Qt::ArrowCursor},
        {8, 8, 5, Qt::SizeFDiagCursor},     {10, 100, 0, Qt::ArrowCursor},
    };
    for (const HandleCase& c : cases) {
        Hover(c.x, c.y);
        EXPECT_EQ(dialog->m_nHandle, c.handle) << c.x << ", " << c.y;
        EXPECT_EQ(dialog->cursor().shape(), c.cursor) << c.x << ", " << c.y;
    }
}

TEST_F(ImportDialog, DraggingEachHandleMovesAndClampsTheFrame)
{
    WritePicture(ImagePath(QStringLiteral("wide.png")), GreyPicture(416, 208));
    Open();
    ASSERT_TRUE(Choose(QStringLiteral("wide.png")));
    Draw();
    ASSERT_DOUBLE_EQ(dialog->m_dPreviewScale, 0.5);

    // Minimum size 10 / 0.5 = 20 picture pixels; the picture is 416 x 208.
    struct DragCase {
        POINT from, to;
        RECT frame;
    };
    const DragCase cases[] = {
        {{200, 208}, {200, 100}, {0, 0, 416, 100}},   {{200, 208}, {200, -50}, {0, 0, 416, 20}},
        {{200, 208}, {200, 300}, {0, 0, 416, 208}},   {{200, 0}, {200, 50}, {0, 50, 416, 208}},
        {{200, 0}, {200, -30}, {0, 0, 416, 208}},     {{200, 0}, {200, 300}, {0, 188, 416, 208}},
        {{0, 100}, {100, 100}, {100, 0, 416, 208}},   {{0, 100}, {-40, 100}, {0, 0, 416, 208}},
        {{0, 100}, {500, 100}, {396, 0, 416, 208}},   {{416, 100}, {300, 100}, {0, 0, 300, 208}},
        {{416, 100}, {600, 100}, {0, 0, 416, 208}},   {{416, 100}, {-10, 100}, {0, 0, 20, 208}},
        {{0, 0}, {100, 50}, {100, 50, 416, 208}},     {{416, 208}, {1000, 1000}, {0, 0, 416, 208}},
        {{416, 0}, {-100, 500}, {0, 188, 20, 208}},   {{0, 208}, {500, -10}, {396, 0, 416, 20}},
    };
    for (const DragCase& c : cases) {
        dialog->m_rcCrop = RECT {0, 0, 416, 208};
        Drag(c.from, c.to);
        EXPECT_TRUE(SameRect(dialog->m_rcCrop, c.frame))
            << "from " << c.from.x << ", " << c.from.y << " to " << c.to.x << ", " << c.to.y << ": "
            << Describe(dialog->m_rcCrop);
        EXPECT_FALSE(dialog->m_bCaptured);
    }

    // The work file is the picture inside the frame; the left preview shows the frame in red.
    dialog->m_rcCrop = RECT {0, 0, 416, 208};
    Drag({0, 0}, {100, 50});
    Draw();
    const TiffFacts tiff = ReadTiff(dialog->GetPreviewTempPath());
    EXPECT_EQ(tiff.width, 316);
    EXPECT_EQ(tiff.height, 158);
    const QImage& left = dialog->m_imgLeftPreview;
    ASSERT_FALSE(left.isNull());
    const QPoint corner = Over(100, 50) - QPoint(dialog->m_rcLeftPreview.left, dialog->m_rcLeftPreview.top);
    EXPECT_EQ(left.pixel(corner + QPoint(5, 0)), qRgb(255, 0, 0));
    EXPECT_EQ(left.pixel(corner + QPoint(5, 5)), qRgb(100, 100, 100));
}

TEST_F(ImportDialog, MovesBeforeAnyDrawingChangeNothing)
{
    Open();
    Mouse(QEvent::MouseMove, QPoint(300, 100), Qt::NoButton, Qt::NoButton);
    Mouse(QEvent::MouseButtonPress, QPoint(300, 100), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, QPoint(320, 120), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(dialog->m_nHandle, 0);
    EXPECT_FALSE(dialog->m_bCaptured);
    EXPECT_TRUE(SameRect(dialog->m_rcCrop, RECT {0, 0, 0, 0}));
}

// A PNG that announces width x height pixels and holds a few bytes of them.
QByteArray PngHeaderOnly(quint32 width, quint32 height)
{
    auto be32 = [](QByteArray& b, quint32 v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            b.append(char((v >> shift) & 0xFF));
    };
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    auto chunk = [&](const QByteArray& data) {
        quint32 crc = 0xFFFFFFFFu;
        for (char c : data) {
            crc ^= quint8(c);
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        be32(png, quint32(data.size() - 4));
        png += data;
        be32(png, ~crc);
    };
    QByteArray header("IHDR");
    be32(header, width);
    be32(header, height);
    header.append("\x08\x00\x00\x00\x00", 5);
    chunk(header);
    chunk(QByteArray("IDAT\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 13));
    chunk(QByteArray("IEND"));
    return png;
}

TEST_F(ImportDialog, UnreadablePictureClearsThePreviewsTheWorkFilesAndOk)
{
    WritePicture(ImagePath(QStringLiteral("colour.png")), ColourPicture(60, 40));
    program.WriteFile(QStringLiteral("images/broken.png"), QByteArray("\x89PNG\r\n\x1a\n garbage", 17));
    program.WriteFile(QStringLiteral("images/huge.png"), PngHeaderOnly(40000, 40000));
    ASSERT_EQ(QImageReader(ImagePath(QStringLiteral("huge.png"))).size(), QSize(40000, 40000));
    const char* const works[] = {"PreviewTemp.tif", "PreviewTemp.bmp", "PreviewTempCrop.bmp"};
    for (const char* bad : {"broken.png", "huge.png"}) {
        SCOPED_TRACE(bad);
        Open();
        ASSERT_TRUE(Click(QStringLiteral("colour.png")));
        Draw();
        ASSERT_FALSE(PreviewIsBlank(dialog->m_rcLeftPreview));
        for (const char* work : works)
            ASSERT_TRUE(QFile::exists(Work(work))) << work;

        ASSERT_TRUE(Click(QString::fromLatin1(bad)));
        EXPECT_EQ(dialog->m_strSelectedPath, ImagePath(QString::fromLatin1(bad)));
        EXPECT_FALSE(dialog->m_btnOK->isEnabled());
        for (const char* work : works)
            EXPECT_FALSE(QFile::exists(Work(work))) << work;
        Draw();
        EXPECT_TRUE(dialog->m_imgLeftPreview.isNull());
        EXPECT_TRUE(dialog->m_imgRightPreview.isNull());
        EXPECT_TRUE(PreviewIsBlank(dialog->m_rcLeftPreview));
        EXPECT_TRUE(PreviewIsBlank(dialog->m_rcRightPreview));
        EXPECT_TRUE(dialog->m_editImageInfo->toPlainText().isEmpty());
        EXPECT_FALSE(QFile::exists(dialog->GetPreviewTempPath()));
        // Neither Enter nor OK imports the picture chosen before.
        QTest::keyClick(dialog.get(), Qt::Key_Return);
        dialog->m_btnOK->click();
        dialog->OnOK();
        EXPECT_EQ(dialog->result(), 0);
        EXPECT_TRUE(dialog->isVisible());

        // The good picture chosen again is imported as before.
        ASSERT_TRUE(Click(QStringLiteral("colour.png")));
        Draw();
        EXPECT_TRUE(dialog->m_btnOK->isEnabled());
        EXPECT_TRUE(QFile::exists(dialog->GetPreviewTempPath()));
        dialog.reset();
    }

    // A chosen file that goes bad before the next paint is forgotten by that paint.
    Open();
    ASSERT_TRUE(Click(QStringLiteral("colour.png")));
    Draw();
    program.WriteFile(QStringLiteral("images/colour.png"), "now damaged");
    dialog->OnBrighter();
    Draw();
    EXPECT_FALSE(dialog->m_btnOK->isEnabled());
    EXPECT_FALSE(QFile::exists(dialog->GetPreviewTempPath()));
    EXPECT_TRUE(PreviewIsBlank(dialog->m_rcLeftPreview));
    EXPECT_TRUE(PreviewIsBlank(dialog->m_rcRightPreview));
}

TEST_F(ImportDialog, APictureRewrittenOnDiskIsReadAgainByTheNextPaint)
{
    WritePicture(ImagePath(QStringLiteral("photo.png")), ColourPicture(60, 40));
    Open();
    ASSERT_TRUE(Click(QStringLiteral("photo.png")));
    Draw();
    ASSERT_EQ(dialog->m_strImageInfo, QStringLiteral("24-bit Color - 60x40(pixel)"));
    // Kept pictures are no reason to show an earlier state of the file.
    WritePicture(ImagePath(QStringLiteral("photo.png")), GreyPicture(30, 20, 17));
    dialog->OnBrighter();
    Draw();
    EXPECT_EQ(dialog->m_strImageInfo, QStringLiteral("Grayscale - 30x20(pixel)"));
    EXPECT_EQ(ReadTiff(dialog->GetPreviewTempPath()).width, 30);
    EXPECT_EQ(GreyAt(dialog->GetPreviewTempPath(), 3, 3), 17);
}

TEST_F(ImportDialog, WithoutTheKitNothingLoadsOrIsWritten)
{
    WritePicture(ImagePath(QStringLiteral("good.png")), GreyPicture(40, 20));
    FreeImageKitLibraries();
    Open();
    ASSERT_TRUE(Choose(QStringLiteral("good.png")));
    Draw();
    EXPECT_FALSE(dialog->m_btnOK->isEnabled());
    EXPECT_FALSE(QFile::exists(dialog->GetPreviewTempPath()));
    LoadImageKitLibraries(QStringLiteral(GLYPHORY_PROGRAM_DIR "/Lib/"));
}

TEST_F(ImportDialog, OkNeedsASelectionAndHandsOverTheWorkFileAndMode)
{
    WritePicture(ImagePath(QStringLiteral("photo.jpg")), ColourPicture(60, 40));
    Open();
    dialog->OnOK();
    EXPECT_EQ(dialog->result(), 0);
    EXPECT_TRUE(dialog->isVisible());

    ASSERT_TRUE(Choose(QStringLiteral("photo.jpg")));
    Draw();
    dialog->m_btnOK->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->GetPreviewTempPath(), program.File(QStringLiteral("PreviewTemp.tif")));
    EXPECT_EQ(dialog->GetMode(), 1);
    EXPECT_TRUE(QFile::exists(dialog->GetPreviewTempPath()));
}

TEST_F(ImportDialog, CancelDeletesTheThreeWorkFiles)
{
    WritePicture(ImagePath(QStringLiteral("photo.jpg")), ColourPicture(60, 40));
    Open();
    ASSERT_TRUE(Choose(QStringLiteral("photo.jpg")));
    Draw();
    for (const char* name : {"PreviewTemp.tif", "PreviewTemp.bmp", "PreviewTempCrop.bmp"})
        ASSERT_TRUE(QFile::exists(Work(name))) << name;
    dialog->m_btnCancel->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    for (const char* name : {"PreviewTemp.tif", "PreviewTemp.bmp", "PreviewTempCrop.bmp"})
        EXPECT_FALSE(QFile::exists(Work(name))) << name;
}

class ScriptedBrowser : public FolderBrowserRunner {
public:
    ScriptedBrowser() : m_previous(SetFolderBrowserRunner(this)) {}
    ~ScriptedBrowser() override { SetFolderBrowserRunner(m_previous); }
    QString Run(const QString& t, QWidget*, const QString& initial) override
    {
        title = t;
        initialFolder = initial;
        return answer;
    }
    QString answer, title, initialFolder;

private:
    FolderBrowserRunner* m_previous;
};

TEST_F(ImportDialog, BrowsingChangesTheFolderUnlessCancelled)
{
    program.WriteFile(QStringLiteral("images/one.png"), "x");
    ASSERT_TRUE(QDir().mkpath(program.File(QStringLiteral("other"))));
    program.WriteFile(QStringLiteral("other/two.bmp"), "x");
    Open();
    ScriptedBrowser browser;

    dialog->m_btnBrowse->click();
    EXPECT_EQ(browser.title, QStringLiteral("Image"));
    EXPECT_EQ(browser.initialFolder, ImageFolder());
    EXPECT_EQ(dialog->m_strFolder, ImageFolder());
    EXPECT_EQ(ListEntries(*dialog), QStringList {"one.png"});

    browser.answer = program.File(QStringLiteral("other"));
    dialog->m_btnBrowse->click();
    EXPECT_EQ(dialog->m_strFolder, program.File(QStringLiteral("other")));
    EXPECT_EQ(dialog->m_editFolder->text(), program.File(QStringLiteral("other")));
    EXPECT_EQ(ListEntries(*dialog), QStringList {"two.bmp"});
}

// A photo-like picture: colour gradients, fine noise and a few sharp edges.
QImage PatternPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    std::uint32_t seed = 99;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int noise = int(seed >> 27) - 16;
            const bool bar = (x / 37 + y / 53) % 5 == 0;
            picture.setPixel(x, y,
                             qRgb(std::clamp(x * 255 / width + noise, 0, 255),
                                  bar ? 20 : std::clamp(y * 255 / height - noise, 0, 255),
                                  std::clamp((x ^ y) & 255, 0, 255)));
        }
    return picture;
}

// SHA-256 of what the dialog shows and hands over: both previews' pixels and the pixels, size
// and resolution of PreviewTemp.tif (padding bits left out).
QString ShownAndImported(const CImageImportDlg& dlg)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QImage& shown : {dlg.m_imgLeftPreview, dlg.m_imgRightPreview}) {
        const QImage image = shown.convertToFormat(QImage::Format_RGB32);
        hash.addData(QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()));
        for (int y = 0; y < image.height(); ++y)
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4));
    }
    CTiff tiff;
    const QString path = dlg.GetPreviewTempPath();
    if (tiff.ReadTiffHeader(path)) {
        hash.addData(QByteArray::number(tiff.m_nWidth) + 'x' + QByteArray::number(tiff.m_nHeight) + '@' +
                     QByteArray::number(tiff.m_nBitsPerSample) + '/' + QByteArray::number(tiff.GetXResolution()));
        QByteArray pixels;
        if (tiff.m_nBitsPerSample == 1) {
            if (const auto mono = tiff.LoadTiff(path))
                for (int y = 0; y < mono->Height(); ++y)
                    for (int x = 0; x < mono->Width(); ++x)
                        pixels += char(WhiteAt(*mono, x, y) ? 1 : 0);
        } else if (const auto grey = tiff.LoadGreyTiff(path)) {
            for (int y = 0; y < grey->Height(); ++y)
                for (int x = 0; x < grey->Width(); ++x)
                    pixels += char(grey->Row(y)[x * 4 + 1]);
        }
        hash.addData(pixels);
    }
    return QString::fromLatin1(hash.result().toHex().left(16));
}

// The previews and the imported picture of a run of choices, each step as the operator makes it,
// against the pixels the dialog gave before its preview stages were kept between paints.
TEST_F(ImportDialog, PreviewsAndImportedPictureKeepTheirPixelsThroughEveryChoice)
{
    WritePicture(ImagePath(QStringLiteral("photo.jpg")), PatternPicture(1700, 1250));
    WritePicture(ImagePath(QStringLiteral("photo.png")), PatternPicture(1300, 1100));
    WritePicture(ImagePath(QStringLiteral("grey.png")),
                 PatternPicture(600, 410).convertToFormat(QImage::Format_Grayscale8));
    WritePicture(ImagePath(QStringLiteral("logo.bmp")),
                 PatternPicture(333, 211).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither));

    // A step: buttons clicked, keys on the threshold slider, or the frame dragged by one of its
    // handles (1 to 8 as the dialog numbers them) by picture pixels of the left preview.
    enum Control { Brighter, Darker, BlackAndWhite, Halftone, Clockwise, CounterClockwise };
    struct Step {
        const char* name;
        std::vector<Control> clicks {};
        std::vector<Qt::Key> keys {};
        int handle = 0, dx = 0, dy = 0;
    };
    struct Script {
        const char* file;
        std::vector<Step> steps;
        std::vector<const char*> digests;
    };
    auto drag = [](const char* name, int handle, int dx, int dy) { return Step {name, {}, {}, handle, dx, dy}; };
    const Script scripts[] = {
        {"photo.jpg",
         {{"chosen"},
          drag("left edge in", 1, 157, 0),
          drag("corner in", 5, 61, 93),
          drag("bottom right in", 8, -211, -127),
          {"brighter twice", {Brighter, Brighter}},
          {"black and white", {BlackAndWhite}},
          {"threshold up", {}, {Qt::Key_PageUp}},
          {"threshold down twice", {}, {Qt::Key_PageDown, Qt::Key_PageDown}},
          {"turned clockwise", {Clockwise}},
          drag("top edge down", 2, 0, 301),
          {"halftone", {Halftone}},
          {"darker", {Darker}},
          {"turned back twice", {CounterClockwise, CounterClockwise}},
          drag("right edge in", 3, -333, 0)},
         {"969868b4a8b280ae", "30ffcdd5ccce49b6", "d7148354e379ea12", "95f9d34ff37fc159", "8178b4ca814c02d7", "970680ea037c3d4e", "c00c48cce2deef8f", "ad2399c0e3334fc7", "bc8e57d050a5c16b", "10e21da69d17b3b3", "4ce8d58c5d2d1860", "d4f75fcc175d14f7", "06cbd251ac20ffb4", "5b20685c2680bcfb"}},
        {"photo.png",
         {{"chosen"},
          drag("bottom edge up", 4, 0, -99),
          {"black and white", {BlackAndWhite}},
          drag("left edge in", 1, 13, 0),
          {"turned counter-clockwise", {CounterClockwise}},
          drag("corner in", 5, 17, 29)},
         {"b027f0df2e8eae67", "08e9c1b23600fe64", "8a46a6c9480c5660", "df4d959f022239a2", "6bd91230cbfa9d79", "915d6e29db79cd55"}},
        {"grey.png",
         {{"chosen"},
          drag("corner in", 5, 41, 23),
          {"halftone", {Halftone}},
          {"brighter", {Brighter}},
          {"turned clockwise", {Clockwise}},
          {"black and white", {BlackAndWhite}},
          {"threshold down", {}, {Qt::Key_PageDown}}},
         {"e93adc901e6810cb", "c3dfbf354c4ef919", "79383ad3f62cbe9a", "79383ad3f62cbe9a", "50d10c61c22a2790", "05156121b33038e6", "a59a6f200f5f84b0"}},
        {"logo.bmp",
         {{"chosen"},
          drag("left edge in", 1, 11, 0),
          drag("top edge down", 2, 0, 7),
          {"turned clockwise", {Clockwise}},
          drag("bottom right in", 8, -23, -19)},
         {"0d9bcddb79df08bf", "c215b958961bd98a", "4f20156956d80355", "2455f2160c0afbf4", "c0aa9feb4caeb149"}},
    };
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.file);
        Open();
        ASSERT_TRUE(Click(QString::fromLatin1(script.file)));
        Draw();
        QStringList digests;
        for (const Step& step : script.steps) {
            for (Control c : step.clicks) {
                QAbstractButton* const buttons[] = {dialog->m_btnBrighter,   dialog->m_btnDarker,
                                                    dialog->m_radioBlackAndWhite, dialog->m_radioHalftone,
                                                    dialog->m_btnRotateRight, dialog->m_btnRotateLeft};
                QTest::mouseClick(buttons[c], Qt::LeftButton);
            }
            for (Qt::Key k : step.keys)
                QTest::keyClick(dialog->m_sliderThreshold, k);
            if (step.handle) {
                const RECT f = dialog->m_rcCrop;
                const int h = step.handle;
                const int x = h == 1 || h == 5 || h == 7 ? f.left : h == 3 || h == 6 || h == 8 ? f.right : (f.left + f.right) / 2;
                const int y = h == 2 || h == 5 || h == 6 ? f.top : h == 4 || h == 7 || h == 8 ? f.bottom : (f.top + f.bottom) / 2;
                // A paint while the button is still down shows what the paint after it shows.
                Hover(x, y);
                Mouse(QEvent::MouseButtonPress, Over(x, y), Qt::LeftButton, Qt::LeftButton);
                Mouse(QEvent::MouseMove, Over(x + step.dx, y + step.dy), Qt::NoButton, Qt::LeftButton);
                ASSERT_TRUE(dialog->m_bCaptured) << step.name;
                Draw();
                const QString duringDrag = ShownAndImported(*dialog);
                Mouse(QEvent::MouseButtonRelease, Over(x + step.dx, y + step.dy), Qt::LeftButton, Qt::NoButton);
                EXPECT_FALSE(SameRect(dialog->m_rcCrop, f)) << step.name;
                Draw();
                EXPECT_EQ(ShownAndImported(*dialog), duringDrag) << step.name;
            }
            Draw();
            digests << QString::fromLatin1(step.name) + QStringLiteral(": ") + ShownAndImported(*dialog);
            // The work file of the cut is the frame's part of the turned picture.
            const RECT& f = dialog->m_rcCrop;
            EXPECT_EQ(QImageReader(Work("PreviewTempCrop.bmp")).size(), QSize(f.right - f.left, f.bottom - f.top))
                << step.name;
        }
        QStringList expected;
        for (std::size_t i = 0; i < script.steps.size(); ++i)
            expected << QString::fromLatin1(script.steps[i].name) + QStringLiteral(": ") + QString::fromLatin1(i < script.digests.size() ? script.digests[i] : "");
        EXPECT_EQ(digests.join(u'\n'), expected.join(u'\n'));
        dialog.reset();
    }
}

TEST(ImageInformation, TypeTextInEachLanguage)
{
    const IKIMAGEINFO grey {8, 1, 0, 0, 256, 30, 20};
    const IKIMAGEINFO mono {1, 0, 0, 0, 2, 30, 20};
    const IKIMAGEINFO colour {24, 0, 0, 0, 0, 30, 20};
    const IKIMAGEINFO colour32 {32, 0, 0, 0, 0, 30, 20};
    struct Row {
        int language;
        const char16_t *grey, *mono, *colour, *colour32;
    };
    const Row rows[] = {
        {0, u"Grayscale", u"Black and White", u"24-bit Color", u"32-bit Color"},
        {1, u"Escala de grises", u"Blanco y negro", u"Color de 24 bits", u"Color de 32 bits"},
        {2, u"Scala di grigi", u"Bianco e nero", u"Colore 24 bit", u"Colore 32 bit"},
        {3, u"Nuances de gris", u"Noir et blanc", u"Couleurs 24 bits", u"Couleurs 32 bits"},
        {5, u"โทนสีเทา", u"ดำและขาว", u"สี24บิต", u"สี32บิต"},
        {6, u"Graustufe", u"Schwarzweiß", u"24-Bit-Farbe", u"32-Bit-Farbe"},
        {9, u"Grayscale", u"Black and White", u"24-bit Color", u"32-bit Color"},
    };
    for (const Row& r : rows) {
        const QString tail = QStringLiteral(" - 30x20(pixel)");
        EXPECT_EQ(CImageImportDlg::ImageInformationText(grey, r.language), QString::fromUtf16(r.grey) + tail);
        EXPECT_EQ(CImageImportDlg::ImageInformationText(mono, r.language), QString::fromUtf16(r.mono) + tail);
        EXPECT_EQ(CImageImportDlg::ImageInformationText(colour, r.language), QString::fromUtf16(r.colour) + tail);
        EXPECT_EQ(CImageImportDlg::ImageInformationText(colour32, r.language), QString::fromUtf16(r.colour32) + tail);
    }
    const QString arabicTail = QStringLiteral(" - ") + QChar(0x202D) + QStringLiteral("30x20(pixel) ") + QChar(0x202C);
    EXPECT_EQ(CImageImportDlg::ImageInformationText(colour32, 4), QStringLiteral(u"لون 32 بت") + arabicTail);
    EXPECT_EQ(CImageImportDlg::ImageInformationText(colour, 4), QStringLiteral(u"لون 24 بت") + arabicTail);
    EXPECT_EQ(CImageImportDlg::ImageInformationText(grey, 4), QStringLiteral(u"تدرج الرمادي") + arabicTail);
}

}  // namespace
