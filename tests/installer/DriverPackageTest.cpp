// The driver package's installer and its privileged helper: the machine's ids read as the link
// library reads them, the outcome window of every road, and a helper that writes only the rule it
// builds from checked ids and has udev look again at the machine alone. pkexec and udevadm are
// scripts of the test that log their arguments.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "installer/DriverPackage.h"
#include "installer/UsbRule.h"
#include "tests/support/TestSupport.h"

namespace {

void WriteFile(const QString& path, const QByteArray& bytes, bool executable = false)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    if (executable)
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program folder with Heatlink.ini, a rules folder and udevadm for the helper, and a pkexec
// that logs its arguments and then fails with its code or runs what it was given.
struct DriverInstall : ::testing::Test {
    QTemporaryDir dir;
    RecordingSink messages;

    QString Path(const QString& name) const { return dir.filePath(name); }

    void SetUp() override
    {
        QDir(dir.path()).mkpath("program");
        QDir(dir.path()).mkpath("rules");
        WriteFile(Path("udevadm"), "#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/udevadm.log\"\n", true);
        qputenv("HEATLINK_UDEV_RULES_DIR", QFile::encodeName(Path("rules")));
        qputenv("HEATLINK_UDEVADM", QFile::encodeName(Path("udevadm")));
    }
    void TearDown() override
    {
        qunsetenv("HEATLINK_UDEV_RULES_DIR");
        qunsetenv("HEATLINK_UDEVADM");
    }
    // pkexec exiting with code, or with -1 running its arguments.
    QString Pkexec(int code)
    {
        const QByteArray then = code < 0 ? "exec \"$@\"\n" : "exit " + QByteArray::number(code) + "\n";
        WriteFile(Path("pkexec"), "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/pkexec.log\"\n" + then, true);
        return Path("pkexec");
    }
    DriverPackage Package(const QString& pkexec, bool root = false,
                          const QString& helper = QStringLiteral(GLYPHORY_USB_RULE_HELPER)) const
    {
        return DriverPackage {dir.filePath("program") + u'/', helper, pkexec, root};
    }
};

TEST_F(DriverInstall, OutcomeWindowForEveryRoad)
{
    const QByteArray ids = "[USB]\nVendorId=4b8\nProductId=0x3C4D\n";
    struct Case {
        const char* what;
        QByteArray ini;  // empty: no Heatlink.ini
        int pkexec;      // its exit code, -1 runs the helper, -2 none installed
        bool root;
        const char* startOfText;
        bool helperRan;
        bool helperInstalled = true;
    } cases[] = {
        {"installed", ids, -1, false, "The machine's USB driver is installed.", true},
        {"as root, without pkexec", ids, -2, true, "The machine's USB driver is installed.", true},
        {"no Heatlink.ini", {}, -1, false, "The machine's USB driver was not installed: Heatlink.ini in", false},
        {"ids only in a second [USB] section", "[USB]\n[Other]\n[USB]\nVendorId=4b8\nProductId=1\n", -1, false,
         "The machine's USB driver was not installed: Heatlink.ini in", false},
        {"id 0", "[USB]\nVendorId=0\nProductId=1\n", -1, false,
         "The machine's USB driver was not installed: Heatlink.ini in", false},
        {"authentication dismissed", ids, 126, false,
         "The machine's USB driver was not installed: the authorisation was refused.", false},
        {"not authorised", ids, 127, false,
         "The machine's USB driver was not installed: the authorisation was refused.", false},
        {"no pkexec", ids, -2, false,
         "The machine's USB driver was not installed: no authorisation can be asked for here", false},
        {"helper not installed", ids, -1, false, "The machine's USB driver was not installed: its helper ", false,
         false},
        {"helper not installed, as root", ids, -2, true, "The machine's USB driver was not installed: its helper ",
         false, false},
        {"helper refuses its place", ids, 5, false, "The machine's USB driver was not installed: its helper ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.shown.clear();
        QFile::remove(Path("program/Heatlink.ini"));
        QFile::remove(Path("pkexec.log"));
        QFile::remove(Path("udevadm.log"));
        QFile::remove(Path("rules/60-heatlink.rules"));
        if (!c.ini.isEmpty())
            WriteFile(Path("program/Heatlink.ini"), c.ini);
        const QString pkexec = c.pkexec == -2 ? QString() : Pkexec(c.pkexec);
        const bool installed = QByteArray(c.startOfText).contains("is installed");
        const QString helper = c.helperInstalled ? QStringLiteral(GLYPHORY_USB_RULE_HELPER) : Path("no-helper");

        EXPECT_EQ(RunDriverPackage(Package(pkexec, c.root, helper)), installed ? 0 : 1);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown[0].text.startsWith(QString::fromUtf8(c.startOfText))) << messages.shown[0].text.toStdString();
        EXPECT_EQ(messages.shown[0].caption, "Driver Installation");
        EXPECT_EQ(messages.shown[0].type, UINT(MB_OK | (installed ? MB_ICONINFORMATION : MB_ICONEXCLAMATION)));
        // pkexec is given the helper and the checked ids, no shell.
        if (!c.root && c.helperRan) {
            EXPECT_EQ(ReadFile(Path("pkexec.log")), QByteArray(GLYPHORY_USB_RULE_HELPER) + " 04b8 3c4d\n");
        }
        EXPECT_EQ(QFile::exists(Path("rules/60-heatlink.rules")), c.helperRan);
        // Without the helper nothing is started, and the window names the place it is missing from.
        if (!c.helperInstalled) {
            EXPECT_FALSE(QFile::exists(Path("pkexec.log")));
            EXPECT_TRUE(messages.shown[0].text.contains(helper + " is not installed"));
        }
        if (c.pkexec == 5) {
            EXPECT_TRUE(messages.shown[0].text.contains("can be changed by others than root"));
        }
    }
}

TEST_F(DriverInstall, HelperWritesTheRuleOfCheckedIdsAndTriggersTheMachineOnly)
{
    auto helper = [&](const QStringList& args) {
        QProcess p;
        p.start(QStringLiteral(GLYPHORY_USB_RULE_HELPER), args);
        EXPECT_TRUE(p.waitForFinished(10000));
        return p.exitCode();
    };
    ASSERT_EQ(helper({"04b8", "3c4d"}), 0);
    const QByteArray rule = ReadFile(Path("rules/60-heatlink.rules"));
    EXPECT_EQ(rule, QByteArray::fromStdString(UdevRule(0x04b8, 0x3c4d)));
    EXPECT_EQ(QFile(Path("rules/60-heatlink.rules")).permissions() & 0x7777,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser |
                  QFileDevice::ReadGroup | QFileDevice::ReadOther);
    EXPECT_EQ(ReadFile(Path("udevadm.log")),
              "control --reload-rules\n"
              "trigger --action=add --subsystem-match=usb --attr-match=idVendor=04b8 --attr-match=idProduct=3c4d\n");

    // The shipped template for a rule written by hand is the same rule.
    QByteArray lines;
    for (const QByteArray& line : ReadFile(QStringLiteral(GLYPHORY_SOURCE_DIR "/resources/udev/60-heatlink.rules")).split('\n'))
        if (!line.startsWith('#') && !line.isEmpty())
            lines += line + '\n';
    EXPECT_EQ(lines.replace("VVVV", "04b8").replace("PPPP", "3c4d"), rule);

    // Anything but two ids of four lower-case digits writes and runs nothing.
    QFile::remove(Path("rules/60-heatlink.rules"));
    QFile::remove(Path("udevadm.log"));
    const QStringList bad[] = {{"04B8", "3c4d"}, {"4b8", "3c4d"}, {"0000", "3c4d"}, {"04b8", "3c4d\"; x"},
                               {"04b8"}, {"04b8", "3c4d", "extra"}};
    for (const QStringList& args : bad) {
        EXPECT_EQ(helper(args), 2) << args.join(u' ').toStdString();
        EXPECT_FALSE(QFile::exists(Path("rules/60-heatlink.rules")));
        EXPECT_FALSE(QFile::exists(Path("udevadm.log")));
    }

    // A rule that cannot be written, or a udevadm that fails, is a failure of its own.
    qputenv("HEATLINK_UDEV_RULES_DIR", QFile::encodeName(Path("missing")));
    EXPECT_EQ(helper({"04b8", "3c4d"}), 3);
    qputenv("HEATLINK_UDEV_RULES_DIR", QFile::encodeName(Path("rules")));
    WriteFile(Path("udevadm"), "#!/bin/sh\nexit 1\n", true);
    EXPECT_EQ(helper({"04b8", "3c4d"}), 4);
    WriteFile(Path("program/Heatlink.ini"), "[USB]\nVendorId=4b8\nProductId=3c4d\n");
    EXPECT_EQ(RunDriverPackage(Package(Pkexec(-1))), 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "The machine's USB driver was not installed: the udev rule could not be written or loaded.");
}

// The installer runs pkexec by its absolute path and the helper from the place an administrator
// installs it, which the polkit action names; never a file of the PATH or of the program folder,
// as root as well (this test runs as whoever runs the tests).
TEST_F(DriverInstall, InstallerRunsPkexecAndTheInstalledHelperByTheirPaths)
{
    const QString installedHelper = QStringLiteral("/usr/local/libexec/heatlink/heatlink-usb-rule");
    Pkexec(0);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(dir.path()) + ':' + path);
    const DriverPackage package = DriverPackageHere();
    qputenv("PATH", path);

    EXPECT_EQ(package.pkexec.toStdString(), QFileInfo::exists("/usr/bin/pkexec") ? "/usr/bin/pkexec" : "");
    EXPECT_EQ(package.helper.toStdString(), installedHelper.toStdString());
    EXPECT_EQ(package.root, geteuid() == 0);
    EXPECT_FALSE(package.helper.startsWith(package.programFolder));
    EXPECT_TRUE(ReadFile(GLYPHORY_SHIPPED_POLICY)
                    .contains("<annotate key=\"org.freedesktop.policykit.exec.path\">" + installedHelper.toUtf8() +
                              "</annotate>"));
    // The program folder holds no helper that anything could take for the driver package's.
    EXPECT_FALSE(QFile::exists(GLYPHORY_PROGRAM_DIR "/Driver/heatlink-usb-rule"));
    EXPECT_FALSE(QFile::exists(GLYPHORY_PROGRAM_DIR "/heatlink-usb-rule"));
}

// The helper runs only from a place nobody but root can change: not when the helper, its folder or
// a folder above it is writable by group or others or owned by another user. Each case runs the
// helper copied into folders below the test program's own (root's alone when root runs the tests).
TEST_F(DriverInstall, HelperRefusesAPlaceOthersCanChange)
{
    QTemporaryDir base(QCoreApplication::applicationDirPath() + QStringLiteral("/helper-place-XXXXXX"));
    ASSERT_TRUE(base.isValid());
    const QString outer = base.filePath("outer"), inner = outer + "/inner", helper = inner + "/heatlink-usb-rule";
    ASSERT_TRUE(QDir().mkpath(inner));
    ASSERT_TRUE(QFile::copy(QStringLiteral(GLYPHORY_USB_RULE_HELPER), helper));
    const bool root = geteuid() == 0;
    constexpr uid_t kOtherUser = 65534;
    struct Case {
        const char* what;
        QString place;
        mode_t mode;
        uid_t owner;
        bool runs;
        bool needsRoot;
    } cases[] = {
        {"root's alone", helper, 0755, geteuid(), true, false},
        {"helper writable by its group", helper, 0775, geteuid(), false, false},
        {"helper writable by others", helper, 0757, geteuid(), false, false},
        {"helper owned by another user", helper, 0755, kOtherUser, false, true},
        {"its folder writable by its group", inner, 0775, geteuid(), false, false},
        {"its folder writable by others", inner, 01777, geteuid(), false, false},
        {"its folder owned by another user", inner, 0755, kOtherUser, false, true},
        {"a folder above writable by others", outer, 0757, geteuid(), false, false},
        {"a folder above owned by another user", outer, 0755, kOtherUser, false, true},
    };
    for (const Case& c : cases) {
        if (c.needsRoot && !root)
            continue;  // only root can give a file away
        SCOPED_TRACE(c.what);
        for (const QString& place : {outer, inner, helper}) {
            ASSERT_EQ(chmod(QFile::encodeName(place).constData(), 0755), 0);
            ASSERT_EQ(chown(QFile::encodeName(place).constData(), geteuid(), getegid()), 0);
        }
        ASSERT_EQ(chmod(QFile::encodeName(c.place).constData(), c.mode), 0);
        ASSERT_EQ(chown(QFile::encodeName(c.place).constData(), c.owner, getegid()), 0);
        QFile::remove(Path("rules/60-heatlink.rules"));
        QFile::remove(Path("udevadm.log"));

        QProcess p;
        p.start(helper, {"04b8", "3c4d"});
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitCode(), c.runs ? 0 : 5) << p.readAllStandardError().toStdString();
        EXPECT_EQ(QFile::exists(Path("rules/60-heatlink.rules")), c.runs);
        EXPECT_EQ(QFile::exists(Path("udevadm.log")), c.runs);
        if (!c.runs) {
            EXPECT_TRUE(p.readAllStandardError().contains(QFile::encodeName(c.place)));
        }
    }
    // The installer's window names the place at fault.
    for (const QString& place : {outer, inner, helper})
        chown(QFile::encodeName(place).constData(), geteuid(), getegid());
    chmod(QFile::encodeName(helper).constData(), 0755);
    chmod(QFile::encodeName(outer).constData(), 0755);
    ASSERT_EQ(chmod(QFile::encodeName(inner).constData(), 0757), 0);
    WriteFile(Path("program/Heatlink.ini"), "[USB]\nVendorId=4b8\nProductId=3c4d\n");
    EXPECT_EQ(RunDriverPackage(Package(Pkexec(-1), false, helper)), 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text.toStdString(),
              ("The machine's USB driver was not installed: its helper " + helper +
               " did not run, as it or a folder above it can be changed by others than root (" + inner +
               " is writable by others).\nAn administrator makes them root's alone, as the README's \"Connecting "
               "the machine\" says.")
                  .toStdString());
    EXPECT_FALSE(QFile::exists(Path("rules/60-heatlink.rules")));
}

// The shipped helper has no test switches: it names neither of the test build's environment
// variables, which the test build of the same source does. Run from a place others can write it
// refuses before it looks at anything else.
TEST_F(DriverInstall, ShippedHelperHasNoTestSwitches)
{
    const QByteArray shipped = ReadFile(GLYPHORY_SHIPPED_USB_RULE_HELPER), test = ReadFile(GLYPHORY_USB_RULE_HELPER);
    ASSERT_FALSE(shipped.isEmpty());
    for (const char* name : {"HEATLINK_UDEV_RULES_DIR", "HEATLINK_UDEVADM"}) {
        EXPECT_TRUE(test.contains(name)) << name;
        EXPECT_FALSE(shipped.contains(name)) << name;
    }

    // Bad ids (exit 2) in case the refusal did not hold: this helper would write /etc as root.
    QTemporaryDir world;
    ASSERT_EQ(chmod(QFile::encodeName(world.path()).constData(), 0777), 0);
    const QString copy = world.filePath("heatlink-usb-rule");
    ASSERT_TRUE(QFile::copy(GLYPHORY_SHIPPED_USB_RULE_HELPER, copy));
    QProcess p;
    p.start(copy, {"04B8", "3c4d"});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 5);
    EXPECT_TRUE(p.readAllStandardError().contains("not run, as its place is not safe"));
}

}  // namespace
