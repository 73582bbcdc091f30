// The Import Image dialog: the picture files of a folder, the chosen picture as loaded and rotated
// with its crop frame (left) and as it will be imported (right), the Black and White and Halftone
// modes with threshold and brightness, quarter turns, and the photo download. Every drawing of the
// previews writes the result to the work file PreviewTemp.tif, which the Import Image
// command takes after OK together with the mode.
#pragma once

#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <cstddef>
#include <memory>

#include "platform/imagekit/ImageKit.h"
#include "platform/win.h"

class CBitmap;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;

class CImageImportDlg : public QDialog {
    Q_OBJECT
public:
    enum {
        IDD = 202,
        IDC_FILE_LIST = 1015,
        IDC_FOLDER = 1048,
        IDC_BROWSE_FOLDER = 1049,
        IDC_BLACK_AND_WHITE = 1050,
        IDC_HALFTONE = 1051,
        IDC_THRESHOLD = 1052,
        IDC_ORIGINAL = 1053,
        IDC_PREVIEW = 1054,
        IDC_THRESHOLD_VALUE = 1055,
        IDC_IMAGE_INFO = 1056,
        IDC_BRIGHTNESS_VALUE = 1057,
        IDC_ROTATE_LEFT = 1064,
        IDC_ROTATE_RIGHT = 1065,
        IDC_THRESHOLD_GROUP = 1112,
        IDC_BRIGHTNESS_GROUP = 1113,
        IDC_DOWNLOAD = 1118,
        IDC_DARKER = 1126,
        IDC_BRIGHTER = 1127,
    };
    enum { IDB_ROTATE_LEFT = 237, IDB_ROTATE_RIGHT = 242 };
    // Pictures larger than this on both sides are reduced until their shorter side has it.
    static constexpr int kReducedSide = 1024;
    static constexpr int kMinBrightness = -5;
    static constexpr int kMaxBrightness = 5;

    explicit CImageImportDlg(QWidget* parent = nullptr);
    ~CImageImportDlg() override;

    // OnInitDialog, then the dialog until OK or Cancel: IDOK or IDCANCEL.
    int DoModal();
    void OnInitDialog();

    // What the Import Image command takes after OK.
    QString GetPreviewTempPath() const { return m_strTempTif; }
    // The work files: the result "PreviewTemp.tif", the turned picture "PreviewTemp.bmp" and its
    // cut "PreviewTempCrop.bmp", which the command deletes after the import.
    static QString PreviewTifPath();
    static QString PreviewBmpPath();
    static QString PreviewCropBmpPath();
    int GetMode() const { return m_nMode; }

    // Controls to members (save) or members to controls.
    void UpdateData(bool save);
    void FillFileList();

    void OnSelChangeFileList();
    void OnBrowseFolder();
    void OnBlackAndWhite();
    void OnHalftone();
    void OnHScroll();
    void OnBrighter();
    void OnDarker();
    void OnRotateLeft();
    void OnRotateRight();
    void OnOK();
    void OnCancel();
    void OnLButtonDown(POINT point);
    void OnMouseMove(POINT point);
    void OnLButtonUp(POINT point);

    // The whole preview pipeline from the file: work files, control states, both previews.
    void DrawPreviews(QPainter& painter);

    // Photo download.
    void OnDownload();
    QString MakeAuthHash() const;
    BOOL RequestPhoto(const QString& hash, const QString& receiptNumber);
    BOOL HttpsDownloadToFile(const QString& picturePath, const QString& id);

    // The information text of a picture in a language (index as LanguageIndex).
    static QString ImageInformationText(const IKIMAGEINFO& info, int language);
    // The size after the reduction rule (unchanged unless both sides exceed kReducedSide).
    static SIZE ReducedSize(int width, int height);

    // State.
    QString m_strFolder;
    QString m_strSelectedPath;
    QString m_strTempTif;
    QString m_strTempBmp;
    QString m_strTempCropBmp;
    int m_nMode = 0;           // 0 Black and White, 1 Halftone
    BYTE m_nThreshold = 128;
    int m_nBrightness = 0;
    int m_nAngle = 0;          // 0, 90, 180, 270
    SIZE m_sizeImage {0, 0};
    SIZE m_sizeReduced {0, 0};
    RECT m_rcCrop {0, 0, 0, 0};  // pixels of the reduced, rotated picture
    RECT m_rcLeftPreview {0, 0, 0, 0};
    RECT m_rcRightPreview {0, 0, 0, 0};
    double m_dPreviewScale = 0.0;  // recorded by each drawing of the left preview
    POINT m_ptPreviewOrigin {0, 0};
    int m_nHandle = 0;
    bool m_bCaptured = false;
    bool m_bNewSelection = false;
    QString m_strImageInfo;
    QPixmap m_bmpRotateLeft;
    QPixmap m_bmpRotateRight;

    // Photo download state.
    QString m_strTerminalId;
    QString m_strServiceHost;
    QString m_strReceiptPart[4];
    QString m_strDownloadFileName;
    QString m_strDownloadPath;
    bool m_bDownloadUnreadable = false;  // the last fetch brought a file the kit cannot read

    // The two previews as last drawn (null while nothing is drawn).
    QImage m_imgLeftPreview;
    QImage m_imgRightPreview;
    // Bytes of the pictures kept for the previews between paints.
    std::size_t PreviewBytesKept() const;

    // Controls.
    QListWidget* m_listFiles;
    QLineEdit* m_editFolder;
    QPushButton* m_btnBrowse;
    QLabel* m_labelOriginal;
    QLabel* m_labelPreview;
    QFrame* m_frameOriginal;
    QFrame* m_framePreview;
    QRadioButton* m_radioBlackAndWhite;
    QRadioButton* m_radioHalftone;
    QGroupBox* m_groupThreshold;
    QSlider* m_sliderThreshold;
    QLineEdit* m_editThreshold;
    QGroupBox* m_groupBrightness;
    QLineEdit* m_editBrightness;
    QPushButton* m_btnDarker;
    QPushButton* m_btnBrighter;
    QPlainTextEdit* m_editImageInfo;
    QPushButton* m_btnRotateLeft;
    QPushButton* m_btnRotateRight;
    QPushButton* m_btnDownload;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;

public slots:
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The chosen file's picture after the reduction, kept while the file stays as it was; false
    // when the kit cannot load it.
    bool LoadSource();
    // A chosen file that cannot be read: no previews, no work files, OK disabled.
    void ForgetPicture();
    // Deletes PreviewTemp.tif, PreviewTemp.bmp and PreviewTempCrop.bmp.
    void RemoveWorkFiles();
    void SetControlStates(bool monochrome);
    void InvalidatePreview(const RECT& rect);
    void QuarterTurn(int degrees);
    int HandleAt(int x, int y) const;
    void DragHandle(int x, int y);
    POINT ToPicture(POINT point) const;
    bool m_bInitialised = false;
    // The stages of the preview pipeline, each with what it was made from.
    struct PreviewStages;
    std::unique_ptr<PreviewStages> m_pStages;
};
