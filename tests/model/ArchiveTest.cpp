// The archive's numbers, strings, counts and tags, byte for byte.
#include <gtest/gtest.h>

#include <functional>

#include "GlfBytes.h"
#include "platform/archive.h"

namespace {

QByteArray Stored(const std::function<void(CArchive&)>& write)
{
    CArchive ar;
    write(ar);
    return ar.Bytes();
}

CArchiveException::Cause CauseOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    ADD_FAILURE() << "no exception";
    return CArchiveException::generic;
}

const void* const kClassA = "A";
const void* const kClassB = "B";

const void* ResolveAB(void*, std::string_view name, WORD schema)
{
    if (schema != 1)
        throw CArchiveException(CArchiveException::badSchema);
    if (name == "CItem")
        return kClassA;
    if (name == "CChar")
        return kClassB;
    throw CArchiveException(CArchiveException::badClass);
}

}  // namespace

TEST(Archive, NumbersAreLittleEndian)
{
    QByteArray bytes = Stored([](CArchive& ar) { ar << BYTE(0xAB) << WORD(0x1234) << -2 << DWORD(0x80000001) << 1.5; });
    EXPECT_EQ(bytes.toHex(' '), "ab 34 12 fe ff ff ff 01 00 00 80 00 00 00 00 00 00 f8 3f");

    CArchive in(bytes);
    BYTE b;
    WORD w;
    int i;
    DWORD d;
    double x;
    in >> b >> w >> i >> d >> x;
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(i, -2);
    EXPECT_EQ(d, 0x80000001u);
    EXPECT_EQ(x, 1.5);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(CauseOf([&] { in >> b; }), CArchiveException::endOfFile);
}

TEST(Archive, WideStringLengthsTakeOneThreeOrSevenBytes)
{
    struct Case {
        int length;
        const char* lengthBytes;
    } cases[] = {{0, "00"}, {3, "03"}, {254, "fe"}, {255, "ff ff 00"}, {65533, "ff fd ff"}, {65534, "ff ff ff fe ff 00 00"},
                 {70000, "ff ff ff 70 11 01 00"}};
    for (const Case& c : cases) {
        QString s(c.length, QChar(u'x'));
        if (c.length)
            s[c.length - 1] = QChar(0x20AC);
        QByteArray bytes = Stored([&](CArchive& ar) { ar << s; });
        QByteArray expected = QByteArray::fromHex("fffeff") + QByteArray::fromHex(QByteArray(c.lengthBytes).replace(' ', ""));
        ASSERT_EQ(bytes.size(), expected.size() + 2 * c.length) << c.length;
        EXPECT_EQ(bytes.left(expected.size()), expected) << c.length;
        if (c.length) {
            EXPECT_EQ(bytes.right(2).toHex(), "ac20");
        }

        CArchive in(bytes);
        QString back;
        in >> back;
        EXPECT_EQ(back, s) << c.length;
        EXPECT_EQ(in.Remaining(), 0u);
    }
    EXPECT_EQ(Stored([](CArchive& ar) { ar << QStringLiteral("M60"); }).toHex(' '), "ff fe ff 03 4d 00 36 00 30 00");
}

TEST(Archive, NarrowStringsAreReadAsWindows1252)
{
    struct Case {
        GlfBytes bytes;
        QString text;
    } cases[] = {
        {GlfBytes().nstr("K74"), QStringLiteral("K74")},
        {GlfBytes().nstr("\x80 caf\xe9 \x9f"), QString::fromUtf16(u"\u20ac caf\u00e9 \u0178")},
        {GlfBytes().nstr(QByteArray(300, 'n')), QString(300, u'n')},
        {GlfBytes().u8(0xFF).u16(0xFFFF).u32(3).raw("abc"), QStringLiteral("abc")},  // long form, short text
        {GlfBytes().u8(0xFF).u16(0xFFFE).u8(0xFF).u16(2).u16('h').u16('i'), QStringLiteral("hi")},
        {GlfBytes().nstr(""), QString()},
    };
    for (const Case& c : cases) {
        CArchive in(c.bytes.b);
        QString s;
        in >> s;
        EXPECT_EQ(s, c.text) << c.bytes.b.toHex(' ').left(40).constData();
        EXPECT_EQ(in.Remaining(), 0u);
    }
}

TEST(Archive, CountsUseTheLongFormFrom0xFFFF)
{
    for (DWORD n : {0u, 0xFFFEu, 0xFFFFu, 0x12345678u}) {
        QByteArray bytes = Stored([&](CArchive& ar) { ar.WriteCount(n); });
        EXPECT_EQ(bytes, GlfBytes().count(n).b) << n;
        CArchive in(bytes);
        EXPECT_EQ(in.ReadCount(), n);
    }
}

TEST(Archive, ClassesAndObjectsShareOneIndexCounter)
{
    // A, object 2, object 3, B, object 5, then references to both classes.
    QByteArray bytes = Stored([](CArchive& ar) {
        ar.WriteClass(kClassA, "CItem", 1);
        ar.MapObject();
        ar.WriteClass(kClassA, "CItem", 1);
        ar.MapObject();
        ar.WriteClass(kClassB, "CChar", 1);
        ar.MapObject();
        ar.WriteClass(kClassB, "CChar", 1);
        ar.WriteClass(kClassA, "CItem", 1);
    });
    EXPECT_EQ(bytes, GlfBytes().newClass("CItem").classRef(1).newClass("CChar").classRef(4).classRef(1).b);

    CArchive in(bytes);
    EXPECT_EQ(in.ReadClass(ResolveAB, nullptr), kClassA);
    in.MapObject();
    EXPECT_EQ(in.ReadClass(ResolveAB, nullptr), kClassA);
    in.MapObject();
    EXPECT_EQ(in.ReadClass(ResolveAB, nullptr), kClassB);
    in.MapObject();
    EXPECT_EQ(in.ReadClass(ResolveAB, nullptr), kClassB);
    EXPECT_EQ(in.ReadClass(ResolveAB, nullptr), kClassA);
}

TEST(Archive, ClassIndexesFrom0x7FFFTakeTheBigTag)
{
    QByteArray bytes = Stored([](CArchive& ar) {
        ar.WriteClass(kClassA, "CItem", 1);
        for (int i = 0; i < 0x7FFD; ++i)
            ar.MapObject();
        ar.WriteClass(kClassB, "CChar", 1);  // index 0x7FFF
        ar.WriteClass(kClassB, "CChar", 1);
        ar.WriteClass(kClassA, "CItem", 1);
    });
    EXPECT_EQ(bytes.right(8).toHex(' '), "ff 7f ff 7f 00 80 01 80");

    CArchive in(bytes);
    in.ReadClass(ResolveAB, nullptr);
    for (int i = 0; i < 0x7FFD; ++i)
        in.MapObject();
    EXPECT_EQ(in.ReadClass(ResolveAB, nullptr), kClassB);
    EXPECT_EQ(in.ReadClass(ResolveAB, nullptr), kClassB);
    EXPECT_EQ(in.ReadClass(ResolveAB, nullptr), kClassA);
}

TEST(Archive, DamagedTagsAndLengthsAreRejected)
{
    using C = CArchiveException;
    struct Case {
        const char* what;
        GlfBytes bytes;
        C::Cause cause;
    } cases[] = {
        {"null tag", GlfBytes().u16(0), C::badIndex},
        {"object reference", GlfBytes().newClass("CItem").u16(2), C::badIndex},
        {"reference to an object as a class", GlfBytes().newClass("CItem").classRef(2), C::badIndex},
        {"class index not read", GlfBytes().classRef(1), C::badIndex},
        {"big object reference", GlfBytes().newClass("CItem").u16(0x7FFF).u32(1), C::badIndex},
        {"big class index not read", GlfBytes().newClass("CItem").u16(0x7FFF).u32(0x80000002), C::badIndex},
        {"unknown class", GlfBytes().newClass("CThing"), C::badClass},
        {"name of 64 characters", GlfBytes().newClass(QByteArray(64, 'C').constData()), C::badClass},
        {"schema 2", GlfBytes().newClass("CItem", 2), C::badSchema},
        {"name cut", GlfBytes().u16(0xFFFF).u16(1).u16(5).raw("CIt"), C::endOfFile},
        {"tag cut", GlfBytes().u8(0xFF), C::endOfFile},
        {"big tag cut", GlfBytes().u16(0x7FFF).u16(0), C::endOfFile},
    };
    for (const Case& c : cases) {
        CArchive in(c.bytes.b);
        EXPECT_EQ(CauseOf([&] {
                      in.ReadClass(ResolveAB, nullptr);
                      in.MapObject();
                      in.ReadClass(ResolveAB, nullptr);
                  }),
                  c.cause)
            << c.what;
    }

    struct StringCase {
        const char* what;
        GlfBytes bytes;
    } strings[] = {
        {"wide, cut", GlfBytes().u8(0xFF).u16(0xFFFE).u8(3).u16('a')},
        {"narrow, cut", GlfBytes().u8(5).raw("abc")},
        {"huge wide length", GlfBytes().u8(0xFF).u16(0xFFFE).u8(0xFF).u16(0xFFFF).u32(0xFFFFFFFE)},
        {"huge 64-bit length", GlfBytes().u8(0xFF).u16(0xFFFE).u8(0xFF).u16(0xFFFF).u32(0xFFFFFFFF).u32(0xFFFFFFFF).u32(0xFFFFFFFF)},
        {"marker only", GlfBytes().u8(0xFF).u16(0xFFFE)},
    };
    for (const StringCase& c : strings) {
        CArchive in(c.bytes.b);
        QString s;
        EXPECT_EQ(CauseOf([&] { in >> s; }), C::endOfFile) << c.what;
    }
}
