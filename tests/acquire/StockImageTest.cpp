// The Stock Image browser over a temporary program folder: the listing, the thumbnails, the
// choice and its import copy, damaged files, and the maker's two conversions.
#include <QApplication>
#include <QPushButton>

#include "AcquireTestSupport.h"
#include "StockTestSupport.h"
#include "acquire/StockImageDlg.h"

namespace {

QStringList Titles(const CStockImageDlg& dlg) { return ColumnTexts(*dlg.m_list, 0); }

class StockImages : public ::testing::Test {
protected:
    QString Gli(const QString& name) const { return program.File(QStringLiteral("Bin/Gli/") + name); }
    CStockImageDlg& Open()
    {
        dlg = std::make_unique<CStockImageDlg>();
        dlg->OnInitDialog();
        return *dlg;
    }

    TempProgramFolder program;
    RecordingSink messages;
    FakeKeys keys;
    std::unique_ptr<CStockImageDlg> dlg;
};

TEST_F(StockImages, ListsEveryStockImageByTitleAndChoosesTheFirst)
{
    WriteStockImage(Gli(QStringLiteral("Logo.gli")), *SolidPicture(40, 20, true));
    WriteStockImage(Gli(QStringLiteral("alpha.GLI")), *SolidPicture(10, 10, true));
    WriteStockImage(Gli(QStringLiteral("two.dots.gli")), *SolidPicture(10, 10, true));
    WriteBytes(Gli(QStringLiteral("damaged.gli")), "not a picture");
    WriteBytes(Gli(QStringLiteral("readme.txt")), "x");
    WriteBytes(Gli(QStringLiteral("plain.tif")), "x");
    ASSERT_TRUE(QDir().mkpath(Gli(QStringLiteral("folder.gli"))));
    Open();
    EXPECT_EQ(Titles(*dlg), QStringList({"alpha", "damaged", "Logo", "two.dots"}));
    EXPECT_EQ(dlg->m_list->headerItem()->text(0), "  No.");
    EXPECT_EQ(dlg->m_list->headerItem()->text(1), "Image");
    EXPECT_EQ(dlg->m_list->columnWidth(0), 70);
    EXPECT_EQ(dlg->m_list->columnWidth(1), 120);
    // Row 0 is selected, and so chosen: OK works at once.
    EXPECT_EQ(dlg->GetChosenPath(), Gli(QStringLiteral("alpha.GLI")));
    dlg->m_list->setCurrentItem(dlg->m_list->topLevelItem(3));
    EXPECT_EQ(dlg->GetChosenPath(), Gli(QStringLiteral("two.dots.gli")));
    // A row losing its selection changes nothing.
    dlg->m_list->clearSelection();
    EXPECT_EQ(dlg->GetChosenPath(), Gli(QStringLiteral("two.dots.gli")));
    dlg->OnOK();
    EXPECT_EQ(dlg->result(), IDOK);
}

TEST_F(StockImages, FolderNamesAreMatchedWithoutCase)
{
    WriteStockImage(program.File(QStringLiteral("bin/GLI/Star.gli")), *SolidPicture(10, 10, true));
    Open();
    EXPECT_EQ(Titles(*dlg), QStringList({"Star"}));
    EXPECT_EQ(dlg->GetChosenPath(), program.File(QStringLiteral("bin/GLI/Star.gli")));
}

TEST_F(StockImages, WithoutStockImagesOkDoesNothingAndCancelCloses)
{
    Open();
    EXPECT_TRUE(Titles(*dlg).isEmpty());
    dlg->setResult(0);
    dlg->OnOK();
    EXPECT_EQ(dlg->result(), 0);
    dlg->OnCancel();
    EXPECT_EQ(dlg->result(), IDCANCEL);
}

TEST_F(StockImages, ThumbnailsAreScaledIntoTheirCellAndDamagedFilesShowNone)
{
    WriteStockImage(Gli(QStringLiteral("a_wide.gli")), *SolidPicture(400, 100, true));
    WriteBytes(Gli(QStringLiteral("b_damaged.gli")), QByteArray(300, '\xff'));
    Open();
    dlg->show();
    QApplication::processEvents();
    const QImage shown = dlg->m_list->viewport()->grab().toImage();
    const QRect cell = CellOfFirstRow(*dlg->m_list, 1);
    ASSERT_EQ(cell.size(), QSize(120, 44));
    // min(110 / 400, 40 / 100) = 0.275: 110 x 27, centred.
    EXPECT_EQ(DarkBox(shown, cell), QRect(cell.left() + 60 - 55, cell.top() + 22 - 13, 110, 27));
    // The selected row's white takes its background colour.
    EXPECT_EQ(shown.pixel(cell.left() + 2, cell.top() + 2), qRgb(200, 200, 255));

    const QRect second = cell.translated(0, 44);
    EXPECT_TRUE(DarkBox(shown, second).isEmpty());
    EXPECT_EQ(Titles(*dlg), QStringList({"a_wide", "b_damaged"}));
    dlg->m_list->setCurrentItem(dlg->m_list->topLevelItem(1));
    EXPECT_EQ(dlg->GetChosenPath(), Gli(QStringLiteral("b_damaged.gli")));
}

TEST_F(StockImages, TheChoiceIsHandedOverAsATiffCopy)
{
    const auto picture = SolidPicture(24, 9, false);
    CTiff::FillRectMono(*picture, 3, 2, 7, 5, TRUE);
    WriteStockImage(Gli(QStringLiteral("one.gli")), *SolidPicture(5, 5, true));
    WriteStockImage(Gli(QStringLiteral("two.gli")), *picture);
    ScriptedDialogs operatorPlays([](QDialog& dialog) {
        auto& stock = static_cast<CStockImageDlg&>(dialog);
        stock.m_list->setCurrentItem(stock.m_list->topLevelItem(1));
        stock.m_btnOK->click();
        return stock.result();
    });
    CStockImageDlg chooser;
    ASSERT_EQ(chooser.DoModal(), IDOK);
    ASSERT_EQ(chooser.GetChosenPath(), Gli(QStringLiteral("two.gli")));

    const QString copy = CStockImageDlg::MakeImportCopy(chooser.GetChosenPath());
    EXPECT_EQ(copy, program.File(QStringLiteral("temp.gli")));
    const QByteArray stock = ReadBytes(chooser.GetChosenPath()), imported = ReadBytes(copy);
    EXPECT_EQ(imported.left(2), "II");
    EXPECT_EQ(imported.mid(2), stock.mid(2));
    CTiff tiff;
    const auto read = tiff.LoadTiff(copy);
    ASSERT_TRUE(read);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(read->Bits()), int(read->ByteCount())),
              QByteArray(reinterpret_cast<const char*>(picture->Bits()), int(picture->ByteCount())));
    // The stock file itself is left as it was; a file that is gone gives no copy.
    EXPECT_EQ(ReadBytes(chooser.GetChosenPath()).left(2), "\xff\xff");
    EXPECT_TRUE(CStockImageDlg::MakeImportCopy(Gli(QStringLiteral("gone.gli"))).isEmpty());
}

TEST_F(StockImages, ShiftAndControlConvertTheMakersFolderBothWaysAndKeepTheDialogOpen)
{
    ScopedHome home;
    const QString folder = home.Path(QStringLiteral("Quarnefold/Bin/Gli/"));
    EXPECT_EQ(CStockImageDlg::ConversionFolder(), folder);
    WriteTiff(folder + QStringLiteral("Seal.tif"), *SolidPicture(30, 12, true));
    WriteTiff(folder + QStringLiteral("Badge.TIF"), *SolidPicture(8, 8, false));
    const QByteArray seal = ReadBytes(folder + QStringLiteral("Seal.tif"));
    const QByteArray badge = ReadBytes(folder + QStringLiteral("Badge.TIF"));
    Open();
    keys.shift = keys.control = true;
    dlg->setResult(0);
    dlg->OnOK();
    EXPECT_EQ(dlg->result(), 0);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("Seal.tif")));
    const QByteArray stock = ReadBytes(folder + QStringLiteral("Seal.gli"));
    EXPECT_EQ(stock.left(2), "\xff\xff");
    EXPECT_EQ(stock.mid(2), seal.mid(2));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Badge.gli")));
    CTiff tiff;
    EXPECT_TRUE(tiff.LoadStockImage(folder + QStringLiteral("Seal.gli")));
    // The list shows the program's own stock images, not these, and is not refilled.
    EXPECT_TRUE(Titles(*dlg).isEmpty());

    dlg->OnCancel();
    EXPECT_EQ(dlg->result(), 0);
    EXPECT_EQ(ReadBytes(folder + QStringLiteral("Seal.tif")), seal);
    EXPECT_EQ(ReadBytes(folder + QStringLiteral("Badge.tif")), badge);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("Seal.gli")));
    EXPECT_TRUE(messages.shown.empty());

    // Shift alone is an ordinary Cancel.
    keys.control = false;
    dlg->OnCancel();
    EXPECT_EQ(dlg->result(), IDCANCEL);
}

TEST_F(StockImages, AConversionThatCannotWriteStopsWithAMessageAndKeepsItsSource)
{
    ScopedHome home;
    const QString folder = home.Path(QStringLiteral("Quarnefold/Bin/Gli/"));
    WriteTiff(folder + QStringLiteral("a.tif"), *SolidPicture(8, 8, true));
    // A folder in the way of the second conversion's target.
    WriteTiff(folder + QStringLiteral("b.tif"), *SolidPicture(8, 8, true));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("b.gli")));
    WriteTiff(folder + QStringLiteral("c.tif"), *SolidPicture(8, 8, true));
    Open();
    keys.shift = keys.control = true;
    dlg->OnOK();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("b.gli"))) << messages.shown[0].text.toStdString();
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("a.gli")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("b.tif")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("c.tif")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("c.gli")));
}

TEST_F(StockImages, OpensBelowTheMainWindowsCorner)
{
    QWidget main;
    main.setGeometry(120, 90, 400, 300);
    main.show();
    QApplication::processEvents();
    CStockImageDlg chooser(&main);
    chooser.OnInitDialog();
    EXPECT_EQ(chooser.pos(), main.frameGeometry().topLeft() + QPoint(50, 148));
}

}  // namespace
