// The driver installer's window: shown for a moment, it starts the driver-package installer from the
// program's Driver/ folder and closes.
#pragma once

#include <QDialog>
#include <QString>

class CRigwellDlg : public QDialog {
    Q_OBJECT
public:
    explicit CRigwellDlg(QWidget* parent = nullptr);

    // The executable's folder, ending in '/'; empty until the dialog opens.
    QString m_strAppDir;

    // "Driver/dpinst64" for a 64-bit x86 system (whatever this process is built for), else
    // "Driver/dpinst32".
    static QString InstallerForArchitecture(const QString& cpuArchitecture);

protected:
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

public slots:
    // Enter, Esc and the close command do nothing: the dialog ends through its timer only.
    void accept() override {}
    void reject() override {}

private:
    void OnInitDialog();
    void OnTimer();
    int m_nTimer = 0;
    bool m_bInitialised = false;
    bool m_bEnding = false;
};
