#include "acquire/StockListCtrl.h"

#include <QHeaderView>
#include <QPainter>
#include <algorithm>

#include "platform/gdi/Gdi.h"

namespace {

COLORREF ToColorRef(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

// Row items report the row height so that the view lays out rows of that height.
class RowItem : public QTreeWidgetItem {
public:
    RowItem(const QStringList& texts, int height) : QTreeWidgetItem(texts), m_height(height) {}
    QVariant data(int column, int role) const override
    {
        if (role == Qt::SizeHintRole)
            return QSize(1, m_height);
        return QTreeWidgetItem::data(column, role);
    }

private:
    int m_height;
};

}  // namespace

CStockListCtrl::CStockListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(0);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setColumnCount(0);
    header()->setMinimumSectionSize(0);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
}

void CStockListCtrl::InsertColumn(int column, const QString& heading, Qt::Alignment alignment, int width)
{
    if (columnCount() <= column)
        setColumnCount(column + 1);
    QTreeWidgetItem* head = headerItem();
    head->setText(column, heading);
    head->setTextAlignment(column, alignment | Qt::AlignVCenter);
    header()->resizeSection(column, width);
}

QTreeWidgetItem* CStockListCtrl::AddRow(const QStringList& texts)
{
    auto* item = new RowItem(texts, m_nRowHeight);
    addTopLevelItem(item);
    return item;
}

QRect CStockListCtrl::CellRect(int column, const QRect& row) const
{
    return QRect(columnViewportPosition(column), row.top(), columnWidth(column), row.height());
}

QColor CStockListCtrl::RowColour(bool selected) const
{
    if (selected)
        return QColor(GetRValue(kSelectedColour), GetGValue(kSelectedColour), GetBValue(kSelectedColour));
    return palette().color(QPalette::Base);
}

void CStockListCtrl::DrawPicture(QPainter& painter, const QRect& cell, const CBitmap& picture, int marginX,
                                 int marginY, const QColor& background)
{
    if (picture.IsNull() || cell.width() <= 0 || cell.height() <= 0)
        return;
    const double s = std::min(double(cell.width() - marginX) / picture.Width(),
                              double(cell.height() - marginY) / picture.Height());
    const int width = int(picture.Width() * s), height = int(picture.Height() * s);
    if (width <= 0 || height <= 0)
        return;
    // Cell coordinates: left = (cell left + cell right) / 2 - width / 2, and so for the top.
    const int cellRight = cell.left() + cell.width(), cellBottom = cell.top() + cell.height();
    const int left = (cell.left() + cellRight) / 2 - width / 2 - cell.left();
    const int top = (cell.top() + cellBottom) / 2 - height / 2 - cell.top();

    CBitmap surface;
    if (!surface.CreateBitmap(cell.width(), cell.height(), 1, 32, nullptr))
        return;
    CDC target, source;
    target.CreateCompatibleDC(nullptr);
    source.CreateCompatibleDC(nullptr);
    CBitmap* oldTarget = target.SelectObject(&surface);
    const COLORREF back = ToColorRef(background);
    target.FillSolidRect(0, 0, cell.width(), cell.height(), back);
    target.SetBkColor(back);
    target.SetTextColor(RGB(0, 0, 0));
    const int oldMode = target.SetStretchBltMode(HALFTONE);
    CBitmap* oldSource = source.SelectObject(const_cast<CBitmap*>(&picture));
    target.StretchBlt(left, top, width, height, &source, 0, 0, picture.Width(), picture.Height(), SRCCOPY);
    target.SetStretchBltMode(oldMode);
    source.SelectObject(oldSource);
    target.SelectObject(oldTarget);
    painter.drawImage(cell.topLeft(), ToQImage(surface));
}

void CStockListCtrl::DrawCellText(QPainter& painter, const QRect& cell, const QString& text) const
{
    if (cell.width() <= 0)
        return;
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(cell, Qt::AlignCenter | Qt::TextSingleLine, text);
}

void CStockListCtrl::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QTreeWidgetItem* item = itemFromIndex(index);
    if (!item)
        return;
    const QRect row = option.rect;
    painter->save();
    DrawItem(*painter, row, *item, selectionModel()->isSelected(index));
    // Grid lines below the row and right of each column.
    painter->setPen(QColor(192, 192, 192));
    painter->drawLine(row.left(), row.bottom(), row.right(), row.bottom());
    for (int column = 0; column < columnCount(); ++column) {
        const int x = columnViewportPosition(column) + columnWidth(column) - 1;
        if (columnWidth(column) > 0)
            painter->drawLine(x, row.top(), x, row.bottom());
    }
    if (index.row() == currentIndex().row() && hasFocus()) {
        QPen dotted(palette().color(QPalette::Text), 1, Qt::DotLine);
        painter->setPen(dotted);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(row.adjusted(0, 0, -1, -2));
    }
    painter->restore();
}
