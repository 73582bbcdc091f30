#include "acquire/PhotoService.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include "app/AppState.h"
#include "app/Settings.h"
#include "platform/codepage.h"
#include "platform/ini.h"
#include "platform/profile.h"

namespace photo {

namespace {

// The ANSI buffer of the hashed text holds 100 bytes with its terminator.
constexpr int kHashTextBuffer = 100;
// A key file is a few bytes; anything longer is not read.
constexpr qsizetype kMaxKeyFileBytes = 4096;

QString ReadTerminalId(const QString& file)
{
    return ini::GetPrivateProfileString(QString::fromUtf16(kSectionSettings), QString::fromUtf16(kKeyTerminalId),
                                        QString(), BaseFolder + file, 20);
}

}  // namespace

QString TerminalIdentifier()
{
    QString id = ReadTerminalId(QString::fromUtf16(kConfigIni));
    if (id.isEmpty())
        id = ReadTerminalId(QString::fromUtf16(kNemboYardIni));
    if (id.isEmpty())
        id = QString::fromUtf16(kDefaultTerminalId);
    return id;
}

QString ServiceHost()
{
    return Profile()
        .GetProfileString(QString::fromUtf16(kSectionSettings), QString::fromUtf16(kKeyServiceHost), QString())
        .trimmed();
}

QString ServiceCaFile()
{
    return Profile()
        .GetProfileString(QString::fromUtf16(kSectionSettings), QString::fromUtf16(kKeyServiceCaFile), QString())
        .trimmed();
}

QString ReceiveFilePath()
{
    return WorkFile(QString::fromUtf16(kReceiveTxt));
}

QString KeyFilePath()
{
    return QFileInfo(Profile().FileName()).absolutePath() + u'/' + QString::fromUtf16(kKeyFileName);
}

QString ReadSharedKey()
{
    const QByteArray path = QFile::encodeName(KeyFilePath());
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return QString();
    QByteArray bytes;
    struct stat st {};
    // The user's own regular file, which nobody else may read or change.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        (st.st_mode & (S_IRWXG | S_IRWXO)) == 0 && st.st_size <= kMaxKeyFileBytes) {
        bytes.resize(kMaxKeyFileBytes);
        qsizetype got = 0;
        for (;;) {
            const ssize_t n = ::read(fd, bytes.data() + got, std::size_t(bytes.size() - got));
            if (n <= 0)
                break;
            got += n;
            if (got == bytes.size())
                break;
        }
        bytes.truncate(got);
    }
    ::close(fd);
    const QString key = QString::fromUtf8(bytes).trimmed();
    bytes.fill('\0');
    return key;
}

QString AuthHash(const QString& terminalId, const QString& key)
{
    if (key.isEmpty())
        return QString();
    const QString text = terminalId.left(3) + key + terminalId.right(2);
    QByteArray ansi = codepage::EncodeCp1252(text);
    QString hash;
    if (ansi.size() < kHashTextBuffer)
        hash = QString::fromLatin1(QCryptographicHash::hash(ansi, QCryptographicHash::Sha256).toHex());
    ansi.fill('\0');
    return hash;
}

QByteArray PercentEncode(const QString& value) { return value.toUtf8().toPercentEncoding(); }

QByteArray RequestTarget(const QString& hash, const QString& receiptNumber, const QString& terminalId)
{
    return "/api/d_picture_receive.php?auth=" + PercentEncode(hash) + "&receipt_number=" +
           PercentEncode(receiptNumber) + "&d_terminal_nembo_id=" + PercentEncode(terminalId);
}

QString PlainReply(QString reply)
{
    reply.remove(u'"');
    reply.remove(u'\\');
    reply.remove(u'{');
    reply.remove(u'}');
    return reply;
}

QString ReplyValue(const QString& plainReply, const QString& key)
{
    const qsizetype at = plainReply.indexOf(key);
    if (at < 0)
        return key;
    const qsizetype start = at + key.size();
    const qsizetype comma = plainReply.indexOf(u',', start);
    // Line ends and spaces around a value are the reply's layout, not the value.
    return plainReply.mid(start, comma < 0 ? -1 : comma - start).trimmed();
}

QString StripServiceAddress(QString address, const QString& host)
{
    address.remove(QStringLiteral("http://") + host);
    address.remove(QStringLiteral("https://") + host);
    return address;
}

bool IsPlainNamePart(const QString& part)
{
    if (part.contains(u'/') || part.contains(u'\\') || part.contains(u':') || part.contains(QStringLiteral("..")))
        return false;
    if (part != part.trimmed())
        return false;
    for (const QChar c : part)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

bool IsSendableTarget(const QByteArray& target)
{
    if (target.isEmpty())
        return false;
    for (const char c : target)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F)
            return false;
    return true;
}

}  // namespace photo
