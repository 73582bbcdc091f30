// The driver package's installer (Driver/dpinst64 and dpinst32): it reads the machine's USB ids
// from Heatlink.ini in the program folder with the link library's own rule, has the privileged
// helper install the udev rule for them (through pkexec unless it runs as root) and shows the
// outcome in a window of its own. The helper is the one an administrator installed root-owned
// outside the program folder, never a file of the program folder, which the operator can write.
#pragma once

#include <QString>
#include <cstdint>

enum class DriverOutcome { Installed, NoIds, Refused, Unavailable, HelperMissing, HelperUnsafe, Failed };

struct DriverPackage {
    QString programFolder;  // ends in '/'; holds Heatlink.ini
    QString helper;         // absolute path of heatlink-usb-rule
    QString pkexec;         // absolute path; empty when there is none
    bool root = false;      // the helper then runs directly
};

// The package around the running installer: the program folder is the parent of its folder, the
// helper the installed one and pkexec /usr/bin/pkexec when it is there.
DriverPackage DriverPackageHere();

// The ids of [USB] in programFolder's Heatlink.ini, read as the link library reads them.
bool ReadMachineIds(const QString& programFolder, std::uint16_t* vendor, std::uint16_t* product);

// Installs the rule for the machine's ids; nothing runs without them. For HelperUnsafe, *fault says
// which place the helper found at fault.
DriverOutcome InstallDriver(const DriverPackage& package, QString* fault = nullptr);
QString DriverOutcomeText(DriverOutcome outcome, const DriverPackage& package, const QString& fault = {});

// The installer's run: InstallDriver, then the outcome in a message window titled "Driver
// Installation". 0 when installed, else 1.
int RunDriverPackage(const DriverPackage& package);
// --print: the rule for the machine's ids on standard output (0), or why there is none on
// standard error (1); nothing is installed.
int PrintDriverRule(const DriverPackage& package);
