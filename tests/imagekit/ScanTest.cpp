// Scanning through the kit's helper process, with SANE's test backend and with a fake backend
// that hangs, dies or feeds pages, each in a private SANE_CONFIG_DIR.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QStringList>
#include <cmath>
#include <cstring>
#include <map>

#include "platform/imagekit/scan/PageFile.h"
#include "platform/imagekit/scan/Wire.h"
#include "tests/imagekit/KitTestSupport.h"
#include "tests/imagekit/SaneTestSetup.h"

namespace {

// Small pages of solid black so that scans are quick.
const QByteArray kBaseConfig =
    "number_of_devices 2\nmode Gray\ndepth 8\nresolution 50\ntest-picture \"Solid black\"\n"
    "hand-scanner false\nthree-pass false\nread-status-code \"Default\"\nbr_x 10.0\nbr_y 8.0\n";

struct Scanning : ::testing::Test {
    SaneSetup sane;
    int scan = 0;

    void Start(const QByteArray& extra = {}, const char* defaultName = nullptr)
    {
        sane.UseTestBackend(kBaseConfig + extra);
        sane.SetDefaultDevice(defaultName);
        scan = IKScanInitialize(nullptr, 1, 0, "Glyphory", "Quarnefold Inc.", "Glyphory", "Glyphory");
        ASSERT_GT(scan, 0);
    }
    void TearDown() override
    {
        if (scan) {
            EXPECT_EQ(IKScanTerminate(scan), 1);
        }
        // Nothing of a scan stays behind: no helper, no page file, no SANE in this process.
        EXPECT_EQ(ChildProcesses(), 0);
        EXPECT_EQ(PageFilesLeft(), QStringList());
        EXPECT_FALSE(SaneLoadedHere());
    }
    std::string List(int* length = nullptr)
    {
        char buffer[IK_SCAN_LIST_SIZE];
        std::memset(buffer, 'x', sizeof buffer);
        int n = -1;
        if (!IKScanList(scan, buffer, &n))
            return "<failed>";
        EXPECT_EQ(n, int(std::strlen(buffer)));
        if (length)
            *length = n;
        return buffer;
    }
};

struct Delivered {
    int number;
    IKIMAGEINFO info;
    QRgb first;
};

int Collect(HIKIMAGE image, int number, int, intptr_t user)
{
    auto* list = reinterpret_cast<std::vector<Delivered>*>(user);
    std::vector<QRgb> pixels = ColourPixels(image);
    list->push_back({number, Info(image), pixels.empty() ? 0u : pixels[0]});
    return 1;
}

int ScanWith(int scan, int pixelType, int resolution, std::vector<Delivered>& delivered,
             const char* source = nullptr)
{
    IKSCANPARAM param{};
    param.wSize = sizeof param;
    param.wPixelType = uint16_t(pixelType);
    param.nResolution = resolution;
    param.pszSource = source;
    param.wShowUI = 1;
    return IKScanExec(scan, 0, &param, 0, 0, Collect, reinterpret_cast<intptr_t>(&delivered));
}

TEST_F(Scanning, ListsTheDefaultSourceFirstThenEverySource)
{
    Start();
    EXPECT_EQ(List(), "test:0,test:0,test:1");
    IKScanTerminate(scan);
    scan = 0;
    Start({}, "test:1");
    EXPECT_EQ(List(), "test:1,test:0,test:1");
}

TEST_F(Scanning, LongListIsCutAfterTheLastWholeName)
{
    Start("number_of_devices 400\n");
    int length = 0;
    const std::string text = List(&length);
    ASSERT_LT(length, IK_SCAN_LIST_SIZE);
    QStringList names = QString::fromStdString(text).split(u',');
    ASSERT_GT(names.size(), 10);
    ASSERT_LT(names.size(), 401);
    EXPECT_EQ(names[0], "test:0");
    for (int i = 1; i < names.size(); ++i)
        EXPECT_EQ(names[i], QStringLiteral("test:%1").arg(i - 1));
    // The next name would not have fitted.
    EXPECT_GE(length + 1 + QStringLiteral("test:%1").arg(names.size() - 1).size(), IK_SCAN_LIST_SIZE);
}

TEST_F(Scanning, DeliversImagesOfTheRequestedTypeAndResolution)
{
    struct Case {
        const char* config;
        int pixelType, resolution, bits;
        double widthMm;
    } cases[] = {
        {"", 8, 100, 8, 10.0},
        {"", 1, 150, 1, 10.0},
        {"", 24, 75, 24, 10.0},
        {"three-pass true\n", 24, 60, 24, 10.0},
        {"hand-scanner true\n", 8, 40, 8, 110.0},
        {"depth 16\n", 0, 0, 8, 10.0},  // the source's own settings: 16-bit grey at 50 dpi
    };
    for (const Case& c : cases) {
        Start(c.config);
        std::vector<Delivered> delivered;
        EXPECT_EQ(ScanWith(scan, c.pixelType, c.resolution, delivered), 1) << c.config << c.pixelType;
        ASSERT_EQ(delivered.size(), 1u);
        const IKIMAGEINFO& info = delivered[0].info;
        const int dpi = c.resolution ? c.resolution : 50;
        EXPECT_EQ(delivered[0].number, 1);
        EXPECT_EQ(info.wBitCount, c.bits) << c.config << c.pixelType;
        EXPECT_EQ(info.nXResolution, dpi) << c.config << c.pixelType;
        EXPECT_EQ(info.nYResolution, dpi);
        EXPECT_NEAR(info.nWidth, c.widthMm / 25.4 * dpi, 1.0) << c.config << c.pixelType;
        EXPECT_GT(info.nHeight, 0);
        EXPECT_EQ(delivered[0].first, qRgb(0, 0, 0)) << c.config << c.pixelType;  // solid black page
        EXPECT_EQ(IKScanTerminate(scan), 1);
        scan = 0;
    }
}

TEST_F(Scanning, NamedSourceAndWhitePage)
{
    Start("test-picture \"Solid white\"\n");
    std::vector<Delivered> delivered;
    EXPECT_EQ(ScanWith(scan, 1, 100, delivered, "test:1"), 1);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].first, qRgb(255, 255, 255));
    EXPECT_LE(ScanWith(scan, 8, 100, delivered, "nosuch:0"), 0);
    EXPECT_EQ(delivered.size(), 1u);
}

int EndSession(HIKIMAGE, int, int, intptr_t scan) { return IKScanTerminate(int(scan)) ? 0 : 1; }

TEST_F(Scanning, CallbackMayEndTheSession)
{
    Start();
    IKSCANPARAM param{};
    param.wSize = sizeof param;
    EXPECT_EQ(IKScanExec(scan, 0, &param, 0, 0, EndSession, scan), 1);
    EXPECT_EQ(IKScanTerminate(scan), 0);
    scan = 0;
}

TEST_F(Scanning, BackendErrorsAndBadCallsAreFailures)
{
    Start("read-status-code \"SANE_STATUS_JAMMED\"\n");
    std::vector<Delivered> delivered;
    EXPECT_LE(ScanWith(scan, 8, 100, delivered), 0);
    EXPECT_TRUE(delivered.empty());

    IKSCANPARAM param{};
    param.wSize = 4;  // too short a record
    EXPECT_LE(IKScanExec(scan, 0, &param, 0, 0, Collect, reinterpret_cast<intptr_t>(&delivered)), 0);
    EXPECT_LE(IKScanExec(scan, 0, nullptr, 0, 0, Collect, 0), 0);
    param.wSize = sizeof param;
    param.wPixelType = 3;
    EXPECT_LE(IKScanExec(scan, 0, &param, 0, 0, Collect, reinterpret_cast<intptr_t>(&delivered)), 0);
    EXPECT_LE(IKScanExec(scan + 1000, 0, &param, 0, 0, Collect, 0), 0);

    char buffer[IK_SCAN_LIST_SIZE] = "stale";
    int length = 7;
    EXPECT_EQ(IKScanList(scan + 1000, buffer, &length), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(length, 0);
    EXPECT_EQ(IKScanTerminate(scan + 1000), 0);
    EXPECT_TRUE(delivered.empty());
}

int CollectThree(HIKIMAGE image, int number, int reserved, intptr_t user)
{
    Collect(image, number, reserved, user);
    return number < 3 ? 1 : 0;
}

TEST_F(Scanning, AFeederGivesPagesUntilItIsEmptyOrTheCallbackStops)
{
    Start("scan-source \"Automatic Document Feeder\"\n");
    // The test backend's feeder holds ten pages.
    std::vector<Delivered> all;
    EXPECT_EQ(ScanWith(scan, 8, 50, all), 10);
    ASSERT_EQ(all.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(all[std::size_t(i)].number, i + 1);

    std::vector<Delivered> three;
    IKSCANPARAM param{};
    param.wSize = sizeof param;
    EXPECT_EQ(IKScanExec(scan, 0, &param, 0, 0, CollectThree, reinterpret_cast<intptr_t>(&three)), 3);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[2].number, 3);
    EXPECT_NEAR(three[2].info.nWidth, 10.0 / 25.4 * 50, 1.0);
}

TEST_F(Scanning, AFakeFeederDeliversItsPagesInOrder)
{
    Start();
    sane.UseFakeBackend({{"FAKE_SANE_PAGES", "3"}});
    std::vector<Delivered> delivered;
    EXPECT_EQ(ScanWith(scan, 0, 0, delivered), 3);
    ASSERT_EQ(delivered.size(), 3u);
    for (int n = 1; n <= 3; ++n) {
        const IKIMAGEINFO& info = delivered[std::size_t(n - 1)].info;
        EXPECT_EQ(delivered[std::size_t(n - 1)].number, n);
        EXPECT_EQ(info.wBitCount, 8);
        EXPECT_EQ(info.nWidth, 8 * n);
        EXPECT_EQ(info.nHeight, 5 * n);
        EXPECT_EQ(info.nXResolution, 0);  // the fake has no resolution option
    }
}

TEST_F(Scanning, ABackendThatHangsOrDiesFailsTheCallWithinTheTimeLimit)
{
    Start();
    sane.SetTimeLimit(1000);
    struct Case {
        const char* hang;
        const char* die;
        int pages;  // pages that came before the trouble
    } cases[] = {
        {"open", nullptr, 0},   {"start", nullptr, 0}, {"read", nullptr, 0}, {nullptr, "start", 0},
        {nullptr, "read", 0},   {"devices", nullptr, 0},
        // Hanging in the clean-up after the page: the scan has succeeded.
        {"cancel", nullptr, 1}, {"exit", nullptr, 1},
    };
    for (const Case& c : cases) {
        std::map<std::string, QByteArray> behaviour;
        if (c.hang)
            behaviour["FAKE_SANE_HANG"] = c.hang;
        if (c.die)
            behaviour["FAKE_SANE_DIE"] = c.die;
        sane.UseFakeBackend(behaviour);
        const std::string name = std::string(c.hang ? "hang in " : "die in ") + (c.hang ? c.hang : c.die);
        QElapsedTimer timer;
        timer.start();
        std::vector<Delivered> delivered;
        // The default source is looked up first, so a hang in the device list stops the scan too.
        const int result = ScanWith(scan, 0, 0, delivered);
        if (c.pages) {
            EXPECT_EQ(result, 1) << name;
        } else {
            EXPECT_LT(result, 0) << name;
        }
        EXPECT_EQ(int(delivered.size()), c.pages) << name;
        // A second of silence or of clean-up, then the helper is killed; far below a hang.
        EXPECT_LT(timer.elapsed(), 15000) << name;
        EXPECT_EQ(ChildProcesses(), 0) << name;
        EXPECT_EQ(PageFilesLeft(), QStringList()) << name;
    }
    sane.UseFakeBackend({{"FAKE_SANE_HANG", "devices"}});
    EXPECT_EQ(List(), "<failed>");
    // The kit goes on scanning afterwards.
    sane.UseTestBackend(kBaseConfig);
    std::vector<Delivered> delivered;
    EXPECT_EQ(ScanWith(scan, 8, 50, delivered), 1);
}

// The options of the program's settings window, read through IKScanOptions.
QJsonArray Options(int scan, const char* source, const char* settings = nullptr)
{
    char buffer[8192];
    const int length = IKScanOptions(scan, source, settings, buffer, sizeof buffer);
    if (length <= 0 || length >= int(sizeof buffer))
        return {};
    EXPECT_EQ(length, int(std::strlen(buffer)));
    return QJsonDocument::fromJson(buffer).object().value("options").toArray();
}

QJsonObject OptionNamed(const QJsonArray& options, const char* name)
{
    for (const QJsonValue& o : options)
        if (o.toObject().value("name").toString() == QLatin1String(name))
            return o.toObject();
    return {};
}

TEST_F(Scanning, TheSettingsWindowsOptionsComeFromTheSourceAfterTheGivenSettings)
{
    Start();
    const QJsonArray options = Options(scan, "test:0");
    QStringList names;
    for (const QJsonValue& o : options)
        names << o.toObject().value("name").toString();
    // The test backend has no preview option.
    EXPECT_EQ(names, QStringList({"source", "mode", "resolution", "tl-x", "tl-y", "br-x", "br-y"}));
    const QJsonObject mode = OptionNamed(options, "mode");
    EXPECT_EQ(mode.value("type"), "string");
    EXPECT_EQ(mode.value("value"), "Gray");
    EXPECT_EQ(mode.value("choices").toArray(), QJsonArray({"Gray", "Color"}));
    const QJsonObject resolution = OptionNamed(options, "resolution");
    EXPECT_EQ(resolution.value("type"), "fixed");
    EXPECT_EQ(resolution.value("unit"), "dpi");
    EXPECT_EQ(resolution.value("value").toDouble(), 50.0);
    EXPECT_EQ(resolution.value("min").toDouble(), 1.0);
    EXPECT_EQ(resolution.value("max").toDouble(), 1200.0);
    EXPECT_EQ(resolution.value("step").toDouble(), 1.0);
    EXPECT_EQ(OptionNamed(options, "br-x").value("unit"), "mm");
    EXPECT_EQ(OptionNamed(options, "br-x").value("value").toDouble(), 10.0);

    // Settings are set first: brought to the allowed steps and ranges, unknown names left alone.
    const QJsonArray set = Options(scan, "test:0",
                                   R"({"mode":"Color","resolution":151.4,"br-x":500,"tl-y":"3","depth":16,)"
                                   R"("source":"Automatic Document Feeder","test-picture":"Grid"})");
    EXPECT_EQ(OptionNamed(set, "mode").value("value"), "Color");
    EXPECT_EQ(OptionNamed(set, "resolution").value("value").toDouble(), 151.0);
    EXPECT_EQ(OptionNamed(set, "br-x").value("value").toDouble(), 200.0);
    EXPECT_EQ(OptionNamed(set, "tl-y").value("value").toDouble(), 3.0);
    EXPECT_EQ(OptionNamed(set, "source").value("value"), "Automatic Document Feeder");
    // A mode the source does not have, or a text that is no JSON object, changes nothing.
    EXPECT_EQ(OptionNamed(Options(scan, "test:0", R"({"mode":"Lineart"})"), "mode").value("value"), "Gray");
    EXPECT_EQ(OptionNamed(Options(scan, "test:0", "not json"), "mode").value("value"), "Gray");

    // The length comes without a buffer; only a buffer that holds the text is written.
    char small[8] = "stale";
    const int length = IKScanOptions(scan, "test:0", nullptr, small, sizeof small);
    EXPECT_GT(length, 100);
    EXPECT_STREQ(small, "stale");
    EXPECT_EQ(IKScanOptions(scan, "test:0", nullptr, nullptr, 0), length);
    EXPECT_EQ(IKScanOptions(scan + 1000, "test:0", nullptr, nullptr, 0), 0);
    EXPECT_EQ(IKScanOptions(scan, "nosuch:0", nullptr, nullptr, 0), 0);

    sane.UseFakeBackend();
    const QJsonArray fake = Options(scan, "fake:scanner");
    ASSERT_EQ(fake.size(), 1);
    EXPECT_EQ(OptionNamed(fake, "source").value("value"), "Flatbed");
}

TEST_F(Scanning, TheRecordsSettingsAreSetBeforeTheScan)
{
    Start();
    struct Case {
        const char* settings;
        std::uint16_t size;
        int bits, width, height;
    } cases[] = {
        {R"({"mode":"Color"})", sizeof(IKSCANPARAM), 24, 39, 31},
        {R"({"resolution":100,"br-x":5,"br-y":4})", sizeof(IKSCANPARAM), 8, 20, 16},
        // A record without the settings field: its bytes beyond it are not read.
        {R"({"resolution":100,"br-x":5,"br-y":4})", IK_SCAN_PARAM_BASE_SIZE, 8, 20, 16},
    };
    for (const Case& c : cases) {
        std::vector<Delivered> delivered;
        IKSCANPARAM param{};
        param.wSize = c.size;
        param.nResolution = 100;
        param.pszSettings = c.settings;
        EXPECT_EQ(IKScanExec(scan, 0, &param, 0, 0, Collect, reinterpret_cast<intptr_t>(&delivered)), 1) << c.settings;
        ASSERT_EQ(delivered.size(), 1u);
        const IKIMAGEINFO& info = delivered[0].info;
        const bool read = c.size >= sizeof(IKSCANPARAM);
        EXPECT_EQ(info.wBitCount, read ? c.bits : 8) << c.settings;
        EXPECT_NEAR(info.nWidth, read ? c.width : 39, 1.0) << c.settings;
        EXPECT_NEAR(info.nHeight, read ? c.height : 31, 1.0) << c.settings;
    }
}

// What the kit takes from its helper: only whole frames and whole page files.
TEST(ScanHelperWire, OnlyWholeFramesAreTaken)
{
    auto le = [](std::uint32_t n) { return QByteArray(reinterpret_cast<const char*>(&n), 4); };
    struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"frame above the limit", le(std::uint32_t(imagekit::wire::kMaxFrame + 1))},
        {"field longer than its frame", le(8) + le(9) + "abcd"},
        {"stray bytes after a field", le(7) + le(1) + "a" + "xy"},
        {"frame cut short", le(12) + le(8) + "abc"},
    };
    for (const Case& c : cases) {
        int pair[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        ASSERT_EQ(write(pair[1], c.bytes.constData(), std::size_t(c.bytes.size())), c.bytes.size());
        close(pair[1]);
        imagekit::wire::Channel channel(pair[0]);
        imagekit::wire::Message m;
        EXPECT_FALSE(channel.Receive(m, 1000)) << c.name;
        close(pair[0]);
    }
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    imagekit::wire::Channel kit(pair[0]), helper(pair[1]);
    const imagekit::wire::Message sent{"page", "", std::string("a\0b", 3)};
    ASSERT_TRUE(helper.Send(sent));
    ASSERT_TRUE(helper.Send({"done", "1"}));
    imagekit::wire::Message m;
    EXPECT_TRUE(kit.Receive(m, 1000));
    EXPECT_EQ(m, sent);
    EXPECT_TRUE(kit.Receive(m, 1000));
    EXPECT_EQ(m, imagekit::wire::Message({"done", "1"}));
    // Silence: the wait ends at its limit.
    EXPECT_FALSE(kit.Receive(m, 50));
    close(pair[0]);
    close(pair[1]);
}

TEST(ScanPageFiles, OnlyWholePagesAreRead)
{
    QTemporaryDir dir;
    const std::string path = QFile::encodeName(dir.filePath(QStringLiteral("page"))).toStdString();
    imagekit::Page page;
    page.kind = 1;
    page.width = 10;
    page.height = 3;
    page.dpiX = page.dpiY = 300;
    page.rows = {0x80, 0x40, 1, 2, 3, 0xc0};
    ASSERT_TRUE(imagekit::WritePage(path, page));
    imagekit::Page back;
    ASSERT_TRUE(imagekit::ReadPage(path, back));
    EXPECT_EQ(back.kind, 1);
    EXPECT_EQ(back.width, 10);
    EXPECT_EQ(back.height, 3);
    EXPECT_EQ(back.dpiX, 300);
    EXPECT_EQ(back.rows, page.rows);
    const QByteArray good = ReadBytes(QString::fromStdString(path));
    auto with = [&good](int offset, std::uint32_t value) {
        QByteArray bytes = good;
        std::memcpy(bytes.data() + offset, &value, 4);
        return bytes;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"one byte short", good.left(good.size() - 1)},
        {"one byte more", good + 'x'},
        {"header only", good.left(24)},
        {"another magic", with(0, 0x4d494b49)},
        {"unknown kind", with(4, 7)},
        {"no width", with(8, 0)},
        {"too wide", with(8, 40000)},
        {"height beyond the data", with(12, 4)},
    };
    for (const Case& c : cases) {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        EXPECT_FALSE(imagekit::ReadPage(path, back)) << c.name;
    }
    page.rows.pop_back();
    EXPECT_FALSE(imagekit::WritePage(path, page));
}

}  // namespace
