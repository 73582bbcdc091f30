#include "platform/ini.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include "platform/codepage.h"
#include "platform/savefile.h"

namespace ini {
namespace {

bool IsHeader(const QString& trimmed, QString* name)
{
    if (!trimmed.startsWith(u'['))
        return false;
    int close = trimmed.lastIndexOf(u']');
    if (close < 1)
        return false;
    if (name)
        *name = trimmed.mid(1, close - 1).trimmed();
    return true;
}

bool SplitKey(const QString& trimmed, QString* key, QString* value)
{
    if (trimmed.isEmpty() || trimmed.startsWith(u';'))
        return false;
    int eq = trimmed.indexOf(u'=');
    if (eq < 0) {
        *key = trimmed;
        *value = QString();
    } else {
        *key = trimmed.left(eq).trimmed();
        *value = trimmed.mid(eq + 1).trimmed();
    }
    return true;
}

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

void IniDocument::Parse(const QByteArray& bytes)
{
    QString text;
    if (bytes.startsWith("\xFF\xFE")) {
        m_encoding = Encoding::Utf16Le;
        text = QStringDecoder(QStringDecoder::Utf16LE)(bytes.mid(2));
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        m_encoding = Encoding::Utf8Bom;
        text = QString::fromUtf8(bytes.mid(3));
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8);
        text = utf8(bytes);
        if (utf8.hasError()) {
            // Old files written in the ANSI code page.
            m_encoding = Encoding::Latin;
            text = codepage::DecodeCp1252(bytes);
        } else {
            m_encoding = Encoding::Utf8;
        }
    }
    m_eol = text.contains(QStringLiteral("\r\n")) || !text.contains(u'\n') ? QStringLiteral("\r\n")
                                                                          : QStringLiteral("\n");
    m_trailingEol = text.isEmpty() || text.endsWith(u'\n');
    m_lines.clear();
    if (text.isEmpty())
        return;
    if (m_trailingEol)
        text.chop(1);
    for (QString& line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        m_lines << line;
    }
}

bool IniDocument::Load(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        Parse(QByteArray());
        return false;
    }
    Parse(f.readAll());
    return true;
}

QByteArray IniDocument::Serialize() const
{
    QString text = m_lines.join(m_eol);
    if (m_trailingEol && !m_lines.isEmpty())
        text += m_eol;
    switch (m_encoding) {
    case Encoding::Utf16Le:
        return QByteArray("\xFF\xFE", 2) + QStringEncoder(QStringEncoder::Utf16LE)(text);
    case Encoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case Encoding::Latin:
        return codepage::EncodeCp1252(text);
    case Encoding::Utf8:
        break;
    }
    return text.toUtf8();
}

bool IniDocument::Save(const QString& path) const
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return CommitDurably(f, Serialize()) == 0;
}

int IniDocument::FindSection(const QString& section) const
{
    QString name;
    for (int i = 0; i < m_lines.size(); ++i)
        if (IsHeader(m_lines[i].trimmed(), &name) && SameName(name, section))
            return i;
    return -1;
}

int IniDocument::SectionEnd(int header) const
{
    for (int i = header + 1; i < m_lines.size(); ++i)
        if (IsHeader(m_lines[i].trimmed(), nullptr))
            return i;
    return int(m_lines.size());
}

int IniDocument::FindKey(int header, const QString& key) const
{
    int end = SectionEnd(header);
    QString k, v;
    for (int i = header + 1; i < end; ++i)
        if (SplitKey(m_lines[i].trimmed(), &k, &v) && SameName(k, key))
            return i;
    return -1;
}

bool IniDocument::Find(const QString& section, const QString& key, QString* value) const
{
    int header = FindSection(section);
    if (header < 0)
        return false;
    int line = FindKey(header, key);
    if (line < 0)
        return false;
    QString k;
    SplitKey(m_lines[line].trimmed(), &k, value);
    return true;
}

void IniDocument::Set(const QString& section, const QString& key, const QString& value)
{
    int header = FindSection(section);
    if (header < 0) {
        m_lines << (u'[' + section + u']') << (key + u'=' + value);
        m_trailingEol = true;
        return;
    }
    int line = FindKey(header, key);
    if (line >= 0) {
        QString k, v;
        SplitKey(m_lines[line].trimmed(), &k, &v);
        m_lines[line] = k + u'=' + value;
        return;
    }
    // After the section's last non-empty line.
    int insert = SectionEnd(header);
    while (insert > header + 1 && m_lines[insert - 1].trimmed().isEmpty())
        --insert;
    m_lines.insert(insert, key + u'=' + value);
    if (insert == m_lines.size() - 1)
        m_trailingEol = true;
}

void IniDocument::Remove(const QString& section, const QString& key)
{
    int header = FindSection(section);
    if (header < 0)
        return;
    int line = FindKey(header, key);
    if (line >= 0)
        m_lines.removeAt(line);
}

UINT ParseProfileInt(const QString& value)
{
    int i = 0;
    while (i < value.size() && value[i].isSpace())
        ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == u'-' || value[i] == u'+')) {
        negative = value[i] == u'-';
        ++i;
    }
    UINT result = 0;
    for (; i < value.size(); ++i) {
        char16_t c = value[i].unicode();
        if (c < u'0' || c > u'9')
            break;
        result = result * 10u + UINT(c - u'0');
    }
    return negative ? UINT(0u - result) : result;
}

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& def,
                                const QString& file, int bufferChars)
{
    IniDocument doc;
    doc.Load(file);
    QString value;
    if (!doc.Find(section, key, &value))
        value = def.trimmed();
    if (value.size() >= 2 && (value[0] == u'"' || value[0] == u'\'') && value.back() == value[0])
        value = value.mid(1, value.size() - 2);
    if (bufferChars > 0 && value.size() > bufferChars - 1)
        value.truncate(bufferChars - 1);
    return value;
}

UINT GetPrivateProfileInt(const QString& section, const QString& key, int def, const QString& file)
{
    QString value = GetPrivateProfileString(section, key, QString(), file, 30);
    if (value.isEmpty())
        return UINT(def);
    return ParseProfileInt(value);
}

BOOL WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file)
{
    IniDocument doc;
    doc.Load(file);
    doc.Set(section, key, value);
    return doc.Save(file) ? TRUE : FALSE;
}

}  // namespace ini
