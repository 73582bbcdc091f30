// Settings from the profile and from IP.ini.
#pragma once

#include <QString>
#include <cstdint>

class CAppSettings {
public:
    QString FolderGlf;    // no trailing separator
    QString FolderImage;
    QString FolderJPEG;
    int UNIT = 0;         // 1 mm, 2 inch
    int PrintQNum = 0;    // 1 puts the model code on the index label
};

struct CNetworkSettings {
    std::uint8_t IP1 = 0;  // first octet
    std::uint8_t IP2 = 0;
    std::uint8_t IP3 = 0;
    std::uint8_t IP4 = 0;
    std::uint16_t PortNo = 0;
};

extern CAppSettings AppSettings;
extern CNetworkSettings NetworkSettings;

// Profile sections and keys.
inline constexpr char16_t kSectionSettings[] = u"Settings";
inline constexpr char16_t kSectionRecentFiles[] = u"Recent File List";
inline constexpr char16_t kKeyFolderGlf[] = u"FolderGlf";
inline constexpr char16_t kKeyFolderImage[] = u"FolderImage";
inline constexpr char16_t kKeyFolderJPEG[] = u"FolderJPEG";
inline constexpr char16_t kKeyUnit[] = u"UNIT";
inline constexpr char16_t kKeyPrintQNum[] = u"PrintQNum";
inline constexpr char16_t kKeyDefaultFont[] = u"DefaultFont";
inline constexpr char16_t kDefaultFontName[] = u"QFgothic-R";

// INI files in the program folder.
inline constexpr char16_t kIpIni[] = u"IP.ini";
inline constexpr char16_t kLanguageIni[] = u"Language.ini";
inline constexpr char16_t kConfigIni[] = u"Config.ini";

// The default folders: ~/Quarnefold/Glf, ~/Quarnefold/Image, ~/Quarnefold/JPEG.
QString DefaultFolderGlf();
QString DefaultFolderImage();
QString DefaultFolderJPEG();
// A folder of the profile as a dialog's starting folder: made (with the folders above it) when it
// does not exist yet, so that a new user's first Open or Save As starts there. Only an absolute
// path is made; the folder is returned as it is.
QString ProfileFolderForDialog(const QString& folder);
// Defaults that depend on the edition.
int DefaultUnit(int edition);
int DefaultPrintQNum(int edition);

// The profile's default font name ("QFgothic-R" when the profile has none).
QString ProfileDefaultFont();
