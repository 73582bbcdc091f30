// The thermal stamp machine's command set: command headers, payload and reply layouts, status
// words and texts, and the media adapter each model needs. All numbers on the wire are big-endian.
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <vector>

#include "platform/win.h"

// Command codes (header bytes 0-1).
enum : WORD {
    CMD_RESET = 0x0000,
    CMD_GET_STATUS = 0x0001,
    CMD_GET_VERSION = 0x0002,
    CMD_MOVE_TRAY = 0x0010,
    CMD_PRINT_END = 0x0011,
    CMD_PRINT_DATA = 0x0012,
    CMD_SET_PARAM_TABLE = 0x0021,
    CMD_GET_PARAM_TABLE = 0x0022,
    CMD_SET_PARAM_BLOCK1 = 0x0023,
    CMD_GET_PARAM_BLOCK1 = 0x0024,
    CMD_SAVE_SETTINGS = 0x0099,
    CMD_SET_HEAD_RESISTANCE = 0x00A2,
    CMD_MEASURE_HEAD_RESISTANCE = 0x00A3,
    CMD_GET_HEAD_RESISTANCE = 0x00A4,
    CMD_SET_NETWORK = 0x00A8,
    CMD_GET_NETWORK = 0x00A9,
    CMD_SET_COUNTER = 0x00AA,
    CMD_GET_COUNTER = 0x00AB,
};

// CMD_MOVE_TRAY parameter byte.
enum : BYTE { TRAY_IN = 0x01, TRAY_OUT = 0x02 };

// Status reply flag byte.
enum : WORD { FLAG_TRAY_IN = 0x01, FLAG_TRAY_OUT = 0x02, FLAG_MEDIA_PRESENT = 0x04 };

// Status words with their own handling.
enum : WORD {
    STATUS_READY = 0x0000,
    STATUS_RESET_REQUIRED = 0x1000,
    STATUS_EMERGENCY_STOP = 0x8700,
};

inline constexpr DWORD kFrameHeaderBytes = 8;
inline constexpr int kRasterLineBytes = 1344;  // one grey byte per dot at 600 dpi
inline constexpr int kMaxRasterLines = 20000;
inline constexpr DWORD kReplyTimeoutMs = 3000;

// Every command the program sends, in the order of the command table.
enum class MachineCommand {
    Reset,
    GetStatus,
    GetVersion,
    MoveTrayIn,
    MoveTrayOut,
    PrintEnd,
    PrintData,
    GetParamTable2,   // table 0x0F: ParameterBlock2
    GetParamTable3,   // table 0x0E: ParameterBlock3
    SetParamTable2,
    SetParamTable3,
    GetParamBlock1,
    SetParamBlock1,
    SaveSettings,
    SetHeadResistance,
    MeasureHeadResistance,
    GetHeadResistance,
    SetNetworkAddress,  // CMD_SET_NETWORK sub 1
    SetNetworkPort,     // CMD_SET_NETWORK sub 2
    GetNetworkAddress,  // CMD_GET_NETWORK sub 1
    GetNetworkPort,     // CMD_GET_NETWORK sub 2
    SetCounter,
    GetCounter,
};
inline constexpr int kMachineCommandCount = int(MachineCommand::GetCounter) + 1;

// Payload lengths that depend on the job or the firmware.
inline constexpr DWORD kRasterPayload = 0xFFFFFFFF;  // height x 1344
inline constexpr DWORD kStatusReply = 0xFFFFFFFE;    // 8, or 10 for firmware over 100

struct CommandSpec {
    const char* name;
    std::array<BYTE, 8> header;  // code high, code low, sub, param, payload length 0
    DWORD payloadLength;         // what the program writes; 0 for none
    DWORD replyLength;           // what it receives; 0 for no reply
};

// The command table, indexed by MachineCommand.
extern const std::array<CommandSpec, kMachineCommandCount> MachineCommands;

inline const CommandSpec& Command(MachineCommand c) { return MachineCommands[std::size_t(c)]; }
// The command's 8-byte header with payload length 0.
inline const BYTE* CommandHeader(MachineCommand c) { return Command(c).header.data(); }

// The length of the status reply for a firmware version.
DWORD StatusReplyLength(WORD version);

// A heap frame: bytes 0-3 of the command's header, the payload length, then the payload.
std::vector<BYTE> BuildFrame(MachineCommand command, const BYTE* payload, DWORD length);

// Payloads the program writes.
std::array<BYTE, 12> HeadResistancePayload(WORD value);
std::array<BYTE, 16> AddressPayload(const BYTE address[4], const BYTE mask[4], const BYTE gateway[4]);
std::array<BYTE, 4> PortPayload(WORD port);
std::array<BYTE, 4> CounterPayload(WORD counter);
// The counter written back after a read: one more, 0xFFFF becoming 0.
WORD NextCounter(WORD counter);

// Parameter blocks as the caller holds them, and their 64-, 64- and 36-byte wire forms.
inline constexpr int kParameterBlock1Words = 31;
inline constexpr int kParameterBlock2Words = 30;
inline constexpr int kParameterBlock3Words = 30;
inline constexpr DWORD kParameterBlock1Bytes = 64;
inline constexpr DWORD kParameterBlock2Bytes = 64;
inline constexpr DWORD kParameterBlock3Bytes = 36;

std::array<BYTE, kParameterBlock1Bytes> PackParameterBlock1(const WORD words[kParameterBlock1Words]);
std::array<BYTE, kParameterBlock2Bytes> PackParameterBlock2(const WORD words[kParameterBlock2Words]);
std::array<BYTE, kParameterBlock3Bytes> PackParameterBlock3(const WORD words[kParameterBlock3Words]);
void UnpackParameterBlock1(const BYTE reply[kParameterBlock1Bytes], WORD words[kParameterBlock1Words]);
void UnpackParameterBlock2(const BYTE reply[kParameterBlock2Bytes], WORD words[kParameterBlock2Words]);
void UnpackParameterBlock3(const BYTE reply[kParameterBlock3Bytes], WORD words[kParameterBlock3Words]);

// Replies.
struct StatusReply {
    WORD status = 0;
    WORD adapter = 0;  // MediaAdapterCode
    WORD flags = 0;
    double value = 0.0;  // bytes 6-7 x 0.5
    WORD extra = 0;      // bytes 8-9 of the 10-byte form
};
StatusReply ParseStatusReply(const BYTE* reply, DWORD length);
WORD ParseVersionReply(const BYTE reply[36]);  // major x 100 + minor

// The operator's text for a status word, e.g. "Cover is open.(8100)".
QString StatusWordText(WORD status);

// Media adapters: the MediaAdapterCode a model needs for a die or a label job; -1 when the model
// is in neither table (it then matches no adapter).
struct MediaAdapterRow {
    const char16_t* model;
    BYTE MediaAdapterCode;
};
extern const std::vector<MediaAdapterRow> DieMediaAdapters;
extern const std::vector<MediaAdapterRow> LabelMediaAdapters;
int RequiredMediaAdapter(const QString& model, BOOL label);

enum class MediaCheck { Ok, WrongAdapter, NoMedia };
MediaCheck CheckMedia(const QString& model, BOOL label, WORD adapter, WORD flags);

// Big-endian helpers.
inline WORD GetBe16(const BYTE* p) { return WORD((p[0] << 8) | p[1]); }
inline void PutBe16(BYTE* p, WORD v)
{
    p[0] = BYTE(v >> 8);
    p[1] = BYTE(v);
}
inline void PutBe32(BYTE* p, DWORD v)
{
    p[0] = BYTE(v >> 24);
    p[1] = BYTE(v >> 16);
    p[2] = BYTE(v >> 8);
    p[3] = BYTE(v);
}
