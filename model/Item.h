// CItem: one element of a face (text, curved text, line, rectangle, ellipse or image) with its
// characters and picture.
#pragma once

#include <cstdint>
#include <memory>

#include "model/Char.h"
#include "model/ImageBlock.h"
#include "model/OwnedList.h"
#include "model/RuntimeClass.h"
#include "platform/win.h"

class CDC;
class CFont;
class CPen;
struct TEXTMETRIC;

// m_nKind
inline constexpr int kItemText = 1;
inline constexpr int kItemCurvedText = 2;
inline constexpr int kItemLine = 3;
inline constexpr int kItemRectangle = 4;
inline constexpr int kItemEllipse = 5;
inline constexpr int kItemImage = 6;

// Hit codes: what lies under a point, and the view's editing mode while it is dragged.
inline constexpr int kHitNothing = 0;
inline constexpr int kHitText = 1;          // inside a text box or on the ring of curved text
inline constexpr int kHitMove = 10;
inline constexpr int kHitLeft = 11;
inline constexpr int kHitTop = 12;
inline constexpr int kHitRight = 13;
inline constexpr int kHitBottom = 14;
inline constexpr int kHitTopLeft = 15;
inline constexpr int kHitTopRight = 16;
inline constexpr int kHitBottomLeft = 17;
inline constexpr int kHitBottomRight = 18;
inline constexpr int kHitLineStart = 19;    // (left, top)
inline constexpr int kHitLineEnd = 20;      // (right, bottom)
inline constexpr int kHitRadius = 21;       // corner radius of a rectangle
inline constexpr int kHitArcStart = 22;
inline constexpr int kHitArcEnd = 23;
inline constexpr int kHitArcSide = 24;      // curved text outside or inside the ellipse

class CItem : public CObject {
public:
    CItem();
    ~CItem() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }
    void Serialize(CArchive& ar) override;

    BOOL IsText() const { return m_nKind == kItemText || m_nKind == kItemCurvedText; }
    BOOL IsShape() const { return m_nKind >= kItemLine && m_nKind <= kItemEllipse; }

    // Text editing. The caret is the character after which typing inserts (the start marker:
    // before the first character); a mouse selection runs between m_pAnchor and the caret.
    int GetSelectedCharCount() const;        // markers included
    CChar* GetFirstChar() const;             // the second element, else the start marker
    CChar* GetFirstSelectedChar() const;     // neither a marker nor a line end; or null
    int GetCaretLineAlignment() const;       // of the paragraph of the selection or the caret
    BOOL HasEditTarget() const;              // the text appliers act on this item
    void SelectAllChars(BOOL select);        // FALSE also ends editing (no caret)
    // Boxed text: the caret from a point, and the selection from the anchor to a point, by the
    // laid-out character boxes.
    void SetCaretFromPoint(int x, int y);
    void SelectToPoint(int x, int y);
    // Arrow keys: dx steps by character (mirrored in right-to-left text), dy by line to the box
    // edge nearest the caret's; shift extends or shrinks the selection.
    void MoveCaret(BOOL shift, int dx, int dy);
    // Backspace (TRUE) or Delete: the selection, else the character before or after the caret.
    void DeleteChars(BOOL backspace);
    void DeleteCharBeforeCaret();
    void DeleteCharAfterCaret();
    void DeleteSelectedChars();
    // The selected text to the system clipboard, and the clipboard's text in at the caret.
    void CopyToClipboard() const;
    void PasteText();

    // Attribute setters: on every character of an item selected as a whole, else on the selected
    // ones (each setter's own rule). With delta 0 the value is set, else delta is added.
    void ToggleBold();
    void ToggleItalic();
    void ToggleUnderline();
    void SetFontName(const QString& name);
    void SetFontSize(double value, double delta);
    void SetCharGap(double value, double delta);
    void SetHorizontalScale(double value, double delta);
    void SetVerticalScale(double value, double delta);
    void SetLeading(double value, double delta);
    void SetAlignment(int align);
    void SetLineThickness(double value, double delta);
    void ToggleRightToLeft();
    void ToggleLigature();

    // The selection tracker on screen: frame, guides and handle squares (nothing on output).
    void DrawTracker(CDC* dc) const;

    // Hit tests in 0.01 mm; tol is half a handle's side. The handle tests return hit codes.
    BOOL HitTest(int x, int y, int tol) const;
    BOOL HitTestText(int x, int y, int tol) const;
    BOOL HitTestLine(int x, int y) const;
    BOOL HitTestRectangle(int x, int y) const;
    BOOL HitTestEllipse(int x, int y) const;
    BOOL HitTestCurvedText(int x, int y) const;  // on the ring of the text along the arc
    int HitTestHandleText(int x, int y, int tol, BOOL sizing, BOOL isCurrent) const;
    int HitTestHandleCurvedText(int x, int y, int tol, BOOL sizing, BOOL isCurrent) const;
    int HitTestHandleEllipse(int x, int y, int tol, BOOL sizing) const;
    int HitTestHandleLine(int x, int y, int tol, BOOL sizing) const;
    int HitTestHandleRectangle(int x, int y, int tol, BOOL sizing) const;
    int HitTestHandleImage(int x, int y, int tol, BOOL sizing) const;

    // Replaces the image block by a zero-filled one of bytes bytes at m_pImageBits and sets
    // m_nImageBytes; returns null and leaves no image when bytes is 0 or less or no memory is there.
    BYTE* AllocImage(int bytes);
    // No image block, m_pImageBits null, m_nImageBytes 0.
    void FreeImage();

    // Fonts and measuring. Sizes in points become 0.01 mm as size x 0.352777777 x 100; the extents
    // are measured at 100 pt and scaled to the character's size. The font is the caller's to
    // select, restore and delete.
    std::unique_ptr<CFont> CreateCharFont(CDC* dc, const CChar* ch) const;
    // A character's drawing font selected into dc for the life of the object, then restored and
    // deleted.
    class CharFontScope {
    public:
        CharFontScope(CDC* dc, const CItem& item, const CChar* ch);
        ~CharFontScope();
        CharFontScope(const CharFontScope&) = delete;
        CharFontScope& operator=(const CharFontScope&) = delete;
        TEXTMETRIC Metrics() const;

    private:
        CDC* m_dc;
        std::unique_ptr<CFont> m_font;
        CFont* m_old = nullptr;
    };
    int GetAverageCharWidth(CDC* dc, const CChar* ch) const;
    SIZE GetCharExtent(CDC* dc, const CChar* ch) const;
    SIZE GetStringExtent(CDC* dc, const CChar* ch, const QString& text) const;
    // Sum of the widths of all characters but the start marker, without gaps.
    int GetTextWidth(CDC* dc) const;

    // Shapes and images, by the render flags. The pen is the caller's to select and delete.
    std::unique_ptr<CPen> CreateItemPen() const;
    void DrawLine(CDC* dc) const;
    void DrawRectangle(CDC* dc) const;
    void DrawEllipse(CDC* dc) const;
    void DrawImage(CDC* dc) const;

    // Colours of the item's elements by the render flags: shape outlines and solid fills, the
    // black dots of a 1-bit image, and a character of a text or curved-text item.
    COLORREF ShapeColor() const;
    COLORREF ImageDotColor() const;
    COLORREF CharColor(const CChar& ch) const;

    // The ellipse inscribed in rect. Angles in degrees: 0 left of the centre, 90 above, 180 right,
    // 270 below. The point where the ray from the centre at angle meets the ellipse (0.01 mm), and
    // the distance from the centre to it.
    static void GetEllipsePointAtAngle(const RECT& rect, double angle, double& x, double& y);
    static double GetEllipseRadiusAtAngle(const RECT& rect, double angle);

    // Text layouts of a text item. Each lays the characters out afresh in m_rect, writes their
    // run-time fields (soft breaks, boxes, baselines, caret segments, line figures) and draws
    // them into a context of 0.01 mm units. DrawText chooses by layout, Auto Size and mode.
    void DrawText(CDC* dc);
    void DrawBoxText(CDC* dc);
    void DrawBoxTextRightToLeft(CDC* dc);
    void DrawBoxTextLigature(CDC* dc);
    void DrawFreeText(CDC* dc);
    void DrawAutoSizeText(CDC* dc);
    void DrawAutoSizeTextRightToLeft(CDC* dc);
    void DrawAutoSizeTextLigature(CDC* dc);
    // Each line start's alignment and leading to the other characters of its line.
    void PropagateLineAttributes();
    // The bottom of m_rect to the last character's box bottom.
    void FitBottomToText();

    // Curved text along the ellipse inscribed in m_rect, angles as above. The angle of a point
    // about the centre (0 at the centre itself), the direction of the ellipse at an angle, and
    // the length of the arc from the start to the end angle (0.01 mm).
    double GetAngleOfPoint(POINT pt) const;
    double GetTangentAngle(double angle) const;
    double GetTextPathLength() const;
    void DrawCurvedText(CDC* dc);
    // Place and draw the characters from the start angle (or backwards from the end angle),
    // spacing 0.01 mm between neighbours.
    void LayoutCurvedText(CDC* dc, double length, double spacing);
    void LayoutCurvedTextReversed(CDC* dc, double length, double spacing);
    // The caret from the angle of a point, and the selection between the angles of two points.
    void SetCaretFromAngle(POINT pt);
    void SelectArcRange(POINT first, POINT second);

    COLORREF m_crWarning = RGB(200, 0, 0);  // on-screen characters below the minimum size
    OwnedList<CChar> m_chars;               // reading order; text starts with the start marker
    BOOL m_bDirty = 0;                      // text changed since the last layout
    int m_nKind = 0;                        // kItemText ... kItemImage; the creator's to set
    RECT m_rect;                            // bounds, 0.01 mm; a line's end points
    int m_nLayout = 1;                      // 1 boxed, 0 free (only from files)
    BOOL m_bFill = 0;                       // shapes filled; text drawn reversed
    int m_nPenStyle = 1;                    // 1 solid, 2 dash, 3 dash-dot
    int m_nCornerStyle = 1;                 // 1 mitred joins and flat ends, else round
    int m_nMode = 0;                        // shapes: reversed when not 0; text: 0, 1 RTL, 2 ligature
    double m_dThickness = 0.5;              // mm
    double m_dDash = 1.0;                   // mm, pen styles 2 and 3; neither stored nor copied
    double m_dGap = 0.5;                    // mm
    double m_dDot = 0.2;                    // mm
    double m_dStartAngle = 45.0;            // degrees
    double m_dEndAngle = 45.0;              // degrees; equal angles: the whole ellipse
    int m_nArcDir = 1;                      // curved text 1 outside, 2 inside; see the drawing
    double m_dRadiusX = 0.0;                // mm, rectangle corners
    double m_dRadiusY = 0.0;
    int m_nImageWidth = 0;                  // pixels
    int m_nImageHeight = 0;
    BOOL m_bFixAspect = 0;                  // resizing keeps the aspect ratio
    int m_nImageBytes = 0;                  // size of the image block
    ImageBlock m_hImage;                    // the image bytes, rows top to bottom
    BYTE* m_pImageBits = nullptr;           // m_hImage's bytes
    BOOL m_bGreyImage = 0;                  // 1: B, G, R, unused per pixel; 0: 1 bit per pixel
    BOOL m_bAutoSize = 0;                   // text size follows the box
    std::unique_ptr<CItem> m_pDragOrigin;   // copy taken at mouse-down
    BOOL m_bSelected = 0;
    CChar* m_pCaret = nullptr;              // character before the insertion point, or null
    CChar* m_pAnchor = nullptr;             // where a mouse text selection started
};

// Screen colours of text being edited or selected.
inline constexpr COLORREF kCaretTextColor = 0xA04040;        // characters of an item with a caret
inline constexpr COLORREF kSelectedCharBackColor = 0xFFDCDC;  // behind selected characters
inline constexpr COLORREF kSelectedBaselineColor = 0xFFC4C4;  // baseline under a selected text item
inline constexpr COLORREF kLineEndMarkColor = 0xFF0000;       // return arrow while editing
inline constexpr COLORREF kFreeTextFrameColor = 0xFF0000;     // frame of free-layout text being edited

// Bytes of one image row: the width rounded up to 16 pixels / 8 for 1-bit images, 4 × width for
// grey ones.
inline std::int64_t ImageRowBytes(std::int64_t width, bool grey)
{
    return grey ? width * 4 : (width + 15) / 16 * 2;
}

// dst is a freshly made item. Copies everything but the warning colour, the dirty flag, the dash
// lengths (set to their starting values), the drag origin and the selection anchor; gives dst its
// own image block and characters, and the copy of src's caret character as its caret.
void CopyItem(const CItem& src, CItem& dst);
