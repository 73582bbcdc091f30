// The view's output: the proof page on a 600-dpi printing context and on paper (a PDF file through
// the print dialog), the print preview, the JPEG and TIFF exports, text to image, and the Import
// Image, Edit Image, Scan and Stock Image commands with their dialogs answered for the operator.
#include <QApplication>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QImageReader>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <cstring>

#include "acquire/ImageEditorDlg.h"
#include "acquire/ImageImportDlg.h"
#include "acquire/ScanUtilityDlg.h"
#include "acquire/StockImageDlg.h"
#include "app/CommandIds.h"
#include "app/DocManager.h"
#include "app/ImageKitBinding.h"
#include "editor/GlyphoryView.h"
#include "imaging/Tiff.h"
#include "platform/gdi/Gdi.h"
#include "tests/acquire/StockTestSupport.h"
#include "tests/editor/EditorFixture.h"

namespace {

// A printer's page of width x height pixels at dpi that logs what is drawn on it.
class PrinterPage : public CDC {
public:
    PrinterPage(int width, int height, int dpi)
    {
        m_surface.CreateBitmap(width, height, 1, 32, nullptr);
        std::memset(m_surface.Bits(), 0xFF, m_surface.ByteCount());
        AttachSurface(&m_surface, dpi, true);
        SetRecorder(&records);
    }
    ~PrinterPage() override { DeleteDC(); }
    bool Black(int x, int y) const
    {
        const BYTE* p = m_surface.Row(y) + x * 4;
        return p[0] == 0 && p[1] == 0 && p[2] == 0;
    }
    std::vector<GdiRecord> Of(const char* op) const
    {
        std::vector<GdiRecord> found;
        for (const GdiRecord& r : records)
            if (r.op == QLatin1String(op))
                found.push_back(r);
        return found;
    }
    std::vector<GdiRecord> records;
    CBitmap m_surface;
};

bool Same(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

// The pixels of a 1-bit image item: 1 for black.
bool ItemBlack(const CItem& item, int x, int y)
{
    const int stride = int(ImageRowBytes(item.m_nImageWidth, false));
    return !CTiff::GetMonoPixel(item.m_pImageBits, item.m_nImageWidth, item.m_nImageHeight, stride, x, y);
}

struct ViewOutput : EditorFixture {
    CGlyphoryDoc* doc = nullptr;

    void SetUp() override
    {
        EditorFixture::SetUp();
        LoadImageKitLibraries(QStringLiteral(GLYPHORY_PROGRAM_DIR "/Lib/"));
        savedSettings = AppSettings;
        AppSettings.FolderGlf = program.File("docs/Glf");
        AppSettings.FolderJPEG = program.File("docs/JPEG");
        AppSettings.FolderImage = program.File("images");
        ShowFrame();
        doc = NewDocument();
        ASSERT_TRUE(doc);
        doc->ChangeModel(QStringLiteral("M62"));
        ASSERT_EQ(Face().m_nWidth, 4900);
        ASSERT_EQ(Face().m_nHeight, 2400);
        QApplication::processEvents();
        doc->SetModifiedFlag(FALSE);
    }
    void TearDown() override
    {
        for (CDocument* open : DocManager().GetDocuments())
            open->SetModifiedFlag(FALSE);
        EditorFixture::TearDown();
        AppSettings = savedSettings;
        FreeImageKitLibraries();
    }
    CStamper& Face() { return *doc->m_pStamper; }
    CGlyphoryView* View() const { return ActiveView(); }
    // A key as the operator presses it, after the idle refresh of the command states.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        frame->UpdateCmdUI();
        View()->setFocus();
        QTest::keyClick(View(), key, modifiers);
    }
    // A filled rectangle, beyond the face by margin on every side.
    CItem* AddBlackRect(int margin)
    {
        auto* item = new CItem;
        item->m_nKind = kItemRectangle;
        item->m_rect = {-margin, -margin, Face().m_nWidth + margin, Face().m_nHeight + margin};
        item->m_bFill = TRUE;
        Face().m_items.AddTail(item);
        return item;
    }
    CItem* AddText(const QString& text, RECT rect, double size, int kind = kItemText)
    {
        auto* item = new CItem;
        item->m_nKind = kind;
        item->m_rect = rect;
        for (int i = -1; i < text.size(); ++i) {
            auto* c = new CChar;
            c->m_nCode = i < 0 ? 0 : text[i].unicode();
            c->m_strFace = QStringLiteral("Arial");
            c->m_dSize = c->m_dLeading = size;
            item->m_chars.AddTail(c);
        }
        Face().m_items.AddTail(item);
        return item;
    }
    // A 1-bit image item of width x height pixels at dpi, black inside the rectangle given.
    CItem* AddImage(int width, int height, int dpi, RECT black, POINT at)
    {
        CBitmap picture;
        picture.CreateBitmap(width, height, 1, 1, nullptr);
        CTiff::FillRectMono(picture, 0, 0, width, height, FALSE);
        CTiff::FillRectMono(picture, black.left, black.top, black.right, black.bottom, TRUE);
        EXPECT_TRUE(Face().AddBitmapItem(&picture, dpi, at.x, at.y));
        return Face().m_pCurrent;
    }
    std::vector<CItem*> Items(int kind)
    {
        std::vector<CItem*> found;
        for (CItem* item : Face().m_items)
            if (item->m_nKind == kind)
                found.push_back(item);
        return found;
    }
    int UndoSteps() const { return doc->m_UndoSnapshots.GetCount(); }

    CAppSettings savedSettings;
};

// --- the proof page ----------------------------------------------------------------------------

TEST_F(ViewOutput, ProofPageCentresTheFaceWithCropMarksAndWatermark)
{
    AddBlackRect(800);
    PrinterPage page(2000, 1400, 600);
    View()->OnDraw(&page);
    EXPECT_EQ(RenderForProof, 0);
    EXPECT_EQ(RenderForOutput, 0);

    // 49 x 24 mm at 600 dpi, centred on the printable area.
    const int fw = 1158, fh = 567, ox = (2000 - fw) / 2, oy = (1400 - fh) / 2;
    EXPECT_TRUE(page.Black(ox, oy));
    EXPECT_TRUE(page.Black(ox + fw - 1, oy + fh - 1));
    // Nothing of the face outside its rectangle: black there is a crop mark, on the face's edges.
    int marks = 0;
    for (int y = 0; y < 1400; ++y)
        for (int x = 0; x < 2000; ++x) {
            const bool inside = x >= ox && x < ox + fw && y >= oy && y < oy + fh;
            if (inside || !page.Black(x, y))
                continue;
            ++marks;
            EXPECT_TRUE(x == ox || x == ox + fw || y == oy || y == oy + fh) << x << ", " << y;
        }
    EXPECT_GT(marks, 8 * 100);

    const int w = 4900, h = 2400;
    const POINT expected[8][2] = {
        {{-500, 0}, {-50, 0}}, {{0, -500}, {0, -50}}, {{w + 500, 0}, {w + 50, 0}}, {{w, -500}, {w, -50}},
        {{-500, h}, {-50, h}}, {{0, h + 50}, {0, h + 500}}, {{w + 500, h}, {w + 50, h}}, {{w, h + 50}, {w, h + 500}},
    };
    const std::vector<GdiRecord> lines = page.Of("LineTo");
    ASSERT_GE(lines.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(Same(lines[i].points[0], expected[i][0]) && Same(lines[i].points[1], expected[i][1])) << i;
        EXPECT_EQ(lines[i].pen.elpWidth, 0u) << i;
        EXPECT_EQ(lines[i].pen.elpColor, RGB(0, 0, 0)) << i;
    }

    const std::vector<GdiRecord> texts = page.Of("TextOut");
    ASSERT_FALSE(texts.empty());
    const GdiRecord& mark = texts.front();
    EXPECT_EQ(mark.text, "PROOF");
    EXPECT_TRUE(Same(mark.points[0], POINT {2026, 776}));
    EXPECT_EQ(mark.font.lfHeight, -1200);
    EXPECT_EQ(mark.font.lfEscapement, 450);
    EXPECT_EQ(mark.font.lfFaceName, "Arial");
    EXPECT_EQ(mark.textAlign, UINT(TA_CENTER | TA_TOP));
    EXPECT_EQ(mark.textColor, RGB(196, 220, 220));
    EXPECT_EQ(mark.bkMode, TRANSPARENT);
}

TEST_F(ViewOutput, ADamagedFaceSizeGivesAProofPageAndAJpegOrItsMessage)
{
    // Faces far beyond any stamp: the proof page draws and the JPEG export writes the picture or
    // reports that it could not, without overflowing.
    for (const char* name : kDamagedFaceSizes) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(OpenCorpusDocument(name));
        ASSERT_GE(std::abs(double(View()->GetFace()->m_nWidth)), double(INT32_MAX));
        PrinterPage page(2000, 1400, 600);
        View()->OnDraw(&page);
        ScriptedFileDialogs files;
        const QString target = AppSettings.FolderJPEG + "/Damaged.jpg";
        files.answers = {target};
        sink.shown.clear();
        Key(Qt::Key_J, Qt::ControlModifier);
        EXPECT_EQ(files.shown.size(), 1u);
        EXPECT_EQ(QFile::exists(target), sink.shown.empty());
        QFile::remove(target);
    }
}

TEST_F(ViewOutput, WatermarkFollowsTheFaceSizeAndLanguage)
{
    struct Case {
        const char* model;
        int language;
        const char16_t* word;
        int height;
        POINT at;
    } cases[] = {
        {"M62", 0, u"PROOF", 1200, {2026, 776}},
        {"M82", 0, u"PROOF", 1000, {700 - 353, 700 - 353}},  // 14 mm round: the 10 mm minimum
        {"M62", 5, u"การตรวจสอบความถูกต้อง", 480, {2450 - 169, 1200 - 169}},
        {"M62", 3, u"ÉPREUVE", 1200, {2026, 776}},
        {"M62", 6, u"PROOF", 1200, {2026, 776}},
    };
    for (const Case& c : cases) {
        doc->ChangeModel(QString::fromLatin1(c.model));
        LanguageIndex = c.language;
        PrinterPage page(1000, 800, 600);
        View()->OnDraw(&page);
        const std::vector<GdiRecord> texts = page.Of("TextOut");
        ASSERT_FALSE(texts.empty()) << c.model;
        EXPECT_EQ(texts.front().text, QString::fromUtf16(c.word)) << c.model << c.language;
        EXPECT_EQ(texts.front().font.lfHeight, -c.height) << c.model << c.language;
        EXPECT_TRUE(Same(texts.front().points[0], c.at)) << c.model << c.language;
    }
}

// --- printing ----------------------------------------------------------------------------------

// The PDF's first page as a grey picture at 50 dpi, through poppler's pdftoppm.
QImage PdfPage(const QString& pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty())
        return QImage();
    QProcess run;
    run.start(tool, {"-r", "50", "-gray", "-singlefile", pdf, pdf + ".page"});
    if (!run.waitForFinished(60000) || run.exitCode() != 0)
        return QImage();
    return QImage(pdf + ".page.pgm");
}

TEST_F(ViewOutput, CtrlPPrintsTheProofPageThroughThePrintDialog)
{
    AddBlackRect(0);
    const QString pdf = program.File("proof.pdf");
    QString docName;
    ScriptedDialogs dialogs([&](QDialog& dialog) {
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        if (!print)
            return int(IDCANCEL);
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(pdf);
        docName = print->printer()->docName();
        return int(QDialog::Accepted);
    });
    Key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_EQ(docName, doc->GetTitle());
    EXPECT_EQ(RenderForProof, 0);
    ASSERT_TRUE(QFile::exists(pdf));

    const QImage page = PdfPage(pdf);
    ASSERT_FALSE(page.isNull()) << "pdftoppm (poppler-utils) is needed";
    // The face, black, at true size in the middle of the page: 49 mm are 96 pixels at 50 dpi.
    const int cy = page.height() / 2;
    int left = -1, right = -1;
    for (int x = 0; x < page.width(); ++x)
        if (qGray(page.pixel(x, cy)) < 100) {
            if (left < 0)
                left = x;
            right = x;
        }
    ASSERT_GE(left, 0);
    EXPECT_NEAR(right - left + 1, 96, 3);
    EXPECT_NEAR((left + right) / 2, page.width() / 2, 4);
    EXPECT_LT(qGray(page.pixel(page.width() / 2, cy)), 100);

    // Cancel prints nothing.
    QFile::remove(pdf);
    dialogs.answer = [](QDialog&) { return int(IDCANCEL); };
    frame->OnCommand(ID_FILE_PRINT);
    EXPECT_EQ(dialogs.shown, 2);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(ViewOutput, PreviewAndDirectPrintAreRouted)
{
    int pages = -1;
    ScriptedDialogs dialogs([&](QDialog& dialog) {
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog)) {
            auto* widget = preview->findChild<QPrintPreviewWidget*>();
            if (widget) {
                widget->updatePreview();
                pages = widget->pageCount();
            }
        }
        return int(IDCANCEL);
    });
    frame->OnCommand(ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(RenderForProof, 0);

    // Without a default printer the direct print asks for one.
    if (!QPrinterInfo::defaultPrinterName().isEmpty())
        GTEST_SKIP() << "a default printer exists; the direct print is not tried";
    frame->OnCommand(ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(dialogs.shown, 2);
}

// --- JPEG --------------------------------------------------------------------------------------

TEST_F(ViewOutput, JpegOfShopIsThePageAt150DpiInTheJpegFolder)
{
    AddBlackRect(0);
    Face().SelectAll(TRUE);
    doc->SetPathName(AppSettings.FolderGlf + "/Shop.glf", FALSE);
    const QString target = AppSettings.FolderJPEG + "/Shop.jpg";
    ScriptedFileDialogs files;
    files.answers = {target};
    Key(Qt::Key_J, Qt::ControlModifier);
    ASSERT_EQ(files.shown.size(), 1u);
    const CFileDialog& asked = files.shown[0];
    EXPECT_FALSE(asked.m_bOpenFileDialog);
    EXPECT_EQ(asked.m_strFileName, "Shop.jpg");
    EXPECT_EQ(asked.m_strDefExt, "jpg");
    EXPECT_EQ(asked.m_strFilter, "JPEG file(*.jpg)|*.jpg||");
    EXPECT_EQ(asked.m_dwFlags, DWORD(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
    EXPECT_EQ(asked.m_strInitialDir, AppSettings.FolderJPEG);
    EXPECT_EQ(Face().GetSelectedCount(), 0);
    EXPECT_TRUE(sink.shown.empty());
    EXPECT_FALSE(doc->IsModified());

    QImageReader reader(target);
    const QImage jpeg = reader.read();
    ASSERT_FALSE(jpeg.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(jpeg.size(), QSize(467, 319));
    EXPECT_EQ(jpeg.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(qRound(jpeg.dotsPerMeterX() * 0.0254), 150);
    // The face from pixel (89, 88), 289 x 142 pixels, in 15 mm of white.
    EXPECT_LT(qGray(jpeg.pixel(89, 88)), 64);
    EXPECT_LT(qGray(jpeg.pixel(89 + 288, 88 + 141)), 64);
    EXPECT_GT(qGray(jpeg.pixel(86, 100)), 192);
    EXPECT_GT(qGray(jpeg.pixel(89 + 292, 100)), 192);
    EXPECT_GT(qGray(jpeg.pixel(150, 85)), 192);
    EXPECT_GT(qGray(jpeg.pixel(2, 2)), 240);
}

TEST_F(ViewOutput, JpegOfAnM32FaceShowsItsDateWindowPlainGrey)
{
    // 54 x 34 mm: the page is 496 x 378 pixels, the 30 x 16 mm date window 177 x 94 of them in its
    // middle, drawn for the proof: one grey, without the screen's blue and its "DATE".
    doc->ChangeModel(QStringLiteral("M32"));
    const QString target = AppSettings.FolderJPEG + "/date.jpg";
    ScriptedFileDialogs files;
    files.answers = {target};
    Key(Qt::Key_J, Qt::ControlModifier);
    QImage jpeg;
    ASSERT_TRUE(jpeg.load(target));
    ASSERT_EQ(jpeg.size(), QSize(496, 378));
    int lowest = 255, highest = 0;
    for (int y = 189 - 35; y < 189 + 35; ++y)
        for (int x = 248 - 70; x < 248 + 70; ++x) {
            lowest = std::min(lowest, qGray(jpeg.pixel(x, y)));
            highest = std::max(highest, qGray(jpeg.pixel(x, y)));
        }
    EXPECT_GE(lowest, 195 - 8);
    EXPECT_LE(highest, 195 + 8);
    EXPECT_GT(qGray(jpeg.pixel(248, 189 + 60)), 240);  // the face below the window stays white
}

TEST_F(ViewOutput, JpegCancelWritesNothingAndAFailedWriteIsReported)
{
    ScriptedFileDialogs files;
    files.answers = {QString()};
    frame->OnCommand(ID_EXPORT_JPEG);
    ASSERT_EQ(files.shown.size(), 1u);
    // A new face offers its title.
    EXPECT_EQ(files.shown[0].m_strFileName, doc->GetTitle());
    EXPECT_EQ(QDir(AppSettings.FolderJPEG).entryList(QDir::Files), QStringList {});
    EXPECT_TRUE(sink.shown.empty());

    ASSERT_TRUE(QFile::setPermissions(AppSettings.FolderJPEG, kReachable));
    ASSERT_TRUE(QFile::setPermissions(program.File("docs"), kReachable));
    ASSERT_TRUE(QFile::setPermissions(program.Path(), kReachable | QFileDevice::WriteOwner));
    const QString target = AppSettings.FolderJPEG + "/face.jpg";
    files.answers = {target};
    {
        UnprivilegedFiles asNobody;
        frame->OnCommand(ID_EXPORT_JPEG);
    }
    QFile::setPermissions(AppSettings.FolderJPEG, kReachable | QFileDevice::WriteOwner);
    EXPECT_FALSE(QFile::exists(target));
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_TRUE(sink.shown[0].text.contains(target));
}

// --- TIFF --------------------------------------------------------------------------------------

TEST_F(ViewOutput, TiffExportWritesThePlainFaceIntoTheDocumentFolder)
{
    struct Case {
        const char* title;
        const char* model;
        const char* file;  // null: nothing written
    } cases[] = {
        {"Badge.glf", "M62", "Badge.tif"},
        {"", "M62", "M62.tif"},
        {"logo.tif", "M82", "logo.tif"},
        {"Card.glf", "X99", nullptr},  // a model in no table renders nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        QDir(AppSettings.FolderGlf).removeRecursively();
        sink.shown.clear();
        doc->SetTitle(QString::fromLatin1(c.title));
        Face().m_strModel = QString::fromLatin1(c.model);
        Key(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        ASSERT_EQ(sink.shown.size(), 1u);
        EXPECT_EQ(sink.shown[0].caption, "Export TIFF");
        if (!c.file) {
            EXPECT_NE(sink.shown[0].text, "Completed.");
            EXPECT_EQ(sink.shown[0].type & MB_ICONMASK, UINT(MB_ICONEXCLAMATION));
            EXPECT_EQ(QDir(AppSettings.FolderGlf).entryList(QDir::Files), QStringList {});
            continue;
        }
        EXPECT_EQ(sink.shown[0].text, "Completed.\n" + AppSettings.FolderGlf + "/" + c.file);
        EXPECT_EQ(sink.shown[0].type, UINT(MB_OK | MB_ICONINFORMATION));
        EXPECT_EQ(QDir(AppSettings.FolderGlf).entryList(QDir::Files), QStringList {c.file});
        CTiff tiff;
        ASSERT_TRUE(tiff.ReadTiffHeader(AppSettings.FolderGlf + "/" + c.file));
        EXPECT_EQ(tiff.m_nBitsPerSample, 1);
        EXPECT_EQ(tiff.GetXResolution(), 600);
    }
    EXPECT_FALSE(doc->IsModified());

    // Without a document folder nothing is written, not even into the root folder.
    sink.shown.clear();
    AppSettings.FolderGlf.clear();
    doc->SetTitle("Badge.glf");
    Face().m_strModel = "M62";
    frame->OnCommand(ID_TIFF_EXPORT);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_NE(sink.shown[0].text, "Completed.");
    EXPECT_FALSE(QFile::exists("/Badge.tif"));
}

TEST_F(ViewOutput, TiffExportOntoAnExistingFileAsksAndNoWritesNothing)
{
    // The picture the face was opened from, and an untitled face of the same model as another's.
    struct Case {
        const char* title;
        const char* file;
    } cases[] = {{"logo.glf", "logo.tif"}, {"", "M62.tif"}};
    Face().m_strModel = "M62";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QDir().mkpath(AppSettings.FolderGlf);
        const QString path = AppSettings.FolderGlf + "/" + c.file;
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the operator's picture");
        old.close();
        doc->SetTitle(QString::fromLatin1(c.title));
        const QString question = path + " already exists.\nDo you want to replace it?";

        sink.shown.clear();
        sink.answers = {IDNO};
        Key(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        ASSERT_EQ(sink.shown.size(), 1u);
        EXPECT_EQ(sink.shown[0].text, question);
        EXPECT_EQ(sink.shown[0].type, UINT(MB_YESNO | MB_ICONEXCLAMATION));
        EXPECT_EQ(sink.shown[0].caption, "Export TIFF");
        EXPECT_EQ(program.ReadFile(path.mid(program.Path().size())), "the operator's picture");

        sink.shown.clear();
        sink.answers = {IDYES};
        Key(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        EXPECT_EQ(sink.Texts(), (QStringList{question, "Completed.\n" + path}));
        CTiff tiff;
        EXPECT_TRUE(tiff.ReadTiffHeader(path));
    }
}

// --- text to image -----------------------------------------------------------------------------

TEST_F(ViewOutput, TextToImageConvertsSelectedTextAndKeepsWhatRunsPastTheBox)
{
    // A 20 x 8 mm box of the free layout whose one wide character runs past it on the right.
    CItem* text = AddText(QStringLiteral("W"), {1000, 500, 3000, 1300}, 70);
    text->m_nLayout = 0;
    text->m_chars.GetHead()->m_nAlign = 1;
    text->m_bSelected = TRUE;
    CItem* curved = AddText(QStringLiteral("ARC"), {500, 200, 4000, 2200}, 10, kItemCurvedText);
    curved->m_bSelected = TRUE;
    CItem* unselected = AddText(QStringLiteral("keep"), {200, 1600, 2200, 2200}, 10);
    const RECT curvedRect = curved->m_rect;
    const int steps = UndoSteps();

    Key(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(UndoSteps(), steps + 1);
    EXPECT_TRUE(doc->IsModified());
    const std::vector<CItem*> images = Items(kItemImage);
    ASSERT_EQ(images.size(), 1u);
    const CItem& image = *images[0];
    EXPECT_FALSE(image.m_bGreyImage);
    EXPECT_TRUE(image.m_bSelected);
    EXPECT_EQ(Face().m_pCurrent, &image);
    EXPECT_EQ(image.m_rect.left, 1000);
    EXPECT_EQ(image.m_rect.top, 500);
    // 8 mm at 600 dpi; the 472 pixels of the box and the 3 mm beyond it, cut after the last
    // black column.
    EXPECT_EQ(image.m_nImageHeight, 189);
    EXPECT_NEAR(image.m_nImageWidth, 543, 12);
    bool lastColumnBlack = false;
    for (int y = 0; y < image.m_nImageHeight; ++y)
        lastColumnBlack = lastColumnBlack || ItemBlack(image, image.m_nImageWidth - 1, y);
    EXPECT_TRUE(lastColumnBlack);
    EXPECT_EQ(image.m_rect.right - image.m_rect.left, int(image.m_nImageWidth * 25.4 / 600 * 100));

    // Curved text and unselected text stay as they were; the converted text is gone.
    const std::vector<CItem*> texts = Items(kItemText);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), text), 0);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), unselected), 1);
    ASSERT_EQ(Items(kItemCurvedText).size(), 1u);
    EXPECT_EQ(Items(kItemCurvedText)[0], curved);
    EXPECT_TRUE(curved->m_rect == curvedRect);

    // One undo step brings the text back.
    doc->Undo();
    EXPECT_EQ(Items(kItemImage).size(), 0u);
    ASSERT_EQ(Items(kItemText).size(), texts.size() + 1);
    int back = 0;
    for (const CItem* item : Items(kItemText))
        back += item->m_rect.left == 1000 && item->m_rect.top == 500;
    EXPECT_EQ(back, 1);

    // Nothing selected to convert: no step.
    Face().SelectAll(FALSE);
    const int after = UndoSteps();
    frame->OnCommand(ID_TEXT_TO_IMAGE);
    EXPECT_EQ(UndoSteps(), after);
}

TEST_F(ViewOutput, TextToImageSkipsATextTooLargeForOneBitmap)
{
    CItem* huge = AddText(QStringLiteral("A"), {0, 0, 90000, 1000}, 10);  // 90 cm: 21260 pixels
    huge->m_bSelected = TRUE;
    CItem* small = AddText(QStringLiteral("B"), {0, 1000, 1000, 1500}, 10);
    small->m_bSelected = TRUE;
    frame->OnCommand(ID_TEXT_TO_IMAGE);
    const std::vector<CItem*> texts = Items(kItemText);
    ASSERT_EQ(std::count(texts.begin(), texts.end(), huge), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), small), 0);
    EXPECT_EQ(Items(kItemImage).size(), 1u);
}

// --- image commands ----------------------------------------------------------------------------

TEST_F(ViewOutput, ImportImagePutsTheDialogsPictureOnTheFace)
{
    QDir().mkpath(AppSettings.FolderImage);
    QImage picture(120, 60, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 10; y < 50; ++y)
        for (int x = 20; x < 100; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 0));
    ASSERT_TRUE(picture.save(AppSettings.FolderImage + "/logo.png"));

    struct Case {
        bool halftone;
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.halftone ? "Halftone" : "Black and White");
        Face().DeleteAll();
        View()->m_nMode = kModeTextEdit;
        const int steps = UndoSteps();
        // The operator picks the picture and the mode, the previews are drawn, and OK.
        ScriptedDialogs dialogs([&](QDialog& dialog) {
            auto* import = qobject_cast<CImageImportDlg*>(&dialog);
            if (!import || import->m_listFiles->count() != 1)
                return int(IDCANCEL);
            import->show();
            QApplication::processEvents();
            import->m_listFiles->setCurrentRow(0);
            import->repaint();
            (c.halftone ? import->m_radioHalftone : import->m_radioBlackAndWhite)->click();
            import->repaint();
            return EndsWith(dialog, [&] { import->OnOK(); });
        });
        frame->OnCommand(ID_IMPORT_IMAGE);
        EXPECT_EQ(dialogs.shown, 1);
        EXPECT_EQ(UndoSteps(), steps + 1);
        EXPECT_TRUE(doc->IsModified());
        const std::vector<CItem*> images = Items(kItemImage);
        ASSERT_EQ(images.size(), 1u);
        const CItem& image = *images[0];
        EXPECT_EQ(image.m_nImageWidth, 120);
        EXPECT_EQ(image.m_nImageHeight, 60);
        EXPECT_EQ(bool(image.m_bGreyImage), c.halftone);
        if (c.halftone) {
            EXPECT_NEAR(image.m_rect.bottom - image.m_rect.top, Face().m_nHeight, 1);  // fitted to the face
        } else {
            EXPECT_TRUE(ItemBlack(image, 50, 30));
            EXPECT_FALSE(ItemBlack(image, 5, 5));
        }
        for (const char* work : {"PreviewTemp.tif", "PreviewTemp.bmp", "PreviewTempCrop.bmp"})
            EXPECT_FALSE(QFile::exists(program.File(work))) << work;
        EXPECT_EQ(View()->m_nMode, kModeSelect);
    }

    // Cancel: nothing.
    ScriptedDialogs cancel;
    const int steps = UndoSteps();
    frame->OnCommand(ID_IMPORT_IMAGE);
    EXPECT_EQ(cancel.shown, 1);
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_EQ(Items(kItemImage).size(), 1u);
}

TEST_F(ViewOutput, EditImageReplacesOnlyTheEditedPicture)
{
    CItem* other = AddImage(32, 32, 600, {0, 0, 32, 32}, {3000, 0});
    CItem* edited = AddImage(100, 50, 300, {30, 10, 70, 30}, {400, 300});
    other->m_bSelected = TRUE;
    ASSERT_TRUE(edited->m_bSelected);
    const int steps = UndoSteps();
    int handedIn = 0;
    ScriptedDialogs dialogs([&](QDialog& dialog) {
        auto* editor = qobject_cast<CImageEditorDlg*>(&dialog);
        if (!editor || !editor->Picture())
            return int(IDCANCEL);
        handedIn = editor->Picture()->Width();
        editor->OnAutoCrop();
        return EndsWith(dialog, [&] { editor->OnOK(); });
    });
    Key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_EQ(handedIn, 100);
    EXPECT_EQ(UndoSteps(), steps + 1);
    const std::vector<CItem*> images = Items(kItemImage);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0], other);
    const CItem& result = *images[1];
    EXPECT_EQ(Face().m_pCurrent, &result);
    EXPECT_EQ(result.m_nImageWidth, 40);
    EXPECT_EQ(result.m_nImageHeight, 20);
    EXPECT_EQ(result.m_rect.left, 400);
    EXPECT_EQ(result.m_rect.top, 300);
    // At the picture's own 300 dpi.
    EXPECT_EQ(result.m_rect.right - result.m_rect.left, int(40 * 25.4 / 300 * 100));
    EXPECT_TRUE(ItemBlack(result, 0, 0));

    // Cancel changes nothing.
    dialogs.answer = [](QDialog&) { return int(IDCANCEL); };
    frame->OnCommand(ID_DOT_EDITOR);
    EXPECT_EQ(dialogs.shown, 2);
    EXPECT_EQ(UndoSteps(), steps + 1);
    EXPECT_EQ(Items(kItemImage).size(), 2u);
}

TEST_F(ViewOutput, EditImageIsOffForTextGreyAndZeroWidthPictures)
{
    ScriptedDialogs dialogs;
    CItem* image = AddImage(16, 16, 600, {0, 0, 8, 8}, {0, 0});
    EXPECT_TRUE(frame->QueryCmdUI(ID_DOT_EDITOR).m_bEnabled);

    image->m_rect.right = image->m_rect.left;
    EXPECT_FALSE(frame->QueryCmdUI(ID_DOT_EDITOR).m_bEnabled);
    image->m_rect.right = image->m_rect.left + 100;
    image->m_bGreyImage = TRUE;
    EXPECT_FALSE(frame->QueryCmdUI(ID_DOT_EDITOR).m_bEnabled);
    image->m_bGreyImage = FALSE;
    Face().m_pCurrent = Items(kItemText).front();
    EXPECT_FALSE(frame->QueryCmdUI(ID_DOT_EDITOR).m_bEnabled);
    Key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialogs.shown, 0);
}

// SANE without a backend, so the Scan dialog lists nothing and reaches no device.
struct NoScanners {
    QTemporaryDir config;
    NoScanners()
    {
        QFile dll(config.filePath("dll.conf"));
        dll.open(QIODevice::WriteOnly);
        qputenv("SANE_CONFIG_DIR", QFile::encodeName(config.path()));
    }
    ~NoScanners() { qunsetenv("SANE_CONFIG_DIR"); }
};

TEST_F(ViewOutput, ScanImportsTheScannedFileAndDeletesIt)
{
    NoScanners scanners;
    CItem* text = Face().m_items.GetHead();
    text->m_bSelected = TRUE;
    const QString scanned = program.File("ScanImage.tif");
    bool deselected = false;
    ScriptedDialogs dialogs([&](QDialog& dialog) {
        if (!qobject_cast<CScanUtilityDlg*>(&dialog))
            return int(IDCANCEL);
        deselected = !text->m_bSelected;
        // What a scan leaves behind.
        CBitmap picture;
        picture.CreateBitmap(64, 32, 1, 1, nullptr);
        CTiff::FillRectMono(picture, 0, 0, 32, 32, FALSE);
        CTiff tiff;
        tiff.SaveMonoTiff(scanned, picture, 300);
        return int(IDOK);
    });
    const int steps = UndoSteps();
    Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_TRUE(deselected);
    EXPECT_EQ(UndoSteps(), steps + 1);
    ASSERT_EQ(Items(kItemImage).size(), 1u);
    const CItem& image = *Items(kItemImage)[0];
    EXPECT_EQ(image.m_nImageWidth, 64);
    EXPECT_EQ(image.m_nImageHeight, 32);
    EXPECT_FALSE(ItemBlack(image, 10, 10));
    EXPECT_TRUE(ItemBlack(image, 50, 10));
    EXPECT_FALSE(QFile::exists(scanned));

    // A scan that cannot be imported stays for the next one.
    dialogs.answer = [&](QDialog&) {
        QFile damaged(scanned);
        damaged.open(QIODevice::WriteOnly);
        damaged.write("II*\0 not a picture");
        return int(IDOK);
    };
    frame->OnCommand(ID_SCAN);
    EXPECT_EQ(Items(kItemImage).size(), 1u);
    EXPECT_TRUE(QFile::exists(scanned));
    QFile::remove(scanned);

    dialogs.answer = [](QDialog&) { return int(IDCANCEL); };
    const int before = UndoSteps();
    frame->OnCommand(ID_SCAN);
    EXPECT_EQ(UndoSteps(), before);
}

// A scan that left a file which cannot be read as a picture (damaged on the way, cut short) is
// said so, and the face keeps its items and its undo steps: no empty step, nothing changed.
TEST_F(ViewOutput, AScanThatCannotBeReadSaysSoAndTakesNoUndoStep)
{
    NoScanners scanners;
    const QString scanned = CScanUtilityDlg::ScanImagePath();
    const QByteArray tiffHeaderOnly("II*\0\x08\0\0\0", 8);
    const QByteArray damaged[] = {QByteArray("II*\0 not a picture", 18), QByteArray(), tiffHeaderOnly,
                                  QByteArray(4096, '\xff')};
    ScriptedDialogs dialogs;
    for (const QByteArray& bytes : damaged) {
        dialogs.answer = [&](QDialog&) {
            QFile file(scanned);
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
            return int(IDOK);
        };
        doc->SetModifiedFlag(FALSE);
        sink.shown.clear();
        const int steps = UndoSteps();
        const BOOL couldUndo = doc->CanUndo();
        const int items = int(Face().m_items.GetCount());
        Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        EXPECT_EQ(sink.Texts(), QStringList {QStringLiteral("This file cannot be imported!")})
            << bytes.toHex().left(40).constData();
        EXPECT_EQ(UndoSteps(), steps);
        EXPECT_EQ(doc->CanUndo(), couldUndo);
        EXPECT_EQ(int(Face().m_items.GetCount()), items);
        EXPECT_FALSE(doc->IsModified());
        QFile::remove(scanned);
    }
    EXPECT_EQ(dialogs.shown, int(std::size(damaged)));
}

// Scan without a scanner, through the real Scan dialog: the operator hears why nothing came, and
// the face has no new undo step.
TEST_F(ViewOutput, AScanThatBringsNoPictureSaysWhyAndTakesNoUndoStep)
{
    NoScanners scanners;
    bool listEmpty = false;
    ScriptedDialogs dialogs([&](QDialog& dialog) {
        auto& scan = dynamic_cast<CScanUtilityDlg&>(dialog);
        listEmpty = scan.m_comboScanner->count() == 0;
        scan.m_btnScan->click();
        return dialog.result();
    });
    const int steps = UndoSteps();
    const BOOL couldUndo = doc->CanUndo();
    Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_TRUE(listEmpty);
    EXPECT_EQ(sink.Texts(), QStringList {QStringLiteral("No scanner was found.")});
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_EQ(doc->CanUndo(), couldUndo);
    EXPECT_TRUE(Items(kItemImage).empty());
    EXPECT_FALSE(doc->IsModified());
}

// The operator picks the one stock image and presses OK.
int ChooseTheStockImage(QDialog& dialog)
{
    auto* stock = qobject_cast<CStockImageDlg*>(&dialog);
    if (!stock || stock->m_list->topLevelItemCount() != 1)
        return IDCANCEL;
    stock->m_list->setCurrentItem(stock->m_list->topLevelItem(0));
    return EndsWith(dialog, [&] { stock->m_btnOK->click(); });
}

TEST_F(ViewOutput, StockImageIsImportedThroughItsCopyAndFittedOnSmallFaces)
{
    const QString gli = program.File("Bin/Gli/seal.gli");
    WriteStockImage(gli, *SolidPicture(300, 200, true));
    ScriptedDialogs dialogs(ChooseTheStockImage);

    struct Case {
        const char* model;
        bool fitted;
    } cases[] = {{"M62", false}, {"M82", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        Face().DeleteAll();
        doc->ChangeModel(QString::fromLatin1(c.model));
        const int steps = UndoSteps();
        frame->OnCommand(ID_STOCK_IMAGE);
        EXPECT_EQ(UndoSteps(), steps + 1);
        ASSERT_EQ(Items(kItemImage).size(), 1u);
        const CItem& image = *Items(kItemImage)[0];
        EXPECT_EQ(image.m_nImageWidth, 300);
        EXPECT_EQ(image.m_nImageHeight, 200);
        const int width = image.m_rect.right - image.m_rect.left;
        if (c.fitted)
            EXPECT_EQ(width, Face().m_nWidth);  // 14 mm: the face's width
        else
            EXPECT_EQ(width, int(300 * 25.4 / 600 * 100));
        EXPECT_FALSE(QFile::exists(program.File("temp.gli")));
        EXPECT_EQ(ReadBytes(gli).left(2), "\xff\xff");
    }
}

// A damaged stock picture is said so and leaves the face and its undo steps as they were.
TEST_F(ViewOutput, AStockImageThatCannotBeReadSaysSoAndTakesNoUndoStep)
{
    ASSERT_TRUE(QDir().mkpath(program.File("Bin/Gli")));
    program.WriteFile("Bin/Gli/seal.gli", "II*\0 not a picture");
    bool listed = false;
    ScriptedDialogs dialogs([&](QDialog& dialog) {
        listed = qobject_cast<CStockImageDlg*>(&dialog)->m_list->topLevelItemCount() == 1;
        return ChooseTheStockImage(dialog);
    });
    doc->SetModifiedFlag(FALSE);
    const int steps = UndoSteps();
    const BOOL couldUndo = doc->CanUndo();
    frame->OnCommand(ID_STOCK_IMAGE);
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_TRUE(listed);
    EXPECT_EQ(sink.Texts(), QStringList {QStringLiteral("This file cannot be imported!")});
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_EQ(doc->CanUndo(), couldUndo);
    EXPECT_TRUE(Items(kItemImage).empty());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(QFile::exists(program.File("temp.gli")));
}

TEST_F(ViewOutput, StockImageStopsWhenItsCopyCannotBeMade)
{
    const QString gli = program.File("Bin/Gli/seal.gli");
    WriteStockImage(gli, *SolidPicture(300, 200, true));
    // An older copy of another picture, which must not come in instead.
    CTiff tiff;
    ASSERT_TRUE(tiff.SaveMonoTiff(program.File("temp.gli"), *SolidPicture(10, 10, true), 600));
    ScriptedDialogs dialogs(ChooseTheStockImage);
    for (const QString& folder : {program.Path(), program.File("Bin"), program.File("Bin/Gli")})
        ASSERT_TRUE(QFile::setPermissions(folder, kReachable));
    const int steps = UndoSteps();
    {
        UnprivilegedFiles asNobody;
        frame->OnCommand(ID_STOCK_IMAGE);
    }
    QFile::setPermissions(program.Path(), kReachable | QFileDevice::WriteOwner);
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_EQ(Items(kItemImage).size(), 0u);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_TRUE(sink.shown[0].text.contains("temp.gli"));
}

}  // namespace
