// The driver package's installer, Driver/dpinst64 and Driver/dpinst32.
//   dpinst64 [--print]     --print only shows the rule that would be installed
#include <QApplication>

#include "installer/DriverPackage.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const DriverPackage package = DriverPackageHere();
    if (app.arguments().contains(QStringLiteral("--print")))
        return PrintDriverRule(package);
    return RunDriverPackage(package);
}
