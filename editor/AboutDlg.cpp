#include "editor/AboutDlg.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "app/AppState.h"
#include "editor/ToolbarImages.h"
#include "output/PrinterSetupDialogs.h"
#include "platform/sink.h"

QString AboutVersionText(int edition)
{
    QString text = QString::fromUtf16(kApplicationTitle) + QStringLiteral(" Ver.1.09");
    if (edition == kEditionLV)
        text += QStringLiteral(" (LV)");
    else if (edition == kEditionPVN)
        text += QStringLiteral("a (PVN)");
    return text;
}

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(parent)
{
    setLayoutDirection(Qt::LeftToRight);  // English in every language
    setWindowTitle(QString::fromUtf16(kApplicationTitle));
    setFixedSize(DialogUnits(0, 0, 235, 55).size());
    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIcon(32));
    icon->setGeometry(DialogUnits(11, 17, 20, 20));
    m_staticVersion = new QLabel(QString::fromUtf16(kApplicationTitle) + QStringLiteral(" Ver.1.09"), this);
    m_staticVersion->setGeometry(DialogUnits(40, 10, 130, 8));
    m_staticCopyright = new QLabel(QStringLiteral("Copyright (C) Quarnefold"), this);
    m_staticCopyright->setGeometry(DialogUnits(40, 25, 130, 8));
    QPushButton* ok = AddButton(QStringLiteral("OK"), DialogUnits(178, 7, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CAboutDlg::OnOK);
}

void CAboutDlg::OnInitDialog()
{
    m_staticVersion->setText(AboutVersionText(Edition));
}

void CAboutDlg::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier))
        CPrinterInformationDlg(this).DoModal();
}
