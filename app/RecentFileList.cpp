#include "app/RecentFileList.h"

#include "app/Document.h"
#include "app/Settings.h"
#include "platform/profile.h"

static QString EntryName(int i)
{
    return QStringLiteral("File") + QString::number(i + 1);
}

void RecentFileList::ReadList(const ProfileStore& profile)
{
    m_paths.clear();
    const QString section = QString::fromUtf16(kSectionRecentFiles);
    for (int i = 0; i < m_size; ++i) {
        QString path = profile.GetProfileString(section, EntryName(i), QString());
        if (!path.isEmpty())
            m_paths << path;
    }
}

void RecentFileList::WriteList(ProfileStore& profile) const
{
    const QString section = QString::fromUtf16(kSectionRecentFiles);
    for (int i = 0; i < m_size; ++i) {
        if (i < m_paths.size())
            profile.WriteProfileString(section, EntryName(i), m_paths[i]);
        else
            profile.RemoveEntry(section, EntryName(i));
    }
    profile.Sync();
}

void RecentFileList::Add(const QString& path)
{
    if (path.isEmpty())
        return;
    // One entry per file, under the path it was last opened or saved by.
    m_paths.removeIf([&](const QString& entry) { return entry == path || AfxComparePath(entry, path); });
    m_paths.prepend(path);
    while (m_paths.size() > m_size)
        m_paths.removeLast();
}

void RecentFileList::Remove(int index)
{
    if (index >= 0 && index < m_paths.size())
        m_paths.removeAt(index);
}
