// The Scan dialog through the imaging kit: the source list as the kit's text gives it, scans from
// SANE's test backend and the tests' fake backend (in a private SANE_CONFIG_DIR, run by the kit's
// helper process) written to ScanImage.tif, backend errors, cancelled scans and backends that hang
// or die, each said and closing with Cancel, the Cancel button and a kit without its scanning
// library.
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMouseEvent>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstring>

#include "AcquireTestSupport.h"
#include "StockTestSupport.h"
#include "acquire/ScanSettingsDlg.h"
#include "acquire/ScanUtilityDlg.h"
#include "app/ImageKitBinding.h"
#include "platform/codepage.h"
#include "platform/profile.h"
#include "tests/imagekit/SaneTestSetup.h"

namespace {

const QString kNoScanner = QStringLiteral("No scanner was found.");
const QString kNoAnswer = QStringLiteral("The scanner did not answer.");
const QString kNoPicture = QStringLiteral("The scanner delivered no picture.");

// Pages of the test backend: small and quick.
const QByteArray kBaseConfig =
    "number_of_devices 2\nmode Gray\ndepth 8\nresolution 150\ntest-picture \"Solid black\"\n"
    "hand-scanner false\nthree-pass false\nread-status-code \"Default\"\nbr_x 10.0\nbr_y 8.0\n";

QStringList Sources(const CScanUtilityDlg& dlg)
{
    QStringList names;
    for (int i = 0; i < dlg.m_comboScanner->count(); ++i)
        names << dlg.m_comboScanner->itemText(i);
    return names;
}

// The header and pixels of ScanImage.tif.
struct Written {
    bool read = false;
    int bits = 0, width = 0, height = 0, dpi = 0;
    int black = 0, white = 0;
};
Written ReadScan(const QString& path)
{
    Written w;
    CTiff tiff;
    w.read = tiff.ReadTiffHeader(path);
    w.bits = tiff.m_nBitsPerSample;
    w.width = tiff.m_nWidth;
    w.height = tiff.m_nHeight;
    w.dpi = tiff.GetXResolution();
    if (const auto b = tiff.LoadTiff(path))
        for (int y = 0; y < b->Height(); ++y)
            for (int x = 0; x < b->Width(); ++x)
                (CTiff::GetMonoPixel(b->Bits(), b->Width(), b->Height(), b->Stride(), x, y) ? w.white : w.black)++;
    return w;
}

// The operator's answer to each dialog of a scan: Scan, in the Scan dialog and in the settings.
int PressScan(QDialog& dialog)
{
    if (auto* settings = qobject_cast<CScanSettingsDlg*>(&dialog))
        settings->m_btnScan->click();
    else
        static_cast<CScanUtilityDlg&>(dialog).m_btnScan->click();
    return dialog.result();
}

// Scan in the Scan dialog; in the settings whatever settle does (which ends the dialog).
std::function<int(QDialog&)> Settle(std::function<void(CScanSettingsDlg&)> settle)
{
    return [settle](QDialog& dialog) {
        if (auto* settings = qobject_cast<CScanSettingsDlg*>(&dialog)) {
            settle(*settings);
            return dialog.result();
        }
        return PressScan(dialog);
    };
}

class ScanDialog : public ::testing::Test {
protected:
    void TearDown() override { dlg.reset(); }
    void ConfigureBackend(const QByteArray& extra) { sane.UseTestBackend(kBaseConfig + extra); }
    CScanUtilityDlg& Open()
    {
        dlg = std::make_unique<CScanUtilityDlg>();
        dlg->OnInitDialog();
        return *dlg;
    }
    QString ScanFile() const { return program.File(QStringLiteral("ScanImage.tif")); }

    SaneSetup sane;
    TempProgramFolder program;
    RecordingSink messages;
    ScriptedDialogs operatorPlays{PressScan};
    std::unique_ptr<CScanUtilityDlg> dlg;
};

// The kit's scanning functions replaced by a source list text and a counter of scans.
class FakeScanner {
public:
    explicit FakeScanner(const char* list) : m_saved(ImageKit)
    {
        s_list = list;
        s_scans = 0;
        ImageKit.IKScanInitialize = [](void*, int, int, const char*, const char*, const char*, const char*) { return 7; };
        ImageKit.IKScanList = [](int, char* buffer, int* length) {
            std::strncpy(buffer, s_list, IK_SCAN_LIST_SIZE - 1);
            *length = int(std::strlen(buffer));
            return 1;
        };
        ImageKit.IKScanExec = [](int, int, const IKSCANPARAM* param, int, int, IKSCANCALLBACK, intptr_t) {
            ++s_scans;
            s_source = param->pszSource;
            return 0;
        };
        ImageKit.IKScanTerminate = [](int) { return 1; };
        ImageKit.IKScanOptions = [](int, const char*, const char*, char* buffer, int size) {
            const char text[] = R"({"options":[]})";
            if (size > int(std::strlen(text)))
                std::strcpy(buffer, text);
            return int(std::strlen(text));
        };
    }
    ~FakeScanner() { ImageKit = m_saved; }
    static int Scans() { return s_scans; }
    static std::string Source() { return s_source; }

private:
    ImageKitFunctions m_saved;
    static inline const char* s_list = "";
    static inline int s_scans = 0;
    static inline std::string s_source;
};

TEST_F(ScanDialog, ListsTheSourcesSortedAndSelectsTheDefault)
{
    struct Case {
        const char* text;
        QStringList listed;
        QString selected;
    } cases[] = {
        {"B,B,A", {"A", "B"}, "B"},
        {"scan,Flatbed b,SCANNER x,a", {"a", "Flatbed b", "SCANNER x"}, "SCANNER x"},
        {"Gone,A,B", {"A", "B"}, ""},
        {"A", {}, ""},
        {"", {}, ""},
        {"B,,B,", {"B"}, "B"},
        {"Caf\xe9,Caf\xe9", {QStringLiteral(u"Café")}, QStringLiteral(u"Café")},
    };
    for (const Case& c : cases) {
        messages.shown.clear();
        FakeScanner scanner(c.text);
        Open();
        EXPECT_EQ(Sources(*dlg), c.listed) << c.text;
        EXPECT_EQ(dlg->m_comboScanner->currentText(), c.selected) << c.text;
        const int ended = EndsWith(*dlg, [&] { dlg->OnOK(); });
        EXPECT_EQ(FakeScanner::Scans(), c.selected.isEmpty() ? 0 : 1) << c.text;
        if (c.listed.isEmpty()) {
            // Nothing to scan with: said, and nothing for the import.
            EXPECT_EQ(ended, IDCANCEL) << c.text;
            EXPECT_EQ(messages.Texts(), QStringList {kNoScanner}) << c.text;
        } else if (c.selected.isEmpty()) {
            // Scanners, none chosen: the dialog waits for the operator's choice.
            EXPECT_EQ(ended, -1) << c.text;
            EXPECT_TRUE(messages.shown.empty()) << c.text;
        } else {
            // The fake scanner delivers no picture.
            EXPECT_EQ(FakeScanner::Source(), codepage::EncodeCp1252(c.selected).toStdString());
            EXPECT_EQ(ended, IDCANCEL) << c.text;
            EXPECT_EQ(messages.Texts(), QStringList {kNoPicture}) << c.text;
        }
        dlg.reset();
    }
}

TEST_F(ScanDialog, AScanOfTheTestBackendBecomesAOneBitScanImageAtItsResolution)
{
    struct Case {
        const char* config;
        bool black;
    } cases[] = {
        {"", true},                                        // 8-bit grey, cut at 128
        {"mode Color\n", true},                            // 24-bit colour, cut at 128
        {"mode Color\ntest-picture \"Solid white\"\n", false},
        {"depth 1\n", true},                              // 1-bit, written as it is
    };
    for (const Case& c : cases) {
        WriteBytes(ScanFile(), "stale");
        ConfigureBackend(c.config);
        Open();
        ASSERT_EQ(Sources(*dlg), QStringList({"test:0", "test:1"}));
        EXPECT_EQ(dlg->m_comboScanner->currentText(), "test:0");
        dlg->m_btnScan->click();
        EXPECT_EQ(dlg->result(), IDOK);
        const Written w = ReadScan(ScanFile());
        EXPECT_TRUE(w.read) << c.config;
        EXPECT_EQ(w.bits, 1) << c.config;
        EXPECT_EQ(w.dpi, 150) << c.config;
        EXPECT_NEAR(w.width, 10.0 / 25.4 * 150, 1.0) << c.config;
        EXPECT_NEAR(w.height, 8.0 / 25.4 * 150, 1.0) << c.config;
        EXPECT_EQ(c.black ? w.white : w.black, 0) << c.config;
        EXPECT_EQ(dlg->m_hKeptImage, nullptr);
        dlg->OnDestroy();
        dlg.reset();
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ScanDialog, AGreyScanIsCutAt128)
{
    // Column x of the fake page takes grey value x of the list; 128 and above come out white.
    const int greys[] = {0, 1, 99, 100, 127, 128, 129, 255};
    QByteArray list;
    for (int grey : greys)
        list += (list.isEmpty() ? "" : ",") + QByteArray::number(grey);
    sane.UseFakeBackend({{"FAKE_SANE_GREYS", list}});
    CScanUtilityDlg scan;
    ASSERT_EQ(scan.DoModal(), IDOK);
    CTiff tiff;
    const auto mono = tiff.LoadTiff(ScanFile());
    ASSERT_TRUE(mono);
    ASSERT_EQ(tiff.m_nBitsPerSample, 1);
    ASSERT_EQ(mono->Width(), 8);
    for (int x = 0; x < 8; ++x)
        for (int y : {0, mono->Height() - 1})
            EXPECT_EQ(CTiff::GetMonoPixel(mono->Bits(), mono->Width(), mono->Height(), mono->Stride(), x, y) != 0,
                      greys[x] >= 128)
                << "grey " << greys[x] << " row " << y;
}

TEST_F(ScanDialog, TheDefaultSourceOfSaneIsSelected)
{
    ConfigureBackend({});
    sane.SetDefaultDevice("test:1");
    Open();
    EXPECT_EQ(Sources(*dlg), QStringList({"test:0", "test:1"}));
    EXPECT_EQ(dlg->m_comboScanner->currentText(), "test:1");
}

TEST_F(ScanDialog, BackendErrorsAndCancelledScansLeaveNoScanImageAndSaySo)
{
    for (const char* status : {"SANE_STATUS_JAMMED", "SANE_STATUS_IO_ERROR", "SANE_STATUS_CANCELLED"}) {
        messages.shown.clear();
        WriteBytes(ScanFile(), "stale");
        ConfigureBackend(QByteArray("read-status-code \"") + status + "\"\n");
        Open();
        dlg->OnOK();
        EXPECT_EQ(dlg->result(), IDCANCEL) << status;
        EXPECT_FALSE(QFile::exists(ScanFile())) << status;
        EXPECT_EQ(messages.Texts(), QStringList {kNoPicture}) << status;
        dlg.reset();
    }
}

TEST_F(ScanDialog, APreviewThatBringsNoPictureSaysSo)
{
    ConfigureBackend("read-status-code \"SANE_STATUS_IO_ERROR\"\n");
    bool blank = false;
    ScriptedDialogs operatorPlays(Settle([&](CScanSettingsDlg& settings) {
        ASSERT_NE(settings.m_btnPreview, nullptr);
        settings.m_btnPreview->click();
        blank = settings.PreviewPicture().isNull();
        settings.m_btnCancel->click();
    }));
    CScanUtilityDlg scan;
    EXPECT_EQ(scan.DoModal(), IDCANCEL);
    EXPECT_TRUE(blank);
    EXPECT_EQ(messages.Texts(), QStringList {kNoPicture});
}

TEST_F(ScanDialog, AScanImageThatCannotBeWrittenIsSaid)
{
    ConfigureBackend({});
    ASSERT_TRUE(QDir().mkpath(ScanFile()));  // a folder where the picture goes
    CScanUtilityDlg scan;
    EXPECT_EQ(scan.DoModal(), IDCANCEL);
    EXPECT_EQ(messages.Texts(), QStringList {QStringLiteral("An unexpected error occurred while accessing ") + ScanFile() + u'.'});
    EXPECT_EQ(scan.m_hKeptImage, nullptr);
}

TEST_F(ScanDialog, CancelScansNothing)
{
    WriteBytes(ScanFile(), "earlier");
    ConfigureBackend({});
    ScriptedDialogs operatorPlays([](QDialog& dialog) {
        static_cast<CScanUtilityDlg&>(dialog).m_btnCancel->click();
        return dialog.result();
    });
    CScanUtilityDlg scan;
    EXPECT_EQ(scan.DoModal(), IDCANCEL);
    EXPECT_EQ(ReadBytes(ScanFile()), "earlier");
}

TEST_F(ScanDialog, OnlyTheLastImageOfARunIsKept)
{
    CScanUtilityDlg scan;
    g_pScanDlg = &scan;
    for (int side : {3, 4, 5}) {
        const auto picture = SolidPicture(side, side + 1, side == 5);
        HIKIMAGE image = IKDibFromBitmap(picture.get(), nullptr);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(CScanUtilityDlg::ScanCallback(image, side - 2, 0, 0), 1);
        IKFreeMemory(image);
    }
    g_pScanDlg = nullptr;
    scan.SaveKeptImage();
    const Written w = ReadScan(ScanFile());
    EXPECT_EQ(w.width, 5);
    EXPECT_EQ(w.height, 6);
    EXPECT_EQ(w.white, 0);
    // With no dialog running, the callback asks for no more images.
    HIKIMAGE image = IKDibFromBitmap(SolidPicture(2, 2, true).get(), nullptr);
    EXPECT_EQ(CScanUtilityDlg::ScanCallback(image, 1, 0, 0), 0);
    IKFreeMemory(image);
}

TEST_F(ScanDialog, WithoutTheKitsScanningLibraryTheListIsEmptyAndScanSaysNoScannerWasFound)
{
    FreeImageKitLibraries();
    Open();
    EXPECT_TRUE(Sources(*dlg).isEmpty());
    dlg->OnOK();
    dlg->OnDestroy();
    LoadImageKitLibraries(QStringLiteral(GLYPHORY_PROGRAM_DIR "/Lib/"));
    EXPECT_EQ(dlg->result(), IDCANCEL);
    EXPECT_FALSE(QFile::exists(ScanFile()));
    EXPECT_EQ(messages.Texts(), QStringList {kNoScanner});
}

TEST_F(ScanDialog, AScannerThatHangsOrDiesClosesTheDialogInTimeWithoutAScanImage)
{
    sane.SetTimeLimit(1000);
    const std::pair<const char*, QString> troubles[] = {
        {"FAKE_SANE_HANG=open", kNoAnswer}, {"FAKE_SANE_HANG=read", kNoPicture}, {"FAKE_SANE_DIE=read", kNoPicture}};
    for (const auto& [trouble, said] : troubles) {
        messages.shown.clear();
        const QList<QByteArray> setting = QByteArray(trouble).split('=');
        sane.UseFakeBackend({{setting[0].toStdString(), setting[1]}});
        WriteBytes(ScanFile(), "stale");
        QElapsedTimer timer;
        timer.start();
        CScanUtilityDlg scan;
        EXPECT_EQ(scan.DoModal(), IDCANCEL) << trouble;
        EXPECT_EQ(messages.Texts(), QStringList {said}) << trouble;
        EXPECT_EQ(scan.m_comboScanner->currentText(), "fake:scanner") << trouble;
        EXPECT_FALSE(QFile::exists(ScanFile())) << trouble;
        // A second of silence, then the helper is killed; far below a hang.
        EXPECT_LT(timer.elapsed(), 15000) << trouble;
        EXPECT_EQ(ChildProcesses(), 0) << trouble;
    }
    // The program goes on scanning.
    messages.shown.clear();
    ConfigureBackend({});
    CScanUtilityDlg scan;
    EXPECT_EQ(scan.DoModal(), IDOK);
    EXPECT_TRUE(ReadScan(ScanFile()).read);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(SaneLoadedHere());
}

TEST_F(ScanDialog, AThreePageFeederScanKeepsOnlyTheThirdPage)
{
    // The fake feeder's page n is 8n x 5n pixels.
    sane.UseFakeBackend({{"FAKE_SANE_PAGES", "3"}});
    CScanUtilityDlg scan;
    EXPECT_EQ(scan.DoModal(), IDOK);
    const Written w = ReadScan(ScanFile());
    EXPECT_TRUE(w.read);
    EXPECT_EQ(w.bits, 1);
    EXPECT_EQ(w.width, 24);
    EXPECT_EQ(w.height, 15);
    EXPECT_EQ(w.white, 0);
    EXPECT_EQ(PageFilesLeft(), QStringList());
}

// The scan area's four corners set as the operator types them.
void SetArea(CScanSettingsDlg& settings, double left, double top, double right, double bottom)
{
    const double values[] = {left, top, right, bottom};
    const char* names[] = {"tl-x", "tl-y", "br-x", "br-y"};
    for (int i = 0; i < 4; ++i) {
        QDoubleSpinBox* corner = settings.Number(names[i]);
        ASSERT_NE(corner, nullptr) << names[i];
        corner->setValue(values[i]);
    }
}

void Choose(QComboBox* list, const QString& text)
{
    ASSERT_NE(list, nullptr) << text.toStdString();
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
}

TEST_F(ScanDialog, TheChosenModeResolutionAndAreaMakeTheScanImage)
{
    ConfigureBackend("mode Color\nresolution 75\n");
    struct Case {
        double resolution, left, top, right, bottom;
        int width, height;
    } cases[] = {
        {150, 0, 0, 10, 8, 59, 47},
        {150, 0, 0, 5, 4, 30, 24},
        {100, 2, 1, 6, 4, 16, 12},
    };
    bool first = true;
    for (const Case& c : cases) {
        ScriptedDialogs operatorPlays(Settle([&](CScanSettingsDlg& settings) {
            if (first) {
                // The device's own values are preselected.
                ASSERT_NE(settings.Choice("mode"), nullptr);
                EXPECT_EQ(settings.Choice("mode")->currentText(), "Color");
                EXPECT_EQ(settings.Number("resolution")->value(), 75.0);
                EXPECT_EQ(settings.Number("br-x")->value(), 10.0);
                EXPECT_EQ(settings.Choice("source")->currentText(), "Flatbed");
            }
            Choose(settings.Choice("mode"), "Gray");
            settings.Number("resolution")->setValue(c.resolution);
            SetArea(settings, c.left, c.top, c.right, c.bottom);
            settings.m_btnScan->click();
        }));
        first = false;
        WriteBytes(ScanFile(), "stale");
        CScanUtilityDlg scan;
        EXPECT_EQ(scan.DoModal(), IDOK);
        const Written w = ReadScan(ScanFile());
        ASSERT_TRUE(w.read) << c.width;
        EXPECT_EQ(w.dpi, int(c.resolution)) << c.width;
        EXPECT_NEAR(w.width, c.width, 1.0);
        EXPECT_NEAR(w.height, c.height, 1.0);
    }
    EXPECT_FALSE(SaneLoadedHere());
}

TEST_F(ScanDialog, TheChoicesComeBackForTheSameDeviceOnly)
{
    ConfigureBackend({});
    auto choose = [](CScanSettingsDlg& settings) {
        EXPECT_EQ(settings.Choice("mode")->currentText(), "Gray");
        EXPECT_EQ(settings.Number("resolution")->value(), 150.0);
        EXPECT_EQ(settings.Number("br-x")->value(), 10.0);
        Choose(settings.Choice("mode"), "Color");
        settings.Number("resolution")->setValue(100);
        SetArea(settings, 1, 1, 6, 5);
        // Another source reads the options again and keeps what was chosen.
        Choose(settings.Choice("source"), "Automatic Document Feeder");
        EXPECT_EQ(settings.Choice("mode")->currentText(), "Color");
        EXPECT_EQ(settings.Number("resolution")->value(), 100.0);
        settings.m_btnScan->click();
    };
    {
        ScriptedDialogs operatorPlays(Settle(choose));
        CScanUtilityDlg scan;
        EXPECT_EQ(scan.DoModal(), IDOK);
        // Ten pages from the feeder: the last 5 x 4 mm at 100 dpi is kept.
        const Written w = ReadScan(ScanFile());
        EXPECT_NEAR(w.width, 20, 1.0);
        EXPECT_NEAR(w.height, 16, 1.0);
    }
    EXPECT_EQ(Profile().GetProfileString(CScanSettingsDlg::ProfileSection("test:0"), "mode", {}), "Color");

    std::vector<std::string> seen;
    ScriptedDialogs operatorPlays([&](QDialog& dialog) {
        if (auto* settings = qobject_cast<CScanSettingsDlg*>(&dialog)) {
            seen.push_back(settings->Choice("source")->currentText().toStdString() + " " +
                           settings->Choice("mode")->currentText().toStdString() + " " +
                           QString::number(settings->Number("resolution")->value()).toStdString() + " " +
                           QString::number(settings->Number("br-x")->value()).toStdString());
            settings->m_btnCancel->click();
        } else {
            auto& scan = static_cast<CScanUtilityDlg&>(dialog);
            scan.m_comboScanner->setCurrentIndex(scan.m_comboScanner->findText(seen.empty() ? "test:0" : "test:1"));
            scan.m_btnScan->click();
        }
        return dialog.result();
    });
    for (int round = 0; round < 2; ++round) {
        CScanUtilityDlg scan;
        EXPECT_EQ(scan.DoModal(), IDCANCEL);
    }
    EXPECT_EQ(seen, std::vector<std::string>({"Automatic Document Feeder Color 100 6", "Flatbed Gray 150 10"}));
}

TEST_F(ScanDialog, CancelInTheSettingsScansNothingAndKeepsNothing)
{
    ConfigureBackend({});
    WriteBytes(ScanFile(), "stale");
    ScriptedDialogs operatorPlays(Settle([](CScanSettingsDlg& settings) {
        settings.Number("resolution")->setValue(300);
        settings.m_btnCancel->click();
    }));
    CScanUtilityDlg scan;
    // The operator's own Cancel needs no message.
    EXPECT_EQ(scan.DoModal(), IDCANCEL);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(QFile::exists(ScanFile()));
    EXPECT_EQ(Profile().GetProfileString(CScanSettingsDlg::ProfileSection("test:0"), "resolution", {}), "");
    EXPECT_EQ(ChildProcesses(), 0);
}

TEST_F(ScanDialog, ADeviceWithoutAResolutionOptionStillScans)
{
    sane.UseFakeBackend();
    ScriptedDialogs operatorPlays(Settle([](CScanSettingsDlg& settings) {
        EXPECT_NE(settings.Choice("source"), nullptr);
        EXPECT_EQ(settings.Number("resolution"), nullptr);
        EXPECT_EQ(settings.Choice("mode"), nullptr);
        // Without a scan area there is nothing to preview.
        EXPECT_EQ(settings.m_areaView, nullptr);
        EXPECT_EQ(settings.m_btnPreview, nullptr);
        settings.m_btnScan->click();
    }));
    CScanUtilityDlg scan;
    EXPECT_EQ(scan.DoModal(), IDOK);
    const Written w = ReadScan(ScanFile());
    EXPECT_TRUE(w.read);
    EXPECT_EQ(w.width, 8);
    EXPECT_EQ(w.height, 5);
}

// A drag with the left button from one pixel of the view to another.
void Drag(QWidget* view, QPoint from, QPoint to)
{
    QMouseEvent press(QEvent::MouseButtonPress, from, view->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(view, &press);
    QMouseEvent move(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(view, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, view->mapToGlobal(to), Qt::LeftButton, {}, {});
    QApplication::sendEvent(view, &release);
}

TEST_F(ScanDialog, ThePreviewShowsTheWholeAreaAndADragOnItChoosesTheArea)
{
    ConfigureBackend({});
    QImage preview;
    ScriptedDialogs operatorPlays(Settle([&](CScanSettingsDlg& settings) {
        settings.show();
        ASSERT_NE(settings.m_btnPreview, nullptr);
        ASSERT_NE(settings.m_areaView, nullptr);
        // The test backend's whole area is 200 x 200 mm.
        const QSize view = settings.m_areaView->size();
        EXPECT_EQ(view.width(), view.height());
        settings.m_btnPreview->click();
        preview = settings.PreviewPicture();
        // A quarter of the width and of the height, from the top-left corner.
        Drag(settings.m_areaView, {0, 0}, {view.width() / 4, view.height() / 4});
        EXPECT_NEAR(settings.Number("br-x")->value(), 50, 1.0);
        EXPECT_NEAR(settings.Number("br-y")->value(), 50, 1.0);
        EXPECT_EQ(settings.Number("tl-x")->value(), 0.0);
        settings.Number("resolution")->setValue(50);
        settings.m_btnScan->click();
    }));
    CScanUtilityDlg scan;
    EXPECT_EQ(scan.DoModal(), IDOK);
    // About a pixel of the preview for each pixel of the view, of the whole area.
    ASSERT_FALSE(preview.isNull());
    EXPECT_NEAR(preview.width(), 181, 3);
    EXPECT_NEAR(preview.height(), 181, 3);
    const Written w = ReadScan(ScanFile());
    EXPECT_NEAR(w.width, 50 / 25.4 * 50, 2.0);
    EXPECT_NEAR(w.height, 50 / 25.4 * 50, 2.0);
}

}  // namespace
