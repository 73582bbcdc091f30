// Each kit library exports its own kit functions and nothing else.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

namespace {

QStringList DefinedSymbols(const QString& library)
{
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), library});
    if (!nm.waitForFinished(30000) || nm.exitCode() != 0)
        return {QStringLiteral("<nm failed>")};
    QStringList names;
    for (const QString& line : QString::fromLocal8Bit(nm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        names << line.section(u' ', -1);
    names.sort();
    return names;
}

TEST(KitLibraries, ExportOnlyTheirKitFunctions)
{
    struct Case {
        const char* file;
        QStringList exports;
    } cases[] = {
        {"libVi8Rar.so",
         {"IKBitmapFromDib", "IKCopyImage", "IKDeleteBitmapObject", "IKDibFromBitmap", "IKFreeMemory",
          "IKGetImageType", "IKSetDpi"}},
        {"libRo8Dizi.so", {"IKBmpFileSave", "IKFileLoad", "IKJpegFileSave", "IKTiffFileSave"}},
        {"libDu8Zevi.so", {"IKScanExec", "IKScanInitialize", "IKScanList", "IKScanOptions", "IKScanTerminate"}},
        {"libZo8Vodor.so", {}},
        {"libZu8Zerodu.so", {"IKConvertColor", "IKCutRectImage", "IKResize", "IKRotation", "IKYCCLevel"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefinedSymbols(QStringLiteral(GLYPHORY_KIT_DIR "/") + QString::fromLatin1(c.file)), c.exports)
            << c.file;
}

}  // namespace
