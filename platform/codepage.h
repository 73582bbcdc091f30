// Windows-1252, the ANSI code page of old narrow strings.
#pragma once

#include <QByteArray>
#include <QString>

namespace codepage {

QString DecodeCp1252(const char* bytes, qsizetype size);
inline QString DecodeCp1252(const QByteArray& bytes) { return DecodeCp1252(bytes.constData(), bytes.size()); }
// Characters without a code in the page become '?'.
QByteArray EncodeCp1252(const QString& text);

}  // namespace codepage
