#include "app/Settings.h"

#include <QDir>

#include "app/AppState.h"
#include "app/GlyphoryApp.h"
#include "platform/ini.h"
#include "platform/profile.h"

CAppSettings AppSettings;
CNetworkSettings NetworkSettings;

static QString HomeFolder(const char16_t* leaf)
{
    return QDir::homePath() + QStringLiteral("/Quarnefold/") + QString::fromUtf16(leaf);
}

QString DefaultFolderGlf() { return HomeFolder(u"Glf"); }
QString DefaultFolderImage() { return HomeFolder(u"Image"); }
QString DefaultFolderJPEG() { return HomeFolder(u"JPEG"); }

QString ProfileFolderForDialog(const QString& folder)
{
    if (QDir::isAbsolutePath(folder))
        QDir().mkpath(folder);
    return folder;
}
int DefaultUnit(int edition) { return edition == 3 ? 2 : 1; }
int DefaultPrintQNum(int edition) { return edition == 3 ? 1 : 0; }

QString ProfileDefaultFont()
{
    return Profile().GetProfileString(QString::fromUtf16(kSectionSettings),
                                      QString::fromUtf16(kKeyDefaultFont),
                                      QString::fromUtf16(kDefaultFontName));
}

void CGlyphoryApp::LoadSettings()
{
    const QString settings = QString::fromUtf16(kSectionSettings);
    ProfileStore& profile = Profile();
    AppSettings.FolderGlf =
        profile.GetProfileString(settings, QString::fromUtf16(kKeyFolderGlf), DefaultFolderGlf());
    AppSettings.FolderImage =
        profile.GetProfileString(settings, QString::fromUtf16(kKeyFolderImage), DefaultFolderImage());
    AppSettings.FolderJPEG =
        profile.GetProfileString(settings, QString::fromUtf16(kKeyFolderJPEG), DefaultFolderJPEG());
    AppSettings.UNIT = profile.GetProfileInt(settings, QString::fromUtf16(kKeyUnit), DefaultUnit(Edition));
    AppSettings.PrintQNum =
        profile.GetProfileInt(settings, QString::fromUtf16(kKeyPrintQNum), DefaultPrintQNum(Edition));

    const QString ipIni = BaseFolder + QString::fromUtf16(kIpIni);
    auto octet = [&](const char16_t* key) {
        return std::uint8_t(ini::GetPrivateProfileInt(settings, QString::fromUtf16(key), 0, ipIni) & 0xFF);
    };
    NetworkSettings.IP1 = octet(u"IP1");
    NetworkSettings.IP2 = octet(u"IP2");
    NetworkSettings.IP3 = octet(u"IP3");
    NetworkSettings.IP4 = octet(u"IP4");
    NetworkSettings.PortNo =
        std::uint16_t(ini::GetPrivateProfileInt(settings, QStringLiteral("PortNo"), 0, ipIni) & 0xFFFF);
}
