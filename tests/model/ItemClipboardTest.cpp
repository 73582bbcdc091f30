// Copy, Cut and Paste of the face: the item clipboard's deep copies and ownership, the paste
// offsets, the selection and current item after a paste, and the text road through the system
// clipboard.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include <cstring>
#include <vector>

#include "app/GlyphoryApp.h"
#include "FaceFixtures.h"
#include "model/MainFrameLink.h"
#include "model/Stamper.h"

namespace {

CChar* AddChar(CItem& item, char16_t code, bool selected = false)
{
    auto* c = new CChar;
    c->m_nCode = code;
    c->m_dSize = 12.0;
    c->m_bSelected = selected;
    item.m_chars.AddTail(c);
    return c;
}

CItem* AddImage(CStamper& face, RECT rect)
{
    CItem* image = AddItem(face, kItemImage, rect);
    image->m_nImageWidth = 16;
    image->m_nImageHeight = 4;
    BYTE* bits = image->AllocImage(8);
    for (int i = 0; i < 8; ++i)
        bits[i] = BYTE(0x11 * i);
    return image;
}

std::vector<RECT> Rects(const CStamper& face)
{
    std::vector<RECT> rects;
    for (const CItem* item : face.m_items)
        rects.push_back(item->m_rect);
    return rects;
}

std::vector<const CItem*> Clipboard()
{
    std::vector<const CItem*> items;
    for (const CItemClipboard::Entry& entry : theApp.m_ClipboardItems)
        items.push_back(entry.get());
    return items;
}

// Every test starts and ends with an empty item clipboard.
class ItemClipboard : public ::testing::Test {
protected:
    void SetUp() override { theApp.m_ClipboardItems.RemoveAll(); }
    void TearDown() override { theApp.m_ClipboardItems.RemoveAll(); }
};

TEST_F(ItemClipboard, CopiesAreDeepAndIndependentOfTheirSource)
{
    CStamper face;
    CItem* text = AddItem(face, kItemText, RECT{100, 200, 900, 600});
    AddChar(*text, 'H');
    text->m_chars.GetHead()->m_nAlign = 3;
    AddItem(face, kItemLine, RECT{0, 0, 50, 50}, false);
    CItem* image = AddImage(face, RECT{1000, 1000, 2600, 1400});

    face.Copy();
    const std::vector<const CItem*> copies = Clipboard();
    ASSERT_EQ(copies.size(), 2u);  // the selected ones, in list order
    EXPECT_EQ(copies[0]->m_nKind, kItemText);
    EXPECT_EQ(copies[1]->m_nKind, kItemImage);
    EXPECT_TRUE(copies[0]->m_bSelected);
    ASSERT_EQ(copies[0]->m_chars.GetCount(), 2);
    EXPECT_EQ(copies[0]->m_chars.At(1)->m_nCode, u'H');
    EXPECT_EQ(copies[0]->m_chars.GetHead()->m_nAlign, 3);
    EXPECT_NE(copies[1]->m_pImageBits, image->m_pImageBits);

    // Changing and then deleting the sources leaves the clipboard as it was copied.
    text->m_chars.At(1)->m_nCode = 'X';
    image->m_pImageBits[3] = 0xEE;
    face.DeleteSelected();
    EXPECT_EQ(face.m_items.GetCount(), 1);
    EXPECT_EQ(copies[0]->m_chars.At(1)->m_nCode, u'H');
    EXPECT_EQ(copies[1]->m_pImageBits[3], 0x33);

    // A pasted image has a block of its own too: changing it leaves the next paste untouched.
    face.Paste();
    CItem* pasted = face.m_items.GetTail();
    ASSERT_EQ(pasted->m_nKind, kItemImage);
    EXPECT_NE(pasted->m_pImageBits, copies[1]->m_pImageBits);
    ASSERT_EQ(pasted->m_nImageBytes, 8);
    pasted->m_pImageBits[0] = 0xFF;
    face.Paste();
    const BYTE expected[8] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77};
    EXPECT_EQ(std::memcmp(face.m_items.GetTail()->m_pImageBits, expected, 8), 0);
    EXPECT_EQ(face.m_items.GetTail()->m_nImageWidth, 16);
}

TEST_F(ItemClipboard, PastesCascadeByOneMillimetreAndCopyStartsAgain)
{
    CStamper face;
    AddItem(face, kItemRectangle, RECT{100, 200, 300, 400});
    face.Copy();
    EXPECT_EQ(face.m_nPasteOffset, 100);
    face.Paste();
    face.Paste();
    EXPECT_EQ(face.m_nPasteOffset, 300);
    face.Copy();  // copies the last pasted item only: it alone is selected
    face.Paste();
    EXPECT_EQ(Rects(face), (std::vector<RECT>{{100, 200, 300, 400},
                                              {200, 300, 400, 500},
                                              {300, 400, 500, 600},
                                              {400, 500, 600, 700}}));
}

TEST_F(ItemClipboard, CutThenPasteComesBackAtTheFacesOwnOffset)
{
    // A fresh face has never copied or pasted: the items return exactly where they were.
    CStamper fresh;
    AddItem(fresh, kItemRectangle, RECT{100, 200, 300, 400});
    AddItem(fresh, kItemEllipse, RECT{500, 600, 700, 800}, false);
    fresh.Cut();
    EXPECT_EQ(Rects(fresh), (std::vector<RECT>{{500, 600, 700, 800}}));
    EXPECT_EQ(fresh.m_nPasteOffset, 0);
    fresh.Paste();
    EXPECT_EQ(Rects(fresh), (std::vector<RECT>{{500, 600, 700, 800}, {100, 200, 300, 400}}));

    // After a Copy and a Paste the running offset applies to the cut items.
    CStamper used;
    AddItem(used, kItemRectangle, RECT{100, 200, 300, 400});
    used.Copy();
    used.Paste();          // offset 100, now 200
    used.Cut();            // the pasted one
    EXPECT_EQ(used.m_nPasteOffset, 200);
    used.Paste();
    EXPECT_EQ(Rects(used), (std::vector<RECT>{{100, 200, 300, 400}, {400, 500, 600, 700}}));
}

TEST_F(ItemClipboard, ItemsPasteIntoAnotherFaceAtThatFacesOffset)
{
    auto source = std::make_unique<CStamper>();
    CItem* text = AddItem(*source, kItemText, RECT{100, 200, 900, 600});
    AddChar(*text, 'Q');
    source->Copy();
    source.reset();  // the document closes; the clipboard outlives it

    CStamper target;
    target.Paste();  // a fresh face: offset 0
    target.Paste();
    ASSERT_EQ(target.m_items.GetCount(), 2);
    EXPECT_EQ(target.m_items.GetHead()->m_rect, (RECT{100, 200, 900, 600}));
    EXPECT_EQ(target.m_items.GetTail()->m_rect, (RECT{200, 300, 1000, 700}));
    EXPECT_EQ(target.m_items.GetTail()->m_chars.At(1)->m_nCode, u'Q');
}

TEST_F(ItemClipboard, PasteSelectsOnlyThePastedItemsAndMakesTheLastCurrent)
{
    CStamper face;
    AddItem(face, kItemLine, RECT{0, 0, 10, 10});
    AddItem(face, kItemRectangle, RECT{20, 20, 40, 40});
    face.Copy();
    // A current text with selected characters but no caret takes no text paste.
    CItem* edited = AddItem(face, kItemText, RECT{0, 0, 500, 500}, false);
    AddChar(*edited, 'a', true);
    face.m_pCurrent = edited;
    MainFrame().m_pToolbarItem = edited;

    face.Paste();
    ASSERT_EQ(face.m_items.GetCount(), 5);
    std::vector<bool> selected;
    for (const CItem* item : face.m_items)
        selected.push_back(item->m_bSelected);
    EXPECT_EQ(selected, (std::vector<bool>{false, false, false, true, true}));
    EXPECT_EQ(edited->GetSelectedCharCount(), 0);
    EXPECT_EQ(face.m_pCurrent, face.m_items.GetTail());
    EXPECT_EQ(face.m_pCurrent->m_nKind, kItemRectangle);
    EXPECT_EQ(MainFrame().m_pToolbarItem, nullptr);
}

TEST_F(ItemClipboard, CopyingNothingEmptiesTheClipboard)
{
    CStamper face;
    AddItem(face, kItemRectangle, RECT{0, 0, 10, 10});
    face.Copy();
    ASSERT_EQ(theApp.m_ClipboardItems.GetCount(), 1);
    face.SelectAll(FALSE);
    face.Copy();
    EXPECT_TRUE(theApp.m_ClipboardItems.IsEmpty());

    // A paste of nothing still deselects everything and moves the offset on.
    face.SelectAll(TRUE);
    face.Paste();
    EXPECT_EQ(face.m_items.GetCount(), 1);
    EXPECT_EQ(face.GetSelectedCount(), 0);
    EXPECT_EQ(face.m_pCurrent, nullptr);
    EXPECT_EQ(face.m_nPasteOffset, 200);
}

TEST_F(ItemClipboard, CutOfTheToolbarsItemClearsTheRecord)
{
    CStamper face;
    CItem* box = AddItem(face, kItemRectangle, RECT{0, 0, 10, 10});
    face.m_pCurrent = box;
    MainFrame().m_pToolbarItem = box;
    face.Cut();
    EXPECT_TRUE(face.m_items.IsEmpty());
    EXPECT_EQ(face.m_pCurrent, nullptr);
    EXPECT_EQ(MainFrame().m_pToolbarItem, nullptr);
    ASSERT_EQ(theApp.m_ClipboardItems.GetCount(), 1);
}

TEST_F(ItemClipboard, SelectedTextGoesThroughTheSystemClipboard)
{
    CStamper face;
    AddItem(face, kItemRectangle, RECT{0, 0, 10, 10});
    face.Copy();  // one rectangle on the item clipboard, offset 100
    CItem* text = AddItem(face, kItemCurvedText, RECT{0, 0, 1000, 1000}, false);
    AddChar(*text, 'a');
    AddChar(*text, 'b', true);
    AddChar(*text, 'c', true);
    text->m_pCaret = text->m_chars.GetTail();
    face.m_pCurrent = text;
    face.m_nPasteOffset = 700;

    face.Copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("bc"));
    EXPECT_EQ(theApp.m_ClipboardItems.GetCount(), 1);
    EXPECT_EQ(face.m_nPasteOffset, 700);

    face.Cut();
    ASSERT_EQ(text->m_chars.GetCount(), 2);
    EXPECT_EQ(text->m_pCaret, text->m_chars.At(1));
    EXPECT_EQ(theApp.m_ClipboardItems.GetCount(), 1);

    // With the caret in the text, Paste inserts the clipboard's text there and nothing else.
    QGuiApplication::clipboard()->setText(QStringLiteral("xy"));
    face.Paste();
    QString codes;
    for (const CChar* c : text->m_chars)
        codes += QChar(c->m_nCode ? c->m_nCode : u'^');
    EXPECT_EQ(codes, QStringLiteral("^axy"));
    EXPECT_EQ(face.m_items.GetCount(), 2);
    EXPECT_EQ(face.m_nPasteOffset, 700);

    // A caret without selected characters copies the selected items instead: the rectangle.
    theApp.m_ClipboardItems.RemoveAll();
    face.Copy();
    ASSERT_EQ(theApp.m_ClipboardItems.GetCount(), 1);
    EXPECT_EQ((*theApp.m_ClipboardItems.begin())->m_nKind, kItemRectangle);
    EXPECT_EQ(face.m_nPasteOffset, 100);
}

TEST_F(ItemClipboard, EmptyingDeletesEachItemOnce)
{
    // Under the sanitizers a second delete or a leak fails the run.
    CStamper face;
    CItem* text = AddItem(face, kItemText, RECT{0, 0, 10, 10});
    AddChar(*text, 'z');
    AddImage(face, RECT{0, 0, 10, 10});
    face.Copy();
    face.Copy();  // replaces the first copies
    ASSERT_EQ(theApp.m_ClipboardItems.GetCount(), 2);
    theApp.m_ClipboardItems.AddTail(std::unique_ptr<CItem>());  // nothing to take
    EXPECT_EQ(theApp.m_ClipboardItems.GetCount(), 2);
    theApp.m_ClipboardItems.RemoveAll();
    EXPECT_TRUE(theApp.m_ClipboardItems.IsEmpty());
    theApp.m_ClipboardItems.RemoveAll();

    CItemClipboard local;
    local.AddTail(std::make_unique<CItem>());
    EXPECT_EQ(local.GetCount(), 1);  // deleted when it goes out of scope
}

}  // namespace
