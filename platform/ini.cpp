#include "platform/ini.h"

#include <QFile>
#include <QSaveFile>

#include "platform/savefile.h"

namespace ini {
namespace {

std::u16string_view View(const QString& text)
{
    return std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size()));
}

QString FromView(std::u16string_view text) { return QString::fromUtf16(text.data(), qsizetype(text.size())); }

}  // namespace

void IniDocument::Parse(const QByteArray& bytes)
{
    m_text.Parse(std::string_view(bytes.constData(), size_t(bytes.size())));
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
    std::string bytes = m_text.Serialize();
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

bool IniDocument::Save(const QString& path) const
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return CommitDurably(f, Serialize()) == 0;
}

bool IniDocument::Find(const QString& section, const QString& key, QString* value) const
{
    std::u16string found;
    if (!m_text.Find(View(section), View(key), &found))
        return false;
    *value = FromView(found);
    return true;
}

void IniDocument::Set(const QString& section, const QString& key, const QString& value)
{
    m_text.Set(View(section), View(key), View(value));
}

void IniDocument::Remove(const QString& section, const QString& key) { m_text.Remove(View(section), View(key)); }

UINT ParseProfileInt(const QString& value) { return ini::ParseProfileInt(View(value)); }

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& def,
                                const QString& file, int bufferChars)
{
    IniDocument doc;
    doc.Load(file);
    QString raw;
    if (!doc.Find(section, key, &raw))
        raw = def;
    QString value = FromView(ProfileValue(View(raw)));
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
