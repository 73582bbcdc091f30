// The one INI reader and writer of the suite, with the standard library only, so that the link
// library reads its file by the same rules as the program (platform/ini.h wraps it for Qt).
//
// Rules of the Windows private-profile calls: sections and keys compared without case (ASCII
// letters), only the first section of a name is searched, the first key of a name wins, lines
// before the first section belong to none, ';' starts a comment, a key line without '=' has an
// empty value, names and values trimmed. Files are UTF-16LE with its mark, UTF-8 with or without
// its mark, or else Windows-1252; writing changes one line and keeps every other line, the
// encoding and the line ends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ini {

class IniText {
public:
    // A missing or unreadable file gives an empty text (false).
    bool Load(const std::string& path);
    void Parse(std::string_view bytes);
    std::string Serialize() const;

    // The raw value after '=' (trimmed); false when the section or the key is absent.
    bool Find(std::u16string_view section, std::u16string_view key, std::u16string* value) const;
    void Set(std::u16string_view section, std::u16string_view key, std::u16string_view value);
    void Remove(std::u16string_view section, std::u16string_view key);

private:
    int FindSection(std::u16string_view section) const;  // line index of the header, or -1
    int SectionEnd(int header) const;                    // index of the next header line, or size
    int FindKey(int header, std::u16string_view key) const;

    enum class Encoding { Utf8, Utf8Bom, Utf16Le, Cp1252 };
    std::vector<std::u16string> m_lines;
    std::u16string m_eol = u"\r\n";
    bool m_trailingEol = true;
    Encoding m_encoding = Encoding::Utf8;
};

// A value as GetPrivateProfileString returns it: trimmed, one pair of matching quotes (" or ')
// around it removed.
std::u16string ProfileValue(std::u16string_view raw);
// GetPrivateProfileString from a file: false when the file, the section or the key is missing.
bool ReadProfileString(const std::string& path, std::u16string_view section, std::u16string_view key,
                       std::u16string* value);
// The integer rule of GetPrivateProfileIntW: optional sign, leading decimal digits, wrapped to 32 bits.
uint32_t ParseProfileInt(std::u16string_view value);
// Trimming as the reader does it: white space of Unicode's separator classes and controls 9 to 13.
std::u16string_view TrimSpace(std::u16string_view text);

// Windows-1252, the ANSI code page of old files; characters without a code become '?'.
std::u16string DecodeCp1252(std::string_view bytes);
std::string EncodeCp1252(std::u16string_view text);

}  // namespace ini
