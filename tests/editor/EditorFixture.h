// A main frame under the offscreen platform in a program folder of the test's own, the stamp-face
// template opening its documents as windows of the frame, and stand-ins that answer for the
// operator (model picker, message boxes, keys).
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QImage>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidgetAction>

#include <memory>

#include "app/AppState.h"
#include "app/DocManager.h"
#include "app/GlyphoryApp.h"
#include "app/Language.h"
#include "editor/ChildFrame.h"
#include "editor/GlyphoryView.h"
#include "editor/EditorStartup.h"
#include "editor/FontList.h"
#include "editor/MDIChildWnd.h"
#include "editor/MainFrame.h"
#include "model/GlyphoryDoc.h"
#include "model/ModelPicker.h"
#include "model/RuntimeClass.h"
#include "platform/gdi/FontEngine.h"
#include "tests/app/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

// Picks one model for every File New while it lives.
class PickOneModel : public CModelPickerLink {
public:
    PickOneModel(const char* code, double widthMm, double heightMm)
        : m_code(QString::fromLatin1(code)), m_width(widthMm), m_height(heightMm), m_previous(SetModelPicker(this))
    {
    }
    ~PickOneModel() override { SetModelPicker(m_previous); }
    bool PickModel(ModelChoice& choice) override
    {
        choice.m_strModel = m_code;
        choice.m_dWidth = m_width;
        choice.m_dHeight = m_height;
        return true;
    }

private:
    QString m_code;
    double m_width, m_height;
    CModelPickerLink* m_previous;
};

// Model M54 (25 x 11 mm).
class PickM54 : public PickOneModel {
public:
    PickM54() : PickOneModel("M54", 25.0, 11.0) {}
};

struct EditorFixture : ::testing::Test {
    TempProgramFolder program;
    RecordingSink sink;
    FakeKeys keys;
    PickM54 picker;
    std::unique_ptr<CMainFrame> frame;

    void SetUp() override
    {
        RegisterModelClasses();
        UseEdition(kEditionStandard);
        Units = 1;
        AppSettings.UNIT = 1;
        LanguageIndex = 0;
        SetThreadUILanguage(0x0409);
        std::unique_ptr<CDocTemplate> docTemplate = MakeGlyphoryDocTemplate();
        InstallChildFrames(*docTemplate);
        DocManager().AddDocTemplate(std::move(docTemplate));
        // Documents open in their child frame with the editing view, as in the program.
        CMainFrame::FrameHooks().createChildFrame = CreateDocumentWindow;
    }
    void TearDown() override
    {
        DocManager().RemoveAllTemplates();
        frame.reset();
        Flush();
        // A frame registers the program folder's private fonts; they go with the folder, or the
        // next tests would draw "Arial" and the default font from files that no longer exist.
        for (const char* name : kPrivateFontNames)
            RemoveFontResourceEx(program.File(QStringLiteral("fonts/") + QLatin1String(name) + QStringLiteral(".ttf")),
                                 FR_PRIVATE, nullptr);
        CMainFrame::FrameHooks().createChildFrame = nullptr;
        SetThreadUILanguage(0x0409);
        LanguageIndex = 0;
        Units = 1;
        UseEdition(kEditionStandard);
    }
    static void UseEdition(int edition)
    {
        Edition = edition;
        FillStampModelTable(edition);
        StampModelCount = StampModelCountForEdition(edition);
    }
    void MakeFrame()
    {
        frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(frame->LoadFrame());
    }
    // The frame made, shown at 1400 x 900 and active.
    void ShowFrame()
    {
        MakeFrame();
        frame->resize(1400, 900);
        frame->show();
        frame->activateWindow();
        QApplication::processEvents();
    }
    // The view of the active document window.
    CGlyphoryView* ActiveView() const
    {
        CMDIChildWnd* child = frame->MDIGetActive();
        return child ? qobject_cast<CGlyphoryView*>(child->GetActiveView()) : nullptr;
    }
    // Windows closed by the framework are deleted when control returns to the event loop.
    static void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // File New with model M54: a face with its first text item, in a window of the frame.
    CGlyphoryDoc* NewDocument()
    {
        CDocument* document = DocManager().OnFileNew();
        frame->UpdateCmdUI();
        return dynamic_cast<CGlyphoryDoc*>(document);
    }
    CStamper& Face(CGlyphoryDoc* doc) { return *doc->m_pStamper; }
    // A file of the fuzz corpus (tests/fuzz/corpus/glf) opened as File Open would, shown.
    CGlyphoryDoc* OpenCorpusDocument(const char* name)
    {
        CDocument* document = DocManager().OpenDocumentFile(
            QStringLiteral(GLYPHORY_SOURCE_DIR "/tests/fuzz/corpus/glf/") + QString::fromLatin1(name));
        QCoreApplication::processEvents();
        return dynamic_cast<CGlyphoryDoc*>(document);
    }
    // Documents that read cleanly with a face width of -2^31, or a width and height of 2^31 - 1.
    static constexpr const char* kDamagedFaceSizes[] = {"m32-width-int-min.glf", "m32-size-int-max.glf"};

    // The popup captions of the menu bar, and the entries of one popup ("-" for a separator).
    QStringList MenuCaptions() const
    {
        QStringList captions;
        for (QAction* a : frame->menuBar()->actions())
            captions << a->text();
        return captions;
    }
    QMenu* Popup(int index) const { return frame->menuBar()->actions().at(index)->menu(); }
    static QStringList Entries(const QMenu* popup)
    {
        QStringList entries;
        for (QAction* a : popup->actions())
            if (a->isVisible())
                entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return entries;
    }
    // The command identifiers of a toolbar's entries in order: 0 for a separator, the control's
    // identifier for a slot.
    static std::vector<UINT> BarIds(const QToolBar* bar)
    {
        std::vector<UINT> ids;
        for (QAction* a : bar->actions())
            ids.push_back(a->property("commandId").toUInt());
        return ids;
    }
    QAction* Action(UINT id) const
    {
        std::vector<QAction*> actions = frame->CommandActions(id);
        return actions.empty() ? nullptr : actions.front();
    }
};

// The fields of the bars as the frame makes them (working unit mm): the text bar's first values,
// the thickness, the position fields empty.
inline void ExpectTheFieldsAsMade(const CMainFrame& frame)
{
    EXPECT_EQ(frame.m_editFontSize->text(), "10pt");
    EXPECT_EQ(frame.m_editLeading->text(), "10pt");
    EXPECT_EQ(frame.m_editCharGap->text(), "0pt");
    EXPECT_EQ(frame.m_editHScale->text(), "100%");
    EXPECT_EQ(frame.m_editVScale->text(), "100%");
    EXPECT_EQ(frame.m_editThickness->text(), "0.5mm");
    for (const QLineEdit* e : {frame.m_editLeft, frame.m_editTop, frame.m_editRight, frame.m_editBottom,
                               frame.m_editCenterX, frame.m_editCenterY, frame.m_editWidth, frame.m_editHeight})
        EXPECT_TRUE(e->text().isEmpty()) << qPrintable(e->text());
}

// The splash picture in the program folder's Bin, so that the splash opens.
inline void WriteSplashPicture(const TempProgramFolder& program)
{
    QDir(program.Path()).mkpath("Bin");
    QImage picture(322, 117, QImage::Format_Indexed8);
    picture.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    picture.fill(0);
    ASSERT_TRUE(picture.save(program.File("Bin/Splash.bmp"), "BMP"));
}

// Start-up as the program runs it, with the editor's hooks, for the executable at path;
// StopProgram ends it and puts back the language and edition it leaves.
inline BOOL StartProgram(std::unique_ptr<CMainFrame>& frame, const QString& path, const QStringList& args = {})
{
    theApp.m_hooks = {};
    InstallEditorHooks(frame);
    theApp.m_strModulePath = path;
    return theApp.InitInstance(args);
}
inline void StopProgram(std::unique_ptr<CMainFrame>& frame)
{
    DocManager().RemoveAllTemplates();
    frame.reset();
    EditorFixture::Flush();
    theApp.ExitInstance();
    theApp.m_hooks = {};
    theApp.m_strModulePath.clear();
    SetThreadUILanguage(0x0409);
    LanguageIndex = 0;
    Edition = kEditionStandard;
    FillStampModelTable(Edition);
}
