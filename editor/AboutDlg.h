// The About box (English in every language): the product name and version of the edition. A
// double click on its background with Ctrl held opens the printer information.
#pragma once

#include "platform/Dialog.h"

class QLabel;

class CAboutDlg : public CDialog {
    Q_OBJECT
public:
    enum { IDD = 100, IDC_VERSION = 156 };

    explicit CAboutDlg(QWidget* parent = nullptr);

    QLabel* m_staticVersion;  // 156
    QLabel* m_staticCopyright;

protected:
    void OnInitDialog() override;
    // OnLButtonDblClk
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// The version text of control 156 in an edition.
QString AboutVersionText(int edition);
