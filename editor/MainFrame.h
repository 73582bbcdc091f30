// The application's MDI main frame: the two menus, the accelerators, six toolbars with their 21
// embedded controls, the status bar and the document windows. Its toolbar fields show the current
// item's attributes and are the defaults of new items and typed characters.
//
// Commands: every menu entry, toolbar button and accelerator is a QAction carrying its command
// identifier (app/CommandIds.h). A command goes to the active document window (its view, then
// its document), then to the frame, then to the application; a command that no target handles
// is disabled, and a disabled command does not run. Accelerators are disabled with their
// command, so a view that handles a key itself gets it while no target handles its command; a
// view that must see a key before an enabled accelerator accepts its ShortcutOverride event.
#pragma once

#include <QFont>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

#include "app/CmdTarget.h"
#include "model/MainFrameLink.h"

class QAction;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenu;
class QToolBar;
class CDocTemplate;
class CDocument;
class CGlyphoryDoc;
class CMDIChildWnd;
class CSpinButtonCtrl;
class CStamper;

// A menu resource: its popups in order.
struct CMenu {
    UINT m_nID = 0;
    std::vector<std::unique_ptr<QMenu>> m_popups;
    ~CMenu();
};

class CMainFrame : public QMainWindow, public CMainFrameLink, public CCmdTarget {
    Q_OBJECT
public:
    // What the later parts of the editor plug in; the program sets them before start-up.
    struct Hooks {
        // The window of a new document (its child frame and view), not yet in the MDI area;
        // null fails the document's creation. Unset: a window with an empty view.
        std::function<CMDIChildWnd*(CDocument&)> createChildFrame;
        // Opens the splash window over the frame while it is being created.
        std::function<void(CMainFrame&)> openSplash;
        // The hidden, modeless reserve window, owned by the frame.
        std::function<std::unique_ptr<QDialog>(CMainFrame&)> createReserveWindow;
    };
    static Hooks& FrameHooks();

    // Registers the private fonts of the program folder's fonts/ folder.
    CMainFrame();
    ~CMainFrame() override;

    // Creates the bars, controls, menus, the reserve window and the splash (OnCreate); FALSE
    // when a bar could not be made.
    BOOL LoadFrame();

    // --- the bars' lists ---
    void FillFontCombo();
    void SelectDefaultFont() override;
    void FillStampModelCombo();
    void SelectStampModel(const QString& code) override;
    void OnSelchangeStampModelCombo();
    void OnSelchangeFontCombo();
    // "0.02in" or "0.5mm" in the thickness edit, the eight position edits emptied.
    void ResetUnitFields();
    // The fields and the font list as after creation, the toolbar cache cleared: what the bars
    // show while no document is open, once the last one has closed.
    void ShowNoItemValues();
    // Repaints the active document window's view without erasing.
    void InvalidateActiveView();
    // Menus, toolbar texts and pictures again in the UI language now set; the controls keep their
    // texts and selections.
    void ReloadLanguageResources();
    // Menu 222, the view's context menu, made for parent.
    QMenu* LoadContextMenu(QWidget* parent);

    // --- toolbar values ---
    // The number of a position or thickness text before the unit conversion: blanks removed, "a/b"
    // as a fraction, else the decimal number of the text.
    static double ParseNumber(const QString& text);
    // The C library's decimal reading of a whole text (wcstod): leading white space, the longest
    // decimal number, the rest ignored; 0 when there is none.
    static double ReadDecimal(const QString& text);

    QString GetFontNameValue() override;
    double GetFontSizeValue() override;
    double GetLeadingValue() override;
    double GetCharGapValue() override;
    double GetHorizontalScaleValue() override;
    double GetVerticalScaleValue() override;
    double GetLineThicknessValue() override;
    double GetLeftValue() override;
    double GetTopValue() override;
    double GetRightValue() override;
    double GetBottomValue() override;
    double GetCenterXValue() override;
    double GetCenterYValue() override;
    double GetWidthValue() override;
    double GetHeightValue() override;

    void UpdateTextToolbar(CItem* item) override;
    // Without an item the position bar is emptied.
    void UpdatePositionToolbar(CItem* item) override;

    // Spin handlers (UDN_DELTAPOS): delta < 0 is the upper arrow.
    void OnDeltaposFontSizeSpin(int delta);
    void OnDeltaposLeadingSpin(int delta);
    void OnDeltaposCharGapSpin(int delta);
    void OnDeltaposHorizontalScaleSpin(int delta);
    void OnDeltaposVerticalScaleSpin(int delta);
    void OnDeltaposLineThicknessSpin(int delta);
    // The wheel while the focus is in one of the six edits of the text and line bars; false when
    // the focus is elsewhere.
    bool OnMouseWheel(int wheelDelta);
    // Enter, Tab or Shift+Tab outside the view while a document window is active: the field's
    // Apply; Enter then focuses the view, Tab keeps the focus and has the view refill the bars.
    void OnEnterOrTab(bool enter);

    void ApplyFontSize();
    void ApplyLeading();
    void ApplyCharGap();
    void ApplyHorizontalScale();
    void ApplyVerticalScale();
    void ApplyLineThickness();
    void ApplyLeft();
    void ApplyTop();
    void ApplyRight();
    void ApplyBottom();
    void ApplyCenterX();
    void ApplyCenterY();
    void ApplyWidth();
    void ApplyHeight();

    // --- document windows ---
    QMdiArea* MdiArea() const { return m_mdiArea; }
    CMDIChildWnd* MDIGetActive() const;
    // A document window is shown.
    bool HasDocumentWindow() const;
    CGlyphoryDoc* GetActiveDocument() const;
    // The template's frame creation: the new document's window in the MDI area.
    BOOL CreateChildFrame(CDocument& document);

    // --- commands ---
    // Runs command id along the route when its state is enabled.
    void OnCommand(UINT id);
    // The state of id along the route.
    CCmdUI QueryCmdUI(UINT id);
    // One pass over every command action: enabled and checked states, and the menu of the moment.
    void UpdateCmdUI();
    // The frame's own commands: the label buttons, the touch keyboard, the window arrangement, Exit.
    BOOL OnCmdMsg(UINT id) override;
    BOOL OnUpdateCmdUI(CCmdUI& ui) override;
    void OnUpdateCharGap(CCmdUI* ui);
    // The actions that carry id: menu entries, buttons and accelerators.
    std::vector<QAction*> CommandActions(UINT id) const;
    // The menu shown now: 128 while no document window is open, 129 while one is.
    UINT CurrentMenuId() const { return m_nCurrentMenu; }

    // Members, in the order of the resource's frame.
    QFont m_fontBar;       // the GUI font at 15 pixels: font list and the edits of the text and line bars
    QFont m_fontPosition;  // the GUI font at 12 pixels: the position edits
    QFont m_fontModel;     // Arial 15 pt: the model list
    std::unique_ptr<QDialog> m_pReserveDlg;
    std::unique_ptr<CMenu> m_pMenuNoDoc;  // 128
    std::unique_ptr<CMenu> m_pMenuDoc;    // 129
    QLabel* m_statusMessage = nullptr;    // the status bar's message pane
    QLabel* m_statusIndicators[3] = {};   // CAP, NUM, SCRL
    QToolBar* m_barMain = nullptr;
    QToolBar* m_barText = nullptr;
    QToolBar* m_barLine = nullptr;
    QToolBar* m_barTools = nullptr;
    QToolBar* m_barPosition = nullptr;
    QToolBar* m_barAlign = nullptr;
    QComboBox* m_comboModel = nullptr;
    QComboBox* m_comboFont = nullptr;
    QLineEdit* m_editFontSize = nullptr;
    CSpinButtonCtrl* m_spinFontSize = nullptr;
    QLineEdit* m_editLeading = nullptr;
    CSpinButtonCtrl* m_spinLeading = nullptr;
    QLineEdit* m_editCharGap = nullptr;
    CSpinButtonCtrl* m_spinCharGap = nullptr;
    QLineEdit* m_editHScale = nullptr;
    CSpinButtonCtrl* m_spinHScale = nullptr;
    QLineEdit* m_editVScale = nullptr;
    CSpinButtonCtrl* m_spinVScale = nullptr;
    QLineEdit* m_editThickness = nullptr;
    CSpinButtonCtrl* m_spinThickness = nullptr;
    QLineEdit* m_editLeft = nullptr;
    QLineEdit* m_editTop = nullptr;
    QLineEdit* m_editRight = nullptr;
    QLineEdit* m_editBottom = nullptr;
    QLineEdit* m_editCenterX = nullptr;
    QLineEdit* m_editCenterY = nullptr;
    QLineEdit* m_editWidth = nullptr;
    QLineEdit* m_editHeight = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;  // OnClose
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Enter, Tab and the wheel of the toolbar fields (PreTranslateMessage, OnMouseWheel).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int OnCreate();
    void CreateBars();
    void CreateControls();
    void ApplyBarTexts();
    void LoadMenus();
    void CreateAccelerators();
    void ShowMenu(UINT id);
    void RebuildRecentFileEntries(QMenu* menu);
    // The Window menu's entries of the document windows.
    void RebuildWindowEntries(QMenu* menu);
    // The shown document windows in the order they were opened.
    std::vector<CMDIChildWnd*> DocumentWindows() const;
    // The document window of a Window menu entry's command, or null when it has none.
    CMDIChildWnd* WindowOfEntry(UINT id) const;
    QAction* CommandAction(UINT id, const QString& text, QObject* parent);
    // The active document window while it shows: the first target of the commands.
    CMDIChildWnd* CommandWindow() const;
    void OnLabelButton(UINT id);
    QLineEdit* EditOf(UINT id) const;
    void SetEditText(QLineEdit* edit, double value, int decimals, const char* unit);

    // Toolbar values: the face of the active document (null without one), the text steps of the
    // edits, and what the steps and Apply operations hand to the face.
    CStamper* ActiveFace() const;
    void FocusActiveView();
    void StepTextSpin(UINT spinId, double signedStep, bool wheel);
    void StepThicknessSpin(int direction, bool wheel);
    void StepEditText(QLineEdit* edit, double step, double minimum, bool hasMinimum, int decimals,
                      const char* unit);
    void StepThicknessText(int direction, bool wheel);
    void ApplyTextValue(UINT editId, double value);
    void ApplyPosition(UINT editId, double mm);

    QMdiArea* m_mdiArea = nullptr;
    std::vector<QAction*> m_commandActions;  // every action that carries a command identifier
    std::vector<QAction*> m_accelerators;
    UINT m_nCurrentMenu = 0;
    bool m_bInUpdate = false;
    bool m_bHadDocumentWindow = false;
    CMainFrameLink* m_pPreviousLink = nullptr;
};

// The program's main frame, or null.
CMainFrame* GetMainFrame();

// Makes the template's documents open in windows of the main frame.
void InstallChildFrames(CDocTemplate& docTemplate);
