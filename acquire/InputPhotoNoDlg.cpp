#include "acquire/InputPhotoNoDlg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Dialog.h"
#include "platform/sink.h"

namespace {

class ModalReceiptDialog : public ReceiptDialogRunner {
public:
    int Run(CInputPhotoNoDlg& dialog) override { return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL; }
};

ModalReceiptDialog g_modal;
ReceiptDialogRunner* g_runner = &g_modal;

}  // namespace

ReceiptDialogRunner* SetReceiptDialogRunner(ReceiptDialogRunner* runner)
{
    ReceiptDialogRunner* previous = g_runner;
    g_runner = runner ? runner : &g_modal;
    return previous;
}

CInputPhotoNoDlg::CInputPhotoNoDlg(QWidget* parent) : QDialog(parent)
{
    setFont(QFont(QStringLiteral("Arial"), 9));
    setModal(true);
    setWindowTitle(tr("Download"));
    setFixedSize(330, 110);

    m_label = new QLabel(tr("Receipt Number"), this);
    m_label->setGeometry(12, 10, 300, 18);
    for (int i = 0; i < kGroups; ++i) {
        m_editPart[i] = new QLineEdit(this);
        m_editPart[i]->setGeometry(12 + i * 78, 34, 70, 24);
        m_editPart[i]->setMaxLength(kGroupLength);
    }
    m_btnOK = new QPushButton(tr("OK"), this);
    m_btnOK->setGeometry(136, 74, 86, 26);
    m_btnOK->setDefault(true);
    m_btnCancel = new QPushButton(tr("Cancel"), this);
    m_btnCancel->setGeometry(230, 74, 86, 26);

    // The operator's changes only: filling the groups in does not move the focus.
    connect(m_editPart[0], &QLineEdit::textEdited, this, &CInputPhotoNoDlg::OnChangeReceiptPart1);
    connect(m_editPart[1], &QLineEdit::textEdited, this, &CInputPhotoNoDlg::OnChangeReceiptPart2);
    connect(m_editPart[2], &QLineEdit::textEdited, this, &CInputPhotoNoDlg::OnChangeReceiptPart3);
    connect(m_editPart[3], &QLineEdit::textEdited, this, &CInputPhotoNoDlg::OnChangeReceiptPart4);
    connect(m_btnOK, &QPushButton::clicked, this, &CInputPhotoNoDlg::OnOK);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    MirrorForRightToLeft(*this);
    KeepLeftToRight({m_editPart, m_editPart + kGroups});
}

CInputPhotoNoDlg::~CInputPhotoNoDlg() = default;

int CInputPhotoNoDlg::DoModal()
{
    DoDataExchange(false);
    m_editPart[0]->setFocus();
    WideEnoughForCaption(*this);
    return g_runner->Run(*this);
}

void CInputPhotoNoDlg::DoDataExchange(bool save)
{
    for (int i = 0; i < kGroups; ++i) {
        if (save)
            m_strReceiptPart[i] = m_editPart[i]->text().left(kGroupLength);
        else
            m_editPart[i]->setText(m_strReceiptPart[i].left(kGroupLength));
    }
}

void CInputPhotoNoDlg::OnOK()
{
    DoDataExchange(true);
    m_strReceiptNumber.clear();
    for (const QString& part : m_strReceiptPart)
        m_strReceiptNumber += part;
    accept();
}

void CInputPhotoNoDlg::MoveFocusWhenFull(int group)
{
    DoDataExchange(true);
    if (group + 1 < kGroups && m_strReceiptPart[group].size() == kGroupLength)
        m_editPart[group + 1]->setFocus();
}

void CInputPhotoNoDlg::OnChangeReceiptPart1() { MoveFocusWhenFull(0); }
void CInputPhotoNoDlg::OnChangeReceiptPart2() { MoveFocusWhenFull(1); }
void CInputPhotoNoDlg::OnChangeReceiptPart3() { MoveFocusWhenFull(2); }
void CInputPhotoNoDlg::OnChangeReceiptPart4() { MoveFocusWhenFull(3); }
