// The view's display: mapping, zoom and scrolling, the paint through the off-screen bitmap, the
// rubber band, the caret and its blink, the cursors, the bars' refresh and the first-paint rename.
#include "editor/GlyphoryView.h"

#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <climits>

#include "app/AppState.h"
#include "app/CommandIds.h"
#include "editor/MDIChildWnd.h"
#include "editor/ViewCursors.h"
#include "model/GlyphoryDoc.h"
#include "model/MainFrameLink.h"
#include "model/ModelMath.h"
#include "platform/gdi/Gdi.h"

using modelmath::Centred;
using modelmath::ClampToInt;

namespace {

constexpr UINT kCaretTimer = 1;
constexpr int kCaretInterval = 300;  // ms
constexpr int kCaretPenWidth = 3;    // pixels
// Idle time after a paint at a new mapping other than a zoom step's before the steps beside it are
// drawn ahead: a window being resized does not wait for them. After a zoom step they are drawn as
// soon as the view is idle, so that the next step, even of a held key, finds them.
constexpr int kZoomStepDelay = 100;  // ms

}  // namespace

CGlyphoryView::CGlyphoryView(CGlyphoryDoc& document, QWidget* parent)
    : QAbstractScrollArea(parent), m_pDocument(&document)
{
    // WM_CREATE: the view accepts dropped files.
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    viewport()->setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_caretTimer.setInterval(kCaretInterval);
    connect(&m_caretTimer, &QTimer::timeout, this, [this] { OnTimer(kCaretTimer); });
    m_zoomStepTimer.setSingleShot(true);
    connect(&m_zoomStepTimer, &QTimer::timeout, this, [this] {
        if (PrepareNextZoomStep())
            m_zoomStepTimer.start(0);
    });
    document.AddView(this);
}

CGlyphoryView::~CGlyphoryView()
{
    DetachDocument();
    // WM_DESTROY: the main bar's model list shows no selection.
    MainFrame().SelectStampModel(QString());
}

void CGlyphoryView::DetachDocument()
{
    m_caretTimer.stop();
    m_zoomStepTimer.stop();
    if (m_pDocument)
        m_pDocument->RemoveView(this);
    m_pDocument = nullptr;
}

void CGlyphoryView::RemoveItem(CItem* item)
{
    CStamper* face = GetFace();
    if (!face || !item)
        return;
    if (item == face->m_pCurrent) {
        item->m_pCaret = nullptr;
        face->m_pCurrent = nullptr;
    }
    face->m_items.Delete(item);
    MainFrame().ClearToolbarItem();
}

CStamper* CGlyphoryView::GetFace() const
{
    return m_pDocument ? m_pDocument->m_pStamper.get() : nullptr;
}

// --- mapping -----------------------------------------------------------------------------------

bool CGlyphoryView::PrepareViewDC(CDC* dc) const
{
    return MapFace(dc, CurrentMapping());
}

bool CGlyphoryView::MapFace(CDC* dc, const ViewMapping& mapping) const
{
    const CStamper* face = GetFace();
    const QSize client = mapping.client;
    if (!dc || !face || mapping.zoom < 0 || mapping.zoom >= int(std::size(m_dZoomFactors)) || client.width() <= 0
        || client.height() <= 0 || face->m_nCanvasWidth <= 0 || face->m_nCanvasHeight <= 0)
        return false;
    const double zoom = m_dZoomFactors[mapping.zoom];
    const double fit =
        std::min(double(client.width()) / face->m_nCanvasWidth, double(client.height()) / face->m_nCanvasHeight);
    const double extent = 10000.0 / fit / zoom;
    if (!(extent >= 1.0) || extent > double(INT_MAX))
        return false;
    const int d = int(extent);

    dc->SetMapMode(MM_ANISOTROPIC);
    dc->SetViewportExt(10000, 10000);
    dc->SetWindowExt(d, d);

    // Centred in 64 bits: a damaged document's face size may lie anywhere in the int range.
    SIZE offset;
    if (zoom > 1.0) {
        offset = SIZE {Centred(face->m_nCanvasWidth, face->m_nWidth), Centred(face->m_nCanvasHeight, face->m_nHeight)};
    } else {
        SIZE inUnits {client.width(), client.height()};
        dc->DPtoLP(&inUnits);
        offset = SIZE {Centred(inUnits.cx, face->m_nWidth), Centred(inUnits.cy, face->m_nHeight)};
    }
    dc->LPtoDP(&offset);
    const POINT scroll = mapping.scroll;
    dc->SetViewportOrg(ClampToInt((long long)offset.cx - scroll.x), ClampToInt((long long)offset.cy - scroll.y));
    return true;
}

// value through a client context prepared for the view; unchanged when the view cannot map.
template <class Value, class Convert>
Value CGlyphoryView::Mapped(Value value, Convert convert) const
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    if (PrepareViewDC(&dc))
        convert(dc, &value);
    return value;
}

SIZE CGlyphoryView::DeviceToLogical(SIZE size) const
{
    return Mapped(size, [](CDC& dc, SIZE* s) { dc.DPtoLP(s); });
}

POINT CGlyphoryView::LogicalToClient(POINT point) const
{
    return Mapped(point, [](CDC& dc, POINT* p) { dc.LPtoDP(p); });
}

POINT CGlyphoryView::ClientToLogical(POINT point) const
{
    return Mapped(point, [](CDC& dc, POINT* p) { dc.DPtoLP(p); });
}

// --- scrolling and zoom ------------------------------------------------------------------------

POINT CGlyphoryView::GetScrollPosition() const
{
    return POINT {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CGlyphoryView::ScrollToPosition(POINT position)
{
    horizontalScrollBar()->setValue(std::clamp(int(position.x), 0, horizontalScrollBar()->maximum()));
    verticalScrollBar()->setValue(std::clamp(int(position.y), 0, verticalScrollBar()->maximum()));
}

void CGlyphoryView::SetScrollSizes(SIZE total)
{
    m_totalSize = SIZE {std::max<LONG>(0, total.cx), std::max<LONG>(0, total.cy)};
    UpdateScrollBars();
}

void CGlyphoryView::UpdateScrollBars()
{
    // The framework's defaults: a page is a tenth of the range, a line a tenth of a page.
    const QSize client = viewport()->size();
    const struct {
        QScrollBar* bar;
        int total, client;
    } axes[] = {{horizontalScrollBar(), int(m_totalSize.cx), client.width()},
                {verticalScrollBar(), int(m_totalSize.cy), client.height()}};
    for (const auto& axis : axes) {
        const int page = std::max(1, axis.total / 10);
        axis.bar->setRange(0, std::max(0, axis.total - axis.client));
        axis.bar->setPageStep(page);
        axis.bar->setSingleStep(std::max(1, page / 10));
    }
}

bool CGlyphoryView::CanvasPixels(int zoom, SIZE* size) const
{
    const CStamper* face = GetFace();
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    if (!face || !MapFace(&dc, ViewMapping {zoom, viewport()->size(), {0, 0}}))
        return false;
    *size = SIZE {face->m_nCanvasWidth, face->m_nCanvasHeight};
    dc.LPtoDP(size);
    return true;
}

void CGlyphoryView::UpdateScrollSizes()
{
    SIZE canvas;
    if (!CanvasPixels(m_nZoom, &canvas))
        return;
    SetScrollSizes(canvas);
    const QSize client = viewport()->size();
    ScrollToPosition(POINT {(canvas.cx - client.width()) / 2, (canvas.cy - client.height()) / 2});
    Invalidate();
}

ViewMapping CGlyphoryView::CurrentMapping() const
{
    return ViewMapping {m_nZoom, viewport()->size(), GetScrollPosition()};
}

ViewMapping CGlyphoryView::MappingAfterStep(int zoom) const
{
    // The scroll range as UpdateScrollSizes sets it from the client area of now.
    const QSize now = viewport()->size();
    SIZE total;
    if (!CanvasPixels(zoom, &total))
        return ViewMapping {};
    total.cx = std::max<LONG>(0, total.cx);
    total.cy = std::max<LONG>(0, total.cy);
    // The bars shown as needed take their room from the area; each one shown can call for the other.
    const QSize area = maximumViewportSize();
    const int barHeight = horizontalScrollBar()->sizeHint().height(), barWidth = verticalScrollBar()->sizeHint().width();
    QSize client = now;
    for (int i = 0; i < 4; ++i) {
        const bool h = horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded && total.cx > client.width();
        const bool v = verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && total.cy > client.height();
        const QSize next(area.width() - (v ? barWidth : 0), area.height() - (h ? barHeight : 0));
        if (next == client)
            break;
        client = next;
    }
    // Scrolled to the middle within the range of now, then kept within the range of the new area.
    auto position = [](LONG total, int before, int after) {
        const LONG middle = std::clamp<LONG>((total - before) / 2, 0, std::max<LONG>(0, total - before));
        return std::clamp<LONG>(middle, 0, std::max<LONG>(0, total - after));
    };
    return ViewMapping {zoom, client,
        POINT {position(total.cx, now.width(), client.width()), position(total.cy, now.height(), client.height())}};
}

void CGlyphoryView::OnZoomIn()
{
    if (m_nZoom == 6)
        return;
    ++m_nZoom;
    m_nLastStep = 1;
    m_bZoomStepped = true;
    UpdateScrollSizes();
}

void CGlyphoryView::OnZoomOut()
{
    if (m_nZoom == 0)
        return;
    --m_nZoom;
    m_nLastStep = -1;
    m_bZoomStepped = true;
    UpdateScrollSizes();
}

void CGlyphoryView::OnInitialUpdate()
{
    OnUpdate(nullptr);
    SetScrollSizes(SIZE {100, 100});
}

void CGlyphoryView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The scroll range stays that of the last zoom step; only its reach follows the client size.
    UpdateScrollBars();
    Invalidate();
}

void CGlyphoryView::scrollContentsBy(int, int)
{
    Invalidate();
}

// --- painting ----------------------------------------------------------------------------------

void CGlyphoryView::Invalidate()
{
    m_caretRepaint = QRect();
    viewport()->update();
}

void CGlyphoryView::paintEvent(QPaintEvent* event)
{
    const QSize client = viewport()->size();
    if (client.isEmpty())
        return;
    const bool sameSize = m_client.Width() == client.width() && m_client.Height() == client.height();
    // A caret tick asks for its rectangle alone: the kept pixels already hold the inverted line.
    const bool caretOnly = sameSize && !m_caretRepaint.isNull() && m_caretRepaint.contains(event->rect());
    m_caretRepaint = QRect();
    if (!caretOnly) {
        if (!sameSize) {
            m_client.DeleteObject();
            if (!m_client.CreateBitmap(client.width(), client.height(), 1, 32, nullptr))
                return;
        }
        CWindowDC dc(&m_client);
        OnDraw(&dc);
    }
    QPainter painter(viewport());
    const QImage pixels(m_client.Bits(), m_client.Width(), m_client.Height(), m_client.Stride(), QImage::Format_RGB32);
    painter.drawImage(event->rect(), pixels, event->rect());
}

void CGlyphoryView::OnDraw(CDC* dc)
{
    CStamper* face = GetFace();
    if (!face)
        return;
    if (dc->IsPrinting()) {
        RenderForProof = 1;
        DrawProofPage(dc);
        RenderForProof = 0;
        return;
    }
    m_caretTimer.stop();
    DrawBuffered(dc);
    DrawRubberBand(dc);
    if (hasFocus() || viewport()->hasFocus() || m_bRefreshBars) {
        UpdateFontBar();
        // The main bar's model list follows the active document.
        MainFrame().SelectStampModel(face->m_strModel);
        m_bRefreshBars = 0;
    }
    if (m_bFirstPaint) {
        m_bFirstPaint = 0;
        ApplyFirstPaintRename();
    }
    ScheduleZoomSteps();
    m_caretTimer.start(kCaretInterval);
}

void CGlyphoryView::DrawBuffered(CDC* dc)
{
    CStamper* face = GetFace();
    const QSize client = viewport()->size();
    const int w = client.width(), h = client.height();
    CDC memory;
    CBitmap bitmap;
    if (!face || w <= 0 || h <= 0 || !memory.CreateCompatibleDC(dc) || !bitmap.CreateCompatibleBitmap(dc, w, h))
        return;
    CBitmap* old = memory.SelectObject(&bitmap);
    DrawFace(&memory, *face, CurrentMapping());
    memory.SetMapMode(MM_TEXT);
    memory.SetViewportOrg(0, 0);
    dc->SetViewportOrg(0, 0);
    dc->BitBlt(0, 0, w, h, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
}

void CGlyphoryView::DrawFace(CDC* memory, CStamper& face, const ViewMapping& mapping) const
{
    memory->FillSolidRect(0, 0, mapping.client.width(), mapping.client.height(), RGB(255, 255, 255));
    if (!MapFace(memory, mapping))
        return;
    face.DrawGrid(memory, m_bShowGrid, m_bShowScale);
    face.Draw(memory);
    face.DrawDateArea(memory);
}

// --- zoom steps drawn ahead ----------------------------------------------------------------------

void CGlyphoryView::ScheduleZoomSteps()
{
    const ViewMapping now = CurrentMapping();
    const bool stepped = m_bZoomStepped;
    m_bZoomStepped = false;
    if (now == m_zoomStepsFor)
        return;
    // The step in the direction of the last one first.
    m_zoomStepsFor = now;
    m_zoomStepsToDraw.clear();
    for (int step : {m_nLastStep, -m_nLastStep})
        if (now.zoom + step >= 0 && now.zoom + step < int(std::size(m_dZoomFactors)))
            m_zoomStepsToDraw.push_back(now.zoom + step);
    m_zoomStepTimer.start(stepped ? 0 : kZoomStepDelay);
}

bool CGlyphoryView::PrepareNextZoomStep()
{
    const CStamper* face = GetFace();
    // A later paint at another mapping schedules its own steps.
    if (!face || m_zoomStepsToDraw.empty() || CurrentMapping() != m_zoomStepsFor)
        return false;
    // A drag repaints at once: its pointer does not wait for drawings ahead.
    if (m_bCaptured) {
        m_zoomStepTimer.start(kZoomStepDelay);
        return false;
    }
    const int zoom = m_zoomStepsToDraw.front();
    m_zoomStepsToDraw.erase(m_zoomStepsToDraw.begin());
    const ViewMapping mapping = MappingAfterStep(zoom);
    CDC memory;
    CBitmap bitmap;
    if (!mapping.client.isEmpty() && memory.CreateCompatibleDC(nullptr)
        && bitmap.CreateBitmap(mapping.client.width(), mapping.client.height(), 1, 32, nullptr)) {
        // A copy is drawn: laying text out at another zoom must leave the face's own layout alone.
        CStamper copy;
        copy.m_strModel = face->m_strModel;
        copy.m_nWidth = face->m_nWidth;
        copy.m_nHeight = face->m_nHeight;
        copy.m_nCanvasWidth = face->m_nCanvasWidth;
        copy.m_nCanvasHeight = face->m_nCanvasHeight;
        copy.m_nBorder = face->m_nBorder;
        copy.m_dBorderLine = face->m_dBorderLine;
        copy.m_dBorderWidth = face->m_dBorderWidth;
        copy.m_dBorderHeight = face->m_dBorderHeight;
        copy.m_dBorderRadiusX = face->m_dBorderRadiusX;
        copy.m_dBorderRadiusY = face->m_dBorderRadiusY;
        CopyStamperItems(*face, copy);
        CBitmap* old = memory.SelectObject(&bitmap);
        DrawFace(&memory, copy, mapping);
        memory.SelectObject(old);
    }
    return !m_zoomStepsToDraw.empty();
}

bool CGlyphoryView::ZoomStepsPrepared() const
{
    return m_zoomStepsToDraw.empty() && CurrentMapping() == m_zoomStepsFor;
}

void CGlyphoryView::DrawRubberBand(CDC* dc)
{
    if (!PrepareViewDC(dc))
        return;
    CPen pen(PS_DOT, 0, RGB(128, 128, 128));
    CPen* oldPen = dc->SelectObject(&pen);
    CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
    dc->Rectangle(&m_rcRubberBand);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}

void CGlyphoryView::UpdateFontBar()
{
    CStamper* face = GetFace();
    CItem* item = face ? face->m_pCurrent : nullptr;
    if (!item)
        return;
    CMainFrameLink& frame = MainFrame();
    if (item->IsText()) {
        CChar* caret = item->m_pCaret;
        const bool sizing = m_nMode >= 11 && m_nMode <= 18;
        if (sizing || item != frame.m_pToolbarItem || caret != frame.m_pToolbarCaret) {
            frame.UpdateTextToolbar(item);
            if (caret) {
                m_bDefaultItalic = caret->m_bItalic;
                m_bDefaultBold = caret->m_bBold;
                m_bDefaultUnderline = caret->m_bUnderline;
            }
        }
        frame.m_pToolbarItem = item;
        frame.m_pToolbarCaret = caret;
    } else {
        frame.UpdateTextToolbar(item);
    }
    frame.UpdatePositionToolbar(item);
}

void CGlyphoryView::ApplyFirstPaintRename()
{
    if (!m_pDocument)
        return;
    const QString path = m_pDocument->GetPathName();
    for (const char* extension : {".tif", ".bmp", ".jpg", ".jpeg"}) {
        if (!path.endsWith(QLatin1String(extension), Qt::CaseSensitive))
            continue;
        const QString renamed = path.left(path.lastIndexOf(u'.')) + QStringLiteral(".glf");
        // A document of that name is never replaced without asking: the first save asks for a name.
        const bool taken = QFileInfo::exists(renamed);
        m_pDocument->SetPathName(renamed, FALSE);
        if (taken)
            m_pDocument->m_bAskNameOnSave = TRUE;
        return;
    }
}

// --- caret -------------------------------------------------------------------------------------

// The pressed button keeps the mouse's moves and release coming to the view wherever the pointer
// goes; the flag says that a drag holds it.
void CGlyphoryView::SetCapture()
{
    m_bCaptured = true;
}

void CGlyphoryView::ReleaseCapture()
{
    m_bCaptured = false;
}

void CGlyphoryView::OnTimer(UINT id)
{
    if (id != kCaretTimer)
        return;
    const CStamper* face = GetFace();
    const CItem* item = face ? face->m_pCurrent : nullptr;
    if (!item || !item->m_pCaret || m_bCaptured || m_client.IsNull())
        return;
    m_bCaretPhase = m_bCaretPhase ? 0 : 1;
    CWindowDC dc(&m_client);
    // The caret's pixels go to the screen alone; this is no paint of the face.
    const QRect area = DrawCaret(&dc).intersected(QRect(QPoint(0, 0), viewport()->size()));
    if (area.isEmpty())
        return;
    m_caretRepaint = m_caretRepaint.united(area);
    viewport()->update(area);
}

QRect CGlyphoryView::DrawCaret(CDC* dc)
{
    const CStamper* face = GetFace();
    const CItem* item = face ? face->m_pCurrent : nullptr;
    if (RenderForOutput || !item || !item->IsText() || item->m_bSelected || !item->m_pCaret ||
        item->GetSelectedCharCount() > 0)
        return QRect();
    const RECT segment = item->m_pCaret->m_rcCaret;
    const POINT from = LogicalToClient(POINT {segment.left, segment.top});
    const POINT to = LogicalToClient(POINT {segment.right, segment.bottom});
    // With a black pen MERGEPENNOT inverts what lies under the line and MERGEPEN leaves it.
    const int oldRop = dc->SetROP2(m_bCaretPhase == 0 ? R2_MERGEPENNOT : R2_MERGEPEN);
    CPen pen(PS_SOLID, kCaretPenWidth, RGB(0, 0, 0));
    CPen* oldPen = dc->SelectObject(&pen);
    dc->MoveTo(from);
    dc->LineTo(to);
    dc->SetROP2(oldRop);
    dc->SelectObject(oldPen);
    return QRect(QPoint(std::min(from.x, to.x), std::min(from.y, to.y)), QPoint(std::max(from.x, to.x), std::max(from.y, to.y)))
        .adjusted(-kCaretPenWidth, -kCaretPenWidth, kCaretPenWidth, kCaretPenWidth);
}

// --- cursors -----------------------------------------------------------------------------------

void CGlyphoryView::SetToolCursor(int code)
{
    viewport()->setCursor(ToolCursor(code));
}

// --- the document's view -----------------------------------------------------------------------

void CGlyphoryView::OnUpdate(CDocumentView*)
{
    Invalidate();
}

void CGlyphoryView::OnTitleChanged()
{
    if (CMDIChildWnd* frame = FrameOfView(this))
        frame->OnTitleChanged();
}

void CGlyphoryView::ActivateFrame()
{
    if (CMDIChildWnd* frame = FrameOfView(this))
        frame->ActivateFrame();
}

void CGlyphoryView::DestroyFrame()
{
    if (CMDIChildWnd* frame = FrameOfView(this)) {
        frame->DestroyFrame();
        return;
    }
    DetachDocument();
    deleteLater();
}

// --- commands ----------------------------------------------------------------------------------

BOOL CGlyphoryView::OnCmdMsg(UINT id)
{
    return OnEditCommand(id) || OnOutputCommand(id);
}

BOOL CGlyphoryView::OnUpdateCmdUI(CCmdUI& ui)
{
    return OnUpdateEditCommand(ui) || OnUpdateOutputCommand(ui);
}
