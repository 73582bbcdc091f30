// Operator sessions in the editing view: tools, typing, undo, saving, printing on the simulated
// machine and the exports.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <cmath>

#include "app/StampModel.h"
#include "output/MachineCommands.h"
#include "platform/Dialog.h"
#include "tests/e2e/Expected.h"
#include "tests/e2e/ViewSession.h"

// A face made with the tools and the keyboard, saved, closed and opened again.
TEST_F(ViewSession, TextAndFrameMadeWithTheToolsAreSavedAndOpenedAgain)
{
    Start(kStandard);
    FaceMap face = NewFace();

    Tool(ID_TOOL_TEXT, QStringLiteral("Type Tool"));
    Step(QStringLiteral("drag a text box and type"));
    DragOnFace(face, { 500, 200 }, { 3500, 900 });
    Type(QStringLiteral("Approved"));
    Step(QStringLiteral("keys with Ctrl or Alt type nothing"));
    Keys(QStringLiteral("ctrl+1 alt+q ctrl+period ctrl+minus ctrl+equal ctrl+space"));

    Tool(ID_TOOL_RECTANGLE, QStringLiteral("Rectangle Tool"));
    Step(QStringLiteral("drag a frame"));
    DragOnFace(face, { 150, 100 }, { 3850, 1000 });

    const QString path = SaveAs(QStringLiteral("approved.glf"));

    CloseDocument();
    WaitForMainTitle(QLatin1String(kMainTitle));
    OpenDocument(QStringLiteral("approved.glf"));
    ParkMouse();
    // The same model in the same window lies where the new face lay; its frame now covers the
    // grid lines the face is found by.
    Step(QStringLiteral("the opened face shows its text and frame"));
    WaitUntil([&] { return DarkPixels(m_desktop->Screenshot(), face.Rect()) > 500; }, 20000,
              QStringLiteral("dark pixels of the text and frame in the face"));
    Screenshot(QStringLiteral("opened"));

    std::unique_ptr<CStamper> saved = ReadFaceFile(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->m_strModel, QLatin1String(kModel));
    bool approved = false;
    for (const CItem* item : saved->m_items)
        approved = approved || (item->m_nKind == kItemText && ItemText(*item) == u"Approved");
    EXPECT_TRUE(approved);
    const CItem* frame = FindItem(*saved, kItemRectangle);
    ASSERT_TRUE(frame);
    // The frame as dragged, give or take the pixels of the screen.
    const int pixel = int(std::ceil(1.0 / face.sx)) + 1;
    EXPECT_NEAR(frame->m_rect.left, 150, pixel);
    EXPECT_NEAR(frame->m_rect.top, 100, pixel);
    EXPECT_NEAR(frame->m_rect.right, 3850, pixel);
    EXPECT_NEAR(frame->m_rect.bottom, 1000, pixel);
}

// Thermal Print of a saved face on the simulated machine, answered with keys.
TEST_F(ViewSession, ThermalPrintSendsTheFacesGradedRaster)
{
    heatsim::MachineState state;
    state.mediaAdapter = uint8_t(RequiredMediaAdapter(QLatin1String(kModel), FALSE));
    heatsim::Simulator& machine = StartMachine(state);
    const QString path = StartWithApproved();

    // Ctrl stays down, as a person's does, until T is released and the program has read the
    // keyboard: the print mode shows (with Shift too it would only reset the machine).
    Step(QStringLiteral("Ctrl+T, Ctrl held: the print mode"));
    ASSERT_TRUE(m_desktop->HoldKeys(QStringLiteral("ctrl")));
    Keys(QStringLiteral("t"));
    const ScreenWindow mode = WaitForActiveWindow(QStringLiteral("Print"), 60000);
    m_desktop->ReleaseKeys();
    EXPECT_EQ(machine.State().resets, 0);
    Screenshot(QStringLiteral("print-mode"));
    // The Stamp button has the focus; Space presses it.
    Keys(QStringLiteral("space"));

    Step(QStringLiteral("the die prompt: OK"));
    WaitUntil(
        [&] {
            for (const ScreenWindow& w : WindowsOf())
                if (w.title == u"Print" && w.id != mode.id && w.id == m_desktop->ActiveWindow())
                    return true;
            return false;
        },
        60000, QStringLiteral("the die prompt"));
    Screenshot(QStringLiteral("die-prompt"));
    Keys(QStringLiteral("Return"));

    Step(QStringLiteral("the machine makes the die"));
    WaitUntil(
        [&] { return machine.State().printEnds == 1; }, 120000, QStringLiteral("the end of the print job"));
    WaitUntil(
        [&] {
            return QDir(ProgramFolder()).entryList({ QStringLiteral("Thermal*") }, QDir::Files).isEmpty();
        },
        20000, QStringLiteral("the job files to be deleted"));
    WaitForWindowGone(QStringLiteral("Print"));

    const std::vector<heatsim::Raster> rasters = machine.Rasters();
    ASSERT_EQ(rasters.size(), 1u);
    QDir().mkpath(ArtifactFolder() + QStringLiteral("/expected"));
    const std::vector<unsigned char> expected
        = ExpectedDieRaster(ReadFaceFile(path), ArtifactFolder() + QStringLiteral("/expected"));
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(rasters[0].bytes.size(), expected.size());
    const int lineBytes = int(kRasterLineBytes);
    int firstDiffering = -1;
    for (size_t i = 0; i < expected.size() && firstDiffering < 0; ++i)
        if (rasters[0].bytes[i] != expected[i])
            firstDiffering = int(i) / lineBytes;
    EXPECT_EQ(firstDiffering, -1) << "the first raster line that differs";
}

// Export to JPEG and the TIFF key; both files where the README says, with their sizes
// and resolutions.
TEST_F(ViewSession, JpegAndTiffExportsLandInTheirFolders)
{
    const QString path = StartWithApproved();

    Step(QStringLiteral("Ctrl+J: Export to JPEG with the proposed name"));
    Keys(QStringLiteral("ctrl+j"));
    WaitForActiveWindow(QStringLiteral("Save As"));
    Screenshot(QStringLiteral("jpeg-dialog"));
    Keys(QStringLiteral("Return"));
    const QString jpeg = JpegFolder() + QStringLiteral("/approved.jpg");
    WaitForFile(jpeg);
    QImage picture;
    WaitUntil([&] { return picture.load(jpeg); }, 10000, QStringLiteral("a readable JPEG"));
    // The face and 15 mm around it at 150 dpi: (4000 + 3000) x (1100 + 3000) in 0.01 mm.
    EXPECT_EQ(picture.size(), QSize(413, 242));
    EXPECT_EQ(std::lround(picture.dotsPerMeterX() * 0.0254), 150);
    EXPECT_EQ(std::lround(picture.dotsPerMeterY() * 0.0254), 150);

    Step(QStringLiteral("Ctrl+Shift+Alt+T: the TIFF export"));
    Keys(QStringLiteral("ctrl+shift+alt+t"));
    WaitForActiveWindow(QStringLiteral("Export TIFF"), 60000);
    Screenshot(QStringLiteral("tiff-completed"));
    Keys(QStringLiteral("Return"));
    WaitForWindowGone(QStringLiteral("Export TIFF"));
    const QString tiff = DocumentFolder() + QStringLiteral("/approved.tif");
    WaitForFile(tiff);
    QFile file(tiff);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QDir().mkpath(ArtifactFolder() + QStringLiteral("/expected"));
    const QByteArray expected
        = ExpectedFaceTiff(ReadFaceFile(path), ArtifactFolder() + QStringLiteral("/expected"));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_TRUE(bytes == expected) << "the exported TIFF differs from the face rendered at 600 dpi";
    QImageReader reader(tiff);
    const QImage face = reader.read();
    EXPECT_EQ(std::lround(face.dotsPerMeterX() * 0.0254), 600);
    // The model's die raster at 600 dpi: the face with its margin.
    const CStampModel* model = FindStampModel(QLatin1String(kModel));
    ASSERT_TRUE(model);
    EXPECT_EQ(face.width(), model->m_nWidthDots);
    EXPECT_EQ(face.height(), model->m_nHeightDots);
}

// The standard and the LV edition beside each other from one program folder, each reserving a
// 40 x 11 mm face with Ctrl+Shift+Alt+R: each keeps its own reserve file, and the standard
// edition's batch makes its own face, not the one the LV edition reserved after it.
TEST_F(ViewSession, TwoEditionsBesideEachOtherReserveAndPrintTheirOwnFaces)
{
    heatsim::MachineState state;
    state.mediaAdapter = uint8_t(RequiredMediaAdapter(QStringLiteral("K60"), FALSE));
    heatsim::Simulator& machine = StartMachine(state);
    const QString hello = DocumentFolder() + QStringLiteral("/hello.glf");
    const QString other = DocumentFolder() + QStringLiteral("/lvface.glf");
    WriteFile(hello, FaceFileWithText(QLatin1String(kModel), QStringLiteral("Hello World"), true));
    WriteFile(other, FaceFileWithText(QLatin1String(kModel), QStringLiteral("LVFACE")));
    QDir().mkpath(ArtifactFolder() + QStringLiteral("/expected"));
    const QString work = ArtifactFolder() + QStringLiteral("/expected");
    const QByteArray otherReserved = ExpectedReserveFile(ReadFaceFile(other), work);
    const QByteArray helloReserved = ExpectedReserveFile(ReadFaceFile(hello), work);
    ASSERT_FALSE(otherReserved.isEmpty());
    ASSERT_FALSE(helloReserved.isEmpty());
    ASSERT_NE(otherReserved, helloReserved);
    auto fileHolds = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
    };

    const int standard = Start(kStandard, { hello });
    WaitForMainTitle(MainTitleWith(QStringLiteral("hello.glf")), 20000, standard);
    ParkMouse();
    WaitForFace(kFaceWidth, kFaceHeight, 100, standard);
    Step(QStringLiteral("Ctrl+Shift+Alt+R in the standard edition"));
    Keys(QStringLiteral("ctrl+shift+alt+r"));
    // The standard edition's reserve files stay where they always were.
    const QString standardFile = ProgramFolder() + QStringLiteral("Reserve1.tmp");
    WaitUntil([&] { return fileHolds(standardFile, helloReserved); }, 20000,
              QStringLiteral("Reserve1.tmp in the program folder with the standard edition's face"));

    const int lv = Start(kLV, { other });
    // The window manager keeps the keyboard with the window in use; the operator picks the new one.
    m_desktop->Activate(MainWindow(lv).id);
    WaitForMainTitle(MainTitleWith(QStringLiteral("lvface.glf")), 20000, lv);
    ParkMouse();
    WaitForFace(kFaceWidth, kFaceHeight, 254, lv); // inches: a grid of 1/10 in
    Step(QStringLiteral("Ctrl+Shift+Alt+R in the LV edition"));
    Keys(QStringLiteral("ctrl+shift+alt+r"));
    const QString lvFile = ProgramFolder() + QStringLiteral("GlyphoryLV.work/Reserve1.tmp");
    WaitUntil([&] { return fileHolds(lvFile, otherReserved); }, 20000,
              QStringLiteral("the LV edition's Reserve1.tmp in its own folder"));
    Screenshot(QStringLiteral("both-reserved"));
    EXPECT_TRUE(fileHolds(standardFile, helloReserved)) << "the LV edition wrote over the standard edition's face";

    Exit(lv);
    Step(QStringLiteral("Thermal Print in the standard edition's reserve window"));
    m_desktop->Activate(MainWindow(standard).id);
    WaitForMainTitle(MainTitleWith(QStringLiteral("hello.glf")), 20000, standard);
    ScreenWindow reserve;
    WaitUntil(
        [&] {
            for (const ScreenWindow& w : WindowsOf(standard))
                if (w.title == u"Reserve")
                    reserve = w;
            return reserve.id != 0;
        },
        10000, QStringLiteral("the reserve window"));
    Screenshot(QStringLiteral("reserve-window"));
    // Its button "Thermal Print" at 9, 206, 105 x 19 dialog units.
    const QRect button = CDialog::DialogUnits(9, 206, 105, 19);
    m_desktop->Click(reserve.geometry.topLeft() + button.center());

    Step(QStringLiteral("the die prompt: OK"));
    WaitForActiveWindow(QStringLiteral("Print"), 60000, standard);
    Screenshot(QStringLiteral("die-prompt"));
    Keys(QStringLiteral("Return"));
    WaitUntil([&] { return machine.State().printEnds == 1; }, 120000, QStringLiteral("the end of the print job"));
    WaitUntil([&] { return !QFile::exists(ProgramFolder() + QStringLiteral("Thermal.tmp")); }, 20000,
              QStringLiteral("the job file to be deleted"));

    const std::vector<heatsim::Raster> rasters = machine.Rasters();
    ASSERT_EQ(rasters.size(), 1u);
    const std::vector<unsigned char> expected = ExpectedReserveBatchRaster(ReadFaceFile(hello), work);
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(rasters[0].bytes == expected) << "the batch did not make the standard edition's face";
    // The reserve files stay.
    EXPECT_TRUE(fileHolds(standardFile, helloReserved));
}
