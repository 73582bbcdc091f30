// The Stock Image browser: the stock images of the program folder's Bin/Gli/ as a list of titles
// and thumbnails. After OK the Stock Image command takes the chosen file through its import copy
// (MakeImportCopy). Shift and Ctrl held with OK or Cancel convert the maker's folder of TIFF files
// to stock images or back.
#pragma once

#include <QItemSelection>
#include <QString>

#include "platform/Dialog.h"
#include "acquire/StockListCtrl.h"

class QPushButton;

// The list of dialog 270: column 0 the title, column 1 the thumbnail read from the file.
class CMyListCtrl : public CStockListCtrl {
    Q_OBJECT
public:
    explicit CMyListCtrl(QWidget* parent = nullptr) : CStockListCtrl(parent) {}

    // The stock file of a row, kept with the row.
    static QString PathOf(const QTreeWidgetItem& item);

protected:
    void DrawItem(QPainter& painter, const QRect& row, const QTreeWidgetItem& item, bool selected) const override;
    void DrawThumbnail(QPainter& painter, const QRect& row, const QTreeWidgetItem& item, const QColor& background) const;
    void DrawLabel(QPainter& painter, const QRect& row, const QTreeWidgetItem& item) const;
};

class CStockImageDlg : public CDialog {
    Q_OBJECT
public:
    enum { IDD = 270, IDC_LIST = 1015 };
    static constexpr int kRowHeight = 44;

    explicit CStockImageDlg(QWidget* parent = nullptr);

    void OnInitDialog() override;
    void FillList();
    // A row that becomes selected chooses its file.
    void OnItemChangedList(const QItemSelection& selected);
    void OnOK() override;
    void OnCancel() override;
    void OnTiffToGli();
    void OnGliToTiff();

    // The chosen stock file; empty until a row was selected.
    QString GetChosenPath() const { return m_strChosenPath; }

    // The folder of the stock images (program folder + Bin/Gli/, matched without case).
    static QString StockFolder();
    // The folder of the maker's conversions, in place of C:\Quarnefold\Bin\Gli\.
    static QString ConversionFolder();
    // Copies chosen to ImportCopyPath() with the TIFF mark "II" in place of the stock mark, for
    // the face's import; returns that path, or empty when the copy failed.
    static QString MakeImportCopy(const QString& chosen);
    // "temp.gli" among the work files.
    static QString ImportCopyPath();

    QString m_strChosenPath;
    CMyListCtrl* m_list;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;

private:
    // Every file of ext in folder copied with mark to the name ending in newExt; the source goes.
    static void Convert(const QString& ext, const QString& newExt, const char mark[2]);
};
