// The main frame's window: creation, the bars and their controls, menus, accelerators, the
// document windows, command routing and the frame's own commands, closing and dropped files.
#include "editor/MainFrame.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStatusBar>
#include <QToolBar>
#include <QWidgetAction>

#include <set>

#include "app/AppState.h"
#include "app/CommandIds.h"
#include "app/DocManager.h"
#include "app/GlyphoryApp.h"
#include "app/Language.h"
#include "app/Settings.h"
#include "app/TouchKeyboard.h"
#include "editor/FontList.h"
#include "editor/MDIChildWnd.h"
#include "editor/SpinButton.h"
#include "editor/ToolbarImages.h"
#include "model/GlyphoryDoc.h"
#include "platform/Dialog.h"
#include "platform/profile.h"
#include "platform/sink.h"

namespace {

CMainFrame* g_mainFrame = nullptr;

const char* const kContext = "CMainFrame";

QString Tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// --- toolbar resources -------------------------------------------------------------------------

// One entry of a toolbar: a button (id, no width), a separator (id 0; a width widens it) or a slot
// that an embedded control covers (id and width).
struct BarEntry {
    UINT id;
    int width;
};

// Fields wider than their Windows slots, for the widest values they show whole in Arial: a gap of
// "-99.99pt", a scale of "999.9%", a position of "-999.99mm".
constexpr int kGapWidth = 60;
constexpr int kScaleWidth = 55;
constexpr int kPositionWidth = 65;

constexpr BarEntry kMainBar[] = {
    {ID_FILE_NEW, 0},    {0, 0},         {ID_FILE_OPEN, 0}, {0, 0},         {ID_COMBO_MODEL, 369},
    {0, 0},              {ID_FILE_SAVE, 0}, {0, 0},         {ID_STOCK_TITLE, 0}, {0, 0},
    {ID_EDIT_UNDO, 0},   {ID_EDIT_REDO, 0}, {0, 0},         {ID_THERMAL_PRINT, 0},
};

constexpr BarEntry kTextBar[] = {
    {ID_COMBO_FONT, 190},      {0, 0},                  {ID_AUTO_SIZE, 0},      {ID_MANUAL_SIZE, 0},
    {0, 10},                   {ID_LABEL_FONT_SIZE, 0}, {ID_EDIT_FONT_SIZE, 55}, {ID_SPIN_FONT_SIZE, 16},
    {0, 0},                    {ID_LABEL_LEADING, 0},   {ID_EDIT_LEADING, 55},  {ID_SPIN_LEADING, 16},
    {0, 0},                    {ID_LABEL_CHAR_GAP, 0},  {ID_EDIT_CHAR_GAP, kGapWidth}, {ID_SPIN_CHAR_GAP, 16},
    {0, 0},                    {ID_LABEL_HSCALE, 0},    {ID_EDIT_HSCALE, kScaleWidth},   {ID_SPIN_HSCALE, 16},
    {0, 0},                    {ID_LABEL_VSCALE, 0},    {ID_EDIT_VSCALE, kScaleWidth},   {ID_SPIN_VSCALE, 16},
    {0, 0},                    {ID_BOLD, 0},            {ID_ITALIC, 0},         {ID_UNDERLINE, 0},
    {0, 0},                    {ID_ALIGN_LEFT, 0},      {ID_ALIGN_CENTER, 0},   {ID_ALIGN_RIGHT, 0},
    {ID_ALIGN_JUSTIFY, 0},     {0, 0},                  {ID_RIGHT_TO_LEFT, 0},  {0, 0},
    {ID_LIGATURE, 0},
};
constexpr int kTextBarEntriesLV = 33;  // resource 171: entries 0 to 32

constexpr BarEntry kLineBar[] = {
    {ID_LABEL_THICKNESS, 0}, {ID_EDIT_THICKNESS, 70}, {ID_SPIN_THICKNESS, 16}, {0, 0}, {ID_FILL, 0},
    {ID_FILL_DOTS, 0},       {0, 0},                  {ID_FIX_ASPECT, 0},      {0, 0}, {ID_REVERSAL, 0},
    {0, 0},                  {ID_BRING_TO_FRONT, 0},  {ID_SEND_TO_BACK, 0},
};

constexpr BarEntry kToolsBar[] = {
    {ID_TOOL_SELECT, 0},  {0, 0},           {ID_TOOL_TEXT, 0},       {ID_TOOL_CURVED_TEXT, 0},
    {ID_TOOL_LINE, 0},    {ID_TOOL_RECTANGLE, 0}, {ID_TOOL_ELLIPSE, 0}, {ID_IMPORT_IMAGE, 0},
    {0, 0},               {ID_ZOOM_IN, 0},  {ID_ZOOM_OUT, 0},        {0, 0},
    {ID_SHOW_GRID, 0},    {0, 0},           {ID_SCALE, 0},           {0, 0},
    {ID_BORDER, 0},       {0, 0},           {ID_STOCK_IMAGE, 0},
};

constexpr BarEntry kPositionBar[] = {
    {ID_LABEL_LEFT, 0},     {ID_EDIT_LEFT, kPositionWidth},     {0, 0}, {ID_LABEL_TOP, 0},      {ID_EDIT_TOP, kPositionWidth},
    {0, 0},                 {ID_LABEL_RIGHT, 0},    {ID_EDIT_RIGHT, kPositionWidth},    {0, 0}, {ID_LABEL_BOTTOM, 0},
    {ID_EDIT_BOTTOM, kPositionWidth},   {0, 0},                 {ID_LABEL_CENTER_X, 0}, {ID_EDIT_CENTER_X, kPositionWidth},
    {0, 0},                 {ID_LABEL_CENTER_Y, 0}, {ID_EDIT_CENTER_Y, kPositionWidth}, {0, 0}, {ID_LABEL_WIDTH, 0},
    {ID_EDIT_WIDTH, kPositionWidth},    {0, 0},                 {ID_LABEL_HEIGHT, 0},   {ID_EDIT_HEIGHT, kPositionWidth},
};

constexpr BarEntry kAlignBar[] = {
    {ID_HALIGN_LEFT, 0},  {ID_HALIGN_CENTER, 0}, {ID_HALIGN_RIGHT, 0},  {0, 0},
    {ID_VALIGN_TOP, 0},   {ID_VALIGN_CENTER, 0}, {ID_VALIGN_BOTTOM, 0}, {0, 0},
    {ID_PLACE_CENTER, 0}, {ID_PLACE_HCENTER, 0}, {ID_PLACE_VCENTER, 0}, {0, 0},
    {ID_DISTRIBUTE_VERTICAL, 0}, {ID_DISTRIBUTE_HORIZONTAL, 0},
};

// The string resource of a command: its status prompt and its tooltip. Label buttons of the
// position bar have neither.
struct CommandString {
    UINT id;
    const char* prompt;
    const char* tip;
};

constexpr CommandString kCommandStrings[] = {
    {ID_FILE_NEW, QT_TRANSLATE_NOOP("CMainFrame", "Create a new document"), QT_TRANSLATE_NOOP("CMainFrame", "New")},
    {ID_FILE_OPEN, QT_TRANSLATE_NOOP("CMainFrame", "Open an existing document"), QT_TRANSLATE_NOOP("CMainFrame", "Open")},
    {ID_FILE_CLOSE, QT_TRANSLATE_NOOP("CMainFrame", "Close the active document"), QT_TRANSLATE_NOOP("CMainFrame", "Close")},
    {ID_FILE_SAVE, QT_TRANSLATE_NOOP("CMainFrame", "Save the active document"), QT_TRANSLATE_NOOP("CMainFrame", "Save")},
    {ID_FILE_SAVE_AS, QT_TRANSLATE_NOOP("CMainFrame", "Save the active document with a new name"),
     QT_TRANSLATE_NOOP("CMainFrame", "Save As")},
    {ID_FILE_PRINT, QT_TRANSLATE_NOOP("CMainFrame", "Print the active document"), QT_TRANSLATE_NOOP("CMainFrame", "Print")},
    {ID_FILE_MRU_FILE1, QT_TRANSLATE_NOOP("CMainFrame", "Open this document"), nullptr},
    {ID_EDIT_UNDO, QT_TRANSLATE_NOOP("CMainFrame", "Undo the last action"), QT_TRANSLATE_NOOP("CMainFrame", "Undo")},
    {ID_EDIT_REDO, QT_TRANSLATE_NOOP("CMainFrame", "Redo the previously undone action"), QT_TRANSLATE_NOOP("CMainFrame", "Redo")},
    {ID_WINDOW_CASCADE, QT_TRANSLATE_NOOP("CMainFrame", "Arrange windows so they overlap"),
     QT_TRANSLATE_NOOP("CMainFrame", "Cascade Windows")},
    {ID_WINDOW_TILE_HORZ, QT_TRANSLATE_NOOP("CMainFrame", "Arrange windows as non-overlapping tiles"),
     QT_TRANSLATE_NOOP("CMainFrame", "Tile Windows")},
    {ID_APP_ABOUT, QT_TRANSLATE_NOOP("CMainFrame", "Display program information, version number and copyright"),
     QT_TRANSLATE_NOOP("CMainFrame", "About")},
    {ID_APP_EXIT, QT_TRANSLATE_NOOP("CMainFrame", "Quit the application; prompts to save documents"),
     QT_TRANSLATE_NOOP("CMainFrame", "Exit")},
    {ID_STOCK_TITLE, QT_TRANSLATE_NOOP("CMainFrame", "Stock Title"), QT_TRANSLATE_NOOP("CMainFrame", "Stock Title")},
    {ID_THERMAL_PRINT, QT_TRANSLATE_NOOP("CMainFrame", "Thermal Print"), QT_TRANSLATE_NOOP("CMainFrame", "Thermal Print")},
    {ID_CONFIGURATION, QT_TRANSLATE_NOOP("CMainFrame", "Configuration"), nullptr},
    {ID_SETUP_NETWORK_PRINTER, QT_TRANSLATE_NOOP("CMainFrame", "Setup Network Printer"), nullptr},
    {ID_EXPORT_JPEG, QT_TRANSLATE_NOOP("CMainFrame", "Export to JPEG"), nullptr},
    {ID_FIT_DESIGN_AREA, QT_TRANSLATE_NOOP("CMainFrame", "Fit To Design Area"), nullptr},
    {ID_AUTO_SIZE, QT_TRANSLATE_NOOP("CMainFrame", "Auto Size"), QT_TRANSLATE_NOOP("CMainFrame", "Auto Size")},
    {ID_MANUAL_SIZE, QT_TRANSLATE_NOOP("CMainFrame", "Manual"), QT_TRANSLATE_NOOP("CMainFrame", "Manual")},
    {ID_LABEL_FONT_SIZE, QT_TRANSLATE_NOOP("CMainFrame", "Font Size"), QT_TRANSLATE_NOOP("CMainFrame", "Font Size")},
    {ID_LABEL_LEADING, QT_TRANSLATE_NOOP("CMainFrame", "Laeding"), QT_TRANSLATE_NOOP("CMainFrame", "Leading")},
    {ID_LABEL_CHAR_GAP, QT_TRANSLATE_NOOP("CMainFrame", "Character Gap"), QT_TRANSLATE_NOOP("CMainFrame", "Character Gap")},
    {ID_LABEL_HSCALE, QT_TRANSLATE_NOOP("CMainFrame", "Horizontal Scale"), QT_TRANSLATE_NOOP("CMainFrame", "Horizontal Scale")},
    {ID_LABEL_VSCALE, QT_TRANSLATE_NOOP("CMainFrame", "Vertical Scale"), QT_TRANSLATE_NOOP("CMainFrame", "Vertical Scale")},
    {ID_BOLD, QT_TRANSLATE_NOOP("CMainFrame", "Bold"), QT_TRANSLATE_NOOP("CMainFrame", "Bold")},
    {ID_ITALIC, QT_TRANSLATE_NOOP("CMainFrame", "Italic"), QT_TRANSLATE_NOOP("CMainFrame", "Italic")},
    {ID_UNDERLINE, QT_TRANSLATE_NOOP("CMainFrame", "Underline"), QT_TRANSLATE_NOOP("CMainFrame", "Underline")},
    {ID_ALIGN_LEFT, QT_TRANSLATE_NOOP("CMainFrame", "Align Left"), QT_TRANSLATE_NOOP("CMainFrame", "Align Left")},
    {ID_ALIGN_CENTER, QT_TRANSLATE_NOOP("CMainFrame", "Align Center"), QT_TRANSLATE_NOOP("CMainFrame", "Align Center")},
    {ID_ALIGN_RIGHT, QT_TRANSLATE_NOOP("CMainFrame", "Align Right"), QT_TRANSLATE_NOOP("CMainFrame", "Align Right")},
    {ID_ALIGN_JUSTIFY, QT_TRANSLATE_NOOP("CMainFrame", "Justify"), QT_TRANSLATE_NOOP("CMainFrame", "Justify")},
    {ID_RIGHT_TO_LEFT, QT_TRANSLATE_NOOP("CMainFrame", "Right-to-Left"), QT_TRANSLATE_NOOP("CMainFrame", "Right-to-Left")},
    {ID_LIGATURE, QT_TRANSLATE_NOOP("CMainFrame", "Ligature"), QT_TRANSLATE_NOOP("CMainFrame", "Ligature")},
    {ID_LABEL_THICKNESS, QT_TRANSLATE_NOOP("CMainFrame", "Line Thickness"), QT_TRANSLATE_NOOP("CMainFrame", "Line Thickness")},
    {ID_FILL, QT_TRANSLATE_NOOP("CMainFrame", "Fill"), QT_TRANSLATE_NOOP("CMainFrame", "Fill")},
    {ID_FILL_DOTS, QT_TRANSLATE_NOOP("CMainFrame", "Fill with Dots"), QT_TRANSLATE_NOOP("CMainFrame", "Fill with Dots")},
    {ID_FIX_ASPECT, QT_TRANSLATE_NOOP("CMainFrame", "Fix Aspect Ratio"), QT_TRANSLATE_NOOP("CMainFrame", "Fix Aspect Ratio")},
    {ID_REVERSAL, QT_TRANSLATE_NOOP("CMainFrame", "Reversal"), QT_TRANSLATE_NOOP("CMainFrame", "Reversal")},
    {ID_BRING_TO_FRONT, QT_TRANSLATE_NOOP("CMainFrame", "Bring to Front"), QT_TRANSLATE_NOOP("CMainFrame", "Bring to Front")},
    {ID_SEND_TO_BACK, QT_TRANSLATE_NOOP("CMainFrame", "Send to Back"), QT_TRANSLATE_NOOP("CMainFrame", "Send to Back")},
    {ID_TOOL_SELECT, QT_TRANSLATE_NOOP("CMainFrame", "Selection Tool"), QT_TRANSLATE_NOOP("CMainFrame", "Selection Tool")},
    {ID_TOOL_TEXT, QT_TRANSLATE_NOOP("CMainFrame", "Type Tool"), QT_TRANSLATE_NOOP("CMainFrame", "Type Tool")},
    {ID_TOOL_CURVED_TEXT, QT_TRANSLATE_NOOP("CMainFrame", "Type Tool (curve)"),
     QT_TRANSLATE_NOOP("CMainFrame", "Type Tool (curve)")},
    {ID_TOOL_LINE, QT_TRANSLATE_NOOP("CMainFrame", "Line Tool"), QT_TRANSLATE_NOOP("CMainFrame", "Line Tool")},
    {ID_TOOL_RECTANGLE, QT_TRANSLATE_NOOP("CMainFrame", "Rectangle Tool"), QT_TRANSLATE_NOOP("CMainFrame", "Rectangle Tool")},
    {ID_TOOL_ELLIPSE, QT_TRANSLATE_NOOP("CMainFrame", "Ellipse Tool"), QT_TRANSLATE_NOOP("CMainFrame", "Ellipse Tool")},
    {ID_IMPORT_IMAGE, QT_TRANSLATE_NOOP("CMainFrame", "Import Image"), QT_TRANSLATE_NOOP("CMainFrame", "Import Image")},
    {ID_ZOOM_IN, QT_TRANSLATE_NOOP("CMainFrame", "Zoom In"), QT_TRANSLATE_NOOP("CMainFrame", "Zoom In")},
    {ID_ZOOM_OUT, QT_TRANSLATE_NOOP("CMainFrame", "Zoom Out"), QT_TRANSLATE_NOOP("CMainFrame", "Zoom Out")},
    {ID_SHOW_GRID, QT_TRANSLATE_NOOP("CMainFrame", "Show Grid"), QT_TRANSLATE_NOOP("CMainFrame", "Show Grid")},
    {ID_SCALE, QT_TRANSLATE_NOOP("CMainFrame", "Scale"), QT_TRANSLATE_NOOP("CMainFrame", "Scale")},
    {ID_BORDER, QT_TRANSLATE_NOOP("CMainFrame", "Border"), QT_TRANSLATE_NOOP("CMainFrame", "Border")},
    {ID_STOCK_IMAGE, QT_TRANSLATE_NOOP("CMainFrame", "Stock Image"), QT_TRANSLATE_NOOP("CMainFrame", "Stock Image")},
    {ID_HALIGN_LEFT, QT_TRANSLATE_NOOP("CMainFrame", "Horizontal Align Left"),
     QT_TRANSLATE_NOOP("CMainFrame", "Horizontal Align Left")},
    {ID_HALIGN_CENTER, QT_TRANSLATE_NOOP("CMainFrame", "Horizontal Align Center"),
     QT_TRANSLATE_NOOP("CMainFrame", "Horizontal Align Center")},
    {ID_HALIGN_RIGHT, QT_TRANSLATE_NOOP("CMainFrame", "Horizontal Align Right"),
     QT_TRANSLATE_NOOP("CMainFrame", "Horizontal Align Right")},
    {ID_VALIGN_TOP, QT_TRANSLATE_NOOP("CMainFrame", "Vertical Align Top"), QT_TRANSLATE_NOOP("CMainFrame", "Vertical Align Top")},
    {ID_VALIGN_CENTER, QT_TRANSLATE_NOOP("CMainFrame", "Vertical Align Center"),
     QT_TRANSLATE_NOOP("CMainFrame", "Vertical Align Center")},
    {ID_VALIGN_BOTTOM, QT_TRANSLATE_NOOP("CMainFrame", "Vertical Align Bottom"),
     QT_TRANSLATE_NOOP("CMainFrame", "Vertical Align Bottom")},
    {ID_PLACE_CENTER, QT_TRANSLATE_NOOP("CMainFrame", "Placed in the Center"),
     QT_TRANSLATE_NOOP("CMainFrame", "Placed in the Center")},
    {ID_PLACE_HCENTER, QT_TRANSLATE_NOOP("CMainFrame", "Placed in the Horizontal Center"),
     QT_TRANSLATE_NOOP("CMainFrame", "Placed in the Horizontal Center")},
    {ID_PLACE_VCENTER, QT_TRANSLATE_NOOP("CMainFrame", "Placed in the Vertical Center"),
     QT_TRANSLATE_NOOP("CMainFrame", "Placed in the Vertical Center")},
    {ID_DISTRIBUTE_VERTICAL, QT_TRANSLATE_NOOP("CMainFrame", "Vertical Distribute Space"),
     QT_TRANSLATE_NOOP("CMainFrame", "Vertical Distribute Space")},
    {ID_DISTRIBUTE_HORIZONTAL, QT_TRANSLATE_NOOP("CMainFrame", "Horizontal Distribute Space"),
     QT_TRANSLATE_NOOP("CMainFrame", "Horizontal Distribute Space")},
};

const CommandString* FindCommandString(UINT id)
{
    for (const CommandString& s : kCommandStrings)
        if (s.id == id)
            return &s;
    return nullptr;
}

// --- menu resources ----------------------------------------------------------------------------

// An entry of a popup: a command (id and text; text null: the language entries, which are not
// translated) or a separator (id 0).
struct MenuEntry {
    UINT id;
    const char* text;
};

struct PopupResource {
    const char* caption;
    std::vector<MenuEntry> entries;
};

// The Language entries read the same in every language: each name in English and in its own.
const std::vector<MenuEntry> kLanguageEntries = {
    {ID_LANGUAGE_ENGLISH, nullptr}, {ID_LANGUAGE_SPANISH, nullptr}, {ID_LANGUAGE_ITALIAN, nullptr},
    {ID_LANGUAGE_GERMAN, nullptr},  {ID_LANGUAGE_FRENCH, nullptr},  {ID_LANGUAGE_ARABIC, nullptr},
    {ID_LANGUAGE_THAI, nullptr},
};

QString LanguageEntryText(UINT id)
{
    switch (id) {
    case ID_LANGUAGE_ENGLISH: return QStringLiteral("English");
    case ID_LANGUAGE_SPANISH: return QStringLiteral("Spanish, Español");
    case ID_LANGUAGE_ITALIAN: return QStringLiteral("Italian, Italiano");
    case ID_LANGUAGE_GERMAN: return QStringLiteral("German, Deutsch");
    case ID_LANGUAGE_FRENCH: return QStringLiteral("French, Français");
    case ID_LANGUAGE_ARABIC: return QStringLiteral("Arabic, العربية");
    case ID_LANGUAGE_THAI: return QStringLiteral("Thai, ภาษาไทย");
    default: return QString();
    }
}

std::vector<PopupResource> MenuResource(UINT id)
{
    const MenuEntry help = {ID_APP_ABOUT, QT_TRANSLATE_NOOP("CMainFrame", "&Version Info")};
    if (id == 128)
        return {
            {QT_TRANSLATE_NOOP("CMainFrame", "&File"),
             {{ID_FILE_NEW, QT_TRANSLATE_NOOP("CMainFrame", "&New\tCtrl+N")},
              {ID_FILE_OPEN, QT_TRANSLATE_NOOP("CMainFrame", "&Open\tCtrl+O")},
              {0, nullptr},
              {ID_CONFIGURATION, QT_TRANSLATE_NOOP("CMainFrame", "Configuration")},
              {0, nullptr},
              {ID_SETUP_NETWORK_PRINTER, QT_TRANSLATE_NOOP("CMainFrame", "Setup Network Printer")},
              {0, nullptr},
              {ID_FILE_MRU_FILE1, QT_TRANSLATE_NOOP("CMainFrame", "Recent File")},
              {0, nullptr},
              {ID_APP_EXIT, QT_TRANSLATE_NOOP("CMainFrame", "E&xit")}}},
            {QT_TRANSLATE_NOOP("CMainFrame", "&Help"), {help}},
            {QT_TRANSLATE_NOOP("CMainFrame", "Language "), kLanguageEntries},
        };
    if (id == 129)
        return {
            {QT_TRANSLATE_NOOP("CMainFrame", "&File"),
             {{ID_FILE_NEW, QT_TRANSLATE_NOOP("CMainFrame", "&New\tCtrl+N")},
              {ID_FILE_OPEN, QT_TRANSLATE_NOOP("CMainFrame", "&Open...\tCtrl+O")},
              {ID_FILE_CLOSE, QT_TRANSLATE_NOOP("CMainFrame", "&Close")},
              {ID_FILE_SAVE, QT_TRANSLATE_NOOP("CMainFrame", "&Save\tCtrl+S")},
              {ID_FILE_SAVE_AS, QT_TRANSLATE_NOOP("CMainFrame", "Save &As...")},
              {0, nullptr},
              {ID_EXPORT_JPEG, QT_TRANSLATE_NOOP("CMainFrame", "Export to JPEG\tCtrl+J")},
              {0, nullptr},
              {ID_FILE_PRINT, QT_TRANSLATE_NOOP("CMainFrame", "&Print...\tCtrl+P")},
              {ID_THERMAL_PRINT, QT_TRANSLATE_NOOP("CMainFrame", "Thermal Print\tCtrl+T")},
              {0, nullptr},
              {ID_CONFIGURATION, QT_TRANSLATE_NOOP("CMainFrame", "Configuration")},
              {0, nullptr},
              {ID_FILE_MRU_FILE1, QT_TRANSLATE_NOOP("CMainFrame", "Recent File")},
              {0, nullptr},
              {ID_APP_EXIT, QT_TRANSLATE_NOOP("CMainFrame", "E&xit")}}},
            {QT_TRANSLATE_NOOP("CMainFrame", "&Window"),
             {{ID_WINDOW_CASCADE, QT_TRANSLATE_NOOP("CMainFrame", "&Cascade")},
              {ID_WINDOW_TILE_HORZ, QT_TRANSLATE_NOOP("CMainFrame", "&Tile")}}},
            {QT_TRANSLATE_NOOP("CMainFrame", "&Help"), {help}},
        };
    return {};
}

// Accelerator table 128.
struct Accelerator {
    UINT id;
    std::vector<QKeySequence> keys;
};

std::vector<Accelerator> AcceleratorTable()
{
    const auto ctrl = Qt::CTRL, shift = Qt::SHIFT, alt = Qt::ALT;
    return {
        {ID_BOLD, {ctrl | Qt::Key_B}},
        {ID_TEXT_TO_IMAGE, {ctrl | shift | Qt::Key_T}},
        {ID_FILL_DOTS, {ctrl | shift | Qt::Key_D}},
        {ID_SCALE, {ctrl | Qt::Key_R}},
        {ID_EDIT_COPY, {ctrl | Qt::Key_C, ctrl | Qt::Key_Insert}},
        {ID_EDIT_CUT, {shift | Qt::Key_Delete, ctrl | Qt::Key_X}},
        {ID_EDIT_PASTE, {ctrl | Qt::Key_V, shift | Qt::Key_Insert}},
        {ID_TIFF_EXPORT, {ctrl | shift | alt | Qt::Key_T}},
        {ID_FILE_NEW, {ctrl | Qt::Key_N}},
        {ID_FILE_OPEN, {ctrl | Qt::Key_O}},
        {ID_FILE_PRINT, {ctrl | Qt::Key_P}},
        {ID_FILE_SAVE, {ctrl | Qt::Key_S}},
        {ID_FIT_DESIGN_AREA, {ctrl | shift | alt | Qt::Key_F}},
        {ID_SHOW_GRID, {ctrl | Qt::Key_G}},
        {ID_DOT_EDITOR, {ctrl | shift | Qt::Key_E}},
        {ID_REVERSAL, {ctrl | shift | Qt::Key_I}},
        {ID_ITALIC, {ctrl | Qt::Key_I}},
        {ID_TOUCH_KEYBOARD, {ctrl | Qt::Key_K}},
        {ID_NEXT_PANE, {QKeySequence(Qt::Key_F6)}},
        {ID_PREV_PANE, {shift | Qt::Key_F6}},
        {ID_RESERVE, {ctrl | shift | alt | Qt::Key_R}},
        {ID_SCAN, {ctrl | shift | alt | Qt::Key_S}},
        {ID_THERMAL_PRINT, {ctrl | Qt::Key_T}},
        {ID_ZOOM_IN, {QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)}},
        {ID_ZOOM_OUT, {QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus)}},
        {ID_EXPORT_JPEG, {ctrl | Qt::Key_J}},
    };
}

// The label buttons and the edits they lead to.
constexpr UINT kLabelEdits[][2] = {
    {ID_LABEL_FONT_SIZE, ID_EDIT_FONT_SIZE}, {ID_LABEL_LEADING, ID_EDIT_LEADING},
    {ID_LABEL_CHAR_GAP, ID_EDIT_CHAR_GAP},   {ID_LABEL_HSCALE, ID_EDIT_HSCALE},
    {ID_LABEL_VSCALE, ID_EDIT_VSCALE},       {ID_LABEL_THICKNESS, ID_EDIT_THICKNESS},
    {ID_LABEL_LEFT, ID_EDIT_LEFT},           {ID_LABEL_TOP, ID_EDIT_TOP},
    {ID_LABEL_RIGHT, ID_EDIT_RIGHT},         {ID_LABEL_BOTTOM, ID_EDIT_BOTTOM},
    {ID_LABEL_CENTER_X, ID_EDIT_CENTER_X},   {ID_LABEL_CENTER_Y, ID_EDIT_CENTER_Y},
    {ID_LABEL_WIDTH, ID_EDIT_WIDTH},         {ID_LABEL_HEIGHT, ID_EDIT_HEIGHT},
};

UINT EditOfLabel(UINT label)
{
    for (const auto& pair : kLabelEdits)
        if (pair[0] == label)
            return pair[1];
    return 0;
}

// A separator widened to a width of its own.
class WideSeparator : public QWidget {
public:
    explicit WideSeparator(int width) { setFixedWidth(width); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(palette().color(QPalette::Mid));
        const int x = width() / 2;
        p.drawLine(x, 2, x, height() - 3);
    }
};

// A field of the bars. While the focus is elsewhere it shows its text from the start: a value
// longer than the field loses its end, never its sign or first digits.
class BarEdit : public QLineEdit {
public:
    explicit BarEdit(QWidget* parent) : QLineEdit(parent)
    {
        connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int position) {
            if (position != 0 && window()->focusWidget() != this)
                setCursorPosition(0);
        });
    }

protected:
    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        if (event->reason() != Qt::PopupFocusReason)
            setCursorPosition(0);
    }
};

// A generated menu entry: "&n text", an "&" of the text shown as itself.
QString NumberedEntryText(int index, QString text)
{
    text.replace(u'&', QStringLiteral("&&"));
    return u'&' + QString::number(index + 1) + u' ' + text;
}

// The shown text of a recent file, shortened like the framework's list to about 30 characters.
QString RecentFileText(int index, const QString& path)
{
    QString shown = path;
    if (shown.size() > 30) {
        const int last = path.lastIndexOf(u'/');
        const QString name = path.mid(last + 1);
        const int first = path.indexOf(u'/', 1);
        const QString head = first > 0 && first < last ? path.left(first + 1) : QString();
        shown = !head.isEmpty() && head.size() + 4 + name.size() <= 30 ? head + QStringLiteral(".../") + name : name;
    }
    return NumberedEntryText(index, LeftToRightText(shown));
}

constexpr char kCommandProperty[] = "commandId";
constexpr char kRecentEntryProperty[] = "recentEntry";
constexpr char kWindowEntryProperty[] = "windowEntry";
constexpr size_t kWindowEntries = 9;

// A command of the Window menu's entries of the document windows.
bool IsWindowEntry(UINT id)
{
    return id >= AFX_IDM_FIRST_MDICHILD && id < AFX_IDM_FIRST_MDICHILD + kWindowEntries;
}

// Qt lays the program out right to left when the language's translation says "RTL" here.
[[maybe_unused]] constexpr const char* kLayoutDirection[] = {
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION")};

UINT CommandOf(const QAction* action)
{
    return action->property(kCommandProperty).toUInt();
}

// Deletes the entries of menu made for property; returns the entry of command anchor, or null.
QAction* RemoveGeneratedEntries(QMenu* menu, const char* property, UINT anchor)
{
    QAction* found = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->property(property).toBool())
            delete action;
        else if (CommandOf(action) == anchor)
            found = action;
    }
    return found;
}

// The look of the program's style for lists whose entries drop down below the field, as many as
// the list's most visible items, instead of a pop-up over the field as high as the screen.
class DropDownStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle* DropDownListStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new DropDownStyle;
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

CMenu::~CMenu() = default;

CMainFrame::Hooks& CMainFrame::FrameHooks()
{
    static Hooks hooks;
    return hooks;
}

CMainFrame* GetMainFrame()
{
    return g_mainFrame;
}

void InstallChildFrames(CDocTemplate& docTemplate)
{
    docTemplate.createFrame = [](CDocument& document) {
        CMainFrame* frame = GetMainFrame();
        return frame ? frame->CreateChildFrame(document) : TRUE;
    };
    docTemplate.initialUpdateFrame = [](CDocument& document) {
        for (CDocumentView* view : document.GetViews())
            if (CMDIChildWnd* child = FrameOfView(view)) {
                child->InitialUpdateFrame();
                break;
            }
    };
}

// --- creation ----------------------------------------------------------------------------------

CMainFrame::CMainFrame()
{
    RegisterPrivateFonts(BaseFolder + QStringLiteral("fonts/"));
    g_mainFrame = this;
    m_pPreviousLink = SetMainFrame(this);
    setWindowTitle(QString::fromUtf16(kApplicationTitle));
    setWindowIcon(QIcon(ProgramIcon(32)));
    qApp->installEventFilter(this);
}

CMainFrame::~CMainFrame()
{
    m_bInUpdate = true;  // no update pass while the windows go
    qApp->removeEventFilter(this);
    for (QAction* action : m_commandActions)
        action->disconnect(this);
    m_commandActions.clear();
    // The document windows and their views go before the frame's members they may call.
    delete m_mdiArea;
    m_mdiArea = nullptr;
    SetMainFrame(m_pPreviousLink == this ? nullptr : m_pPreviousLink);
    if (g_mainFrame == this)
        g_mainFrame = nullptr;
}

BOOL CMainFrame::LoadFrame()
{
    LoadMenus();
    return OnCreate() == 0;
}

int CMainFrame::OnCreate()
{
    // 1. The frame's client: the MDI area.
    m_mdiArea = new QMdiArea(this);
    // A closed window leaves the one active before it active, as the document windows' stacking
    // order has it.
    m_mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(m_mdiArea);

    // 2 and 3. Bars, status bar, docking.
    CreateBars();
    if (!m_barMain || !m_barText || !m_barLine || !m_barTools || !m_barPosition || !m_barAlign)
        return -1;
    m_statusMessage = new QLabel(this);
    statusBar()->addWidget(m_statusMessage, 1);
    const char* indicators[] = {"CAP", "NUM", "SCRL"};
    for (int i = 0; i < 3; ++i) {
        // The lock keys' states cannot be read here: the panes show their texts greyed.
        m_statusIndicators[i] = new QLabel(QLatin1String(indicators[i]), this);
        m_statusIndicators[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_statusIndicators[i]->setEnabled(false);
        statusBar()->addPermanentWidget(m_statusIndicators[i]);
    }

    // 4 to 6. Controls, fonts, first texts.
    CreateControls();
    ApplyBarTexts();
    ClearToolbarItem();

    // 7 and 8. The reserve window, hidden; the splash.
    if (FrameHooks().createReserveWindow)
        m_pReserveDlg = FrameHooks().createReserveWindow(*this);
    if (m_pReserveDlg)
        m_pReserveDlg->hide();
    if (FrameHooks().openSplash)
        FrameHooks().openSplash(*this);

    // 9. Dropped files open as documents.
    setAcceptDrops(true);

    CreateAccelerators();
    // The reserve window belongs to the frame: the frame's keys still work while it is active.
    if (m_pReserveDlg)
        m_pReserveDlg->addActions(QList<QAction*>(m_accelerators.begin(), m_accelerators.end()));
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this] { UpdateCmdUI(); });
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &CMainFrame::UpdateCmdUI);
    UpdateCmdUI();
    return 0;
}

QAction* CMainFrame::CommandAction(UINT id, const QString& text, QObject* parent)
{
    auto* action = new QAction(text, parent);
    action->setProperty(kCommandProperty, id);
    action->setIconVisibleInMenu(false);
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    m_commandActions.push_back(action);
    connect(action, &QObject::destroyed, this, [this, action] { std::erase(m_commandActions, action); });
    return action;
}

void CMainFrame::CreateBars()
{
    struct BarResource {
        QToolBar** bar;
        const BarEntry* entries;
        int count;
        QSize image;
        const char* name;
    };
    const int textEntries = Edition == kEditionLV ? kTextBarEntriesLV : int(std::size(kTextBar));
    const BarResource bars[] = {
        {&m_barMain, kMainBar, int(std::size(kMainBar)), {50, 28}, "m_barMain"},
        {&m_barText, kTextBar, textEntries, {20, 20}, "m_barText"},
        {&m_barLine, kLineBar, int(std::size(kLineBar)), {33, 20}, "m_barLine"},
        {&m_barTools, kToolsBar, int(std::size(kToolsBar)), {35, 33}, "m_barTools"},
        {&m_barPosition, kPositionBar, int(std::size(kPositionBar)), {43, 14}, "m_barPosition"},
        {&m_barAlign, kAlignBar, int(std::size(kAlignBar)), {23, 21}, "m_barAlign"},
    };
    for (const BarResource& r : bars) {
        auto* bar = new QToolBar(this);
        bar->setObjectName(QLatin1String(r.name));
        bar->setIconSize(r.image);
        bar->setContextMenuPolicy(Qt::PreventContextMenu);
        for (int i = 0; i < r.count; ++i) {
            const BarEntry& e = r.entries[i];
            QAction* action = nullptr;
            if (e.id == 0 && e.width == 0) {
                action = bar->addSeparator();
            } else if (e.id == 0) {
                action = bar->addWidget(new WideSeparator(e.width));
            } else if (e.width > 0) {
                action = bar->addAction(QString());  // the slot; its control takes the place
                action->setProperty(kCommandProperty, e.id);
            } else {
                action = CommandAction(e.id, QString(), bar);
                bar->addAction(action);
            }
            action->setData(e.width);
        }
        *r.bar = bar;
    }

    // The main, text and line bars stay at the top in this order; the others dock anywhere:
    // the align bar at the bottom, the position bar below it, the tools bar at the left. The
    // bottom area's first row lies at the frame's edge.
    for (QToolBar* bar : {m_barMain, m_barText, m_barLine}) {
        bar->setMovable(false);
        bar->setFloatable(false);
        addToolBar(Qt::TopToolBarArea, bar);
        addToolBarBreak(Qt::TopToolBarArea);
    }
    for (QToolBar* bar : {m_barTools, m_barPosition, m_barAlign})
        bar->setAllowedAreas(Qt::AllToolBarAreas);
    addToolBar(Qt::BottomToolBarArea, m_barPosition);
    addToolBarBreak(Qt::BottomToolBarArea);
    addToolBar(Qt::BottomToolBarArea, m_barAlign);
    addToolBar(Qt::LeftToolBarArea, m_barTools);
    m_barTools->setOrientation(Qt::Vertical);
}

void CMainFrame::CreateControls()
{
    // The widths of the Windows GUI font (Arial's), for which the slots are made: the default font
    // of Linux desktops is wider, and a 96 pt text's "107.7pt" would not show whole.
    m_fontBar = QFont(QStringLiteral("Arial"));
    m_fontBar.setPixelSize(15);
    m_fontPosition = m_fontBar;
    m_fontPosition.setPixelSize(12);
    m_fontModel = QFont(QStringLiteral("Arial"));
    m_fontModel.setPointSizeF(15.0);

    // The slot of id on bar becomes the control, as wide as the slot and 4 pixels lower than a
    // button of the bar.
    auto place = [this](QToolBar* bar, UINT id, QWidget* control) {
        control->setProperty(kCommandProperty, id);
        for (QAction* slot : bar->actions()) {
            if (CommandOf(slot) != id || qobject_cast<QWidgetAction*>(slot))
                continue;
            const int width = slot->data().toInt();
            const int height = bar->iconSize().height() + 2;
            if (qobject_cast<QComboBox*>(control))
                control->setFixedWidth(id == ID_COMBO_FONT ? width - 5 : width);
            else
                control->setFixedSize(width, height);
            QAction* placed = bar->insertWidget(slot, control);
            placed->setProperty(kCommandProperty, id);
            placed->setData(width);
            bar->removeAction(slot);
            delete slot;
            return;
        }
    };
    auto edit = [&](QToolBar* bar, UINT id, const QFont& font) {
        auto* e = new BarEdit(bar);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->setTextMargins(-2, 0, -2, 0);  // the text right inside the border, as a Windows edit has it
        e->setFont(font);
        place(bar, id, e);
        return e;
    };
    auto spin = [&](QToolBar* bar, UINT id, void (CMainFrame::*handler)(int)) {
        auto* s = new CSpinButtonCtrl(bar);
        place(bar, id, s);
        connect(s, &CSpinButtonCtrl::deltaPos, this, handler);
        return s;
    };

    // The lists drop down below their field, 16 entries at most, and take the wheel only while
    // they have the focus.
    auto list = [&](QToolBar* bar, UINT id, const QFont& font) {
        auto* combo = new QComboBox(bar);
        combo->setFont(font);
        combo->setStyle(DropDownListStyle());
        combo->setMaxVisibleItems(16);
        combo->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        WheelOnlyWithFocus(combo);
        place(bar, id, combo);
        return combo;
    };
    m_comboModel = list(m_barMain, ID_COMBO_MODEL, m_fontModel);
    FillStampModelCombo();
    connect(m_comboModel, &QComboBox::activated, this, [this] { OnSelchangeStampModelCombo(); });

    m_comboFont = list(m_barText, ID_COMBO_FONT, m_fontBar);
    FillFontCombo();
    connect(m_comboFont, &QComboBox::activated, this, [this] { OnSelchangeFontCombo(); });

    m_editFontSize = edit(m_barText, ID_EDIT_FONT_SIZE, m_fontBar);
    m_spinFontSize = spin(m_barText, ID_SPIN_FONT_SIZE, &CMainFrame::OnDeltaposFontSizeSpin);
    m_editLeading = edit(m_barText, ID_EDIT_LEADING, m_fontBar);
    m_spinLeading = spin(m_barText, ID_SPIN_LEADING, &CMainFrame::OnDeltaposLeadingSpin);
    m_editCharGap = edit(m_barText, ID_EDIT_CHAR_GAP, m_fontBar);
    m_spinCharGap = spin(m_barText, ID_SPIN_CHAR_GAP, &CMainFrame::OnDeltaposCharGapSpin);
    m_editHScale = edit(m_barText, ID_EDIT_HSCALE, m_fontBar);
    m_spinHScale = spin(m_barText, ID_SPIN_HSCALE, &CMainFrame::OnDeltaposHorizontalScaleSpin);
    m_editVScale = edit(m_barText, ID_EDIT_VSCALE, m_fontBar);
    m_spinVScale = spin(m_barText, ID_SPIN_VSCALE, &CMainFrame::OnDeltaposVerticalScaleSpin);
    m_editThickness = edit(m_barLine, ID_EDIT_THICKNESS, m_fontBar);
    m_spinThickness = spin(m_barLine, ID_SPIN_THICKNESS, &CMainFrame::OnDeltaposLineThicknessSpin);
    m_editLeft = edit(m_barPosition, ID_EDIT_LEFT, m_fontPosition);
    m_editTop = edit(m_barPosition, ID_EDIT_TOP, m_fontPosition);
    m_editRight = edit(m_barPosition, ID_EDIT_RIGHT, m_fontPosition);
    m_editBottom = edit(m_barPosition, ID_EDIT_BOTTOM, m_fontPosition);
    m_editCenterX = edit(m_barPosition, ID_EDIT_CENTER_X, m_fontPosition);
    m_editCenterY = edit(m_barPosition, ID_EDIT_CENTER_Y, m_fontPosition);
    m_editWidth = edit(m_barPosition, ID_EDIT_WIDTH, m_fontPosition);
    m_editHeight = edit(m_barPosition, ID_EDIT_HEIGHT, m_fontPosition);

    ShowNoItemValues();
}

void CMainFrame::ShowNoItemValues()
{
    m_editFontSize->setText(QStringLiteral("10pt"));
    m_editLeading->setText(QStringLiteral("10pt"));
    m_editCharGap->setText(QStringLiteral("0pt"));
    m_editHScale->setText(QStringLiteral("100%"));
    m_editVScale->setText(QStringLiteral("100%"));
    ResetUnitFields();
    SelectDefaultFont();
    ClearToolbarItem();
}

void CMainFrame::ApplyBarTexts()
{
    for (QToolBar* bar : {m_barMain, m_barText, m_barLine, m_barTools, m_barPosition, m_barAlign}) {
        for (QAction* action : bar->actions()) {
            const UINT id = CommandOf(action);
            if (id == 0 || qobject_cast<QWidgetAction*>(action))
                continue;
            action->setIcon(QIcon(ToolbarImage(id, bar->iconSize())));
            const CommandString* s = FindCommandString(id);
            action->setText(s && s->tip ? Tr(s->tip) : QString());
            action->setToolTip(s && s->tip ? Tr(s->tip) : QString());
            action->setStatusTip(s ? Tr(s->prompt) : QString());
        }
    }
    m_statusMessage->setText(Tr(QT_TRANSLATE_NOOP("CMainFrame", "Ready")));
}

void CMainFrame::LoadMenus()
{
    // The old menus may be the ones whose entry runs this (a language command): they go when
    // control is back in the event loop.
    menuBar()->clear();
    for (std::unique_ptr<CMenu>* menu : {&m_pMenuNoDoc, &m_pMenuDoc}) {
        if (*menu)
            for (std::unique_ptr<QMenu>& popup : (*menu)->m_popups)
                popup.release()->deleteLater();
        menu->reset();
    }
    for (UINT id : {129u, 128u}) {
        auto menu = std::make_unique<CMenu>();
        menu->m_nID = id;
        for (const PopupResource& resource : MenuResource(id)) {
            auto popup = std::make_unique<QMenu>(Tr(resource.caption));
            for (const MenuEntry& e : resource.entries) {
                if (e.id == 0) {
                    popup->addSeparator();
                    continue;
                }
                const QString text = e.text ? Tr(e.text) : LanguageEntryText(e.id);
                QAction* action = CommandAction(e.id, text, popup.get());
                if (const CommandString* s = FindCommandString(e.id))
                    action->setStatusTip(Tr(s->prompt));
                popup->addAction(action);
            }
            QMenu* raw = popup.get();
            connect(raw, &QMenu::aboutToShow, this, [this, raw] {
                RebuildRecentFileEntries(raw);
                RebuildWindowEntries(raw);
                UpdateCmdUI();
            });
            menu->m_popups.push_back(std::move(popup));
        }
        (id == 128 ? m_pMenuNoDoc : m_pMenuDoc) = std::move(menu);
    }
    m_nCurrentMenu = 0;
    ShowMenu(HasDocumentWindow() ? 129 : 128);
}

QMenu* CMainFrame::LoadContextMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->addAction(CommandAction(ID_FIT_DESIGN_AREA, Tr(QT_TRANSLATE_NOOP("CMainFrame", "Fit To Design Area")), menu));
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCmdUI);
    return menu;
}

void CMainFrame::ShowMenu(UINT id)
{
    if (m_nCurrentMenu == id)
        return;
    CMenu* menu = id == 128 ? m_pMenuNoDoc.get() : m_pMenuDoc.get();
    if (!menu)
        return;
    menuBar()->clear();
    for (const std::unique_ptr<QMenu>& popup : menu->m_popups)
        menuBar()->addMenu(popup.get());
    m_nCurrentMenu = id;
}

void CMainFrame::RebuildRecentFileEntries(QMenu* menu)
{
    QAction* placeholder = RemoveGeneratedEntries(menu, kRecentEntryProperty, ID_FILE_MRU_FILE1);
    if (!placeholder)
        return;
    const QStringList& paths = theApp.m_RecentFiles.Paths();
    placeholder->setVisible(paths.isEmpty());
    for (int i = 0; i < paths.size() && i < 4; ++i) {
        QAction* entry = CommandAction(ID_FILE_MRU_FILE1 + UINT(i), RecentFileText(i, paths[i]), menu);
        entry->setProperty(kRecentEntryProperty, true);
        entry->setStatusTip(placeholder->statusTip());
        menu->insertAction(placeholder, entry);
    }
}

std::vector<CMDIChildWnd*> CMainFrame::DocumentWindows() const
{
    std::vector<CMDIChildWnd*> windows;
    if (m_mdiArea)
        for (QMdiSubWindow* window : m_mdiArea->subWindowList(QMdiArea::CreationOrder))
            if (auto* child = dynamic_cast<CMDIChildWnd*>(window); child && !child->isHidden())
                windows.push_back(child);
    return windows;
}

CMDIChildWnd* CMainFrame::WindowOfEntry(UINT id) const
{
    const std::vector<CMDIChildWnd*> windows = DocumentWindows();
    const size_t index = id - AFX_IDM_FIRST_MDICHILD;
    return index < windows.size() ? windows[index] : nullptr;
}

void CMainFrame::RebuildWindowEntries(QMenu* menu)
{
    if (!RemoveGeneratedEntries(menu, kWindowEntryProperty, ID_WINDOW_TILE_HORZ))
        return;
    // As the framework's document frame: a separator, then "&1 title" and so on for the first
    // nine document windows in the order they were opened.
    const std::vector<CMDIChildWnd*> windows = DocumentWindows();
    for (size_t i = 0; i < windows.size() && i < kWindowEntries; ++i) {
        if (i == 0)
            menu->addSeparator()->setProperty(kWindowEntryProperty, true);
        QAction* entry =
            CommandAction(AFX_IDM_FIRST_MDICHILD + UINT(i), NumberedEntryText(int(i), windows[i]->windowTitle()), menu);
        entry->setProperty(kWindowEntryProperty, true);
        entry->setStatusTip(Tr(QT_TRANSLATE_NOOP("CMainFrame", "Activate this window")));
        menu->addAction(entry);
    }
}

void CMainFrame::CreateAccelerators()
{
    for (const Accelerator& a : AcceleratorTable()) {
        QAction* action = CommandAction(a.id, QString(), this);
        action->setShortcuts(QList<QKeySequence>(a.keys.begin(), a.keys.end()));
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        m_accelerators.push_back(action);
    }
    // The MDI frame's own keys for its document windows, wherever in the frame the keyboard is:
    // Ctrl+F4 closes the active one (with its save question), Ctrl+F6 and Ctrl+Shift+F6 go on to the
    // next or the one before.
    const auto frameKey = [this](QKeySequence key, auto act) {
        auto* action = new QAction(this);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, act] {
            if (m_mdiArea)
                act(*m_mdiArea);
        });
        addAction(action);
    };
    frameKey(QKeySequence(Qt::CTRL | Qt::Key_F4), [](QMdiArea& area) {
        if (QMdiSubWindow* window = area.activeSubWindow())
            window->close();
    });
    frameKey(QKeySequence(Qt::CTRL | Qt::Key_F6), [](QMdiArea& area) { area.activateNextSubWindow(); });
    frameKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6),
             [](QMdiArea& area) { area.activatePreviousSubWindow(); });
}

void CMainFrame::ReloadLanguageResources()
{
    // Menus 129 and 128 again, 128 shown while no document window is open.
    LoadMenus();
    // The bars' pictures, tooltips and prompts; the controls stay as they are.
    ApplyBarTexts();
    UpdateCmdUI();
}

// --- document windows --------------------------------------------------------------------------

bool CMainFrame::HasDocumentWindow() const
{
    // A window made for a new document shows once the document is made (the model picker runs
    // in between).
    if (m_mdiArea)
        for (QMdiSubWindow* window : m_mdiArea->subWindowList())
            if (!window->isHidden())
                return true;
    return false;
}

CMDIChildWnd* CMainFrame::MDIGetActive() const
{
    return m_mdiArea ? dynamic_cast<CMDIChildWnd*>(m_mdiArea->currentSubWindow()) : nullptr;
}

CGlyphoryDoc* CMainFrame::GetActiveDocument() const
{
    CMDIChildWnd* child = MDIGetActive();
    return child ? child->GetGlyphoryDoc() : nullptr;
}

BOOL CMainFrame::CreateChildFrame(CDocument& document)
{
    CMDIChildWnd* child =
        FrameHooks().createChildFrame ? FrameHooks().createChildFrame(document) : new CMDIChildWnd(document, new QWidget);
    if (!child)
        return FALSE;
    m_mdiArea->addSubWindow(child);
    return TRUE;
}

void CMainFrame::InvalidateActiveView()
{
    if (CMDIChildWnd* child = MDIGetActive())
        child->InvalidateView();
}

void CMainFrame::FocusActiveView()
{
    if (CMDIChildWnd* child = MDIGetActive())
        if (QWidget* view = child->GetActiveView()) {
            // From a floating bar the focus goes back into the frame's window.
            if (!view->window()->isActiveWindow())
                view->window()->activateWindow();
            view->setFocus();
        }
}

// --- commands ----------------------------------------------------------------------------------

CMDIChildWnd* CMainFrame::CommandWindow() const
{
    // A window made for a new document takes commands once it shows (the model picker runs
    // in between).
    CMDIChildWnd* child = MDIGetActive();
    return child && !child->isHidden() ? child : nullptr;
}

CCmdUI CMainFrame::QueryCmdUI(UINT id)
{
    CCmdUI ui(id);
    CMDIChildWnd* child = CommandWindow();
    const bool handled = (child && child->OnUpdateCmdUI(ui)) || OnUpdateCmdUI(ui) || theApp.OnUpdateCmdUI(ui);
    if (!handled)
        ui.m_bEnabled = FALSE;
    return ui;
}

void CMainFrame::OnCommand(UINT id)
{
    if (!QueryCmdUI(id).m_bEnabled)
        return;
    if (CMDIChildWnd* child = CommandWindow(); child && child->OnCmdMsg(id))
        return;
    if (OnCmdMsg(id))
        return;
    theApp.OnCmdMsg(id);
}

void CMainFrame::UpdateCmdUI()
{
    if (m_bInUpdate || !m_mdiArea)
        return;
    m_bInUpdate = true;
    const bool documents = HasDocumentWindow();
    if (m_bHadDocumentWindow && !documents)
        ShowNoItemValues();
    m_bHadDocumentWindow = documents;
    ShowMenu(documents ? 129 : 128);

    std::set<UINT> ids;
    for (QAction* action : m_commandActions)
        ids.insert(CommandOf(action));
    std::map<UINT, CCmdUI> states;
    for (UINT id : ids)
        states.emplace(id, QueryCmdUI(id));
    for (QAction* action : std::vector<QAction*>(m_commandActions)) {
        const CCmdUI& ui = states.at(CommandOf(action));
        action->setEnabled(ui.m_bEnabled);
        if (ui.m_bCheckSet) {
            action->setCheckable(true);
            action->setChecked(ui.m_nCheck != 0);
        } else if (action->isChecked()) {
            // No target gave it a state, as with no document: it shows none.
            action->setChecked(false);
        }
    }
    m_bInUpdate = false;
}

std::vector<QAction*> CMainFrame::CommandActions(UINT id) const
{
    std::vector<QAction*> found;
    for (QAction* action : m_commandActions)
        if (CommandOf(action) == id)
            found.push_back(action);
    return found;
}

BOOL CMainFrame::OnCmdMsg(UINT id)
{
    if (EditOfLabel(id)) {
        OnLabelButton(id);
        return TRUE;
    }
    if (IsWindowEntry(id)) {
        if (CMDIChildWnd* window = WindowOfEntry(id))
            window->ActivateFrame();
        return TRUE;
    }
    switch (id) {
    case ID_TOUCH_KEYBOARD: StartTouchKeyboard(); return TRUE;
    case ID_WINDOW_CASCADE: m_mdiArea->cascadeSubWindows(); return TRUE;
    case ID_WINDOW_TILE_HORZ: m_mdiArea->tileSubWindows(); return TRUE;
    case ID_APP_EXIT: close(); return TRUE;
    default: return FALSE;
    }
}

BOOL CMainFrame::OnUpdateCmdUI(CCmdUI& ui)
{
    if (ui.m_nID == ID_LABEL_CHAR_GAP) {
        OnUpdateCharGap(&ui);
        return TRUE;
    }
    if (EditOfLabel(ui.m_nID))
        return TRUE;
    if (IsWindowEntry(ui.m_nID)) {
        CMDIChildWnd* window = WindowOfEntry(ui.m_nID);
        ui.Enable(window != nullptr);
        ui.SetCheck(window && window == MDIGetActive() ? 1 : 0);
        return TRUE;
    }
    switch (ui.m_nID) {
    case ID_WINDOW_CASCADE:
    case ID_WINDOW_TILE_HORZ: ui.Enable(MDIGetActive() != nullptr); return TRUE;
    case ID_TOUCH_KEYBOARD:
    case ID_APP_EXIT: return TRUE;
    default: return FALSE;
    }
}

void CMainFrame::OnUpdateCharGap(CCmdUI* ui)
{
    CStamper* face = ActiveFace();
    ui->Enable(!(face && face->m_pCurrent && face->m_pCurrent->m_nKind == kItemCurvedText));
}

QLineEdit* CMainFrame::EditOf(UINT id) const
{
    for (QLineEdit* e : {m_editFontSize, m_editLeading, m_editCharGap, m_editHScale, m_editVScale, m_editThickness,
                         m_editLeft, m_editTop, m_editRight, m_editBottom, m_editCenterX, m_editCenterY, m_editWidth,
                         m_editHeight})
        if (e && e->property(kCommandProperty).toUInt() == id)
            return e;
    return nullptr;
}

void CMainFrame::OnLabelButton(UINT id)
{
    if (QLineEdit* edit = EditOf(EditOfLabel(id))) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();  // the caret ends the selection and is scrolled into view
    }
}

// --- closing and dropped files -----------------------------------------------------------------

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_comboFont && m_comboFont->currentIndex() >= 0)
        Profile().WriteProfileString(QString::fromUtf16(kSectionSettings), QStringLiteral("Font"),
                                     m_comboFont->currentText());
    if (!DocManager().SaveAllModified()) {
        event->ignore();
        return;
    }
    DocManager().CloseAllDocuments();
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    activateWindow();
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            DocManager().OpenDocumentFile(url.toLocalFile());
    event->acceptProposedAction();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::Wheel)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // The frame's own windows: the frame and its floating bars.
    QWidget* window = widget ? widget->window() : nullptr;
    if (!window || (window != this && !(qobject_cast<QToolBar*>(window) && window->parentWidget() == this)))
        return false;
    if (event->type() == QEvent::Wheel) {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        return delta != 0 && OnMouseWheel(delta);
    }
    // A key goes first to the focus widget; its parents see it only when it is not taken.
    const auto* key = static_cast<QKeyEvent*>(event);
    // Accelerators of keypad keys: X11's key lookup drops the keypad from a shortcut's candidates,
    // so they are matched here.
    if (widget == QApplication::focusWidget() && (key->modifiers() & Qt::KeypadModifier))
        for (QAction* accelerator : m_accelerators)
            if (accelerator->shortcuts().contains(QKeySequence(key->keyCombination()))) {
                OnCommand(CommandOf(accelerator));
                return true;
            }
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (widget != QApplication::focusWidget() || (!enter && !tab))
        return false;
    CMDIChildWnd* child = MDIGetActive();
    QWidget* view = child ? child->GetActiveView() : nullptr;
    if (!view || widget == view || view->isAncestorOf(widget))
        return false;
    OnEnterOrTab(enter);
    // Tab and Shift+Tab move nothing, as in a bar's edit on Windows: the focus stays in the field,
    // so the next Tab applies no other field's text. Ctrl+Tab goes on to the document windows.
    return tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}
