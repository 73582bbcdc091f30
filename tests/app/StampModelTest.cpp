#include <gtest/gtest.h>

#include <QStringList>

#include "app/AppState.h"
#include "app/StampModel.h"

namespace {

// The tables as the maker publishes them: code shape orientation w h wdots hdots wtext htext.
const char* kStandard = R"(M54 1 1 25.0 11.0 708 374 15/16 7/16
M55 1 2 60.0 4.0 1528 209 2-5/16 5/32
M60 1 1 40.0 11.0 1064 374 1-9/16 7/16
M61 1 1 48.0 16.0 1280 498 1-7/8 5/8
M62 1 1 49.0 24.0 1272 696 1-7/8 15/16
M63 1 1 49.0 13.0 1296 426 1-7/8 1/2
M64 1 2 60.0 14.0 1513 440 2-5/16 1/2
M66 1 2 61.0 36.0 1556 965 2-3/8 1-3/8
M68 1 2 69.0 22.0 1782 636 2-11/16 13/16
M74 1 2 78.0 28.0 1946 780 3-1/16 1-1/16
M76 1 2 83.0 16.0 2080 493 3-1/4 5/8
M82 2 1 14.0 14.0 446 446 17/32 -
M84 2 1 20.0 20.0 587 587 3/4 -
M88 2 1 24.0 24.0 686 686 15/16 -
M03 2 1 38.0 38.0 1013 1013 1-7/16 -
M13 2 1 45.0 45.0 1181 1181 1-3/4 -
M32 1 2 54.0 34.0 1394 920 2-1/8 1-5/16
MV60 1 1 40.0 11.0 1064 374 1-9/16 7/16
MV61 2 1 9.0 9.0 330 330 11/32 -
MV66 2 1 14.0 14.0 448 448 17/32 -
MV70 2 1 18.0 18.0 544 544 11/16 -
MV80 2 1 28.0 28.0 780 780 1-3/32 -
MW82 2 1 13.0 13.0 448 448 1/2 -
MW91 1 1 46.0 9.5 1204 346 1-13/16 3/8)";

const char* kLv = R"(M60 1 1 40.0 11.0 1064 374 1-9/16 7/16
M61 1 1 48.0 16.0 1280 498 1-7/8 5/8
M64 1 2 60.0 14.0 1513 440 2-5/16 1/2
M68 1 2 69.0 22.0 1782 636 2-11/16 13/16
M74 1 2 78.0 28.0 1946 780 3-1/16 1-1/16
M77 1 2 100.0 40.0 2484 1086 3-15/16 1-9/16)";

const char* kPvnExtra = R"(MW91 1 1 46.0 11.5 1204 346 1-13/16 3/8
NEMBO1010 1 1 10.0 10.0 354 354 10.0 10.0
NEMBO2020 1 1 20.0 20.0 590 590 20.0 20.0
NEMBO2530 1 1 30.0 25.0 824 721 25.0 30.0
2929 1 1 29.0 29.0 804 804 29.0 29.0
3939 1 1 39.0 39.0 1040 1040 39.0 39.0)";

QStringList Rows(const char* text)
{
    return QString::fromLatin1(text).split(u'\n');
}

void ExpectTable(int edition, const QStringList& rows)
{
    FillStampModelTable(edition);
    ASSERT_EQ(StampModelCount, rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        QStringList f = rows[i].split(u' ');
        const CStampModel& m = StampModelTable[i];
        SCOPED_TRACE(rows[i].toStdString());
        EXPECT_EQ(m.m_nIndex, i + 1);
        EXPECT_EQ(m.m_strCode, f[0]);
        EXPECT_EQ(m.m_nShape, f[1].toInt());
        EXPECT_EQ(m.m_nDieOrientation, f[2].toInt());
        EXPECT_EQ(m.m_dWidthMm, f[3].toDouble());
        EXPECT_EQ(m.m_dHeightMm, f[4].toDouble());
        EXPECT_EQ(m.m_nWidthDots, f[5].toInt());
        EXPECT_EQ(m.m_nHeightDots, f[6].toInt());
        EXPECT_EQ(m.m_strWidthInch, f[7]);
        EXPECT_EQ(m.m_strHeightInch, f[8] == u"-" ? QString() : f[8]);
        EXPECT_EQ(bool(IsRoundModel(m.m_strCode)), m.m_nShape == 2);
        if (m.m_nShape == 2) {
            EXPECT_EQ(m.m_dHeightMm, m.m_dWidthMm);
        }
    }
}

TEST(StampModels, StandardTable)
{
    ExpectTable(1, Rows(kStandard));
}

TEST(StampModels, LvTable)
{
    ExpectTable(3, Rows(kLv));
}

TEST(StampModels, PvnTableIsStandardWithTallerMw91AndFiveMore)
{
    QStringList rows = Rows(kStandard);
    rows.removeLast();
    rows += Rows(kPvnExtra);
    ExpectTable(4, rows);
}

TEST(StampModels, SlotsAboveTheCountStayEmptyAndLookupIsExact)
{
    for (int i = 0; i < kStampModelSlots; ++i)
        StampModelTable[i] = CStampModel{};
    FillStampModelTable(3);
    for (int i = StampModelCount; i < kStampModelSlots; ++i) {
        EXPECT_EQ(StampModelTable[i].m_nIndex, 0);
        EXPECT_TRUE(StampModelTable[i].m_strCode.isEmpty());
    }
    ASSERT_NE(FindStampModel("M77"), nullptr);
    EXPECT_EQ(FindStampModel("M77")->m_nWidthDots, 2484);
    EXPECT_EQ(FindStampModel("m77"), nullptr);
    EXPECT_EQ(FindStampModel("M54"), nullptr);  // not an LV model
    FillStampModelTable(1);
    EXPECT_EQ(FindStampModel("M77"), nullptr);
}

TEST(StampModels, RoundCodesWhateverTheEdition)
{
    for (const char* code : {"M82", "M84", "M03", "M88", "MV61", "MV66", "MV70", "MV80", "M13", "MW82"})
        EXPECT_TRUE(IsRoundModel(code)) << code;
    for (const char* code : {"MV60", "mv61", "M32", "", "M82 ", "MW91"})
        EXPECT_FALSE(IsRoundModel(code)) << code;
}

}  // namespace
