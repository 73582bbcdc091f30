#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QSysInfo>
#include <QTest>
#include <QThread>
#include <QWindow>

#include <functional>

#include "installer/RigwellApp.h"
#include "installer/RigwellDlg.h"

namespace {

TEST(Rigwell, VersionBlockNamesTheProgram)
{
    const QString name = QCoreApplication::applicationName(), version = QCoreApplication::applicationVersion();
    {
        CRigwellApp app;
        EXPECT_EQ(QCoreApplication::applicationName(), "Rigwell");
        EXPECT_EQ(QCoreApplication::applicationVersion(), "1.0.0.1");
    }
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(version);
}

// Enter, Esc and the window's close command, as the window system delivers them, leave the window
// open; it ends through its timer only, with 0.
TEST(RigwellWindow, KeysAndTheCloseCommandDoNothing)
{
    CRigwellDlg dlg;
    QSignalSpy finished(&dlg, &QDialog::finished);
    dlg.open();  // its timer starts; nothing runs it until the events below are delivered
    QWindow* window = dlg.windowHandle();
    ASSERT_TRUE(window);
    auto key = [&](Qt::Key k) {
        // Delivered at once, without running the event loop in which the timer would end the window.
        qt_handleKeyEvent(window, QEvent::KeyPress, k, Qt::NoModifier);
        qt_handleKeyEvent(window, QEvent::KeyRelease, k, Qt::NoModifier);
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"Esc", [&] { key(Qt::Key_Escape); }},
        {"Enter", [&] { key(Qt::Key_Return); }},
        {"keypad Enter", [&] { key(Qt::Key_Enter); }},
        {"close command", [&] { window->close(); }},
    };
    for (const auto& [what, act] : cases) {
        SCOPED_TRACE(what);
        act();
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(finished.size(), 0);
    }
    ASSERT_TRUE(finished.size() == 1 || finished.wait(10000));
    EXPECT_EQ(finished.at(0).at(0).toInt(), 0);
    EXPECT_FALSE(dlg.isVisible());
}

TEST(Rigwell, InstallerByArchitecture)
{
    EXPECT_EQ(CRigwellDlg::InstallerForArchitecture("x86_64"), "Driver/dpinst64");
    for (const char* arch : {"i386", "arm", "arm64", "riscv64", ""})
        EXPECT_EQ(CRigwellDlg::InstallerForArchitecture(arch), "Driver/dpinst32") << arch;
}

// A copy of the program in a folder of its own, with installers that leave a mark when they run.
struct RigwellRun : ::testing::Test {
    QTemporaryDir folder;
    QTemporaryDir elsewhere;

    void Install(bool withDriver)
    {
        ASSERT_TRUE(QFile::copy(GLYPHORY_PROGRAM_DIR "/Rigwell", folder.filePath("Rigwell")));
        if (!withDriver)
            return;
        QDir(folder.path()).mkdir("Driver");
        for (const char* name : {"dpinst64", "dpinst32"}) {
            QString path = folder.filePath(QString("Driver/") + name);
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("#!/bin/sh\necho started > \"$(dirname \"$0\")/") + name + ".ran\"\n");
            f.close();
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    }

    int Run()
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(elsewhere.path());
        p.start(folder.filePath("Rigwell"), {});
        EXPECT_TRUE(p.waitForFinished(20000));
        return p.exitCode();
    }

    bool WaitFor(const QString& path)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000) {
            if (QFile::exists(path))
                return true;
            QThread::msleep(20);
        }
        return false;
    }
};

TEST_F(RigwellRun, StartsTheInstallerFromItsOwnFolderAndEnds)
{
    Install(true);
    EXPECT_EQ(Run(), 0);
    QString expected = CRigwellDlg::InstallerForArchitecture(QSysInfo::currentCpuArchitecture());
    EXPECT_TRUE(WaitFor(folder.filePath(expected + ".ran")));
    EXPECT_FALSE(QFile::exists(elsewhere.filePath("Driver")));
}

TEST_F(RigwellRun, MissingInstallerIsNotReported)
{
    Install(false);
    EXPECT_EQ(Run(), 0);
}

// The shipped driver package renders the udev rule from Heatlink.ini and refuses ids that are not ids.
TEST(DriverPackage, RuleFromHeatlinkIni)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkdir("Driver");
    for (const char* name : {"dpinst64", "60-heatlink.rules"})
        ASSERT_TRUE(QFile::copy(QString(GLYPHORY_PROGRAM_DIR "/Driver/") + name, folder.filePath(QString("Driver/") + name)));
    auto run = [&](const QByteArray& ini, QString* out) {
        QFile f(folder.filePath("Heatlink.ini"));
        f.open(QIODevice::WriteOnly);
        f.write(ini);
        f.close();
        QProcess p;
        p.start(folder.filePath("Driver/dpinst64"), {"--print"});
        p.waitForFinished(10000);
        *out = QString::fromUtf8(p.readAllStandardOutput());
        return p.exitCode();
    };
    QString rule;
    ASSERT_EQ(run("[usb]\r\n VendorId = 1A2B\r\nProductId=0x3c4d\r\n", &rule), 0);
    EXPECT_TRUE(rule.contains("ATTR{idVendor}==\"1a2b\", ATTR{idProduct}==\"3c4d\"")) << rule.toStdString();
    EXPECT_FALSE(rule.contains("#"));
    // The link library's rule: one to four digits.
    ASSERT_EQ(run("[USB]\nVendorId=4b8\nProductId=0x1\n", &rule), 0);
    EXPECT_TRUE(rule.contains("ATTR{idVendor}==\"04b8\", ATTR{idProduct}==\"0001\"")) << rule.toStdString();
    for (const char* bad : {"[USB]\nVendorId=1a2b\n", "[USB]\nVendorId=1a2b\nProductId=3c4d\"; x\n",
                            "[Other]\nVendorId=1a2b\nProductId=3c4d\n"})
        EXPECT_EQ(run(bad, &rule), 1) << bad;
}

}  // namespace
