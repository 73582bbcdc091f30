#include "installer/RigwellApp.h"

#include <QCoreApplication>

#include "installer/RigwellDlg.h"

CRigwellApp::CRigwellApp()
{
    QCoreApplication::setApplicationName(QStringLiteral("Rigwell"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0.1"));
}

bool CRigwellApp::InitInstance()
{
    CRigwellDlg dlg;
    dlg.exec();
    return false;
}
