// CStamper: a stamp face — its model, size, border and items in drawing order.
#pragma once

#include <QString>

#include "model/Item.h"
#include "model/OwnedList.h"
#include "model/RuntimeClass.h"
#include "platform/win.h"

class CBitmap;
class CDC;

// Mouse key flags of the view's mouse messages.
#ifndef MK_SHIFT
#define MK_SHIFT 0x0004
#endif
#ifndef MK_CONTROL
#define MK_CONTROL 0x0008
#endif

// "This file cannot be imported!": a picture file the kit cannot read or convert.
void ReportNotImported();

class CStamper : public CObject {
public:
    CStamper();
    ~CStamper() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }
    void Serialize(CArchive& ar) override;

    BOOL IsRoundModel() const;

    // Drawing into a context mapped at 0.01 mm per unit with the face's top left at (0, 0); each
    // restores what it changes in the context.
    // The border, the items in list order with their trackers, the current item's tracker last;
    // output pass 1 draws only images and reversed shapes.
    void Draw(CDC* dc);
    void DrawBorder(CDC* dc) const;
    // Grid lines (bLines), their labels (bLabels with bLines) and always the face outline.
    void DrawGrid(CDC* dc, BOOL bLines, BOOL bLabels) const;
    // The date window of model M32; nothing for other models.
    void DrawDateArea(CDC* dc) const;

    // New items at a point, appended on top and made current. Text, curved text and shapes
    // deselect everything first and start with an empty rectangle.
    void AddText(int x, int y, BOOL bAutoSize);
    void AddCurvedText(int x, int y);
    void AddShape(int x, int y, int kind);
    // Image items. A 1-bit bitmap at dpi (600 when 0), placed at (x, y); a built-in bitmap at
    // 600 dpi at the origin. FALSE, with nothing added, for a bitmap that is missing or not 1-bit.
    BOOL AddBitmapItem(const CBitmap* bitmap, int dpi, int x, int y);
    BOOL AddResourceBitmap(int id);
    BOOL AddDotCheckPattern();
    // A TIFF work file (deleted once read), or any picture through the imaging kit. A picture that
    // the kit cannot read or convert gives FALSE without a message, unless bReport asks for the
    // message that a TIFF which cannot be read back always gets.
    BOOL ImportImage(const QString& path, BOOL bGrey);
    BOOL ImportImageFile(const QString& path, BOOL bReport = FALSE);
    // "Temp.tif" among the work files: a picture as the kit converted it for the import.
    static QString ConvertedWorkFile();
    // Writes the picture at path there in 8-bit grey, after removing what an earlier import or
    // probe left; FALSE when the kit cannot read, convert or write it.
    static BOOL ConvertToWorkFile(const QString& path);
    // The current image scaled to the face and centred with the other selected items.
    void FitImage();

    BOOL HasSelection() const;       // something that Delete would remove
    int GetSelectedCount() const;
    void DeleteSelected();
    void DeleteAll();                // no current item afterwards
    void SelectAll(BOOL bSelect);
    void SelectInRect(RECT rect);
    BOOL ClickSelect(UINT flags, int x, int y, int tol);
    void ClickText(int x, int y);
    void DragText(int x, int y);
    BOOL SelectNext();
    BOOL SelectPrevious();
    void FindFirstSelected();
    BOOL IsTextSelected() const;

    // Arranging the selection: align to the current item (types 1 left, 2 centre, 3 right,
    // 4 top, 5 middle, 6 bottom), equal gaps, centring on the face.
    void AlignSelected(int type);
    void DistributeHorizontally();
    void DistributeVertically();
    void CenterEach(BOOL bH, BOOL bV);
    void CenterGroup(BOOL bH, BOOL bV);

    // Property appliers. Text attributes go to the edit targets (CItem::HasEditTarget), the line
    // thickness to the selected shapes; with delta 0 the value is set, else delta is added and the
    // item keeps its own minimum. Size and leading switch the item's Auto Size off.
    void SetCharGap(double value, double delta);
    void SetFontFace(const QString& face);
    void SetFontSize(double value, double delta);
    void SetLeading(double value, double delta);     // text items only, not curved text
    void SetHorizontalScale(double value, double delta);
    void SetVerticalScale(double value, double delta);
    void SetLineThickness(double value, double delta);
    // Alignment n (1..4) on every text item's own paragraphs, and for new text; the writing modes
    // on the text items that are selected or have a caret (new text then aligns right or left).
    void SetAlignment(int n);
    void ToggleRightToLeft();
    void ToggleLigature();
    // Position and size of every selected item, in mm truncated to 0.01 mm; the others keep the
    // item's size (width and height as stored, so a line keeps its direction). Width and height
    // move the right or bottom edge, with no minimum and without normalising.
    void SetLeft(double v);
    void SetRight(double v);
    void SetTop(double v);
    void SetBottom(double v);
    void SetCenterX(double v);
    void SetCenterY(double v);
    void SetWidth(double v);
    void SetHeight(double v);

    // Copy, Cut and Paste: the selected characters of the current text through the system
    // clipboard, else the selected items through the application's item clipboard. Pastes land
    // m_nPasteOffset right of and below the copies, 1 mm further each time.
    void Copy();
    void Cut();
    void Paste();

    // Hit tests, moves and handle drags (from m_ptAnchor and the items' drag origins).
    BOOL HitTestText(int x, int y) const;
    int HitTestHandles(int x, int y, int tol) const;
    void MoveSelected(int x, int y);
    void SnapRect(RECT& rect, int handle) const;
    // bNewItem: the item is being drawn by a tool; it then flips across its press point as a
    // rectangle does, whatever its kind, so that it can be drawn in any direction.
    int DragHandle(UINT flags, int handle, int x, int y, BOOL bNewItem = FALSE);

    // Stored in files. The sizes are the document's to set.
    QString m_strModel;           // key into the stamp-model table
    int m_nWidth = 0;             // 0.01 mm
    int m_nHeight = 0;
    int m_nCanvasWidth = 0;       // design area around the face, 0.01 mm
    int m_nCanvasHeight = 0;
    int m_nBorder = 0;            // 0 none, 1 plain (an ellipse on round models), 2 rounded rectangle
    double m_dBorderLine = 0.5;   // mm
    double m_dBorderWidth = 0.0;  // mm, centred on the face
    double m_dBorderHeight = 0.0;
    double m_dBorderRadiusX = 2.0;  // mm, corners of border 2
    double m_dBorderRadiusY = 2.0;
    OwnedList<CItem> m_items;     // drawing order

    // Run time.
    CItem* m_pCurrent = nullptr;  // last created, clicked or tabbed to; in m_items or null
    int m_nAlign = 2;             // alignment of new text: 1 left, 2 centre, 3 right, 4 justify
    int m_nPasteOffset = 0;       // 0.01 mm
    POINT m_ptAnchor;             // mouse-down point of moves, drags and drag selections
};

// Appends to dst a copy (CopyItem) of every item of src, in order; the copy of src's current item
// becomes dst's current item (null when src has none). dst's face fields and items stay.
void CopyStamperItems(const CStamper& src, CStamper& dst);

// Model codes of old files and what they are read as.
QString ModernModelCode(const QString& code);
