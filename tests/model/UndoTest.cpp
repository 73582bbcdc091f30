// Undo and redo: the history's positions through the limit of five, the merge of repeated steps of
// one control, what Undo leaves alone and the modified flag.
#include <functional>

#include "tests/model/DocumentTestFixture.h"
#include "tests/model/SampleFaces.h"

namespace {

// A document whose face holds one line item per edit, its left edge the edit's number.
struct Undo : DocumentFixture {
    CGlyphoryDoc doc;

    void Edit(int number, int kind = 0)
    {
        doc.SaveUndoState(kind);
        CItem* item = MakeShapeItem(kItemLine);
        item->m_rect = RECT{number, 0, number + 100, 100};
        doc.m_pStamper->m_items.AddTail(item);
    }
    // The numbers of the items on the face.
    std::vector<int> State() const
    {
        std::vector<int> numbers;
        for (const CItem* item : doc.m_pStamper->m_items)
            numbers.push_back(item->m_rect.left);
        return numbers;
    }
    static std::vector<int> UpTo(int last)
    {
        std::vector<int> numbers;
        for (int i = 1; i <= last; ++i)
            numbers.push_back(i);
        return numbers;
    }
};

TEST_F(Undo, SevenEditsThroughTheLimitOfFiveSnapshots)
{
    for (int i = 1; i <= 7; ++i)
        Edit(i);
    EXPECT_EQ(doc.m_nUndoPosition, 5);
    EXPECT_EQ(doc.m_UndoSnapshots.GetCount(), 5);
    EXPECT_EQ(doc.m_UndoSnapshots.GetHead()->m_items.GetCount(), 2);  // the state before E3

    struct Step {
        const char* what;
        int position, snapshots;
        int state;  // the face holds E1 to E<state>
        BOOL canUndo, canRedo;
    } steps[] = {
        {"undo", 3, 5, 6, TRUE, TRUE},  // the present state joins the history, pushing out before E3
        {"undo", 2, 5, 5, TRUE, TRUE},
        {"undo", 1, 5, 4, TRUE, TRUE},
        {"undo", 0, 5, 3, FALSE, TRUE},  // before E4, the oldest kept
        {"undo", 0, 5, 3, FALSE, TRUE},
        {"redo", 1, 5, 4, TRUE, TRUE},
        {"redo", 2, 5, 5, TRUE, TRUE},
        {"redo", 3, 5, 6, TRUE, TRUE},
        {"redo", 4, 5, 7, TRUE, FALSE},
        {"redo", 4, 5, 7, TRUE, FALSE},
        {"undo", 3, 5, 6, TRUE, TRUE},
    };
    int n = 0;
    for (const Step& s : steps) {
        if (s.what[0] == 'u')
            doc.Undo();
        else
            doc.Redo();
        ++n;
        EXPECT_EQ(doc.m_nUndoPosition, s.position) << "step " << n;
        EXPECT_EQ(doc.m_UndoSnapshots.GetCount(), s.snapshots) << "step " << n;
        EXPECT_EQ(State(), UpTo(s.state)) << "step " << n;
        EXPECT_EQ(doc.CanUndo(), s.canUndo) << "step " << n;
        EXPECT_EQ(doc.CanRedo(), s.canRedo) << "step " << n;
    }

    // A new edit discards the redo states.
    Edit(8);
    EXPECT_EQ(doc.m_nUndoPosition, 4);
    EXPECT_EQ(doc.m_UndoSnapshots.GetCount(), 4);
    doc.Redo();
    EXPECT_EQ(State(), (std::vector<int>{1, 2, 3, 4, 5, 6, 8}));
    doc.Undo();
    EXPECT_EQ(State(), UpTo(6));
    doc.Redo();
    EXPECT_EQ(State(), (std::vector<int>{1, 2, 3, 4, 5, 6, 8}));
}

TEST_F(Undo, FourEditsUndoToTheStart)
{
    for (int i = 1; i <= 4; ++i)
        Edit(i);
    for (int i = 0; i < 4; ++i)
        doc.Undo();
    EXPECT_EQ(State(), std::vector<int>{});
    EXPECT_FALSE(doc.CanUndo());
    doc.Undo();
    EXPECT_EQ(State(), std::vector<int>{});

    // No history at all: nothing to undo or redo.
    CGlyphoryDoc fresh;
    fresh.Undo();
    fresh.Redo();
    EXPECT_EQ(fresh.m_UndoSnapshots.GetCount(), 0);
    EXPECT_FALSE(fresh.IsModified());
    // Redo right after an edit does nothing.
    Edit(9);
    const std::vector<int> now = State();
    doc.Redo();
    EXPECT_EQ(State(), now);
}

TEST_F(Undo, RepeatedStepsOfOneControlMakeOneUndoStep)
{
    struct Case {
        const char* what;
        std::vector<int> kinds;
        int snapshots;
    } cases[] = {
        {"ten spins of one control", std::vector<int>(10, 32772), 1},
        {"X Y X", {32772, 32790, 32772}, 3},
        {"kind 0 never merges", {0, 0, 0}, 3},
        {"a control after a plain command", {0, 32833, 32833, 0}, 3},
    };
    for (const Case& c : cases) {
        CGlyphoryDoc d;
        for (size_t i = 0; i < c.kinds.size(); ++i) {
            d.SaveUndoState(c.kinds[i]);
            d.m_pStamper->m_items.AddTail(MakeShapeItem(kItemLine));
        }
        EXPECT_EQ(d.m_UndoSnapshots.GetCount(), c.snapshots) << c.what;
        EXPECT_EQ(d.m_nLastUndoKind, c.kinds.back()) << c.what;
        // One Undo per step leads back to the empty face, and no further.
        for (int i = 0; i < c.snapshots; ++i) {
            EXPECT_TRUE(d.CanUndo()) << c.what;
            d.Undo();
        }
        EXPECT_EQ(d.m_pStamper->m_items.GetCount(), 0) << c.what;
        EXPECT_FALSE(d.CanUndo()) << c.what;
    }
}

TEST_F(Undo, StepsOfOneControlOnAnotherSelectionAreAStepOfTheirOwn)
{
    CStamper& face = *doc.m_pStamper;
    CItem* a = MakeTextItem(QStringLiteral("aa"));
    CItem* b = MakeTextItem(QStringLiteral("bb"));
    face.m_items.AddTail(a);
    face.m_items.AddTail(b);
    // Each row changes what is selected between two steps of the size spin, or nothing.
    struct Case {
        const char* what;
        std::function<void()> reselect;
        int snapshots;
    } cases[] = {
        {"the same selection", [] {}, 1},
        {"another current item", [&] { face.m_pCurrent = b; }, 2},
        {"another item selected besides", [&] { b->m_bSelected = TRUE; }, 2},
        {"the item no longer selected", [&] { a->m_bSelected = FALSE; }, 2},
        {"the caret into another text",
         [&] {
             a->m_bSelected = FALSE;
             a->m_pCaret = nullptr;
             b->m_pCaret = b->m_chars.At(1);
             face.m_pCurrent = b;
         },
         2},
        {"the caret to another character", [&] { a->m_pCaret = a->m_chars.At(2); }, 2},
        {"other characters selected", [&] { a->m_chars.At(2)->m_bSelected = TRUE; }, 2},
    };
    for (const Case& c : cases) {
        doc.m_UndoSnapshots.DeleteAll();
        doc.m_nUndoPosition = 0;
        doc.m_nLastUndoKind = 0;
        face.SelectAll(FALSE);
        for (CItem* item : {a, b})
            item->m_pCaret = nullptr;
        a->m_bSelected = TRUE;
        a->m_pCaret = a->m_chars.At(1);
        face.m_pCurrent = a;
        doc.SaveUndoState(32782);
        doc.SaveUndoState(32782);
        c.reselect();
        doc.SaveUndoState(32782);
        doc.SaveUndoState(32782);
        EXPECT_EQ(doc.m_UndoSnapshots.GetCount(), c.snapshots) << c.what;
    }
    // Kind 0 between them parts them as before.
    doc.m_UndoSnapshots.DeleteAll();
    doc.m_nUndoPosition = 0;
    doc.m_nLastUndoKind = 0;
    doc.SaveUndoState(32782);
    doc.SaveUndoState(0);
    doc.SaveUndoState(32782);
    EXPECT_EQ(doc.m_UndoSnapshots.GetCount(), 3);
}

TEST_F(Undo, TheFacesOwnFieldsAreNotRestored)
{
    CStamper& face = *doc.m_pStamper;
    face.m_strModel = QStringLiteral("M54");
    face.m_nWidth = 2500;
    face.m_nBorder = 1;
    Edit(1);
    face.m_strModel = QStringLiteral("M60");
    face.m_nWidth = 4000;
    face.m_nHeight = 1100;
    face.m_nCanvasWidth = 5000;
    face.m_nBorder = 2;
    face.m_dBorderLine = 1.5;
    face.m_dBorderWidth = 40.0;
    face.m_dBorderRadiusX = 3.0;
    face.m_nAlign = 3;
    face.m_nPasteOffset = 200;
    doc.Undo();
    EXPECT_EQ(State(), std::vector<int>{});
    EXPECT_EQ(face.m_strModel, "M60");
    EXPECT_EQ(face.m_nWidth, 4000);
    EXPECT_EQ(face.m_nHeight, 1100);
    EXPECT_EQ(face.m_nCanvasWidth, 5000);
    EXPECT_EQ(face.m_nBorder, 2);
    EXPECT_EQ(face.m_dBorderLine, 1.5);
    EXPECT_EQ(face.m_dBorderWidth, 40.0);
    EXPECT_EQ(face.m_dBorderRadiusX, 3.0);
    EXPECT_EQ(face.m_nAlign, 3);
    EXPECT_EQ(face.m_nPasteOffset, 200);
    doc.Redo();
    EXPECT_EQ(State(), UpTo(1));
    EXPECT_EQ(face.m_strModel, "M60");
}

TEST_F(Undo, TheCurrentItemAndCaretComeBack)
{
    CStamper& face = *doc.m_pStamper;
    CItem* text = MakeTextItem(QStringLiteral("abc"));
    face.m_items.AddTail(text);
    face.m_pCurrent = text;
    text->m_pCaret = text->m_chars.At(2);
    text->m_chars.At(3)->m_bSelected = TRUE;
    doc.SaveUndoState(0);
    face.DeleteAll();
    EXPECT_EQ(face.m_pCurrent, nullptr);
    doc.Undo();
    ASSERT_EQ(face.m_items.GetCount(), 1);
    CItem* back = face.m_items.GetHead();
    EXPECT_EQ(face.m_pCurrent, back);
    EXPECT_EQ(back->m_pCaret, back->m_chars.At(2));
    EXPECT_TRUE(back->m_chars.At(3)->m_bSelected);
    // The snapshots are copies of their own.
    EXPECT_NE(doc.m_UndoSnapshots.GetHead()->m_items.GetHead(), back);
}

TEST_F(Undo, TheModifiedFlag)
{
    EXPECT_FALSE(doc.IsModified());
    Edit(1);
    EXPECT_TRUE(doc.IsModified());  // set by the snapshot
    Edit(2);
    doc.SetModifiedFlag(FALSE);     // saved
    doc.SaveUndoState(32772);
    doc.SetModifiedFlag(FALSE);     // saved between two steps of one control
    const int snapshots = doc.m_UndoSnapshots.GetCount();
    doc.SaveUndoState(32772);       // merged: no snapshot, but the face changes again
    EXPECT_EQ(doc.m_UndoSnapshots.GetCount(), snapshots);
    EXPECT_TRUE(doc.IsModified());
    doc.SetModifiedFlag(FALSE);
    doc.Undo();                     // the present state's snapshot sets it
    EXPECT_TRUE(doc.IsModified());
    doc.SetModifiedFlag(FALSE);
    doc.Undo();                     // a snapshot exists already: the flag stays
    EXPECT_FALSE(doc.IsModified());
    doc.Redo();
    EXPECT_FALSE(doc.IsModified());
}

}  // namespace
