#include <gtest/gtest.h>

#include <QDir>

#include <array>

#include "app/AppState.h"
#include "app/GlyphoryApp.h"
#include "app/Language.h"
#include "platform/ini.h"
#include "platform/profile.h"
#include "tests/app/DiskSeam.h"
#include "tests/support/TestSupport.h"

namespace {

struct Settings : ::testing::Test {
    TempProgramFolder folder;
    void Load(int edition)
    {
        Edition = edition;
        theApp.LoadSettings();
    }
};

TEST_F(Settings, DefaultsOnAnEmptyProfilePerEdition)
{
    struct Case {
        int edition, unit, printQNum;
    } cases[] = {{1, 1, 0}, {3, 2, 1}, {4, 1, 0}};
    for (const Case& c : cases) {
        Load(c.edition);
        EXPECT_EQ(AppSettings.UNIT, c.unit);
        EXPECT_EQ(AppSettings.PrintQNum, c.printQNum);
        EXPECT_EQ(AppSettings.FolderGlf, QDir::homePath() + "/Quarnefold/Glf");
        EXPECT_EQ(AppSettings.FolderImage, QDir::homePath() + "/Quarnefold/Image");
        EXPECT_EQ(AppSettings.FolderJPEG, QDir::homePath() + "/Quarnefold/JPEG");
        EXPECT_EQ(NetworkSettings.IP1, 0);
        EXPECT_EQ(NetworkSettings.PortNo, 0);
    }
}

TEST_F(Settings, StoredValuesAreTakenUnchanged)
{
    Profile().WriteProfileString("Settings", "FolderGlf", "/srv/faces");
    Profile().WriteProfileInt("Settings", "UNIT", 7);
    Profile().WriteProfileInt("Settings", "PrintQNum", 0);
    Load(3);
    EXPECT_EQ(AppSettings.FolderGlf, "/srv/faces");
    EXPECT_EQ(AppSettings.UNIT, 7);
    EXPECT_EQ(AppSettings.PrintQNum, 0);
    Profile().WriteProfileString("Settings", "UNIT", "inch");
    Load(3);
    EXPECT_EQ(AppSettings.UNIT, 2);  // not a number: the default
}

TEST_F(Settings, NetworkAddressFromIpIniCutToWidth)
{
    struct Case {
        const char* ini;
        int ip1, ip2, ip3, ip4, port;
    } cases[] = {
        {"[Settings]\r\nIP1=192\r\nIP2=300\r\nIP3=-1\r\nIP4=7\r\nPortNo=70000\r\n", 192, 44, 255, 7, 4464},
        {"[settings]\nip1=10\n", 10, 0, 0, 0, 0},
        {"[Settings]\nPortNo=40000\n", 0, 0, 0, 0, 40000},  // the whole 16 bits
    };
    for (const Case& c : cases) {
        folder.WriteFile("IP.ini", c.ini);
        Load(1);
        EXPECT_EQ((std::array<int, 5> {NetworkSettings.IP1, NetworkSettings.IP2, NetworkSettings.IP3,
                                       NetworkSettings.IP4, NetworkSettings.PortNo}),
                  (std::array<int, 5> {c.ip1, c.ip2, c.ip3, c.ip4, c.port}))
            << c.ini;
    }
}

TEST_F(Settings, AnIniFileReachesTheDiskBeforeItReplacesTheOldOneAndAFullDiskKeepsIt)
{
    const QByteArray old = "[Settings]\r\nLanguage=0\r\n";
    folder.WriteFile("Language.ini", old);
    {
        // The language menu's choice, kept for the next start.
        DiskSeam disk(folder.Path());
        theApp.OnLanguageGerman();
        const QStringList events = disk.Events();
        const qsizetype renamed = events.indexOf("rename Language.ini");
        ASSERT_GE(renamed, 0) << events.join(", ").toStdString();
        EXPECT_GT(events.lastIndexOf("fsync file", renamed), events.lastIndexOf("write", renamed));
        EXPECT_GE(events.lastIndexOf("fsync file", renamed), 0);
        EXPECT_GT(events.indexOf("fsync folder", renamed), renamed);
    }
    EXPECT_EQ(folder.ReadFile("Language.ini"), "[Settings]\r\nLanguage=6\r\n");
    {
        DiskSeam disk(folder.Path());
        disk.FillAfter(10);
        EXPECT_FALSE(ini::WritePrivateProfileString("Settings", "Language", "3", folder.File("Language.ini")));
    }
    EXPECT_EQ(folder.ReadFile("Language.ini"), "[Settings]\r\nLanguage=6\r\n");
    LanguageIndex = 0;
    SetThreadUILanguage(0x0409);
}

}  // namespace
