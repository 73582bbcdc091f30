// The user's profile (the class library's registry profile): sections of named string and
// integer values, kept through QSettings under the company key and the application title.
#pragma once

#include <QString>
#include <memory>

class QSettings;

class ProfileStore {
public:
    ProfileStore();
    ~ProfileStore();

    // The default location for the user: <config>/<company>/<application title>.conf.
    void SetRegistryKey(const QString& company, const QString& applicationTitle);
    // An explicit file, for tests and tools.
    void SetFile(const QString& path);
    QString FileName() const;
    bool IsOpen() const { return m_settings != nullptr; }

    QString GetProfileString(const QString& section, const QString& entry, const QString& def) const;
    // A value that is missing or not a number gives the default.
    int GetProfileInt(const QString& section, const QString& entry, int def) const;
    bool WriteProfileString(const QString& section, const QString& entry, const QString& value);
    bool WriteProfileInt(const QString& section, const QString& entry, int value);
    void RemoveEntry(const QString& section, const QString& entry);
    void Sync();

private:
    std::unique_ptr<QSettings> m_settings;
};

// The application's profile.
ProfileStore& Profile();
