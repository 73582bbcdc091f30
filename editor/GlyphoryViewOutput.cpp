// The view's proof print, JPEG and TIFF export, text to image, and the commands that bring
// pictures onto the face through the import, editor, scan and stock image dialogs.
#include "editor/GlyphoryView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>
#include <climits>
#include <iterator>
#include <memory>
#include <vector>

#include "acquire/ImageEditorDlg.h"
#include "acquire/ImageImportDlg.h"
#include "acquire/KitImage.h"
#include "acquire/ScanUtilityDlg.h"
#include "acquire/StockFiles.h"
#include "acquire/StockImageDlg.h"
#include "app/AppState.h"
#include "app/CommandIds.h"
#include "app/FileDialog.h"
#include "editor/MainFrame.h"
#include "imaging/Tiff.h"
#include "model/DcState.h"
#include "model/GlyphoryDoc.h"
#include "model/MainFrameLink.h"
#include "model/ModelMath.h"
#include "platform/Dialog.h"
#include "platform/gdi/Gdi.h"
#include "platform/sink.h"

using modelmath::Centred;
using modelmath::ClampToInt;

namespace {

constexpr int kCropGap = 50;      // 0.5 mm between a corner and its crop marks
constexpr int kCropEnd = 500;     // crop marks end 5 mm from the corner
constexpr int kJpegMargin = 1500; // 15 mm of page around the face in the JPEG
constexpr int kJpegWindowExt = 1693;  // 100 pixels per 16.93 mm: 150 dpi
constexpr int kJpegDpi = 150;
constexpr int kTextImageExtra = 1000;  // 10 mm right of a text box that its image keeps
constexpr int kTextImageMaxSide = 20000;  // pixels
constexpr int kStockFitHeight = 2400;     // faces lower than 24 mm fit stock images to the face

// The watermark words by interface language.
const char16_t* const kWatermarkWords[] = {u"PROOF", u"PRUEBA", u"BOZZA", u"ÉPREUVE", u"تحسين",
                                           u"การตรวจสอบความถูกต้อง", u"PROOF"};

QString WatermarkWord(int language)
{
    const bool known = language >= 0 && language < int(std::size(kWatermarkWords));
    return QString::fromUtf16(known ? kWatermarkWords[language] : kWatermarkWords[0]);
}

// Two lines at each corner of a w x h face, continuing its edges; coordinates beside the face's are
// held within the int range (damaged documents reach its ends).
void DrawCropMarks(CDC* dc, int w, int h)
{
    DcState state(dc);
    state.SelectStock(BLACK_PEN);
    const int wEnd = ClampToInt((long long)w + kCropEnd), wGap = ClampToInt((long long)w + kCropGap);
    const int hEnd = ClampToInt((long long)h + kCropEnd), hGap = ClampToInt((long long)h + kCropGap);
    const POINT segments[8][2] = {
        {{-kCropEnd, 0}, {-kCropGap, 0}}, {{0, -kCropEnd}, {0, -kCropGap}},
        {{wEnd, 0}, {wGap, 0}},           {{w, -kCropEnd}, {w, -kCropGap}},
        {{-kCropEnd, h}, {-kCropGap, h}}, {{0, hGap}, {0, hEnd}},
        {{wEnd, h}, {wGap, h}},           {{w, hGap}, {w, hEnd}},
    };
    for (const auto& segment : segments) {
        dc->MoveTo(segment[0]);
        dc->LineTo(segment[1]);
    }
}

// The word of the interface language at 45 degrees across the face, in a pale colour.
void DrawWatermark(CDC* dc, int w, int h)
{
    int m = std::max(std::min(w, h) / 2, 1000);
    if (LanguageIndex == 5)
        m = int(m * 0.4);
    CFont font;
    font.CreateFont(-m, 0, 450, 0, 0, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, QStringLiteral("Arial"));
    DcState state(dc);
    state.Select(&font);
    dc->SetTextAlign(TA_CENTER | TA_TOP);
    dc->SetTextColor(RGB(196, 220, 220));
    dc->SetBkMode(TRANSPARENT);
    const int o = int(m * 0.5 / 1.41421356);
    dc->TextOut(w / 2 - o, h / 2 - o, WatermarkWord(LanguageIndex));
}

// Sets a render flag for one drawing and clears it again.
class FlagScope {
public:
    explicit FlagScope(int& flag) : m_flag(flag) { m_flag = 1; }
    ~FlagScope() { m_flag = 0; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    int& m_flag;
};

// The clip of the face's rectangle in device pixels, from origin.
void ClipToFace(CDC* dc, POINT origin, SIZE face)
{
    CRgn region;
    region.CreateRectRgn(origin.x, origin.y, ClampToInt((long long)origin.x + face.cx), ClampToInt((long long)origin.y + face.cy));
    dc->SelectClipRgn(&region, RGN_COPY);
}

// A text item drawn alone into a 1-bit bitmap at 600 dpi, its top-left corner at (0, 0), with
// 10 mm to spare on the right; null when that bitmap would be empty or too large.
std::unique_ptr<CBitmap> TextBitmap(CItem& item)
{
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr))
        return nullptr;
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(100000, 100000);
    dc.SetViewportExt(23622, 23622);
    RECT box = item.m_rect;
    dc.LPtoDP(&box);
    RECT wide {item.m_rect.left, item.m_rect.top, item.m_rect.right + kTextImageExtra, item.m_rect.bottom};
    dc.LPtoDP(&wide);
    const int width = wide.right - wide.left, height = wide.bottom - wide.top;
    if (width <= 0 || height <= 0 || width > kTextImageMaxSide || height > kTextImageMaxSide)
        return nullptr;
    auto bitmap = std::make_unique<CBitmap>();
    if (!bitmap->CreateBitmap(width, height, 1, 1, nullptr))
        return nullptr;
    CBitmap* old = dc.SelectObject(bitmap.get());
    if (!old)
        return nullptr;
    const int w = item.m_rect.right - item.m_rect.left, h = item.m_rect.bottom - item.m_rect.top;
    const RECT fill {0, 0, w + kTextImageExtra + 10, h + 10};
    dc.FillSolidRect(&fill, RGB(255, 255, 255));
    dc.SetViewportOrg(-box.left, -box.top);
    {
        FlagScope output(RenderForOutput);
        item.DrawText(&dc);
    }
    dc.SelectObject(old);
    return CTiff::TrimRight(std::move(bitmap), box.right - box.left);
}

QString NotWrittenText(const QString& path)
{
    return QDir::toNativeSeparators(path) + QStringLiteral(" could not be written.");
}

}  // namespace

// --- routing -----------------------------------------------------------------------------------

BOOL CGlyphoryView::OnOutputCommand(UINT id)
{
    switch (id) {
    case ID_FILE_PRINT: OnFilePrint(FALSE); return TRUE;
    case ID_FILE_PRINT_DIRECT: OnFilePrint(TRUE); return TRUE;
    case ID_FILE_PRINT_PREVIEW: OnFilePrintPreview(); return TRUE;
    case ID_EXPORT_JPEG: {
        CDC display;
        display.CreateDC(QStringLiteral("DISPLAY"), QString(), QString(), nullptr);
        ExportJpeg(&display);
        display.DeleteDC();
        return TRUE;
    }
    case ID_TIFF_EXPORT: OnExportTiff(); return TRUE;
    case ID_TEXT_TO_IMAGE: OnTextToImage(); return TRUE;
    case ID_IMPORT_IMAGE: OnImportImage(); return TRUE;
    case ID_DOT_EDITOR: OnEditImage(); return TRUE;
    case ID_SCAN: OnScan(); return TRUE;
    case ID_STOCK_IMAGE: OnStockImage(); return TRUE;
    default: return FALSE;
    }
}

BOOL CGlyphoryView::OnUpdateOutputCommand(CCmdUI& ui)
{
    switch (ui.m_nID) {
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_DIRECT:
    case ID_FILE_PRINT_PREVIEW:
    case ID_EXPORT_JPEG:
    case ID_TIFF_EXPORT:
    case ID_TEXT_TO_IMAGE:
    case ID_IMPORT_IMAGE:
    case ID_SCAN:
    case ID_STOCK_IMAGE: return TRUE;
    case ID_DOT_EDITOR: ui.Enable(CanEditImage()); return TRUE;
    default: return FALSE;
    }
}

// --- proof print -------------------------------------------------------------------------------

void CGlyphoryView::DrawProofPage(CDC* dc)
{
    CStamper* face = GetFace();
    const int dpi = dc->GetDeviceCaps(LOGPIXELSX);
    if (!face || dpi <= 0)
        return;
    const double s = 0.01 / (25.4 / dpi);  // pixels per 0.01 mm
    const int d = int(100 / s);
    if (d < 1)
        return;
    dc->SetMapMode(MM_ANISOTROPIC);
    dc->SetViewportExt(100, 100);
    dc->SetWindowExt(d, d);
    const int w = face->m_nWidth, h = face->m_nHeight;
    SIZE pixels {w, h};
    dc->LPtoDP(&pixels);
    const POINT origin {Centred(dc->GetDeviceCaps(HORZRES), pixels.cx), Centred(dc->GetDeviceCaps(VERTRES), pixels.cy)};
    dc->SetViewportOrg(origin);

    DrawCropMarks(dc, w, h);
    DrawWatermark(dc, w, h);

    ClipToFace(dc, origin, pixels);
    {
        FlagScope output(RenderForOutput);
        RenderPass = 1;
        face->Draw(dc);
        RenderPass = 0;
        face->Draw(dc);
        face->DrawDateArea(dc);
    }
    dc->SelectClipRgn(nullptr);
}

void CGlyphoryView::OnFilePrint(BOOL direct)
{
    QPrinter printer(QPrinter::HighResolution);
    if (m_pDocument)
        printer.setDocName(m_pDocument->GetTitle());
    if (OnPreparePrinting(printer, direct))
        PrintProofPage(printer);
}

BOOL CGlyphoryView::OnPreparePrinting(QPrinter& printer, BOOL direct)
{
    // Without a printer of the system the direct print asks like the print command.
    if (direct && printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty())
        return TRUE;
    QPrintDialog dialog(&printer, window());
    return RunModal(dialog) == QDialog::Accepted ? TRUE : FALSE;
}

void CGlyphoryView::PrintProofPage(QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        AfxMessageBox(QStringLiteral("Failed to start print job."), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    {
        CPainterDC dc(&painter);
        OnDraw(&dc);
        dc.EndPage();
    }
    painter.end();
}

void CGlyphoryView::OnFilePrintPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    if (m_pDocument)
        printer.setDocName(m_pDocument->GetTitle());
    QPrintPreviewDialog preview(&printer, window());
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* page) { PrintProofPage(*page); });
    RunModal(preview);
}

// --- exports -----------------------------------------------------------------------------------

void CGlyphoryView::ExportJpeg(CDC* displayDc)
{
    CStamper* face = GetFace();
    if (!face || !m_pDocument)
        return;
    face->SelectAll(FALSE);
    Invalidate();

    const QString path = m_pDocument->GetPathName();
    QString name = path.mid(path.lastIndexOf(u'/') + 1);
    if (name.endsWith(QLatin1String("glf"), Qt::CaseSensitive))
        name = name.left(name.size() - 3) + QStringLiteral("jpg");
    if (name.isEmpty())
        name = m_pDocument->GetTitle();
    CFileDialog dialog(FALSE, QStringLiteral("jpg"), name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       QStringLiteral("JPEG file(*.jpg)|*.jpg||"));
    dialog.m_strInitialDir = ProfileFolderForDialog(AppSettings.FolderJPEG);
    if (dialog.DoModal() != IDOK)
        return;
    const QString target = dialog.GetPathName();

    const int w = face->m_nWidth, h = face->m_nHeight;
    CDC memory;
    CBitmap bitmap;
    memory.CreateCompatibleDC(displayDc);
    memory.SetMapMode(MM_ANISOTROPIC);
    memory.SetViewportExt(100, 100);
    memory.SetWindowExt(kJpegWindowExt, kJpegWindowExt);
    const int cw = ClampToInt((long long)w + 2 * kJpegMargin), ch = ClampToInt((long long)h + 2 * kJpegMargin);
    SIZE canvas {cw, ch};
    memory.LPtoDP(&canvas);
    bool written = false;
    if (bitmap.CreateCompatibleBitmap(displayDc, canvas.cx, canvas.cy)) {
        CBitmap* old = memory.SelectObject(&bitmap);
        memory.FillSolidRect(0, 0, cw, ch, RGB(255, 255, 255));
        SIZE pixels {w, h};
        memory.LPtoDP(&pixels);
        const POINT origin {Centred(canvas.cx, pixels.cx), Centred(canvas.cy, pixels.cy)};
        memory.SetViewportOrg(origin);
        DrawWatermark(&memory, w, h);
        DrawCropMarks(&memory, w, h);
        ClipToFace(&memory, origin, pixels);
        face->Draw(&memory);
        {
            FlagScope output(RenderForOutput), proof(RenderForProof);
            face->DrawDateArea(&memory);
        }
        memory.SelectClipRgn(nullptr);
        memory.SelectObject(old);

        if (KitImage image {IKDibFromBitmap(&bitmap, nullptr)}) {
            IKSetDpi(image.get(), kJpegDpi, kJpegDpi);
            const KitImage grey {IKConvertColor(image.get(), IK_CONVERT_GREY, 0, 0, 0, 0, "", "", "")};
            written = grey && IKJpegFileSave(target, grey.get(), 0, 100, 0, "", 0, "", "", "");
        }
    }
    if (!written)
        AfxMessageBox(NotWrittenText(target), MB_OK | MB_ICONEXCLAMATION);
}

void CGlyphoryView::OnExportTiff()
{
    CStamper* face = GetFace();
    if (!face || !m_pDocument)
        return;
    QString name = m_pDocument->GetTitle();
    name.remove(QStringLiteral(".glf"));
    name.remove(QStringLiteral(".tif"));
    if (name.isEmpty())
        name = face->m_strModel;
    const QString folder = AppSettings.FolderGlf + u'/';
    const QString path = folder + name + QStringLiteral(".tif");
    const QString caption = QStringLiteral("Export TIFF");
    // A file of that name (the picture the face came from, another face's export) is replaced only
    // when the operator says so, as the JPEG export's dialog asks.
    if (QFileInfo::exists(path)) {
        const QString question = QCoreApplication::translate("CGlyphoryView", "%1 already exists.\nDo you want to replace it?");
        if (Messages().Show(question.arg(QDir::toNativeSeparators(path)), MB_YESNO | MB_ICONEXCLAMATION, caption) != IDYES)
            return;
    }
    // Without a document folder the file would land in the root folder.
    if (QDir::isAbsolutePath(AppSettings.FolderGlf) && QDir().mkpath(folder) && m_pDocument->RenderFaceTiff(path, 600))
        Messages().Show(QStringLiteral("Completed.") + u'\n' + QDir::toNativeSeparators(path), MB_OK | MB_ICONINFORMATION,
                        caption);
    else
        Messages().Show(NotWrittenText(path), MB_OK | MB_ICONEXCLAMATION, caption);
}

// --- text to image -----------------------------------------------------------------------------

void CGlyphoryView::OnTextToImage()
{
    CStamper* face = GetFace();
    if (!face || !m_pDocument)
        return;
    std::vector<CItem*> texts;
    for (CItem* item : face->m_items)
        if (item->m_bSelected && item->m_nKind == kItemText)
            texts.push_back(item);
    if (texts.empty())
        return;
    m_pDocument->SaveUndoState(0);
    for (CItem* item : texts) {
        item->SelectAllChars(FALSE);
        std::unique_ptr<CBitmap> bitmap = TextBitmap(*item);
        // Only a text that became an image goes.
        if (bitmap && face->AddBitmapItem(bitmap.get(), 600, item->m_rect.left, item->m_rect.top))
            RemoveItem(item);
    }
    Invalidate();
}

// --- image commands ----------------------------------------------------------------------------

void CGlyphoryView::OnImportImage()
{
    CStamper* face = GetFace();
    if (!face || !m_pDocument)
        return;
    CImageImportDlg dialog(GetMainFrame());
    if (dialog.DoModal() == IDCANCEL)
        return;
    m_pDocument->SaveUndoState(0);
    if (!face->ImportImage(dialog.GetPreviewTempPath(), dialog.GetMode()))
        return;
    QFile::remove(CImageImportDlg::PreviewBmpPath());
    QFile::remove(CImageImportDlg::PreviewCropBmpPath());
    Invalidate();
    m_nMode = kModeSelect;
}

BOOL CGlyphoryView::CanEditImage() const
{
    const CStamper* face = GetFace();
    const CItem* item = face ? face->m_pCurrent : nullptr;
    return item && item->m_nKind == kItemImage && !item->m_bGreyImage && item->m_pImageBits &&
           item->m_nImageWidth > 0 && item->m_nImageHeight > 0 && item->m_rect.right != item->m_rect.left;
}

void CGlyphoryView::OnEditImage()
{
    CStamper* face = GetFace();
    if (!CanEditImage() || !m_pDocument)
        return;
    CItem* image = face->m_pCurrent;
    auto picture = std::make_unique<CBitmap>();
    if (!picture->CreateBitmap(image->m_nImageWidth, image->m_nImageHeight, 1, 1, nullptr) ||
        DWORD(image->m_nImageBytes) != picture->ByteCount() ||
        picture->SetBitmapBits(DWORD(image->m_nImageBytes), image->m_pImageBits) != picture->ByteCount())
        return;
    const int dpi = int(25.4 / (((image->m_rect.right - image->m_rect.left) / 100.0) / image->m_nImageWidth));

    CImageEditorDlg dialog(GetMainFrame());
    dialog.SetPicture(std::move(picture));
    if (dialog.DoModal() != IDOK)
        return;
    const std::unique_ptr<CBitmap> edited = dialog.TakePicture();
    if (!edited || edited->IsNull() || edited->BitsPixel() != 1)
        return;
    m_pDocument->SaveUndoState(0);
    const int left = image->m_rect.left, top = image->m_rect.top;
    RemoveItem(image);
    face->AddBitmapItem(edited.get(), dpi, left, top);
    Invalidate();
}

void CGlyphoryView::OnScan()
{
    CStamper* face = GetFace();
    if (!face || !m_pDocument)
        return;
    face->SelectAll(FALSE);
    Invalidate();
    CScanUtilityDlg dialog(GetMainFrame());
    if (dialog.DoModal() == IDCANCEL)
        return;
    // A scan that cannot be read is said so and leaves the face and its undo steps as they were.
    std::unique_ptr<CStamper> before = m_pDocument->TakeSnapshot();
    const QString scanned = CScanUtilityDlg::ScanImagePath();
    if (!face->ImportImageFile(scanned, TRUE))
        return;
    m_pDocument->SaveUndoState(std::move(before), 0);
    QFile::remove(scanned);
    Invalidate();
}

void CGlyphoryView::OnStockImage()
{
    CStamper* face = GetFace();
    if (!face || !m_pDocument)
        return;
    CStockImageDlg dialog(GetMainFrame());
    if (dialog.DoModal() == IDCANCEL)
        return;
    const QString chosen = dialog.GetChosenPath();
    if (chosen.isEmpty())
        return;
    // Never an older copy in place of the chosen picture.
    const QString copy = CStockImageDlg::MakeImportCopy(chosen);
    if (copy.isEmpty()) {
        const QString failed = QFileInfo(chosen).isReadable() ? CStockImageDlg::ImportCopyPath() : chosen;
        AfxMessageBox(stock::FileFailureText(failed), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // A stock picture that cannot be read is said so and leaves the undo steps as they were.
    std::unique_ptr<CStamper> before = m_pDocument->TakeSnapshot();
    if (face->ImportImageFile(copy, TRUE)) {
        if (face->m_nHeight < kStockFitHeight)
            face->FitImage();
        m_pDocument->SaveUndoState(std::move(before), 0);
    }
    QFile::remove(copy);
    Invalidate();
}
