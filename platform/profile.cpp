#include "platform/profile.h"

#include <QSettings>

ProfileStore::ProfileStore() = default;
ProfileStore::~ProfileStore() = default;

void ProfileStore::SetRegistryKey(const QString& company, const QString& applicationTitle)
{
    m_settings = std::make_unique<QSettings>(company, applicationTitle);
}

void ProfileStore::SetFile(const QString& path)
{
    m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

QString ProfileStore::FileName() const
{
    return m_settings ? m_settings->fileName() : QString();
}

static QString KeyOf(const QString& section, const QString& entry)
{
    return section + u'/' + entry;
}

QString ProfileStore::GetProfileString(const QString& section, const QString& entry,
                                       const QString& def) const
{
    if (!m_settings)
        return def;
    QVariant v = m_settings->value(KeyOf(section, entry));
    return v.isValid() ? v.toString() : def;
}

int ProfileStore::GetProfileInt(const QString& section, const QString& entry, int def) const
{
    if (!m_settings)
        return def;
    QVariant v = m_settings->value(KeyOf(section, entry));
    if (!v.isValid())
        return def;
    bool ok = false;
    int n = v.toInt(&ok);
    return ok ? n : def;
}

bool ProfileStore::WriteProfileString(const QString& section, const QString& entry,
                                      const QString& value)
{
    if (!m_settings)
        return false;
    m_settings->setValue(KeyOf(section, entry), value);
    return true;
}

bool ProfileStore::WriteProfileInt(const QString& section, const QString& entry, int value)
{
    if (!m_settings)
        return false;
    m_settings->setValue(KeyOf(section, entry), value);
    return true;
}

void ProfileStore::RemoveEntry(const QString& section, const QString& entry)
{
    if (m_settings)
        m_settings->remove(KeyOf(section, entry));
}

void ProfileStore::Sync()
{
    if (m_settings)
        m_settings->sync();
}

ProfileStore& Profile()
{
    static ProfileStore store;
    return store;
}
