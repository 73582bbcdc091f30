// The stamp-face document: File New for each edition and the presets, File Open of .glf files and
// pictures, Save and Save As, the question to save changes, the model change and the keys.
#include <QImage>
#include <QImageWriter>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/ImageKitBinding.h"
#include "tests/model/DocumentTestFixture.h"
#include "tests/model/GlfBytes.h"
#include "tests/model/SampleFaces.h"

namespace {

using GlyphoryDoc = DocumentFixture;

TEST_F(GlyphoryDoc, NewDocumentForTheChosenModel)
{
    struct Case {
        int edition;
        const char* code;
        double width, height;  // as the picker returns them
        RECT face;             // width, height in 0.01 mm as right and bottom
        double size;           // of the text, points
        int bottom;            // of the text item
    } cases[] = {
        {kEditionStandard, "M55", 60, 4, {0, 0, 6000, 400}, 11, 399},  // one hundredth short
        {kEditionStandard, "M82", 14, 14, {0, 0, 1400, 1400}, 39, 1399},
        {kEditionStandard, "M61", 16, 48, {0, 0, 1600, 4800}, 45, 1599},  // portrait
        {kEditionLV, "M77", 100, 40, {0, 0, 10000, 4000}, 113, 4000},
        {kEditionPVN, "NEMBO2530", 30, 25, {0, 0, 3000, 2500}, 70, 2500},
        {kEditionPVN, "MW91", 46, 11.5, {0, 0, 4600, 1150}, 32, 1150},
    };
    for (const Case& c : cases) {
        UseEdition(c.edition);
        frame.defaultFontSelected = 0;
        CGlyphoryDoc* doc = New(QString::fromLatin1(c.code), c.width, c.height);
        ASSERT_TRUE(doc) << c.code;
        const CStamper& face = *doc->m_pStamper;
        EXPECT_EQ(face.m_strModel, c.code);
        EXPECT_EQ(face.m_nWidth, c.face.right) << c.code;
        EXPECT_EQ(face.m_nHeight, c.face.bottom) << c.code;
        EXPECT_EQ(face.m_nCanvasWidth, c.face.right + 1000);
        EXPECT_EQ(face.m_nCanvasHeight, c.face.bottom + 1000);
        EXPECT_EQ(face.m_dBorderWidth, c.width);
        EXPECT_EQ(face.m_dBorderHeight, c.height);
        ASSERT_EQ(face.m_items.GetCount(), 1) << c.code;
        CItem* item = face.m_items.GetHead();
        EXPECT_EQ(item->m_nKind, kItemText);
        EXPECT_TRUE(item->m_bAutoSize);
        EXPECT_FALSE(item->m_bSelected);
        EXPECT_EQ(face.m_pCurrent, item);
        EXPECT_EQ(item->m_pCaret, item->m_chars.GetHead());
        EXPECT_EQ(item->m_rect, (RECT{0, 0, c.face.right, c.bottom})) << c.code;
        const CChar* marker = item->m_chars.GetHead();
        EXPECT_EQ(marker->m_nCode, 0);
        EXPECT_EQ(marker->m_dSize, c.size) << c.code;
        EXPECT_EQ(marker->m_dLeading, c.size) << c.code;
        EXPECT_EQ(marker->m_nAlign, 2);
        EXPECT_EQ(doc->GetTitle(), c.code);
        EXPECT_TRUE(doc->GetPathName().isEmpty());
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(doc->m_bMaskOutsideFace, 0);
        EXPECT_EQ(frame.defaultFontSelected, 1);
    }
    EXPECT_TRUE(theApp.m_RecentFiles.Paths().isEmpty());
}

TEST_F(GlyphoryDoc, NewM32FaceHasATextBelowAndAboveTheDateWindow)
{
    CGlyphoryDoc* doc = New("M32", 54, 34);
    ASSERT_TRUE(doc);
    const CStamper& face = *doc->m_pStamper;
    ASSERT_EQ(face.m_items.GetCount(), 2);
    CItem* lower = face.m_items.GetHead();
    CItem* upper = face.m_items.GetTail();
    EXPECT_EQ(lower->m_rect, (RECT{0, 2500, 5400, 3400}));
    EXPECT_EQ(upper->m_rect, (RECT{0, 0, 5400, 900}));
    for (CItem* item : {lower, upper}) {
        EXPECT_FALSE(item->m_bSelected);
        EXPECT_EQ(item->m_chars.GetHead()->m_dSize, 96.0);
        EXPECT_EQ(item->m_chars.GetHead()->m_dLeading, 96.0);
        EXPECT_EQ(item->m_chars.GetHead()->m_nAlign, 2);
    }
    EXPECT_EQ(face.m_pCurrent, upper);  // typing starts above the window
    EXPECT_EQ(upper->m_pCaret, upper->m_chars.GetHead());
}

TEST_F(GlyphoryDoc, ShiftPresetsAndACancelledPicker)
{
    EXPECT_FALSE(New("M55", 60, 4) == nullptr);
    picker.next.reset();
    EXPECT_EQ(manager.OnFileNew(), nullptr);
    EXPECT_EQ(manager.GetOpenDocumentCount(), 1);  // the cancelled one is gone
    EXPECT_EQ(frame.defaultFontSelected, 1);

    struct Case {
        bool control;
        const char* title;
        RECT face, canvas, image;
        double borderWidth, borderHeight;
        int mask;
    } cases[] = {
        {false, "M77", {0, 0, 10000, 4000}, {0, 0, 11000, 5000}, {0, 0, 8669, 4004}, 100.0, 40.0, 1},
        {true, "DotCheck", {0, 0, 5690, 1905}, {0, 0, 6190, 2405}, {0, 0, 5689, 1905}, 56.9, 19.05, 0},
    };
    keys.shift = true;
    for (const Case& c : cases) {
        keys.control = c.control;
        picker.calls = 0;
        CGlyphoryDoc* doc = static_cast<CGlyphoryDoc*>(manager.OnFileNew());
        ASSERT_TRUE(doc) << c.title;
        const CStamper& face = *doc->m_pStamper;
        EXPECT_EQ(face.m_strModel, c.title);
        EXPECT_EQ(doc->GetTitle(), c.title);
        EXPECT_EQ((RECT{0, 0, face.m_nWidth, face.m_nHeight}), c.face) << c.title;
        EXPECT_EQ((RECT{0, 0, face.m_nCanvasWidth, face.m_nCanvasHeight}), c.canvas) << c.title;
        EXPECT_EQ(face.m_dBorderWidth, c.borderWidth);
        EXPECT_EQ(face.m_dBorderHeight, c.borderHeight);
        ASSERT_EQ(face.m_items.GetCount(), 1);
        EXPECT_EQ(face.m_items.GetHead()->m_nKind, kItemImage);
        EXPECT_EQ(face.m_items.GetHead()->m_rect, c.image) << c.title;
        EXPECT_EQ(doc->m_bMaskOutsideFace, c.mask);
        EXPECT_EQ(picker.calls, 0);
        // Neither code is a model of the standard table: a model change passes them by.
        doc->ChangeModel(c.title);
        EXPECT_EQ(face.m_nWidth, c.face.right);
    }
    EXPECT_EQ(frame.defaultFontSelected, 1);
}

TEST_F(GlyphoryDoc, OpeningGlfFiles)
{
    std::unique_ptr<CStamper> sample = MakeEveryKindFace();
    const QByteArray bytes = SaveFace(*sample);
    Write("face.glf", bytes);
    Write("v99.glf", GlfBytes().i32(99).b);
    Write("v901.glf", GlfBytes().i32(901).raw(bytes.mid(4)).b);
    Write("empty.glf", "");
    Write("damaged.glf", bytes.left(bytes.size() / 2));
    QByteArray v900 = bytes;
    v900[0] = char(0x84);
    v900[1] = char(0x03);
    Write("v900.GLF", v900);

    struct Case {
        const char* name;
        const char* message;  // null: opens
    } cases[] = {
        {"face.glf", nullptr},
        {"v900.GLF", nullptr},
        {"v99.glf", "This file cannot be opened!"},
        {"v901.glf", "This file cannot be opened!"},
        {"empty.glf", "This file cannot be opened!"},
        {"damaged.glf", "Unexpected file format."},
    };
    for (const Case& c : cases) {
        sink.shown.clear();
        CGlyphoryDoc* doc = Open(File(c.name));
        EXPECT_EQ(doc == nullptr, c.message != nullptr) << c.name;
        EXPECT_EQ(sink.Texts(), c.message ? QStringList{c.message} : QStringList()) << c.name;
        if (!doc)
            continue;
        EXPECT_EQ(doc->GetTitle(), c.name);
        EXPECT_EQ(doc->GetPathName(), File(c.name));
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(doc->m_UndoSnapshots.GetCount(), 0);
        EXPECT_EQ(SaveFace(*doc->m_pStamper), bytes) << c.name;
    }
    EXPECT_EQ(manager.GetOpenDocumentCount(), 2);
    EXPECT_EQ(theApp.m_RecentFiles.Paths(), (QStringList{File("v900.GLF"), File("face.glf")}));
}

TEST(PictureNames, OpenAsPicturesByTheirEnding)
{
    const char* pictures[] = {"a.tif", "a.TIFF", "a.Tiff", "a.bmp", "a.BMP", "a.jpg", "A.JpG", "a.jpeg", "a.JPEG",
                              "notif"};
    const char* others[] = {"a.glf", "a.GLF", "a.png", "a.tifx", "a.jpe", "a.bmp ", ""};
    for (const char* name : pictures)
        EXPECT_TRUE(IsPictureFileName(QString::fromLatin1(name))) << name;
    for (const char* name : others)
        EXPECT_FALSE(IsPictureFileName(QString::fromLatin1(name))) << name;
}

TEST_F(GlyphoryDoc, PictureModelBySizeThenByName)
{
    struct Case {
        int edition;
        int width, height;
        const char* name;
        const char* model;  // "" none
    } cases[] = {
        {kEditionStandard, 591, 260, "a.bmp", "M54"},   // exactly 25 x 11 mm at 600 dpi
        {kEditionStandard, 582, 251, "a.bmp", "M54"},   // 9 smaller
        {kEditionStandard, 592, 261, "a.bmp", "M54"},   // 1 larger
        {kEditionStandard, 581, 260, "a.bmp", ""},      // 10 smaller
        {kEditionStandard, 591, 262, "a.bmp", ""},      // 2 larger
        {kEditionStandard, 945, 260, "a.bmp", "M60"},   // M60 before MV60 of the same size
        {kEditionStandard, 331, 331, "a.bmp", "M82"},   // round, before MV66
        {kEditionStandard, 260, 591, "a.bmp", ""},      // not turned
        {kEditionStandard, 100, 100, "K74 logo.bmp", "M74"},
        {kEditionStandard, 100, 100, "/pictures/K60.jpg", "M60"},
        {kEditionStandard, 100, 100, "k74 logo.bmp", ""},  // case matters
        {kEditionStandard, 100, 100, "M62 stamp.jpg", "M62"},
        {kEditionStandard, 100, 100, "/K74/logo.bmp", ""},  // the name, not the folder
        {kEditionStandard, 100, 100, "K77.bmp", ""},        // no M77 in the standard table
        {kEditionLV, 100, 100, "K77.bmp", "M77"},
        {kEditionLV, 591, 260, "M54.bmp", ""},              // not an LV model
        {kEditionPVN, 708, 591, "a.bmp", "NEMBO2530"},
    };
    for (const Case& c : cases) {
        UseEdition(c.edition);
        EXPECT_EQ(FindModelForPicture(c.width, c.height, QString::fromLatin1(c.name)), c.model)
            << c.width << " x " << c.height << " " << c.name;
    }
}

// Pictures through the imaging kit.
struct PictureDocument : DocumentFixture {
    void SetUp() override
    {
        DocumentFixture::SetUp();
        LoadImageKitLibraries(QStringLiteral(GLYPHORY_PROGRAM_DIR "/Lib/"));
    }
    void TearDown() override
    {
        FreeImageKitLibraries();
        DocumentFixture::TearDown();
    }
    // A white picture with a black bar, in the format its name's ending says.
    QString Picture(const QString& name, int width, int height, const char* format)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int x = width / 4; x < width * 3 / 4; ++x)
            image.setPixel(x, height / 2, qRgb(0, 0, 0));
        EXPECT_TRUE(QImageWriter(File(name), format).write(image)) << name.toStdString();
        return File(name);
    }
};

TEST_F(PictureDocument, PicturesBecomeAFaceOfTheirModel)
{
    struct Case {
        int edition;
        const char* name;
        const char* format;
        int width, height;
        const char* model;
        int faceWidth, faceHeight;
    } cases[] = {
        {kEditionStandard, "logo.bmp", "bmp", 591, 260, "M54", 2500, 1100},
        {kEditionStandard, "logo.TIF", "tiff", 1417, 94, "M55", 6000, 400},
        {kEditionStandard, "K74 standing.jpeg", "jpeg", 300, 700, "M74", 2800, 7800},  // turned
        {kEditionStandard, "square.Tiff", "tiff", 331, 331, "M82", 1400, 1400},
        {kEditionLV, "K77 wide.JPG", "jpeg", 50, 20, "M77", 10000, 4000},
    };
    for (const Case& c : cases) {
        UseEdition(c.edition);
        sink.shown.clear();
        const QString path = Picture(c.name, c.width, c.height, c.format);
        EXPECT_EQ(CGlyphoryDoc::GetImagePixelSize(path), (SIZE{c.width, c.height})) << c.name;
        CGlyphoryDoc* doc = Open(path);
        ASSERT_TRUE(doc) << c.name;
        const CStamper& face = *doc->m_pStamper;
        EXPECT_EQ(face.m_strModel, c.model);
        EXPECT_EQ(face.m_nWidth, c.faceWidth) << c.name;
        EXPECT_EQ(face.m_nHeight, c.faceHeight) << c.name;
        EXPECT_EQ(face.m_nCanvasWidth, c.faceWidth + 1000);
        EXPECT_EQ(face.m_nCanvasHeight, c.faceHeight + 1000);
        // The picture, centred and deselected.
        ASSERT_EQ(face.m_items.GetCount(), 1) << c.name;
        const CItem* image = face.m_items.GetHead();
        EXPECT_EQ(image->m_nKind, kItemImage);
        EXPECT_EQ(image->m_nImageWidth, c.width);
        EXPECT_FALSE(image->m_bSelected);
        EXPECT_EQ(face.m_pCurrent, nullptr);
        EXPECT_EQ(image->m_rect.left, (c.faceWidth - image->m_rect.Width()) / 2) << c.name;
        EXPECT_EQ(image->m_rect.top, (c.faceHeight - image->m_rect.Height()) / 2) << c.name;
        // The path and title of the picture, the edition as it was.
        EXPECT_EQ(doc->GetPathName(), path);
        EXPECT_EQ(doc->GetTitle(), c.name);
        EXPECT_EQ(Edition, c.edition);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_TRUE(sink.shown.empty());
        EXPECT_FALSE(QFile::exists(program.File("Temp.tif")));
    }
}

TEST_F(PictureDocument, PicturesWithoutAModelSayWhyAndUnreadableOnesOpenNothing)
{
    Picture("odd size.bmp", 500, 500, "bmp");
    Write("broken.jpg", "not a picture");
    Write("png inside.bmp", QByteArray());
    QImageWriter(File("png inside.bmp"), "png").write(QImage(591, 260, QImage::Format_RGB32));
    // A work file of an earlier probe is not measured in place of the picture.
    program.WriteFile("Temp.tif", QByteArray("stale"));
    EXPECT_EQ(CGlyphoryDoc::GetImagePixelSize(File("broken.jpg")), SIZE{});
    // A FIFO is not read (this test holds its writer, so a reader would wait for ever).
    ASSERT_EQ(::mkfifo(QFile::encodeName(File("pipe.jpg")).constData(), 0600), 0);
    const int writer = ::open(QFile::encodeName(File("pipe.jpg")).constData(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    struct Case {
        const char* name;
        QString message;
    } cases[] = {
        {"odd size.bmp", "No stamp model fits " + File("odd size.bmp") + " (500 x 500 pixels)."},
        {"broken.jpg", "This file cannot be imported!"},
        {"missing.tif", "This file cannot be imported!"},
        {"pipe.jpg", "Access to " + File("pipe.jpg") + " was denied."},
    };
    for (const Case& c : cases) {
        sink.shown.clear();
        EXPECT_EQ(Open(File(c.name)), nullptr) << c.name;
        EXPECT_EQ(sink.Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.name;
        // The probe's grey work file, as large as the picture, does not stay.
        EXPECT_FALSE(QFile::exists(program.File("Temp.tif"))) << c.name;
    }
    ::close(writer);
    EXPECT_EQ(manager.GetOpenDocumentCount(), 0);
    sink.shown.clear();
    // The ending decides the road, the kit reads what is inside.
    CGlyphoryDoc* doc = Open(File("png inside.bmp"));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->m_pStamper->m_strModel, "M54");

    // Without the kit every picture fails the same way.
    FreeImageKitLibraries();
    EXPECT_EQ(CGlyphoryDoc::GetImagePixelSize(File("png inside.bmp")), SIZE{});
    manager.CloseAllDocuments();
    EXPECT_EQ(Open(File("png inside.bmp")), nullptr);
    EXPECT_EQ(sink.Texts(), QStringList {QStringLiteral("This file cannot be imported!")});
}

TEST_F(PictureDocument, SavingNeverWritesOverThePicture)
{
    // The view renames "logo.bmp" to ".glf" on its first paint, but not "LOGO.BMP".
    for (int language : {0, 6}) {
        LanguageIndex = language;
        const QString path = Picture("LOGO.BMP", 591, 260, "bmp");
        const QByteArray picture = Read("LOGO.BMP");
        CGlyphoryDoc* doc = Open(path);
        ASSERT_TRUE(doc);
        doc->SaveUndoState(0);
        sink.answers = {IDYES};
        dialogs.answers = {File("LOGO.glf")};
        EXPECT_TRUE(doc->SaveModified());
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(dialogs.shown.back().m_strFileName, "LOGO");
        EXPECT_EQ(Read("LOGO.BMP"), picture);
        EXPECT_EQ(Read("LOGO.glf"), SaveFace(*doc->m_pStamper));
        EXPECT_EQ(doc->GetPathName(), File("LOGO.glf"));
        manager.CloseAllDocuments();
    }
}

TEST_F(GlyphoryDoc, SaveOverTheSameDocumentSavedByAnotherEditionAsks)
{
    // Two editions with Badge.glf open: the other one has saved its face since this one read it.
    CGlyphoryDoc* other = New("M54", 25, 11);
    ASSERT_TRUE(other);
    dialogs.answers = {File("Badge.glf")};
    other->OnFileSave();
    CDocManager secondEdition;
    secondEdition.AddDocTemplate(MakeGlyphoryDocTemplate());
    auto* doc = static_cast<CGlyphoryDoc*>(secondEdition.OpenDocumentFile(File("Badge.glf")));
    ASSERT_TRUE(doc);
    other->m_pStamper->m_items.GetHead()->m_rect.OffsetRect(100, 0);
    other->SetModifiedFlag();
    other->OnCmdMsg(ID_FILE_SAVE);
    const QByteArray theirs = Read("Badge.glf");
    ASSERT_EQ(theirs, SaveFace(*other->m_pStamper));

    doc->SaveUndoState(0);
    sink.answers = {IDNO};
    doc->OnCmdMsg(ID_FILE_SAVE);
    EXPECT_EQ(sink.Texts(), QStringList{File("Badge.glf") +
                                        " has changed on disk since it was opened or last saved here. Save over it?"});
    EXPECT_EQ(Read("Badge.glf"), theirs);
    EXPECT_TRUE(doc->IsModified());
    sink.shown.clear();
    sink.answers = {IDYES};
    doc->OnCmdMsg(ID_FILE_SAVE);
    EXPECT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(Read("Badge.glf"), SaveFace(*doc->m_pStamper));
    EXPECT_FALSE(doc->IsModified());
    secondEdition.RemoveAllTemplates();
}

TEST_F(GlyphoryDoc, SaveAsStartsInTheDocumentFolderMadeOnFirstUse)
{
    CGlyphoryDoc* doc = New("M55", 60, 4);
    ASSERT_TRUE(doc);
    AppSettings.FolderGlf = File("Quarnefold/Glf");
    doc->OnCmdMsg(ID_FILE_SAVE_AS);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].m_strInitialDir, File("Quarnefold/Glf"));
    EXPECT_TRUE(QDir(File("Quarnefold/Glf")).exists());
}

TEST_F(GlyphoryDoc, SaveAndSaveAs)
{
    CGlyphoryDoc* doc = New("M55", 60, 4);
    ASSERT_TRUE(doc);
    doc->SaveUndoState(0);
    ASSERT_TRUE(doc->IsModified());

    // Without a path Save is Save As, proposing the title on the document folder.
    dialogs.answers = {File("first.glf")};
    doc->OnCmdMsg(ID_FILE_SAVE);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const CFileDialog& shown = dialogs.shown[0];
    EXPECT_FALSE(shown.m_bOpenFileDialog);
    EXPECT_EQ(shown.m_strFileName, "M55");
    EXPECT_EQ(shown.m_strDefExt, "glf");
    EXPECT_EQ(shown.m_strFilter, "GLF file(*.glf)|*.glf||");
    EXPECT_EQ(shown.NameFilters(), QStringList{"GLF file(*.glf) (*.glf)"});
    EXPECT_EQ(shown.m_dwFlags, DWORD(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
    EXPECT_EQ(shown.m_strInitialDir, dir.Path());
    EXPECT_EQ(doc->GetPathName(), File("first.glf"));
    EXPECT_EQ(doc->GetTitle(), "first.glf");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(Read("first.glf"), SaveFace(*doc->m_pStamper));
    EXPECT_EQ(theApp.m_RecentFiles.Paths(), QStringList{File("first.glf")});

    // A path ending in "glf" is saved to without asking and without touching the recent files.
    doc->m_pStamper->m_items.GetHead()->m_rect.OffsetRect(10, 10);
    doc->SetModifiedFlag();
    doc->OnCmdMsg(ID_FILE_SAVE);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(Read("first.glf"), SaveFace(*doc->m_pStamper));
    EXPECT_FALSE(doc->IsModified());

    // Save As to a name in capitals; Save then asks again, and a cancel writes nothing.
    dialogs.answers = {File("Second.GLF")};
    doc->OnCmdMsg(ID_FILE_SAVE_AS);
    EXPECT_EQ(dialogs.shown.back().m_strFileName, "first");
    EXPECT_EQ(doc->GetPathName(), File("Second.GLF"));
    EXPECT_EQ(theApp.m_RecentFiles.Paths(), (QStringList{File("Second.GLF"), File("first.glf")}));
    const QByteArray saved = Read("Second.GLF");
    doc->m_pStamper->m_items.GetHead()->m_rect.OffsetRect(10, 10);
    doc->OnFileSave();
    EXPECT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown.back().m_strFileName, "Second");
    EXPECT_EQ(Read("Second.GLF"), saved);
    EXPECT_EQ(doc->GetPathName(), File("Second.GLF"));

    // The proposed name ends before the title's last dot.
    for (const auto& [title, proposed] : {std::pair{"a.b.c", "a.b"}, {"abc", "abc"}, {".glf", ""}}) {
        doc->SetTitle(title);
        doc->OnFileSaveAs();
        EXPECT_EQ(dialogs.shown.back().m_strFileName, proposed) << title;
    }
}

TEST_F(GlyphoryDoc, SaveAsIntoAReadOnlyFolderKeepsTheOldFileAndPath)
{
    CGlyphoryDoc* doc = New("M54", 25, 11);
    ASSERT_TRUE(doc);
    dialogs.answers = {File("kept.glf")};
    doc->OnFileSaveAs();
    ASSERT_EQ(doc->GetPathName(), File("kept.glf"));
    QDir(dir.Path()).mkdir("ro");
    Write("ro/old.glf", "old bytes");
    QFile::setPermissions(File("ro"), kReachable);

    doc->SaveUndoState(0);
    dialogs.answers = {File("ro/old.glf")};
    {
        UnprivilegedFiles nobody;
        doc->OnFileSaveAs();
    }
    EXPECT_EQ(sink.Texts(), QStringList{"Access to " + File("ro/old.glf") + " was denied."});
    EXPECT_EQ(Read("ro/old.glf"), "old bytes");
    EXPECT_EQ(QDir(File("ro")).entryList(QDir::Files), QStringList{"old.glf"});
    EXPECT_EQ(doc->GetPathName(), File("kept.glf"));
    EXPECT_EQ(doc->GetTitle(), "kept.glf");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(theApp.m_RecentFiles.Paths(), QStringList{File("kept.glf")});
    QFile::setPermissions(File("ro"), kReachable | QFileDevice::WriteOwner);
}

TEST_F(GlyphoryDoc, TheSaveQuestionInEachLanguage)
{
    const QString title = QStringLiteral("50%s off %1");  // taken as it is
    const QString questions[] = {
        {},
        QStringLiteral("¿Guardar cambios en 50%s off %1?"),
        QStringLiteral("Salvare le modifiche su 50%s off %1?"),
        QStringLiteral("Enregistrer les modifications sur 50%s off %1\u00A0?"),
        QStringLiteral("؟50%s off %1 هل تريد حفظ التغييرات إلى"),
        QStringLiteral("บันทึกการเปลี่ยนแปลง 50%s off %1 หรือไม่?"),
        QStringLiteral("Änderungen an 50%s off %1 speichern?"),
    };
    for (int language = 0; language <= 7; ++language)
        EXPECT_EQ(SaveChangesQuestion(language, title), language <= 6 ? questions[language] : QString());

    for (int language = 1; language <= 6; ++language) {
        LanguageIndex = language;
        struct Answer {
            int answer;
            BOOL result;
            bool saved;
        } answers[] = {{IDYES, TRUE, true}, {IDNO, TRUE, false}, {IDCANCEL, FALSE, false}};
        for (const Answer& a : answers) {
            CGlyphoryDoc* doc = New("M54", 25, 11);
            ASSERT_TRUE(doc);
            doc->SetTitle(title);
            doc->SaveUndoState(0);
            sink.shown.clear();
            sink.answers = {a.answer};
            dialogs.answers = {File("answered.glf")};
            QFile::remove(File("answered.glf"));
            EXPECT_EQ(doc->SaveModified(), a.result) << language << " " << a.answer;
            ASSERT_EQ(sink.shown.size(), 1u);
            EXPECT_EQ(sink.shown[0].text, questions[language]);
            EXPECT_EQ(sink.shown[0].type, UINT(MB_YESNOCANCEL | MB_ICONQUESTION));
            EXPECT_EQ(sink.shown[0].caption, "Inkrune Thermal Machine");
            EXPECT_EQ(QFile::exists(File("answered.glf")), a.saved);
            EXPECT_EQ(doc->IsModified(), !a.saved);
            manager.CloseAllDocuments();
        }
    }

    // English, and indexes without a text of their own, ask the framework's question; a Yes whose
    // save is cancelled keeps the document open.
    for (int language : {0, 9}) {
        LanguageIndex = language;
        CGlyphoryDoc* doc = New("M54", 25, 11);
        doc->SaveUndoState(0);
        sink.shown.clear();
        sink.answers = {IDYES};
        dialogs.answers = {};
        EXPECT_FALSE(doc->SaveModified());
        EXPECT_EQ(sink.Texts(), QStringList{"Save changes to M54?"});
        // The program's own Save As, as File > Save As shows it.
        EXPECT_EQ(dialogs.shown.back().m_strFileName, "M54");
        EXPECT_EQ(dialogs.shown.back().m_strFilter, "GLF file(*.glf)|*.glf||");
        EXPECT_TRUE(dialogs.shown.back().m_strTitle.isEmpty());
        manager.CloseAllDocuments();
    }
    // Nothing is asked about an unmodified document.
    LanguageIndex = 3;
    sink.shown.clear();
    EXPECT_TRUE(New("M54", 25, 11)->SaveModified());
    EXPECT_TRUE(sink.shown.empty());
}

struct CountingView : CDocumentView {
    void OnUpdate(CDocumentView*) override { ++updates; }
    void DestroyFrame() override {}
    int updates = 0;
};

TEST_F(GlyphoryDoc, ChangeModelResizesTheFaceOnly)
{
    struct Case {
        const char* from;
        double width, height;
        const char* to;
        int faceWidth, faceHeight;
        const char* model;
    } cases[] = {
        {"M54", 25, 11, "M74", 7800, 2800, "M74"},
        {"M54", 11, 25, "M60", 1100, 4000, "M60"},  // stays portrait
        {"M82", 14, 14, "M61", 4800, 1600, "M61"},  // square counts as landscape
        {"M54", 25, 11, "M77", 2500, 1100, "M54"},  // not in the standard table
        {"M54", 25, 11, "DotCheck", 2500, 1100, "M54"},
        {"M54", 25, 11, "m74", 2500, 1100, "M54"},
    };
    for (const Case& c : cases) {
        CGlyphoryDoc* doc = New(c.from, c.width, c.height);
        ASSERT_TRUE(doc);
        CountingView view;
        doc->AddView(&view);
        CItem* item = doc->m_pStamper->m_items.GetHead();
        item->m_rect = RECT{3000, 3000, 9000, 9000};  // outside the face
        doc->m_pStamper->m_nBorder = 2;
        doc->ChangeModel(c.to);
        const CStamper& face = *doc->m_pStamper;
        EXPECT_EQ(face.m_strModel, c.model) << c.to;
        EXPECT_EQ(face.m_nWidth, c.faceWidth) << c.to;
        EXPECT_EQ(face.m_nHeight, c.faceHeight) << c.to;
        EXPECT_EQ(face.m_nCanvasWidth, c.faceWidth + 1000);
        EXPECT_EQ(face.m_dBorderWidth, c.faceWidth / 100.0);
        EXPECT_EQ(face.m_nBorder, 2);
        EXPECT_EQ(item->m_rect, (RECT{3000, 3000, 9000, 9000}));
        EXPECT_EQ(doc->m_UndoSnapshots.GetCount(), 0);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(view.updates, c.model == QLatin1String(c.to) ? 1 : 0) << c.to;
        doc->RemoveView(&view);
    }
}

TEST_F(GlyphoryDoc, ArrowKeysMoveTheSelectionAsOneUndoStep)
{
    CGlyphoryDoc* doc = New("M54", 25, 11);
    ASSERT_TRUE(doc);
    CStamper& face = *doc->m_pStamper;
    face.SelectAll(FALSE);
    for (int kind : {kItemLine, kItemRectangle, kItemEllipse})
        face.m_items.AddTail(MakeShapeItem(kind));
    std::vector<RECT> before;
    for (CItem* item : face.m_items) {
        item->m_bSelected = item->m_nKind != kItemText;
        before.push_back(item->m_rect);
    }
    doc->MoveSelection(10, 0);
    doc->MoveSelection(0, -10);
    int i = 0;
    for (CItem* item : face.m_items) {
        RECT moved = before[i++];
        if (item->m_bSelected)
            moved.OffsetRect(10, -10);
        EXPECT_EQ(item->m_rect, moved);
    }
    EXPECT_EQ(doc->m_UndoSnapshots.GetCount(), 2);
    doc->Undo();
    doc->Undo();
    i = 0;
    for (CItem* item : face.m_items)
        EXPECT_EQ(item->m_rect, before[i++]);

    // Nothing selected: nothing moves and no step is taken.
    face.SelectAll(FALSE);
    const int steps = doc->m_UndoSnapshots.GetCount();
    doc->MoveSelection(10, 0);
    EXPECT_EQ(doc->m_UndoSnapshots.GetCount(), steps);
}

TEST_F(GlyphoryDoc, ArrowKeysInTheEditedText)
{
    CGlyphoryDoc* doc = New("M54", 25, 11);
    ASSERT_TRUE(doc);
    CStamper& face = *doc->m_pStamper;
    CItem* text = face.m_items.GetHead();
    for (char16_t c : u"abc")
        if (c)
            text->m_chars.AddTail(MakeChar(c));
    CItem* shape = MakeShapeItem(kItemLine);
    shape->m_bSelected = TRUE;
    face.m_items.AddTail(shape);
    const RECT shapeRect = shape->m_rect;
    CChar* a = text->m_chars.At(1);
    CChar* b = text->m_chars.At(2);

    doc->MoveSelection(10, 0);  // the caret moves on, the selected line moves too
    EXPECT_EQ(text->m_pCaret, a);
    EXPECT_EQ(doc->m_UndoSnapshots.GetCount(), 1);
    keys.shift = true;
    doc->MoveSelection(10, 0);  // extends the selection over b
    EXPECT_EQ(text->m_pCaret, b);
    EXPECT_TRUE(b->m_bSelected);
    EXPECT_EQ(text->GetSelectedCharCount(), 1);
    keys.shift = false;
    doc->MoveSelection(10, 0);  // ends the selection, the caret stays, nothing after it moves
    EXPECT_EQ(text->m_pCaret, b);
    EXPECT_EQ(text->GetSelectedCharCount(), 0);
    RECT moved = shapeRect;
    moved.OffsetRect(20, 0);
    EXPECT_EQ(shape->m_rect, moved);
}

TEST_F(GlyphoryDoc, DeleteTakesOneUndoStepWhenSomethingGoes)
{
    CGlyphoryDoc* doc = New("M54", 25, 11);
    ASSERT_TRUE(doc);
    CStamper& face = *doc->m_pStamper;
    face.SelectAll(FALSE);
    doc->DeleteSelection();  // nothing to delete
    EXPECT_EQ(doc->m_UndoSnapshots.GetCount(), 0);
    EXPECT_EQ(face.m_items.GetCount(), 1);
    EXPECT_FALSE(doc->IsModified());

    face.m_items.GetHead()->m_bSelected = TRUE;
    doc->DeleteSelection();
    EXPECT_EQ(face.m_items.GetCount(), 0);
    EXPECT_EQ(doc->m_UndoSnapshots.GetCount(), 1);
    EXPECT_TRUE(doc->IsModified());
    doc->Undo();
    EXPECT_EQ(face.m_items.GetCount(), 1);
}

}  // namespace
