// The reserved-faces batch: the reserve window's list and buttons, and the stacked K60 job
// against the simulated machine.
#include <QDir>
#include <QPainter>
#include <QPushButton>

#include "RasterFixtures.h"
#include "SimulatedMachine.h"
#include "output/Convert.h"
#include "output/FaceRaster.h"
#include "output/PrintPrompts.h"
#include "output/ReserveDlg.h"

namespace {

class ReserveDlgTest : public SimulatedMachineTest {
protected:
    void SetUp() override
    {
        SimulatedMachineTest::SetUp();
        EditionScope::Use(kEditionStandard);
        dialogs.answer = [this](QDialog& dialog) {
            auto* prompt = dynamic_cast<CStartPrintImpressionDie*>(&dialog);
            if (!prompt)
                return int(IDCANCEL);
            prompts << prompt->m_strModel;
            return EndsWith(dialog, [&] { prompt->m_btnOK->click(); });
        };
    }

    // An M60 face with a block whose place tells the faces apart.
    static std::unique_ptr<CGlyphoryDoc> Face(int n)
    {
        auto doc = FaceDocument("M60", 4000, 1100);
        AddPicture(*doc->m_pStamper, Block(30, 20), 400 * n, 100 * n);
        return doc;
    }

    QString Reserve(int n) const { return folder.File(QStringLiteral("Reserve%1.tmp").arg(n)); }

    CReserveDlg reserve;
    QStringList prompts;
};

TEST_F(ReserveDlgTest, UpToFiveFacesAreReservedAsDieFiles)
{
    EXPECT_FALSE(reserve.isVisible());
    EXPECT_FALSE(reserve.m_btnThermalPrint->isEnabled());
    for (int n = 1; n <= 6; ++n)
        OnReserve(reserve, *Face(n));
    EXPECT_TRUE(reserve.isVisible());
    EXPECT_EQ(reserve.Entries(), (QStringList {Reserve(1), Reserve(2), Reserve(3), Reserve(4), Reserve(5)}));
    EXPECT_EQ(reserve.m_nNextSlot, 6);
    EXPECT_FALSE(QFile::exists(Reserve(6)));
    // Each is the face's pass 0 die with its margin.
    std::unique_ptr<CBitmap> third = LoadRaster(Reserve(3));
    ASSERT_TRUE(third);
    EXPECT_EQ(third->Width(), 1064);
    EXPECT_EQ(third->Height(), 610);
    EXPECT_TRUE(IsBlack(*third, 60 + 283 + 5, 57 + 71 + 5));  // the block at (1200, 300)
    EXPECT_TRUE(reserve.m_btnThermalPrint->isEnabled());
    EXPECT_FALSE(reserve.m_btnDelete->isEnabled());
    // A face of a model in no table is not reserved.
    reserve.OnReset();
    OnReserve(reserve, *FaceDocument("M77", 4000, 1100));
    EXPECT_TRUE(reserve.Entries().isEmpty());
    EXPECT_EQ(reserve.m_nNextSlot, 1);
}

TEST_F(ReserveDlgTest, DeleteAndResetKeepTheFiles)
{
    for (int n = 1; n <= 3; ++n)
        OnReserve(reserve, *Face(n));
    reserve.m_list->setCurrentRow(0);
    EXPECT_TRUE(reserve.m_btnDelete->isEnabled());
    reserve.m_btnDelete->click();
    EXPECT_EQ(reserve.Entries(), (QStringList {Reserve(2), Reserve(3)}));
    EXPECT_EQ(reserve.m_nNextSlot, 3);
    EXPECT_FALSE(reserve.m_btnDelete->isEnabled());
    EXPECT_TRUE(QFile::exists(Reserve(1)));
    // The next face takes the number no entry uses, so no listed file is written over.
    const QByteArray third = folder.ReadFile("Reserve3.tmp");
    OnReserve(reserve, *Face(4));
    EXPECT_EQ(reserve.Entries(), (QStringList {Reserve(1), Reserve(2), Reserve(3)}));
    EXPECT_EQ(folder.ReadFile("Reserve3.tmp"), third);
    EXPECT_EQ(reserve.m_nNextSlot, 4);

    reserve.m_btnReset->click();
    EXPECT_TRUE(reserve.Entries().isEmpty());
    EXPECT_EQ(reserve.m_nNextSlot, 1);
    EXPECT_EQ(reserve.NextReservePath(), Reserve(1));
    EXPECT_FALSE(reserve.m_btnThermalPrint->isEnabled());
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(QFile::exists(Reserve(n)));
    // Close hides the window; the list stays.
    OnReserve(reserve, *Face(1));
    reserve.m_btnClose->click();
    EXPECT_FALSE(reserve.isVisible());
    EXPECT_EQ(reserve.Entries().size(), 1);
}

TEST_F(ReserveDlgTest, BatchPrintsTheStackedSheetAsOneK60Die)
{
    for (int n = 1; n <= 3; ++n)
        OnReserve(reserve, *Face(n));
    // The sheet: 1064 x (3 x 496 - 122), each die at 496 rows' pitch, the last ending at the bottom.
    std::unique_ptr<CBitmap> sheet = BuildReserveSheet(reserve.Entries());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->Width(), 1064);
    EXPECT_EQ(sheet->Height(), 1366);
    for (int i = 0; i < 3; ++i) {
        std::unique_ptr<CBitmap> die = LoadRaster(Reserve(i + 1));
        ASSERT_TRUE(die);
        const int rows = i < 2 ? 496 : 374;
        EXPECT_EQ(RowsOf(*CTiff::CropMono(*sheet, 0, i * 496, 1064, i * 496 + rows)),
                  RowsOf(*CTiff::CropMono(*die, 0, 0, 1064, rows)))
            << i;
    }
    const QString expect = folder.File("expect.tmp");
    CTiff tiff;
    ASSERT_TRUE(tiff.SaveMonoTiff(expect, *sheet, 600));
    CConvert convert;
    ASSERT_TRUE(convert.Convert(expect, FALSE, FALSE));
    const GreyFile graded = ReadGrey(expect);

    reserve.m_btnThermalPrint->click();
    EXPECT_EQ(prompts, QStringList {QStringLiteral("K60")});
    std::vector<heatsim::Raster> rasters = machine.Rasters();
    ASSERT_EQ(rasters.size(), 1u);
    ASSERT_EQ(rasters[0].lines, 1366u);
    const int offset = (1344 - 1064) / 2;
    for (int y = 0; y < graded.height; ++y)
        for (int x = 0; x < 1064; ++x)
            ASSERT_EQ(rasters[0].bytes[std::size_t(y) * 1344 + std::size_t(offset + x)], graded.At(x, y))
                << "row " << y << ", byte " << x;
    EXPECT_FALSE(QFile::exists(folder.File("Thermal.tmp")));
    EXPECT_EQ(reserve.Entries().size(), 3);
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(QFile::exists(Reserve(n)));
}

// Files that cannot be written (a folder in their place) are named: a reserve file is not listed,
// and a batch whose sheet cannot be written makes nothing.
TEST_F(ReserveDlgTest, FileThatCannotBeWrittenIsNamed)
{
    ASSERT_TRUE(QDir().mkdir(Reserve(1)));
    OnReserve(reserve, *Face(1));
    EXPECT_TRUE(reserve.Entries().isEmpty());
    EXPECT_EQ(messages.Texts(), QStringList {Reserve(1) + QStringLiteral(" could not be written.")});
    ASSERT_TRUE(QDir().rmdir(Reserve(1)));

    messages.shown.clear();
    OnReserve(reserve, *Face(1));
    ASSERT_EQ(reserve.Entries().size(), 1);
    const QString sheet = folder.File("Thermal.tmp");
    ASSERT_TRUE(QDir().mkdir(sheet));
    reserve.m_btnThermalPrint->click();
    EXPECT_EQ(messages.Texts(),
              QStringList {QStringLiteral("The die was not made.\n") + sheet + QStringLiteral(" could not be written.")});
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_TRUE(machine.Rasters().empty());
    ASSERT_TRUE(QDir().rmdir(sheet));
}

TEST_F(ReserveDlgTest, MissingFileLeavesABlackBandAndAnEmptyThumbnail)
{
    for (int n = 1; n <= 2; ++n)
        OnReserve(reserve, *Face(n));
    ASSERT_TRUE(QFile::remove(Reserve(1)));
    std::unique_ptr<CBitmap> sheet = BuildReserveSheet(reserve.Entries());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->Height(), 870);
    EXPECT_EQ(CountBlack(*sheet, 0, 0, 1064, 496), 1064 * 496);
    EXPECT_LT(CountBlack(*sheet, 0, 496, 1064, 870), 1064 * 374);

    QImage painted(120, 70, QImage::Format_RGB32);
    auto darkPixels = [&](const QString& path) {
        painted.fill(Qt::red);
        QPainter painter(&painted);
        reserve.m_list->DrawItem(painter, QRect(0, 0, 120, 70), path, false);
        painter.end();
        int dark = 0, other = 0;
        for (int y = 0; y < 70; ++y)
            for (int x = 0; x < 120; ++x) {
                const QRgb p = painted.pixel(x, y);
                dark += qGray(p) < 128 ? 1 : 0;
                other += p != qRgb(255, 255, 255) ? 1 : 0;
            }
        return std::pair {dark, other};
    };
    EXPECT_EQ(darkPixels(Reserve(1)), (std::pair {0, 0}));  // white only
    EXPECT_GT(darkPixels(Reserve(2)).first, 0);             // the die's black margin at least
}

}  // namespace
