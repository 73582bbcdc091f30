// INI files with the semantics of the Windows private-profile calls: sections and keys compared
// without case, only the first section of a name is searched, the first key of a name wins,
// values trimmed and stripped of one pair of matching quotes. Writing changes one line and keeps
// every other line, the file's encoding and its line ends. The rules live in
// platform/initext/IniText.h, which the link library shares.
#pragma once

#include <QString>

#include "platform/initext/IniText.h"
#include "platform/win.h"

namespace ini {

class IniDocument {
public:
    // Missing or unreadable files give an empty document.
    bool Load(const QString& path);
    bool Save(const QString& path) const;
    void Parse(const QByteArray& bytes);
    QByteArray Serialize() const;

    // The raw value after '=' (trimmed), or nullptr-like false when the key is absent.
    bool Find(const QString& section, const QString& key, QString* value) const;
    void Set(const QString& section, const QString& key, const QString& value);
    void Remove(const QString& section, const QString& key);

private:
    IniText m_text;
};

// GetPrivateProfileStringW: at most bufferChars - 1 characters (no cut when bufferChars is 0).
QString GetPrivateProfileString(const QString& section, const QString& key, const QString& def,
                                const QString& file, int bufferChars = 0);
// GetPrivateProfileIntW: the default when the key is missing or empty; otherwise the leading
// decimal number (optional sign), wrapped to 32 bits, 0 when there is none.
UINT GetPrivateProfileInt(const QString& section, const QString& key, int def, const QString& file);
BOOL WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file);

// The integer rule of GetPrivateProfileIntW on an already read value.
UINT ParseProfileInt(const QString& value);

}  // namespace ini
