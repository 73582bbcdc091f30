#include <gtest/gtest.h>

#include "platform/ini.h"
#include "tests/support/TestSupport.h"

using namespace ini;

namespace {

struct IniFile : ::testing::Test {
    TempProgramFolder folder;
    QString path = folder.File("test.ini");
    void Write(const QByteArray& bytes) { folder.WriteFile("test.ini", bytes); }
};

TEST_F(IniFile, LooksUpWithoutCaseAndFirstMatchWins)
{
    Write("[settings]\r\nip1 = 10\r\nIP1=20\r\n[Settings]\r\nIP2=30\r\n");
    EXPECT_EQ(GetPrivateProfileInt("SETTINGS", "Ip1", 7, path), 10u);
    // Only the first section of a name is searched.
    EXPECT_EQ(GetPrivateProfileInt("Settings", "IP2", 7, path), 7u);
    EXPECT_EQ(GetPrivateProfileString("Settings", "missing", "  dflt  ", path), "dflt");
}

TEST_F(IniFile, ReadsLfCrLfAndTrimsAndStripsQuotes)
{
    for (QByteArray eol : {QByteArray("\n"), QByteArray("\r\n")}) {
        Write("; comment" + eol + "  [ Settings ]  " + eol + " Terminal_ID =  \"00700\" " + eol +
              "Name=' spaced '" + eol + "Odd=\"x'" + eol + "Bare" + eol);
        EXPECT_EQ(GetPrivateProfileString("Settings", "Terminal_ID", "", path), "00700");
        EXPECT_EQ(GetPrivateProfileString("Settings", "Name", "", path), " spaced ");
        EXPECT_EQ(GetPrivateProfileString("Settings", "Odd", "", path), "\"x'");
        EXPECT_EQ(GetPrivateProfileString("Settings", "Bare", "d", path), "");
    }
}

TEST_F(IniFile, IntegersParseLikeTheWindowsCall)
{
    struct Case {
        const char* value;
        int expected;
    } cases[] = {
        {"42", 42}, {"  -5", -5}, {"+8", 8}, {"12abc", 12}, {"abc", 0}, {"0x10", 0}, {"300", 300},
        {"4294967297", 1}, {"\"9\"", 9},
    };
    for (const Case& c : cases) {
        Write(QByteArray("[S]\nK=") + c.value + "\n");
        EXPECT_EQ(int(GetPrivateProfileInt("S", "K", 77, path)), c.expected) << c.value;
    }
    Write("[S]\nK=\nL\n");
    EXPECT_EQ(GetPrivateProfileInt("S", "K", 77, path), 77u);  // empty value: the default
    EXPECT_EQ(GetPrivateProfileInt("S", "L", 77, path), 77u);
    EXPECT_EQ(GetPrivateProfileInt("S", "K", 77, folder.File("none.ini")), 77u);
}

TEST_F(IniFile, WritingOneKeyKeepsEveryOtherLine)
{
    const QByteArray original =
        "; machine address\r\n[Settings]\r\nIP1=192\r\nip2 = 168\r\n\r\n[Other]\r\nx=1\r\n";
    Write(original);
    ASSERT_TRUE(WritePrivateProfileString("SETTINGS", "IP2", "1", path));
    EXPECT_EQ(folder.ReadFile("test.ini"),
              "; machine address\r\n[Settings]\r\nIP1=192\r\nip2=1\r\n\r\n[Other]\r\nx=1\r\n");

    ASSERT_TRUE(WritePrivateProfileString("Settings", "PortNo", "9100", path));
    EXPECT_EQ(folder.ReadFile("test.ini"),
              "; machine address\r\n[Settings]\r\nIP1=192\r\nip2=1\r\nPortNo=9100\r\n\r\n[Other]\r\nx=1\r\n");

    ASSERT_TRUE(WritePrivateProfileString("New", "k", "v", path));
    EXPECT_TRUE(folder.ReadFile("test.ini").endsWith("x=1\r\n[New]\r\nk=v\r\n"));

    // LF files stay LF; a file without a final line end gets one only where a line is added.
    Write("[A]\na=1");
    WritePrivateProfileString("A", "a", "2", path);
    EXPECT_EQ(folder.ReadFile("test.ini"), "[A]\na=2");
    WritePrivateProfileString("A", "b", "3", path);
    EXPECT_EQ(folder.ReadFile("test.ini"), "[A]\na=2\nb=3\n");
}

TEST_F(IniFile, NewFileAndOldCodePage)
{
    ASSERT_TRUE(WritePrivateProfileString("Settings", "Language", "6", path));
    EXPECT_EQ(folder.ReadFile("test.ini"), "[Settings]\r\nLanguage=6\r\n");

    // Windows-1252 text stays Windows-1252 when another key is written.
    Write("[S]\r\nName=Caf\xE9 \x80\r\n");
    EXPECT_EQ(GetPrivateProfileString("S", "Name", "", path), QString::fromUtf8("Café €"));
    WritePrivateProfileString("S", "K", "1", path);
    EXPECT_EQ(folder.ReadFile("test.ini"), "[S]\r\nName=Caf\xE9 \x80\r\nK=1\r\n");
}

TEST_F(IniFile, UnicodeFilesAreReadAndWrittenBackInTheirEncoding)
{
    const QString text = QString::fromUtf8("[S]\r\nName=Caf\u00e9 \u20ac \U0001F600\r\n");
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const QByteArray utf16 = QByteArray("\xFF\xFE", 2) +
                             QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const Case cases[] = {
        {"UTF-8", text.toUtf8()},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + text.toUtf8()},
        {"UTF-16LE with its mark", utf16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.bytes);
        EXPECT_EQ(GetPrivateProfileString("s", "NAME", "", path), QString::fromUtf8("Caf\u00e9 \u20ac \U0001F600"));
        ASSERT_TRUE(WritePrivateProfileString("S", "K", QString::fromUtf8("\u00fc"), path));
        const QString added = QString::fromUtf8("K=\u00fc\r\n");
        QByteArray expected = c.bytes;
        if (c.bytes.startsWith("\xFF\xFE"))
            expected += QByteArray(reinterpret_cast<const char*>(added.utf16()), added.size() * 2);
        else
            expected += added.toUtf8();
        EXPECT_EQ(folder.ReadFile("test.ini"), expected);
    }
    // Bytes that are not UTF-8 are Windows-1252.
    Write("[S]\r\nName=\xC3\x28\r\n");
    EXPECT_EQ(GetPrivateProfileString("S", "Name", "", path), QString::fromUtf8("\u00c3("));
}

TEST_F(IniFile, BufferSizeCutsValues)
{
    Write("[S]\nK=abcdef\n");
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", path, 4), "abc");
}

}  // namespace
