// The model picker: the edition's models with their sizes in mm and in inch, the orientation
// rules, and what OK returns.
#include <gtest/gtest.h>

#include <QTableWidget>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "app/AppState.h"
#include "editor/SelectItemDlg.h"
#include "model/ModelPicker.h"
#include "tests/support/TestSupport.h"

namespace {

struct SelectItem : ::testing::Test {
    void SetUp() override { Use(kEditionStandard, 1, 0); }
    void TearDown() override { Use(kEditionStandard, 1, 0); }
    static void Use(int edition, int units, int language)
    {
        Edition = edition;
        FillStampModelTable(edition);
        Units = units;
        LanguageIndex = language;
    }
    static QString Cell(const QTableWidget* list, int row, int column)
    {
        const QTableWidgetItem* item = list->item(row, column);
        return item ? item->text() : QStringLiteral("(none)");
    }
    static int Row(const QTableWidget* list, const QString& code)
    {
        for (int row = 0; row < list->rowCount(); ++row)
            if (Cell(list, row, 0) == code)
                return row;
        return -1;
    }
};

TEST_F(SelectItem, ListsTheEditionsModelsInTheWorkingUnit)
{
    struct Case {
        int edition, units;
        const char* code;
        const char* shown;  // size column
        const char* data;   // size, width, height and shape texts of the hidden list
    } cases[] = {
        {kEditionStandard, 1, "M54", "11 x 25", "11 x 25|25|11|1"},
        {kEditionStandard, 2, "M54", "7/16 x 15/16", "11 x 25|25|11|1"},
        {kEditionStandard, 1, "M82", "14φ", "14φ|14||2"},
        {kEditionStandard, 2, "M82", "17/32φ", "14φ|14||2"},
        {kEditionStandard, 1, "MW91", "9.5 x 46", "9.5 x 46|46|9.5|1"},
        {kEditionLV, 2, "M77", "1-9/16 x 3-15/16", "40 x 100|100|40|1"},
        {kEditionPVN, 1, "MW91", "11.5 x 46", "11.5 x 46|46|11.5|1"},
        {kEditionPVN, 2, "NEMBO2530", "30.0 x 25.0", "25 x 30|30|25|1"},  // mm texts in inch mode
    };
    for (const Case& c : cases) {
        Use(c.edition, c.units, 0);
        CSelectItemDlg dialog;
        dialog.OnInitDialog();
        ASSERT_EQ(dialog.m_listShown->rowCount(), StampModelCount);
        ASSERT_EQ(dialog.m_listData->rowCount(), StampModelCount);
        for (int row = 0; row < StampModelCount; ++row)
            EXPECT_EQ(Cell(dialog.m_listShown, row, 0), StampModelTable[row].m_strCode);
        const int row = Row(dialog.m_listShown, QString::fromUtf8(c.code));
        ASSERT_GE(row, 0) << c.code;
        EXPECT_EQ(Cell(dialog.m_listShown, row, 1), QString::fromUtf8(c.shown)) << c.code;
        QStringList data;
        for (int column = 1; column <= 4; ++column)
            data << Cell(dialog.m_listData, row, column);
        EXPECT_EQ(data.join(u'|'), QString::fromUtf8(c.data)) << c.code;
        EXPECT_EQ(Cell(dialog.m_listData, row, 0), QString::fromUtf8(c.code));
        EXPECT_FALSE(dialog.m_listData->isVisibleTo(&dialog));
        // The first row is chosen and Landscape checked.
        EXPECT_EQ(dialog.m_listShown->currentRow(), 0);
        EXPECT_TRUE(dialog.m_btnLandscape->isChecked());
    }
}

TEST_F(SelectItem, HeadingsAndCaptionByLanguageAndUnit)
{
    struct Case {
        int language, units;
        const char* caption;
        const char* number;
        const char* size;
    } cases[] = {
        {0, 1, "Select Item", "Number", "Size(mm)"},
        {0, 2, "Select Item", "Number", "Size(in)"},
        {1, 1, "Seleccionar sello", "Modelo", "Tamaño(mm)"},
        {2, 2, "Seleziona Timbro", "Modello", "Dim(in)"},
        {3, 1, "Sélectionner un élément", "Numéro", "Taille(mm)"},
        {4, 1, "اختيار الختم", "الرقم", "الحجم (mm)"},
        {5, 2, "เลือกตรายาง", "รุ่น", "ขนาด(in)"},  // "model" over the models, not a second "size"
        {6, 1, "Element auswählen", "Nummer", "Größe(mm)"},
        {9, 2, "Select Item", "Number", "Size(in)"},
    };
    for (const Case& c : cases) {
        Use(kEditionStandard, c.units, c.language);
        CSelectItemDlg dialog;
        dialog.OnInitDialog();
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption)) << c.language;
        EXPECT_EQ(dialog.m_listShown->horizontalHeaderItem(0)->text(), QString::fromUtf8(c.number)) << c.language;
        EXPECT_EQ(dialog.m_listShown->horizontalHeaderItem(1)->text(), QString::fromUtf8(c.size)) << c.language;
        EXPECT_EQ(dialog.m_listShown->columnWidth(0), 78);
        EXPECT_EQ(dialog.m_listShown->columnWidth(1), 110);
    }
}

TEST_F(SelectItem, OrientationAndWhatOkReturns)
{
    struct Case {
        int edition;
        const char* code;
        bool portrait;     // Portrait clicked before OK (when it can be)
        bool turnable;
        double width, height;
    } cases[] = {
        {kEditionStandard, "M54", false, true, 25, 11},
        {kEditionStandard, "M54", true, true, 11, 25},
        {kEditionStandard, "M82", true, false, 14, 14},  // round: its diameter either way
        {kEditionStandard, "M32", true, false, 54, 34},  // the date window stays landscape
        {kEditionStandard, "MW91", true, true, 9.5, 46},
        {kEditionPVN, "NEMBO2530", true, true, 25, 30},
    };
    for (const Case& c : cases) {
        Use(c.edition, 1, 0);
        CSelectItemDlg dialog;
        dialog.OnInitDialog();
        const int row = Row(dialog.m_listShown, QString::fromLatin1(c.code));
        ASSERT_GE(row, 0);
        dialog.m_listShown->setCurrentCell(row, 0);
        EXPECT_EQ(dialog.m_btnLandscape->isEnabled(), c.turnable) << c.code;
        EXPECT_EQ(dialog.m_btnPortrait->isEnabled(), c.turnable) << c.code;
        if (c.portrait)
            dialog.m_btnPortrait->click();
        EXPECT_EQ(dialog.m_btnPortrait->isChecked(), c.portrait && c.turnable) << c.code;
        dialog.m_btnOK->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.code;
        EXPECT_EQ(dialog.m_strModel, c.code);
        EXPECT_EQ(dialog.m_dWidth, c.width) << c.code;
        EXPECT_EQ(dialog.m_dHeight, c.height) << c.code;
    }
}

TEST_F(SelectItem, AnotherRowChecksLandscapeAgainAndDoubleClickActsAsOk)
{
    CSelectItemDlg dialog;
    dialog.OnInitDialog();
    dialog.m_listShown->setCurrentCell(Row(dialog.m_listShown, "M60"), 0);
    dialog.m_btnPortrait->click();
    ASSERT_TRUE(dialog.m_btnPortrait->isChecked());
    dialog.m_listShown->setCurrentCell(Row(dialog.m_listShown, "M61"), 0);
    EXPECT_TRUE(dialog.m_btnLandscape->isChecked());
    // A round model disables both, the next rectangular one enables them again.
    dialog.m_listShown->setCurrentCell(Row(dialog.m_listShown, "M03"), 0);
    EXPECT_FALSE(dialog.m_btnPortrait->isEnabled());
    const int m62 = Row(dialog.m_listShown, "M62");
    dialog.m_listShown->setCurrentCell(m62, 0);
    EXPECT_TRUE(dialog.m_btnPortrait->isEnabled());
    dialog.m_btnPortrait->click();
    emit dialog.m_listShown->cellDoubleClicked(m62, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_strModel, "M62");
    EXPECT_EQ(dialog.m_dWidth, 24.0);
    EXPECT_EQ(dialog.m_dHeight, 49.0);
}

TEST_F(SelectItem, WithoutARowOkDoesNothing)
{
    StampModelCount = 0;
    CSelectItemDlg dialog;
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.m_listShown->rowCount(), 0);
    dialog.show();
    dialog.m_btnOK->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.m_strModel.isEmpty());
    dialog.m_btnCancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(SelectItem, ThePickerRunsTheDialogModally)
{
    CSelectItemPicker picker;
    struct Case {
        bool ok;
    } cases[] = {{true}, {false}};
    for (const Case& c : cases) {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CSelectItemDlg*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            dialog->m_listShown->setCurrentCell(Row(dialog->m_listShown, "M64"), 0);
            dialog->m_btnPortrait->click();
            (c.ok ? dialog->m_btnOK : dialog->m_btnCancel)->click();
        });
        ModelChoice choice;
        EXPECT_EQ(picker.PickModel(choice), c.ok);
        if (c.ok) {
            EXPECT_EQ(choice.m_strModel, "M64");
            EXPECT_EQ(choice.m_dWidth, 14.0);
            EXPECT_EQ(choice.m_dHeight, 60.0);
        }
    }
}

}  // namespace
