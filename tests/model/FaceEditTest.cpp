// The face's editing operations: new items, pictures, deleting, selecting and arranging.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <cstring>

#include "tests/support/TestSupport.h"
#include "app/AppState.h"
#include "app/ImageKitBinding.h"
#include "imaging/Tiff.h"
#include "model/MainFrameLink.h"
#include "FaceFixtures.h"
#include "model/Stamper.h"

namespace {

// The main frame's toolbar values for new items, installed for one test.
class FrameStandIn : public CMainFrameLink {
public:
    FrameStandIn() : m_previous(SetMainFrame(this)) {}
    ~FrameStandIn() override { SetMainFrame(m_previous); }
    QString GetFontNameValue() override { return QStringLiteral("DejaVu Sans"); }
    double GetCharGapValue() override { return 0.7; }
    double GetLineThicknessValue() override { return 0.8; }

private:
    CMainFrameLink* m_previous;
};

CItem* AddBox(CStamper& face, int left, int top, int width, int height, bool selected = true)
{
    return AddItem(face, kItemRectangle, RECT{left, top, left + width, top + height}, selected);
}

CChar* AddChar(CItem& item, char16_t code)
{
    auto* c = new CChar;
    c->m_nCode = code;
    item.m_chars.AddTail(c);
    return c;
}

std::unique_ptr<CBitmap> Mono(int w, int h)
{
    auto b = std::make_unique<CBitmap>();
    b->CreateBitmap(w, h, 1, 1, nullptr);
    for (std::size_t i = 0; i < b->ByteCount(); ++i)
        b->Bits()[i] = BYTE(i * 37);
    return b;
}

TEST(FaceCreate, NewItemsTakeTheToolbarValuesAndBecomeCurrent)
{
    FrameStandIn frame;
    CStamper face;
    CItem* old = AddBox(face, 0, 0, 100, 100);
    face.m_nAlign = 3;

    face.AddText(120, 340, TRUE);
    CItem* text = face.m_items.GetTail();
    EXPECT_FALSE(old->m_bSelected);
    EXPECT_EQ(face.m_pCurrent, text);
    EXPECT_EQ(text->m_nKind, kItemText);
    EXPECT_TRUE(text->m_bSelected);
    EXPECT_TRUE(text->m_bAutoSize);
    EXPECT_EQ(text->m_rect, (RECT{120, 340, 120, 340}));
    ASSERT_EQ(text->m_chars.GetCount(), 1);
    const CChar* marker = text->m_chars.GetHead();
    EXPECT_EQ(text->m_pCaret, marker);
    EXPECT_EQ(marker->m_nCode, 0);
    EXPECT_EQ(marker->m_strFace, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(marker->m_dSize, 10.0);
    EXPECT_EQ(marker->m_dLeading, 10.0);
    EXPECT_EQ(marker->m_dCharGap, 0.7);
    EXPECT_EQ(marker->m_nAlign, 3);

    // Curved text: the upper half ellipse, justified, and justification for the next text.
    face.AddCurvedText(5, 6);
    CItem* curved = face.m_items.GetTail();
    EXPECT_FALSE(text->m_bSelected);
    EXPECT_EQ(text->m_pCaret, nullptr);
    EXPECT_EQ(face.m_pCurrent, curved);
    EXPECT_EQ(curved->m_nKind, kItemCurvedText);
    EXPECT_EQ(curved->m_dStartAngle, 0.0);
    EXPECT_EQ(curved->m_dEndAngle, 180.0);
    EXPECT_FALSE(curved->m_bAutoSize);
    marker = curved->m_chars.GetHead();
    EXPECT_EQ(curved->m_pCaret, marker);
    EXPECT_TRUE(marker->m_strFace.isEmpty());
    EXPECT_EQ(marker->m_dLeading, 0.0);
    EXPECT_EQ(marker->m_dCharGap, 0.7);
    EXPECT_EQ(marker->m_nAlign, 4);
    EXPECT_EQ(face.m_nAlign, 4);

    face.AddShape(7, 8, kItemEllipse);
    CItem* shape = face.m_items.GetTail();
    EXPECT_EQ(shape->m_nKind, kItemEllipse);
    EXPECT_EQ(shape->m_dThickness, 0.8);
    EXPECT_EQ(shape->m_rect, (RECT{7, 8, 7, 8}));
    EXPECT_TRUE(shape->m_bSelected);
    EXPECT_TRUE(shape->m_chars.IsEmpty());
    EXPECT_EQ(face.m_items.GetCount(), 4);
}

TEST(FaceCreate, BitmapItemsAtTheirResolution)
{
    CStamper face;
    CItem* old = AddBox(face, 0, 0, 100, 100);
    auto bitmap = Mono(100, 50);

    ASSERT_TRUE(face.AddBitmapItem(bitmap.get(), 300, 10, 20));
    CItem* image = face.m_items.GetTail();
    EXPECT_TRUE(old->m_bSelected);  // bitmap items leave the selection alone
    EXPECT_EQ(face.m_pCurrent, image);
    EXPECT_EQ(image->m_nKind, kItemImage);
    EXPECT_TRUE(image->m_bSelected);
    EXPECT_TRUE(image->m_bFixAspect);
    EXPECT_FALSE(image->m_bGreyImage);
    EXPECT_EQ(image->m_rect, (RECT{10, 20, 856, 443}));  // (int)(100 x 25.4 / 300 x 100) = 846
    EXPECT_EQ(image->m_nImageWidth, 100);
    EXPECT_EQ(image->m_nImageHeight, 50);
    ASSERT_EQ(image->m_nImageBytes, 50 * 14);
    EXPECT_EQ(std::memcmp(image->m_pImageBits, bitmap->Bits(), 700), 0);

    // No resolution counts as 600 dpi; only 1-bit bitmaps become image items.
    ASSERT_TRUE(face.AddBitmapItem(bitmap.get(), 0, 0, 0));
    EXPECT_EQ(face.m_items.GetTail()->m_rect, (RECT{0, 0, 423, 211}));
    CBitmap colour;
    colour.CreateBitmap(4, 4, 1, 32, nullptr);
    EXPECT_FALSE(face.AddBitmapItem(&colour, 600, 0, 0));
    EXPECT_FALSE(face.AddBitmapItem(nullptr, 600, 0, 0));
    EXPECT_EQ(face.m_items.GetCount(), 3);

    // Built-in pictures at 600 dpi, unselected, at the origin.
    struct Case {
        int id, width, height;
        RECT rect;
    } cases[] = {{263, 2048, 946, {0, 0, 8669, 4004}}, {239, 1344, 450, {0, 0, 5689, 1905}}};
    for (const Case& c : cases) {
        ASSERT_TRUE(c.id == 239 ? face.AddDotCheckPattern() : face.AddResourceBitmap(c.id));
        CItem* item = face.m_items.GetTail();
        EXPECT_EQ(face.m_pCurrent, item);
        EXPECT_FALSE(item->m_bSelected);
        EXPECT_TRUE(item->m_bFixAspect);
        EXPECT_EQ(item->m_nImageWidth, c.width);
        EXPECT_EQ(item->m_nImageHeight, c.height);
        EXPECT_EQ(item->m_nImageBytes, c.height * ((c.width + 15) / 16 * 2));
        EXPECT_EQ(item->m_rect, c.rect) << c.id;
        // Both pictures carry black dots and white ones.
        int black = 0;
        for (int i = 0; i < item->m_nImageBytes; ++i)
            black += item->m_pImageBits[i] != 0xFF;
        EXPECT_GT(black, 0);
        EXPECT_LT(black, item->m_nImageBytes);
    }
    EXPECT_FALSE(face.AddResourceBitmap(12345));
}

TEST(FaceDelete, SelectedItemsOrTheCharacterAfterTheCaret)
{
    CStamper face;
    CItem* a = AddBox(face, 0, 0, 100, 100);
    CItem* b = AddBox(face, 0, 0, 100, 100, false);
    CItem* text = AddItem(face, kItemText, RECT{0, 0, 500, 500}, false);
    AddChar(*text, 'A');
    AddChar(*text, 'B');
    EXPECT_TRUE(face.HasSelection());
    a->m_bSelected = FALSE;
    EXPECT_FALSE(face.HasSelection());
    text->m_pCaret = text->m_chars.At(2);  // after the last character: nothing to delete
    EXPECT_FALSE(face.HasSelection());
    text->m_pCaret = text->m_chars.At(1);
    EXPECT_TRUE(face.HasSelection());
    text->m_pCaret = text->m_chars.At(2);
    text->m_chars.At(1)->m_bSelected = TRUE;
    EXPECT_TRUE(face.HasSelection());
    text->m_chars.At(1)->m_bSelected = FALSE;

    // The current selected item goes with its caret; the edited text loses the character after
    // its caret; the toolbar record is cleared.
    a->m_bSelected = TRUE;
    face.m_pCurrent = a;
    text->m_pCaret = text->m_chars.At(0);
    MainFrame().m_pToolbarItem = a;
    face.DeleteSelected();
    EXPECT_EQ(face.m_items.GetCount(), 2);
    EXPECT_EQ(face.m_items.GetHead(), b);
    EXPECT_EQ(face.m_pCurrent, nullptr);
    EXPECT_EQ(MainFrame().m_pToolbarItem, nullptr);
    EXPECT_EQ(text->m_chars.GetCount(), 2);
    EXPECT_EQ(text->m_chars.At(1)->m_nCode, 'B');

    face.m_pCurrent = b;
    MainFrame().m_pToolbarItem = b;
    face.DeleteAll();
    EXPECT_TRUE(face.m_items.IsEmpty());
    EXPECT_EQ(face.m_pCurrent, nullptr);
    EXPECT_EQ(MainFrame().m_pToolbarItem, nullptr);
    EXPECT_EQ(face.GetSelectedCount(), 0);
}

TEST(FaceSelect, SelectAllAndTab)
{
    CStamper face;
    EXPECT_FALSE(face.SelectNext());
    EXPECT_FALSE(face.SelectPrevious());
    CItem* a = AddBox(face, 0, 0, 10, 10, false);
    CItem* b = AddBox(face, 0, 0, 10, 10, false);
    CItem* text = AddItem(face, kItemText, RECT{0, 0, 10, 10}, false);
    text->m_pCaret = text->m_chars.GetHead();
    text->m_chars.GetHead()->m_bSelected = TRUE;

    face.SelectAll(TRUE);
    EXPECT_EQ(face.GetSelectedCount(), 3);
    EXPECT_EQ(face.m_pCurrent, a);
    face.m_pCurrent = text;
    MainFrame().m_pToolbarItem = text;
    face.SelectAll(FALSE);
    EXPECT_EQ(face.GetSelectedCount(), 0);
    EXPECT_EQ(face.m_pCurrent, nullptr);
    EXPECT_EQ(text->m_pCaret, nullptr);
    EXPECT_FALSE(text->m_chars.GetHead()->m_bSelected);
    EXPECT_EQ(MainFrame().m_pToolbarItem, nullptr);

    // Tab with nothing current selects the first item and keeps the others selected.
    text->m_bSelected = TRUE;
    EXPECT_TRUE(face.SelectNext());
    EXPECT_EQ(face.m_pCurrent, a);
    EXPECT_TRUE(a->m_bSelected && text->m_bSelected);
    // With a current item, everything else is deselected; the last wraps to the first.
    EXPECT_TRUE(face.SelectNext());
    EXPECT_EQ(face.m_pCurrent, b);
    EXPECT_EQ(face.GetSelectedCount(), 1);
    face.SelectNext();
    face.SelectNext();
    EXPECT_EQ(face.m_pCurrent, a);
    EXPECT_TRUE(face.SelectPrevious());
    EXPECT_EQ(face.m_pCurrent, text);
    EXPECT_TRUE(text->m_bSelected);
    EXPECT_EQ(face.GetSelectedCount(), 1);
    face.m_pCurrent = nullptr;
    face.SelectAll(FALSE);
    face.SelectPrevious();
    EXPECT_EQ(face.m_pCurrent, a);  // nothing current: the head, as Tab
}

TEST(FaceSelect, RubberBandTakesLineEndsAndIntersections)
{
    CStamper face;
    CItem* line = AddItem(face, kItemLine, RECT{1000, 1000, 3000, 3000}, false);
    CItem* box = AddBox(face, 5000, 5000, 1000, 1000, false);
    CItem* other = AddBox(face, 8000, 8000, 100, 100);
    face.m_pCurrent = other;

    // Over the middle of the line only: nothing, and the item outside is deselected.
    face.SelectInRect(RECT{2500, 1500, 1500, 2500});
    EXPECT_EQ(face.GetSelectedCount(), 0);
    EXPECT_EQ(face.m_pCurrent, nullptr);

    // Over the second end point (drawn from bottom right to top left).
    face.SelectInRect(RECT{3100, 3100, 2900, 2900});
    EXPECT_TRUE(line->m_bSelected);
    EXPECT_EQ(face.m_pCurrent, line);

    // Right and bottom edges lie outside.
    face.SelectInRect(RECT{0, 0, 1000, 1000});
    EXPECT_FALSE(line->m_bSelected);
    face.SelectInRect(RECT{0, 0, 1001, 1001});
    EXPECT_TRUE(line->m_bSelected);
    face.SelectInRect(RECT{0, 0, 5000, 5000});
    EXPECT_FALSE(box->m_bSelected);
    face.SelectInRect(RECT{7000, 7000, 5999, 5999});
    EXPECT_TRUE(box->m_bSelected);
    EXPECT_FALSE(line->m_bSelected);
    EXPECT_EQ(face.m_pCurrent, box);

    // Without a current item afterwards the last selected one becomes current.
    face.SelectAll(FALSE);
    face.SelectInRect(RECT{0, 0, 9000, 9000});
    EXPECT_EQ(face.GetSelectedCount(), 3);
    EXPECT_EQ(face.m_pCurrent, other);  // each newly selected item was made current in turn
    face.m_pCurrent = nullptr;
    line->m_bSelected = FALSE;
    face.SelectInRect(RECT{0, 0, 9000, 9000});
    EXPECT_EQ(face.m_pCurrent, line);
    face.m_pCurrent = nullptr;
    face.SelectInRect(RECT{4000, 4000, 9000, 9000});
    EXPECT_EQ(face.m_pCurrent, other);
    face.SelectInRect(RECT{2000, 2000, 2000, 2000});  // an empty band hits nothing
    EXPECT_EQ(face.GetSelectedCount(), 0);
    EXPECT_EQ(face.m_pCurrent, nullptr);
}

TEST(FaceSelect, ClickTogglesTheTopmostItemUnderThePoint)
{
    CStamper face;
    CItem* lower = AddBox(face, 0, 0, 1000, 1000, false);
    lower->m_bFill = TRUE;
    CItem* upper = AddBox(face, 500, 500, 1000, 1000, false);
    upper->m_bFill = TRUE;
    CItem* text = AddItem(face, kItemText, RECT{3000, 0, 4000, 1000}, false);
    CChar* end = AddChar(*text, 13);
    end->m_nAlign = 3;
    text->m_chars.GetHead()->m_nAlign = 1;
    AddChar(*text, 'A');

    EXPECT_TRUE(face.ClickSelect(0, 700, 700, 10));
    EXPECT_EQ(face.m_pCurrent, upper);
    EXPECT_TRUE(upper->m_bSelected);
    EXPECT_FALSE(lower->m_bSelected);

    // Shift adds; Shift on a selected item deselects it and the first selected one is current.
    EXPECT_TRUE(face.ClickSelect(MK_SHIFT, 100, 100, 10));
    EXPECT_EQ(face.GetSelectedCount(), 2);
    EXPECT_EQ(face.m_pCurrent, lower);
    EXPECT_TRUE(face.ClickSelect(MK_CONTROL, 100, 100, 10));
    EXPECT_FALSE(lower->m_bSelected);
    EXPECT_EQ(face.m_pCurrent, upper);
    EXPECT_TRUE(face.ClickSelect(MK_SHIFT, 700, 700, 10));
    EXPECT_EQ(face.m_pCurrent, nullptr);

    // Clicking a text takes the alignment of its caret's paragraph for new text.
    text->m_pCaret = text->m_chars.At(2);
    text->m_chars.At(2)->m_bSelected = TRUE;
    EXPECT_TRUE(face.ClickSelect(MK_SHIFT, 700, 700, 10));  // Shift: the edited text becomes a selected item
    EXPECT_TRUE(text->m_bSelected);
    EXPECT_EQ(text->m_pCaret, nullptr);
    EXPECT_EQ(face.GetSelectedCount(), 2);
    text->m_pCaret = text->m_chars.At(2);
    EXPECT_TRUE(face.ClickSelect(0, 3500, 500, 10));
    EXPECT_EQ(face.GetSelectedCount(), 1);
    EXPECT_EQ(face.m_pCurrent, text);
    EXPECT_EQ(face.m_nAlign, 1);  // the caret was dropped by deselecting: the start marker's

    // A miss deselects everything and reports it.
    EXPECT_FALSE(face.ClickSelect(0, 9000, 9000, 10));
    EXPECT_EQ(face.GetSelectedCount(), 0);
}

TEST(FaceSelect, ClickAndDragInTextPlaceTheCaretAndSelect)
{
    CStamper face;
    // A boxed text below a circle of curved text: characters at 30, 90 and 150 degrees.
    CItem* boxed = AddItem(face, kItemText, RECT{0, 5000, 4000, 6000}, false);
    int x = 0;
    for (char16_t code : {u'A', u'B', u'C'}) {
        CChar* c = AddChar(*boxed, code);
        c->m_rcBox = RECT{x, 5000, x + 500, 5400};
        x += 500;
    }
    boxed->m_chars.GetHead()->m_rcBox = RECT{0, 5000, 0, 5400};
    CItem* curved = AddItem(face, kItemCurvedText, RECT{0, 0, 4000, 4000}, false);
    curved->m_dStartAngle = 0;
    curved->m_dEndAngle = 180;
    double angle = 30;
    for (char16_t code : {u'A', u'B', u'C'}) {
        CChar* c = AddChar(*curved, code);
        c->m_dArcAngle = angle;
        c->m_dSize = 10.0;  // a ring 352 outside the circle
        angle += 60;
    }
    CItem* other = AddItem(face, kItemRectangle, RECT{0, 0, 10, 10});
    face.m_pCurrent = other;

    EXPECT_TRUE(face.HitTestText(600, 5100));
    face.ClickText(600, 5100);  // left half of B
    EXPECT_EQ(face.m_pCurrent, boxed);
    EXPECT_EQ(boxed->m_pCaret, boxed->m_chars.At(1));
    EXPECT_FALSE(other->m_bSelected);
    EXPECT_EQ(MainFrame().m_pToolbarItem, nullptr);
    boxed->m_pAnchor = boxed->m_pCaret;
    face.DragText(1400, 5100);  // right half of C, the end of the line
    EXPECT_EQ(boxed->GetSelectedCharCount(), 2);
    EXPECT_EQ(boxed->m_pCaret, boxed->m_chars.At(3));

    // Clicking into the text that is already current records it for the toolbars.
    face.ClickText(100, 5100);
    EXPECT_EQ(boxed->GetSelectedCharCount(), 0);
    EXPECT_EQ(boxed->m_pCaret, boxed->m_chars.At(0));
    EXPECT_EQ(MainFrame().m_pToolbarItem, boxed);

    // On the ring of the curved text at 60 degrees, then dragged to 120.
    EXPECT_TRUE(face.HitTestText(950, 181));
    face.ClickText(950, 181);
    EXPECT_EQ(face.m_pCurrent, curved);
    EXPECT_EQ(boxed->m_pCaret, nullptr);
    EXPECT_EQ(curved->m_pCaret, curved->m_chars.At(1));
    EXPECT_EQ(MainFrame().m_pToolbarItem, nullptr);
    face.m_ptAnchor = POINT{950, 181};
    face.DragText(3050, 181);
    EXPECT_EQ(curved->GetSelectedCharCount(), 1);
    EXPECT_TRUE(curved->m_chars.At(2)->m_bSelected);
    EXPECT_EQ(curved->m_pCaret, curved->m_chars.At(2));

    // A press outside any text leaves nothing current.
    EXPECT_FALSE(face.HitTestText(2000, 2000));
    face.ClickText(2000, 2000);
    EXPECT_EQ(face.m_pCurrent, nullptr);
    face.DragText(100, 5100);
    EXPECT_EQ(boxed->m_pCaret, nullptr);
}

TEST(FaceArrange, AlignToTheCurrentItem)
{
    struct Case {
        int type;
        RECT expected;
    } cases[] = {
        {1, {0, 300, 11, 320}},    {2, {45, 300, 56, 320}},  // (0 + 101) / 2 - 11 / 2 = 45
        {3, {90, 300, 101, 320}},  {4, {500, 50, 511, 70}},
        {5, {500, 65, 511, 85}},   {6, {500, 81, 511, 101}},  // (50 + 101) / 2 - 10 = 65
        {7, {500, 300, 511, 320}},
    };
    for (const Case& c : cases) {
        CStamper face;
        face.m_pCurrent = AddBox(face, 0, 50, 101, 51);
        CItem* item = AddBox(face, 500, 300, 11, 20);
        CItem* unselected = AddBox(face, 700, 700, 5, 5, false);
        face.AlignSelected(c.type);
        EXPECT_EQ(item->m_rect, c.expected) << c.type;
        EXPECT_EQ(face.m_pCurrent->m_rect, (RECT{0, 50, 101, 101}));
        EXPECT_EQ(unselected->m_rect, (RECT{700, 700, 705, 705}));
    }

    // An even l + r with an odd width: the halves truncate apart, (0 + 100) / 2 - 11 / 2 = 45,
    // where (0 + 100 - 11) / 2 would give 44.
    {
        CStamper face;
        face.m_pCurrent = AddBox(face, 0, 50, 100, 51);
        CItem* item = AddBox(face, 500, 300, 11, 20);
        face.AlignSelected(2);
        EXPECT_EQ(item->m_rect, (RECT{45, 300, 56, 320}));
    }

    // Without a current item the reference is the origin.
    CStamper face;
    for (int left : {300, 700, 1100})
        AddBox(face, left, 10, 50, 50);
    face.AlignSelected(1);
    for (const CItem* item : face.m_items)
        EXPECT_EQ(item->m_rect, (RECT{0, 10, 50, 60}));
}

TEST(FaceArrange, DistributeKeepsTheOutermostAndEqualisesTheGaps)
{
    CStamper face;
    CItem* d = AddBox(face, 90, 0, 10, 10);
    CItem* b = AddBox(face, 15, 0, 10, 10);
    CItem* a = AddBox(face, 0, 0, 10, 10);
    CItem* c = AddBox(face, 50, 0, 10, 10);
    AddBox(face, 40, 0, 10, 10, false);
    face.DistributeHorizontally();
    EXPECT_EQ(a->m_rect.left, 0);
    EXPECT_EQ(b->m_rect, (RECT{30, 0, 40, 10}));  // gap (100 - 0 - 40) / 3 = 20
    EXPECT_EQ(c->m_rect, (RECT{60, 0, 70, 10}));
    EXPECT_EQ(d->m_rect.left, 90);

    // Equal lefts keep list order; the gap is a double, each left truncated.
    CStamper v;
    CItem* first = AddBox(v, 0, 0, 10, 10);
    CItem* second = AddBox(v, 0, 0, 10, 20);
    CItem* third = AddBox(v, 0, 0, 10, 10);
    CItem* last = AddBox(v, 0, 101, 10, 10);
    v.DistributeVertically();
    EXPECT_EQ(first->m_rect.top, 0);
    EXPECT_EQ(second->m_rect, (RECT{0, 30, 10, 50}));  // gap (111 - 0 - 50) / 3 = 20.33
    EXPECT_EQ(third->m_rect, (RECT{0, 70, 10, 80}));
    EXPECT_EQ(last->m_rect.top, 101);

    // Two items are left alone.
    CStamper two;
    CItem* p = AddBox(two, 0, 0, 10, 10);
    AddBox(two, 100, 0, 10, 10);
    two.DistributeHorizontally();
    EXPECT_EQ(p->m_rect, (RECT{0, 0, 10, 10}));
}

TEST(FaceArrange, CentreEachAndAsAGroup)
{
    CStamper face;
    face.m_nWidth = 4001;
    face.m_nHeight = 2000;
    CItem* line = AddItem(face, kItemLine, RECT{900, 100, 100, 300});  // right to left
    CItem* box = AddBox(face, 0, 0, 1001, 501);
    face.CenterEach(TRUE, FALSE);
    EXPECT_EQ(line->m_rect, (RECT{2400, 100, 1600, 300}));  // (4001 + 900 - 100) / 2 = 2400
    EXPECT_EQ(box->m_rect, (RECT{1500, 0, 2501, 501}));
    face.CenterEach(FALSE, TRUE);
    EXPECT_EQ(box->m_rect, (RECT{1500, 749, 2501, 1250}));
    EXPECT_EQ(line->m_rect.top, 900);

    CStamper group;
    group.m_nWidth = 4000;
    group.m_nHeight = 2000;
    CItem* left = AddBox(group, 100, 100, 500, 300);
    CItem* right = AddBox(group, 1000, 400, 101, 100);
    AddBox(group, 0, 0, 10, 10, false);
    group.CenterGroup(TRUE, TRUE);
    // Box 100..1101 x 100..500: dx = (4000 + 100 - 1101) / 2 - 100 = 1399, dy = 700.
    EXPECT_EQ(left->m_rect, (RECT{1499, 800, 1999, 1100}));
    EXPECT_EQ(right->m_rect, (RECT{2399, 1100, 2500, 1200}));
    EXPECT_EQ(group.m_items.GetTail()->m_rect, (RECT{0, 0, 10, 10}));
}

TEST(FaceArrange, FitImageScalesToTheFaceAndCentres)
{
    CStamper face;
    face.m_nWidth = 4000;
    face.m_nHeight = 3000;
    CItem* image = AddItem(face, kItemImage, RECT{100, 100, 1100, 600});
    face.m_pCurrent = image;
    face.FitImage();
    EXPECT_EQ(image->m_rect, (RECT{0, 500, 4000, 2500}));  // s = min(3000 / 500, 4000 / 1000)

    image->m_rect = RECT{10, 10, 10, 500};  // no width: left alone
    face.FitImage();
    EXPECT_EQ(image->m_rect, (RECT{10, 10, 10, 500}));
    face.m_pCurrent = AddBox(face, 0, 0, 10, 10);  // not an image
    face.FitImage();
    EXPECT_EQ(face.m_pCurrent->m_rect, (RECT{0, 0, 10, 10}));
}

class FaceImport : public ::testing::Test {
protected:
    TempProgramFolder folder;
    RecordingSink messages;
    CStamper face;

    void SetUp() override
    {
        face.m_nWidth = 3000;
        face.m_nHeight = 1000;
    }
};

TEST_F(FaceImport, TiffWorkFilesAtTheirResolution)
{
    auto bitmap = Mono(1064, 374);
    const QString path = folder.File("PreviewTemp.tif");
    CItem* old = AddBox(face, 0, 0, 10, 10);

    struct Case {
        int dpi;
        RECT rect;
    } cases[] = {{0, {0, 0, 4504, 1583}}, {300, {0, 0, 9008, 3166}}};
    for (const Case& c : cases) {
        ASSERT_TRUE(CTiff().SaveMonoTiff(path, *bitmap, c.dpi));
        ASSERT_TRUE(face.ImportImage(path, FALSE));
        CItem* item = face.m_items.GetTail();
        EXPECT_FALSE(old->m_bSelected);
        EXPECT_EQ(face.m_pCurrent, item);
        EXPECT_TRUE(item->m_bSelected && item->m_bFixAspect && !item->m_bGreyImage);
        EXPECT_EQ(item->m_rect, c.rect) << c.dpi;
        EXPECT_EQ(item->m_nImageBytes, 374 * 134);
        for (int y = 0; y < 374; ++y)  // 133 bytes of pixels in each row of 134
            ASSERT_EQ(std::memcmp(item->m_pImageBits + y * 134, bitmap->Row(y), 133), 0) << y;
        EXPECT_FALSE(QFile::exists(path));
    }

    // A grey work file is fitted to the face.
    CBitmap grey;
    grey.CreateBitmap(200, 100, 1, 32, nullptr);
    ASSERT_TRUE(CTiff().SaveGreyTiff(path, grey, 600));
    ASSERT_TRUE(face.ImportImage(path, TRUE));
    CItem* item = face.m_items.GetTail();
    EXPECT_TRUE(item->m_bGreyImage);
    EXPECT_EQ(item->m_nImageBytes, 200 * 100 * 4);
    EXPECT_EQ(item->m_rect, (RECT{500, 0, 2499, 999}));  // 846 x 423 scaled by 1000 / 423
    EXPECT_TRUE(messages.shown.empty());

    // A missing file fails quietly; a damaged one with the message, and stays.
    const int count = face.m_items.GetCount();
    EXPECT_FALSE(face.ImportImage(folder.File("none.tif"), FALSE));
    EXPECT_TRUE(messages.shown.empty());
    folder.WriteFile("PreviewTemp.tif", QByteArray("II*\0garbage", 11));
    EXPECT_FALSE(face.ImportImage(path, FALSE));
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("This file cannot be imported!")});
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(face.m_items.GetCount(), count);
}

class FaceImportKit : public FaceImport {
protected:
    void SetUp() override
    {
        FaceImport::SetUp();
        LoadImageKitLibraries(QStringLiteral(GLYPHORY_PROGRAM_DIR "/Lib/"));
    }
    void TearDown() override { FreeImageKitLibraries(); }

    // A BMP file of the picture with its resolution fields cleared.
    QString WritePicture(const QImage& image, const char* name)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        std::memset(bytes.data() + 38, 0, 8);
        folder.WriteFile(name, bytes);
        return folder.File(name);
    }
};

TEST_F(FaceImportKit, PictureWithoutResolutionAt600Dpi)
{
    ASSERT_NE(ImageKit.IKFileLoad, nullptr);
    QImage picture(1064, 374, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int x = 0; x < 1064; x += 3)
        picture.setPixel(x, x % 374, qRgb(0, 0, 0));
    // A stale work file must not be read in place of the picture.
    folder.WriteFile("Temp.tif", QByteArray("stale"));

    ASSERT_TRUE(face.ImportImageFile(WritePicture(picture, "photo.bmp")));
    CItem* item = face.m_items.GetTail();
    EXPECT_EQ(face.m_pCurrent, item);
    EXPECT_EQ(item->m_rect, (RECT{0, 0, 4504, 1583}));
    EXPECT_EQ(item->m_nImageWidth, 1064);
    EXPECT_EQ(item->m_nImageHeight, 374);
    EXPECT_FALSE(item->m_bGreyImage);
    EXPECT_TRUE(item->m_bSelected && item->m_bFixAspect);
    // The black dots came through the grey work file.
    const int stride = (1064 + 15) / 16 * 2;
    EXPECT_EQ(item->m_pImageBits[0] & 0x80, 0);
    EXPECT_EQ(item->m_pImageBits[0] & 0x40, 0x40);
    EXPECT_EQ(item->m_pImageBits[stride * 3] & 0x10, 0);
    EXPECT_FALSE(QFile::exists(folder.File("Temp.tif")));
    EXPECT_TRUE(messages.shown.empty());

    // What the kit cannot read adds nothing and says nothing.
    folder.WriteFile("broken.bmp", QByteArray("BM not a picture"));
    EXPECT_FALSE(face.ImportImageFile(folder.File("broken.bmp")));
    EXPECT_FALSE(face.ImportImageFile(folder.File("missing.png")));
    EXPECT_EQ(face.m_items.GetCount(), 1);
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
