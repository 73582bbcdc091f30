// Rigwell: starts the installer of the machine's USB driver.
#include <QApplication>

#include "installer/RigwellDlg.h"

class CRigwellApp {
public:
    bool InitInstance()
    {
        CRigwellDlg dlg;
        dlg.exec();
        return false;
    }
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    CRigwellApp app;
    app.InitInstance();
    return 0;
}
