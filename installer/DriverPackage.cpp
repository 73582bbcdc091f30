#include "installer/DriverPackage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <unistd.h>

#include "installer/UsbRule.h"
#include "link/UsbDevice.h"
#include "platform/sink.h"

namespace {

// pkexec's own exits: the operator dismissed the authentication, or was not authorised.
constexpr int kPkexecDismissed = 126;
constexpr int kPkexecNotAuthorised = 127;
// The helper's own exit when it or a folder above it is not root's alone.
constexpr int kHelperPlaceUnsafe = 5;
constexpr char kHelperPlaceFault[] = "not run, as its place is not safe: ";
// By its path: a pkexec found through PATH could be anybody's.
constexpr char kPkexec[] = "/usr/bin/pkexec";

}  // namespace

DriverPackage DriverPackageHere()
{
    DriverPackage package;
    const QString folder = QCoreApplication::applicationDirPath();
    package.programFolder = QDir::cleanPath(folder + QStringLiteral("/..")) + u'/';
    package.helper = QStringLiteral(GLYPHORY_USB_RULE_HELPER_PATH);
    package.pkexec = QFileInfo(QString::fromLatin1(kPkexec)).isExecutable() ? QString::fromLatin1(kPkexec) : QString();
    package.root = geteuid() == 0;
    return package;
}

bool ReadMachineIds(const QString& programFolder, std::uint16_t* vendor, std::uint16_t* product)
{
    return heatlink::ReadUsbIds(QFile::encodeName(programFolder + QStringLiteral("Heatlink.ini")).toStdString(),
                                vendor, product);
}

DriverOutcome InstallDriver(const DriverPackage& package, QString* fault)
{
    std::uint16_t vendor = 0, product = 0;
    if (!ReadMachineIds(package.programFolder, &vendor, &product))
        return DriverOutcome::NoIds;
    const QStringList ids {QString::fromStdString(UsbIdText(vendor)), QString::fromStdString(UsbIdText(product))};
    const QFileInfo helper(package.helper);
    if (!helper.isFile() || !helper.isExecutable())
        return DriverOutcome::HelperMissing;
    if (!package.root && package.pkexec.isEmpty())
        return DriverOutcome::Unavailable;
    QProcess process;
    if (package.root)
        process.start(package.helper, ids);
    else
        process.start(package.pkexec, QStringList {package.helper} + ids);
    if (!process.waitForStarted(-1))
        return package.root ? DriverOutcome::Failed : DriverOutcome::Unavailable;
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit)
        return DriverOutcome::Failed;
    const int code = process.exitCode();
    if (code == 0)
        return DriverOutcome::Installed;
    if (code == kHelperPlaceUnsafe) {
        const QString said = QString::fromLocal8Bit(process.readAllStandardError());
        if (const qsizetype at = said.indexOf(QLatin1String(kHelperPlaceFault)); fault && at >= 0)
            *fault = said.mid(at + qsizetype(sizeof kHelperPlaceFault) - 1).section(u'\n', 0, 0);
        return DriverOutcome::HelperUnsafe;
    }
    if (!package.root && (code == kPkexecDismissed || code == kPkexecNotAuthorised))
        return DriverOutcome::Refused;
    return DriverOutcome::Failed;
}

QString DriverOutcomeText(DriverOutcome outcome, const DriverPackage& package, const QString& fault)
{
    const QString notInstalled = QStringLiteral("The machine's USB driver was not installed: ");
    switch (outcome) {
    case DriverOutcome::Installed:
        return QStringLiteral("The machine's USB driver is installed.\nUnplug the machine and plug it in again.");
    case DriverOutcome::NoIds:
        return notInstalled +
               QStringLiteral("Heatlink.ini in %1 names no machine.\nWrite the machine's VendorId and ProductId "
                              "into its [USB] section in hexadecimal, as Heatlink.ini.template shows, and run the "
                              "installer again.")
                   .arg(QDir::toNativeSeparators(package.programFolder));
    case DriverOutcome::Refused: return notInstalled + QStringLiteral("the authorisation was refused.");
    case DriverOutcome::Unavailable:
        return notInstalled + QStringLiteral("no authorisation can be asked for here (pkexec is not installed).");
    case DriverOutcome::HelperMissing:
        return notInstalled + QStringLiteral("its helper %1 is not installed.\nAn administrator installs it once, as "
                                             "the README's \"Connecting the machine\" says.")
                                  .arg(package.helper);
    case DriverOutcome::HelperUnsafe:
        return notInstalled +
               QStringLiteral("its helper %1 did not run, as it or a folder above it can be changed by others than "
                              "root%2.\nAn administrator makes them root's alone, as the README's \"Connecting the "
                              "machine\" says.")
                   .arg(package.helper, fault.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(fault));
    case DriverOutcome::Failed: break;
    }
    return notInstalled + QStringLiteral("the udev rule could not be written or loaded.");
}

int RunDriverPackage(const DriverPackage& package)
{
    QString fault;
    const DriverOutcome outcome = InstallDriver(package, &fault);
    const UINT icon = outcome == DriverOutcome::Installed ? MB_ICONINFORMATION : MB_ICONEXCLAMATION;
    Messages().Show(DriverOutcomeText(outcome, package, fault), MB_OK | icon, QStringLiteral("Driver Installation"));
    return outcome == DriverOutcome::Installed ? 0 : 1;
}

int PrintDriverRule(const DriverPackage& package)
{
    std::uint16_t vendor = 0, product = 0;
    if (!ReadMachineIds(package.programFolder, &vendor, &product)) {
        std::fprintf(stderr, "%s\n", qPrintable(DriverOutcomeText(DriverOutcome::NoIds, package)));
        return 1;
    }
    std::fputs(UdevRule(vendor, product).c_str(), stdout);
    return 0;
}
