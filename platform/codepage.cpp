#include "platform/codepage.h"

namespace codepage {
namespace {

// 0x80..0x9F; 0 marks the five unassigned codes, which map to the same C1 control as in Windows.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

QString DecodeCp1252(const char* bytes, qsizetype size)
{
    QString out;
    out.resize(size);
    for (qsizetype i = 0; i < size; ++i) {
        unsigned char c = (unsigned char)bytes[i];
        char16_t u = c;
        if (c >= 0x80 && c <= 0x9F && kHigh[c - 0x80] != 0)
            u = kHigh[c - 0x80];
        out[i] = QChar(u);
    }
    return out;
}

QByteArray EncodeCp1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(char(u));
            continue;
        }
        char code = '?';
        for (int i = 0; i < 32; ++i) {
            char16_t mapped = kHigh[i] ? kHigh[i] : char16_t(0x80 + i);
            if (mapped == u) {
                code = char(0x80 + i);
                break;
            }
        }
        out.append(code);
    }
    return out;
}

}  // namespace codepage
