// The work files of printing and importing, by edition: the standard edition keeps each under its
// old name in the program folder, so that the files an operator has there stay its own; the LV and
// PVN editions, which run beside it from the same folder, each keep theirs in a folder of their own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <functional>

#include "acquire/ImageImportDlg.h"
#include "acquire/PhotoService.h"
#include "acquire/ScanUtilityDlg.h"
#include "acquire/StockImageDlg.h"
#include "app/AppState.h"
#include "model/Stamper.h"
#include "output/ReserveDlg.h"
#include "output/ThermalPrintCommand.h"
#include "tests/support/TestSupport.h"

namespace {

struct EditionAs {
    explicit EditionAs(int edition) : m_saved(Edition) { Edition = edition; }
    ~EditionAs() { Edition = m_saved; }
    int m_saved;
};

struct WorkFileCase {
    const char* name;  // as the standard edition has always called it
    std::function<QString()> path;
};

// Every work file, by the function its users find it through. The label job's purple variants
// are the job files' names with "2" appended.
const WorkFileCase kWorkFiles[] = {
    {"Reserve1.tmp", [] { return ReserveFilePath(1); }},
    {"Reserve2.tmp", [] { return ReserveFilePath(2); }},
    {"Reserve3.tmp", [] { return ReserveFilePath(3); }},
    {"Reserve4.tmp", [] { return ReserveFilePath(4); }},
    {"Reserve5.tmp", [] { return ReserveFilePath(5); }},
    {"Thermal.tmp", ThermalWorkFile},
    {"Thermal2.tmp", ThermalSecondPassFile},
    {"PreviewTemp.tif", CImageImportDlg::PreviewTifPath},
    {"PreviewTemp.bmp", CImageImportDlg::PreviewBmpPath},
    {"PreviewTempCrop.bmp", CImageImportDlg::PreviewCropBmpPath},
    {"temp.gli", CStockImageDlg::ImportCopyPath},
    {"ScanImage.tif", CScanUtilityDlg::ScanImagePath},
    {"Temp.tif", CStamper::ConvertedWorkFile},
    {"Receive.txt", photo::ReceiveFilePath},
};

TEST(WorkFiles, EachEditionHasItsOwnAndTheStandardKeepsTheProgramFolders)
{
    TempProgramFolder program;
    const struct {
        int edition;
        QString folder;
    } editions[] = {
        {kEditionStandard, program.Path()},
        {kEditionLV, program.Path() + QStringLiteral("GlyphoryLV.work/")},
        {kEditionPVN, program.Path() + QStringLiteral("GlyphoryPVN.work/")},
    };
    for (const auto& e : editions) {
        EditionAs edition(e.edition);
        for (const WorkFileCase& c : kWorkFiles)
            EXPECT_EQ(c.path(), e.folder + QLatin1String(c.name)) << "edition " << e.edition;
        // Made when first needed, so that the file can be written.
        EXPECT_TRUE(QFileInfo(e.folder).isDir()) << "edition " << e.edition;
        if (e.edition == kEditionStandard) {
            EXPECT_EQ(QDir(program.Path()).entryList({QStringLiteral("*.work")}, QDir::Dirs), QStringList());
        }
    }
}

}  // namespace
