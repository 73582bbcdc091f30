#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>

#include "app/NumberFormat.h"

namespace {

void ExpectFormats()
{
    struct Case {
        double value;
        int mode;
        const char* text;
    } cases[] = {
        {12.5, 2, "12.5"}, {12.0, 2, "12"},   {100.0, 2, "100"},   {0.0, 2, "0"},
        {0.126, 2, "0.13"}, {0.126, 3, "0.126"}, {2.5, 1, "2.5"},  {-0.001, 2, "-0"},
        {12.5, 7, "12.5"}, {1.05, 1, "1.1"},  {-3.25, 3, "-3.25"}, {10.0, 1, "10"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDecimal(c.value, c.mode), QString::fromLatin1(c.text)) << c.value << " mode " << c.mode;
    EXPECT_EQ(FormatIntegerZeroPadded(7, 2), "07");
    EXPECT_EQ(FormatIntegerZeroPadded(123, 2), "123");
    EXPECT_EQ(FormatIntegerZeroPadded(-5, 3), "0-5");
    EXPECT_EQ(FormatIntegerZeroPadded(0, 0), "0");
    EXPECT_EQ(FormatInteger(6), "6");
    EXPECT_EQ(FormatInteger(-1234567), "-1234567");
}

TEST(NumberFormat, CompactDecimalsAndPaddedIntegers)
{
    ExpectFormats();
}

TEST(NumberFormat, PointUnderAGermanLocale)
{
    const char* set = std::setlocale(LC_ALL, "de_DE.UTF-8");
    ASSERT_NE(set, nullptr) << "locale de_DE.UTF-8 missing: run tools/setup.sh";
    QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ExpectFormats();
    QLocale::setDefault(saved);
    std::setlocale(LC_ALL, "C");
}

}  // namespace
