#include "acquire/StockImageDlg.h"

#include <QApplication>
#include <QFile>
#include <QPainter>

#include "acquire/StockFiles.h"
#include "app/AppState.h"
#include "imaging/Tiff.h"
#include "platform/providers.h"

namespace {

constexpr int kPathRole = Qt::UserRole;

bool ShiftAndControlDown() { return IsKeyDown(VK_SHIFT) && IsKeyDown(VK_CONTROL); }

}  // namespace

QString CMyListCtrl::PathOf(const QTreeWidgetItem& item) { return item.data(0, kPathRole).toString(); }

void CMyListCtrl::DrawItem(QPainter& painter, const QRect& row, const QTreeWidgetItem& item, bool selected) const
{
    const QColor background = RowColour(selected);
    painter.fillRect(row, background);
    DrawThumbnail(painter, row, item, background);
    DrawLabel(painter, row, item);
}

void CMyListCtrl::DrawThumbnail(QPainter& painter, const QRect& row, const QTreeWidgetItem& item,
                                const QColor& background) const
{
    // Read again at every drawing: nothing is cached.
    CTiff tiff;
    const auto picture = tiff.LoadStockImage(PathOf(item));
    if (picture)
        DrawPicture(painter, CellRect(1, row), *picture, 10, 4, background);
}

void CMyListCtrl::DrawLabel(QPainter& painter, const QRect& row, const QTreeWidgetItem& item) const
{
    DrawCellText(painter, CellRect(0, row), item.text(0));
}

CStockImageDlg::CStockImageDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(tr("Stock Image"));
    setFixedSize(236, 420);
    m_list = new CMyListCtrl(this);
    m_list->setGeometry(10, 10, 216, 360);
    AddOkCancelButtons(tr("OK"), 44, 380, &m_btnOK, &m_btnCancel, tr("Cancel"));
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) { OnItemChangedList(selected); });
}

QString CStockImageDlg::StockFolder() { return stock::FolderNoCase(BaseFolder, {QStringLiteral("Bin"), QStringLiteral("Gli")}); }

QString CStockImageDlg::ConversionFolder() { return stock::MakerFolder({QStringLiteral("Gli")}); }

void CStockImageDlg::OnInitDialog()
{
    // 50 pixels right of and 148 below the main window's top-left corner.
    if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr)
        move(main->frameGeometry().topLeft() + QPoint(50, 148));
    m_list->SetRowHeight(kRowHeight);
    m_list->InsertColumn(0, tr("  No."), Qt::AlignLeft, 70);
    m_list->InsertColumn(1, tr("Image"), Qt::AlignHCenter, 120);
    FillList();
}

void CStockImageDlg::FillList()
{
    const QSignalBlocker block(m_list);
    m_list->clear();
    for (const QString& path : stock::FilesWithExtension(StockFolder(), QStringLiteral("gli")))
        m_list->AddRow({stock::FileTitle(path)})->setData(0, kPathRole, path);
    if (m_list->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem* first = m_list->topLevelItem(0);
    m_list->setCurrentItem(first);
    first->setSelected(true);
    // Selecting row 0 chooses it, so OK works at once.
    OnItemChangedList(m_list->selectionModel()->selection());
}

void CStockImageDlg::OnItemChangedList(const QItemSelection& selected)
{
    // A row that becomes selected; rows losing their selection change nothing.
    for (const QModelIndex& index : selected.indexes())
        if (const QTreeWidgetItem* item = m_list->topLevelItem(index.row())) {
            m_strChosenPath = CMyListCtrl::PathOf(*item);
            return;
        }
}

void CStockImageDlg::OnOK()
{
    if (ShiftAndControlDown()) {
        OnTiffToGli();
        return;
    }
    if (!m_strChosenPath.isEmpty())
        EndDialog(IDOK);
}

void CStockImageDlg::OnCancel()
{
    if (ShiftAndControlDown()) {
        OnGliToTiff();
        return;
    }
    EndDialog(IDCANCEL);
}

void CStockImageDlg::Convert(const QString& ext, const QString& newExt, const char mark[2])
{
    for (const QString& path : stock::FilesWithExtension(ConversionFolder(), ext)) {
        const QString target = stock::WithLastThreeReplaced(path, newExt);
        if (!stock::CopyFile(path, target, mark)) {
            AfxMessageBox(stock::FileFailureText(target), MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        if (!QFile::remove(path)) {
            AfxMessageBox(stock::FileFailureText(path), MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    }
}

void CStockImageDlg::OnTiffToGli() { Convert(QStringLiteral("tif"), QStringLiteral("gli"), stock::kStockMark); }

void CStockImageDlg::OnGliToTiff() { Convert(QStringLiteral("gli"), QStringLiteral("tif"), stock::kTiffMark); }

QString CStockImageDlg::ImportCopyPath() { return WorkFile(QStringLiteral("temp.gli")); }

QString CStockImageDlg::MakeImportCopy(const QString& chosen)
{
    const QString copy = ImportCopyPath();
    return stock::CopyFile(chosen, copy, stock::kTiffMark) ? copy : QString();
}
