// The recent-file list: up to four paths, most recent first, kept in the profile section
// "Recent File List" as File1 to File4.
#pragma once

#include <QString>
#include <QStringList>

class ProfileStore;

class RecentFileList {
public:
    explicit RecentFileList(int size = 4) : m_size(size) {}

    void ReadList(const ProfileStore& profile);
    void WriteList(ProfileStore& profile) const;
    // Puts path at the front in place of any entry for the same file (AfxComparePath) and drops
    // what falls off the end.
    void Add(const QString& path);
    void Remove(int index);
    const QStringList& Paths() const { return m_paths; }
    int Size() const { return m_size; }

private:
    int m_size;
    QStringList m_paths;
};
