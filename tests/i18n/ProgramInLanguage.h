// The program started as an operator starts it, in one of its seven languages (Language.ini
// written before start-up), with stand-ins for the operator's answers.
#pragma once

#include <QString>

#include <memory>
#include <ostream>
#include <string>

#include "app/Language.h"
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
};
