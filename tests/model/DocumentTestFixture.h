// What the stamp-face document tests share: the document template on a manager of their own, a
// model picker and a main frame that answer for the operator, and files in a folder of the test.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "app/AppState.h"
#include "app/GlyphoryApp.h"
#include "model/GlyphoryDoc.h"
#include "model/MainFrameLink.h"
#include "model/ModelPicker.h"
#include "tests/app/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

class PickerStandIn : public CModelPickerLink {
public:
    PickerStandIn() : m_previous(SetModelPicker(this)) {}
    ~PickerStandIn() override { SetModelPicker(m_previous); }
    bool PickModel(ModelChoice& choice) override
    {
        ++calls;
        if (!next)
            return false;
        choice = *next;
        return true;
    }
    std::optional<ModelChoice> next;  // none: cancelled
    int calls = 0;

private:
    CModelPickerLink* m_previous;
};

class DefaultFontFrame : public CMainFrameLink {
public:
    DefaultFontFrame() : m_previous(SetMainFrame(this)) {}
    ~DefaultFontFrame() override { SetMainFrame(m_previous); }
    void SelectDefaultFont() override { ++defaultFontSelected; }
    int defaultFontSelected = 0;

private:
    CMainFrameLink* m_previous;
};

struct DocumentFixture : ::testing::Test {
    TempProgramFolder program;
    DocumentFolder dir;
    RecordingSink sink;
    ScriptedFileDialogs dialogs;
    FakeKeys keys;
    PickerStandIn picker;
    DefaultFontFrame frame;
    CDocManager manager;

    void SetUp() override
    {
        UseEdition(kEditionStandard);
        LanguageIndex = 0;
        Units = 1;
        theApp.m_RecentFiles = RecentFileList(4);
        AppSettings.FolderGlf = dir.Path();
        manager.AddDocTemplate(MakeGlyphoryDocTemplate());
    }
    void TearDown() override
    {
        manager.RemoveAllTemplates();
        theApp.m_RecentFiles = RecentFileList(4);
        LanguageIndex = 0;
        UseEdition(kEditionStandard);
    }
    static void UseEdition(int edition)
    {
        Edition = edition;
        FillStampModelTable(edition);
    }
    QString File(const QString& name) const { return dir.File(name); }
    void Write(const QString& name, const QByteArray& bytes) const { ASSERT_TRUE(dir.Write(name, bytes)); }
    QByteArray Read(const QString& name) const { return dir.Read(name); }
    CGlyphoryDoc* New(const QString& code, double width, double height)
    {
        picker.next = ModelChoice{code, width, height};
        return static_cast<CGlyphoryDoc*>(manager.OnFileNew());
    }
    CGlyphoryDoc* Open(const QString& path) { return static_cast<CGlyphoryDoc*>(manager.OpenDocumentFile(path)); }
};
