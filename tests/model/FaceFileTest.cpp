// The .glf layout byte for byte, reading old and damaged files, and the document's Serialize.
#include <gtest/gtest.h>

#include <QBuffer>
#include <cstring>

#include "GlfBytes.h"
#include "SampleFaces.h"
#include "app/AppState.h"
#include "model/FaceFile.h"
#include "model/GlyphoryDoc.h"

namespace {

void ExpectSameChar(const CChar& a, const CChar& b)
{
    EXPECT_EQ(a.m_nCode, b.m_nCode);
    EXPECT_EQ(a.m_strFace, b.m_strFace);
    EXPECT_EQ(a.m_dSize, b.m_dSize);
    EXPECT_EQ(a.m_dWidthScale, b.m_dWidthScale);
    EXPECT_EQ(a.m_dHeightScale, b.m_dHeightScale);
    EXPECT_EQ(a.m_dLeading, b.m_dLeading);
    EXPECT_EQ(a.m_dCharGap, b.m_dCharGap);
    EXPECT_EQ(a.m_nAlign, b.m_nAlign);
    EXPECT_EQ(a.m_bItalic, b.m_bItalic);
    EXPECT_EQ(a.m_bBold, b.m_bBold);
    EXPECT_EQ(a.m_bUnderline, b.m_bUnderline);
    EXPECT_EQ(a.m_dReserved, b.m_dReserved);
}

void ExpectSameItem(const CItem& a, const CItem& b)
{
    EXPECT_EQ(a.m_nKind, b.m_nKind);
    EXPECT_EQ(a.m_rect, b.m_rect);
    EXPECT_EQ(a.m_nLayout, b.m_nLayout);
    EXPECT_EQ(a.m_bAutoSize, b.m_bAutoSize);
    EXPECT_EQ(a.m_bFill, b.m_bFill);
    EXPECT_EQ(a.m_nPenStyle, b.m_nPenStyle);
    EXPECT_EQ(a.m_nCornerStyle, b.m_nCornerStyle);
    EXPECT_EQ(a.m_nMode, b.m_nMode);
    EXPECT_EQ(a.m_dThickness, b.m_dThickness);
    EXPECT_EQ(a.m_dStartAngle, b.m_dStartAngle);
    EXPECT_EQ(a.m_dEndAngle, b.m_dEndAngle);
    EXPECT_EQ(a.m_nArcDir, b.m_nArcDir);
    EXPECT_EQ(a.m_dRadiusX, b.m_dRadiusX);
    EXPECT_EQ(a.m_dRadiusY, b.m_dRadiusY);
    EXPECT_EQ(a.m_nImageWidth, b.m_nImageWidth);
    EXPECT_EQ(a.m_nImageHeight, b.m_nImageHeight);
    EXPECT_EQ(a.m_bFixAspect, b.m_bFixAspect);
    EXPECT_EQ(a.m_bGreyImage, b.m_bGreyImage);
    ASSERT_EQ(a.m_nImageBytes, b.m_nImageBytes);
    if (a.m_nImageBytes) {
        EXPECT_EQ(std::memcmp(a.m_pImageBits, b.m_pImageBits, std::size_t(a.m_nImageBytes)), 0);
    }
    ASSERT_EQ(a.m_chars.GetCount(), b.m_chars.GetCount());
    for (int i = 0; i < a.m_chars.GetCount(); ++i)
        ExpectSameChar(*a.m_chars.At(i), *b.m_chars.At(i));
}

void ExpectSameFace(const CStamper& a, const CStamper& b)
{
    EXPECT_EQ(a.m_strModel, b.m_strModel);
    EXPECT_EQ(a.m_nWidth, b.m_nWidth);
    EXPECT_EQ(a.m_nHeight, b.m_nHeight);
    EXPECT_EQ(a.m_nCanvasWidth, b.m_nCanvasWidth);
    EXPECT_EQ(a.m_nCanvasHeight, b.m_nCanvasHeight);
    EXPECT_EQ(a.m_nBorder, b.m_nBorder);
    EXPECT_EQ(a.m_dBorderLine, b.m_dBorderLine);
    EXPECT_EQ(a.m_dBorderWidth, b.m_dBorderWidth);
    EXPECT_EQ(a.m_dBorderHeight, b.m_dBorderHeight);
    EXPECT_EQ(a.m_dBorderRadiusX, b.m_dBorderRadiusX);
    EXPECT_EQ(a.m_dBorderRadiusY, b.m_dBorderRadiusY);
    ASSERT_EQ(a.m_items.GetCount(), b.m_items.GetCount());
    for (int i = 0; i < a.m_items.GetCount(); ++i)
        ExpectSameItem(*a.m_items.At(i), *b.m_items.At(i));
}

GlfBytes::Item BuilderItemOf(const CItem& item)
{
    GlfBytes::Item it;
    it.kind = item.m_nKind;
    it.left = item.m_rect.left;
    it.top = item.m_rect.top;
    it.right = item.m_rect.right;
    it.bottom = item.m_rect.bottom;
    it.thickness = item.m_dThickness;
    return it;
}

GlfBytes::Char BuilderCharOf(const CChar& c)
{
    GlfBytes::Char ch;
    ch.code = c.m_nCode;
    ch.size = c.m_dSize;
    ch.leading = c.m_dLeading;
    ch.gap = c.m_dCharGap;
    ch.italic = c.m_bItalic;
    ch.bold = c.m_bBold;
    ch.underline = c.m_bUnderline;
    return ch;
}

constexpr int kLoads = -1;

// The cause of the archive error, or kLoads.
int LoadCause(const QByteArray& bytes)
{
    try {
        LoadFace(bytes);
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return kLoads;
}

}  // namespace

TEST(GlfLayout, AFaceWithoutItemsIsTheVersionTheFaceFieldsAndAnEmptyList)
{
    std::unique_ptr<CStamper> face = MakeFace();
    QByteArray bytes = SaveFace(*face);
    EXPECT_EQ(bytes, GlfBytes().face().count(0).b);
    EXPECT_EQ(bytes.left(14).toHex(' '), "66 00 00 00 ff fe ff 03 4d 00 36 00 30 00");
    EXPECT_EQ(bytes.right(2).toHex(' '), "00 00");
}

TEST(GlfLayout, ATextItemCarriesTheClassTagsAndTheStartMarker)
{
    std::unique_ptr<CStamper> face = MakeFace();
    CItem* text = MakeTextItem(QStringLiteral("AB"));
    face->m_items.AddTail(text);

    GlfBytes expected;
    expected.face().count(1).newClass("CItem").item(BuilderItemOf(*text)).count(3);
    expected.newClass("CChar").chr(BuilderCharOf(*text->m_chars.At(0)));
    expected.classRef(3).chr(BuilderCharOf(*text->m_chars.At(1)));
    expected.classRef(3).chr(BuilderCharOf(*text->m_chars.At(2)));
    QByteArray bytes = SaveFace(*face);
    EXPECT_EQ(bytes, expected.b);

    QByteArray itemTag = QByteArray::fromHex("ffff01000500") + "CItem";
    QByteArray charTag = QByteArray::fromHex("ffff01000500") + "CChar";
    EXPECT_EQ(bytes.count(itemTag), 1);
    EXPECT_EQ(bytes.count(charTag), 1);
    EXPECT_LT(bytes.indexOf(itemTag), bytes.indexOf(charTag));
    EXPECT_EQ(bytes.count(QByteArray::fromHex("0380")), 2);
}

TEST(GlfLayout, ItalicBoldAndUnderlineEachHaveTheirField)
{
    std::unique_ptr<CStamper> face = MakeFace();
    CItem* text = MakeTextItem(QStringLiteral("IBU"));
    face->m_items.AddTail(text);
    text->m_chars.At(1)->m_bItalic = TRUE;
    text->m_chars.At(2)->m_bBold = TRUE;
    text->m_chars.At(3)->m_bUnderline = TRUE;

    // Written: italic, bold, underline in that order after the alignment.
    GlfBytes expected;
    expected.face().count(1).newClass("CItem").item(BuilderItemOf(*text)).count(4);
    expected.newClass("CChar").chr(BuilderCharOf(*text->m_chars.At(0)));
    for (int i = 1; i <= 3; ++i)
        expected.classRef(3).chr(BuilderCharOf(*text->m_chars.At(i)));
    EXPECT_EQ(SaveFace(*face), expected.b);

    // Read from those bytes: each character has its one flag back.
    std::unique_ptr<CStamper> back = LoadFace(expected.b);
    ASSERT_EQ(back->m_items.GetCount(), 1);
    const CItem& read = *back->m_items.GetHead();
    ASSERT_EQ(read.m_chars.GetCount(), 4);
    struct Flags {
        BOOL italic, bold, underline;
    } flags[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 4; ++i) {
        const CChar& c = *read.m_chars.At(i);
        EXPECT_EQ(c.m_bItalic, flags[i].italic) << i;
        EXPECT_EQ(c.m_bBold, flags[i].bold) << i;
        EXPECT_EQ(c.m_bUnderline, flags[i].underline) << i;
    }
}

TEST(GlfLayout, ClassesAndObjectsAreNumberedTogetherAcrossTheFile)
{
    // CItem 1, the line 2, the text 3, CChar 4, its start marker 5; then a second text item.
    std::unique_ptr<CStamper> face = MakeFace();
    CItem* line = MakeShapeItem(kItemLine);
    CItem* text = MakeTextItem(QStringLiteral("A"));
    CItem* more = MakeTextItem(QString());
    face->m_items.AddTail(line);
    face->m_items.AddTail(text);
    face->m_items.AddTail(more);

    GlfBytes expected;
    expected.face().count(3).newClass("CItem").item(BuilderItemOf(*line)).count(0);
    expected.classRef(1).item(BuilderItemOf(*text)).count(2);
    expected.newClass("CChar").chr(BuilderCharOf(*text->m_chars.At(0)));
    expected.classRef(4).chr(BuilderCharOf(*text->m_chars.At(1)));
    expected.classRef(1).item(BuilderItemOf(*more)).count(1);
    expected.classRef(4).chr(BuilderCharOf(*more->m_chars.At(0)));
    QByteArray bytes = SaveFace(*face);
    EXPECT_EQ(bytes, expected.b);
    ExpectSameFace(*LoadFace(bytes), *face);
}

TEST(GlfLayout, LongListsUseTheLongCountAndTheBigClassTag)
{
    // 70000 lines push the character class's index past 0x7FFF and the item count past 0xFFFF.
    auto face = std::make_unique<CStamper>();
    for (int i = 0; i < 70000; ++i)
        face->m_items.AddTail(MakeShapeItem(kItemLine));
    face->m_items.AddTail(MakeTextItem(QStringLiteral("ab")));
    QByteArray bytes = SaveFace(*face);

    const DWORD charClass = 70000 + 3;  // CItem 1, the lines, the text item
    GlfBytes count;
    count.count(70001);
    EXPECT_EQ(count.b.toHex(' '), "ff ff 71 11 01 00");
    EXPECT_TRUE(bytes.contains(count.b));
    GlfBytes bigTag;
    bigTag.u16(0x7FFF).u32(0x80000000u | charClass);
    EXPECT_EQ(bytes.count(bigTag.b), 2);

    std::unique_ptr<CStamper> back = LoadFace(bytes);
    ASSERT_EQ(back->m_items.GetCount(), 70001);
    EXPECT_EQ(back->m_items.GetTail()->m_chars.GetCount(), 3);
    EXPECT_EQ(SaveFace(*back), bytes);
}

TEST(GlfLayout, WriteReadWriteGivesTheSameBytesAndTheSameFace)
{
    std::unique_ptr<CStamper> face = MakeEveryKindFace();
    face->m_pCurrent = face->m_items.GetHead();
    face->m_items.GetHead()->m_pCaret = face->m_items.GetHead()->m_chars.At(1);
    face->m_items.GetHead()->m_bSelected = 1;
    face->m_nPasteOffset = 500;

    QByteArray first = SaveFace(*face);
    int version = 0;
    std::unique_ptr<CStamper> back = LoadFace(first, &version);
    EXPECT_EQ(version, 102);
    EXPECT_EQ(LoadedFileVersion, 102);
    ExpectSameFace(*back, *face);
    EXPECT_EQ(SaveFace(*back), first);

    // What is not stored starts from the constructors.
    EXPECT_EQ(back->m_pCurrent, nullptr);
    EXPECT_EQ(back->m_nPasteOffset, 0);
    for (CItem* item : back->m_items) {
        EXPECT_EQ(item->m_pCaret, nullptr);
        EXPECT_EQ(item->m_bSelected, 0);
        EXPECT_EQ(item->m_pImageBits, item->m_hImage.Data());
    }
    CItem* grey = back->m_items.GetTail();
    EXPECT_EQ(grey->m_bGreyImage, 1);
    EXPECT_EQ(grey->m_nImageBytes, 40);
    CItem* mono = back->m_items.At(5);
    EXPECT_EQ(mono->m_bGreyImage, 0);
    EXPECT_EQ(mono->m_nImageBytes, 12);
}

TEST(GlfLayout, TheSecondStartAngleIsTheOneThatStays)
{
    GlfBytes::Item it;
    it.kind = kItemEllipse;
    GlfBytes bytes;
    bytes.face().count(1).newClass("CItem").item(it).count(0);
    // Patch the first copy of the start angle, counting back from the character count.
    qsizetype firstAngle = bytes.b.size() - 2 - 4 - 4 - 4 - 4 - 4 - 8 - 8 - 4 - 8 - 8 - 8;
    GlfBytes other;
    other.f64(99.0);
    bytes.b.replace(firstAngle, 8, other.b);
    std::unique_ptr<CStamper> face = LoadFace(bytes.b);
    EXPECT_EQ(face->m_items.GetHead()->m_dStartAngle, 45.0);
    other = GlfBytes();
    other.f64(45.0);
    EXPECT_EQ(bytes.b.mid(firstAngle + 8, 8), other.b);
}

TEST(GlfReading, VersionWordsOutside101To900AreNotRead)
{
    struct Case {
        int version;
        bool read;
    } cases[] = {{100, false}, {101, true}, {102, true}, {900, true}, {901, false}, {-1, false}, {0x66000000, false}};
    for (const Case& c : cases) {
        GlfBytes::Item image;
        image.kind = kItemImage;
        image.imageWidth = 16;
        image.imageHeight = 1;
        image.grey = 1;  // absent in version 101
        image.byteCount = 64;  // grey rows of 64 bytes; 1-bit rows of 2
        image.bits = QByteArray(64, '\x0f');
        GlfBytes bytes;
        bytes.face(QStringLiteral("M60"), c.version).count(1).newClass("CItem").item(image, c.version).count(0);

        LoadedFileVersion = 7;
        CGlyphoryDoc doc;
        doc.m_pStamper->m_strModel = QStringLiteral("before");
        CArchive ar(bytes.b);
        doc.Serialize(ar);
        EXPECT_EQ(doc.m_nFileVersion, c.version);
        if (!c.read) {
            EXPECT_EQ(doc.m_pStamper->m_strModel, "before") << c.version;
            EXPECT_EQ(LoadedFileVersion, 7);
            EXPECT_EQ(ar.Remaining(), std::size_t(bytes.b.size() - 4));
            continue;
        }
        EXPECT_EQ(LoadedFileVersion, c.version);
        EXPECT_EQ(ar.Remaining(), 0u) << c.version;
        ASSERT_EQ(doc.m_pStamper->m_items.GetCount(), 1);
        CItem* item = doc.m_pStamper->m_items.GetHead();
        EXPECT_EQ(item->m_bGreyImage, c.version == 101 ? 0 : 1);
        EXPECT_EQ(item->m_nImageBytes, 64);

        CArchive out;
        doc.Serialize(out);
        EXPECT_EQ(doc.m_nFileVersion, 102);
        EXPECT_EQ(out.Bytes().left(4).toHex(), "66000000");
    }
}

TEST(GlfReading, OldModelCodesAreRenamedExactly)
{
    struct Case {
        const char16_t* stored;
        const char16_t* read;
    } cases[] = {{u"K60", u"M60"}, {u"K61", u"M61"}, {u"K64", u"M64"}, {u"K68", u"M68"}, {u"K74", u"M74"},
                 {u"K77", u"M77"}, {u"k74", u"k74"}, {u"K62", u"K62"}, {u"K66", u"K66"}, {u"K740", u"K740"},
                 {u" K74", u" K74"}, {u"M74", u"M74"}, {u"", u""}};
    for (const Case& c : cases) {
        GlfBytes bytes;
        bytes.face(QString::fromUtf16(c.stored)).count(0);
        EXPECT_EQ(LoadFace(bytes.b)->m_strModel, QString::fromUtf16(c.read));
    }
    // The narrow form is renamed the same way.
    GlfBytes narrow;
    narrow.i32(102).nstr("K74").b.append(GlfBytes().face().count(0).b.mid(14));
    EXPECT_EQ(LoadFace(narrow.b)->m_strModel, "M74");
}

TEST(GlfReading, NarrowAndLongStringsLoad)
{
    GlfBytes bytes;
    bytes.face().count(1).newClass("CItem");
    GlfBytes::Item text;
    text.kind = kItemText;
    bytes.item(text).count(3);
    GlfBytes::Char c;
    bytes.newClass("CChar").chr(c);
    // A narrow face name in Windows-1252, then names of 255 and 70000 units.
    GlfBytes narrowChar;
    narrowChar.u16('a').nstr("Caf\xe9 \x80").f64(12).f64(100).f64(100).f64(12).f64(0).i32(2).i32(0).i32(0).i32(0).f64(0);
    bytes.classRef(3).raw(narrowChar.b);
    c.code = 'b';
    c.face = QString(255, u'w');
    GlfBytes longChar;
    longChar.chr(c);
    bytes.classRef(3).raw(longChar.b);

    std::unique_ptr<CStamper> face = LoadFace(bytes.b);
    const OwnedList<CChar>& chars = face->m_items.GetHead()->m_chars;
    ASSERT_EQ(chars.GetCount(), 3);
    EXPECT_EQ(chars.At(1)->m_strFace, QString::fromUtf16(u"Caf\u00e9 \u20ac"));
    EXPECT_EQ(chars.At(2)->m_strFace, QString(255, u'w'));

    // Written back in the wide form, and read again unchanged.
    chars.At(2)->m_strFace = QString(70000, u'v');
    QByteArray again = SaveFace(*face);
    EXPECT_TRUE(again.contains(GlfBytes().wstr(QString::fromUtf16(u"Caf\u00e9 \u20ac")).b));
    EXPECT_TRUE(again.contains(QByteArray::fromHex("fffeffffffff70110100") + QByteArray("v\0v\0", 4)));
    EXPECT_EQ(LoadFace(again)->m_items.GetHead()->m_chars.At(2)->m_strFace, QString(70000, u'v'));
}

TEST(GlfReading, DamagedFilesAreRejectedWithTheArchiveError)
{
    using C = CArchiveException;
    auto withItem = [](const GlfBytes::Item& it, const GlfBytes& chars = GlfBytes().count(0)) {
        GlfBytes b;
        b.face().count(1).newClass("CItem").item(it).raw(chars.b);
        return b;
    };
    GlfBytes::Item line;
    GlfBytes::Item text;
    text.kind = kItemText;
    GlfBytes::Item image;
    image.kind = kItemImage;
    image.imageWidth = 17;  // rows of 4 bytes
    image.imageHeight = 2;
    image.byteCount = 8;
    image.bits = QByteArray(8, '\x55');
    auto imageWith = [&](int width, int height, std::int64_t count, int grey = 0) {
        GlfBytes::Item it = image;
        it.imageWidth = width;
        it.imageHeight = height;
        it.byteCount = count;
        it.grey = grey;
        it.bits = QByteArray(int(std::max<std::int64_t>(0, std::min<std::int64_t>(count, 64))), '\x55');
        return withItem(it);
    };
    auto kind = [&](int k) {
        GlfBytes::Item it = line;
        it.kind = k;
        return withItem(it);
    };
    GlfBytes::Char marker;
    GlfBytes::Char letter;
    letter.code = 'A';

    struct Case {
        const char* what;
        GlfBytes bytes;
        int cause;
    } cases[] = {
        {"the valid base", withItem(image), kLoads},
        {"empty file", GlfBytes(), C::endOfFile},
        {"unknown class", GlfBytes().face().count(1).newClass("CItemX"), C::badClass},
        {"64-character class name", GlfBytes().face().count(1).newClass(QByteArray(64, 'C').constData()), C::badClass},
        {"class name length 0xFFFF", GlfBytes().face().count(1).u16(0xFFFF).u16(1).u16(0xFFFF).raw("CItem"), C::badClass},
        {"schema 2", GlfBytes().face().count(1).newClass("CItem", 2), C::badSchema},
        {"schema 0", GlfBytes().face().count(1).newClass("CItem", 0), C::badSchema},
        {"null tag", GlfBytes().face().count(1).u16(0), C::badIndex},
        {"class index not read", GlfBytes().face().count(1).classRef(1), C::badIndex},
        {"class index not read yet", GlfBytes().face().count(2).newClass("CItem").item(line).count(0).classRef(3), C::badIndex},
        {"object reference", GlfBytes().face().count(2).newClass("CItem").item(line).count(0).u16(2), C::badIndex},
        {"object as class", GlfBytes().face().count(2).newClass("CItem").item(line).count(0).classRef(2), C::badIndex},
        {"big object reference", GlfBytes().face().count(2).newClass("CItem").item(line).count(0).u16(0x7FFF).u32(2), C::badIndex},
        {"CChar in the item list", GlfBytes().face().count(1).newClass("CChar").chr(marker), C::badClass},
        {"CStamper in the item list", GlfBytes().face().count(1).newClass("CStamper"), C::badClass},
        {"CItem in a character list", withItem(text, GlfBytes().count(1).classRef(1)), C::badClass},
        {"CItem in a character list, new tag", withItem(text, GlfBytes().count(1).newClass("CItem")), C::badClass},
        {"the item as a character", withItem(text, GlfBytes().count(1).u16(2)), C::badIndex},
        {"negative image byte count", imageWith(17, 2, -1), C::generic},
        {"short image byte count", imageWith(17, 2, 7), C::generic},
        {"short grey byte count", imageWith(2, 2, 15, 1), C::generic},
        {"image without bytes", imageWith(17, 2, 0), C::generic},
        {"image width 0", imageWith(0, 2, 8), C::generic},
        {"image height -1", imageWith(17, -1, 8), C::generic},
        {"image rows overflowing 32 bits", imageWith(0x7FFFFFFF, 0x7FFFFFFF, 64, 1), C::generic},
        {"image bytes beyond the end", imageWith(17, 2, 0x7FFFFFFF), C::endOfFile},
        {"bytes beyond the end in a line", GlfBytes(withItem([&] { auto it = line; it.byteCount = 1000; return it; }())), C::endOfFile},
        {"kind 0", kind(0), C::generic},
        {"kind 7", kind(7), C::generic},
        {"kind -6", kind(-6), C::generic},
        {"text without characters", withItem(text), C::generic},
        {"text without the start marker", withItem(text, GlfBytes().count(1).newClass("CChar").chr(letter)), C::generic},
        {"huge item count", GlfBytes().face().count(0xFFFFFFFFu), C::endOfFile},
        {"huge character count", withItem(text, GlfBytes().count(0x7FFFFFFF).newClass("CChar").chr(marker)), C::endOfFile},
        {"huge model length", GlfBytes().i32(102).u8(0xFF).u16(0xFFFE).u8(0xFF).u16(0xFFFF).u32(0xFFFFFFF0u).raw("M60"), C::endOfFile},
        {"huge narrow length", GlfBytes().i32(102).u8(0xFF).u16(0xFFFF).u32(0x7FFFFFFF), C::endOfFile},
        {"count promises more", GlfBytes().face().count(2).newClass("CItem").item(line).count(0), C::endOfFile},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadCause(c.bytes.b), c.cause) << c.what;

        // The document keeps the face it had.
        CGlyphoryDoc doc;
        doc.m_pStamper->m_items.AddTail(MakeShapeItem(kItemLine));
        CStamper* before = doc.m_pStamper.get();
        CArchive ar(c.bytes.b);
        try {
            doc.Serialize(ar);
        } catch (const CArchiveException&) {
        }
        if (c.cause != kLoads) {
            EXPECT_EQ(doc.m_pStamper.get(), before) << c.what;
            EXPECT_EQ(doc.m_pStamper->m_items.GetCount(), 1) << c.what;
        }
    }
}

TEST(GlfReading, ByteCountsAboveTheImageSizeAreKept)
{
    GlfBytes::Item image;
    image.kind = kItemImage;
    image.imageWidth = 3;
    image.imageHeight = 2;
    image.grey = 1;
    image.byteCount = 30;  // 24 needed
    image.bits = QByteArray(30, '\x21');
    GlfBytes bytes;
    bytes.face().count(1).newClass("CItem").item(image).count(0);
    std::unique_ptr<CStamper> face = LoadFace(bytes.b);
    EXPECT_EQ(face->m_items.GetHead()->m_nImageBytes, 30);
    EXPECT_EQ(SaveFace(*face), bytes.b);
}

TEST(GlfReading, EveryCutOfAFileIsRejected)
{
    std::unique_ptr<CStamper> face = MakeEveryKindFace();
    QByteArray bytes = SaveFace(*face);
    ASSERT_NE(LoadFace(bytes), nullptr);
    for (qsizetype n = 0; n < bytes.size(); ++n)
        ASSERT_EQ(LoadCause(bytes.left(n)), int(CArchiveException::endOfFile)) << "cut at " << n;
}

TEST(GlfReading, AFileReadsThroughTheDeviceAsFromMemory)
{
    // Larger than the read buffer, with records across its edges and an image read in place.
    std::unique_ptr<CStamper> face = MakeEveryKindFace();
    for (int i = 0; i < 300; ++i)
        face->m_items.AddTail(MakeTextItem(QStringLiteral("line %1").arg(i)));
    face->m_items.AddTail(MakeImageItem(700, 900, false));
    face->m_items.AddTail(MakeTextItem(QStringLiteral("after")));
    QByteArray bytes = SaveFace(*face);
    ASSERT_GT(bytes.size(), 3 * 64 * 1024);

    auto loadThroughDevice = [](const QByteArray& data, qint64 skip) {
        QBuffer device;
        device.setData(data);
        device.open(QIODevice::ReadOnly);
        device.seek(skip);
        CArchive ar(&device);
        int version = 0;
        std::unique_ptr<CStamper> loaded = LoadFaceFile(ar, version);
        EXPECT_EQ(ar.Remaining(), 0u);
        return loaded;
    };
    std::unique_ptr<CStamper> back = loadThroughDevice(bytes, 0);
    ExpectSameFace(*back, *face);
    EXPECT_EQ(SaveFace(*back), bytes);
    // From the device's position on.
    ExpectSameFace(*loadThroughDevice(QByteArray("junk") + bytes, 4), *face);

    for (qsizetype cut : {qsizetype(0), qsizetype(3), qsizetype(64 * 1024 - 1), qsizetype(64 * 1024), qsizetype(64 * 1024 + 5),
                          bytes.size() / 2, bytes.size() - 1}) {
        EXPECT_THROW(loadThroughDevice(bytes.left(cut), 0), CArchiveException) << cut;
    }
}
