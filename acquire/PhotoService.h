// The photo-order service as the photo download speaks to it: the shop's terminal identifier, the
// deployment settings (host, shared key, extra CA file), the authentication hash, the request
// target and the reading of the reply.
#pragma once

#include <QByteArray>
#include <QString>

namespace photo {

// Profile "Settings" keys of the deployment.
inline constexpr char16_t kKeyServiceHost[] = u"PhotoServiceHost";
inline constexpr char16_t kKeyServiceCaFile[] = u"PhotoServiceCAFile";
// The shared key lives in this file beside the profile file, private to the user.
inline constexpr char16_t kKeyFileName[] = u"photo-service.key";
// INI files in the program folder and the work file of the reply.
inline constexpr char16_t kNemboYardIni[] = u"NEMBO-YARD.ini";
inline constexpr char16_t kKeyTerminalId[] = u"Terminal_ID";
inline constexpr char16_t kDefaultTerminalId[] = u"00700";
inline constexpr char16_t kReceiveTxt[] = u"Receive.txt";

inline constexpr char16_t kFailedMessage[] =
    u"Failed to download.\nPlease check whether the Receipt Number is correct.";

// Reply and picture limits.
inline constexpr qint64 kMaxReplyBytes = qint64(1) << 20;
inline constexpr qint64 kMaxPictureBytes = qint64(64) << 20;

// Config.ini, then NEMBO-YARD.ini ([Settings] Terminal_ID, at most 19 characters), then "00700".
QString TerminalIdentifier();
// The profile's service host (trimmed); empty when none is set.
QString ServiceHost();
// The profile's extra CA file; empty when none is set.
QString ServiceCaFile();

QString KeyFilePath();
// The raw bytes of the last reply: "Receive.txt" among the work files.
QString ReceiveFilePath();
// The shared key (trimmed), or empty when the file is missing, not a regular file, not the user's
// own, or readable or writable by anyone else.
QString ReadSharedKey();

// SHA-256 of the first 3 characters of the identifier, the key and its last 2, in the ANSI code
// page, as 64 lower-case hexadecimal digits; empty without a key or when the text does not fit.
QString AuthHash(const QString& terminalId, const QString& key);

// UTF-8, every byte but letters, digits, '-', '_', '.' and '~' as %XX.
QByteArray PercentEncode(const QString& value);
// "/api/d_picture_receive.php?auth=...&receipt_number=...&d_terminal_nembo_id=..."
QByteArray RequestTarget(const QString& hash, const QString& receiptNumber, const QString& terminalId);

// The reply text made searchable: every '"', '\', '{' and '}' removed.
QString PlainReply(QString reply);
// The text after key's first occurrence up to the next ',' or the end, without the blanks around
// it; the key itself when absent.
QString ReplyValue(const QString& plainReply, const QString& key);
// The address without "http://" + host and then "https://" + host, wherever they occur.
QString StripServiceAddress(QString address, const QString& host);
// False for text that holds a path separator, a drive colon, a parent-folder reference or a control
// character, or that begins or ends with a blank.
bool IsPlainNamePart(const QString& part);
// False for an empty target or one holding spaces or control characters, which would change
// the request line.
bool IsSendableTarget(const QByteArray& target);

}  // namespace photo
