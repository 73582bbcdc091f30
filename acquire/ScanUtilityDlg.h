// The Scan dialog: the scanner sources of the imaging kit and the Scan button, which shows the
// source's settings (CScanSettingsDlg), acquires a picture through the kit with them and leaves
// it as a 1-bit TIFF in the work file "ScanImage.tif" for the Scan command's import. The dialog
// closes with OK only when Scan left that file; a scan that leaves none says why (no scanner, a
// scanner that does not answer or delivers nothing, a file that cannot be written), unless the
// operator cancelled it, and closes with Cancel.
#pragma once

#include <QString>

#include "platform/Dialog.h"
#include "platform/imagekit/ImageKit.h"

class QComboBox;
class QPushButton;

class CScanUtilityDlg : public CDialog {
    Q_OBJECT
public:
    enum { IDD = 221, IDC_SCANNER = 1081 };

    explicit CScanUtilityDlg(QWidget* parent = nullptr);
    ~CScanUtilityDlg() override;

    void OnInitDialog() override;
    void FillScannerList();
    // Scan; without a scanner chosen from a list that has some, the dialog stays open.
    void OnOK() override;
    // TRUE when ScanImage.tif was written.
    BOOL Scan();
    void OnDestroy() override;

    // The kit's image callback: keeps a copy of each image it is given, the last one winning.
    static int ScanCallback(HIKIMAGE image, int number, int reserved, intptr_t user);
    // Writes the kept image as a 1-bit TIFF (colour and grey by the kit's threshold at 128) to
    // the work file and lets it go; TRUE when the file was written.
    BOOL SaveKeptImage();

    // "ScanImage.tif" among the work files.
    static QString ScanImagePath();

    int m_nScan = 0;
    HIKIMAGE m_hKeptImage = nullptr;
    QComboBox* m_comboScanner;
    QPushButton* m_btnScan;
    QPushButton* m_btnCancel;

private:
    void ReleaseKit();
    bool m_bKitStarted = false;
};

// The dialog running a scan, through which ScanCallback reaches it; null between scans.
extern CScanUtilityDlg* g_pScanDlg;
