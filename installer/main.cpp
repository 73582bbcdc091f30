// Rigwell: starts the installer of the machine's USB driver.
#include <QApplication>

#include "installer/RigwellApp.h"

int main(int argc, char** argv)
{
    CRigwellApp app;
    QApplication application(argc, argv);
    app.InitInstance();
    return 0;
}
