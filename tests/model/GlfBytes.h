// Builds .glf bytes field by field, independently of the archive code, for exact-byte checks and
// damaged files.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>

struct GlfBytes {
    QByteArray b;

    GlfBytes& u8(int v)
    {
        b.append(char(std::uint8_t(v)));
        return *this;
    }
    GlfBytes& u16(int v) { return u8(v).u8(v >> 8); }
    GlfBytes& i32(std::int64_t v) { return u16(int(v)).u16(int(v >> 16)); }
    GlfBytes& u32(std::uint32_t v) { return i32(std::int64_t(v)); }
    GlfBytes& f64(double v)
    {
        std::uint64_t u;
        std::memcpy(&u, &v, 8);
        i32(std::int64_t(u & 0xFFFFFFFFu));
        return i32(std::int64_t(u >> 32));
    }
    GlfBytes& raw(const QByteArray& bytes)
    {
        b.append(bytes);
        return *this;
    }
    // Hex pairs separated by spaces: "FF FE 03".
    GlfBytes& hex(const char* text) { return raw(QByteArray::fromHex(QByteArray(text).replace(' ', ""))); }

    // The wide string form.
    GlfBytes& wstr(const QString& s)
    {
        u8(0xFF).u16(0xFFFE);
        Length(s.size());
        for (QChar c : s)
            u16(c.unicode());
        return *this;
    }
    // The narrow form: the length, then the bytes as they are.
    GlfBytes& nstr(const QByteArray& s)
    {
        Length(s.size());
        return raw(s);
    }
    GlfBytes& Length(qsizetype n)
    {
        if (n < 0xFF)
            return u8(int(n));
        if (n < 0xFFFE)
            return u8(0xFF).u16(int(n));
        return u8(0xFF).u16(0xFFFF).u32(std::uint32_t(n));
    }
    GlfBytes& count(std::uint32_t n) { return n < 0xFFFF ? u16(int(n)) : u16(0xFFFF).u32(n); }
    GlfBytes& newClass(const char* name, int schema = 1)
    {
        u16(0xFFFF).u16(schema).u16(int(std::strlen(name)));
        return raw(QByteArray(name));
    }
    GlfBytes& classRef(int index) { return u16(0x8000 | index); }

    // The version word and the face record of MakeFace() up to its item count.
    GlfBytes& face(const QString& model = QStringLiteral("M60"), int version = 102)
    {
        i32(version).wstr(model);
        i32(6000).i32(3000).i32(7000).i32(4000).i32(2);
        return f64(0.75).f64(58.5).f64(28.25).f64(1.5).f64(3.0);
    }

    struct Item {
        int kind = 3;
        int left = 100, top = 200, right = 1100, bottom = 700;
        int layout = 1, autoSize = 0, fill = 0, penStyle = 1, cornerStyle = 1, mode = 0;
        double thickness = 0.5, startAngle = 45.0, endAngle = 45.0;
        int arcDir = 1;
        double radiusX = 0.0, radiusY = 0.0;
        int imageWidth = 0, imageHeight = 0, fixAspect = 0, grey = 0;
        std::int64_t byteCount = 0;
        QByteArray bits;  // written after the count as they are
    };
    // An item record up to its character count; version 101 leaves out the grey flag.
    GlfBytes& item(const Item& it, int version = 102)
    {
        i32(it.kind).i32(it.left).i32(it.top).i32(it.right).i32(it.bottom);
        i32(it.layout).i32(it.autoSize).i32(it.fill).i32(it.penStyle).i32(it.cornerStyle).i32(it.mode);
        f64(it.thickness).f64(it.startAngle).f64(it.startAngle).f64(it.endAngle);
        i32(it.arcDir).f64(it.radiusX).f64(it.radiusY).i32(it.imageWidth).i32(it.imageHeight).i32(it.fixAspect);
        if (version >= 102)
            i32(it.grey);
        i32(it.byteCount);
        return raw(it.bits);
    }

    struct Char {
        int code = 0;
        QString face = QStringLiteral("Arial");
        double size = 12.0, widthScale = 100.0, heightScale = 100.0, leading = 12.0, gap = 0.0;
        int align = 2, italic = 0, bold = 0, underline = 0;
        double reserved = 0.0;
    };
    GlfBytes& chr(const Char& c)
    {
        u16(c.code).wstr(c.face).f64(c.size).f64(c.widthScale).f64(c.heightScale).f64(c.leading).f64(c.gap);
        return i32(c.align).i32(c.italic).i32(c.bold).i32(c.underline).f64(c.reserved);
    }
};
