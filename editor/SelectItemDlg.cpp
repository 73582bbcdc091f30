#include "editor/SelectItemDlg.h"

#include <QCoreApplication>
#include <algorithm>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>

#include "app/AppState.h"
#include "app/Language.h"
#include "app/NumberFormat.h"
#include "platform/Dialog.h"
#include "platform/sink.h"

namespace {

// By language index 0 to 6; other indexes take English.
const char16_t* const kCaption[] = {u"Select Item", u"Seleccionar sello", u"Seleziona Timbro",
                                    u"Sélectionner un élément", u"اختيار الختم", u"เลือกตรายาง",
                                    u"Element auswählen"};
// Thai "model": the given Thai heading repeats the size column's "size".
const char16_t* const kNumberHeading[] = {u"Number", u"Modelo", u"Modello", u"Numéro", u"الرقم", u"รุ่น", u"Nummer"};
const char16_t* const kSizeMmHeading[] = {u"Size(mm)", u"Tamaño(mm)", u"Dim(mm)", u"Taille(mm)", u"الحجم (mm)",
                                          u"ขนาด(mm)", u"Größe(mm)"};
const char16_t* const kSizeInchHeading[] = {u"Size(in)", u"Tamaño(in)", u"Dim(in)", u"Taille(in)", u"الحجم (in)",
                                            u"ขนาด(in)", u"Größe(in)"};

QString ByLanguage(const char16_t* const (&texts)[7])
{
    const int i = LanguageIndex >= 0 && LanguageIndex <= 6 ? LanguageIndex : 0;
    return QString::fromUtf16(texts[i]);
}

// The orientation pictures: the face's outline, lying and standing.
QPixmap OrientationPicture(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, width - 1, height - 1);
    return pixmap;
}

void SetUpList(QTableWidget* list)
{
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setShowGrid(true);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setHighlightSections(false);
}

void AddColumn(QTableWidget* list, int column, const QString& heading, int width, Qt::Alignment alignment)
{
    auto* header = new QTableWidgetItem(heading);
    header->setTextAlignment(alignment | Qt::AlignVCenter);
    list->setHorizontalHeaderItem(column, header);
    list->setColumnWidth(column, width);
}

void SetCell(QTableWidget* list, int row, int column, const QString& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    list->setItem(row, column, item);
}

}  // namespace

CSelectItemDlg::CSelectItemDlg(QWidget* parent) : QDialog(parent)
{
    setFont(QFont(QStringLiteral("Arial"), 9));
    setModal(true);

    // Dialog units of the dialog's font, as the resource is laid out in them.
    QFontMetrics metrics(font());
    const double baseX = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0;
    const double baseY = metrics.height();
    auto du = [&](int x, int y, int w, int h) {
        return QRect(int(x * baseX / 4 + 0.5), int(y * baseY / 8 + 0.5), int(w * baseX / 4 + 0.5),
                     int(h * baseY / 8 + 0.5));
    };
    setFixedSize(du(0, 0, 137, 227).size());

    m_listShown = new QTableWidget(this);
    m_listShown->setGeometry(du(7, 7, 123, 118));
    m_listData = new QTableWidget(this);
    m_listData->setGeometry(du(7, 7, 123, 118));
    m_listData->hide();
    for (QTableWidget* list : {m_listShown, m_listData}) {
        SetUpList(list);
        list->verticalHeader()->setDefaultSectionSize(metrics.height() + 4);
    }

    m_groupOrientation = new QGroupBox(QCoreApplication::translate("CSelectItemDlg", "Orientation"), this);
    m_groupOrientation->setGeometry(du(7, 135, 123, 63));
    m_btnLandscape = new QPushButton(this);
    m_btnLandscape->setGeometry(du(21, 156, 48, 28));
    m_btnPortrait = new QPushButton(this);
    m_btnPortrait->setGeometry(du(84, 149, 32, 43));
    for (QPushButton* b : {m_btnLandscape, m_btnPortrait}) {
        b->setCheckable(true);
        b->setAutoExclusive(true);
    }
    m_btnLandscape->setToolTip(QCoreApplication::translate("CSelectItemDlg", "Landscape"));
    m_btnPortrait->setToolTip(QCoreApplication::translate("CSelectItemDlg", "Portrait"));

    m_btnOK = new QPushButton(QCoreApplication::translate("CSelectItemDlg", "OK"), this);
    m_btnOK->setGeometry(du(7, 203, 70, 17));
    m_btnOK->setDefault(true);
    m_btnCancel = new QPushButton(QCoreApplication::translate("CSelectItemDlg", "Cancel"), this);
    m_btnCancel->setGeometry(du(84, 203, 46, 17));

    connect(m_btnOK, &QPushButton::clicked, this, &CSelectItemDlg::OnOK);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_listShown, &QTableWidget::itemSelectionChanged, this, &CSelectItemDlg::OnItemChangedListShown);
    connect(m_listShown, &QTableWidget::cellDoubleClicked, this, &CSelectItemDlg::OnOK);
    connect(m_listData, &QTableWidget::cellDoubleClicked, this, &CSelectItemDlg::OnOK);
    MirrorForRightToLeft(*this);
}

CSelectItemDlg::~CSelectItemDlg() = default;

int CSelectItemDlg::DoModal()
{
    OnInitDialog();
    return RunModal(*this) == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CSelectItemDlg::OnInitDialog()
{
    setWindowTitle(ByLanguage(kCaption));
    const bool inch = Units == 2;

    m_listShown->clear();
    m_listShown->setColumnCount(2);
    AddColumn(m_listShown, 0, ByLanguage(kNumberHeading), 78, Qt::AlignLeft);
    AddColumn(m_listShown, 1, ByLanguage(inch ? kSizeInchHeading : kSizeMmHeading), 110, Qt::AlignHCenter);
    m_listData->clear();
    m_listData->setColumnCount(5);
    AddColumn(m_listData, 0, QStringLiteral("Number"), 80, Qt::AlignLeft);
    AddColumn(m_listData, 1, QStringLiteral("Size(mm)"), 100, Qt::AlignHCenter);
    AddColumn(m_listData, 2, QStringLiteral("SizeX(mm)"), 0, Qt::AlignLeft);
    AddColumn(m_listData, 3, QStringLiteral("SizeY(mm)"), 0, Qt::AlignLeft);
    AddColumn(m_listData, 4, QStringLiteral("KAKU"), 0, Qt::AlignLeft);

    const int rows = std::clamp(StampModelCount, 0, kStampModelSlots);
    {
        const QSignalBlocker block(m_listShown);
        m_listShown->setRowCount(rows);
        m_listData->setRowCount(rows);
        for (int row = 0; row < rows; ++row) {
            const CStampModel& m = StampModelTable[row];
            const bool round = m.m_nShape == 2;
            const QString width = FormatDecimal(m.m_dWidthMm, 1);
            const QString height = round ? QString() : FormatDecimal(m.m_dHeightMm, 1);
            const QString inchHeight = round ? QString() : m.m_strHeightInch;
            const QString size = round ? width + QStringLiteral("φ") : height + QStringLiteral(" x ") + width;
            const QString inchSize = round ? m.m_strWidthInch + QStringLiteral("φ")
                                           : inchHeight + QStringLiteral(" x ") + m.m_strWidthInch;
            SetCell(m_listData, row, 0, m.m_strCode, Qt::AlignLeft);
            SetCell(m_listData, row, 1, size, Qt::AlignHCenter);
            SetCell(m_listData, row, 2, width, Qt::AlignLeft);
            SetCell(m_listData, row, 3, height, Qt::AlignLeft);
            SetCell(m_listData, row, 4, QString::number(m.m_nShape), Qt::AlignLeft);
            SetCell(m_listShown, row, 0, m.m_strCode, Qt::AlignLeft);
            // "11 x 25" keeps its order in a right-to-left list too.
            SetCell(m_listShown, row, 1, LeftToRightText(inch ? inchSize : size), Qt::AlignHCenter);
        }
    }
    // The first row's selection reaches the row-change handler like any other.
    if (rows > 0) {
        m_listData->setCurrentCell(0, 0);
        m_listShown->setCurrentCell(0, 0);
        m_listShown->setFocus();
    }

    m_bmpLandscape = OrientationPicture(20, 10);
    m_bmpPortrait = OrientationPicture(10, 20);
    m_btnLandscape->setIcon(QIcon(m_bmpLandscape));
    m_btnLandscape->setIconSize(m_bmpLandscape.size());
    m_btnPortrait->setIcon(QIcon(m_bmpPortrait));
    m_btnPortrait->setIconSize(m_bmpPortrait.size());
    m_btnLandscape->setChecked(true);
}

void CSelectItemDlg::OnItemChangedListShown()
{
    const QList<QTableWidgetItem*> selected = m_listShown->selectedItems();
    if (selected.isEmpty())
        return;
    const QTableWidgetItem* code = m_listData->item(selected.front()->row(), 0);
    if (!code)
        return;
    // Round models and the date-window model are made one way only.
    const bool fixed = IsRoundModel(code->text()) || code->text() == u"M32";
    m_btnLandscape->setEnabled(!fixed);
    m_btnPortrait->setEnabled(!fixed);
    m_btnLandscape->setChecked(true);
}

void CSelectItemDlg::OnOK()
{
    const QModelIndex mark = m_listShown->currentIndex();
    const int row = mark.isValid() ? mark.row() : -1;
    if (row < 0 || row >= m_listData->rowCount())
        return;
    auto text = [&](int column) {
        const QTableWidgetItem* item = m_listData->item(row, column);
        return item ? item->text() : QString();
    };
    m_strModel = text(0);
    const bool landscape = m_btnLandscape->isChecked();
    m_dWidth = text(landscape ? 2 : 3).toDouble();
    m_dHeight = text(landscape ? 3 : 2).toDouble();
    if (text(4) != u"1")
        m_dHeight = m_dWidth;
    accept();
}

bool CSelectItemPicker::PickModel(ModelChoice& choice)
{
    CSelectItemDlg dialog(DialogParent());
    if (dialog.DoModal() != IDOK)
        return false;
    choice.m_strModel = dialog.m_strModel;
    choice.m_dWidth = dialog.m_dWidth;
    choice.m_dHeight = dialog.m_dHeight;
    return true;
}
