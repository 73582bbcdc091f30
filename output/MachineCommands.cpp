#include "output/MachineCommands.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr CommandSpec Row(const char* name, WORD code, BYTE sub, BYTE param, DWORD payload, DWORD reply)
{
    return {name, {BYTE(code >> 8), BYTE(code), sub, param, 0, 0, 0, 0}, payload, reply};
}

}  // namespace

const std::array<CommandSpec, kMachineCommandCount> MachineCommands = {{
    Row("CMD_RESET", CMD_RESET, 0x00, 0x00, 0, 0),
    Row("CMD_GET_STATUS", CMD_GET_STATUS, 0x00, 0x00, 0, kStatusReply),
    Row("CMD_GET_VERSION", CMD_GET_VERSION, 0x00, 0x00, 0, 36),
    Row("CMD_MOVE_TRAY TRAY_IN", CMD_MOVE_TRAY, 0x01, TRAY_IN, 0, 0),
    Row("CMD_MOVE_TRAY TRAY_OUT", CMD_MOVE_TRAY, 0x01, TRAY_OUT, 0, 0),
    Row("CMD_PRINT_END", CMD_PRINT_END, 0x00, 0x00, 0, 0),
    Row("CMD_PRINT_DATA", CMD_PRINT_DATA, 0x00, 0x00, kRasterPayload, 0),
    Row("CMD_GET_PARAM_TABLE 0x0F", CMD_GET_PARAM_TABLE, 0x0F, 0x00, 0, kParameterBlock2Bytes),
    Row("CMD_GET_PARAM_TABLE 0x0E", CMD_GET_PARAM_TABLE, 0x0E, 0x00, 0, kParameterBlock3Bytes),
    Row("CMD_SET_PARAM_TABLE 0x0F", CMD_SET_PARAM_TABLE, 0x0F, 0x00, kParameterBlock2Bytes, 0),
    Row("CMD_SET_PARAM_TABLE 0x0E", CMD_SET_PARAM_TABLE, 0x0E, 0x00, kParameterBlock3Bytes, 0),
    Row("CMD_GET_PARAM_BLOCK1", CMD_GET_PARAM_BLOCK1, 0x00, 0x00, 0, kParameterBlock1Bytes),
    Row("CMD_SET_PARAM_BLOCK1", CMD_SET_PARAM_BLOCK1, 0x00, 0x00, kParameterBlock1Bytes, 0),
    Row("CMD_SAVE_SETTINGS", CMD_SAVE_SETTINGS, 0x00, 0x00, 0, 0),
    Row("CMD_SET_HEAD_RESISTANCE", CMD_SET_HEAD_RESISTANCE, 0x00, 0x00, 12, 0),
    Row("CMD_MEASURE_HEAD_RESISTANCE", CMD_MEASURE_HEAD_RESISTANCE, 0x01, 0x00, 0, 0),
    Row("CMD_GET_HEAD_RESISTANCE", CMD_GET_HEAD_RESISTANCE, 0x00, 0x00, 0, 12),
    Row("CMD_SET_NETWORK sub 1", CMD_SET_NETWORK, 0x01, 0x00, 16, 0),
    Row("CMD_SET_NETWORK sub 2", CMD_SET_NETWORK, 0x02, 0x00, 4, 0),
    Row("CMD_GET_NETWORK sub 1", CMD_GET_NETWORK, 0x01, 0x00, 0, 16),
    Row("CMD_GET_NETWORK sub 2", CMD_GET_NETWORK, 0x02, 0x00, 0, 4),
    Row("CMD_SET_COUNTER", CMD_SET_COUNTER, 0x01, 0x00, 4, 0),
    Row("CMD_GET_COUNTER", CMD_GET_COUNTER, 0x01, 0x00, 0, 4),
}};

DWORD StatusReplyLength(WORD version)
{
    return version > 100 ? 10 : 8;
}

std::vector<BYTE> BuildFrame(MachineCommand command, const BYTE* payload, DWORD length)
{
    std::vector<BYTE> frame(kFrameHeaderBytes + length);
    std::memcpy(frame.data(), CommandHeader(command), 4);
    PutBe32(frame.data() + 4, length);
    if (length)
        std::memcpy(frame.data() + kFrameHeaderBytes, payload, length);
    return frame;
}

std::array<BYTE, 12> HeadResistancePayload(WORD value)
{
    std::array<BYTE, 12> p = {0x00, 0x0C, 0x00, 0x00, 0, 0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01};
    PutBe16(&p[4], value);
    return p;
}

std::array<BYTE, 16> AddressPayload(const BYTE address[4], const BYTE mask[4], const BYTE gateway[4])
{
    std::array<BYTE, 16> p = {0x00, 0x10, 0x00, 0x00};
    std::memcpy(&p[4], address, 4);
    std::memcpy(&p[8], mask, 4);
    std::memcpy(&p[12], gateway, 4);
    return p;
}

std::array<BYTE, 4> PortPayload(WORD port)
{
    std::array<BYTE, 4> p = {0x00, 0x04};
    PutBe16(&p[2], port);
    return p;
}

std::array<BYTE, 4> CounterPayload(WORD counter)
{
    return PortPayload(counter);
}

WORD NextCounter(WORD counter)
{
    return WORD(counter + 1);
}

std::array<BYTE, kParameterBlock1Bytes> PackParameterBlock1(const WORD words[kParameterBlock1Words])
{
    std::array<BYTE, kParameterBlock1Bytes> p{};
    PutBe16(&p[0], WORD(kParameterBlock1Bytes));
    for (int i = 0; i < kParameterBlock1Words; ++i)
        PutBe16(&p[2 + 2 * i], words[i]);
    return p;
}

std::array<BYTE, kParameterBlock2Bytes> PackParameterBlock2(const WORD words[kParameterBlock2Words])
{
    std::array<BYTE, kParameterBlock2Bytes> p{};
    PutBe16(&p[0], WORD(kParameterBlock2Bytes));
    for (int i = 0; i < kParameterBlock2Words; ++i)
        PutBe16(&p[4 + 2 * i], words[i]);
    return p;
}

std::array<BYTE, kParameterBlock3Bytes> PackParameterBlock3(const WORD words[kParameterBlock3Words])
{
    std::array<BYTE, kParameterBlock3Bytes> p{};
    PutBe16(&p[0], WORD(kParameterBlock3Bytes));
    for (int i = 0; i < kParameterBlock3Words; ++i)
        p[6 + i] = BYTE(words[i]);
    return p;
}

void UnpackParameterBlock1(const BYTE reply[kParameterBlock1Bytes], WORD words[kParameterBlock1Words])
{
    for (int i = 0; i < kParameterBlock1Words; ++i)
        words[i] = GetBe16(reply + 2 + 2 * i);
}

void UnpackParameterBlock2(const BYTE reply[kParameterBlock2Bytes], WORD words[kParameterBlock2Words])
{
    for (int i = 0; i < kParameterBlock2Words; ++i)
        words[i] = GetBe16(reply + 4 + 2 * i);
}

void UnpackParameterBlock3(const BYTE reply[kParameterBlock3Bytes], WORD words[kParameterBlock3Words])
{
    for (int i = 0; i < kParameterBlock3Words; ++i)
        words[i] = reply[6 + i];
}

StatusReply ParseStatusReply(const BYTE* reply, DWORD length)
{
    StatusReply s;
    s.status = GetBe16(reply);
    s.adapter = reply[4];
    s.flags = reply[5];
    s.value = GetBe16(reply + 6) * 0.5;
    s.extra = length >= 10 ? GetBe16(reply + 8) : 0;
    return s;
}

WORD ParseVersionReply(const BYTE reply[36])
{
    return WORD(reply[8] * 100 + reply[9]);
}

QString StatusWordText(WORD status)
{
    static constexpr WORD kBusy[] = {0x0001, 0x0002, 0x2000, 0x4001, 0x6000, 0x6400,
                                     0x6500, 0x6800, 0x7FFD, 0x7FFE, 0x7FFF};
    static constexpr WORD kRibbon[] = {0x1100, 0x8300, 0x8400, 0x8511, 0x8521,
                                       0x8530, 0x8601, 0x8611, 0x8621, 0x8640};
    auto in = [status](const auto& list) { return std::find(std::begin(list), std::end(list), status) != std::end(list); };
    QString text;
    if (in(kBusy))
        text = QStringLiteral("Printer is busy.");
    else if (status == 0x8100)
        text = QStringLiteral("Cover is open.");
    else if (in(kRibbon))
        text = QStringLiteral("Ribbon error.");
    else
        text = QStringLiteral("Printer error.");
    return text + u'(' + QStringLiteral("%1").arg(status, 4, 16, QLatin1Char('0')) + u')';
}

const std::vector<MediaAdapterRow> DieMediaAdapters = {
    {u"K60", 1},        {u"M60", 1},        {u"V60", 1},       {u"ORB80", 1},     {u"QXD-3025", 1},
    {u"K61", 2},        {u"M61", 2},        {u"V61", 2},       {u"K64", 3},       {u"M64", 3},
    {u"V64", 3},        {u"K68", 4},        {u"M68", 4},       {u"V68", 4},       {u"K74", 5},
    {u"M74", 5},        {u"V74", 5},        {u"K77", 6},       {u"M77", 6},       {u"V77", 6},
    {u"MW82", 7},       {u"MW91", 7},       {u"M32", 8},       {u"M82", 10},      {u"M84", 11},
    {u"M03", 12},       {u"M55", 13},       {u"M54", 14},      {u"M63", 15},      {u"M76", 16},
    {u"M62", 17},       {u"M66", 18},       {u"M88", 21},      {u"M13", 22},      {u"NEMBO5353", 23},
    {u"MV61", 24},      {u"MV66", 24},      {u"MV70", 24},     {u"MV60", 25},     {u"MV80", 25},
    {u"NEMBO2530", 26}, {u"NEMBO2020", 27}, {u"NEMBO1010", 28}, {u"3939", 29},     {u"QXD-1010", 29},
    {u"2929", 30},
};

const std::vector<MediaAdapterRow> LabelMediaAdapters = {
    {u"K77", 20}, {u"M77", 20}, {u"V77", 20},
    {u"K60", 19}, {u"K61", 19}, {u"K64", 19}, {u"K68", 19}, {u"K74", 19}, {u"M54", 19},
    {u"M55", 19}, {u"M60", 19}, {u"M61", 19}, {u"M62", 19}, {u"M63", 19}, {u"M64", 19},
    {u"M66", 19}, {u"M68", 19}, {u"M74", 19}, {u"M76", 19}, {u"M82", 19}, {u"M84", 19},
    {u"M03", 19}, {u"M88", 19}, {u"M13", 19}, {u"M32", 19}, {u"V60", 19}, {u"V61", 19},
    {u"V64", 19}, {u"V68", 19}, {u"V74", 19}, {u"DotCheck", 19},
};

int RequiredMediaAdapter(const QString& model, BOOL label)
{
    for (const MediaAdapterRow& row : label ? LabelMediaAdapters : DieMediaAdapters)
        if (model == QStringView(row.model))
            return row.MediaAdapterCode;
    return -1;
}

MediaCheck CheckMedia(const QString& model, BOOL label, WORD adapter, WORD flags)
{
    if (RequiredMediaAdapter(model, label) != int(adapter))
        return MediaCheck::WrongAdapter;
    if (!(flags & FLAG_MEDIA_PRESENT))
        return MediaCheck::NoMedia;
    return MediaCheck::Ok;
}
