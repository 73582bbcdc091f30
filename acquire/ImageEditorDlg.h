// The dot-level image editor: the 1-bit picture of an image item, zoomed and scrolled, drawn on
// dot by dot with a square black or white pen, a selection to clean of specks, crop to or fill,
// a crop to the black content and turns by any angle, with one level of undo. The Edit Image
// command hands the picture in with SetPicture and, after OK, takes the edited one back with
// TakePicture.
#pragma once

#include <QImage>
#include <QMargins>
#include <QPixmap>
#include <memory>

#include "platform/Dialog.h"
#include "platform/win.h"

class CBitmap;
class CDC;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolButton;

// Mouse key flags and scroll-bar codes of the window messages.
#ifndef MK_SHIFT
#define MK_SHIFT 0x0004
#endif
#ifndef MK_CONTROL
#define MK_CONTROL 0x0008
#endif
#ifndef SB_LINEUP
#define SB_LINEUP 0
#define SB_LINEDOWN 1
#define SB_PAGEUP 2
#define SB_PAGEDOWN 3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_BOTTOM 7
#define SB_ENDSCROLL 8
#endif

class CImageEditorDlg : public CDialog {
    Q_OBJECT
public:
    enum {
        IDD = 203,
        IDC_PEN_WIDTH = 1029,
        IDC_CLEAN = 1058,
        IDC_AUTO_CROP = 1060,
        IDC_ZOOM_IN = 1061,
        IDC_ZOOM_OUT = 1062,
        IDC_VIEW = 1063,
        IDC_VSCROLL = 1066,
        IDC_HSCROLL = 1067,
        IDC_ANGLE_LEFT = 1068,
        IDC_ANGLE_RIGHT = 1069,
        IDC_ZOOM = 1070,
        IDC_GRID = 1071,
        IDC_PEN_BLACK = 1072,
        IDC_PEN_WHITE = 1073,
        IDC_PEN_MODE = 1074,
        IDC_PEN_SPIN = 1076,
        IDC_PEN_AREA = 1077,
        IDC_ANGLE = 1078,
        IDC_CROP = 1082,
    };
    static constexpr int kZoomSteps = 6;
    static constexpr int kZoomTable[kZoomSteps] = {25, 50, 100, 200, 300, 400};
    static constexpr int kGridStep = 50;
    static constexpr int kWheelStep = 50;

    explicit CImageEditorDlg(QWidget* parent = nullptr);
    ~CImageEditorDlg() override;

    // The working picture, 1 bit per pixel (another depth is converted): handed in before
    // DoModal, taken back after OK.
    void SetPicture(std::unique_ptr<CBitmap> picture);
    std::unique_ptr<CBitmap> TakePicture();
    const CBitmap* Picture() const { return m_pBitmap.get(); }

    void OnInitDialog() override;
    void LayoutControls();
    void LoadButtonBitmaps();
    // Controls to members (save; false after a refused entry, which the operator is told) or
    // members to controls.
    bool UpdateData(bool save);

    // Drawing: the view into the off-screen picture m_imgView, then the control states.
    void DrawView();
    void DrawImage(CDC& dc);
    void DrawSelection(CDC& dc);
    void DrawGrid(CDC& dc);
    void DrawPenCursor(CDC& dc);
    void UpdateControls();
    POINT ClientToImage(POINT client);
    void UpdateCursor(POINT client);

    // Messages, in dialog client coordinates.
    void OnLButtonDown(UINT flags, POINT point);
    void OnMouseMove(UINT flags, POINT point);
    void OnLButtonUp(UINT flags, POINT point);
    void OnMouseWheel(UINT flags, int delta);
    void OnHScroll(int code, int position);
    void OnVScroll(int code, int position);
    // A key the dialog acts on before the control with the focus; false for every other key.
    bool PreTranslateMessage(int key, Qt::KeyboardModifiers modifiers);

    void OnZoomIn();
    void OnZoomOut();
    void OnAngleLeft();
    void OnAngleRight();
    void OnPenMode();
    void OnGrid();
    void OnDeltaPosPenWidth(int delta);
    void OnClean();
    void OnAutoCrop();
    void OnCrop();
    void OnOK() override;

    void SelectAll();
    void Undo();
    void SaveUndo();
    // Fills the selection white with a black pen and black with a white pen, the other way round
    // when reverse (Shift) is set.
    void FillSelection(bool reverse);
    void RotateByAngle();
    void DrawStroke(POINT point, UINT flags);
    void UpdateScrollRanges();

    int Zoom() const { return kZoomTable[m_nZoomIndex]; }

    // State.
    std::unique_ptr<CBitmap> m_pBitmap;
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::unique_ptr<CBitmap> m_pRotationSource;
    int m_nAngle = 0;
    std::unique_ptr<CBitmap> m_pUndoBitmap;
    std::unique_ptr<CBitmap> m_pUndoRotationSource;
    int m_nZoomIndex = 2;
    int m_nPrevZoom = 100;
    QString m_strZoom;
    int m_nScrollX = 0;
    int m_nScrollY = 0;
    int m_nScrollMaxX = 0;
    int m_nScrollMaxY = 0;
    RECT m_rcView;
    POINT m_ptOffset;
    RECT m_rcSelection;
    bool m_bMoveMode = false;
    RECT m_rcDragOrigin;
    POINT m_ptDragOrigin;
    bool m_bPenMode = false;
    int m_nPenColour = 1;  // 1 black, 0 white
    int m_nPenWidth = 1;
    POINT m_ptStrokeStart;
    POINT m_ptLast;
    int m_nAxisLock = 0;  // 0 none, 1 vertical (x fixed), 2 horizontal (y fixed)
    bool m_bGrid = false;
    bool m_bCaptured = false;
    bool m_bStroke = false;  // the capture draws a pen stroke
    // The pointer as the last mouse message placed it.
    POINT m_ptMouse;
    bool m_bMouseSeen = false;
    // The view as last drawn.
    QImage m_imgView;

    // Button pictures by resource number.
    QPixmap m_bmpZoomIn, m_bmpZoomOut, m_bmpLeft, m_bmpRight, m_bmpAutoCrop, m_bmpCrop, m_bmpClean, m_bmpGrid,
        m_bmpPen, m_bmpPenBlack, m_bmpPenWhite;

    // Controls.
    QFrame* m_frameView;
    QScrollBar* m_scrollV;
    QScrollBar* m_scrollH;
    QPushButton* m_btnZoomIn;
    QPushButton* m_btnZoomOut;
    QLineEdit* m_editZoom;
    QPushButton* m_btnLeft;
    QPushButton* m_btnRight;
    QLineEdit* m_editAngle;
    QPushButton* m_btnPenMode;
    QLabel* m_picPenBlack;
    QLabel* m_picPenWhite;
    QLineEdit* m_editPenWidth;
    QToolButton* m_btnPenUp;
    QToolButton* m_btnPenDown;
    QFrame* m_framePenArea;
    QPushButton* m_btnClean;
    QPushButton* m_btnAutoCrop;
    QPushButton* m_btnCrop;
    QPushButton* m_btnGrid;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // The frame the window was last fitted to the work area with.
    QMargins m_frameFitted;
    bool m_bFitted = false;
    void InvalidateView();
    // The working picture becomes the rotation source, at angle 0.
    void MakeRotationSource();
    // The picture's size read again, the scroll ranges with it.
    void PictureChanged();
    void ShowAngle();
    void ScrollTo(QScrollBar* bar, int& position, int maximum, int code, int thumb);
    void OnScrollAction(QScrollBar* bar, int action);
    POINT PictureOffset();
    RECT NormalizedSelection() const;
};
