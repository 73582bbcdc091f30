// Defaults, the owning lists, the run-time classes and the deep copies of the face model.
#include <gtest/gtest.h>

#include <cstring>

#include "SampleFaces.h"
#include "model/Stamper.h"

TEST(FaceModel, ConstructorsGiveTheDefaults)
{
    CStamper face;
    EXPECT_TRUE(face.m_strModel.isEmpty());
    EXPECT_EQ(face.m_nBorder, 0);
    EXPECT_EQ(face.m_dBorderLine, 0.5);
    EXPECT_EQ(face.m_dBorderRadiusX, 2.0);
    EXPECT_EQ(face.m_dBorderRadiusY, 2.0);
    EXPECT_TRUE(face.m_items.IsEmpty());
    EXPECT_EQ(face.m_pCurrent, nullptr);
    EXPECT_EQ(face.m_nAlign, 2);
    EXPECT_EQ(face.m_nPasteOffset, 0);
    EXPECT_EQ(face.m_ptAnchor, (POINT{0, 0}));

    CItem item;
    EXPECT_EQ(item.m_crWarning, RGB(200, 0, 0));
    EXPECT_EQ(item.m_rect, (RECT{0, 0, 0, 0}));
    EXPECT_EQ(item.m_nLayout, 1);
    EXPECT_EQ(item.m_nPenStyle, 1);
    EXPECT_EQ(item.m_nCornerStyle, 1);
    EXPECT_EQ(item.m_nMode, 0);
    EXPECT_EQ(item.m_dThickness, 0.5);
    EXPECT_EQ(item.m_dDash, 1.0);
    EXPECT_EQ(item.m_dGap, 0.5);
    EXPECT_EQ(item.m_dDot, 0.2);
    EXPECT_EQ(item.m_dStartAngle, 45.0);
    EXPECT_EQ(item.m_dEndAngle, 45.0);
    EXPECT_EQ(item.m_nArcDir, 1);
    EXPECT_EQ(item.m_nImageBytes, 0);
    EXPECT_TRUE(item.m_hImage.IsNull());
    EXPECT_EQ(item.m_pImageBits, nullptr);
    EXPECT_EQ(item.m_bFill | item.m_bGreyImage | item.m_bAutoSize | item.m_bSelected | item.m_bFixAspect | item.m_bDirty, 0);
    EXPECT_EQ(item.m_pDragOrigin, nullptr);
    EXPECT_EQ(item.m_pCaret, nullptr);
    EXPECT_EQ(item.m_pAnchor, nullptr);

    CChar c;
    EXPECT_EQ(c.m_dWidthScale, 100.0);
    EXPECT_EQ(c.m_dHeightScale, 100.0);
    EXPECT_EQ(c.m_nAlign, 2);
    EXPECT_EQ(c.m_bItalic | c.m_bBold | c.m_bUnderline | c.m_bSelected | c.m_bSoftBreak, 0);
    EXPECT_EQ(c.m_dReserved, 0.0);
    EXPECT_EQ(c.m_rcBox, RECT{});
    EXPECT_EQ(c.m_rcCaret, RECT{});
    EXPECT_EQ(c.m_nEscapement, 0);
    EXPECT_EQ(c.m_dLineWidth, 0.0);
}

TEST(FaceModel, RegisteredClassesCreateTheirObjects)
{
    for (const char* name : {"CChar", "CItem", "CStamper"}) {
        const CRuntimeClass* rc = CRuntimeClass::FromName(name);
        ASSERT_NE(rc, nullptr) << name;
        EXPECT_EQ(rc->m_wSchema, 1);
        std::unique_ptr<CObject> obj(rc->CreateObject());
        EXPECT_EQ(obj->GetRuntimeClass(), rc);
        EXPECT_STREQ(obj->GetRuntimeClass()->m_lpszClassName, name);
    }
    RegisterModelClasses();  // a second time changes nothing
    EXPECT_EQ(CRuntimeClass::FromName("CItem"), CItem::GetThisClass());
    EXPECT_EQ(CRuntimeClass::FromName("citem"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CIte"), nullptr);
}

TEST(OwnedList, InsertsFindsAndRemovesByPositionAndElement)
{
    OwnedList<CChar> list;
    auto codes = [&] {
        QString s;
        for (CChar* c : list)
            s += QChar(c->m_nCode);
        return s;
    };
    CChar* b = MakeChar(u'b');
    list.AddTail(b);
    list.AddHead(MakeChar(u'a'));
    list.AddTail(MakeChar(u'd'));
    list.InsertAfter(b, MakeChar(u'c'));
    list.InsertBefore(list.GetHeadPosition(), MakeChar(u'_'));
    EXPECT_EQ(codes(), "_abcd");
    EXPECT_EQ(list.GetCount(), 5);
    EXPECT_EQ(list.GetHead()->m_nCode, u'_');
    EXPECT_EQ(list.GetTail()->m_nCode, u'd');
    EXPECT_EQ(list.IndexOf(b), 2);
    EXPECT_EQ(list.At(3)->m_nCode, u'c');
    EXPECT_EQ(list.At(5), nullptr);
    EXPECT_EQ(list.FindIndex(-1), nullptr);

    // Removing while walking keeps the walk's position valid.
    POSITION pos = list.GetHeadPosition();
    while (pos) {
        POSITION here = pos;
        CChar* c = list.GetNext(pos);
        if (c->m_nCode == u'a' || c->m_nCode == u'c')
            list.DeleteAt(here);
    }
    EXPECT_EQ(codes(), "_bd");

    std::unique_ptr<CChar> taken = list.Detach(b);
    ASSERT_EQ(taken.get(), b);
    EXPECT_EQ(list.IndexOf(b), -1);
    EXPECT_EQ(list.Detach(b), nullptr);
    EXPECT_EQ(list.InsertAfter(b, MakeChar(u'x')), nullptr);  // not in the list: deleted
    list.InsertAfter(list.GetTailPosition(), taken.release());
    EXPECT_EQ(codes(), "_db");

    pos = list.GetTailPosition();
    QString backwards;
    while (pos)
        backwards += QChar(list.GetPrev(pos)->m_nCode);
    EXPECT_EQ(backwards, "bd_");

    EXPECT_EQ(list.Next(list.GetHead())->m_nCode, u'd');
    EXPECT_EQ(list.Prev(list.GetHead()), nullptr);
    EXPECT_EQ(list.Next(list.GetTail()), nullptr);

    // An element of another list is neither found nor taken.
    OwnedList<CChar> other;
    CChar* foreign = MakeChar(u'f');
    other.AddTail(foreign);
    EXPECT_EQ(list.Find(foreign), nullptr);
    EXPECT_EQ(list.IndexOf(foreign), -1);
    EXPECT_EQ(list.AddTail(foreign), nullptr);
    EXPECT_EQ(list.Detach(foreign), nullptr);
    EXPECT_EQ(list.GetAt(other.GetHeadPosition()), nullptr);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(other.GetHead(), foreign);

    OwnedList<CChar> moved = std::move(list);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(moved.GetCount(), 3);
    EXPECT_EQ(moved.IndexOf(b), 2);  // the moved list owns the elements now
    EXPECT_EQ(list.IndexOf(b), -1);
    moved.DeleteAll();
    EXPECT_EQ(moved.GetHead(), nullptr);
    EXPECT_EQ(moved.GetHeadPosition(), nullptr);
}

TEST(FaceCopies, CopyCharCopiesTheLayoutFieldsButNotTheCurvedTextOnes)
{
    CChar src;
    src.m_nCode = u'Q';
    src.m_strFace = QStringLiteral("Liberation Sans");
    src.m_dSize = 14.5;
    src.m_dWidthScale = 90.0;
    src.m_dHeightScale = 110.0;
    src.m_dLeading = 16.0;
    src.m_dCharGap = -1.0;
    src.m_nAlign = 3;
    src.m_bItalic = src.m_bBold = src.m_bUnderline = src.m_bSelected = 1;
    src.m_rcBox = {1, 2, 3, 4};
    src.m_nBaseline = 5;
    src.m_dLineWidth = 6.5;
    src.m_dReserved = 9.0;
    src.m_ptOut = {7, 8};
    src.m_dArcAngle = 30.0;
    src.m_nEscapement = 450;
    src.m_nLineCount = 4;
    src.m_rcCaret = {9, 9, 9, 12};
    src.m_bSoftBreak = 1;

    CChar dst;
    dst.m_dReserved = -1.0;
    dst.m_ptOut = {-1, -1};
    dst.m_dArcAngle = -1.0;
    dst.m_nEscapement = -1;
    dst.m_nLineCount = -1;
    dst.m_rcCaret = {-1, -1, -1, -1};
    CopyChar(src, dst);

    EXPECT_EQ(dst.m_nCode, u'Q');
    EXPECT_EQ(dst.m_strFace, src.m_strFace);
    EXPECT_EQ(dst.m_dSize, 14.5);
    EXPECT_EQ(dst.m_dWidthScale, 90.0);
    EXPECT_EQ(dst.m_dHeightScale, 110.0);
    EXPECT_EQ(dst.m_dLeading, 16.0);
    EXPECT_EQ(dst.m_dCharGap, -1.0);
    EXPECT_EQ(dst.m_nAlign, 3);
    EXPECT_EQ(dst.m_bItalic + dst.m_bBold + dst.m_bUnderline + dst.m_bSelected, 4);
    EXPECT_EQ(dst.m_rcBox, (RECT{1, 2, 3, 4}));
    EXPECT_EQ(dst.m_nBaseline, 5);
    EXPECT_EQ(dst.m_dLineWidth, 6.5);

    EXPECT_EQ(dst.m_dReserved, -1.0);
    EXPECT_EQ(dst.m_ptOut, (POINT{-1, -1}));
    EXPECT_EQ(dst.m_dArcAngle, -1.0);
    EXPECT_EQ(dst.m_nEscapement, -1);
    EXPECT_EQ(dst.m_nLineCount, -1);
    EXPECT_EQ(dst.m_rcCaret, (RECT{-1, -1, -1, -1}));
    EXPECT_EQ(dst.m_bSoftBreak, 0);
}

TEST(FaceCopies, CopyItemGivesTheCopyItsOwnCharactersCaretAndImage)
{
    std::unique_ptr<CItem> src(MakeImageItem(17, 2, false));  // rows of 4 bytes
    src->m_nKind = kItemText;                                  // characters and an image in one item
    src->m_chars.AddTail(MakeChar(0));
    src->m_chars.AddTail(MakeChar(u'x'));
    src->m_chars.AddTail(MakeChar(u'y'));
    src->m_pCaret = src->m_chars.At(1);
    src->m_pAnchor = src->m_chars.At(2);
    src->m_bSelected = 1;
    src->m_nLayout = 0;
    src->m_bAutoSize = 1;
    src->m_nPenStyle = 2;
    src->m_dStartAngle = 12.0;
    src->m_dEndAngle = 24.0;
    src->m_nArcDir = 2;
    src->m_dRadiusX = 3.0;
    src->m_bGreyImage = 0;
    src->m_dDash = 4.0;
    src->m_dGap = 5.0;
    src->m_dDot = 6.0;
    src->m_bDirty = 1;
    src->m_crWarning = RGB(1, 2, 3);
    src->m_pDragOrigin = std::make_unique<CItem>();

    CItem dst;
    dst.m_crWarning = RGB(9, 9, 9);
    auto* origin = new CItem;
    dst.m_pDragOrigin.reset(origin);
    CopyItem(*src, dst);

    EXPECT_EQ(dst.m_nKind, kItemText);
    EXPECT_EQ(dst.m_rect, src->m_rect);
    EXPECT_EQ(dst.m_bSelected, 1);
    EXPECT_EQ(dst.m_nLayout, 0);
    EXPECT_EQ(dst.m_bAutoSize, 1);
    EXPECT_EQ(dst.m_nPenStyle, 2);
    EXPECT_EQ(dst.m_dStartAngle, 12.0);
    EXPECT_EQ(dst.m_dEndAngle, 24.0);
    EXPECT_EQ(dst.m_nArcDir, 2);
    EXPECT_EQ(dst.m_dRadiusX, 3.0);
    EXPECT_EQ(dst.m_bFixAspect, 1);
    EXPECT_EQ(dst.m_nImageWidth, 17);
    EXPECT_EQ(dst.m_nImageHeight, 2);

    // Not copied: the destination keeps its own, the dash lengths their starting values.
    EXPECT_EQ(dst.m_crWarning, RGB(9, 9, 9));
    EXPECT_EQ(dst.m_bDirty, 0);
    EXPECT_EQ(dst.m_pDragOrigin.get(), origin);
    EXPECT_EQ(dst.m_pAnchor, nullptr);
    EXPECT_EQ(dst.m_dDash, 1.0);
    EXPECT_EQ(dst.m_dGap, 0.5);
    EXPECT_EQ(dst.m_dDot, 0.2);

    ASSERT_EQ(dst.m_chars.GetCount(), 3);
    EXPECT_EQ(dst.m_chars.At(2)->m_nCode, u'y');
    EXPECT_EQ(dst.m_pCaret, dst.m_chars.At(1));
    EXPECT_NE(dst.m_pCaret, src->m_pCaret);

    ASSERT_EQ(dst.m_nImageBytes, 8);
    ASSERT_NE(dst.m_pImageBits, src->m_pImageBits);
    EXPECT_EQ(dst.m_pImageBits, dst.m_hImage.Data());
    EXPECT_EQ(std::memcmp(dst.m_pImageBits, src->m_pImageBits, 8), 0);
    QByteArray before(reinterpret_cast<const char*>(dst.m_pImageBits), 8);
    src->m_pImageBits[0] ^= 0xFF;
    src.reset();  // frees the source's block and characters
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(dst.m_pImageBits), 8), before);

    CItem notEdited;
    std::unique_ptr<CItem> text(MakeTextItem(QStringLiteral("ab")));
    CopyItem(*text, notEdited);
    EXPECT_EQ(notEdited.m_pCaret, nullptr);
    EXPECT_EQ(notEdited.m_nImageBytes, 0);
    EXPECT_EQ(notEdited.m_pImageBits, nullptr);
}

TEST(FaceCopies, CopyStamperItemsAppendsCopiesAndMapsTheCurrentItem)
{
    std::unique_ptr<CStamper> src = MakeEveryKindFace();
    src->m_pCurrent = src->m_items.At(2);

    CStamper dst;
    dst.m_strModel = QStringLiteral("M32");
    dst.m_nWidth = 123;
    dst.m_nAlign = 3;
    CItem* own = MakeShapeItem(kItemLine);
    dst.m_items.AddTail(own);
    dst.m_pCurrent = own;
    CopyStamperItems(*src, dst);

    ASSERT_EQ(dst.m_items.GetCount(), 1 + src->m_items.GetCount());
    EXPECT_EQ(dst.m_items.GetHead(), own);
    EXPECT_EQ(dst.m_pCurrent, dst.m_items.At(3));
    for (int i = 0; i < src->m_items.GetCount(); ++i) {
        EXPECT_NE(dst.m_items.At(i + 1), src->m_items.At(i));
        EXPECT_EQ(dst.m_items.At(i + 1)->m_nKind, src->m_items.At(i)->m_nKind);
        EXPECT_EQ(dst.m_items.At(i + 1)->m_chars.GetCount(), src->m_items.At(i)->m_chars.GetCount());
    }
    EXPECT_EQ(dst.m_strModel, "M32");
    EXPECT_EQ(dst.m_nWidth, 123);
    EXPECT_EQ(dst.m_nAlign, 3);
    EXPECT_EQ(dst.m_dBorderLine, 0.5);

    CStamper snapshot;
    snapshot.m_pCurrent = own;  // stale: CopyStamperItems clears it first
    src->m_pCurrent = nullptr;
    CopyStamperItems(*src, snapshot);
    EXPECT_EQ(snapshot.m_pCurrent, nullptr);
    EXPECT_TRUE(snapshot.m_strModel.isEmpty());
    EXPECT_EQ(snapshot.m_nWidth, 0);
}
