#include "installer/RigwellDlg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QStyle>
#include <QSysInfo>
#include <QTimerEvent>

CRigwellDlg::CRigwellDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Rigwell"));
    setWindowIcon(style()->standardIcon(QStyle::SP_DriveHDIcon));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QHBoxLayout(this);
    auto* icon = new QLabel(this);
    icon->setPixmap(windowIcon().pixmap(32, 32));
    layout->addWidget(icon);
    layout->addWidget(new QLabel(QStringLiteral("Installing driver software..."), this));
    setFixedSize(sizeHint());
}

QString CRigwellDlg::InstallerForArchitecture(const QString& cpuArchitecture)
{
    return cpuArchitecture == u"x86_64" ? QStringLiteral("Driver/dpinst64") : QStringLiteral("Driver/dpinst32");
}

void CRigwellDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_bInitialised) {
        m_bInitialised = true;
        OnInitDialog();
    }
}

void CRigwellDlg::OnInitDialog()
{
    m_strAppDir = QCoreApplication::applicationDirPath() + u'/';
    m_nTimer = startTimer(100);
}

void CRigwellDlg::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_nTimer)
        OnTimer();
    else
        QDialog::timerEvent(event);
}

void CRigwellDlg::OnTimer()
{
    killTimer(m_nTimer);
    m_nTimer = 0;
    // The installer runs on its own; whether it started is not reported.
    QProcess::startDetached(m_strAppDir + InstallerForArchitecture(QSysInfo::currentCpuArchitecture()), {});
    m_bEnding = true;
    done(0);
}

void CRigwellDlg::closeEvent(QCloseEvent* event)
{
    if (m_bEnding)
        event->accept();
    else
        event->ignore();
}

void CRigwellDlg::keyPressEvent(QKeyEvent*)
{
}
