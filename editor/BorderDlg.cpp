#include "editor/BorderDlg.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <locale.h>

#include "app/AppState.h"
#include "model/Stamper.h"
#include "platform/sink.h"

namespace {

// By language index: English, Spanish, Italian, French, Arabic, Thai, German.
const char16_t* const kCaption[] = {u"Border", u"Borde", u"Bordo", u"Bordure", u"إطار", u"กรอบ", u"Rand"};

QString Caption()
{
    const int i = LanguageIndex >= 0 && LanguageIndex <= 6 ? LanguageIndex : 0;
    return QString::fromUtf16(kCaption[i]);
}

QLabel* MakeLabel(const QString& text, QRect geometry, Qt::Alignment alignment, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

QLineEdit* MakeEdit(QRect geometry, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return edit;
}

QGroupBox* MakeGroup(const QString& title, QRect geometry, QWidget* parent)
{
    auto* group = new QGroupBox(title, parent);
    group->setGeometry(geometry);
    return group;
}

// The C library's number reading, whatever the locale that Qt set.
locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

}  // namespace

bool ParseDialogNumber(const QString& text, double* value)
{
    if (text.contains(QChar(0)))
        return false;
    const QByteArray bytes = text.toUtf8();
    const char* p = bytes.constData();
    while (IsBlank(*p))
        ++p;
    const char first = *p;
    char* end = nullptr;
    const double number = strtod_l(p, &end, CLocale());
    // The framework takes a 0 only when the text starts with the digit 0.
    if (number == 0.0 && first != '0')
        return false;
    while (IsBlank(*end))
        ++end;
    if (*end != '\0')
        return false;
    *value = number;
    return true;
}

QString FormatDialogNumber(double value)
{
    return QString::number(value, 'g', 15);
}

QPixmap BorderTypePicture(int type, bool round)
{
    QPixmap pixmap(60, 40);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    // The face, in light grey, and the border on it in black.
    const QRectF face = round ? QRectF(11.5, 2.5, 36, 36) : QRectF(2.5, 4.5, 55, 31);
    p.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1, Qt::DashLine));
    if (round)
        p.drawEllipse(face);
    else
        p.drawRect(face);
    const QRectF border = face.adjusted(3, 3, -3, -3);
    p.setPen(QPen(Qt::black, 2));
    if (type == 1 && round)
        p.drawEllipse(border);
    else if (type == 1)
        p.drawRect(border);
    else if (type == 2)
        p.drawRoundedRect(border, 7, 7);
    return pixmap;
}

CBorderDlg::CBorderDlg(QWidget* parent) : CDialog(parent)
{
    setFixedSize(DialogUnits(0, 0, 155, 150).size());

    m_frameType = new QFrame(this);
    m_frameType->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_frameType->setGeometry(DialogUnits(6, 11, 60, 111));
    for (int i = 0; i < 3; ++i) {
        m_radioType[i] = new QRadioButton(this);
        m_radioType[i]->setGeometry(DialogUnits(12, 19 + 34 * i, 49, 24));
        m_radioType[i]->setIconSize(QSize(60, 40));
    }
    connect(m_radioType[0], &QRadioButton::toggled, this, [this](bool on) { if (on) OnBorder0(); });
    connect(m_radioType[1], &QRadioButton::toggled, this, [this](bool on) { if (on) OnBorder1(); });
    connect(m_radioType[2], &QRadioButton::toggled, this, [this](bool on) { if (on) OnBorder2(); });

    m_groupSize = MakeGroup(tr("Size"), DialogUnits(72, 7, 76, 45), this);
    m_groupLine = MakeGroup(tr("Line Thickness"), DialogUnits(72, 56, 76, 31), this);
    m_groupRadius = MakeGroup(tr("Corner R"), DialogUnits(71, 91, 76, 31), this);
    MakeLabel(tr("W"), DialogUnits(79, 19, 9, 8), Qt::AlignHCenter, this);
    MakeLabel(tr("H"), DialogUnits(79, 35, 9, 8), Qt::AlignHCenter, this);
    m_editWidth = MakeEdit(DialogUnits(89, 17, 31, 14), this);
    m_editHeight = MakeEdit(DialogUnits(89, 33, 31, 14), this);
    m_editLine = MakeEdit(DialogUnits(89, 67, 31, 14), this);
    m_editRadius = MakeEdit(DialogUnits(89, 103, 31, 14), this);
    m_unitWidth = MakeLabel(QStringLiteral("mm"), DialogUnits(123, 20, 20, 8), Qt::AlignLeft, this);
    m_unitHeight = MakeLabel(QStringLiteral("mm"), DialogUnits(123, 36, 20, 8), Qt::AlignLeft, this);
    m_unitLine = MakeLabel(QStringLiteral("mm"), DialogUnits(123, 70, 20, 8), Qt::AlignLeft, this);
    m_unitRadius = MakeLabel(QStringLiteral("mm"), DialogUnits(123, 106, 20, 8), Qt::AlignLeft, this);

    m_btnOK = AddButton(tr("OK"), DialogUnits(7, 129, 84, 14));
    m_btnOK->setDefault(true);
    m_btnCancel = AddButton(tr("Cancel"), DialogUnits(95, 129, 53, 14));
    connect(m_btnOK, &QPushButton::clicked, this, &CBorderDlg::OnOK);
    connect(m_btnCancel, &QPushButton::clicked, this, &CBorderDlg::OnCancel);
}

void CBorderDlg::OnInitDialog()
{
    setWindowTitle(Caption());
    UpdateData(false);

    m_bmpNone = BorderTypePicture(0, false);
    m_bmpPlain = BorderTypePicture(1, m_bRound);
    m_bmpRounded = BorderTypePicture(2, false);
    m_radioType[0]->setIcon(m_bmpNone);
    m_radioType[1]->setIcon(m_bmpPlain);
    m_radioType[2]->setIcon(m_bmpRounded);
    // A kind from a damaged file checks no button.
    if (m_nType >= 0 && m_nType <= 2)
        m_radioType[m_nType]->setChecked(true);
    UpdateControls();

    if (m_bRound) {
        QRect frame = m_frameType->geometry();
        frame.setBottom(m_groupLine->geometry().bottom());
        m_frameType->setGeometry(frame);
    }
    if (m_strModel == u"MW91")
        m_radioType[1]->setEnabled(false);
    const QString unit = Units == 1 ? QStringLiteral("mm") : QStringLiteral("in");
    for (QLabel* label : {m_unitWidth, m_unitHeight, m_unitLine, m_unitRadius})
        label->setText(unit);
}

void CBorderDlg::OnBorder0()
{
    m_nType = 0;
    UpdateControls();
}

void CBorderDlg::OnBorder1()
{
    m_nType = 1;
    UpdateControls();
}

void CBorderDlg::OnBorder2()
{
    m_nType = 2;
    UpdateControls();
}

void CBorderDlg::UpdateControls()
{
    for (QLineEdit* edit : {m_editWidth, m_editHeight, m_editLine})
        edit->setEnabled(m_nType > 0);
    m_editRadius->setEnabled(m_nType == 2);
    for (QWidget* w : std::initializer_list<QWidget*>{m_radioType[2], m_groupRadius, m_unitRadius, m_editRadius})
        w->setVisible(!m_bRound);
}

bool CBorderDlg::UpdateData(bool fromControls)
{
    const std::pair<QLineEdit*, double*> fields[] = {
        {m_editWidth, &m_dWidth}, {m_editHeight, &m_dHeight}, {m_editLine, &m_dLine}, {m_editRadius, &m_dRadius}};
    for (auto [edit, member] : fields) {
        if (!fromControls) {
            edit->setText(FormatDialogNumber(*member));
            continue;
        }
        double value = 0.0;
        QString message;
        if (!ParseDialogNumber(edit->text(), &value) || std::isnan(value))
            message = QStringLiteral("Enter a number.");
        else if (!(std::fabs(value) <= kLargestValue))
            message = QStringLiteral("Enter a number between %1 and %2.")
                          .arg(FormatDialogNumber(-kLargestValue), FormatDialogNumber(kLargestValue));
        if (!message.isEmpty()) {
            AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
            edit->setFocus();
            edit->selectAll();
            return false;
        }
        *member = value;
    }
    return true;
}

void CBorderDlg::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

bool EditFaceBorder(QWidget* parent, CStamper& face)
{
    const bool mm = Units == 1;
    // Inches rounded to 0.01; std::trunc, as an int cast would, but defined for any value.
    auto shown = [mm](double v) { return mm ? v : std::trunc(v / 25.4 * 100 + 0.5) / 100; };
    auto stored = [mm](double v) { return mm ? v : v * 25.4; };

    CBorderDlg dialog(parent);
    dialog.m_bRound = face.IsRoundModel();
    dialog.m_strModel = face.m_strModel;
    dialog.m_nType = face.m_nBorder;
    dialog.m_dWidth = shown(face.m_dBorderWidth);
    dialog.m_dHeight = shown(face.m_dBorderHeight);
    dialog.m_dLine = shown(face.m_dBorderLine);
    dialog.m_dRadius = shown(face.m_dBorderRadiusX);
    // MW91's corners are half the smaller side.
    const bool mw91 = face.m_strModel == u"MW91";
    const double radius = mw91 ? std::min(face.m_dBorderWidth, face.m_dBorderHeight) / 2 : face.m_dBorderRadiusX;
    if (mw91)
        dialog.m_dRadius = std::min(dialog.m_dWidth, dialog.m_dHeight) / 2;
    const double offered[] = {dialog.m_dWidth, dialog.m_dHeight, dialog.m_dLine, dialog.m_dRadius};
    if (dialog.DoModal() != IDOK)
        return false;

    // A value left as its edit showed it keeps its millimetres, so that the inches' rounding
    // changes nothing the operator did not type.
    auto back = [&](int field, double millimetres, double returned) {
        double showed = offered[field];
        ParseDialogNumber(FormatDialogNumber(offered[field]), &showed);
        return returned == showed ? millimetres : stored(returned);
    };
    face.m_nBorder = dialog.m_nType;
    face.m_dBorderWidth = back(0, face.m_dBorderWidth, dialog.m_dWidth);
    face.m_dBorderHeight = back(1, face.m_dBorderHeight, dialog.m_dHeight);
    face.m_dBorderLine = back(2, face.m_dBorderLine, dialog.m_dLine);
    face.m_dBorderRadiusX = back(3, radius, dialog.m_dRadius);
    face.m_dBorderRadiusY = face.m_dBorderRadiusX;
    return true;
}
