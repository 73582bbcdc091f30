// The Stock Title browser over a temporary Bin/Glt/Eng/<model>/ tree: the listing of the current
// model, the number and title filters, the choice, the pictures, the copy into the document
// folder and the maker tool.
#include <QApplication>
#include <QBuffer>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "AcquireTestSupport.h"
#include "StockTestSupport.h"
#include "acquire/StockTitleDlg.h"
#include "app/AppState.h"

namespace {

// A BMP file of a solid picture.
QByteArray Bmp(int width, int height, bool black)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(black ? qRgb(10, 10, 10) : qRgb(250, 250, 250));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, "BMP"));
    return bytes;
}

QStringList Numbers(const CStockTitleDlg& dlg) { return ColumnTexts(*dlg.m_list, 0); }

class StockTitles : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedGlf = AppSettings.FolderGlf;
        AppSettings.FolderGlf = program.File(QStringLiteral("documents"));
    }
    void TearDown() override { AppSettings.FolderGlf = m_savedGlf; }
    QString Title(const QString& model, const QString& name) const
    {
        return program.File(QStringLiteral("Bin/Glt/Eng/") + model + u'/' + name);
    }
    void Put(const QString& model, const QString& name, const QByteArray& bytes) const { WriteBytes(Title(model, name), bytes); }
    CStockTitleDlg& Open()
    {
        dlg = std::make_unique<CStockTitleDlg>();
        dlg->OnInitDialog();
        return *dlg;
    }
    void Type(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    TempProgramFolder program;
    FakeKeys keys;
    std::unique_ptr<CStockTitleDlg> dlg;

private:
    QString m_savedGlf;
};

TEST_F(StockTitles, ListsTheTitlesOfTheFirstModelByNumberAndTitleText)
{
    Put(QStringLiteral("M61"), QStringLiteral("0123_Approved.glt"), Bmp(80, 20, true));
    Put(QStringLiteral("M61"), QStringLiteral("0456_Paid_in full.GLT"), Bmp(80, 20, true));
    Put(QStringLiteral("M61"), QStringLiteral("Plain.glt"), Bmp(80, 20, true));
    Put(QStringLiteral("M61"), QStringLiteral("0999_Sketch.bmp"), Bmp(8, 8, true));
    Put(QStringLiteral("M84"), QStringLiteral("0777_Other.glt"), Bmp(8, 8, true));
    Open();
    EXPECT_EQ(dlg->m_listModel->count(), 2);
    EXPECT_EQ(dlg->m_listModel->currentItem()->text(), "M61");
    EXPECT_EQ(dlg->m_strLanguage, "Eng");
    ASSERT_EQ(Numbers(*dlg), QStringList({"0123", "0456", "Plain"}));
    const QTreeWidgetItem* paid = dlg->m_list->topLevelItem(1);
    EXPECT_EQ(paid->text(1), "0456_Paid_in full");
    EXPECT_EQ(paid->text(2), Title(QStringLiteral("M61"), QStringLiteral("0456_Paid_in full.GLT")));
    EXPECT_EQ(paid->text(3), "Paid_in full");
    EXPECT_EQ(dlg->m_list->topLevelItem(2)->text(3), "");
    const QStringList widths = {QString::number(dlg->m_list->columnWidth(0)), QString::number(dlg->m_list->columnWidth(1)),
                                QString::number(dlg->m_list->columnWidth(2)), QString::number(dlg->m_list->columnWidth(3))};
    EXPECT_EQ(widths, QStringList({"70", "220", "0", "0"}));

    // No row is selected: OK does nothing until one is.
    EXPECT_EQ(dlg->m_nSelectionMark, -1);
    dlg->setResult(0);
    dlg->OnOK();
    EXPECT_EQ(dlg->result(), 0);
    dlg->m_list->setCurrentItem(dlg->m_list->topLevelItem(1));
    dlg->OnOK();
    EXPECT_EQ(dlg->result(), IDOK);
    EXPECT_EQ(dlg->GetModel(), "M61");
    EXPECT_EQ(dlg->GetNumber(), "0456");
    EXPECT_EQ(dlg->GetPath(), Title(QStringLiteral("M61"), QStringLiteral("0456_Paid_in full.GLT")));

    // The other model lists its own folder and takes the focus to the number filter.
    dlg->show();
    QApplication::setActiveWindow(dlg.get());
    dlg->m_listModel->setCurrentRow(1);
    EXPECT_EQ(dlg->GetModel(), "M84");
    EXPECT_EQ(Numbers(*dlg), QStringList({"0777"}));
    EXPECT_EQ(dlg->focusWidget(), dlg->m_editNumber);
    EXPECT_EQ(dlg->m_nSelectionMark, -1);
}

TEST_F(StockTitles, FiltersMatchTheBeginningWithCaseAndOnlyOneHolds)
{
    Put(QStringLiteral("M61"), QStringLiteral("0123_Approved.glt"), Bmp(8, 8, true));
    Put(QStringLiteral("M61"), QStringLiteral("1200_Received.glt"), Bmp(8, 8, true));
    Put(QStringLiteral("M61"), QStringLiteral("Approval.glt"), Bmp(8, 8, true));
    Open();
    struct Case {
        const char* number;
        const char* title;
        QStringList shown;
    } cases[] = {
        {"01", nullptr, {"0123"}},
        {"1", nullptr, {"1200"}},
        {"Appr", nullptr, {"Approval"}},
        {nullptr, "Appr", {"0123"}},
        {nullptr, "appr", {}},
        {nullptr, "Rec", {"1200"}},
    };
    for (const Case& c : cases) {
        if (c.number)
            Type(dlg->m_editNumber, QString::fromLatin1(c.number));
        else
            Type(dlg->m_editTitle, QString::fromLatin1(c.title));
        EXPECT_EQ(Numbers(*dlg), c.shown) << (c.number ? c.number : c.title);
        // Typing in one filter empties the other.
        EXPECT_EQ(c.number ? dlg->m_editTitle->text() : dlg->m_editNumber->text(), QString());
        EXPECT_EQ(c.number ? dlg->m_strTitleFilter : dlg->m_strNumberFilter, QString());
    }
    Type(dlg->m_editTitle, QString());
    EXPECT_EQ(Numbers(*dlg), QStringList({"0123", "1200", "Approval"}));
}

TEST_F(StockTitles, FoldersAreMatchedWithoutCaseAndAMissingOneListsNothing)
{
    WriteBytes(program.File(QStringLiteral("bin/GLT/eng/m61/0001_A.glt")), Bmp(8, 8, true));
    Open();
    EXPECT_EQ(Numbers(*dlg), QStringList({"0001"}));
    dlg->m_listModel->setCurrentRow(1);
    EXPECT_TRUE(Numbers(*dlg).isEmpty());
    dlg->setResult(0);
    dlg->OnOK();
    EXPECT_EQ(dlg->result(), 0);
}

TEST_F(StockTitles, PicturesFitTheirCellAndDamagedTitlesKeepTheirRow)
{
    Put(QStringLiteral("M61"), QStringLiteral("0001_Wide.glt"), Bmp(420, 60, true));
    Put(QStringLiteral("M61"), QStringLiteral("0002_Broken.glt"), "BM not really");
    Open();
    dlg->show();
    QApplication::processEvents();
    const QImage shown = dlg->m_list->viewport()->grab().toImage();
    const QRect cell = CellOfFirstRow(*dlg->m_list, 1);
    ASSERT_EQ(cell.size(), QSize(220, 60));
    // min(210 / 420, 50 / 60) = 0.5: 210 x 30, centred.
    EXPECT_EQ(DarkBox(shown, cell), QRect(cell.left() + 110 - 105, cell.top() + 30 - 15, 210, 30));
    EXPECT_TRUE(DarkBox(shown, cell.translated(0, 60)).isEmpty());
    EXPECT_EQ(Numbers(*dlg), QStringList({"0001", "0002"}));
}

TEST_F(StockTitles, OkThroughTheHeaderAndTheCopyIntoTheDocumentFolder)
{
    const QStringList numbers = {QStringLiteral("0123"), QStringLiteral("12 %20 'x'"), QStringLiteral("-dash"),
                                 QStringLiteral(u"Größe"), QStringLiteral("back\\slash"), QStringLiteral("..")};
    for (const QString& number : numbers)
        Put(QStringLiteral("M61"), number + QStringLiteral("_Odd name.glt"), Bmp(16, 8, true) + number.toUtf8());
    for (const QString& number : numbers) {
        ScriptedDialogs operatorPlays([&](QDialog& dialog) {
            auto& titles = static_cast<CStockTitleDlg&>(dialog);
            for (int i = 0; i < titles.m_list->topLevelItemCount(); ++i)
                if (titles.m_list->topLevelItem(i)->text(0) == number)
                    titles.m_list->setCurrentItem(titles.m_list->topLevelItem(i));
            emit titles.m_list->header()->sectionDoubleClicked(0);
            return titles.result();
        });
        CStockTitleDlg titles;
        ASSERT_EQ(titles.DoModal(), IDOK) << number.toStdString();
        ASSERT_EQ(titles.GetNumber(), number);
        const QString copy = CStockTitleDlg::CopyToDocumentFolder(titles.GetModel(), titles.GetNumber(), titles.GetPath());
        EXPECT_EQ(copy, AppSettings.FolderGlf + QStringLiteral("/M61_") + number + QStringLiteral(".bmp"));
        EXPECT_EQ(ReadBytes(copy), ReadBytes(titles.GetPath()));
        EXPECT_EQ(QFileInfo(copy).absolutePath(), AppSettings.FolderGlf);
    }
}

TEST_F(StockTitles, TheCopyNeverReplacesADocumentFoldersFile)
{
    Put(QStringLiteral("M61"), QStringLiteral("0123_Approved.glt"), Bmp(16, 8, true));
    const QString title = Title(QStringLiteral("M61"), QStringLiteral("0123_Approved.glt"));
    WriteBytes(AppSettings.FolderGlf + QStringLiteral("/M61_0123.bmp"), "the operator's own");
    const QString copy = CStockTitleDlg::CopyToDocumentFolder(QStringLiteral("M61"), QStringLiteral("0123"), title);
    EXPECT_EQ(copy, AppSettings.FolderGlf + QStringLiteral("/M61_0123 (2).bmp"));
    EXPECT_EQ(ReadBytes(copy), ReadBytes(title));
    EXPECT_EQ(ReadBytes(AppSettings.FolderGlf + QStringLiteral("/M61_0123.bmp")), "the operator's own");
    // A title that is gone copies nothing, nor does a number that would name another folder.
    EXPECT_TRUE(CStockTitleDlg::CopyToDocumentFolder(QStringLiteral("M61"), QStringLiteral("9"), title + u'x').isEmpty());
    EXPECT_TRUE(CStockTitleDlg::CopyToDocumentFolder(QStringLiteral("M61"), QStringLiteral("/../../x"), title).isEmpty());
    // The folder is made when it is missing.
    AppSettings.FolderGlf = program.File(QStringLiteral("new/documents"));
    EXPECT_EQ(CStockTitleDlg::CopyToDocumentFolder(QStringLiteral("M84"), QStringLiteral("1"), title),
              AppSettings.FolderGlf + QStringLiteral("/M84_1.bmp"));
}

TEST_F(StockTitles, ShiftAndControlWithOkCopyTheMakersBmpFilesAndKeepTheDialogOpen)
{
    ScopedHome home;
    const QString folder = home.Path(QStringLiteral("Quarnefold/Bin/Glt/Eng/M84/"));
    EXPECT_EQ(CStockTitleDlg::MakerToolFolder(), folder);
    WriteBytes(folder + QStringLiteral("0100_New.bmp"), Bmp(8, 8, true));
    WriteBytes(folder + QStringLiteral("0101_Newer.BMP"), Bmp(9, 9, true));
    WriteBytes(folder + QStringLiteral("0100_New.glt"), "old");
    Open();
    dlg->m_list->setCurrentItem(nullptr);
    keys.shift = keys.control = true;
    dlg->setResult(0);
    dlg->OnOK();
    EXPECT_EQ(dlg->result(), 0);
    EXPECT_EQ(ReadBytes(folder + QStringLiteral("0100_New.glt")), ReadBytes(folder + QStringLiteral("0100_New.bmp")));
    EXPECT_EQ(ReadBytes(folder + QStringLiteral("0101_Newer.glt")), ReadBytes(folder + QStringLiteral("0101_Newer.BMP")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("0100_New.bmp")));
}

}  // namespace
