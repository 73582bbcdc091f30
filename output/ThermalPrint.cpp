#include "output/ThermalPrint.h"

#include <QCoreApplication>
#include <QDir>

#include <cstring>

#include "app/AppState.h"
#include "app/Settings.h"
#include "output/JobRaster.h"
#include "output/PrintPrompts.h"
#include "platform/providers.h"
#include "platform/sink.h"

namespace {

DWORD MachineAddress()
{
    return DWORD(NetworkSettings.IP1) << 24 | DWORD(NetworkSettings.IP2) << 16 | DWORD(NetworkSettings.IP3) << 8 |
           DWORD(NetworkSettings.IP4);
}

}  // namespace

CThermalPrint::CThermalPrint()
    : m_strPrinterNotFound(QCoreApplication::translate("CThermalPrint", "Printer not found.")),
      m_strWrongMediaAdapter(QCoreApplication::translate("CThermalPrint", "Wrong Media-adapter.")),
      m_strMediaNotPresent(QCoreApplication::translate("CThermalPrint", "Media not present."))
{
}

CThermalPrint::~CThermalPrint() = default;

// --- the link ---------------------------------------------------------------------------------

BOOL CThermalPrint::OpenUsb()
{
    return _QX_Open(0, 0, &m_hLink) == 0;
}

BOOL CThermalPrint::OpenLink(BOOL* usb)
{
    if (usb)
        *usb = FALSE;
    if (OpenUsb()) {
        if (usb)
            *usb = TRUE;
        return TRUE;
    }
    return _QX_Open(MachineAddress(), NetworkSettings.PortNo, &m_hLink) == 0;
}

// The library keeps one link and closes it whatever handle it is given; a closed link is
// forgotten here so that closing it twice cannot end a link that another object opened since.
void CThermalPrint::CloseLink()
{
    if (m_hLink) {
        _QX_Close(m_hLink);
        m_hLink = nullptr;
    }
}

BOOL CThermalPrint::Connect(BOOL openFlag)
{
    if (openFlag)
        _QX_SetOption(QX_OPTION_OPEN_FLAG, 1);
    if (OpenLink())
        return TRUE;
    AfxMessageBox(m_strPrinterNotFound, MB_OK);
    return FALSE;
}

void CThermalPrint::Disconnect()
{
    CloseLink();
}

BOOL CThermalPrint::CheckConnection()
{
    if (!OpenLink()) {
        AfxMessageBox(m_strPrinterNotFound, MB_OK);
        return FALSE;
    }
    CloseLink();
    return TRUE;
}

BOOL CThermalPrint::Noted(int result, bool receiving)
{
    switch (result) {
    case QX_OK: m_fault = Fault::None; break;
    case QX_TIMEOUT: m_fault = Fault::NoAnswer; break;
    // A refused command, or a reply of another length.
    case QX_REJECTED: m_fault = receiving ? Fault::BadReply : Fault::Refused; break;
    default: m_fault = Fault::LinkLost; break;
    }
    return result == QX_OK;
}

BOOL CThermalPrint::Send(const BYTE* frame, DWORD length)
{
    return Noted(m_hLink ? _QX_Send(m_hLink, frame, length) : QX_LINK_FAILED, false);
}

BOOL CThermalPrint::Receive(BYTE* buffer, DWORD expected)
{
    WORD code = 0;
    DWORD length = 0;
    return Noted(m_hLink ? _QX_Receive(m_hLink, buffer, expected, kReplyTimeoutMs, &code, &length) : QX_LINK_FAILED,
                 true);
}

BOOL CThermalPrint::SendCommand(const BYTE* header)
{
    if (Send(header, kFrameHeaderBytes))
        return TRUE;
    CloseLink();
    return FALSE;
}

BOOL CThermalPrint::Query(MachineCommand command, BYTE* reply, DWORD length)
{
    if (!SendCommand(CommandHeader(command)))
        return FALSE;
    if (Receive(reply, length))
        return TRUE;
    CloseLink();
    return FALSE;
}

BOOL CThermalPrint::SendSetting(MachineCommand command, const BYTE* payload, DWORD length)
{
    std::vector<BYTE> frame = BuildFrame(command, payload, length);
    return Send(frame.data(), DWORD(frame.size()));
}

BOOL CThermalPrint::WriteSettingOverUsb(MachineCommand command, const BYTE* payload, DWORD length)
{
    if (!OpenUsb()) {
        AfxMessageBox(m_strPrinterNotFound, MB_OK);
        return FALSE;
    }
    BOOL written = SendSetting(command, payload, length);
    CloseLink();
    return written;
}

// --- version and status -----------------------------------------------------------------------

BOOL CThermalPrint::GetVersion()
{
    BYTE reply[36] = {};
    if (!Query(MachineCommand::GetVersion, reply, sizeof reply))
        return FALSE;
    m_wVersion = ParseVersionReply(reply);
    return TRUE;
}

BOOL CThermalPrint::GetStatus()
{
    if (!GetVersion())
        return FALSE;
    m_wStatus = 0xFFFF;
    BYTE reply[10] = {};
    const DWORD length = StatusReplyLength(m_wVersion);
    if (!Query(MachineCommand::GetStatus, reply, length))
        return FALSE;
    StatusReply status = ParseStatusReply(reply, length);
    m_wStatus = status.status;
    m_wAdapter = status.adapter;
    m_wFlags = status.flags;
    m_dStatusValue = status.value;
    m_wStatusExtra = status.extra;
    return TRUE;
}

BOOL CThermalPrint::WaitForFlag(WORD mask)
{
    Sleep(5000);
    for (int read = 1;; ++read) {
        if (!GetStatus())
            return FALSE;
        if (m_wStatus == STATUS_EMERGENCY_STOP) {
            AfxMessageBox(QStringLiteral("Emergency Stop."), MB_OK);
            CloseLink();
            return FALSE;
        }
        if (m_wFlags & mask)
            return TRUE;
        if (read == 10) {
            AfxMessageBox(QStringLiteral("Time out."), MB_OK);
            CloseLink();
            return FALSE;
        }
        Sleep(1000);
    }
}

// --- counter, head resistance, network, reset --------------------------------------------------

WORD CThermalPrint::GetCounter()
{
    WORD counter = 0;
    ReadCounter(&counter);
    return counter;
}

BOOL CThermalPrint::ReadCounter(WORD* counter)
{
    *counter = 0;
    if (!OpenUsb())
        return FALSE;
    BYTE reply[4] = {};
    if (!Query(MachineCommand::GetCounter, reply, sizeof reply))
        return FALSE;
    CloseLink();
    *counter = GetBe16(reply + 2);
    return TRUE;
}

BOOL CThermalPrint::AdvanceCounter()
{
    BYTE reply[4] = {};
    if (!SendCommand(CommandHeader(MachineCommand::GetCounter)))
        return FALSE;
    if (!Receive(reply, sizeof reply)) {
        Sleep(500);
        if (!SendCommand(CommandHeader(MachineCommand::GetCounter)))
            return FALSE;
        if (!Receive(reply, sizeof reply))
            return TRUE;
    }
    // The write's result is not examined: a refused write still lets the job print.
    std::array<BYTE, 4> payload = CounterPayload(NextCounter(GetBe16(reply + 2)));
    SendSetting(MachineCommand::SetCounter, payload.data(), DWORD(payload.size()));
    Sleep(1000);
    return TRUE;
}

WORD CThermalPrint::GetHeadResistance()
{
    if (!OpenUsb()) {
        AfxMessageBox(m_strPrinterNotFound, MB_OK);
        return 0;
    }
    if (!SendCommand(CommandHeader(MachineCommand::MeasureHeadResistance)))
        return 0;
    for (int read = 1;; ++read) {
        Sleep(1000);
        if (!GetStatus())
            return 0;
        if (m_wStatus == STATUS_READY)
            break;
        if (read == 5) {
            CloseLink();
            return 0;
        }
    }
    BYTE reply[12] = {};
    if (!Query(MachineCommand::GetHeadResistance, reply, sizeof reply))
        return 0;
    CloseLink();
    return GetBe16(reply + 4);
}

BOOL CThermalPrint::SetHeadResistance(WORD value)
{
    if (!OpenUsb()) {
        AfxMessageBox(m_strPrinterNotFound, MB_OK);
        return FALSE;
    }
    std::array<BYTE, 12> payload = HeadResistancePayload(value);
    BOOL written = SendSetting(MachineCommand::SetHeadResistance, payload.data(), DWORD(payload.size())) &&
                   Send(CommandHeader(MachineCommand::SaveSettings), kFrameHeaderBytes);
    CloseLink();
    return written;
}

BOOL CThermalPrint::GetNetworkSetting(NetworkSetting* record)
{
    if (!OpenUsb()) {
        AfxMessageBox(m_strPrinterNotFound, MB_OK);
        return FALSE;
    }
    BYTE addresses[16] = {};
    BYTE port[4] = {};
    if (!Query(MachineCommand::GetNetworkAddress, addresses, sizeof addresses) ||
        !Query(MachineCommand::GetNetworkPort, port, sizeof port))
        return FALSE;
    std::memcpy(record->address, addresses + 4, 4);
    std::memcpy(record->mask, addresses + 8, 4);
    std::memcpy(record->gateway, addresses + 12, 4);
    record->port = GetBe16(port + 2);
    CloseLink();
    return TRUE;
}

BOOL CThermalPrint::SetNetworkAddress(const NetworkSetting* record)
{
    std::array<BYTE, 16> payload = AddressPayload(record->address, record->mask, record->gateway);
    return WriteSettingOverUsb(MachineCommand::SetNetworkAddress, payload.data(), DWORD(payload.size()));
}

BOOL CThermalPrint::SetNetworkPort(const NetworkSetting* record)
{
    std::array<BYTE, 4> payload = PortPayload(record->port);
    return WriteSettingOverUsb(MachineCommand::SetNetworkPort, payload.data(), DWORD(payload.size()));
}

BOOL CThermalPrint::SetNetworkSetting(const NetworkSetting* record)
{
    return SetNetworkAddress(record) && SetNetworkPort(record);
}

void CThermalPrint::SendResetCommand()
{
    if (!OpenUsb())
        return;
    SendCommand(CommandHeader(MachineCommand::Reset));
    CloseLink();
}

// --- parameter blocks --------------------------------------------------------------------------

BOOL CThermalPrint::ReadParameterBlock(MachineCommand command, DWORD length, void (*unpack)(const BYTE*, WORD*),
                                       WORD* words)
{
    // A failed receive leaves the link for the caller to close.
    static_assert(kParameterBlock1Bytes >= kParameterBlock2Bytes && kParameterBlock1Bytes >= kParameterBlock3Bytes);
    BYTE reply[kParameterBlock1Bytes];
    if (!SendCommand(CommandHeader(command)) || !Receive(reply, length))
        return FALSE;
    unpack(reply, words);
    return TRUE;
}

BOOL CThermalPrint::GetParameterBlock1(WORD* words)
{
    return ReadParameterBlock(MachineCommand::GetParamBlock1, kParameterBlock1Bytes, UnpackParameterBlock1, words);
}

BOOL CThermalPrint::GetParameterBlock2(WORD* words)
{
    return ReadParameterBlock(MachineCommand::GetParamTable2, kParameterBlock2Bytes, UnpackParameterBlock2, words);
}

BOOL CThermalPrint::GetParameterBlock3(WORD* words)
{
    return ReadParameterBlock(MachineCommand::GetParamTable3, kParameterBlock3Bytes, UnpackParameterBlock3, words);
}

BOOL CThermalPrint::SetParameterBlock1(const WORD* words)
{
    auto block = PackParameterBlock1(words);
    return SendSetting(MachineCommand::SetParamBlock1, block.data(), DWORD(block.size()));
}

BOOL CThermalPrint::SetParameterBlock2(const WORD* words)
{
    auto block = PackParameterBlock2(words);
    return SendSetting(MachineCommand::SetParamTable2, block.data(), DWORD(block.size()));
}

BOOL CThermalPrint::SetParameterBlock3(const WORD* words)
{
    auto block = PackParameterBlock3(words);
    return SendSetting(MachineCommand::SetParamTable3, block.data(), DWORD(block.size()));
}

BOOL CThermalPrint::SaveParameters()
{
    return SendCommand(CommandHeader(MachineCommand::SaveSettings));
}

// --- media and status text ---------------------------------------------------------------------

BOOL CThermalPrint::CheckMediaAdapter()
{
    switch (CheckMedia(m_strModel, m_bLabel, m_wAdapter, m_wFlags)) {
    case MediaCheck::WrongAdapter: AfxMessageBox(m_strWrongMediaAdapter, MB_OK); return FALSE;
    case MediaCheck::NoMedia: AfxMessageBox(m_strMediaNotPresent, MB_OK); return FALSE;
    case MediaCheck::Ok: break;
    }
    return TRUE;
}

QString CThermalPrint::GetStatusText()
{
    return StatusWordText(m_wStatus);
}

// --- the raster --------------------------------------------------------------------------------

BOOL CThermalPrint::ReadTiffGeometry()
{
    JobGeometry geometry;
    if (!ReadJobGeometry(m_strJobPath, &geometry))
        return FALSE;
    m_nImageWidth = geometry.width;
    m_nImageHeight = geometry.height;
    m_nStripOffset = geometry.stripOffset;
    return TRUE;
}

BOOL CThermalPrint::ReadRasterRows(BYTE* destination)
{
    return ReadJobRows(m_strJobPath, {m_nImageWidth, m_nImageHeight, m_nStripOffset}, destination);
}

BOOL CThermalPrint::SendImageData()
{
    std::vector<BYTE> frame;
    if (ReadTiffGeometry())
        frame = AllocateRasterFrame(m_nImageHeight);
    if (frame.empty() || !ReadRasterRows(frame.data() + kFrameHeaderBytes)) {
        m_fault = Fault::JobFile;
        return FALSE;
    }
    return Send(frame.data(), DWORD(frame.size()));
}

// --- the print job -----------------------------------------------------------------------------

BOOL CThermalPrint::MoveTray(MachineCommand move, WORD arrived)
{
    return SendCommand(CommandHeader(move)) && WaitForFlag(arrived);
}

BOOL CThermalPrint::PlaceMedia(const QString& path, BOOL usb)
{
    for (;;) {
        if ((m_wFlags & FLAG_TRAY_IN) && !MoveTray(MachineCommand::MoveTrayOut, FLAG_TRAY_OUT))
            return FALSE;
        int answer = IDCANCEL;
        if (m_bLabel) {
            CStartPrintLabel prompt;
            prompt.m_strModel = m_strModel;
            answer = prompt.DoModal();
            PurpleInk = prompt.m_nInkColor;
            m_strJobPath = prompt.m_nInkColor == 1 ? path + u'2' : path;
        } else {
            CStartPrintImpressionDie prompt;
            prompt.m_strModel = m_strModel;
            prompt.m_bUsb = usb ? 1 : 0;
            answer = prompt.DoModal();
        }
        if (answer != IDOK) {
            CloseLink();
            return FALSE;
        }
        if (!MoveTray(MachineCommand::MoveTrayIn, FLAG_TRAY_IN))
            return FALSE;
        if (CheckMediaAdapter())
            return TRUE;
    }
}

BOOL CThermalPrint::RunJob(const QString& path, BOOL usb)
{
    if (!GetStatus())
        return FALSE;
    if (m_wStatus == STATUS_RESET_REQUIRED) {
        // A failed send closes the link, and the status read below reports it.
        SendCommand(CommandHeader(MachineCommand::Reset));
        for (int read = 1;; ++read) {
            if (!GetStatus())
                return FALSE;
            if (m_wStatus == STATUS_READY)
                break;
            if (read == 10) {
                AfxMessageBox(QStringLiteral("Time out."), MB_OK);
                return FALSE;
            }
            Sleep(1000);
        }
    } else if (m_wStatus != STATUS_READY) {
        AfxMessageBox(GetStatusText(), MB_OK);
        return FALSE;
    }
    return PlaceMedia(path, usb) && AdvanceCounter() && SendImageData() &&
           SendCommand(CommandHeader(MachineCommand::PrintEnd));
}

BOOL CThermalPrint::Print(const QString& path, const QString& model, BOOL label)
{
    m_strJobPath = path;
    m_strModel = model;
    m_bLabel = label ? 1 : 0;

    BOOL usb = FALSE;
    if (!OpenLink(&usb)) {
        AfxMessageBox(m_strPrinterNotFound, MB_OK);
        return FALSE;
    }
    m_fault = Fault::None;
    const BOOL printed = RunJob(path, usb);
    CloseLink();
    // The job's own messages (the machine's state, the tray waits) and the operator's Cancel leave
    // no fault; a failed exchange or job file would otherwise end the job as silently as a print.
    if (!printed && m_fault != Fault::None)
        ReportJobNotMade(m_bLabel, FaultText());
    return printed;
}

QString CThermalPrint::FaultText() const
{
    const char* reason = nullptr;
    switch (m_fault) {
    case Fault::None: return QString();
    case Fault::LinkLost: reason = QT_TRANSLATE_NOOP("CThermalPrint", "The link to the machine was lost."); break;
    case Fault::NoAnswer: reason = QT_TRANSLATE_NOOP("CThermalPrint", "The machine did not answer in time."); break;
    case Fault::Refused: reason = QT_TRANSLATE_NOOP("CThermalPrint", "The machine refused a command."); break;
    case Fault::BadReply: reason = QT_TRANSLATE_NOOP("CThermalPrint", "The machine's reply could not be read."); break;
    case Fault::JobFile:
        return QCoreApplication::translate("CThermalPrint", "%1 could not be read.")
            .arg(QDir::toNativeSeparators(m_strJobPath));
    }
    return QCoreApplication::translate("CThermalPrint", reason);
}

QString JobNotMadeText(BOOL label, const QString& reason)
{
    const QString what = label ? QCoreApplication::translate("CThermalPrint", "The label was not made.")
                               : QCoreApplication::translate("CThermalPrint", "The die was not made.");
    return what + u'\n' + reason;
}

void ReportJobNotMade(BOOL label, const QString& reason)
{
    AfxMessageBox(JobNotMadeText(label, reason), MB_OK | MB_ICONEXCLAMATION);
}

QString FileNotWrittenText(const QString& path)
{
    return QCoreApplication::translate("CThermalPrint", "%1 could not be written.").arg(QDir::toNativeSeparators(path));
}
