// The editing view: the face of one document in its window. It maps window pixels to face units
// and back, chooses what a mouse press or key does from its editing mode, takes the undo
// snapshots, calls the face, document and command objects, and repaints. Painting goes through
// one off-screen bitmap blitted into the client area's pixels, which the view keeps, so that the
// caret's blink redraws only the caret.
#pragma once

#include <QAbstractScrollArea>
#include <QRect>
#include <QStringList>
#include <QTimer>

#include <vector>

#include "app/CmdTarget.h"
#include "app/Document.h"
#include "output/ThermalPrintCommand.h"
#include "platform/gdi/Bitmap.h"
#include "platform/win.h"

class CDC;
class CGlyphoryDoc;
class QPrinter;
class CStamper;
class CItem;
class QKeyEvent;

// Editing modes beyond the hit codes of the face (10 to 24).
enum : int {
    kModeSelect = 0,
    kModeTextEdit = 1,
    kModeMove = 10,
    kModeTypeTool = 100,
    kModeCurveTool = 101,
    kModeLineTool = 102,
    kModeRectangleTool = 103,
    kModeEllipseTool = 104,
};

// What a paint's mapping follows: the zoom step, the client size and the scroll position.
struct ViewMapping {
    int zoom = -1;
    QSize client;
    POINT scroll {0, 0};
    bool operator==(const ViewMapping&) const = default;
};

class CGlyphoryView : public QAbstractScrollArea, public CDocumentView, public CCmdTarget {
    Q_OBJECT
public:
    explicit CGlyphoryView(CGlyphoryDoc& document, QWidget* parent = nullptr);
    ~CGlyphoryView() override;

    CGlyphoryDoc* GetDocument() const { return m_pDocument; }
    // The window is going: the view lets go of its document, which may go first.
    void DetachDocument();
    CStamper* GetFace() const;

    // --- display, zoom and scrolling ---
    // Maps dc to face units at the current zoom; false (dc untouched) for an empty client area,
    // an empty canvas or a scale too small to map.
    bool PrepareViewDC(CDC* dc) const;
    // A size in pixels as face units through a prepared client context.
    SIZE DeviceToLogical(SIZE size) const;
    // A face point as client pixels through a prepared client context.
    POINT LogicalToClient(POINT point) const;
    // A client point as a face point.
    POINT ClientToLogical(POINT point) const;
    void UpdateScrollSizes();
    // The mapping now, and the one a zoom step to zoom would give the next paint: its scroll
    // position and the client area the scroll bars leave.
    ViewMapping CurrentMapping() const;
    ViewMapping MappingAfterStep(int zoom) const;
    // The zoom steps beside the one shown are drawn ahead, off the screen, when the view has been
    // idle for a moment after a paint at a new mapping, so that the first paint after a step finds
    // the zoomed pictures, stretches and glyphs already made. One step per call; true while the
    // steps of the current mapping are not all drawn.
    bool PrepareNextZoomStep();
    bool ZoomStepsPrepared() const;
    void OnZoomIn();
    void OnZoomOut();
    void OnInitialUpdate();
    // One paint into dc, the client area's context (or a printer's).
    void OnDraw(CDC* dc);
    void DrawBuffered(CDC* dc);
    void DrawRubberBand(CDC* dc);
    // The client rectangle of the inverted line, empty when no caret is drawn.
    QRect DrawCaret(CDC* dc);
    void SetToolCursor(int code);
    void UpdateFontBar();
    // Timer 1: the caret's blink.
    void OnTimer(UINT id);
    // Repaints the whole client area without erasing.
    void Invalidate();

    // The scroll range in pixels and the device scroll position.
    SIZE GetTotalSize() const { return m_totalSize; }
    POINT GetScrollPosition() const;
    void ScrollToPosition(POINT position);
    void SetScrollSizes(SIZE total);

    // The client area's pixels as last painted (32 bits per pixel).
    const CBitmap& ClientPixels() const { return m_client; }
    // The mouse is held by a drag (set by the mouse handlers); the caret does not blink then.
    bool HasCapture() const { return m_bCaptured; }
    void SetCapture();
    void ReleaseCapture();
    bool IsCaretTimerActive() const { return m_caretTimer.isActive(); }

    // CDocumentView: the view stands for its frame in the document's list.
    void OnUpdate(CDocumentView* sender) override;
    void OnTitleChanged() override;
    void ActivateFrame() override;
    void DestroyFrame() override;

    // CCmdTarget: the view's commands.
    BOOL OnCmdMsg(UINT id) override;
    BOOL OnUpdateCmdUI(CCmdUI& ui) override;

    // --- mouse, keyboard and typing (GlyphoryViewInput.cpp) ---
    // The handlers of the mouse messages, in client pixels; flags are MK_SHIFT and MK_CONTROL.
    void OnLButtonDown(UINT flags, POINT client);
    void OnMouseMove(UINT flags, POINT client);
    void OnLButtonUp(UINT flags, POINT client);
    void OnRButtonDown(POINT client);
    // The view's own keys (Delete, Backspace on an item without caret, arrows, Esc, Tab, Ctrl+A,
    // C, X, V, Z and Ctrl+Shift+Z): TRUE when the key was taken, before any accelerator.
    bool PreTranslateKey(QKeyEvent* event);
    // A typed character (one UTF-16 unit).
    void OnChar(UINT ch);
    void OnDropFiles(const QStringList& paths);
    // A coordinate within 0.25 mm of the face's left or top edge lands on it.
    static void SnapToEdges(int& x, int& y);
    // Five pixels in face units at the current zoom.
    int HitTolerance() const;

    // --- editing commands and their states (GlyphoryViewCommands.cpp) ---
    // FALSE when id is not one of them. A command that changes what the document's file holds
    // marks the document modified, also where it takes no undo snapshot.
    BOOL OnEditCommand(UINT id);
    BOOL OnUpdateEditCommand(CCmdUI& ui);
    // The face as before the last snapshot (or after the next one); the bars refill from it.
    void OnEditUndo();
    void OnEditRedo();
    // Ctrl+T: the face made on the machine.
    void OnThermalPrint();
    // Ctrl+Shift+Alt+R: the face's die into the main frame's reserve window.
    void OnReserve();
    // The border dialog, filled from the face and written back on OK.
    void OnBorder();
    // Undo or Redo of the document's history.
    void StepHistory(bool redo);

    // --- proof print, exports and image commands (GlyphoryViewOutput.cpp) ---
    BOOL OnOutputCommand(UINT id);
    BOOL OnUpdateOutputCommand(CCmdUI& ui);
    // The proof page on a printing context, with RenderForProof set by the caller: the face at
    // true size centred on the printable area, its crop marks and the watermark word.
    void DrawProofPage(CDC* dc);
    // Print through the print dialog, or on the default printer without it (the dialog still asks
    // when there is none), and the print preview: one proof page drawn through OnDraw.
    void OnFilePrint(BOOL direct);
    void OnFilePrintPreview();
    // FALSE when the operator cancels the print dialog.
    BOOL OnPreparePrinting(QPrinter& printer, BOOL direct);
    void PrintProofPage(QPrinter& printer);
    // The proof page at 150 dpi as a grey JPEG file that the operator names in the JPEG folder.
    void ExportJpeg(CDC* displayDc);
    // The plain face at 600 dpi as a 1-bit TIFF file in the document folder.
    void OnExportTiff();
    // The selected text items become 600-dpi image items.
    void OnTextToImage();
    // The dialogs of Import Image, the dot-level editor, Scan and Stock Image, and what their
    // pictures become on the face.
    void OnImportImage();
    void OnEditImage();
    BOOL CanEditImage() const;
    void OnScan();
    void OnStockImage();

    // The state record, in its order.
    int m_bFirstPaint = 1;
    int m_bShowGrid = 1;
    int m_bShowScale = 0;
    int m_nZoom = 3;
    double m_dZoomFactors[7] = {0.25, 0.5, 0.75, 1.0, 2.0, 3.0, 4.0};
    int m_bCaretPhase = 0;
    int m_nMode = kModeSelect;
    RECT m_rcRubberBand {0, 0, 0, 0};
    int m_bDefaultItalic = 0;
    int m_bDefaultBold = 0;
    int m_bDefaultUnderline = 0;
    int m_bAutoSizeDefault = 1;
    int m_nCreateTool = -1;
    CThermalPrintCommand m_thermalPrint;  // the machine's parameter blocks and their changed flag
    int m_bRefreshBars = 0;

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    bool IsViewKey(const QKeyEvent* event) const;
    // A tool's new item is being drawn (from its press to the release).
    bool IsCreating() const { return m_nCreateTool >= kModeTypeTool && m_nCreateTool <= kModeEllipseTool; }
    void StartDrag(int x, int y);
    void MovePointerTo(POINT facePoint);
    void ApplyFirstPaintRename();
    // Takes item out of the face and deletes it; the bars forget what they showed.
    void RemoveItem(CItem* item);
    void UpdateScrollBars();
    template <class Value, class Convert>
    Value Mapped(Value value, Convert convert) const;
    // Maps dc to face units for mapping; false (dc untouched) when it cannot.
    bool MapFace(CDC* dc, const ViewMapping& mapping) const;
    // The canvas in pixels at zoom with the client area of now.
    bool CanvasPixels(int zoom, SIZE* size) const;
    // White, grid, face and date window into memory, a context of the client's size.
    void DrawFace(CDC* memory, CStamper& face, const ViewMapping& mapping) const;
    void ScheduleZoomSteps();

    CGlyphoryDoc* m_pDocument;
    SIZE m_totalSize {100, 100};
    CBitmap m_client;                // the client area's pixels
    QTimer m_caretTimer;
    QRect m_caretRepaint;            // pending repaint of the caret alone
    bool m_bCaptured = false;
    int m_nLastStep = 1;             // +1 after Zoom In, -1 after Zoom Out
    bool m_bZoomStepped = false;     // a zoom step since the last paint
    QTimer m_zoomStepTimer;
    ViewMapping m_zoomStepsFor;      // the mapping whose neighbouring steps are drawn ahead
    std::vector<int> m_zoomStepsToDraw;
};
