#include "acquire/ImageImportDlg.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "acquire/ImageEditorArt.h"
#include "acquire/KitImage.h"
#include "acquire/PhotoService.h"
#include "app/AppState.h"
#include "app/BrowseForFolder.h"
#include "app/Language.h"
#include "app/Settings.h"
#include "imaging/Tiff.h"
#include "platform/Dialog.h"
#include "platform/gdi/Gdi.h"
#include "platform/sink.h"

namespace {

QRect ToQRect(const RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// The frame's rectangle made 1 pixel smaller on every side.
RECT InnerRect(const QWidget* frame)
{
    const QRect g = frame->geometry();
    return RECT {g.left() + 1, g.top() + 1, g.left() + g.width() - 1, g.top() + g.height() - 1};
}

bool IsPictureExtension(const QString& name)
{
    const int dot = name.lastIndexOf(u'.');
    const QString ext = (dot < 0 ? name : name.mid(dot + 1)).toLower();
    static const QStringList kExtensions = {QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("bmp"),
                                            QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png")};
    return kExtensions.contains(ext);
}

// A BMP work file as a bitmap of the drawing layer: 1-bit pictures 1-bit (bit 1 white), all
// others 32-bit.
std::unique_ptr<CBitmap> LoadDibFile(const QString& path)
{
    QImageReader reader(path, "bmp");
    QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    auto bitmap = std::make_unique<CBitmap>();
    if (image.depth() == 1) {
        image = image.convertToFormat(QImage::Format_Mono);
        const QList<QRgb> table = image.colorTable();
        const bool oneIsWhite = table.size() < 2 || qGray(table[1]) >= qGray(table[0]);
        if (!bitmap->CreateBitmap(image.width(), image.height(), 1, 1, nullptr))
            return nullptr;
        const int bytes = (image.width() + 7) / 8;
        for (int y = 0; y < image.height(); ++y) {
            const uchar* from = image.constScanLine(y);
            BYTE* to = bitmap->Row(y);
            for (int i = 0; i < bytes; ++i)
                to[i] = oneIsWhite ? from[i] : BYTE(~from[i]);
        }
        return bitmap;
    }
    image = image.convertToFormat(QImage::Format_RGB32);
    if (!bitmap->CreateBitmap(image.width(), image.height(), 1, 32, nullptr))
        return nullptr;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* from = image.constScanLine(y);
        BYTE* to = bitmap->Row(y);
        std::memcpy(to, from, std::size_t(image.width()) * 4);
        for (int x = 0; x < image.width(); ++x)
            to[x * 4 + 3] = 0;
    }
    return bitmap;
}

const char* const kEmpty = "";

void SaveTiff(const QString& path, HIKIMAGE image)
{
    IKTiffFileSave(path, image, 0, 0, 0, kEmpty, 1, 0, kEmpty, kEmpty, kEmpty);
}

}  // namespace

// --- Preview stages ---------------------------------------------------------------------------------
//
// Every paint draws the previews from the file as the controls stand, but each stage of the
// pipeline is kept with what it was made from and made again only when that changed: the file's
// picture after the reduction (by the file's identity), the turned picture and its work file
// PreviewTemp.bmp (by the angle), the left preview without its frame (by its rectangle), the
// turned picture in the mode of the right preview (by threshold, or brightness), and the cut with
// PreviewTempCrop.bmp, PreviewTemp.tif and the right preview (by the crop frame). The conversions
// act on each pixel alone, so converting before the cut gives the pixels of converting after it.

namespace {

// Which file a kept picture was read from: a file rewritten or replaced is another.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    std::int64_t modified = 0;  // nanoseconds
    bool operator==(const FileStamp&) const = default;
};

bool StampOf(const QString& path, FileStamp* stamp)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    *stamp = FileStamp {st.st_dev, st.st_ino, st.st_size,
                        std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
    return true;
}

std::size_t BytesOf(HIKIMAGE image)
{
    if (!image)
        return 0;
    IKIMAGEINFO info {};
    IKGetImageType(image, &info);
    return std::size_t(std::max(info.nWidth, 0)) * std::size_t(std::max(info.nHeight, 0)) *
           std::size_t(info.wBitCount == 1 ? 1 : info.wBitCount == 8 ? 8 : 32) / 8;
}

std::size_t BytesOf(const std::unique_ptr<CBitmap>& bitmap) { return bitmap ? bitmap->ByteCount() : 0; }

// Picture coordinates at scale, from offset, in target.
void MapPicture(CDC& target, double scale, POINT offset)
{
    target.SetMapMode(MM_ANISOTROPIC);
    target.SetWindowExt(10000, 10000);
    target.SetViewportExt(int(scale * 10000), int(scale * 10000));
    target.SetViewportOrg(offset.x, offset.y);
}

// A preview picture drawn into a bitmap of the rectangle's size on grey, scaled to fit and
// centred (the drawing rule of both previews, without the frame).
struct ScaledPreview {
    std::unique_ptr<CBitmap> surface;
    double scale = 0.0;
    POINT offset {0, 0};
};

ScaledPreview DrawScaled(const RECT& rect, CBitmap& bitmap)
{
    ScaledPreview result;
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0 || bitmap.IsNull())
        return result;
    auto surface = std::make_unique<CBitmap>();
    if (!surface->CreateBitmap(width, height, 1, 32, nullptr))
        return result;
    CDC target;
    target.CreateCompatibleDC(nullptr);
    CBitmap* oldSurface = target.SelectObject(surface.get());
    target.FillSolidRect(0, 0, width, height, RGB(128, 128, 128));

    CDC source;
    source.CreateCompatibleDC(nullptr);
    CBitmap* oldSource = source.SelectObject(&bitmap);

    const double scale = std::min(double(width) / bitmap.Width(), double(height) / bitmap.Height());
    const int scaledWidth = int(bitmap.Width() * scale), scaledHeight = int(bitmap.Height() * scale);
    const int offsetX = (width - scaledWidth) / 2, offsetY = (height - scaledHeight) / 2;
    MapPicture(target, scale, POINT {offsetX, offsetY});
    target.SetStretchBltMode(HALFTONE);
    target.SetBkColor(RGB(255, 255, 255));
    target.SetTextColor(RGB(0, 0, 0));
    target.StretchBlt(0, 0, bitmap.Width(), bitmap.Height(), &source, 0, 0, bitmap.Width(), bitmap.Height(), SRCCOPY);
    source.SelectObject(oldSource);
    target.SelectObject(oldSurface);
    result.surface = std::move(surface);
    result.scale = scale;
    result.offset = POINT {offsetX, offsetY};
    return result;
}

// The left preview: the kept drawing with the crop frame in picture coordinates, 1-pixel red.
QImage WithFrame(const ScaledPreview& preview, const RECT& frame)
{
    CBitmap surface;
    const CBitmap& kept = *preview.surface;
    if (!surface.CreateBitmap(kept.Width(), kept.Height(), 1, 32, kept.Bits()))
        return QImage();
    CDC target;
    target.CreateCompatibleDC(nullptr);
    CBitmap* oldSurface = target.SelectObject(&surface);
    MapPicture(target, preview.scale, preview.offset);
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen* oldPen = target.SelectObject(&red);
    CGdiObject* oldBrush = target.SelectStockObject(NULL_BRUSH);
    target.Rectangle(&frame);
    target.SelectObject(oldBrush);
    target.SelectObject(oldPen);
    target.SelectObject(oldSurface);
    return ToQImage(surface);
}

}  // namespace

struct CImageImportDlg::PreviewStages {
    // The file's picture, reduced; the kit's information on the picture as the file holds it.
    QString path;
    FileStamp stamp;
    IKIMAGEINFO info {};
    KitImage reduced;
    int source = 0;  // generation of the picture above; 0: none

    // The reduced picture turned by angle.
    int rotatedSource = 0, angle = -1;
    KitImage rotated;
    int turned = 0;  // generation

    // The left preview without its frame, drawn from PreviewTemp.bmp (none when that was not written).
    int leftTurned = 0;
    RECT leftRect {0, 0, 0, 0};
    ScaledPreview left;

    // The turned picture in the right preview's mode before the cut: what it is made by (0 the
    // turned picture as it is, 1 black and white at a threshold, 2 grey at a brightness).
    int convertedTurned = 0, conversion = -1, level = 0;
    KitImage converted;
    int convertedGeneration = 0;  // new with every turn as well

    // The last cut: what PreviewTempCrop.bmp and PreviewTemp.tif hold, and the right preview.
    int cropTurned = 0;
    RECT crop {0, 0, 0, 0};
    std::unique_ptr<CBitmap> shownCropped;  // 1-bit pictures: PreviewTempCrop.bmp read back
    int resultConverted = -1;
    RECT resultCrop {0, 0, 0, 0};
    QImage right;

    int generations = 0;

    std::size_t Bytes() const
    {
        return BytesOf(reduced.get()) + BytesOf(rotated.get()) + BytesOf(converted.get()) + BytesOf(left.surface) +
               BytesOf(shownCropped) + std::size_t(right.sizeInBytes());
    }
};

CImageImportDlg::CImageImportDlg(QWidget* parent) : QDialog(parent)
{
    setFont(QFont(QStringLiteral("Arial"), 9));
    setModal(true);
    setWindowTitle(tr("Import Image"));
    setFixedSize(640, 470);
    setMouseTracking(true);

    m_listFiles = new QListWidget(this);
    m_listFiles->setGeometry(10, 10, 180, 330);
    m_listFiles->setSelectionMode(QAbstractItemView::SingleSelection);
    DrawTextsLeftToRight(*m_listFiles);  // file names keep their order in Arabic
    m_editFolder = new QLineEdit(this);
    m_editFolder->setGeometry(10, 348, 146, 24);
    m_editFolder->setReadOnly(true);
    m_btnBrowse = new QPushButton(QStringLiteral("..."), this);
    m_btnBrowse->setGeometry(160, 348, 30, 24);

    m_labelOriginal = new QLabel(tr("Original"), this);
    m_labelOriginal->setGeometry(200, 6, 210, 18);
    m_labelPreview = new QLabel(tr("Preview"), this);
    m_labelPreview->setGeometry(420, 6, 210, 18);
    m_frameOriginal = new QFrame(this);
    m_frameOriginal->setGeometry(200, 26, 210, 210);
    m_framePreview = new QFrame(this);
    m_framePreview->setGeometry(420, 26, 210, 210);
    for (QFrame* frame : {m_frameOriginal, m_framePreview}) {
        frame->setFrameShape(QFrame::Box);
        frame->setLineWidth(1);
        // The dialog itself draws the previews and tracks the crop frame.
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    m_btnRotateLeft = new QPushButton(this);
    m_btnRotateLeft->setGeometry(200, 244, 34, 34);
    m_btnRotateRight = new QPushButton(this);
    m_btnRotateRight->setGeometry(240, 244, 34, 34);
    m_editImageInfo = new QPlainTextEdit(this);
    m_editImageInfo->setGeometry(284, 244, 346, 44);
    m_editImageInfo->setReadOnly(true);

    m_radioBlackAndWhite = new QRadioButton(tr("Black and White\n(Logo)"), this);
    m_radioBlackAndWhite->setGeometry(200, 298, 130, 40);
    m_radioHalftone = new QRadioButton(tr("Halftone\n(Picture)"), this);
    m_radioHalftone->setGeometry(200, 342, 130, 40);
    m_radioBlackAndWhite->setEnabled(false);
    m_radioHalftone->setEnabled(false);

    m_groupThreshold = new QGroupBox(tr("Threshold"), this);
    m_groupThreshold->setGeometry(340, 296, 290, 62);
    m_sliderThreshold = new QSlider(Qt::Horizontal, this);
    m_sliderThreshold->setGeometry(350, 320, 206, 26);
    m_sliderThreshold->setEnabled(false);
    WheelOnlyWithFocus(m_sliderThreshold);
    m_editThreshold = new QLineEdit(this);
    m_editThreshold->setGeometry(566, 320, 52, 24);
    m_editThreshold->setReadOnly(true);

    // The brightness group lies below the threshold group until initialisation moves it up.
    m_groupBrightness = new QGroupBox(tr("Brightness"), this);
    m_groupBrightness->setGeometry(340, 346, 290, 62);
    m_btnDarker = new QPushButton(tr("Darker"), this);
    m_btnDarker->setGeometry(350, 370, 80, 26);
    m_editBrightness = new QLineEdit(this);
    m_editBrightness->setGeometry(440, 370, 52, 24);
    m_editBrightness->setReadOnly(true);
    m_btnBrighter = new QPushButton(tr("Brighter"), this);
    m_btnBrighter->setGeometry(502, 370, 80, 26);
    for (QWidget* w : std::initializer_list<QWidget*> {m_groupBrightness, m_btnDarker, m_editBrightness, m_btnBrighter})
        w->hide();

    m_btnDownload = new QPushButton(tr("Download"), this);
    m_btnDownload->setGeometry(10, 384, 180, 28);
    m_btnDownload->hide();
    m_btnOK = new QPushButton(tr("OK"), this);
    m_btnOK->setGeometry(440, 430, 90, 28);
    m_btnOK->setDefault(true);
    m_btnOK->setEnabled(false);
    m_btnCancel = new QPushButton(tr("Cancel"), this);
    m_btnCancel->setGeometry(540, 430, 90, 28);
    m_btnRotateLeft->hide();
    m_btnRotateRight->hide();

    connect(m_listFiles, &QListWidget::itemSelectionChanged, this, &CImageImportDlg::OnSelChangeFileList);
    connect(m_btnBrowse, &QPushButton::clicked, this, &CImageImportDlg::OnBrowseFolder);
    connect(m_radioBlackAndWhite, &QRadioButton::clicked, this, &CImageImportDlg::OnBlackAndWhite);
    connect(m_radioHalftone, &QRadioButton::clicked, this, &CImageImportDlg::OnHalftone);
    connect(m_sliderThreshold, &QSlider::valueChanged, this, &CImageImportDlg::OnHScroll);
    connect(m_btnBrighter, &QPushButton::clicked, this, &CImageImportDlg::OnBrighter);
    connect(m_btnDarker, &QPushButton::clicked, this, &CImageImportDlg::OnDarker);
    connect(m_btnRotateLeft, &QPushButton::clicked, this, &CImageImportDlg::OnRotateLeft);
    connect(m_btnRotateRight, &QPushButton::clicked, this, &CImageImportDlg::OnRotateRight);
    connect(m_btnDownload, &QPushButton::clicked, this, &CImageImportDlg::OnDownload);
    connect(m_btnOK, &QPushButton::clicked, this, &CImageImportDlg::OnOK);
    connect(m_btnCancel, &QPushButton::clicked, this, &CImageImportDlg::OnCancel);
    MirrorForRightToLeft(*this);
    // The turn buttons keep their sides: counter-clockwise at the left.
    KeepLeftToRight({m_btnRotateLeft, m_btnRotateRight});
}

QString CImageImportDlg::PreviewTifPath() { return WorkFile(QStringLiteral("PreviewTemp.tif")); }
QString CImageImportDlg::PreviewBmpPath() { return WorkFile(QStringLiteral("PreviewTemp.bmp")); }
QString CImageImportDlg::PreviewCropBmpPath() { return WorkFile(QStringLiteral("PreviewTempCrop.bmp")); }

int CImageImportDlg::DoModal()
{
    OnInitDialog();
    return RunModal(*this) == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CImageImportDlg::OnInitDialog()
{
    if (m_bInitialised)
        return;
    m_bInitialised = true;

    m_nBrightness = 0;
    m_strTerminalId = photo::TerminalIdentifier();
    m_btnDownload->show();
    m_btnRotateLeft->show();
    m_btnRotateRight->show();

    m_bmpRotateRight = editor_art::TurnArrow(true);
    m_bmpRotateLeft = editor_art::TurnArrow(false);
    m_btnRotateRight->setIcon(m_bmpRotateRight);
    m_btnRotateLeft->setIcon(m_bmpRotateLeft);
    m_btnRotateRight->setIconSize(m_bmpRotateRight.size());
    m_btnRotateLeft->setIconSize(m_bmpRotateLeft.size());

    m_strTempTif = PreviewTifPath();
    m_strTempBmp = PreviewBmpPath();
    m_strTempCropBmp = PreviewCropBmpPath();

    m_rcLeftPreview = InnerRect(m_frameOriginal);
    m_rcRightPreview = InnerRect(m_framePreview);

    m_strFolder = ProfileFolderForDialog(AppSettings.FolderImage);
    m_nThreshold = 128;
    UpdateData(false);
    {
        const QSignalBlocker block(m_sliderThreshold);
        m_sliderThreshold->setRange(0, 255);
        m_sliderThreshold->setValue(128);
    }
    m_nMode = 0;
    m_nAngle = 0;
    m_strServiceHost = photo::ServiceHost();
    m_radioBlackAndWhite->setChecked(true);

    for (QWidget* w : std::initializer_list<QWidget*> {m_groupBrightness, m_btnDarker, m_btnBrighter, m_editBrightness}) {
        w->move(w->x(), w->y() - 50);
        w->hide();
    }
    FillFileList();
}

void CImageImportDlg::UpdateData(bool save)
{
    if (save) {
        m_strFolder = m_editFolder->text();
        bool ok = false;
        const int threshold = m_editThreshold->text().toInt(&ok);
        if (ok && threshold >= 0 && threshold <= 255)
            m_nThreshold = BYTE(threshold);
        m_strImageInfo = m_editImageInfo->toPlainText();
        const int brightness = m_editBrightness->text().toInt(&ok);
        if (ok)
            m_nBrightness = brightness;
        return;
    }
    m_editFolder->setText(m_strFolder);
    m_editThreshold->setText(QString::number(m_nThreshold));
    if (m_editImageInfo->toPlainText() != m_strImageInfo)
        m_editImageInfo->setPlainText(m_strImageInfo);
    m_editBrightness->setText(QString::number(m_nBrightness));
}

void CImageImportDlg::FillFileList()
{
    const QSignalBlocker block(m_listFiles);
    m_listFiles->clear();
    if (m_strFolder.isEmpty())
        return;
    QStringList names;
    for (const QString& name : QDir(m_strFolder).entryList(QDir::Files | QDir::Hidden, QDir::NoSort))
        if (IsPictureExtension(name))
            names << name;
    // As a sorted list box orders its entries: without regard to case.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    m_listFiles->addItems(names);
}

SIZE CImageImportDlg::ReducedSize(int width, int height)
{
    if (width <= kReducedSide || height <= kReducedSide)
        return SIZE {width, height};
    if (width == height)
        return SIZE {kReducedSide, kReducedSide};
    if (width < height)
        return SIZE {kReducedSide, int(std::int64_t(height) * kReducedSide / width)};
    return SIZE {int(std::int64_t(width) * kReducedSide / height), kReducedSide};
}

void CImageImportDlg::OnSelChangeFileList()
{
    const QList<QListWidgetItem*> selected = m_listFiles->selectedItems();
    if (selected.isEmpty())
        return;
    m_strSelectedPath = m_strFolder + u'/' + selected.first()->text();
    // The picture is read once here and kept for the previews.
    if (!LoadSource()) {
        // Nothing of an earlier choice may stay to be imported in its place.
        ForgetPicture();
        InvalidatePreview(m_rcLeftPreview);
        InvalidatePreview(m_rcRightPreview);
        return;
    }
    const IKIMAGEINFO info = m_pStages->info;

    m_sizeImage = SIZE {info.nWidth, info.nHeight};
    m_sizeReduced = ReducedSize(info.nWidth, info.nHeight);
    // The angle stays: the sizes and the frame are those of the turned picture.
    if (m_nAngle == 90 || m_nAngle == 270) {
        std::swap(m_sizeImage.cx, m_sizeImage.cy);
        std::swap(m_sizeReduced.cx, m_sizeReduced.cy);
    }
    m_rcCrop = RECT {0, 0, m_sizeReduced.cx, m_sizeReduced.cy};

    m_btnOK->setEnabled(true);
    m_nThreshold = 128;
    {
        const QSignalBlocker block(m_sliderThreshold);
        m_sliderThreshold->setValue(128);
    }
    UpdateData(false);
    m_nMode = 0;
    m_radioBlackAndWhite->setChecked(true);
    m_bNewSelection = true;
    InvalidatePreview(m_rcLeftPreview);
    InvalidatePreview(m_rcRightPreview);
}

void CImageImportDlg::OnBrowseFolder()
{
    const QString chosen = BrowseForFolder(tr("Image"), nullptr, this, m_strFolder);
    if (chosen.isEmpty())
        return;
    m_strFolder = chosen;
    UpdateData(false);
    FillFileList();
}

void CImageImportDlg::OnBlackAndWhite()
{
    UpdateData(true);
    m_nMode = 0;
    InvalidatePreview(m_rcRightPreview);
}

void CImageImportDlg::OnHalftone()
{
    UpdateData(true);
    m_nMode = 1;
    InvalidatePreview(m_rcRightPreview);
}

void CImageImportDlg::OnHScroll()
{
    m_nThreshold = BYTE(std::clamp(m_sliderThreshold->value(), 0, 255));
    m_editThreshold->setText(QString::number(m_nThreshold));
    InvalidatePreview(m_rcRightPreview);
}

void CImageImportDlg::OnBrighter()
{
    if (m_nBrightness < kMaxBrightness)
        ++m_nBrightness;
    m_editBrightness->setText(QString::number(m_nBrightness));
    InvalidatePreview(m_rcRightPreview);
}

void CImageImportDlg::OnDarker()
{
    if (m_nBrightness > kMinBrightness)
        --m_nBrightness;
    m_editBrightness->setText(QString::number(m_nBrightness));
    InvalidatePreview(m_rcRightPreview);
}

void CImageImportDlg::QuarterTurn(int degrees)
{
    m_nAngle += degrees;
    if (m_nAngle < 0)
        m_nAngle += 360;
    if (m_nAngle >= 360)
        m_nAngle -= 360;
    std::swap(m_sizeImage.cx, m_sizeImage.cy);
    std::swap(m_sizeReduced.cx, m_sizeReduced.cy);
    m_rcCrop = RECT {0, 0, m_sizeReduced.cx, m_sizeReduced.cy};
    InvalidatePreview(m_rcLeftPreview);
    InvalidatePreview(m_rcRightPreview);
}

void CImageImportDlg::OnRotateLeft() { QuarterTurn(-90); }

void CImageImportDlg::OnRotateRight() { QuarterTurn(90); }

void CImageImportDlg::OnOK()
{
    if (m_listFiles->selectedItems().isEmpty() || !m_btnOK->isEnabled())
        return;
    accept();
}

void CImageImportDlg::ForgetPicture()
{
    m_pStages.reset();
    m_btnOK->setEnabled(false);
    RemoveWorkFiles();
    m_imgLeftPreview = QImage();
    m_imgRightPreview = QImage();
    m_dPreviewScale = 0.0;
    m_nHandle = 0;
    m_bCaptured = false;
    m_strImageInfo.clear();
    m_editImageInfo->setPlainText(m_strImageInfo);
}

void CImageImportDlg::OnCancel() { reject(); }

void CImageImportDlg::RemoveWorkFiles()
{
    QFile::remove(m_strTempTif);
    QFile::remove(m_strTempBmp);
    QFile::remove(m_strTempCropBmp);
}

void CImageImportDlg::reject()
{
    RemoveWorkFiles();
    QDialog::reject();
}

void CImageImportDlg::InvalidatePreview(const RECT& rect) { update(ToQRect(rect)); }

// --- Previews ---------------------------------------------------------------------------------------

void CImageImportDlg::paintEvent(QPaintEvent* event)
{
    // Only a paint that reaches a preview runs the pipeline; every change of the controls
    // invalidates the preview it affects.
    if (!event->region().intersects(ToQRect(m_rcLeftPreview)) && !event->region().intersects(ToQRect(m_rcRightPreview)))
        return;
    QPainter painter(this);
    DrawPreviews(painter);
}

void CImageImportDlg::SetControlStates(bool monochrome)
{
    for (QRadioButton* radio : {m_radioBlackAndWhite, m_radioHalftone}) {
        radio->setVisible(!monochrome);
        radio->setEnabled(!monochrome);
    }
    const bool threshold = !monochrome && m_nMode == 0;
    m_groupThreshold->setVisible(threshold);
    m_sliderThreshold->setVisible(threshold);
    m_editThreshold->setVisible(threshold);
    m_sliderThreshold->setEnabled(threshold);
    m_editThreshold->setEnabled(threshold);
    const bool brightness = !monochrome && m_nMode == 1;
    for (QWidget* w : std::initializer_list<QWidget*> {m_groupBrightness, m_editBrightness, m_btnDarker, m_btnBrighter})
        w->setVisible(brightness);
}

CImageImportDlg::~CImageImportDlg() = default;

std::size_t CImageImportDlg::PreviewBytesKept() const
{
    return (m_pStages ? m_pStages->Bytes() : 0) + std::size_t(m_imgLeftPreview.sizeInBytes()) +
           std::size_t(m_imgRightPreview.sizeInBytes());
}

bool CImageImportDlg::LoadSource()
{
    if (!m_pStages)
        m_pStages = std::make_unique<PreviewStages>();
    PreviewStages& st = *m_pStages;
    FileStamp stamp;
    const bool stamped = StampOf(m_strSelectedPath, &stamp);
    if (st.source && stamped && st.path == m_strSelectedPath && st.stamp == stamp)
        return true;
    st = PreviewStages();
    KitImage image(IKFileLoad(m_strSelectedPath, 0, 0, 0, 0, kEmpty, kEmpty, kEmpty));
    if (!image)
        return false;
    IKGetImageType(image.get(), &st.info);
    if (st.info.nWidth > kReducedSide && st.info.nHeight > kReducedSide) {
        const SIZE reduced = ReducedSize(st.info.nWidth, st.info.nHeight);
        const IKIMAGEREC record {image.get(), 0};
        image.reset(IKResize(&record, reduced.cx, reduced.cy, 1, 0, kEmpty, kEmpty, kEmpty));
    }
    st.path = m_strSelectedPath;
    st.stamp = stamped ? stamp : FileStamp();
    st.reduced = std::move(image);
    st.source = ++st.generations;
    return true;
}

void CImageImportDlg::DrawPreviews(QPainter& painter)
{
    const bool wasShown = !m_imgLeftPreview.isNull() || !m_imgRightPreview.isNull();
    m_imgLeftPreview = QImage();
    m_imgRightPreview = QImage();
    if (m_strSelectedPath.isEmpty())
        return;
    if (!LoadSource()) {
        // The file went bad since it was chosen.
        ForgetPicture();
        if (wasShown) {
            InvalidatePreview(m_rcLeftPreview);
            InvalidatePreview(m_rcRightPreview);
        }
        return;
    }
    PreviewStages& st = *m_pStages;

    const IKIMAGEINFO& info = st.info;
    m_strImageInfo = ImageInformationText(info, LanguageIndex);
    if (m_editImageInfo->toPlainText() != m_strImageInfo)
        m_editImageInfo->setPlainText(m_strImageInfo);
    const bool monochrome = info.wBitCount == 1;
    const bool grey = info.wGrayScale != 0;

    if (m_bNewSelection) {
        m_bNewSelection = false;
        if (!grey && !monochrome) {
            m_nMode = 1;
            m_radioHalftone->setChecked(true);
        }
    }
    SetControlStates(monochrome);

    // The turned picture and PreviewTemp.bmp. Only the turned picture is kept: a quarter turn moves
    // pixels without changing them, so the next turn starts from it by the difference of the angles.
    if (st.rotatedSource != st.source || st.angle != m_nAngle) {
        const bool fromReduced = st.rotatedSource != st.source;
        const IKIMAGEREC record {fromReduced ? st.reduced.get() : st.rotated.get(), 0};
        const int angle = fromReduced ? m_nAngle : m_nAngle - st.angle;
        // A growing angle turns the picture clockwise.
        st.rotated.reset(IKRotation(&record, angle * -100, 0, 0, 1, 0, 0, 0, 0, 0, kEmpty, kEmpty, kEmpty));
        st.reduced.reset();
        st.rotatedSource = st.source;
        st.angle = m_nAngle;
        st.turned = ++st.generations;
        // Without a turned picture the next paint reads the file again.
        if (!st.rotated)
            st.source = 0;
    }
    if (!st.left.surface || st.leftTurned != st.turned || st.leftRect != m_rcLeftPreview ||
        !QFile::exists(m_strTempBmp)) {
        st.left = ScaledPreview();
        st.leftTurned = st.turned;
        st.leftRect = m_rcLeftPreview;
        if (IKBmpFileSave(m_strTempBmp, st.rotated.get(), 0, 0, kEmpty, kEmpty, kEmpty))
            if (auto shownRotated = LoadDibFile(m_strTempBmp))
                st.left = DrawScaled(m_rcLeftPreview, *shownRotated);
    }

    // The right preview's mode.
    const bool blackAndWhite = !monochrome && m_radioBlackAndWhite->isChecked();
    const bool asItIs = monochrome || (!blackAndWhite && grey && info.wBitCount == 8);
    const int conversion = asItIs ? 0 : blackAndWhite ? 1 : 2;
    const int level = conversion == 1 ? m_nThreshold : conversion == 2 ? m_nBrightness : 0;

    // The cut and PreviewTempCrop.bmp. Only a 1-bit picture's right preview is drawn from it, so
    // for other pictures it is written once the crop frame is let go, not on every paint of a drag.
    // When PreviewTemp.tif is the turned picture's cut, this cut is kept for it below.
    KitImage cropped;
    const bool newCut = st.cropTurned != st.turned || st.crop != m_rcCrop || !QFile::exists(m_strTempCropBmp);
    if (newCut && (monochrome || !m_bCaptured)) {
        st.cropTurned = st.turned;
        st.crop = m_rcCrop;
        st.shownCropped.reset();
        cropped.reset(IKCutRectImage(st.rotated.get(), &m_rcCrop, 0, kEmpty, kEmpty, kEmpty));
        // Read back only for 1-bit pictures, whose right preview it is.
        if (IKBmpFileSave(m_strTempCropBmp, cropped.get(), 0, 0, kEmpty, kEmpty, kEmpty) && monochrome)
            st.shownCropped = LoadDibFile(m_strTempCropBmp);
        if (conversion != 0)
            cropped.reset();
    }

    if (st.left.surface) {
        m_dPreviewScale = st.left.scale;
        m_ptPreviewOrigin = POINT {m_rcLeftPreview.left + st.left.offset.x, m_rcLeftPreview.top + st.left.offset.y};
        m_imgLeftPreview = WithFrame(st.left, m_rcCrop);
        painter.drawImage(QPoint(m_rcLeftPreview.left, m_rcLeftPreview.top), m_imgLeftPreview);
    }

    // The turned picture in the right preview's mode.
    if (st.convertedTurned != st.turned || st.conversion != conversion || st.level != level) {
        st.convertedTurned = st.turned;
        st.conversion = conversion;
        st.level = level;
        if (conversion == 0) {
            st.converted.reset();
        } else if (conversion == 1) {
            st.converted.reset(IKConvertColor(st.rotated.get(), IK_CONVERT_MONO, 0, 0, m_nThreshold, 0, kEmpty, kEmpty, kEmpty));
        } else {
            KitImage greyImage(IKConvertColor(st.rotated.get(), IK_CONVERT_GREY, 0, 0, 0, 0, kEmpty, kEmpty, kEmpty));
            const IKIMAGEREC greyRecord {greyImage.get(), 0};
            st.converted.reset(
                IKYCCLevel(&greyRecord, 1, 0, 0, 0, 0, m_nBrightness * 10, 0, 0, 0, kEmpty, kEmpty, kEmpty));
        }
        st.convertedGeneration = ++st.generations;
    }

    // PreviewTemp.tif and the right preview.
    if (st.resultConverted != st.convertedGeneration || st.resultCrop != m_rcCrop || !QFile::exists(m_strTempTif)) {
        st.resultConverted = st.convertedGeneration;
        st.resultCrop = m_rcCrop;
        st.right = QImage();
        QFile::remove(m_strTempTif);
        KitImage result(cropped ? cropped.release()
                                : IKCutRectImage(conversion == 0 ? st.rotated.get() : st.converted.get(), &m_rcCrop, 0,
                                                 kEmpty, kEmpty, kEmpty));
        SaveTiff(m_strTempTif, result.get());
        result.reset();
        // A 1-bit picture shows its cut as read back from PreviewTempCrop.bmp, the others show
        // PreviewTemp.tif read back, screened in "Halftone".
        CTiff tiff;
        std::unique_ptr<CBitmap> shown;
        if (!monochrome && conversion == 1) {
            shown = tiff.LoadTiff(m_strTempTif);
        } else if (!monochrome) {
            if (auto greyBitmap = tiff.LoadGreyTiff(m_strTempTif))
                shown = CTiff::HalftonePreview(*greyBitmap);
        }
        CBitmap* drawn = monochrome ? st.shownCropped.get() : shown.get();
        if (drawn)
            if (const ScaledPreview preview = DrawScaled(m_rcRightPreview, *drawn); preview.surface)
                st.right = ToQImage(*preview.surface);
    }
    if (!st.right.isNull()) {
        m_imgRightPreview = st.right;
        painter.drawImage(QPoint(m_rcRightPreview.left, m_rcRightPreview.top), m_imgRightPreview);
    }
}

QString CImageImportDlg::ImageInformationText(const IKIMAGEINFO& info, int language)
{
    struct Texts {
        const char16_t* grey;
        const char16_t* blackAndWhite;
        const char16_t* colourBefore;
        const char16_t* colourAfter;
    };
    // English, Spanish, Italian, French, Arabic (its colour text below), Thai, German.
    static const Texts kTexts[] = {
        {u"Grayscale", u"Black and White", u"", u"-bit Color"},
        {u"Escala de grises", u"Blanco y negro", u"Color de ", u" bits"},
        {u"Scala di grigi", u"Bianco e nero", u"Colore ", u" bit"},
        {u"Nuances de gris", u"Noir et blanc", u"Couleurs ", u" bits"},
        {u"تدرج الرمادي", u"أبيض وأسود", u"", u""},
        {u"โทนสีเทา", u"ดำและขาว", u"สี", u"บิต"},
        {u"Graustufe", u"Schwarzweiß", u"", u"-Bit-Farbe"},
    };
    constexpr int kArabic = 4;
    const int index = language >= 0 && language <= 6 ? language : 0;
    const Texts& t = kTexts[index];
    const int bits = info.wBitCount;
    QString type;
    if (info.wGrayScale)
        type = QString::fromUtf16(t.grey);
    else if (bits == 1)
        type = QString::fromUtf16(t.blackAndWhite);
    else if (index == kArabic)
        type = bits == 32 ? QStringLiteral(u"لون 32 بت") : QStringLiteral(u"لون 24 بت");
    else
        type = QString::fromUtf16(t.colourBefore) + QString::number(bits) + QString::fromUtf16(t.colourAfter);

    const QString width = QString::number(info.nWidth), height = QString::number(info.nHeight);
    if (index == kArabic)
        return type + QStringLiteral(" - ") + QChar(0x202D) + width + u'x' + height + QStringLiteral("(pixel) ") +
               QChar(0x202C);
    return QStringLiteral("%1 - %2x%3(pixel)").arg(type, width, height);
}

// --- Crop frame -------------------------------------------------------------------------------------

POINT CImageImportDlg::ToPicture(POINT point) const
{
    auto convert = [&](int pointer, int origin) {
        const double v = std::trunc((double(pointer) - origin) / m_dPreviewScale);
        return int(std::clamp(v, -1.0e9, 1.0e9));
    };
    return POINT {convert(point.x, m_ptPreviewOrigin.x), convert(point.y, m_ptPreviewOrigin.y)};
}

int CImageImportDlg::HandleAt(int x, int y) const
{
    const int tolerance = int(5.0 / m_dPreviewScale);
    const RECT& f = m_rcCrop;
    auto near = [tolerance](int a, int b) { return std::abs(a - b) < tolerance; };
    if (near(x, f.left) && near(y, f.top))
        return 5;
    if (near(x, f.right) && near(y, f.top))
        return 6;
    if (near(x, f.left) && near(y, f.bottom))
        return 7;
    if (near(x, f.right) && near(y, f.bottom))
        return 8;
    if (near(x, f.left) && f.top < y && y < f.bottom)
        return 1;
    if (near(x, f.right) && f.top < y && y < f.bottom)
        return 3;
    if (near(y, f.top) && f.left < x && x < f.right)
        return 2;
    if (near(y, f.bottom) && f.left < x && x < f.right)
        return 4;
    return 0;
}

void CImageImportDlg::DragHandle(int x, int y)
{
    const int minimum = int(10.0 / m_dPreviewScale);
    const int w = m_sizeReduced.cx, h = m_sizeReduced.cy;
    RECT& f = m_rcCrop;
    const bool left = m_nHandle == 1 || m_nHandle == 5 || m_nHandle == 7;
    const bool top = m_nHandle == 2 || m_nHandle == 5 || m_nHandle == 6;
    const bool right = m_nHandle == 3 || m_nHandle == 6 || m_nHandle == 8;
    const bool bottom = m_nHandle == 4 || m_nHandle == 7 || m_nHandle == 8;
    if (left) {
        f.left = x;
        if (f.left < 0)
            f.left = 0;
        if (f.left > f.right - minimum)
            f.left = f.right - minimum;
    }
    if (top) {
        f.top = y;
        if (f.top < 0)
            f.top = 0;
        if (f.top > f.bottom - minimum)
            f.top = f.bottom - minimum;
    }
    if (right) {
        f.right = x;
        if (f.right > w)
            f.right = w;
        if (f.right < f.left + minimum)
            f.right = f.left + minimum;
    }
    if (bottom) {
        f.bottom = y;
        if (f.bottom > h)
            f.bottom = h;
        if (f.bottom < f.top + minimum)
            f.bottom = f.top + minimum;
    }
}

void CImageImportDlg::OnMouseMove(POINT point)
{
    // Nothing drawn yet: there is no frame under the pointer.
    if (m_dPreviewScale <= 0.0) {
        unsetCursor();
        return;
    }
    const POINT p = ToPicture(point);
    if (m_bCaptured) {
        DragHandle(p.x, p.y);
        InvalidatePreview(m_rcLeftPreview);
        InvalidatePreview(m_rcRightPreview);
    } else {
        m_nHandle = HandleAt(p.x, p.y);
    }
    switch (m_nHandle) {
    case 5:
    case 8:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case 6:
    case 7:
        setCursor(Qt::SizeBDiagCursor);
        break;
    case 1:
    case 3:
        setCursor(Qt::SizeHorCursor);
        break;
    case 2:
    case 4:
        setCursor(Qt::SizeVerCursor);
        break;
    default:
        unsetCursor();
        break;
    }
}

void CImageImportDlg::OnLButtonDown(POINT)
{
    // While the button is down Qt sends every move to the dialog, which is the capture.
    if (m_nHandle != 0 && m_dPreviewScale > 0.0)
        m_bCaptured = true;
}

void CImageImportDlg::OnLButtonUp(POINT)
{
    if (!m_bCaptured)
        return;
    m_bCaptured = false;
    // The paint after a drag writes what the drag's paints left for its end.
    InvalidatePreview(m_rcLeftPreview);
    InvalidatePreview(m_rcRightPreview);
}

void CImageImportDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        OnLButtonDown(POINT {p.x(), p.y()});
    }
    QDialog::mousePressEvent(event);
}

void CImageImportDlg::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    OnMouseMove(POINT {p.x(), p.y()});
    QDialog::mouseMoveEvent(event);
}

void CImageImportDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        OnLButtonUp(POINT {p.x(), p.y()});
    }
    QDialog::mouseReleaseEvent(event);
}
