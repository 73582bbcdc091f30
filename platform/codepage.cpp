#include "platform/codepage.h"

#include "platform/initext/IniText.h"

namespace codepage {

QString DecodeCp1252(const char* bytes, qsizetype size)
{
    std::u16string text = ini::DecodeCp1252(std::string_view(bytes, size_t(size)));
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

QByteArray EncodeCp1252(const QString& text)
{
    std::string bytes =
        ini::EncodeCp1252(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size())));
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

}  // namespace codepage
