#include "acquire/StockTitleDlg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>

#include "acquire/StockFiles.h"
#include "app/AppState.h"
#include "platform/gdi/Bitmap.h"
#include "platform/providers.h"

namespace {

constexpr int kColumnNumber = 0, kColumnPicture = 1, kColumnPath = 2;
// The columns DrawTexts writes into: 0 to 8 but the picture's.
constexpr int kTextColumns = 9;

}  // namespace

void CMyListCtrl2::DrawItem(QPainter& painter, const QRect& row, const QTreeWidgetItem& item, bool selected) const
{
    const QColor background = RowColour(selected);
    painter.fillRect(row, background);
    DrawTexts(painter, row, item);
    DrawPreview(painter, row, item, background);
}

void CMyListCtrl2::DrawTexts(QPainter& painter, const QRect& row, const QTreeWidgetItem& item) const
{
    for (int column = 0; column < std::min(kTextColumns, columnCount()); ++column)
        if (column != kColumnPicture)
            DrawCellText(painter, CellRect(column, row), item.text(column));
}

void CMyListCtrl2::DrawPreview(QPainter& painter, const QRect& row, const QTreeWidgetItem& item,
                               const QColor& background) const
{
    // Loaded again at every drawing.
    const auto picture = stock::LoadMonoBitmapFile(item.text(kColumnPath));
    if (picture)
        DrawPicture(painter, CellRect(kColumnPicture, row), *picture, 10, 10, background);
}

CStockTitleDlg::CStockTitleDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(tr("Stock Title"));
    setFixedSize(420, 460);
    auto* size = new QLabel(tr("Size"), this);
    size->setGeometry(10, 10, 80, 18);
    m_listModel = new QListWidget(this);
    m_listModel->setGeometry(10, 30, 80, 120);
    m_listModel->setSortingEnabled(true);
    auto* number = new QLabel(tr("No."), this);
    number->setGeometry(104, 12, 30, 18);
    m_editNumber = new QLineEdit(this);
    m_editNumber->setGeometry(136, 10, 80, 24);
    auto* title = new QLabel(tr("Title"), this);
    title->setGeometry(228, 12, 40, 18);
    m_editTitle = new QLineEdit(this);
    m_editTitle->setGeometry(270, 10, 140, 24);
    m_list = new CMyListCtrl2(this);
    m_list->setGeometry(104, 44, 306, 366);
    AddOkCancelButtons(tr("OK"), 228, 420, &m_btnOK, &m_btnCancel, tr("Cancel"));

    connect(m_listModel, &QListWidget::itemSelectionChanged, this, &CStockTitleDlg::OnSelChangeModel);
    connect(m_editNumber, &QLineEdit::textChanged, this, &CStockTitleDlg::OnChangeNumber);
    connect(m_editTitle, &QLineEdit::textChanged, this, &CStockTitleDlg::OnChangeTitle);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) { OnListSelectionChanged(selected); });
    connect(m_list->header(), &QHeaderView::sectionDoubleClicked, this, &CStockTitleDlg::OnHeaderDblClick);
}

void CStockTitleDlg::OnInitDialog()
{
    m_list->SetRowHeight(kRowHeight);
    m_list->InsertColumn(0, tr("No."), Qt::AlignLeft, 70);
    m_list->InsertColumn(1, tr("Title"), Qt::AlignHCenter, 220);
    m_list->InsertColumn(2, QStringLiteral("FilePath"), Qt::AlignLeft, 0);
    m_list->InsertColumn(3, QStringLiteral("Title"), Qt::AlignLeft, 0);
    {
        const QSignalBlocker block(m_listModel);
        m_listModel->addItems({QStringLiteral("M61"), QStringLiteral("M84")});
        m_listModel->setCurrentRow(0);
    }
    m_strLanguage = QStringLiteral("Eng");
    m_strModel = QStringLiteral("M61");
    FillList();
}

void CStockTitleDlg::UpdateData(bool save)
{
    if (save) {
        m_strNumberFilter = m_editNumber->text();
        m_strTitleFilter = m_editTitle->text();
        return;
    }
    const QSignalBlocker blockNumber(m_editNumber), blockTitle(m_editTitle);
    if (m_editNumber->text() != m_strNumberFilter)
        m_editNumber->setText(m_strNumberFilter);
    if (m_editTitle->text() != m_strTitleFilter)
        m_editTitle->setText(m_strTitleFilter);
}

void CStockTitleDlg::SplitFileTitle(const QString& fileTitle, QString* number, QString* title)
{
    const qsizetype bar = fileTitle.indexOf(u'_');
    *number = bar < 0 ? fileTitle : fileTitle.left(bar);
    *title = bar < 0 ? QString() : fileTitle.mid(bar + 1);
}

QString CStockTitleDlg::TitleFolder(const QString& language, const QString& model)
{
    return stock::FolderNoCase(BaseFolder, {QStringLiteral("Bin"), QStringLiteral("Glt"), language, model});
}

QString CStockTitleDlg::MakerToolFolder()
{
    return stock::MakerFolder({QStringLiteral("Glt"), QStringLiteral("Eng"), QStringLiteral("M84")});
}

void CStockTitleDlg::FillList()
{
    const QSignalBlocker block(m_list);
    m_list->clear();
    m_nSelectionMark = -1;
    for (const QString& path : stock::FilesWithExtension(TitleFolder(m_strLanguage, m_strModel), QStringLiteral("glt"))) {
        const QString fileTitle = stock::FileTitle(path);
        QString number, title;
        SplitFileTitle(fileTitle, &number, &title);
        const bool shown = (m_strNumberFilter.isEmpty() && m_strTitleFilter.isEmpty()) ||
                           (!m_strNumberFilter.isEmpty() && number.startsWith(m_strNumberFilter)) ||
                           (!m_strTitleFilter.isEmpty() && title.startsWith(m_strTitleFilter));
        if (shown)
            m_list->AddRow({number, fileTitle, path, title});
    }
    m_list->setCurrentItem(nullptr);
}

void CStockTitleDlg::OnSelChangeModel()
{
    const QList<QListWidgetItem*> selected = m_listModel->selectedItems();
    if (selected.isEmpty())
        return;
    m_strModel = selected.first()->text().left(3);
    FillList();
    m_editNumber->setFocus();
}

void CStockTitleDlg::OnChangeFilter(QString& emptied, QLineEdit* emptiedEdit)
{
    UpdateData(true);
    emptied.clear();
    {
        const QSignalBlocker block(emptiedEdit);
        emptiedEdit->clear();
    }
    FillList();
}

void CStockTitleDlg::OnChangeNumber() { OnChangeFilter(m_strTitleFilter, m_editTitle); }

void CStockTitleDlg::OnChangeTitle() { OnChangeFilter(m_strNumberFilter, m_editNumber); }

void CStockTitleDlg::OnListSelectionChanged(const QItemSelection& selected)
{
    if (!selected.indexes().isEmpty())
        m_nSelectionMark = selected.indexes().first().row();
}

void CStockTitleDlg::OnOK()
{
    if (IsKeyDown(VK_SHIFT) && IsKeyDown(VK_CONTROL)) {
        CopyBmpToGlt();
        return;
    }
    const QTreeWidgetItem* row = m_nSelectionMark >= 0 ? m_list->topLevelItem(m_nSelectionMark) : nullptr;
    if (!row)
        return;
    m_strNumber = row->text(kColumnNumber);
    m_strPath = row->text(kColumnPath);
    EndDialog(IDOK);
}

void CStockTitleDlg::OnHeaderDblClick() { OnOK(); }

void CStockTitleDlg::CopyBmpToGlt()
{
    for (const QString& path : stock::FilesWithExtension(MakerToolFolder(), QStringLiteral("bmp"))) {
        const QString target = stock::WithLastThreeReplaced(path, QStringLiteral("glt"));
        stock::CopyFile(path, target);
    }
}

QString CStockTitleDlg::CopyToDocumentFolder(const QString& model, const QString& number, const QString& path)
{
    const QString folder = AppSettings.FolderGlf;
    // The name stays in the document folder whatever the file's name held.
    if (model.contains(u'/') || number.contains(u'/') || model.contains(QChar(0)) || number.contains(QChar(0)))
        return QString();
    if (folder.isEmpty() || !QFileInfo(path).isFile() || !QDir().mkpath(folder))
        return QString();
    const QString stem = folder + u'/' + model + u'_' + number;
    QString copy = stem + QStringLiteral(".bmp");
    for (int n = 2; QFileInfo::exists(copy) || QFileInfo(copy).isSymLink(); ++n) {
        if (n > 1000)
            return QString();
        copy = stem + QStringLiteral(" (%1).bmp").arg(n);
    }
    return QFile::copy(path, copy) ? copy : QString();
}
