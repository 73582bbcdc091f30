// Scanning through SANE's test backend, configured in a private SANE_CONFIG_DIR.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>

#include "tests/imagekit/KitTestSupport.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray* value) : m_name(name), m_had(qEnvironmentVariableIsSet(name))
    {
        m_old = qgetenv(name);
        if (value) {
            qputenv(name, *value);
        } else {
            qunsetenv(name);
        }
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// Small pages of solid black so that scans are quick. Every value a test changes is set here too:
// the backend keeps the values of the last configuration it read.
const QByteArray kBaseConfig =
    "number_of_devices 2\nmode Gray\ndepth 8\nresolution 50\ntest-picture \"Solid black\"\n"
    "hand-scanner false\nthree-pass false\nread-status-code \"Default\"\nbr_x 10.0\nbr_y 8.0\n";

// SANE's test backend leaks the buffer of each reader it stops. Kept loaded, its frames are
// named, so that the leak can be told from one of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libsane-test.so\n"; }

void KeepTestBackendLoaded()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Dl_info info{};
    void* init = dlsym(RTLD_DEFAULT, "sane_init");
    if (!init || !dladdr(init, &info) || !info.dli_fname)
        return;
    const QByteArray backend =
        QFile::encodeName(QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath() + "/sane/libsane-test.so.1");
    dlopen(backend.constData(), RTLD_NOW | RTLD_NODELETE);
}

// One configuration folder for the whole program: SANE keeps the folders it found at its first
// start for the life of the process.
QTemporaryDir& ConfigFolder()
{
    static QTemporaryDir folder;
    return folder;
}

struct Scanning : ::testing::Test {
    QTemporaryDir& config = ConfigFolder();
    std::unique_ptr<ScopedEnv> configDir, defaultDevice;
    int scan = 0;

    void Start(const QByteArray& extra = {}, const QByteArray* defaultName = nullptr)
    {
        KeepTestBackendLoaded();
        QFile dll(config.filePath("dll.conf"));
        ASSERT_TRUE(dll.open(QIODevice::WriteOnly));
        dll.write("test\n");
        dll.close();
        QFile test(config.filePath("test.conf"));
        ASSERT_TRUE(test.open(QIODevice::WriteOnly));
        test.write(kBaseConfig + extra);
        test.close();
        const QByteArray dir = QFile::encodeName(config.path());
        defaultDevice.reset();
        configDir.reset();
        configDir = std::make_unique<ScopedEnv>("SANE_CONFIG_DIR", &dir);
        defaultDevice = std::make_unique<ScopedEnv>("SANE_DEFAULT_DEVICE", defaultName);
        scan = IKScanInitialize(nullptr, 1, 0, "Glyphory", "Quarnefold Inc.", "Glyphory", "Glyphory");
        ASSERT_GT(scan, 0);
    }
    void TearDown() override
    {
        if (scan) {
            EXPECT_EQ(IKScanTerminate(scan), 1);
        }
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
    const QByteArray chosen = "test:1";
    Start({}, &chosen);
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

}  // namespace
