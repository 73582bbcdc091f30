// The document framework driven headless: opening with the command-line rule, activation of an
// open document, the recent-file list, safe saves, the framework's question and closing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "app/DocManager.h"
#include "app/GlyphoryApp.h"
#include "platform/archive.h"
#include "tests/app/DiskSeam.h"
#include "tests/app/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

// A document of one string.
class NoteDoc : public CDocument {
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << text;
            if (failStore)
                throw CArchiveException(CArchiveException::generic);
            return;
        }
        ar >> text;
    }
    void DeleteContents() override { text.clear(); }
    QString text;
    bool failStore = false;
};

struct TestView : CDocumentView {
    explicit TestView(CDocument& d) : doc(&d) { d.AddView(this); }
    void OnUpdate(CDocumentView*) override { ++updates; }
    void OnTitleChanged() override { titles << doc->GetTitle(); }
    void ActivateFrame() override { ++activations; }
    void DestroyFrame() override
    {
        destroyed = true;
        doc->RemoveView(this);
    }
    CDocument* doc;
    int updates = 0;
    int activations = 0;
    bool destroyed = false;
    QStringList titles;
};

QByteArray NoteBytes(const QString& text)
{
    CArchive ar;
    ar << text;
    return ar.Bytes();
}

struct DocumentFramework : ::testing::Test {
    TempProgramFolder program;
    DocumentFolder dir;
    RecordingSink sink;
    ScriptedFileDialogs dialogs;
    CDocManager manager;
    std::vector<std::unique_ptr<TestView>> views;

    void SetUp() override
    {
        theApp.m_RecentFiles = RecentFileList(4);
        auto t = std::make_unique<CMultiDocTemplate>(1, QStringLiteral("Note\nNote\nNote\nNote file(*.note)\n.note"),
                                                     [] { return std::make_unique<NoteDoc>(); });
        t->createFrame = [this](CDocument& d) {
            views.push_back(std::make_unique<TestView>(d));
            return true;
        };
        manager.AddDocTemplate(std::move(t));
    }
    void TearDown() override
    {
        manager.RemoveAllTemplates();
        theApp.m_RecentFiles = RecentFileList(4);
    }
    QString File(const QString& name) const { return dir.File(name); }
    void Write(const QString& name, const QByteArray& bytes) const { ASSERT_TRUE(dir.Write(name, bytes)); }
    QByteArray Read(const QString& name) const { return dir.Read(name); }
    NoteDoc* Open(const QString& text) { return static_cast<NoteDoc*>(manager.OpenDocumentFile(text)); }
};

TEST_F(DocumentFramework, PathsOpenAsTheyAreAndAnOpenDocumentIsActivated)
{
    Write("a b.note", NoteBytes("first"));
    struct Case {
        QString path;
        bool opens;
        QString message;
    } cases[] = {
        {File("a b.note"), true, {}},
        // Whatever follows a path is part of the name.
        {File("a b.note") + QStringLiteral(" extra"), false, File("a b.note extra") + " was not found."},
        {File("a b.note"), true, {}},
        {File("a b.note"), true, {}},
    };
    for (const Case& c : cases) {
        sink.shown.clear();
        NoteDoc* doc = Open(c.path);
        EXPECT_EQ(doc != nullptr, c.opens) << c.path.toStdString();
        EXPECT_EQ(sink.Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (doc) {
            EXPECT_EQ(doc->text, "first");
            EXPECT_EQ(doc->GetPathName(), File("a b.note"));
            EXPECT_EQ(doc->GetTitle(), "a b.note");
            EXPECT_FALSE(doc->IsModified());
        }
    }
    // One document, read once and activated by the later opens.
    ASSERT_EQ(manager.GetOpenDocumentCount(), 1);
    ASSERT_EQ(views.size(), 2u);  // the second frame belonged to the open that failed
    EXPECT_TRUE(views[1]->destroyed);
    EXPECT_EQ(views[0]->activations, 2);
    EXPECT_EQ(theApp.m_RecentFiles.Paths(), QStringList{File("a b.note")});
}

TEST_F(DocumentFramework, DoubleQuotesArePartOfTheName)
{
    // The quote rule of the command line is start-up's; the manager opens the name it is given.
    Write("say \"hi\".note", NoteBytes("quoted"));
    Write("say \"hi", NoteBytes("cut"));
    NoteDoc* doc = Open(File("say \"hi\".note"));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->text, "quoted");
    EXPECT_EQ(doc->GetPathName(), File("say \"hi\".note"));
    EXPECT_TRUE(sink.shown.empty());
}

TEST_F(DocumentFramework, FailedOpensReportAndLeaveNoDocument)
{
    Write("short.note", "\x05");
    Write("empty.note", "");
    QDir(dir.Path()).mkdir("folder.note");
    // A FIFO with a writer (this test), so that a reader that opened it would read nothing and
    // open an empty document rather than wait.
    ASSERT_EQ(::mkfifo(QFile::encodeName(File("pipe.note")).constData(), 0600), 0);
    const int writer = ::open(QFile::encodeName(File("pipe.note")).constData(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    struct Case {
        QString path;
        QString message;  // empty: opens
    } cases[] = {
        {File("missing.note"), File("missing.note") + " was not found."},
        {File("nofolder/x.note"), File("nofolder/x.note") + " contains an invalid path."},
        {File("folder.note"), "Access to " + File("folder.note") + " was denied."},
        {File("pipe.note"), "Access to " + File("pipe.note") + " was denied."},
        {"/dev/null", "Access to /dev/null was denied."},
        {File("short.note"), "Unexpected file format."},
        {File("empty.note"), QString()},  // an empty file is not read at all
    };
    for (const Case& c : cases) {
        sink.shown.clear();
        NoteDoc* doc = Open(c.path);
        EXPECT_EQ(doc == nullptr, !c.message.isEmpty()) << c.path.toStdString();
        EXPECT_EQ(sink.Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.path.toStdString();
        if (!sink.shown.empty()) {
            EXPECT_EQ(sink.shown[0].type, UINT(MB_OK | MB_ICONEXCLAMATION));
        }
    }
    ::close(writer);
    EXPECT_EQ(manager.GetOpenDocumentCount(), 1);
    EXPECT_EQ(theApp.m_RecentFiles.Paths(), QStringList{File("empty.note")});
}

TEST_F(DocumentFramework, RecentFilesKeepFourAndDropWhatNoLongerOpens)
{
    for (const char* name : {"1.note", "2.note", "3.note", "4.note", "5.note"}) {
        Write(name, NoteBytes(name));
        ASSERT_TRUE(Open(File(name)));
    }
    EXPECT_EQ(theApp.m_RecentFiles.Paths(),
              (QStringList{File("5.note"), File("4.note"), File("3.note"), File("2.note")}));
    manager.CloseAllDocuments();
    QFile::remove(File("4.note"));
    EXPECT_FALSE(manager.OnOpenRecentFile(1));
    EXPECT_EQ(theApp.m_RecentFiles.Paths(), (QStringList{File("5.note"), File("3.note"), File("2.note")}));
    ASSERT_TRUE(manager.OnOpenRecentFile(2));
    EXPECT_EQ(theApp.m_RecentFiles.Paths(), (QStringList{File("2.note"), File("5.note"), File("3.note")}));
}

TEST_F(DocumentFramework, FailedSavesLeaveTheOldFileAsItWas)
{
    QDir(dir.Path()).mkdir("ro");
    Write("ro/old.note", NoteBytes("old"));
    Write("old.note", NoteBytes("old"));
    QFile::setPermissions(File("ro"), kReachable);
    NoteDoc doc;
    doc.text = "new";
    doc.SetModifiedFlag();
    {
        UnprivilegedFiles nobody;
        EXPECT_FALSE(doc.OnSaveDocument(File("ro/old.note")));
    }
    EXPECT_EQ(sink.Texts(), QStringList{"Access to " + File("ro/old.note") + " was denied."});
    EXPECT_EQ(Read("ro/old.note"), NoteBytes("old"));

    doc.failStore = true;
    EXPECT_FALSE(doc.OnSaveDocument(File("old.note")));
    EXPECT_EQ(sink.Texts().last(), "Failed to save document.");
    EXPECT_EQ(Read("old.note"), NoteBytes("old"));
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files), QStringList{"old.note"});  // no temporary left
    EXPECT_TRUE(doc.IsModified());

    doc.failStore = false;
    EXPECT_TRUE(doc.OnSaveDocument(File("old.note")));
    EXPECT_EQ(Read("old.note"), NoteBytes("new"));
    EXPECT_FALSE(doc.IsModified());
    QFile::setPermissions(File("ro"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(DocumentFramework, AFullDiskIsReportedAsSuchAndTheFileStaysWhole)
{
    Write("old.note", NoteBytes("old"));
    NoteDoc doc;
    doc.text = QString(40000, u'x');
    for (const char* name : {"old.note", "new.note"}) {
        doc.SetModifiedFlag();
        sink.shown.clear();
        {
            DiskSeam disk(dir.Path());
            disk.FillAfter(4096);
            EXPECT_FALSE(doc.OnSaveDocument(File(name))) << name;
        }
        EXPECT_EQ(sink.Texts(), QStringList{"There is not enough space on the disk."}) << name;
        EXPECT_TRUE(doc.IsModified());
    }
    EXPECT_EQ(Read("old.note"), NoteBytes("old"));
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files), QStringList{"old.note"});
}

TEST_F(DocumentFramework, ASaveReachesTheDiskBeforeItReplacesTheFileAndTheFolderAfter)
{
    Write("old.note", NoteBytes("old"));
    NoteDoc doc;
    doc.text = "new";
    DiskSeam disk(dir.Path());
    ASSERT_TRUE(doc.OnSaveDocument(File("old.note")));
    EXPECT_EQ(Read("old.note"), NoteBytes("new"));
    const QStringList events = disk.Events();
    const qsizetype flushed = events.lastIndexOf("fsync file"), renamed = events.indexOf("rename old.note");
    ASSERT_GE(renamed, 0) << events.join(", ").toStdString();
    EXPECT_GT(renamed, flushed);
    EXPECT_GT(flushed, events.lastIndexOf("write", renamed));
    EXPECT_GT(events.indexOf("fsync folder", renamed), renamed) << events.join(", ").toStdString();
}

TEST_F(DocumentFramework, SavingOverAFileChangedSinceItWasReadOrWrittenAsks)
{
    Write("shared.note", NoteBytes("mine"));
    NoteDoc* doc = Open(File("shared.note"));
    ASSERT_TRUE(doc);
    // Another program (the other edition) saves the same document in between.
    auto otherSaves = [&](const char* text) {
        QSaveFile other(File("shared.note"));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write(NoteBytes(text));
        ASSERT_TRUE(other.commit());
    };
    otherSaves("theirs");
    doc->text = "mine, changed";
    doc->SetModifiedFlag();
    const QString question = File("shared.note") + " has changed on disk since it was opened or last saved here. Save over it?";

    // No: the other's file stays, this document stays modified, and closing is cancelled.
    sink.answers = {IDYES, IDNO};
    EXPECT_FALSE(doc->SaveModified());
    ASSERT_EQ(sink.Texts().size(), 2);
    EXPECT_EQ(sink.shown[1].text, question);
    EXPECT_EQ(sink.shown[1].type, UINT(MB_YESNO | MB_ICONEXCLAMATION));
    EXPECT_EQ(Read("shared.note"), NoteBytes("theirs"));
    EXPECT_TRUE(doc->IsModified());

    // Yes saves over it; the next save of an unchanged file asks nothing.
    sink.shown.clear();
    sink.answers = {IDYES};
    doc->OnFileSave();
    EXPECT_EQ(sink.Texts(), QStringList{question});
    EXPECT_EQ(Read("shared.note"), NoteBytes("mine, changed"));
    EXPECT_FALSE(doc->IsModified());
    sink.shown.clear();
    doc->SetModifiedFlag();
    doc->OnFileSave();
    EXPECT_TRUE(sink.shown.empty());

    // A change after this document's own save is seen as well.
    otherSaves("theirs again");
    sink.answers = {IDNO};
    doc->OnFileSave();
    EXPECT_EQ(sink.Texts(), QStringList{question});
    EXPECT_EQ(Read("shared.note"), NoteBytes("theirs again"));
}

TEST_F(DocumentFramework, TheFrameworkQuestionAndItsAnswers)
{
    Write("kept.note", NoteBytes("kept"));
    struct Case {
        bool withPath;
        int answer;
        QString dialogAnswer;
        BOOL result;
        const char* fileAfter;  // content of the file the save went to, or null
    } cases[] = {
        {true, IDYES, {}, TRUE, "changed"},
        {true, IDNO, {}, TRUE, nullptr},
        {true, IDCANCEL, {}, FALSE, nullptr},
        {false, IDYES, "chosen.note", TRUE, "changed"},
        {false, IDYES, {}, FALSE, nullptr},  // the save dialog cancelled
    };
    for (const Case& c : cases) {
        Write("kept.note", NoteBytes("kept"));
        QFile::remove(File("chosen.note"));
        sink.shown.clear();
        dialogs.shown.clear();
        NoteDoc* doc = static_cast<NoteDoc*>(c.withPath ? Open(File("kept.note")) : manager.OnFileNew());
        ASSERT_TRUE(doc);
        const QString title = doc->GetTitle();
        doc->text = "changed";
        doc->SetModifiedFlag();
        sink.answers = {c.answer};
        if (!c.dialogAnswer.isEmpty())
            dialogs.answers = {File(c.dialogAnswer)};
        EXPECT_EQ(doc->SaveModified(), c.result);
        ASSERT_EQ(sink.shown.size(), 1u);
        EXPECT_EQ(sink.shown[0].text, QStringLiteral("Save changes to ") + title + "?");
        EXPECT_EQ(sink.shown[0].type, UINT(MB_YESNOCANCEL | MB_ICONQUESTION));
        EXPECT_EQ(sink.shown[0].caption, "Inkrune Thermal Machine");
        const QString target = c.withPath ? "kept.note" : "chosen.note";
        const QByteArray unsaved = c.withPath ? NoteBytes("kept") : QByteArray("(missing)");
        EXPECT_EQ(Read(target), c.fileAfter ? NoteBytes(c.fileAfter) : unsaved);
        EXPECT_EQ(doc->IsModified(), !c.fileAfter);
        if (!c.withPath && c.answer == IDYES) {
            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_EQ(dialogs.shown[0].m_strFileName, title + ".note");
            EXPECT_EQ(dialogs.shown[0].m_strDefExt, "note");
            EXPECT_EQ(dialogs.shown[0].NameFilters(), (QStringList{"Note file(*.note) (*.note)", "All Files (*.*) (*.*)"}));
            EXPECT_EQ(doc->GetPathName(), c.result ? File("chosen.note") : QString());
        }
        manager.CloseAllDocuments();
    }
    // Unmodified documents are not asked about.
    sink.shown.clear();
    ASSERT_TRUE(Open(File("kept.note")));
    EXPECT_TRUE(manager.SaveAllModified());
    EXPECT_TRUE(sink.shown.empty());
}

TEST_F(DocumentFramework, ClosingAsksAndDestroysTheFrames)
{
    Write("a.note", NoteBytes("a"));
    NoteDoc* doc = Open(File("a.note"));
    ASSERT_TRUE(doc);
    doc->SetModifiedFlag();
    sink.answers = {IDCANCEL};
    doc->OnFileClose();
    EXPECT_EQ(manager.GetOpenDocumentCount(), 1);
    EXPECT_FALSE(views[0]->destroyed);

    sink.answers = {IDCANCEL};
    EXPECT_FALSE(manager.SaveAllModified());
    EXPECT_TRUE(doc->OnCmdMsg(ID_FILE_CLOSE));  // answered IDOK by the empty queue: neither yes nor no
    EXPECT_EQ(manager.GetOpenDocumentCount(), 1);

    sink.answers = {IDNO};
    doc->OnFileClose();
    EXPECT_EQ(manager.GetOpenDocumentCount(), 0);
    EXPECT_TRUE(views[0]->destroyed);
    EXPECT_EQ(Read("a.note"), NoteBytes("a"));
}

TEST_F(DocumentFramework, NewDocumentsAreNumberedAndViewsFollowTheDocument)
{
    CDocument* first = manager.OnFileNew();
    CDocument* second = manager.OnFileNew();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetTitle(), "Note1");
    EXPECT_EQ(second->GetTitle(), "Note2");
    EXPECT_FALSE(first->IsModified());
    second->SetPathName(File("named.note"), FALSE);
    EXPECT_EQ(second->GetTitle(), "named.note");
    EXPECT_TRUE(theApp.m_RecentFiles.Paths().isEmpty());
    EXPECT_EQ(views[1]->titles.last(), "named.note");
    second->UpdateAllViews(views[1].get());
    first->UpdateAllViews(nullptr);
    EXPECT_EQ(views[0]->updates, 1);
    EXPECT_EQ(views[1]->updates, 0);
}

}  // namespace
