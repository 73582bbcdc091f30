// The program started as an operator starts it, in one of its seven languages (Language.ini
// written before start-up), with stand-ins for the operator's answers.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "app/CommandIds.h"
#include "app/FileDialog.h"
#include "app/Language.h"
#include "app/Settings.h"
#include "platform/ini.h"
#include "tests/editor/EditorFixture.h"

struct Language {
    int index;  // as in Language.ini
    const char* code;
};

// English first, then the six translations.
inline const Language kLanguages[] = {{0, "en"}, {1, "es"}, {2, "it"}, {3, "fr"}, {4, "ar"}, {5, "th"}, {6, "de"}};

inline void PrintTo(const Language& language, std::ostream* out) { *out << language.code; }
inline std::string LanguageName(const ::testing::TestParamInfo<Language>& info) { return info.param.code; }

// The program started as an operator starts it, with the language of Language.ini.
struct ProgramInLanguage : ::testing::TestWithParam<Language> {
    TempProgramFolder program;
    RecordingSink sink;
    PickM54 picker;
    ScriptedDialogs dialogs;
    std::unique_ptr<CMainFrame> frame;

    void SetUp() override
    {
        ini::WritePrivateProfileString(QStringLiteral("Settings"), QStringLiteral("Language"),
                                       QString::number(GetParam().index), program.File(QStringLiteral("Language.ini")));
        ASSERT_TRUE(StartProgram(frame, program.Path() + QStringLiteral("Glyphory")));
        ASSERT_TRUE(frame);
        ASSERT_EQ(LanguageIndex, GetParam().index);
    }
    void TearDown() override
    {
        DocManager().CloseAllDocuments();
        StopProgram(frame);
    }

    // The document folder of LookAtFileOpen, holding "1 order.glf".
    QString FileOpenFolder() const { return program.Path() + QStringLiteral("Glf 2"); }

    // File > Open as the program shows it, Qt's own dialog on FileOpenFolder(), looked at once it
    // lists the file there (in the view it shows, a list or a detail view); then cancelled.
    void LookAtFileOpen(const std::function<void(QFileDialog&, QAbstractItemView& files)>& look)
    {
        ASSERT_TRUE(QDir().mkpath(FileOpenFolder()));
        QFile file(FileOpenFolder() + QStringLiteral("/1 order.glf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        AppSettings.FolderGlf = FileOpenFolder();
        FileDialogRunner* previous = SetFileDialogRunner(nullptr);
        int looked = 0;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            QAbstractItemView* files = nullptr;
            for (const char* name : {"listView", "treeView"})
                if (auto* view = dialog->findChild<QAbstractItemView*>(QLatin1String(name)); view && view->isVisible())
                    files = view;
            if (files) {
                QElapsedTimer waited;
                waited.start();
                while (files->model()->rowCount(files->rootIndex()) == 0 && waited.elapsed() < 10000)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                QCoreApplication::processEvents();
                look(*dialog, *files);
                ++looked;
            }
            dialog->reject();
        });
        frame->OnCommand(ID_FILE_OPEN);
        SetFileDialogRunner(previous);
        EXPECT_EQ(looked, 1);
    }
};
