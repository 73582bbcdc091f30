// The toolbar fields as values: reading their texts, the spin buttons and the wheel, Enter and
// Tab applying a value to the selection, refilling the fields from an item, and the two lists.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "app/AppState.h"
#include "app/CommandIds.h"
#include "app/NumberFormat.h"
#include "editor/FontList.h"
#include "editor/MDIChildWnd.h"
#include "editor/MainFrame.h"
#include "model/GlyphoryDoc.h"
#include "platform/providers.h"

namespace {

constexpr double kMmPerInch = 25.4;
// Values beyond this (points, percent or mm) are no values: the face cannot hold them.
constexpr double kValueLimit = 100000.0;

bool IsUsable(double value)
{
    return std::isfinite(value) && std::fabs(value) <= kValueLimit;
}

// What the face model and typed characters take: no number reads as 0, and values are held
// within the limit.
double Held(double value)
{
    if (std::isnan(value))
        return 0.0;
    return std::clamp(value, -kValueLimit, kValueLimit);
}

bool InchUnit()
{
    return Units == 2;
}

}  // namespace

// --- reading -----------------------------------------------------------------------------------

double CMainFrame::ReadDecimal(const QString& text)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && text[i].isSpace())
        ++i;
    // The longest prefix of the form [sign] digits [. digits] [e [sign] digits].
    std::string number;
    auto digit = [&](int at) { return at < n && text[at] >= u'0' && text[at] <= u'9'; };
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        number += char(text[i++].unicode());
    int digits = 0;
    while (digit(i)) {
        number += char(text[i++].unicode());
        ++digits;
    }
    if (i < n && text[i] == u'.') {
        number += '.';
        ++i;
        while (digit(i)) {
            number += char(text[i++].unicode());
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        int j = i + 1;
        std::string exponent = "e";
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            exponent += char(text[j++].unicode());
        if (digit(j)) {
            while (digit(j))
                exponent += char(text[j++].unicode());
            number += exponent;
        }
    }
    const char* begin = number.c_str() + (number[0] == '+' ? 1 : 0);
    double value = 0.0;
    const auto [end, error] = std::from_chars(begin, number.c_str() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // As the C library: an overflow gives infinity, an underflow 0.
        const bool huge = number.find("e-") == std::string::npos;
        value = huge ? std::numeric_limits<double>::infinity() : 0.0;
        if (number[0] == '-')
            value = -value;
    }
    return value;
}

double CMainFrame::ParseNumber(const QString& text)
{
    QString t = text;
    t.remove(u' ');
    const int slash = int(t.indexOf(u'/'));
    if (slash >= 0)
        return ReadDecimal(t.left(slash)) / ReadDecimal(t.mid(slash + 1));
    return ReadDecimal(t);
}

namespace {

double LengthMm(const QLineEdit* edit)
{
    const double value = CMainFrame::ParseNumber(edit->text());
    return InchUnit() ? value * kMmPerInch : value;
}

}  // namespace

QString CMainFrame::GetFontNameValue()
{
    return m_comboFont && m_comboFont->currentIndex() >= 0 ? m_comboFont->currentText() : QString();
}

double CMainFrame::GetFontSizeValue() { return Held(ReadDecimal(m_editFontSize->text())); }
double CMainFrame::GetLeadingValue() { return Held(ReadDecimal(m_editLeading->text())); }
double CMainFrame::GetCharGapValue() { return Held(ReadDecimal(m_editCharGap->text())); }
double CMainFrame::GetHorizontalScaleValue() { return Held(ReadDecimal(m_editHScale->text())); }
double CMainFrame::GetVerticalScaleValue() { return Held(ReadDecimal(m_editVScale->text())); }
double CMainFrame::GetLineThicknessValue() { return Held(LengthMm(m_editThickness)); }
double CMainFrame::GetLeftValue() { return Held(LengthMm(m_editLeft)); }
double CMainFrame::GetTopValue() { return Held(LengthMm(m_editTop)); }
double CMainFrame::GetRightValue() { return Held(LengthMm(m_editRight)); }
double CMainFrame::GetBottomValue() { return Held(LengthMm(m_editBottom)); }
double CMainFrame::GetCenterXValue() { return Held(LengthMm(m_editCenterX)); }
double CMainFrame::GetCenterYValue() { return Held(LengthMm(m_editCenterY)); }
double CMainFrame::GetWidthValue() { return Held(LengthMm(m_editWidth)); }
double CMainFrame::GetHeightValue() { return Held(LengthMm(m_editHeight)); }

void CMainFrame::SetEditText(QLineEdit* edit, double value, int decimals, const char* unit)
{
    edit->setText(FormatDecimal(value, decimals) + QLatin1String(unit));
}

void CMainFrame::ResetUnitFields()
{
    m_editThickness->setText(InchUnit() ? QStringLiteral("0.02in") : QStringLiteral("0.5mm"));
    UpdatePositionToolbar(nullptr);
}

// --- refilling ---------------------------------------------------------------------------------

void CMainFrame::UpdateTextToolbar(CItem* item)
{
    if (!item)
        return;
    if (item->IsText()) {
        CChar* ch = item->GetFirstSelectedChar();
        if (!ch)
            ch = item->m_pCaret;
        if (!ch)
            ch = item->GetFirstChar();
        if (!ch)
            return;
        SetEditText(m_editFontSize, ch->m_dSize, 1, "pt");
        SetEditText(m_editLeading, ch->m_dLeading, 1, "pt");
        QString gap = FormatDecimal(ch->m_dCharGap, 2) + QStringLiteral("pt");
        if (gap == u"-0pt")
            gap = QStringLiteral("0pt");
        m_editCharGap->setText(gap);
        SetEditText(m_editHScale, ch->m_dWidthScale, 1, "%");
        SetEditText(m_editVScale, ch->m_dHeightScale, 1, "%");
        const int font = FindStringPrefix(m_comboFont, ch->m_strFace);
        if (font >= 0)
            m_comboFont->setCurrentIndex(font);
    } else if (item->IsShape()) {
        if (InchUnit())
            SetEditText(m_editThickness, item->m_dThickness / kMmPerInch, 3, "in");
        else
            SetEditText(m_editThickness, item->m_dThickness, 2, "mm");
    }
}

void CMainFrame::UpdatePositionToolbar(CItem* item)
{
    if (!item) {
        for (QLineEdit* e : {m_editLeft, m_editTop, m_editRight, m_editBottom, m_editCenterX, m_editCenterY,
                             m_editWidth, m_editHeight})
            e->clear();
        return;
    }
    const RECT& r = item->m_rect;
    const char* unit = InchUnit() ? "in" : "mm";
    auto show = [&](QLineEdit* edit, long long units) {
        double mm = double(units) / 100.0;
        SetEditText(edit, InchUnit() ? mm / kMmPerInch : mm, 2, unit);
    };
    show(m_editLeft, r.left);
    show(m_editTop, r.top);
    show(m_editRight, r.right);
    show(m_editBottom, r.bottom);
    show(m_editCenterX, (static_cast<long long>(r.left) + r.right) / 2);
    show(m_editCenterY, (static_cast<long long>(r.top) + r.bottom) / 2);
    show(m_editWidth, static_cast<long long>(r.right) - r.left);
    show(m_editHeight, static_cast<long long>(r.bottom) - r.top);
}

// --- spins and the wheel -----------------------------------------------------------------------

CStamper* CMainFrame::ActiveFace() const
{
    CGlyphoryDoc* doc = GetActiveDocument();
    return doc ? doc->m_pStamper.get() : nullptr;
}

void CMainFrame::StepEditText(QLineEdit* edit, double step, double minimum, bool hasMinimum, int decimals,
                              const char* unit)
{
    double value = ReadDecimal(edit->text()) + step;
    if (hasMinimum && value < minimum)
        value = minimum;
    SetEditText(edit, value, decimals, unit);
}

// spinId names the control of the text bar (spin or edit of the same group); signedStep > 0 steps up.
void CMainFrame::StepTextSpin(UINT spinId, double signedStep, bool wheel)
{
    CGlyphoryDoc* doc = GetActiveDocument();
    CStamper* face = ActiveFace();
    if (doc && face && face->IsTextSelected()) {
        if (!wheel)
            doc->SaveUndoState(int(spinId));
        switch (spinId) {
        case ID_SPIN_FONT_SIZE:
            face->SetFontSize(0, signedStep);
            if (!face->m_pCurrent || face->m_pCurrent->GetSelectedCharCount() == 0)
                face->SetLeading(0, signedStep);
            break;
        case ID_SPIN_LEADING: face->SetLeading(0, signedStep); break;
        case ID_SPIN_CHAR_GAP: face->SetCharGap(0, signedStep); break;
        case ID_SPIN_HSCALE: face->SetHorizontalScale(0, signedStep); break;
        case ID_SPIN_VSCALE: face->SetVerticalScale(0, signedStep); break;
        default: break;
        }
        ClearToolbarItem();
        if (wheel)
            if (CMDIChildWnd* child = MDIGetActive())
                child->SetRefreshBars();
        InvalidateActiveView();
        return;
    }
    switch (spinId) {
    case ID_SPIN_FONT_SIZE:
        StepEditText(m_editFontSize, signedStep, 1, true, 1, "pt");
        StepEditText(m_editLeading, signedStep, 1, true, 1, "pt");
        break;
    case ID_SPIN_LEADING: StepEditText(m_editLeading, signedStep, 1, true, 1, "pt"); break;
    case ID_SPIN_CHAR_GAP: StepEditText(m_editCharGap, signedStep, 0, false, 2, "pt"); break;
    case ID_SPIN_HSCALE: StepEditText(m_editHScale, signedStep, 0, false, 1, "%"); break;
    case ID_SPIN_VSCALE: StepEditText(m_editVScale, signedStep, 0, false, 1, "%"); break;
    default: break;
    }
}

void CMainFrame::StepThicknessText(int direction, bool wheel)
{
    const double mm = GetLineThicknessValue();
    if (InchUnit()) {
        SetEditText(m_editThickness, std::max(mm / kMmPerInch + direction * 0.004, 0.008), 3, "in");
    } else {
        const double step = !wheel && mm > 0.99 ? 0.5 : 0.1;
        SetEditText(m_editThickness, std::max(mm + direction * step, 0.2), 1, "mm");
    }
}

void CMainFrame::StepThicknessSpin(int direction, bool wheel)
{
    CGlyphoryDoc* doc = GetActiveDocument();
    CStamper* face = ActiveFace();
    if (doc && face && face->GetSelectedCount() > 0) {
        if (!wheel)
            doc->SaveUndoState(int(ID_SPIN_THICKNESS));
        face->SetLineThickness(0, direction * (InchUnit() ? 0.004 : 0.1));
        if (wheel) {
            ClearToolbarItem();
            if (CMDIChildWnd* child = MDIGetActive())
                child->SetRefreshBars();
        }
        InvalidateActiveView();
        return;
    }
    StepThicknessText(direction, wheel);
}

namespace {

// The upper arrow reports a negative change and steps up.
int SpinDirection(int delta)
{
    return delta < 0 ? 1 : -1;
}

double SizeStep()
{
    return IsKeyDown(VK_SHIFT) ? 0.1 : 1.0;
}

}  // namespace

void CMainFrame::OnDeltaposFontSizeSpin(int delta)
{
    StepTextSpin(ID_SPIN_FONT_SIZE, SpinDirection(delta) * SizeStep(), false);
    FocusActiveView();
}

void CMainFrame::OnDeltaposLeadingSpin(int delta)
{
    StepTextSpin(ID_SPIN_LEADING, SpinDirection(delta) * SizeStep(), false);
    FocusActiveView();
}

void CMainFrame::OnDeltaposCharGapSpin(int delta)
{
    StepTextSpin(ID_SPIN_CHAR_GAP, SpinDirection(delta) * 0.1, false);
    FocusActiveView();
}

void CMainFrame::OnDeltaposHorizontalScaleSpin(int delta)
{
    StepTextSpin(ID_SPIN_HSCALE, SpinDirection(delta) * 1.0, false);
    FocusActiveView();
}

void CMainFrame::OnDeltaposVerticalScaleSpin(int delta)
{
    StepTextSpin(ID_SPIN_VSCALE, SpinDirection(delta) * 1.0, false);
    FocusActiveView();
}

void CMainFrame::OnDeltaposLineThicknessSpin(int delta)
{
    StepThicknessSpin(SpinDirection(delta), false);
    FocusActiveView();
}

bool CMainFrame::OnMouseWheel(int wheelDelta)
{
    struct WheelField {
        QLineEdit* edit;
        UINT editId;
        UINT spinId;
    };
    const WheelField fields[] = {
        {m_editFontSize, ID_EDIT_FONT_SIZE, ID_SPIN_FONT_SIZE}, {m_editLeading, ID_EDIT_LEADING, ID_SPIN_LEADING},
        {m_editCharGap, ID_EDIT_CHAR_GAP, ID_SPIN_CHAR_GAP},    {m_editHScale, ID_EDIT_HSCALE, ID_SPIN_HSCALE},
        {m_editVScale, ID_EDIT_VSCALE, ID_SPIN_VSCALE},         {m_editThickness, ID_EDIT_THICKNESS, ID_SPIN_THICKNESS},
    };
    QWidget* focus = QApplication::focusWidget();
    for (const WheelField& f : fields) {
        if (!f.edit || focus != f.edit)
            continue;
        if (CGlyphoryDoc* doc = GetActiveDocument())
            doc->SaveUndoState(int(f.editId));
        const int direction = wheelDelta > 0 ? 1 : -1;
        switch (f.spinId) {
        case ID_SPIN_THICKNESS: StepThicknessSpin(direction, true); break;
        case ID_SPIN_CHAR_GAP: StepTextSpin(f.spinId, direction * 0.1, true); break;
        case ID_SPIN_FONT_SIZE:
        case ID_SPIN_LEADING: StepTextSpin(f.spinId, direction * SizeStep(), true); break;
        default: StepTextSpin(f.spinId, direction * 1.0, true); break;
        }
        return true;
    }
    return false;
}

// --- Enter, Tab and the Apply operations -------------------------------------------------------

void CMainFrame::OnEnterOrTab(bool enter)
{
    QWidget* focus = QApplication::focusWidget();
    const bool inFontList = focus && (focus == m_comboFont || m_comboFont->isAncestorOf(focus));
    using Apply = void (CMainFrame::*)();
    const std::pair<QLineEdit*, Apply> edits[] = {
        {m_editFontSize, &CMainFrame::ApplyFontSize},   {m_editLeading, &CMainFrame::ApplyLeading},
        {m_editCharGap, &CMainFrame::ApplyCharGap},     {m_editHScale, &CMainFrame::ApplyHorizontalScale},
        {m_editVScale, &CMainFrame::ApplyVerticalScale}, {m_editThickness, &CMainFrame::ApplyLineThickness},
        {m_editLeft, &CMainFrame::ApplyLeft},           {m_editTop, &CMainFrame::ApplyTop},
        {m_editRight, &CMainFrame::ApplyRight},         {m_editBottom, &CMainFrame::ApplyBottom},
        {m_editCenterX, &CMainFrame::ApplyCenterX},     {m_editCenterY, &CMainFrame::ApplyCenterY},
        {m_editWidth, &CMainFrame::ApplyWidth},         {m_editHeight, &CMainFrame::ApplyHeight},
    };
    for (const auto& [edit, apply] : edits)
        if (focus == edit)
            (this->*apply)();
    if (enter)
        FocusActiveView();
    else if (CMDIChildWnd* child = MDIGetActive())
        child->SetRefreshBars();  // the focus stays: the repaint refills every field from the item
    CStamper* face = ActiveFace();
    const CItem* current = face ? face->m_pCurrent : nullptr;
    const bool editingText = current && current->IsText() && current->m_pCaret && current->GetSelectedCharCount() == 0;
    if (!editingText && !inFontList)
        ClearToolbarItem();
}

void CMainFrame::ApplyTextValue(UINT editId, double value)
{
    CGlyphoryDoc* doc = GetActiveDocument();
    CStamper* face = ActiveFace();
    if (!doc || !face || !IsUsable(value))
        return;
    const bool shape = editId == ID_EDIT_THICKNESS;
    if (face->m_pCurrent && (shape ? face->m_pCurrent->IsShape() : face->m_pCurrent->IsText()))
        doc->SaveUndoState(0);
    switch (editId) {
    case ID_EDIT_FONT_SIZE: face->SetFontSize(value, 0); break;
    case ID_EDIT_LEADING: face->SetLeading(value, 0); break;
    case ID_EDIT_CHAR_GAP: face->SetCharGap(value, 0); break;
    case ID_EDIT_HSCALE: face->SetHorizontalScale(value, 0); break;
    case ID_EDIT_VSCALE: face->SetVerticalScale(value, 0); break;
    case ID_EDIT_THICKNESS: face->SetLineThickness(std::max(value, InchUnit() ? 0.004 * kMmPerInch : 0.1), 0); break;
    default: break;
    }
    InvalidateActiveView();
}

void CMainFrame::ApplyPosition(UINT editId, double mm)
{
    CGlyphoryDoc* doc = GetActiveDocument();
    CStamper* face = ActiveFace();
    if (!doc || !face || !IsUsable(mm))
        return;
    doc->SaveUndoState(0);
    switch (editId) {
    case ID_EDIT_LEFT: face->SetLeft(mm); break;
    case ID_EDIT_TOP: face->SetTop(mm); break;
    case ID_EDIT_RIGHT: face->SetRight(mm); break;
    case ID_EDIT_BOTTOM: face->SetBottom(mm); break;
    case ID_EDIT_CENTER_X: face->SetCenterX(mm); break;
    case ID_EDIT_CENTER_Y: face->SetCenterY(mm); break;
    case ID_EDIT_WIDTH: face->SetWidth(mm); break;
    case ID_EDIT_HEIGHT: face->SetHeight(mm); break;
    default: break;
    }
    InvalidateActiveView();
}

void CMainFrame::ApplyFontSize() { ApplyTextValue(ID_EDIT_FONT_SIZE, ReadDecimal(m_editFontSize->text())); }
void CMainFrame::ApplyLeading() { ApplyTextValue(ID_EDIT_LEADING, ReadDecimal(m_editLeading->text())); }
void CMainFrame::ApplyCharGap() { ApplyTextValue(ID_EDIT_CHAR_GAP, ReadDecimal(m_editCharGap->text())); }
void CMainFrame::ApplyHorizontalScale() { ApplyTextValue(ID_EDIT_HSCALE, ReadDecimal(m_editHScale->text())); }
void CMainFrame::ApplyVerticalScale() { ApplyTextValue(ID_EDIT_VSCALE, ReadDecimal(m_editVScale->text())); }
void CMainFrame::ApplyLineThickness() { ApplyTextValue(ID_EDIT_THICKNESS, LengthMm(m_editThickness)); }
void CMainFrame::ApplyLeft() { ApplyPosition(ID_EDIT_LEFT, LengthMm(m_editLeft)); }
void CMainFrame::ApplyTop() { ApplyPosition(ID_EDIT_TOP, LengthMm(m_editTop)); }
void CMainFrame::ApplyRight() { ApplyPosition(ID_EDIT_RIGHT, LengthMm(m_editRight)); }
void CMainFrame::ApplyBottom() { ApplyPosition(ID_EDIT_BOTTOM, LengthMm(m_editBottom)); }
void CMainFrame::ApplyCenterX() { ApplyPosition(ID_EDIT_CENTER_X, LengthMm(m_editCenterX)); }
void CMainFrame::ApplyCenterY() { ApplyPosition(ID_EDIT_CENTER_Y, LengthMm(m_editCenterY)); }
void CMainFrame::ApplyWidth() { ApplyPosition(ID_EDIT_WIDTH, LengthMm(m_editWidth)); }
void CMainFrame::ApplyHeight() { ApplyPosition(ID_EDIT_HEIGHT, LengthMm(m_editHeight)); }

// --- the two lists -----------------------------------------------------------------------------

void CMainFrame::FillFontCombo()
{
    FillFontList(m_comboFont);
}

void CMainFrame::SelectDefaultFont()
{
    SelectDefaultFontEntry(m_comboFont);
}

void CMainFrame::FillStampModelCombo()
{
    m_comboModel->clear();
    for (int i = 0; i < StampModelCount && i < kStampModelSlots; ++i) {
        const CStampModel& m = StampModelTable[i];
        QString size;
        if (InchUnit()) {
            size = IsRoundModel(m.m_strCode)
                       ? m.m_strWidthInch + QStringLiteral("\"φ)")
                       : m.m_strHeightInch + QStringLiteral("\" x ") + m.m_strWidthInch + QStringLiteral("\")");
        } else {
            size = IsRoundModel(m.m_strCode) ? FormatDecimal(m.m_dWidthMm, 1) + QStringLiteral("mmφ)")
                                             : FormatDecimal(m.m_dHeightMm, 1) + QStringLiteral("mm x ") +
                                                   FormatDecimal(m.m_dWidthMm, 1) + QStringLiteral("mm)");
        }
        m_comboModel->addItem(m.m_strCode + QStringLiteral(" (") + size);
    }
    m_comboModel->setCurrentIndex(-1);
}

namespace {

// The model code of an entry: its text up to the first blank.
QString EntryModelCode(const QString& entry)
{
    const int blank = int(entry.indexOf(u' '));
    return blank < 0 ? entry : entry.left(blank);
}

}  // namespace

void CMainFrame::SelectStampModel(const QString& code)
{
    for (int i = 0; i < m_comboModel->count(); ++i) {
        if (EntryModelCode(m_comboModel->itemText(i)) == code) {
            m_comboModel->setCurrentIndex(i);
            return;
        }
    }
    m_comboModel->setCurrentIndex(-1);
}

void CMainFrame::OnSelchangeStampModelCombo()
{
    CGlyphoryDoc* doc = GetActiveDocument();
    if (m_comboModel->currentIndex() < 0 || !doc)
        return;
    // Another model or another face size is a change of the document; the same model is none.
    const CStamper& face = *doc->m_pStamper;
    const QString model = face.m_strModel;
    const int width = face.m_nWidth, height = face.m_nHeight;
    doc->ChangeModel(EntryModelCode(m_comboModel->currentText()));
    if (face.m_strModel != model || face.m_nWidth != width || face.m_nHeight != height)
        doc->SetModifiedFlag();
}

void CMainFrame::OnSelchangeFontCombo()
{
    if (m_comboFont->currentIndex() < 0)
        return;
    CGlyphoryDoc* doc = GetActiveDocument();
    if (!doc)
        return;
    CStamper* face = doc->m_pStamper.get();
    doc->SaveUndoState(int(ID_COMBO_FONT));
    face->SetFontFace(m_comboFont->currentText());
    if (CItem* item = face->m_pCurrent; item && item->m_nKind == kItemText) {
        if (item->m_bAutoSize && (item->m_bSelected || item->m_chars.GetCount() <= 1)) {
            if (CMDIChildWnd* child = MDIGetActive())
                child->SetRefreshBars();
            m_pToolbarItem = nullptr;
        }
        if (item->m_pCaret && item->GetSelectedCharCount() == 0)
            FocusActiveView();
    }
    InvalidateActiveView();
}
