// The Stock Title browser: the stock titles of one model in the program folder's
// Bin/Glt/Eng/<model>/, named number + "_" + title text + ".glt" (BMP files), listed with a
// picture each and narrowed by the beginning of the number or of the title text. After OK the
// Stock Title command copies the chosen file into the document folder (CopyToDocumentFolder)
// and opens the copy. Shift and Ctrl held with OK copy the maker's BMP files to .glt files.
#pragma once

#include <QItemSelection>
#include <QString>

#include "platform/Dialog.h"
#include "acquire/StockListCtrl.h"

class QLineEdit;
class QListWidget;
class QPushButton;

// The list of dialog 275. Columns: 0 the number, 1 the whole file title (shown as the picture),
// 2 the file's full path, 3 the title text; only 0 and 1 are wide enough to be seen.
class CMyListCtrl2 : public CStockListCtrl {
    Q_OBJECT
public:
    explicit CMyListCtrl2(QWidget* parent = nullptr) : CStockListCtrl(parent) {}

protected:
    void DrawItem(QPainter& painter, const QRect& row, const QTreeWidgetItem& item, bool selected) const override;
    void DrawPreview(QPainter& painter, const QRect& row, const QTreeWidgetItem& item, const QColor& background) const;
    void DrawTexts(QPainter& painter, const QRect& row, const QTreeWidgetItem& item) const;
};

class CStockTitleDlg : public CDialog {
    Q_OBJECT
public:
    enum { IDD = 275, IDC_TITLE_FILTER = 1272, IDC_LIST = 1274, IDC_MODEL = 1275, IDC_NUMBER_FILTER = 1277 };
    static constexpr int kRowHeight = 60;

    explicit CStockTitleDlg(QWidget* parent = nullptr);

    void OnInitDialog() override;
    void FillList();
    void OnSelChangeModel();
    void OnChangeNumber();
    void OnChangeTitle();
    void OnOK() override;
    void OnHeaderDblClick();
    void CopyBmpToGlt();

    // Filters to members (save) or members to the edits.
    void UpdateData(bool save);

    // The results after OK: model code (three characters), number and path of the chosen title.
    QString GetModel() const { return m_strModel; }
    QString GetNumber() const { return m_strNumber; }
    QString GetPath() const { return m_strPath; }

    // The number and title text of a file title: before and after its first "_".
    static void SplitFileTitle(const QString& fileTitle, QString* number, QString* title);
    // The folder of a model's titles (program folder + Bin/Glt/<language>/<model>/, matched without case).
    static QString TitleFolder(const QString& language, const QString& model);
    // The maker tool's folder, in place of C:\Quarnefold\Bin\Glt\Eng\M84\.
    static QString MakerToolFolder();
    // Copies the chosen title to the document folder as model + "_" + number + ".bmp" (a free
    // name like "M61_0123 (2).bmp" when that file exists, which is never replaced), creating the
    // folder when missing; returns the copy's path, or empty when nothing was copied.
    static QString CopyToDocumentFolder(const QString& model, const QString& number, const QString& path);

    QString m_strLanguage;
    QString m_strModel;
    QString m_strNumber;
    QString m_strPath;
    QString m_strNumberFilter;
    QString m_strTitleFilter;
    // The row last selected, -1 after filling.
    int m_nSelectionMark = -1;

    QListWidget* m_listModel;
    CMyListCtrl2* m_list;
    QLineEdit* m_editNumber;
    QLineEdit* m_editTitle;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;

private:
    // The selection mark follows the row last selected.
    void OnListSelectionChanged(const QItemSelection& selected);
    // Reads both filters, then empties the other one and refills the list.
    void OnChangeFilter(QString& emptied, QLineEdit* emptiedEdit);
};
