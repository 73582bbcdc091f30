// Opening and saving through the real frame: one window per file however its path reaches it, and
// every road that asks for a name to save under showing the program's own Save As.
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>
#include <deque>
#include <functional>
#include <unistd.h>

#include "EditorFixture.h"
#include "app/CommandIds.h"
#include "app/ImageKitBinding.h"
#include "model/FaceFile.h"

namespace {

// The save dialog as the program makes it, looked at instead of shown: its caption, the name it
// proposes, its filters, its parent and icon; answered from a queue (none left: Cancel).
class LookAtFileDialogs : public FileDialogRunner {
public:
    LookAtFileDialogs() : m_previous(SetFileDialogRunner(this)) {}
    ~LookAtFileDialogs() override { SetFileDialogRunner(m_previous); }
    struct Seen {
        QString caption, name;
        QStringList filters;
        QWidget* parent;
        bool icon;
    };
    int Run(CFileDialog& d) override
    {
        const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(d);
        const auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        seen.push_back({dialog->windowTitle(), name ? name->text() : QStringLiteral("(no name field)"),
                        dialog->nameFilters(), dialog->parentWidget(), !dialog->windowIcon().isNull()});
        if (answers.empty())
            return IDCANCEL;
        d.m_strPathName = answers.front();
        answers.pop_front();
        return d.m_strPathName.isEmpty() ? IDCANCEL : IDOK;
    }
    std::vector<Seen> seen;
    std::deque<QString> answers;

private:
    FileDialogRunner* m_previous;
};

QByteArray FaceBytes(CStamper& face)
{
    CArchive ar;
    StoreFaceFile(ar, face);
    return ar.Bytes();
}

struct FileRoads : EditorFixture {
    DocumentFolder dir;

    void SetUp() override
    {
        EditorFixture::SetUp();
        theApp.m_RecentFiles = RecentFileList(4);
        AppSettings.FolderGlf = dir.Path();
        ShowFrame();
    }
    void TearDown() override
    {
        theApp.m_RecentFiles = RecentFileList(4);
        EditorFixture::TearDown();
    }
    // A command as its entry in the File menu runs it.
    void Menu(UINT id)
    {
        frame->UpdateCmdUI();
        QAction* action = Action(id);
        ASSERT_TRUE(action && action->isEnabled()) << id;
        action->trigger();
        Flush();
        QApplication::processEvents();
    }
    int Windows() const { return int(frame->MdiArea()->subWindowList().size()); }
    // A face of model M54 saved at path, whose first text item starts at left.
    void WriteFace(const QString& path, int left)
    {
        CGlyphoryDoc* doc = NewDocument();
        ASSERT_TRUE(doc);
        Face(doc).m_items.GetHead()->m_rect.left = left;
        ASSERT_TRUE(doc->OnSaveDocument(path));
        doc->OnCloseDocument();
        Flush();
    }
    // A white BMP of the size of model M54.
    void WritePicture(const char* name)
    {
        QImage picture(591, 260, QImage::Format_RGB32);
        picture.fill(Qt::white);
        ASSERT_TRUE(picture.save(dir.File(QString::fromLatin1(name)), "BMP"));
    }
    static int FirstLeft(CDocument* doc)
    {
        return static_cast<CGlyphoryDoc*>(doc)->m_pStamper->m_items.GetHead()->m_rect.left;
    }
};

TEST_F(FileRoads, FileOpenFindsTheWindowOfTheSameFileByAnyPath)
{
    // Glf/logo2.glf, reached through a link to its folder, a hard link and "..".
    ASSERT_TRUE(QDir(dir.Path()).mkpath("Glf") && QDir(dir.Path()).mkpath("elsewhere/sub"));
    const QString logo = dir.File("Glf/logo2.glf");
    WriteFace(logo, 100);
    WriteFace(dir.File("other.glf"), 300);
    ASSERT_TRUE(QFile::link(dir.File("Glf"), dir.File("elsewhere/link")));
    ASSERT_EQ(::link(QFile::encodeName(logo).constData(), QFile::encodeName(dir.File("Glf/hard.glf")).constData()), 0);
    theApp.m_RecentFiles = RecentFileList(4);

    ScriptedFileDialogs dialogs;
    dialogs.answers = {logo};
    Menu(ID_FILE_OPEN);
    ASSERT_EQ(DocManager().GetOpenDocumentCount(), 1);
    CDocument* doc = DocManager().GetDocuments()[0];
    static_cast<CGlyphoryDoc*>(doc)->SaveUndoState(0);  // edits of this window

    const QString sameFile[] = {
        dir.File("elsewhere/link/logo2.glf"),
        dir.File("Glf/hard.glf"),
        dir.File("Glf/../Glf/logo2.glf"),
        dir.File("elsewhere/link/../Glf/logo2.glf"),  // ".." leaves the folder the link points to
        dir.File("elsewhere/sub/../link/./logo2.glf"),
    };
    for (const QString& path : sameFile) {
        dialogs.answers = {path};
        Menu(ID_FILE_OPEN);
        EXPECT_EQ(DocManager().GetOpenDocumentCount(), 1) << path.toStdString();
        EXPECT_EQ(Windows(), 1) << path.toStdString();
        EXPECT_EQ(frame->MDIGetActive()->GetDocument(), doc);
        EXPECT_TRUE(doc->IsModified()) << "read again through " << path.toStdString();
    }
    // The window keeps the path it was opened by.
    EXPECT_EQ(doc->GetPathName(), logo);
    EXPECT_TRUE(sink.shown.empty()) << sink.Texts().join(u'\n').toStdString();

    // ".." after the link goes up from the folder it points to, where other.glf lies.
    dialogs.answers = {dir.File("elsewhere/link/../other.glf")};
    Menu(ID_FILE_OPEN);
    ASSERT_EQ(DocManager().GetOpenDocumentCount(), 2);
    CDocument* other = frame->MDIGetActive()->GetDocument();
    EXPECT_EQ(FirstLeft(other), 300);
    const QString otherPath = QFileInfo(dir.File("other.glf")).canonicalFilePath();
    EXPECT_EQ(other->GetPathName(), otherPath);
    EXPECT_TRUE(sink.shown.empty()) << sink.Texts().join(u'\n').toStdString();

    // The recent files hold one entry per file, under the path it was opened by last.
    EXPECT_EQ(theApp.m_RecentFiles.Paths(), (QStringList{otherPath, logo}));
    static_cast<CGlyphoryDoc*>(doc)->SetModifiedFlag(FALSE);
    DocManager().CloseAllDocuments();
    Flush();
    for (const QString& path : sameFile) {
        dialogs.answers = {path};
        Menu(ID_FILE_OPEN);
        ASSERT_EQ(DocManager().GetOpenDocumentCount(), 1) << path.toStdString();
        EXPECT_EQ(FirstLeft(DocManager().GetDocuments()[0]), 100);
        EXPECT_EQ(theApp.m_RecentFiles.Paths().size(), 2) << path.toStdString();
        EXPECT_EQ(theApp.m_RecentFiles.Paths().constFirst(), AfxFullPath(path));
        DocManager().CloseAllDocuments();
        Flush();
    }
}

TEST_F(FileRoads, EveryRoadThatAsksForANameShowsTheProgramsSaveAs)
{
    LoadImageKitLibraries(QStringLiteral(GLYPHORY_PROGRAM_DIR "/Lib/"));
    WritePicture("logo.bmp");
    WritePicture("LOGO.BMP");
    const QByteArray pictureBytes = dir.Read("LOGO.BMP");
    dir.Write("logo.glf", "another face");
    LanguageIndex = 6;
    SetThreadUILanguage(0x0407);

    // What File > Save As shows for a new face.
    LookAtFileDialogs dialogs;
    ASSERT_TRUE(NewDocument());
    Menu(ID_FILE_SAVE_AS);
    ASSERT_EQ(dialogs.seen.size(), 1u);
    const LookAtFileDialogs::Seen saveAs = dialogs.seen[0];
    EXPECT_EQ(saveAs.caption, "Speichern unter");
    EXPECT_EQ(saveAs.name, "M54");
    EXPECT_EQ(saveAs.filters, QStringList{"GLF file(*.glf) (*.glf)"});
    EXPECT_EQ(saveAs.parent, frame.get());
    EXPECT_TRUE(saveAs.icon);
    DocManager().CloseAllDocuments();
    Flush();

    const auto ctrlF4 = [this] {
        QTest::keyClick(frame->MDIGetActive()->GetActiveView(), Qt::Key_F4, Qt::ControlModifier);
        Flush();
    };
    struct Road {
        const char* name;
        const char* open;  // a picture to open as the face, or a new face
        int language;
        std::function<void()> run;
        int questions;  // the question to save answered Yes
        const char* proposed;
    } roads[] = {
        {"File > Save on a new face", nullptr, 6, [this] { Menu(ID_FILE_SAVE); }, 0, "M54"},
        {"File > Close, Yes", nullptr, 6, [this] { Menu(ID_FILE_CLOSE); }, 1, "M54"},
        {"File > Close in English, Yes", nullptr, 0, [this] { Menu(ID_FILE_CLOSE); }, 1, "M54"},
        {"Ctrl+F4, Yes", nullptr, 6, ctrlF4, 1, "M54"},
        {"Exit, Yes", nullptr, 6, [this] { Menu(ID_APP_EXIT); }, 1, "M54"},
        // logo.glf is another face: the first save asks for a name.
        {"File > Save on a face from logo.bmp", "logo.bmp", 6, [this] { Menu(ID_FILE_SAVE); }, 0, "logo"},
        {"File > Close on a face from logo.bmp, Yes", "logo.bmp", 6, [this] { Menu(ID_FILE_CLOSE); }, 1, "logo"},
        // A name in capitals keeps the picture's path.
        {"File > Save on a face from LOGO.BMP", "LOGO.BMP", 6, [this] { Menu(ID_FILE_SAVE); }, 0, "LOGO"},
        {"Exit on a face from LOGO.BMP, Yes", "LOGO.BMP", 0, [this] { Menu(ID_APP_EXIT); }, 1, "LOGO"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        if (!frame->isVisible()) {  // after Exit: the program again
            frame.reset();
            ShowFrame();
        }
        LanguageIndex = road.language;
        SetThreadUILanguage(road.language == 6 ? 0x0407 : 0x0409);
        CGlyphoryDoc* doc = nullptr;
        if (road.open) {
            doc = dynamic_cast<CGlyphoryDoc*>(DocManager().OpenDocumentFile(dir.File(QString::fromLatin1(road.open))));
            QApplication::processEvents();
            ActiveView()->repaint();  // the first paint names the face after its picture
        } else {
            doc = NewDocument();
        }
        ASSERT_TRUE(doc);
        doc->SaveUndoState(0);
        const QString target = dir.File(QStringLiteral("saved.glf"));
        QFile::remove(target);
        dialogs.seen.clear();
        dialogs.answers = {target};
        sink.shown.clear();
        sink.answers = {IDYES};
        road.run();
        EXPECT_EQ(int(sink.shown.size()), road.questions) << sink.Texts().join(u'\n').toStdString();
        ASSERT_EQ(dialogs.seen.size(), 1u);
        const LookAtFileDialogs::Seen& seen = dialogs.seen[0];
        EXPECT_EQ(seen.caption, road.language == 6 ? "Speichern unter" : "Save As");
        EXPECT_EQ(seen.name, road.proposed);
        EXPECT_EQ(seen.filters, saveAs.filters);
        EXPECT_EQ(seen.parent, frame.get());
        EXPECT_TRUE(seen.icon);
        // Saved where the operator chose, and nothing else written over.
        EXPECT_TRUE(QFile::exists(target));
        EXPECT_EQ(dir.Read("logo.glf"), "another face");
        EXPECT_EQ(dir.Read("LOGO.BMP"), pictureBytes);
        if (road.questions)
            EXPECT_EQ(DocManager().GetOpenDocumentCount(), 0);
        else
            EXPECT_EQ(doc->GetPathName(), target);
        DocManager().CloseAllDocuments();
        Flush();
    }
    FreeImageKitLibraries();
}

TEST_F(FileRoads, ASecondFaceFromOnePictureNeverReplacesTheFirstOnesSave)
{
    LoadImageKitLibraries(QStringLiteral(GLYPHORY_PROGRAM_DIR "/Lib/"));
    WritePicture("card.bmp");
    ScriptedFileDialogs dialogs;
    CGlyphoryDoc* faces[2] = {};
    for (CGlyphoryDoc*& face : faces) {
        face = dynamic_cast<CGlyphoryDoc*>(DocManager().OpenDocumentFile(dir.File("card.bmp")));
        ASSERT_TRUE(face);
        QApplication::processEvents();
        ActiveView()->repaint();
        EXPECT_EQ(face->GetPathName(), dir.File("card.glf"));
    }
    ASSERT_NE(faces[0], faces[1]);
    EXPECT_EQ(Windows(), 2);

    // The first saves beside the picture as card.glf; the second, named so too, asks for a name.
    faces[0]->SaveUndoState(0);
    faces[0]->OnCmdMsg(ID_FILE_SAVE);
    const QByteArray first = dir.Read("card.glf");
    ASSERT_EQ(first, FaceBytes(*faces[0]->m_pStamper));
    EXPECT_TRUE(dialogs.shown.empty());
    Face(faces[1]).m_items.GetHead()->m_rect.left = 700;
    faces[1]->SaveUndoState(0);
    dialogs.answers = {dir.File("card 2.glf")};
    faces[1]->OnCmdMsg(ID_FILE_SAVE);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].m_strFileName, "card");
    EXPECT_EQ(dir.Read("card.glf"), first);
    EXPECT_EQ(dir.Read("card 2.glf"), FaceBytes(*faces[1]->m_pStamper));
    EXPECT_FALSE(faces[1]->IsModified());

    // So does the Yes of the question to save.
    Face(faces[0]).m_items.GetHead()->m_rect.left = 900;
    DocManager().CloseAllDocuments();
    Flush();
    CGlyphoryDoc* again = dynamic_cast<CGlyphoryDoc*>(DocManager().OpenDocumentFile(dir.File("card.bmp")));
    ASSERT_TRUE(again);
    QApplication::processEvents();
    ActiveView()->repaint();
    again->SaveUndoState(0);
    sink.answers = {IDYES};
    dialogs.answers = {};
    EXPECT_FALSE(again->SaveModified());
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dir.Read("card.glf"), first);
    FreeImageKitLibraries();
}

}  // namespace
