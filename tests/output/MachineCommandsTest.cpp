#include <gtest/gtest.h>

#include "output/MachineCommands.h"

namespace {

TEST(StatusText, EachKindOfStatusWord)
{
    struct Case {
        WORD status;
        const char* text;
    } cases[] = {
        {0x0001, "Printer is busy.(0001)"}, {0x0002, "Printer is busy.(0002)"}, {0x2000, "Printer is busy.(2000)"},
        {0x4001, "Printer is busy.(4001)"}, {0x6000, "Printer is busy.(6000)"}, {0x6400, "Printer is busy.(6400)"},
        {0x6500, "Printer is busy.(6500)"}, {0x6800, "Printer is busy.(6800)"}, {0x7FFD, "Printer is busy.(7ffd)"},
        {0x7FFE, "Printer is busy.(7ffe)"}, {0x7FFF, "Printer is busy.(7fff)"}, {0x8100, "Cover is open.(8100)"},
        {0x1100, "Ribbon error.(1100)"},    {0x8300, "Ribbon error.(8300)"},    {0x8400, "Ribbon error.(8400)"},
        {0x8511, "Ribbon error.(8511)"},    {0x8521, "Ribbon error.(8521)"},    {0x8530, "Ribbon error.(8530)"},
        {0x8601, "Ribbon error.(8601)"},    {0x8611, "Ribbon error.(8611)"},    {0x8621, "Ribbon error.(8621)"},
        {0x8640, "Ribbon error.(8640)"},    {0x0100, "Printer error.(0100)"},   {0x1000, "Printer error.(1000)"},
        {0x8700, "Printer error.(8700)"},   {0x0000, "Printer error.(0000)"},   {0xFFFF, "Printer error.(ffff)"},
        {0x000A, "Printer error.(000a)"},   {0x8101, "Printer error.(8101)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StatusWordText(c.status), QString::fromLatin1(c.text)) << std::hex << c.status;
}

TEST(MediaAdapter, DieAndLabelTables)
{
    struct Case {
        const char16_t* model;
        BOOL label;
        int adapter;
    } cases[] = {
        {u"M60", FALSE, 1},        {u"ORB80", FALSE, 1},      {u"QXD-3025", FALSE, 1}, {u"M61", FALSE, 2},
        {u"V64", FALSE, 3},        {u"K68", FALSE, 4},        {u"M74", FALSE, 5},      {u"M77", FALSE, 6},
        {u"MW91", FALSE, 7},       {u"M32", FALSE, 8},        {u"M82", FALSE, 10},     {u"M84", FALSE, 11},
        {u"M03", FALSE, 12},       {u"M55", FALSE, 13},       {u"M54", FALSE, 14},     {u"M63", FALSE, 15},
        {u"M76", FALSE, 16},       {u"M62", FALSE, 17},       {u"M66", FALSE, 18},     {u"M88", FALSE, 21},
        {u"M13", FALSE, 22},       {u"NEMBO5353", FALSE, 23}, {u"MV70", FALSE, 24},    {u"MV80", FALSE, 25},
        {u"NEMBO2530", FALSE, 26}, {u"NEMBO2020", FALSE, 27}, {u"NEMBO1010", FALSE, 28}, {u"3939", FALSE, 29},
        {u"QXD-1010", FALSE, 29},  {u"2929", FALSE, 30},      {u"DotCheck", FALSE, -1}, {u"m60", FALSE, -1},
        {u"M77", TRUE, 20},        {u"K77", TRUE, 20},        {u"M60", TRUE, 19},      {u"V74", TRUE, 19},
        {u"DotCheck", TRUE, 19},   {u"ORB80", TRUE, -1},      {u"MV60", TRUE, -1},     {u"2929", TRUE, -1},
        {u"", TRUE, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RequiredMediaAdapter(QString::fromUtf16(c.model), c.label), c.adapter)
            << QString::fromUtf16(c.model).toStdString() << " label " << c.label;
}

TEST(MediaAdapter, CheckOrderIsAdapterThenMedium)
{
    EXPECT_EQ(CheckMedia(QStringLiteral("M61"), FALSE, 2, FLAG_TRAY_IN | FLAG_MEDIA_PRESENT), MediaCheck::Ok);
    EXPECT_EQ(CheckMedia(QStringLiteral("M61"), FALSE, 2, FLAG_TRAY_IN), MediaCheck::NoMedia);
    EXPECT_EQ(CheckMedia(QStringLiteral("M61"), FALSE, 19, FLAG_TRAY_IN), MediaCheck::WrongAdapter);
    EXPECT_EQ(CheckMedia(QStringLiteral("M61"), TRUE, 19, FLAG_MEDIA_PRESENT), MediaCheck::Ok);
    // A model in neither table matches no adapter, not even adapter 0.
    EXPECT_EQ(CheckMedia(QStringLiteral("ORB80"), TRUE, 0, FLAG_MEDIA_PRESENT), MediaCheck::WrongAdapter);
}

TEST(Payloads, WrittenLayouts)
{
    EXPECT_EQ(HeadResistancePayload(0x1234),
              (std::array<BYTE, 12>{0x00, 0x0C, 0x00, 0x00, 0x12, 0x34, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}));
    const BYTE address[4] = {192, 168, 1, 20}, mask[4] = {255, 255, 255, 0}, gateway[4] = {192, 168, 1, 1};
    EXPECT_EQ(AddressPayload(address, mask, gateway),
              (std::array<BYTE, 16>{0x00, 0x10, 0x00, 0x00, 192, 168, 1, 20, 255, 255, 255, 0, 192, 168, 1, 1}));
    EXPECT_EQ(PortPayload(9100), (std::array<BYTE, 4>{0x00, 0x04, 0x23, 0x8C}));
    EXPECT_EQ(CounterPayload(0xABCD), (std::array<BYTE, 4>{0x00, 0x04, 0xAB, 0xCD}));
    EXPECT_EQ(NextCounter(41), 42);
    EXPECT_EQ(NextCounter(0xFFFF), 0);

    auto frame = BuildFrame(MachineCommand::SetCounter, CounterPayload(7).data(), 4);
    EXPECT_EQ(frame, (std::vector<BYTE>{0x00, 0xAA, 0x01, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x04, 0x00, 0x07}));
}

TEST(ParameterBlocks, LayoutsBothWays)
{
    WORD words1[31], words2[30], words3[30];
    for (int i = 0; i < 31; ++i)
        words1[i] = WORD(0x0100 * i + 0x80 + i);
    for (int i = 0; i < 30; ++i) {
        words2[i] = WORD(0xF000 + i);
        words3[i] = WORD(0x0200 + i);  // only the low byte goes out
    }

    auto block1 = PackParameterBlock1(words1);
    EXPECT_EQ(block1[0], 0x00);
    EXPECT_EQ(block1[1], 0x40);
    EXPECT_EQ(block1[2], 0x00);
    EXPECT_EQ(block1[3], 0x80);
    EXPECT_EQ(block1[62], 0x1E);
    EXPECT_EQ(block1[63], 0x9E);

    auto block2 = PackParameterBlock2(words2);
    EXPECT_EQ((std::vector<BYTE>(block2.begin(), block2.begin() + 6)), (std::vector<BYTE>{0x00, 0x40, 0x00, 0x00, 0xF0, 0x00}));
    EXPECT_EQ(block2[62], 0xF0);
    EXPECT_EQ(block2[63], 0x1D);

    auto block3 = PackParameterBlock3(words3);
    EXPECT_EQ((std::vector<BYTE>(block3.begin(), block3.begin() + 8)),
              (std::vector<BYTE>{0x00, 0x24, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}));
    EXPECT_EQ(block3[35], 29);

    WORD back1[31] = {}, back2[30] = {}, back3[30] = {};
    UnpackParameterBlock1(block1.data(), back1);
    UnpackParameterBlock2(block2.data(), back2);
    UnpackParameterBlock3(block3.data(), back3);
    EXPECT_TRUE(std::equal(words1, words1 + 31, back1));
    EXPECT_TRUE(std::equal(words2, words2 + 30, back2));
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(back3[i], i);  // each byte widened
}

TEST(Replies, StatusAndVersion)
{
    const BYTE shortForm[8] = {0x81, 0x00, 0xEE, 0xEE, 19, 0x05, 0x00, 0x03};
    StatusReply s = ParseStatusReply(shortForm, 8);
    EXPECT_EQ(s.status, 0x8100);
    EXPECT_EQ(s.adapter, 19);
    EXPECT_EQ(s.flags, FLAG_TRAY_IN | FLAG_MEDIA_PRESENT);
    EXPECT_EQ(s.value, 1.5);
    EXPECT_EQ(s.extra, 0);

    const BYTE longForm[10] = {0x00, 0x00, 0, 0, 2, 0x02, 0x01, 0x00, 0xBE, 0xEF};
    s = ParseStatusReply(longForm, 10);
    EXPECT_EQ(s.value, 128.0);
    EXPECT_EQ(s.extra, 0xBEEF);

    BYTE version[36] = {};
    version[8] = 1;
    version[9] = 0;
    EXPECT_EQ(ParseVersionReply(version), 100);
    EXPECT_EQ(StatusReplyLength(ParseVersionReply(version)), 8u);
    version[9] = 1;
    EXPECT_EQ(StatusReplyLength(ParseVersionReply(version)), 10u);
}

}  // namespace
