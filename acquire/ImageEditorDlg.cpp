#include "acquire/ImageEditorDlg.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "acquire/ImageEditorArt.h"
#include "acquire/KitImage.h"
#include "imaging/Tiff.h"
#include "platform/gdi/Gdi.h"
#include "platform/providers.h"

namespace {

const char* const kEmpty = "";
constexpr COLORREF kRed = RGB(255, 0, 0);

QRect ToQRect(const RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

RECT ToRect(const QRect& r) { return RECT {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

std::unique_ptr<CBitmap> Copy(const CBitmap* bitmap) { return bitmap ? CTiff::ToMonoBitmap(*bitmap) : nullptr; }

UINT MouseFlags(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? MK_SHIFT : 0u) | (modifiers & Qt::ControlModifier ? MK_CONTROL : 0u);
}

POINT ToPoint(const QPointF& p)
{
    const QPoint q = p.toPoint();
    return POINT {q.x(), q.y()};
}

// An integer entry as the framework reads it: blanks, an optional sign and decimal digits.
bool ReadInteger(const QLineEdit* edit, int* value)
{
    bool ok = false;
    const int v = edit->text().trimmed().toInt(&ok, 10);
    if (ok)
        *value = v;
    return ok;
}

}  // namespace

CImageEditorDlg::CImageEditorDlg(QWidget* parent) : CDialog(parent)
{
    setLayoutDirection(Qt::LeftToRight);  // English in every language
    setWindowTitle(QStringLiteral("Image Editor"));
    setMouseTracking(true);
    resize(800, 600);

    auto button = [this](const QString& text, int x, int y, int w, int h) {
        auto* b = new QPushButton(text, this);
        b->setGeometry(x, y, w, h);
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    m_btnZoomIn = button(QStringLiteral("+"), 10, 8, 32, 32);
    m_btnZoomOut = button(QStringLiteral("-"), 44, 8, 32, 32);
    m_editZoom = new QLineEdit(this);
    m_editZoom->setGeometry(80, 12, 52, 24);
    m_editZoom->setReadOnly(true);
    m_btnLeft = button(QStringLiteral("Left"), 146, 8, 32, 32);
    m_btnRight = button(QStringLiteral("Right"), 180, 8, 32, 32);
    m_editAngle = new QLineEdit(this);
    m_editAngle->setGeometry(216, 12, 48, 24);
    m_btnPenMode = button(QString(), 280, 8, 32, 32);
    m_btnPenMode->setCheckable(true);
    m_picPenBlack = new QLabel(this);
    m_picPenBlack->setGeometry(316, 12, 24, 24);
    m_picPenWhite = new QLabel(this);
    m_picPenWhite->setGeometry(316, 12, 24, 24);
    for (QLabel* picture : {m_picPenBlack, m_picPenWhite})
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_editPenWidth = new QLineEdit(this);
    m_editPenWidth->setGeometry(344, 12, 36, 24);
    m_btnPenUp = new QToolButton(this);
    m_btnPenUp->setArrowType(Qt::UpArrow);
    m_btnPenUp->setGeometry(380, 12, 16, 12);
    m_btnPenDown = new QToolButton(this);
    m_btnPenDown->setArrowType(Qt::DownArrow);
    m_btnPenDown->setGeometry(380, 24, 16, 12);
    m_framePenArea = new QFrame(this);
    m_framePenArea->setGeometry(340, 8, 60, 32);
    m_framePenArea->hide();
    m_btnClean = button(QStringLiteral("Clean"), 414, 8, 32, 32);
    m_btnAutoCrop = button(QStringLiteral("Auto Crop"), 448, 8, 32, 32);
    m_btnCrop = button(QStringLiteral("Crop"), 482, 8, 32, 32);
    m_btnGrid = button(QStringLiteral("Grid"), 528, 8, 32, 32);
    m_btnGrid->setCheckable(true);
    m_btnOK = button(QStringLiteral("OK"), 580, 10, 80, 28);
    m_btnOK->setDefault(true);
    m_btnCancel = button(QStringLiteral("Cancel"), 666, 10, 80, 28);

    m_frameView = new QFrame(this);
    m_frameView->setGeometry(10, 48, 740, 500);
    m_frameView->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_frameView->setLineWidth(2);
    // The dialog draws the picture and follows the mouse over it.
    m_frameView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_scrollV = new QScrollBar(Qt::Vertical, this);
    m_scrollV->setGeometry(750, 48, 16, 500);
    m_scrollH = new QScrollBar(Qt::Horizontal, this);
    m_scrollH->setGeometry(10, 548, 740, 16);

    connect(m_btnZoomIn, &QPushButton::clicked, this, &CImageEditorDlg::OnZoomIn);
    connect(m_btnZoomOut, &QPushButton::clicked, this, &CImageEditorDlg::OnZoomOut);
    connect(m_btnLeft, &QPushButton::clicked, this, &CImageEditorDlg::OnAngleLeft);
    connect(m_btnRight, &QPushButton::clicked, this, &CImageEditorDlg::OnAngleRight);
    connect(m_btnPenMode, &QPushButton::clicked, this, &CImageEditorDlg::OnPenMode);
    connect(m_btnGrid, &QPushButton::clicked, this, &CImageEditorDlg::OnGrid);
    // The upper arrow is a negative change, as the spin control reports it.
    connect(m_btnPenUp, &QToolButton::clicked, this, [this] { OnDeltaPosPenWidth(-1); });
    connect(m_btnPenDown, &QToolButton::clicked, this, [this] { OnDeltaPosPenWidth(1); });
    connect(m_btnClean, &QPushButton::clicked, this, &CImageEditorDlg::OnClean);
    connect(m_btnAutoCrop, &QPushButton::clicked, this, &CImageEditorDlg::OnAutoCrop);
    connect(m_btnCrop, &QPushButton::clicked, this, &CImageEditorDlg::OnCrop);
    connect(m_btnOK, &QPushButton::clicked, this, &CImageEditorDlg::OnOK);
    connect(m_btnCancel, &QPushButton::clicked, this, &CImageEditorDlg::OnCancel);
    connect(m_scrollH, &QScrollBar::actionTriggered, this, [this](int action) { OnScrollAction(m_scrollH, action); });
    connect(m_scrollV, &QScrollBar::actionTriggered, this, [this](int action) { OnScrollAction(m_scrollV, action); });

    // The dialog's keys act before the control with the focus.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

CImageEditorDlg::~CImageEditorDlg() = default;

void CImageEditorDlg::SetPicture(std::unique_ptr<CBitmap> picture)
{
    // The tools work on 1-bit bits: any other depth is converted first.
    if (picture && picture->BitsPixel() != 1)
        picture = CTiff::ToMonoBitmap(*picture);
    m_pBitmap = std::move(picture);
}

std::unique_ptr<CBitmap> CImageEditorDlg::TakePicture() { return std::move(m_pBitmap); }

// --- Opening ------------------------------------------------------------------------------------

void CImageEditorDlg::OnInitDialog()
{
    LayoutControls();
    LoadButtonBitmaps();
    m_nScrollX = m_nScrollY = 0;
    m_nWidth = m_pBitmap ? m_pBitmap->Width() : 0;
    m_nHeight = m_pBitmap ? m_pBitmap->Height() : 0;
    m_pUndoBitmap.reset();
    m_pUndoRotationSource.reset();
    m_pRotationSource = Copy(m_pBitmap.get());
    m_nAngle = 0;

    m_nZoomIndex = 2;
    m_nPrevZoom = Zoom();
    UpdateScrollRanges();
    m_strZoom = QStringLiteral("%1%").arg(Zoom());
    m_nPenColour = 1;
    m_bMoveMode = false;
    m_nPenWidth = 1;
    UpdateData(false);
}

void CImageEditorDlg::LayoutControls()
{
    // The window, its frame included, takes the desktop's work area where the dialog is. The
    // native window tells its frame once it exists where the platform knows it before showing;
    // elsewhere the frame is known once the window manager has framed it (moveEvent).
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        winId();
        m_frameFitted = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        const QRect work = screen->availableGeometry();
        move(work.topLeft());
        resize(work.size().shrunkBy(m_frameFitted).expandedTo(QSize(1, 1)));
        m_bFitted = true;
    }
    const QRect frame = m_frameView->geometry();
    const int right = width() - 30, bottom = height() - 30;
    m_frameView->setGeometry(frame.left(), frame.top(), std::max(1, right - frame.left()),
                             std::max(1, bottom - frame.top()));
    const QRect view = m_frameView->geometry();
    m_scrollV->setGeometry(view.left() + view.width(), view.top(), m_scrollV->width(), view.height());
    m_scrollH->setGeometry(view.left(), view.top() + view.height(), view.width(), m_scrollH->height());
    m_rcView = ToRect(view);
    m_rcView.InflateRect(-2, -2);
}

void CImageEditorDlg::moveEvent(QMoveEvent* event)
{
    CDialog::moveEvent(event);
    if (m_bFitted && windowHandle() && windowHandle()->frameMargins() != m_frameFitted) {
        LayoutControls();
        UpdateScrollRanges();
        InvalidateView();
    }
}

void CImageEditorDlg::LoadButtonBitmaps()
{
    using editor_art::ButtonPicture;
    const struct {
        QPushButton* button;
        QPixmap* picture;
        int id;
    } pictures[] = {
        {m_btnZoomIn, &m_bmpZoomIn, 209}, {m_btnZoomOut, &m_bmpZoomOut, 210}, {m_btnLeft, &m_bmpLeft, 206},
        {m_btnRight, &m_bmpRight, 207},   {m_btnAutoCrop, &m_bmpAutoCrop, 208}, {m_btnCrop, &m_bmpCrop, 225},
        {m_btnClean, &m_bmpClean, 211},   {m_btnGrid, &m_bmpGrid, 216},      {m_btnPenMode, &m_bmpPen, 217},
    };
    for (const auto& p : pictures) {
        *p.picture = ButtonPicture(p.id);
        // The caption stays as the button's tool tip, the picture takes its place.
        p.button->setToolTip(p.button->text());
        p.button->setText(QString());
        p.button->setIcon(*p.picture);
        p.button->setIconSize(p.picture->size());
    }
    m_bmpPenBlack = ButtonPicture(215);
    m_bmpPenWhite = ButtonPicture(214);
    m_picPenBlack->setPixmap(m_bmpPenBlack);
    m_picPenWhite->setPixmap(m_bmpPenWhite);
}

bool CImageEditorDlg::UpdateData(bool save)
{
    if (!save) {
        m_btnPenMode->setChecked(m_bPenMode);
        m_btnGrid->setChecked(m_bGrid);
        m_editPenWidth->setText(QString::number(m_nPenWidth));
        ShowAngle();
        m_editZoom->setText(m_strZoom);
        return true;
    }
    m_bPenMode = m_btnPenMode->isChecked();
    m_bGrid = m_btnGrid->isChecked();
    int width = 0, angle = 0;
    if (!ReadInteger(m_editPenWidth, &width)) {
        AfxMessageBox(QStringLiteral("Please enter an integer."), MB_OK | MB_ICONEXCLAMATION);
        m_editPenWidth->setFocus();
        return false;
    }
    if (width < 1 || width > 10) {
        AfxMessageBox(QStringLiteral("Please enter an integer between 1 and 10."), MB_OK | MB_ICONEXCLAMATION);
        m_editPenWidth->setFocus();
        return false;
    }
    m_nPenWidth = width;
    if (!ReadInteger(m_editAngle, &angle)) {
        AfxMessageBox(QStringLiteral("Please enter an integer."), MB_OK | MB_ICONEXCLAMATION);
        m_editAngle->setFocus();
        return false;
    }
    m_nAngle = angle;
    m_strZoom = m_editZoom->text();
    return true;
}

void CImageEditorDlg::ShowAngle() { m_editAngle->setText(QString::number(m_nAngle)); }

// --- Drawing ------------------------------------------------------------------------------------

void CImageEditorDlg::InvalidateView() { update(ToQRect(m_rcView)); }

void CImageEditorDlg::paintEvent(QPaintEvent* event)
{
    if (!event->region().intersects(ToQRect(m_rcView)))
        return;
    DrawView();
    QPainter painter(this);
    if (!m_imgView.isNull())
        painter.drawImage(QPoint(m_rcView.left, m_rcView.top), m_imgView);
    painter.end();
    UpdateControls();
}

void CImageEditorDlg::DrawView()
{
    const int width = m_rcView.Width(), height = m_rcView.Height();
    CBitmap surface;
    if (width <= 0 || height <= 0 || !surface.CreateBitmap(width, height, 1, 32, nullptr)) {
        m_imgView = QImage();
        return;
    }
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&surface);
    dc.FillSolidRect(0, 0, width, height, RGB(128, 128, 128));
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(10000, 10000);
    dc.SetViewportExt(Zoom() * 100, Zoom() * 100);
    if (m_pBitmap && !m_pBitmap->IsNull()) {
        DrawImage(dc);
        DrawSelection(dc);
        if (m_bGrid)
            DrawGrid(dc);
        DrawPenCursor(dc);
    }
    dc.SelectObject(old);
    m_imgView = ToQImage(surface);
}

POINT CImageEditorDlg::PictureOffset()
{
    auto offset = [this](int size, int view) {
        const int zoomed = int(std::int64_t(size) * Zoom() / 100);
        return zoomed < view ? (view - zoomed) / 2 : 0;
    };
    m_ptOffset = POINT {offset(m_nWidth, m_rcView.Width()), offset(m_nHeight, m_rcView.Height())};
    return m_ptOffset;
}

void CImageEditorDlg::DrawImage(CDC& dc)
{
    m_nWidth = m_pBitmap->Width();
    m_nHeight = m_pBitmap->Height();
    const POINT offset = PictureOffset();
    // Picture pixel (0, 0) lies at the offset less the scroll position: the same placement as
    // ClientToImage's.
    dc.SetViewportOrg(offset.x - m_nScrollX, offset.y - m_nScrollY);
    CDC source;
    source.CreateCompatibleDC(nullptr);
    CBitmap* old = source.SelectObject(m_pBitmap.get());
    dc.SetBkColor(RGB(255, 255, 255));
    dc.SetTextColor(RGB(0, 0, 0));
    // Only the part from the scroll position that the view can show.
    const int x0 = int(std::int64_t(m_nScrollX) * 100 / Zoom()), y0 = int(std::int64_t(m_nScrollY) * 100 / Zoom());
    const int width = std::min(m_nWidth - x0, int(std::int64_t(m_rcView.Width()) * 100 / Zoom()) + 2);
    const int height = std::min(m_nHeight - y0, int(std::int64_t(m_rcView.Height()) * 100 / Zoom()) + 2);
    if (width > 0 && height > 0)
        dc.BitBlt(x0, y0, width, height, &source, x0, y0, SRCCOPY);
    source.SelectObject(old);
}

RECT CImageEditorDlg::NormalizedSelection() const
{
    RECT r = m_rcSelection;
    r.NormalizeRect();
    return r;
}

void CImageEditorDlg::DrawSelection(CDC& dc)
{
    const RECT r = NormalizedSelection();
    CPen pen(PS_DOT, 0, kRed);
    CPen* oldPen = dc.SelectObject(&pen);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    dc.Rectangle(&r);
    dc.SetBkMode(oldMode);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void CImageEditorDlg::DrawGrid(CDC& dc)
{
    CPen pen(PS_DOT, 0, RGB(196, 196, 196));
    CPen* oldPen = dc.SelectObject(&pen);
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    for (int x = kGridStep; x < m_nWidth; x += kGridStep) {
        dc.MoveTo(x, 0);
        dc.LineTo(x, m_nHeight);
    }
    for (int y = kGridStep; y < m_nHeight; y += kGridStep) {
        dc.MoveTo(0, y);
        dc.LineTo(m_nWidth, y);
    }
    dc.SetBkMode(oldMode);
    dc.SelectObject(oldPen);
}

void CImageEditorDlg::DrawPenCursor(CDC& dc)
{
    if (!m_bPenMode || m_bCaptured || !m_bMouseSeen || !PtInRect(m_rcView, m_ptMouse))
        return;
    const POINT p = ClientToImage(m_ptMouse);
    if (m_nPenWidth == 1 && Zoom() <= 100)
        dc.SetPixel(p.x, p.y, kRed);
    else
        dc.FillSolidRect(p.x - m_nPenWidth / 2, p.y - m_nPenWidth / 2, m_nPenWidth, m_nPenWidth, kRed);
}

void CImageEditorDlg::UpdateControls()
{
    m_picPenBlack->setVisible(m_nPenColour == 1);
    m_picPenWhite->setVisible(m_nPenColour != 1);
    const bool selection = !NormalizedSelection().IsRectEmpty();
    m_btnClean->setEnabled(selection);
    m_btnCrop->setEnabled(selection);
    m_editPenWidth->setEnabled(m_bPenMode);
    m_btnPenUp->setEnabled(m_bPenMode);
    m_btnPenDown->setEnabled(m_bPenMode);
    m_btnZoomOut->setEnabled(m_nZoomIndex > 0);
    m_btnZoomIn->setEnabled(m_nZoomIndex < kZoomSteps - 1);
}

POINT CImageEditorDlg::ClientToImage(POINT client)
{
    const POINT offset = PictureOffset();
    const double scale = Zoom() / 100.0;
    auto convert = [scale](std::int64_t v) { return int(std::clamp(std::trunc(double(v) / scale), -1e9, 1e9)); };
    return POINT {convert(std::int64_t(client.x) - m_rcView.left - offset.x + m_nScrollX),
                  convert(std::int64_t(client.y) - m_rcView.top - offset.y + m_nScrollY)};
}

void CImageEditorDlg::UpdateCursor(POINT client)
{
    if (m_bPenMode && PtInRect(m_rcView, client))
        setCursor(editor_art::PenCursor(m_nPenColour == 1));
    else if (m_bMoveMode)
        setCursor(Qt::SizeAllCursor);
    else
        unsetCursor();
}

// --- Mouse --------------------------------------------------------------------------------------

void CImageEditorDlg::OnLButtonDown(UINT flags, POINT point)
{
    if (PtInRect(ToRect(m_picPenBlack->geometry()), point)) {
        m_nPenColour = m_nPenColour == 1 ? 0 : 1;
        UpdateControls();
    }
    if (!PtInRect(m_rcView, point) || !m_pBitmap)
        return;
    const POINT p = ClientToImage(point);
    m_bStroke = false;
    if (m_bPenMode) {
        SaveUndo();
        UpdateCursor(point);
        m_ptStrokeStart = m_ptLast = p;
        m_nAxisLock = 0;
        m_bStroke = true;
        DrawStroke(p, flags);
    } else if (m_bMoveMode) {
        m_rcDragOrigin = m_rcSelection;
        m_ptDragOrigin = p;
    } else {
        m_rcSelection = RECT {p.x, p.y, p.x, p.y};
    }
    m_bCaptured = true;
    InvalidateView();
}

void CImageEditorDlg::OnMouseMove(UINT flags, POINT point)
{
    m_ptMouse = point;
    m_bMouseSeen = true;
    if (!m_pBitmap)
        return;
    const POINT p = ClientToImage(point);
    if (m_bCaptured) {
        if (m_bStroke) {
            DrawStroke(p, flags);
        } else if (m_bMoveMode) {
            RECT r = m_rcDragOrigin;
            r.OffsetRect(p.x - m_ptDragOrigin.x, p.y - m_ptDragOrigin.y);
            if (r.left < 0)
                r.OffsetRect(-r.left, 0);
            if (r.right > m_nWidth)
                r.OffsetRect(m_nWidth - r.right, 0);
            if (r.top < 0)
                r.OffsetRect(0, -r.top);
            if (r.bottom > m_nHeight)
                r.OffsetRect(0, m_nHeight - r.bottom);
            m_rcSelection = r;
        } else {
            m_rcSelection.right = p.x;
            m_rcSelection.bottom = p.y;
        }
    } else if (m_bPenMode) {
        update();
    } else {
        m_bMoveMode = PtInRect(m_rcSelection, p);
    }
    UpdateCursor(point);
    InvalidateView();
}

void CImageEditorDlg::OnLButtonUp(UINT, POINT)
{
    if (!m_bCaptured)
        return;
    m_bCaptured = false;
    RECT& r = m_rcSelection;
    r.NormalizeRect();
    r.left = std::clamp<LONG>(r.left, 0, m_nWidth);
    r.right = std::clamp<LONG>(r.right, 0, m_nWidth);
    r.top = std::clamp<LONG>(r.top, 0, m_nHeight);
    r.bottom = std::clamp<LONG>(r.bottom, 0, m_nHeight);
    if (m_bStroke) {
        m_bStroke = false;
        MakeRotationSource();
    }
    InvalidateView();
}

void CImageEditorDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(MouseFlags(event->modifiers()), ToPoint(event->position()));
    CDialog::mousePressEvent(event);
}

void CImageEditorDlg::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(MouseFlags(event->modifiers()), ToPoint(event->position()));
    CDialog::mouseMoveEvent(event);
}

void CImageEditorDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(MouseFlags(event->modifiers()), ToPoint(event->position()));
    CDialog::mouseReleaseEvent(event);
}

// --- Strokes ------------------------------------------------------------------------------------

void CImageEditorDlg::DrawStroke(POINT point, UINT flags)
{
    if (!m_pBitmap)
        return;
    int x = point.x, y = point.y;
    if ((flags & MK_SHIFT) || m_nAxisLock != 0) {
        const int dx = std::abs(x - m_ptStrokeStart.x), dy = std::abs(y - m_ptStrokeStart.y);
        if (m_nAxisLock == 1) {
            x = m_ptStrokeStart.x;
        } else if (m_nAxisLock == 2) {
            y = m_ptStrokeStart.y;
        } else if (dx < dy) {
            m_nAxisLock = 1;
            x = m_ptStrokeStart.x;
        } else if (dy < dx) {
            m_nAxisLock = 2;
            y = m_ptStrokeStart.y;
        } else {
            y = m_ptStrokeStart.y;
        }
    }
    const int w = m_nPenWidth;
    const int white = m_nPenColour == 1 ? 0 : 1;
    CBitmap& bitmap = *m_pBitmap;
    if (x == m_ptLast.x && y == m_ptLast.y) {
        for (int j = -w / 2; j <= w / 2; ++j)
            for (int i = -w / 2; i <= w / 2; ++i)
                CTiff::SetMonoPixel(bitmap.Bits(), bitmap.Width(), bitmap.Height(), bitmap.Stride(), x + i, y + j, white);
    } else {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap* old = dc.SelectObject(&bitmap);
        const COLORREF colour = white ? RGB(255, 255, 255) : RGB(0, 0, 0);
        const LOGBRUSH brush {BS_SOLID, colour, nullptr};
        CPen pen;
        pen.ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE | PS_JOIN_MITER, DWORD(w), &brush, 0, nullptr);
        CPen* oldPen = dc.SelectObject(&pen);
        dc.MoveTo(m_ptLast.x, m_ptLast.y);
        dc.LineTo(x, y);
        // A one-pixel pen draws as a thin line, which leaves out the end that a square cap covers.
        if (w == 1)
            dc.SetPixel(x, y, colour);
        dc.SelectObject(oldPen);
        dc.SelectObject(old);
    }
    m_ptLast = POINT {x, y};
}

// --- Selection tools and undo -------------------------------------------------------------------

void CImageEditorDlg::MakeRotationSource()
{
    m_pRotationSource = Copy(m_pBitmap.get());
    m_nAngle = 0;
    ShowAngle();
}

void CImageEditorDlg::PictureChanged()
{
    m_nWidth = m_pBitmap ? m_pBitmap->Width() : 0;
    m_nHeight = m_pBitmap ? m_pBitmap->Height() : 0;
    UpdateScrollRanges();
}

void CImageEditorDlg::SaveUndo()
{
    m_pUndoBitmap = Copy(m_pBitmap.get());
    m_pUndoRotationSource = Copy(m_pRotationSource.get());
}

void CImageEditorDlg::Undo()
{
    if (!m_pUndoBitmap || !m_pUndoRotationSource)
        return;
    m_pBitmap = std::move(m_pUndoBitmap);
    m_pRotationSource = std::move(m_pUndoRotationSource);
    PictureChanged();
    InvalidateView();
}

void CImageEditorDlg::SelectAll()
{
    m_rcSelection = RECT {0, 0, m_nWidth, m_nHeight};
    InvalidateView();
}

void CImageEditorDlg::OnClean()
{
    const RECT r = NormalizedSelection();
    if (r.IsRectEmpty() || !m_pBitmap)
        return;
    SaveUndo();
    CTiff::RemoveSpecks(*m_pBitmap, r.left, r.top, r.right, r.bottom);
    InvalidateView();
    MakeRotationSource();
}

void CImageEditorDlg::OnCrop()
{
    if (!m_pBitmap)
        return;
    // Only the part of the selection on the picture: CropMono would make the rest black.
    RECT r = NormalizedSelection();
    IntersectRect(&r, r, RECT {0, 0, m_pBitmap->Width(), m_pBitmap->Height()});
    if (r.IsRectEmpty())
        return;
    SaveUndo();
    auto cropped = CTiff::CropMono(*m_pBitmap, r.left, r.top, r.right, r.bottom);
    if (!cropped)
        return;
    m_pBitmap = std::move(cropped);
    PictureChanged();
    m_rcSelection = RECT {};
    update();
    m_btnOK->setFocus();
    MakeRotationSource();
}

void CImageEditorDlg::OnAutoCrop()
{
    if (!m_pBitmap)
        return;
    SaveUndo();
    auto trimmed = CTiff::TrimToContent(Copy(m_pBitmap.get()));
    if (!trimmed)
        return;
    m_pBitmap = std::move(trimmed);
    PictureChanged();
    update();
    MakeRotationSource();
}

void CImageEditorDlg::FillSelection(bool reverse)
{
    const RECT r = NormalizedSelection();
    if (r.IsRectEmpty() || !m_pBitmap)
        return;
    SaveUndo();
    const bool black = (m_nPenColour == 0) != reverse;
    CTiff::FillRectMono(*m_pBitmap, r.left, r.top, r.right, r.bottom, black ? TRUE : FALSE);
    InvalidateView();
    MakeRotationSource();
}

// --- Rotation -----------------------------------------------------------------------------------

void CImageEditorDlg::OnAngleLeft()
{
    m_nAngle -= IsKeyDown(VK_SHIFT) ? 1 : 90;
    if (m_nAngle <= -360)
        m_nAngle += 360;
    ShowAngle();
    RotateByAngle();
}

void CImageEditorDlg::OnAngleRight()
{
    m_nAngle += IsKeyDown(VK_SHIFT) ? 1 : 90;
    if (m_nAngle >= 360)
        m_nAngle -= 360;
    ShowAngle();
    RotateByAngle();
}

void CImageEditorDlg::RotateByAngle()
{
    if (!m_pRotationSource)
        return;
    // Always from the rotation source, so that turns never add up their rounding.
    KitImage image(IKDibFromBitmap(m_pRotationSource.get(), nullptr));
    if (!image)
        return;
    const IKIMAGEREC record {image.get(), 0};
    KitImage rotated(IKRotation(&record, m_nAngle * -100, 0, 0, 1, 255, 255, 255, 0, 0, kEmpty, kEmpty, kEmpty));
    image.reset();
    if (!rotated)
        return;
    CBitmap* kitBitmap = IKBitmapFromDib(rotated.get());
    rotated.reset();
    if (!kitBitmap)
        return;
    auto mono = CTiff::ToMonoBitmap(*kitBitmap);
    IKDeleteBitmapObject(kitBitmap);
    if (!mono)
        return;
    m_pBitmap = std::move(mono);
    m_rcSelection = RECT {};
    PictureChanged();
    update();
}

// --- Zoom and scrolling -------------------------------------------------------------------------

void CImageEditorDlg::OnZoomIn()
{
    if (m_nZoomIndex >= kZoomSteps - 1)
        return;
    m_nPrevZoom = Zoom();
    ++m_nZoomIndex;
    UpdateScrollRanges();
    InvalidateView();
    m_strZoom = QStringLiteral("%1%").arg(Zoom());
    m_editZoom->setText(m_strZoom);
}

void CImageEditorDlg::OnZoomOut()
{
    if (m_nZoomIndex <= 0)
        return;
    m_nPrevZoom = Zoom();
    --m_nZoomIndex;
    UpdateScrollRanges();
    InvalidateView();
    m_strZoom = QStringLiteral("%1%").arg(Zoom());
    m_editZoom->setText(m_strZoom);
}

void CImageEditorDlg::UpdateScrollRanges()
{
    const int zoom = Zoom();
    if (m_nPrevZoom > 0 && m_nPrevZoom != zoom) {
        m_nScrollX = int(std::int64_t(m_nScrollX) * zoom / m_nPrevZoom);
        m_nScrollY = int(std::int64_t(m_nScrollY) * zoom / m_nPrevZoom);
    }
    // Scaled once: a later change of the picture keeps the positions.
    m_nPrevZoom = zoom;
    auto range = [zoom](int size, int view, int& position, int& maximum) {
        maximum = int(std::int64_t(size) * zoom / 100) - view;
        if (maximum < 0)
            maximum = position = 0;
        position = std::clamp(position, 0, maximum);
    };
    range(m_nWidth, m_rcView.Width(), m_nScrollX, m_nScrollMaxX);
    range(m_nHeight, m_rcView.Height(), m_nScrollY, m_nScrollMaxY);
    PictureOffset();
    for (auto [bar, position, maximum, page] :
         {std::tuple {m_scrollH, m_nScrollX, m_nScrollMaxX, m_rcView.Width()},
          std::tuple {m_scrollV, m_nScrollY, m_nScrollMaxY, m_rcView.Height()}}) {
        const QSignalBlocker block(bar);
        bar->setRange(0, maximum);
        bar->setPageStep(std::max(1, page));
        bar->setValue(position);
    }
}

void CImageEditorDlg::ScrollTo(QScrollBar* bar, int& position, int maximum, int code, int thumb)
{
    const int line = Zoom() * 10 / 100, page = 5 * line;
    int target = position;
    switch (code) {
    case SB_LINEUP: target -= line; break;
    case SB_LINEDOWN: target += line; break;
    case SB_PAGEUP: target -= page; break;
    case SB_PAGEDOWN: target += page; break;
    case SB_THUMBTRACK: target = thumb; break;
    default: return;
    }
    position = std::clamp(target, 0, maximum);
    const QSignalBlocker block(bar);
    bar->setValue(position);
    InvalidateView();
}

void CImageEditorDlg::OnHScroll(int code, int position) { ScrollTo(m_scrollH, m_nScrollX, m_nScrollMaxX, code, position); }

void CImageEditorDlg::OnVScroll(int code, int position) { ScrollTo(m_scrollV, m_nScrollY, m_nScrollMaxY, code, position); }

void CImageEditorDlg::OnScrollAction(QScrollBar* bar, int action)
{
    int code = SB_ENDSCROLL;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
    case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
    case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
    case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
    case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
    case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
    case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
    default: break;
    }
    if (bar == m_scrollH)
        OnHScroll(code, bar->sliderPosition());
    else
        OnVScroll(code, bar->sliderPosition());
    // The position is the dialog's, whatever the bar would have made of the action.
    bar->setSliderPosition(bar == m_scrollH ? m_nScrollX : m_nScrollY);
}

void CImageEditorDlg::OnMouseWheel(UINT flags, int delta)
{
    if (delta == 0)
        return;
    const int step = delta > 0 ? -kWheelStep : kWheelStep;
    if (flags & MK_SHIFT) {
        m_nScrollX = std::clamp(m_nScrollX + step, 0, m_nScrollMaxX);
        const QSignalBlocker block(m_scrollH);
        m_scrollH->setValue(m_nScrollX);
    } else {
        m_nScrollY = std::clamp(m_nScrollY + step, 0, m_nScrollMaxY);
        const QSignalBlocker block(m_scrollV);
        m_scrollV->setValue(m_nScrollY);
    }
    InvalidateView();
}

void CImageEditorDlg::wheelEvent(QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    OnMouseWheel(MouseFlags(event->modifiers()), angle.y() != 0 ? angle.y() : angle.x());
    event->accept();
}

// --- Commands and keys --------------------------------------------------------------------------

void CImageEditorDlg::OnPenMode()
{
    UpdateData(true);
    update();
}

void CImageEditorDlg::OnGrid()
{
    UpdateData(true);
    InvalidateView();
}

void CImageEditorDlg::OnDeltaPosPenWidth(int delta)
{
    if (delta < 0 && m_nPenWidth <= 8)
        m_nPenWidth += 2;
    else if (delta > 0 && m_nPenWidth >= 3)
        m_nPenWidth -= 2;
    m_editPenWidth->setText(QString::number(m_nPenWidth));
    update(m_framePenArea->geometry());
}

void CImageEditorDlg::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

bool CImageEditorDlg::PreTranslateMessage(int key, Qt::KeyboardModifiers modifiers)
{
    const bool control = modifiers & Qt::ControlModifier;
    const bool keypad = modifiers & Qt::KeypadModifier;
    if (control && key == Qt::Key_G) {
        m_bGrid = !m_bGrid;
        m_btnGrid->setChecked(m_bGrid);
        InvalidateView();
    } else if (control && key == Qt::Key_A) {
        SelectAll();
    } else if (control && key == Qt::Key_Z) {
        Undo();
    } else if (control && keypad && key == Qt::Key_Plus) {
        OnZoomIn();
    } else if (control && keypad && key == Qt::Key_Minus) {
        OnZoomOut();
    } else if (key == Qt::Key_Delete) {
        FillSelection(modifiers & Qt::ShiftModifier);
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && focusWidget() == m_editAngle) {
        if (UpdateData(true))
            RotateByAngle();
    } else {
        return false;
    }
    return true;
}

bool CImageEditorDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (PreTranslateMessage(key->key(), key->modifiers()))
            return true;
    }
    return CDialog::eventFilter(watched, event);
}

void CImageEditorDlg::keyPressEvent(QKeyEvent* event)
{
    if (PreTranslateMessage(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    CDialog::keyPressEvent(event);
}
