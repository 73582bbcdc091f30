// Every exchange of the program with the thermal stamp machine, through Heatlink. One object per
// operation, made on the stack; it never closes the link in its destructor.
#pragma once

#include <QString>

#include "link/Heatlink.h"
#include "output/MachineCommands.h"
#include "platform/win.h"

// The machine's network settings as the network dialog holds them.
struct NetworkSetting {
    BYTE address[4] = {};  // first octet first
    BYTE mask[4] = {};
    BYTE gateway[4] = {};
    WORD port = 0;  // host order
};

class CThermalPrint {
public:
    CThermalPrint();
    virtual ~CThermalPrint();
    CThermalPrint(const CThermalPrint&) = delete;
    CThermalPrint& operator=(const CThermalPrint&) = delete;

    // The link. Connect leaves it open for the caller, who ends it with Disconnect; openFlag puts
    // flag byte 1 into the open frame.
    BOOL Connect(BOOL openFlag);
    void Disconnect();
    BOOL CheckConnection();

    // Over an open link; a failed send closes it.
    BOOL SendCommand(const BYTE* header);
    BOOL GetVersion();
    BOOL GetStatus();
    BOOL WaitForFlag(WORD mask);

    // Over a USB link of their own.
    WORD GetCounter();
    // The counter into counter; FALSE, without a message, when it could not be read (counter 0).
    BOOL ReadCounter(WORD* counter);
    WORD GetHeadResistance();
    BOOL SetHeadResistance(WORD value);
    BOOL GetNetworkSetting(NetworkSetting* record);
    BOOL SetNetworkAddress(const NetworkSetting* record);
    BOOL SetNetworkPort(const NetworkSetting* record);
    BOOL SetNetworkSetting(const NetworkSetting* record);
    void SendResetCommand();

    // Parameter blocks over an open link: 31, 30 and 30 words.
    BOOL GetParameterBlock1(WORD* words);
    BOOL GetParameterBlock2(WORD* words);
    BOOL GetParameterBlock3(WORD* words);
    BOOL SetParameterBlock1(const WORD* words);
    BOOL SetParameterBlock2(const WORD* words);
    BOOL SetParameterBlock3(const WORD* words);
    BOOL SaveParameters();

    // From the last status read.
    BOOL CheckMediaAdapter();
    QString GetStatusText();

    // The job file m_strJobPath and its raster.
    BOOL ReadTiffGeometry();
    BOOL ReadRasterRows(BYTE* destination);
    BOOL SendImageData();

    // One die or label from the 8-bit job TIFF at path: brings the machine to ready, has the
    // operator place the die or label (the tray prompts), checks the media adapter, advances the
    // counter, sends the raster and ends the job. TRUE only when the raster and the end were sent.
    // A label job sets PurpleInk to the ink chosen, and prints path + "2" for purple. A job that
    // an exchange with the machine or the job file ends says that the die or label was not made,
    // and why.
    BOOL Print(const QString& path, const QString& model, BOOL label);

    // For the print job: opens USB, else TCP with the settings' address and port, and tells which
    // one opened; FALSE (no message) when neither did.
    BOOL OpenLink(BOOL* usb = nullptr);
    // Reads the print counter over the open link and writes it back plus one (0xFFFF becomes 0).
    // FALSE, with the link closed, when a counter request cannot be sent; the write's result is
    // not examined, and a counter that cannot be read twice is left as it is (both TRUE).
    BOOL AdvanceCounter();

    int m_nImageHeight = 0;
    int m_nImageWidth = 0;
    int m_nStripOffset = 0;
    QString m_strModel;
    QString m_strJobPath;
    int m_bLabel = 0;
    WORD m_wVersion = 0;
    PrinterLink* m_hLink = nullptr;
    WORD m_wStatus = 0;
    WORD m_wAdapter = 0;
    WORD m_wFlags = 0;
    double m_dStatusValue = 0.0;
    WORD m_wStatusExtra = 0;
    QString m_strPrinterNotFound;
    QString m_strWrongMediaAdapter;
    QString m_strMediaNotPresent;

private:
    // Why the last exchange or the job file failed; None after an exchange that went through.
    enum class Fault { None, LinkLost, NoAnswer, Refused, BadReply, JobFile };

    BOOL OpenUsb();
    void CloseLink();
    // Each sets m_fault from its result.
    BOOL Send(const BYTE* frame, DWORD length);
    BOOL Receive(BYTE* buffer, DWORD expected);
    BOOL Noted(int result, bool receiving);
    // Sends a command and receives its reply; either failure closes the link.
    BOOL Query(MachineCommand command, BYTE* reply, DWORD length);
    // Sends a written setting over the open link; FALSE unless acknowledged with status 0.
    BOOL SendSetting(MachineCommand command, const BYTE* payload, DWORD length);
    // Opens USB for one write of a setting and closes it again.
    BOOL WriteSettingOverUsb(MachineCommand command, const BYTE* payload, DWORD length);
    // The tray prompts, repeated until the fitted adapter and the medium suit the job; FALSE with
    // the link closed when the operator cancels or the machine fails.
    BOOL PlaceMedia(const QString& path, BOOL usb);
    BOOL MoveTray(MachineCommand move, WORD arrived);
    BOOL ReadParameterBlock(MachineCommand command, DWORD length, void (*unpack)(const BYTE*, WORD*), WORD* words);
    // The job from the open link on; FALSE when it ended without the die or label.
    BOOL RunJob(const QString& path, BOOL usb);
    // The operator's reason for m_fault; empty for None.
    QString FaultText() const;

    Fault m_fault = Fault::None;
};

// The message of a job that ended without its die (or label): what was not made, then why;
// ReportJobNotMade shows it.
QString JobNotMadeText(BOOL label, const QString& reason);
void ReportJobNotMade(BOOL label, const QString& reason);
// The reason for a work file that could not be written.
QString FileNotWrittenText(const QString& path);
