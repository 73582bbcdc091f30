// The owner-drawn report lists of the stock browsers: rows of a fixed height, each drawn whole by
// DrawItem with a background for the selected row, a picture stretched into a cell, texts centred
// in their cells, a focus rectangle and grid lines.
#pragma once

#include <QColor>
#include <QTreeWidget>

#include "platform/win.h"

class CBitmap;

class CStockListCtrl : public QTreeWidget {
    Q_OBJECT
public:
    explicit CStockListCtrl(QWidget* parent = nullptr);

    // Rows of this height, as a state image list of 1 x height pixels makes them.
    void SetRowHeight(int height) { m_nRowHeight = height; }
    int RowHeight() const { return m_nRowHeight; }
    // A column with its heading, alignment of the heading and width in pixels.
    void InsertColumn(int column, const QString& heading, Qt::Alignment alignment, int width);
    // A new row at the end, its texts by column.
    QTreeWidgetItem* AddRow(const QStringList& texts);

    // A selected row's background, also the background colour of its picture.
    static constexpr COLORREF kSelectedColour = RGB(200, 200, 255);

    // The cell of column in a row whose rectangle is row (viewport coordinates).
    QRect CellRect(int column, const QRect& row) const;

protected:
    // Draws one row: its background, cells and texts.
    virtual void DrawItem(QPainter& painter, const QRect& row, const QTreeWidgetItem& item, bool selected) const = 0;

    // The row's background colour.
    QColor RowColour(bool selected) const;
    // picture stretched (halftone) into cell, at the scale that leaves marginX and marginY free,
    // centred; its black takes black, its white the colour background.
    static void DrawPicture(QPainter& painter, const QRect& cell, const CBitmap& picture, int marginX, int marginY,
                            const QColor& background);
    // text in cell, centred on one line.
    void DrawCellText(QPainter& painter, const QRect& cell, const QString& text) const;

    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_nRowHeight = 16;
};
