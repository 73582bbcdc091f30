#include "app/NumberFormat.h"

#include <charconv>

QString FormatDecimal(double value, int mode)
{
    int precision = mode == 1 ? 1 : mode == 3 ? 3 : 2;
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QString FormatInteger(int value)
{
    return QString::number(value);
}

QString FormatIntegerZeroPadded(int value, int width)
{
    QString text = QString::number(value);
    while (text.size() < width)
        text.prepend(u'0');
    return text;
}
