// The wheel over the lists, sliders and number fields of the image dialogs follows the keyboard
// focus: over a control without the focus it changes nothing and takes no focus; once the
// operator has put the focus into the control, the wheel steps it.
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <map>

#include "AcquireTestSupport.h"
#include "acquire/ScanSettingsDlg.h"
#include "acquire/ScanUtilityDlg.h"
#include "app/ImageKitBinding.h"
#include "platform/profile.h"
#include "tests/imagekit/SaneTestSetup.h"

namespace {

// Two devices of the test backend, in grey at 150 dpi, scanning the whole 200 x 200 mm.
const QByteArray kTestDevices = "number_of_devices 2\nmode Gray\ndepth 8\nresolution 150\n";

// One control under the wheel: where the focus rests meanwhile, and the value the control sets.
struct Probe {
    const char* what;
    QWidget* control;
    QWidget* focused;  // holds the focus while the wheel turns over control
    std::function<QString()> value;
    int step = -1;  // the notch that moves the value from where it starts (away from a limit)
};

QString Text(QComboBox* list) { return list->currentText(); }
QString Number(QDoubleSpinBox* field) { return QString::number(field->value()); }

class WheelFocus : public ImportDialogFixture {
protected:
    // The window shown and active, so that its widgets can have the focus.
    static void Activate(QWidget* window)
    {
        window->show();
        window->activateWindow();
        QApplication::processEvents();
    }
    // Notches over the control with the focus elsewhere change nothing; with the focus in the
    // control, a notch changes the value.
    void Check(const Probe& probe)
    {
        ASSERT_NE(probe.control, nullptr) << probe.what;
        Activate(probe.control->window());
        probe.focused->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(probe.focused->hasFocus()) << probe.what;
        const QString before = probe.value();
        for (int notches : {-5, 3, -1}) {
            WheelOver(probe.control, notches);
            EXPECT_EQ(probe.value(), before) << probe.what << " " << notches;
            EXPECT_TRUE(probe.focused->hasFocus()) << probe.what << " " << notches;
        }
        probe.control->setFocus(Qt::TabFocusReason);
        WheelOver(probe.control, probe.step);
        EXPECT_NE(probe.value(), before) << probe.what;
    }

    SaneSetup sane;
};

TEST_F(WheelFocus, TheImportDialogsThresholdFollowsTheFocus)
{
    WritePicture(ImagePath(QStringLiteral("grey.png")), GreyPicture(40, 30));
    Open();
    ASSERT_TRUE(Click(QStringLiteral("grey.png")));
    Draw();
    ASSERT_TRUE(dialog->m_sliderThreshold->isEnabled());
    Check({"threshold", dialog->m_sliderThreshold, dialog->m_listFiles, [&] {
               return QString::number(dialog->m_nThreshold) + u' ' + dialog->m_editThreshold->text();
           }});
    // What the work file holds follows the threshold the operator set.
    EXPECT_EQ(dialog->m_nThreshold, dialog->m_sliderThreshold->value());
}

TEST_F(WheelFocus, TheScanDialogsScannerListFollowsTheFocus)
{
    sane.UseTestBackend(kTestDevices);
    CScanUtilityDlg scan;
    scan.OnInitDialog();
    Activate(&scan);
    ASSERT_EQ(scan.m_comboScanner->count(), 2);
    Check({"scanner", scan.m_comboScanner, scan.m_btnScan, [&] { return Text(scan.m_comboScanner); }});
    scan.OnDestroy();
}

TEST_F(WheelFocus, TheScannerSettingsFollowTheFocusAndKeepOnlyWhatTheOperatorChose)
{
    sane.UseTestBackend(kTestDevices);
    std::map<QString, QString> shown;  // by option
    const int session = IKScanInitialize(nullptr, 1, 0, "Glyphory", "Quarnefold Inc.", "Glyphory", "Glyphory");
    {
        CScanSettingsDlg settings(session, "test:0", QStringLiteral("test:0"));
        ASSERT_TRUE(settings.Load());
        settings.OnInitDialog();
        Activate(&settings);
        const Probe probes[] = {
            {"source", settings.Choice("source"), settings.m_btnScan, [&] { return Text(settings.Choice("source")); }},
            {"mode", settings.Choice("mode"), settings.m_btnScan, [&] { return Text(settings.Choice("mode")); }},
            {"resolution", settings.Number("resolution"), settings.m_btnScan,
             [&] { return Number(settings.Number("resolution")); }},
            {"left", settings.Number("tl-x"), settings.m_btnCancel, [&] { return Number(settings.Number("tl-x")); }},
            {"top", settings.Number("tl-y"), settings.m_btnScan, [&] { return Number(settings.Number("tl-y")); }},
            {"right", settings.Number("br-x"), settings.m_btnScan, [&] { return Number(settings.Number("br-x")); }},
            {"bottom", settings.Number("br-y"), settings.m_btnScan, [&] { return Number(settings.Number("br-y")); }},
        };
        // The wheel without the focus: the device's values stay, and Scan keeps them.
        for (const Probe& p : probes) {
            ASSERT_NE(p.control, nullptr) << p.what;
            p.focused->setFocus(Qt::TabFocusReason);
            const QString before = p.value();
            WheelOver(p.control, -3);
            WheelOver(p.control, 1);
            EXPECT_EQ(p.value(), before) << p.what;
            EXPECT_TRUE(p.focused->hasFocus()) << p.what;
            shown[p.control->objectName()] = before;
        }
        settings.m_btnScan->click();
    }
    EXPECT_EQ(shown["mode"], "Gray");
    EXPECT_EQ(shown["resolution"], "150");
    const QString section = CScanSettingsDlg::ProfileSection(QStringLiteral("test:0"));
    for (const char* name : {"source", "mode", "resolution", "tl-x", "tl-y", "br-x", "br-y"})
        EXPECT_EQ(Profile().GetProfileString(section, name, {}), shown[name]) << name;

    // With the focus in it, each control steps; a new mode reads the options again, and the
    // list of modes keeps the focus for the next notch.
    CScanSettingsDlg settings(session, "test:0", QStringLiteral("test:0"));
    ASSERT_TRUE(settings.Load());
    settings.OnInitDialog();
    Activate(&settings);
    for (const auto& [name, step] : {std::pair{"resolution", -1}, {"tl-y", 1}, {"br-x", -1}}) {
        QDoubleSpinBox* field = settings.Number(name);
        Check({name, field, settings.m_btnScan, [field] { return Number(field); }, step});
    }
    Check({"mode", settings.Choice("mode"), settings.m_btnScan, [&] { return Text(settings.Choice("mode")); }});
    QApplication::processEvents();
    ASSERT_TRUE(settings.Choice("mode")->hasFocus());
    const QString second = Text(settings.Choice("mode"));
    WheelOver(settings.Choice("mode"), 1);
    EXPECT_NE(Text(settings.Choice("mode")), second);
    IKScanTerminate(session);
}

}  // namespace
