#include "platform/initext/IniText.h"

#include <fstream>
#include <iterator>

namespace ini {
namespace {

// 0x80..0x9F; 0 marks the five unassigned codes, which map to the same C1 control as in Windows.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool IsSpace(char16_t c)
{
    if (c == 0x20 || (c >= 0x09 && c <= 0x0D))
        return true;
    if (c < 0x80)
        return false;
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

char16_t FoldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 0x20) : c; }

bool SameName(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
    return true;
}

bool IsHeader(std::u16string_view trimmed, std::u16string_view* name)
{
    if (trimmed.empty() || trimmed[0] != u'[')
        return false;
    size_t close = trimmed.rfind(u']');
    if (close == std::u16string_view::npos || close < 1)
        return false;
    if (name)
        *name = TrimSpace(trimmed.substr(1, close - 1));
    return true;
}

bool SplitKey(std::u16string_view trimmed, std::u16string_view* key, std::u16string_view* value)
{
    if (trimmed.empty() || trimmed[0] == u';')
        return false;
    size_t eq = trimmed.find(u'=');
    if (eq == std::u16string_view::npos) {
        *key = trimmed;
        *value = std::u16string_view();
    } else {
        *key = TrimSpace(trimmed.substr(0, eq));
        *value = TrimSpace(trimmed.substr(eq + 1));
    }
    return true;
}

// Strict UTF-8: false on a malformed, overlong or surrogate sequence.
bool DecodeUtf8(std::string_view in, std::u16string* out)
{
    out->clear();
    out->reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        unsigned char c = (unsigned char)in[i];
        if (c < 0x80) {
            out->push_back(c);
            ++i;
            continue;
        }
        int more;
        uint32_t code;
        unsigned char low = 0x80, high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1, code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2, code = c & 0x0F;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3, code = c & 0x07;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (i + size_t(more) >= in.size())
            return false;
        for (int k = 1; k <= more; ++k) {
            unsigned char next = (unsigned char)in[i + size_t(k)];
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
                return false;
            code = code << 6 | (next & 0x3F);
        }
        if (code >= 0x10000) {
            code -= 0x10000;
            out->push_back(char16_t(0xD800 + (code >> 10)));
            out->push_back(char16_t(0xDC00 + (code & 0x3FF)));
        } else {
            out->push_back(char16_t(code));
        }
        i += size_t(more) + 1;
    }
    return true;
}

std::string EncodeUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t code = text[i];
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD;  // a lone surrogate
        }
        if (code < 0x80) {
            out.push_back(char(code));
        } else if (code < 0x800) {
            out.push_back(char(0xC0 | code >> 6));
            out.push_back(char(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(char(0xE0 | code >> 12));
            out.push_back(char(0x80 | (code >> 6 & 0x3F)));
            out.push_back(char(0x80 | (code & 0x3F)));
        } else {
            out.push_back(char(0xF0 | code >> 18));
            out.push_back(char(0x80 | (code >> 12 & 0x3F)));
            out.push_back(char(0x80 | (code >> 6 & 0x3F)));
            out.push_back(char(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

std::u16string DecodeUtf16Le(std::string_view bytes)
{
    std::u16string out;
    out.reserve(bytes.size() / 2);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        out.push_back(char16_t((unsigned char)bytes[i] | (unsigned char)bytes[i + 1] << 8));
    return out;
}

std::string EncodeUtf16Le(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (char16_t c : text) {
        out.push_back(char(c & 0xFF));
        out.push_back(char(c >> 8));
    }
    return out;
}

}  // namespace

std::u16string_view TrimSpace(std::u16string_view text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && IsSpace(text[begin]))
        ++begin;
    while (end > begin && IsSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

std::u16string DecodeCp1252(std::string_view bytes)
{
    std::u16string out(bytes.size(), u'\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        unsigned char c = (unsigned char)bytes[i];
        char16_t u = c;
        if (c >= 0x80 && c <= 0x9F && kCp1252High[c - 0x80] != 0)
            u = kCp1252High[c - 0x80];
        out[i] = u;
    }
    return out;
}

std::string EncodeCp1252(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char16_t u : text) {
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.push_back(char(u));
            continue;
        }
        char code = '?';
        for (int i = 0; i < 32; ++i) {
            char16_t mapped = kCp1252High[i] ? kCp1252High[i] : char16_t(0x80 + i);
            if (mapped == u) {
                code = char(0x80 + i);
                break;
            }
        }
        out.push_back(code);
    }
    return out;
}

void IniText::Parse(std::string_view bytes)
{
    std::u16string text;
    if (bytes.substr(0, 2) == "\xFF\xFE") {
        m_encoding = Encoding::Utf16Le;
        text = DecodeUtf16Le(bytes.substr(2));
    } else if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        m_encoding = Encoding::Utf8Bom;
        if (!DecodeUtf8(bytes.substr(3), &text))
            text = DecodeCp1252(bytes.substr(3));  // a mark before bytes that are not UTF-8
    } else if (DecodeUtf8(bytes, &text)) {
        m_encoding = Encoding::Utf8;
    } else {
        m_encoding = Encoding::Cp1252;
        text = DecodeCp1252(bytes);
    }
    bool lfOnly = text.find(u"\r\n") == std::u16string::npos && text.find(u'\n') != std::u16string::npos;
    m_eol = lfOnly ? u"\n" : u"\r\n";
    m_trailingEol = text.empty() || text.back() == u'\n';
    m_lines.clear();
    if (text.empty())
        return;
    if (m_trailingEol)
        text.pop_back();
    size_t start = 0;
    for (;;) {
        size_t end = text.find(u'\n', start);
        std::u16string line = text.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start);
        if (!line.empty() && line.back() == u'\r')
            line.pop_back();
        m_lines.push_back(std::move(line));
        if (end == std::u16string::npos)
            break;
        start = end + 1;
    }
}

bool IniText::Load(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Parse(std::string_view());
        return false;
    }
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        Parse(std::string_view());
        return false;
    }
    Parse(bytes);
    return true;
}

std::string IniText::Serialize() const
{
    std::u16string text;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (i)
            text += m_eol;
        text += m_lines[i];
    }
    if (m_trailingEol && !m_lines.empty())
        text += m_eol;
    switch (m_encoding) {
    case Encoding::Utf16Le:
        return std::string("\xFF\xFE", 2) + EncodeUtf16Le(text);
    case Encoding::Utf8Bom:
        return "\xEF\xBB\xBF" + EncodeUtf8(text);
    case Encoding::Cp1252:
        return EncodeCp1252(text);
    case Encoding::Utf8:
        break;
    }
    return EncodeUtf8(text);
}

int IniText::FindSection(std::u16string_view section) const
{
    std::u16string_view name;
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (IsHeader(TrimSpace(m_lines[i]), &name) && SameName(name, section))
            return int(i);
    return -1;
}

int IniText::SectionEnd(int header) const
{
    for (size_t i = size_t(header) + 1; i < m_lines.size(); ++i)
        if (IsHeader(TrimSpace(m_lines[i]), nullptr))
            return int(i);
    return int(m_lines.size());
}

int IniText::FindKey(int header, std::u16string_view key) const
{
    int end = SectionEnd(header);
    std::u16string_view k, v;
    for (int i = header + 1; i < end; ++i)
        if (SplitKey(TrimSpace(m_lines[size_t(i)]), &k, &v) && SameName(k, key))
            return i;
    return -1;
}

bool IniText::Find(std::u16string_view section, std::u16string_view key, std::u16string* value) const
{
    int header = FindSection(section);
    if (header < 0)
        return false;
    int line = FindKey(header, key);
    if (line < 0)
        return false;
    std::u16string_view k, v;
    SplitKey(TrimSpace(m_lines[size_t(line)]), &k, &v);
    value->assign(v);
    return true;
}

void IniText::Set(std::u16string_view section, std::u16string_view key, std::u16string_view value)
{
    std::u16string entry = std::u16string(key) + u'=' + std::u16string(value);
    int header = FindSection(section);
    if (header < 0) {
        m_lines.push_back(u'[' + std::u16string(section) + u']');
        m_lines.push_back(entry);
        m_trailingEol = true;
        return;
    }
    int line = FindKey(header, key);
    if (line >= 0) {
        std::u16string_view k, v;
        SplitKey(TrimSpace(m_lines[size_t(line)]), &k, &v);
        m_lines[size_t(line)] = std::u16string(k) + u'=' + std::u16string(value);
        return;
    }
    // After the section's last non-empty line.
    int insert = SectionEnd(header);
    while (insert > header + 1 && TrimSpace(m_lines[size_t(insert) - 1]).empty())
        --insert;
    m_lines.insert(m_lines.begin() + insert, entry);
    if (size_t(insert) == m_lines.size() - 1)
        m_trailingEol = true;
}

void IniText::Remove(std::u16string_view section, std::u16string_view key)
{
    int header = FindSection(section);
    if (header < 0)
        return;
    int line = FindKey(header, key);
    if (line >= 0)
        m_lines.erase(m_lines.begin() + line);
}

std::u16string ProfileValue(std::u16string_view raw)
{
    std::u16string_view value = TrimSpace(raw);
    if (value.size() >= 2 && (value[0] == u'"' || value[0] == u'\'') && value.back() == value[0])
        value = value.substr(1, value.size() - 2);
    return std::u16string(value);
}

bool ReadProfileString(const std::string& path, std::u16string_view section, std::u16string_view key,
                       std::u16string* value)
{
    IniText text;
    std::u16string raw;
    if (!text.Load(path) || !text.Find(section, key, &raw))
        return false;
    *value = ProfileValue(raw);
    return true;
}

uint32_t ParseProfileInt(std::u16string_view value)
{
    size_t i = 0;
    while (i < value.size() && IsSpace(value[i]))
        ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == u'-' || value[i] == u'+')) {
        negative = value[i] == u'-';
        ++i;
    }
    uint32_t result = 0;
    for (; i < value.size(); ++i) {
        char16_t c = value[i];
        if (c < u'0' || c > u'9')
            break;
        result = result * 10u + uint32_t(c - u'0');
    }
    return negative ? uint32_t(0u - result) : result;
}

}  // namespace ini
