// The imaging kit bound at start-up from the program folder's Lib/, with libraries missing too.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <cstring>

#include "app/AppState.h"
#include "app/GlyphoryApp.h"
#include "app/ImageKitBinding.h"
#include "platform/gdi/Bitmap.h"
#include "tests/support/TestSupport.h"

namespace {

// Every entry point of the table, in the order of the libraries.
std::vector<const void*> EntryPoints()
{
    const ImageKitFunctions& k = ImageKit;
    auto p = [](auto f) { return reinterpret_cast<const void*>(f); };
    return {p(k.IKGetImageType), p(k.IKDibFromBitmap), p(k.IKBitmapFromDib), p(k.IKDeleteBitmapObject),
            p(k.IKSetDpi),       p(k.IKCopyImage),     p(k.IKFreeMemory),    p(k.IKFileLoad),
            p(k.IKTiffFileSave), p(k.IKBmpFileSave),   p(k.IKJpegFileSave),  p(k.IKScanInitialize),
            p(k.IKScanList),     p(k.IKScanExec),      p(k.IKScanTerminate), p(k.IKConvertColor),
            p(k.IKResize),       p(k.IKRotation),      p(k.IKCutRectImage),  p(k.IKYCCLevel)};
}
// Entry points 15 to 19 belong to libZu8Zerodu.so.
constexpr int kFirstConversion = 15;

struct KitBinding : ::testing::Test {
    TempProgramFolder folder;
    QByteArray savedSaneConfig = qgetenv("SANE_CONFIG_DIR");

    void SetUp() override
    {
        // No scanner is looked for on the test machine: SANE finds no configuration here.
        QDir(folder.Path()).mkpath(QStringLiteral("sane"));
        qputenv("SANE_CONFIG_DIR", QFile::encodeName(folder.File(QStringLiteral("sane"))));
        QImage picture(4, 2, QImage::Format_Grayscale8);
        picture.fill(200);
        picture.setPixel(0, 0, qRgb(0, 0, 0));
        ASSERT_TRUE(QImageWriter(Picture(), "png").write(picture));
    }
    void TearDown() override
    {
        theApp.ExitInstance();
        theApp.m_hooks = {};
        theApp.m_strModulePath.clear();
        if (savedSaneConfig.isEmpty())
            qunsetenv("SANE_CONFIG_DIR");
        else
            qputenv("SANE_CONFIG_DIR", savedSaneConfig);
    }
    QString Picture() const { return folder.File(QStringLiteral("picture.png")); }
    // Copies kit libraries from the build's program folder: (name in Lib/, built library).
    void Install(const std::vector<std::pair<const char*, const char*>>& files)
    {
        QDir(folder.Path()).mkpath(QStringLiteral("Lib"));
        for (const auto& [name, built] : files)
            ASSERT_TRUE(QFile::copy(QStringLiteral(GLYPHORY_PROGRAM_DIR "/Lib/") + QString::fromLatin1(built),
                                    folder.File(QStringLiteral("Lib/") + QString::fromLatin1(name))))
                << name;
    }
    void InstallAllBut(const char* left)
    {
        std::vector<std::pair<const char*, const char*>> files;
        for (const char* name : ImageKitLibraryNames)
            if (!left || std::strcmp(name, left) != 0)
                files.emplace_back(name, name);
        Install(files);
    }
    BOOL Start()
    {
        theApp.m_hooks = {};
        theApp.m_strModulePath = folder.Path() + QStringLiteral("Glyphory");
        return theApp.InitInstance({});
    }
};

// Every wrapper reports the kit's failure, and nothing is written.
void ExpectEveryWrapperFails(const TempProgramFolder& folder, HIKIMAGE someImage)
{
    IKIMAGEINFO info{};
    IKIMAGEREC record{someImage, 0};
    RECT rect{0, 0, 1, 1};
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(8, 8, 1, 1, nullptr));
    char list[IK_SCAN_LIST_SIZE] = "stale";
    int length = 5;
    IKSCANPARAM param{};
    param.wSize = sizeof param;

    EXPECT_EQ(IKFileLoad(folder.File("picture.png"), 0, 0, 0, 0, "", "", ""), nullptr);
    EXPECT_FALSE(IKGetImageType(someImage, &info));
    EXPECT_EQ(IKConvertColor(someImage, 80, 0, 0, 0, 0, "", "", ""), nullptr);
    EXPECT_EQ(IKConvertColor(someImage, 1, 0, 0, 128, 0, "", "", ""), nullptr);
    EXPECT_FALSE(IKTiffFileSave(folder.File("Temp.tif"), someImage, 0, 0, 0, "", 1, 0, "", "", ""));
    EXPECT_FALSE(IKBmpFileSave(folder.File("PreviewTemp.bmp"), someImage, 0, 0, "", "", ""));
    EXPECT_FALSE(IKJpegFileSave(folder.File("out.jpg"), someImage, 0, 100, 0, "", 0, "", "", ""));
    EXPECT_EQ(IKResize(&record, 2, 2, 1, 0, "", "", ""), nullptr);
    EXPECT_EQ(IKRotation(&record, -9000, 0, 0, 1, 0, 0, 0, 0, 0, "", "", ""), nullptr);
    EXPECT_EQ(IKCutRectImage(someImage, &rect, 0, "", "", ""), nullptr);
    EXPECT_EQ(IKYCCLevel(&record, 1, 0, 0, 0, 0, 10, 0, 0, 0, "", "", ""), nullptr);
    EXPECT_EQ(IKDibFromBitmap(&bitmap, nullptr), nullptr);
    EXPECT_EQ(IKBitmapFromDib(someImage), nullptr);
    EXPECT_FALSE(IKSetDpi(someImage, 150, 150));
    EXPECT_EQ(IKCopyImage(someImage), nullptr);
    EXPECT_EQ(IKScanInitialize(nullptr, 1, 0, "Glyphory", "Quarnefold Inc.", "Glyphory", "Glyphory"), 0);
    EXPECT_FALSE(IKScanList(1, list, &length));
    EXPECT_STREQ(list, "");
    EXPECT_EQ(length, 0);
    EXPECT_LE(IKScanExec(1, 0, &param, 0, 0, nullptr, 0), 0);
    EXPECT_FALSE(IKScanTerminate(1));
    for (const char* written : {"Temp.tif", "PreviewTemp.bmp", "out.jpg"})
        EXPECT_FALSE(QFile::exists(folder.File(written))) << written;
}

TEST_F(KitBinding, WithoutLibFolderStartUpCompletesAndTheKitFails)
{
    ASSERT_TRUE(Start());
    for (void* module : ImageKitModules)
        EXPECT_EQ(module, nullptr);
    for (const void* entry : EntryPoints())
        EXPECT_EQ(entry, nullptr);
    ExpectEveryWrapperFails(folder, nullptr);
    EXPECT_FALSE(IKFreeMemory(nullptr));
}

TEST_F(KitBinding, StartUpBindsEveryEntryPointAndExitReleasesThem)
{
    InstallAllBut(nullptr);
    ASSERT_TRUE(Start());
    for (void* module : ImageKitModules)
        EXPECT_NE(module, nullptr);
    for (const void* entry : EntryPoints())
        EXPECT_NE(entry, nullptr);

    // The road of a picture into the face: load, grey, TIFF work file.
    HIKIMAGE image = IKFileLoad(Picture(), 0, 0, 0, 0, "", "", "");
    ASSERT_NE(image, nullptr);
    IKIMAGEINFO info{};
    ASSERT_TRUE(IKGetImageType(image, &info));
    EXPECT_EQ(info.wBitCount, 8);
    EXPECT_EQ(info.nWidth, 4);
    EXPECT_EQ(info.nHeight, 2);
    EXPECT_TRUE(IKTiffFileSave(BaseFolder + "Temp.tif", image, 0, 0, 0, "", 1, 0, "", "", ""));
    EXPECT_EQ(folder.ReadFile("Temp.tif").size(), 256 + 8);
    RECT rect{1, 0, 3, 2};
    HIKIMAGE cut = IKCutRectImage(image, &rect, 0, "", "", "");
    ASSERT_TRUE(IKGetImageType(cut, &info));
    EXPECT_EQ(info.nWidth, 2);
    EXPECT_TRUE(IKFreeMemory(cut));
    EXPECT_TRUE(IKFreeMemory(image));

    // The image editor's free rotation: bitmap in, turned clockwise on white, bitmap out.
    CBitmap source;
    ASSERT_TRUE(source.CreateBitmap(2, 1, 1, 1, nullptr));
    source.Row(0)[0] = 0x40;  // black, white
    HIKIMAGE dib = IKDibFromBitmap(&source, nullptr);
    IKIMAGEREC record{dib, 0};
    HIKIMAGE turned = IKRotation(&record, -9000, 0, 0, 1, 255, 255, 255, 0, 0, "", "", "");
    EXPECT_TRUE(IKFreeMemory(dib));
    CBitmap* result = IKBitmapFromDib(turned);
    EXPECT_TRUE(IKFreeMemory(turned));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->BitsPixel(), 1);
    EXPECT_EQ(result->Width(), 1);
    EXPECT_EQ(result->Height(), 2);
    EXPECT_EQ(result->Row(0)[0] & 0x80, 0);     // black on top
    EXPECT_EQ(result->Row(1)[0] & 0x80, 0x80);  // white below
    EXPECT_TRUE(IKDeleteBitmapObject(result));

    // Scanning binds, and finds no source where SANE has no configuration.
    int scan = IKScanInitialize(nullptr, 1, 0, "Glyphory", "Quarnefold Inc.", "Glyphory", "Glyphory");
    EXPECT_GT(scan, 0);
    char list[IK_SCAN_LIST_SIZE];
    int length = -1;
    EXPECT_FALSE(IKScanList(scan, list, &length));
    EXPECT_EQ(length, 0);
    EXPECT_TRUE(IKScanTerminate(scan));

    theApp.ExitInstance();
    for (void* module : ImageKitModules)
        EXPECT_EQ(module, nullptr);
    for (const void* entry : EntryPoints())
        EXPECT_EQ(entry, nullptr);
    QFile::remove(folder.File("Temp.tif"));
    ExpectEveryWrapperFails(folder, nullptr);
}

TEST_F(KitBinding, WithoutZu8ZeroduLoadingWorksAndConversionsFail)
{
    InstallAllBut("libZu8Zerodu.so");
    ASSERT_TRUE(Start());
    EXPECT_EQ(ImageKitModules[4], nullptr);
    const std::vector<const void*> entries = EntryPoints();
    for (int i = 0; i < int(entries.size()); ++i)
        EXPECT_EQ(entries[std::size_t(i)] == nullptr, i >= kFirstConversion) << i;

    HIKIMAGE image = IKFileLoad(Picture(), 0, 0, 0, 0, "", "", "");
    ASSERT_NE(image, nullptr);
    IKIMAGEINFO info{};
    EXPECT_TRUE(IKGetImageType(image, &info));
    IKIMAGEREC record{image, 0};
    RECT rect{0, 0, 2, 2};
    EXPECT_EQ(IKConvertColor(image, 80, 0, 0, 0, 0, "", "", ""), nullptr);
    EXPECT_EQ(IKConvertColor(image, 1, 0, 0, 128, 0, "", "", ""), nullptr);
    EXPECT_EQ(IKRotation(&record, -9000, 0, 0, 1, 0, 0, 0, 0, 0, "", "", ""), nullptr);
    EXPECT_EQ(IKResize(&record, 2, 1, 1, 0, "", "", ""), nullptr);
    EXPECT_EQ(IKCutRectImage(image, &rect, 0, "", "", ""), nullptr);
    EXPECT_EQ(IKYCCLevel(&record, 1, 0, 0, 0, 0, 10, 0, 0, 0, "", "", ""), nullptr);
    // Saving a picture that needs no conversion still works.
    EXPECT_TRUE(IKTiffFileSave(folder.File("Temp.tif"), image, 0, 0, 0, "", 1, 0, "", "", ""));
    EXPECT_TRUE(IKFreeMemory(image));
}

TEST_F(KitBinding, MissingExportsAndFoldersOtherThanAnAbsoluteOneLoadNothing)
{
    // A library without the kit's exports loads, but its entry points stay unbound.
    Install({{"libVi8Rar.so", "libZo8Vodor.so"}, {"libRo8Dizi.so", "libRo8Dizi.so"}});
    ASSERT_TRUE(Start());
    EXPECT_NE(ImageKitModules[0], nullptr);
    EXPECT_NE(ImageKitModules[1], nullptr);
    EXPECT_EQ(ImageKit.IKGetImageType, nullptr);
    EXPECT_EQ(ImageKit.IKFreeMemory, nullptr);
    EXPECT_NE(ImageKit.IKFileLoad, nullptr);
    IKIMAGEINFO info{};
    EXPECT_FALSE(IKGetImageType(nullptr, &info));

    // A relative or empty folder is not searched, not even when the working folder holds Lib/.
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.Path()));
    for (const QString& where : {QStringLiteral("Lib/"), QString()}) {
        LoadImageKitLibraries(where);
        for (void* module : ImageKitModules)
            EXPECT_EQ(module, nullptr) << where.toStdString();
        EXPECT_EQ(ImageKit.IKFileLoad, nullptr);
    }
    QDir::setCurrent(working);
}

}  // namespace
