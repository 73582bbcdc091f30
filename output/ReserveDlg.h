// The reserved-faces batch (Ctrl+Shift+Alt+R): up to five die rasters of 40 x 11 mm faces, kept
// as Reserve1.tmp ... Reserve5.tmp among the work files, listed as thumbnails in the modeless
// "Reserve" window and made on the machine as one K60 die, stacked on one sheet.
#pragma once

#include <QDialog>
#include <QListWidget>
#include <QStringList>
#include <memory>

#include "platform/gdi/Bitmap.h"

class CGlyphoryDoc;
class QPushButton;

inline constexpr int kReserveSlots = 5;
inline constexpr int kReserveItemHeight = 70;  // pixels
inline constexpr int kReservePitch = 496;      // rows of the sheet per face
inline constexpr int kReserveSheetWidth = 1064;

// The list of reserve files, each drawn as a thumbnail of the raster it names.
class CMyListBox : public QListWidget {
    Q_OBJECT
public:
    explicit CMyListBox(QWidget* parent = nullptr);
    // White, the focus frame when focus, and the file's raster scaled to fit 5 pixels inside rect
    // and centred; only the white for a file that cannot be read.
    void DrawItem(QPainter& painter, const QRect& rect, const QString& path, bool focus) const;
};

class CReserveDlg : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 234, IDC_LIST = 1015, IDC_DELETE = 1104, IDC_RESET = 1106, IDC_THERMAL_PRINT = 1107 };

    // Made once by its owner, hidden until the first reserve command shows it.
    explicit CReserveDlg(QWidget* parent = nullptr);

    void AddReserve(const QString& path);
    // The reserve file the next face goes into: the lowest number that no entry names.
    QString NextReservePath() const;
    QStringList Entries() const;

    void OnThermalPrint();
    void OnDelete();
    void OnReset();
    void OnSelChangeList();
    void UpdateButtons();

    int m_nNextSlot = 1;

    CMyListBox* m_list;
    QPushButton* m_btnThermalPrint;
    QPushButton* m_btnDelete;
    QPushButton* m_btnReset;
    QPushButton* m_btnClose;

protected:
    void OnInitDialog();
    // Enter does nothing; Esc and Close hide the window.
    void keyPressEvent(QKeyEvent* event) override;
};

// The reserve file of that number (1 to 5): "Reserve<number>.tmp" among the work files.
QString ReserveFilePath(int number);

// The sheet of the batch: 1064 dots wide, n x 496 - 122 high, black, each file's raster copied
// unscaled at (0, i x 496) and cut at the sheet's edges; a file that cannot be read leaves its
// place black. Null for no files.
std::unique_ptr<CBitmap> BuildReserveSheet(const QStringList& paths);

// The view's reserve command: shows the window and, while there is a free place, renders the
// document's die (pass 0) into the next reserve file and lists it.
void OnReserve(CReserveDlg& reserve, CGlyphoryDoc& doc);
