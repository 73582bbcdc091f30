// In each translated language the main frame reads in that language: every menu caption and
// entry, every status prompt, every toolbar tooltip and the status bar differ from the English
// text in the same place, but for the few words that a language writes the same.
#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QToolBar>
#include <QWidgetAction>

#include <map>

#include "tests/i18n/ProgramInLanguage.h"

namespace {

// An English text that a language writes the same, and why.
struct SameWord {
    const char* english;
    const char* reason;
};

const std::map<std::string, std::vector<SameWord>> kSameWords = {
    {"es", {{"&No", "Qt's Spanish button is the English word"}}},
    {"it",
     {{"&File", "the Italian menu caption is the English word, mnemonic and all"},
      {"OK", "Qt's Italian button is the English word"},
      {"&No", "Qt's Italian button is the English word"}}},
    {"fr",
     {{"Configuration", "the French word is the English one"},
      {"&Cascade", "the French word is the English one"},
      {"Ligature", "the French word is the English one"},
      {"OK", "Qt's French button is the English word"}}},
    {"de", {{"OK", "Qt's German button is the English word"}}},
};

// The Language menu names each language in English and in its own words, in every language.
const std::vector<SameWord> kSameInEveryLanguage = {
    {"English", "Language menu"},           {"Spanish, Español", "Language menu"},
    {"Italian, Italiano", "Language menu"}, {"German, Deutsch", "Language menu"},
    {"French, Français", "Language menu"},  {"Arabic, العربية", "Language menu"},
    {"Thai, ภาษาไทย", "Language menu"},
};

bool MayBeSame(const Language& language, const QString& english)
{
    std::vector<const std::vector<SameWord>*> lists = {&kSameInEveryLanguage};
    if (const auto found = kSameWords.find(language.code); found != kSameWords.end())
        lists.push_back(&found->second);
    for (const auto* list : lists)
        for (const SameWord& word : *list)
            if (english == QString::fromUtf8(word.english))
                return true;
    return false;
}

struct MainFrameInLanguage : ProgramInLanguage {
    // Every text of the menus, the context menu, the toolbars and the status bar, by where it is.
    std::map<QString, QString> FrameTexts()
    {
        std::map<QString, QString> texts;
        auto add = [&](const QString& where, const QString& text) {
            if (!text.isEmpty())
                texts[where] = text;
        };
        auto addMenu = [&](const QString& where, const QMenu& menu) {
            const QList<QAction*> entries = menu.actions();
            for (int i = 0; i < entries.size(); ++i) {
                if (entries[i]->isSeparator() || !entries[i]->isVisible())
                    continue;
                add(where + QStringLiteral("/%1").arg(i), entries[i]->text());
                add(where + QStringLiteral("/%1 prompt").arg(i), entries[i]->statusTip());
            }
        };
        const QString menu = QStringLiteral("menu %1").arg(frame->CurrentMenuId());
        const QList<QAction*> popups = frame->menuBar()->actions();
        for (int p = 0; p < popups.size(); ++p) {
            add(menu + QStringLiteral("/%1").arg(p), popups[p]->text());
            addMenu(menu + QStringLiteral("/%1").arg(p), *popups[p]->menu());
        }
        const std::unique_ptr<QMenu> context(frame->LoadContextMenu(nullptr));
        addMenu(QStringLiteral("context menu"), *context);
        for (const QToolBar* bar : frame->findChildren<QToolBar*>()) {
            for (const QAction* action : bar->actions()) {
                if (qobject_cast<const QWidgetAction*>(action) || action->isSeparator())
                    continue;
                const QString where = bar->objectName() + u'/' + action->property("commandId").toString();
                add(where + QStringLiteral(" tooltip"), action->toolTip());
                add(where + QStringLiteral(" prompt"), action->statusTip());
            }
        }
        add(QStringLiteral("status bar"), frame->m_statusMessage->text());
        return texts;
    }
    // The frame's texts with no document open and with one open.
    std::map<QString, QString> FrameTextsBothMenus()
    {
        std::map<QString, QString> texts = FrameTexts();
        CDocument* document = DocManager().OnFileNew();
        frame->UpdateCmdUI();
        texts.merge(FrameTexts());
        if (document)
            document->OnCloseDocument();
        frame->UpdateCmdUI();
        EditorFixture::Flush();
        return texts;
    }
    void ChooseEnglish()
    {
        QMenu* languages = frame->menuBar()->actions().at(2)->menu();
        languages->actions().at(0)->trigger();
        EditorFixture::Flush();
    }


};

TEST_P(MainFrameInLanguage, EveryMenuEntryTooltipAndPromptReadsInTheLanguage)
{
    const std::map<QString, QString> shown = FrameTextsBothMenus();
    ChooseEnglish();
    const std::map<QString, QString> english = FrameTextsBothMenus();

    ASSERT_EQ(shown.size(), english.size());
    int compared = 0;
    for (const auto& [where, text] : english) {
        const auto found = shown.find(where);
        ASSERT_NE(found, shown.end()) << where.toStdString();
        if (!MayBeSame(GetParam(), text)) {
            EXPECT_NE(found->second, text) << where.toStdString() << " is still English";
        }
        ++compared;
    }
    // Both menus, the context menu, six bars of tooltips and prompts, the status bar.
    EXPECT_GT(compared, 150);
}

// The letter after a single '&', lower case; none when the text has no mnemonic.
QChar Mnemonic(const QString& text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        ++i;
    }
    return QChar();
}

TEST_P(MainFrameInLanguage, MnemonicsAreUniqueWithinEachMenu)
{
    auto check = [&] {
        std::vector<QAction*> popups;
        for (QAction* popup : frame->menuBar()->actions())
            popups.push_back(popup);
        for (const QAction* popup : std::vector<QAction*>{popups}) {
            std::map<QChar, QString> taken;
            for (const QAction* entry : popup->menu()->actions()) {
                const QChar letter = Mnemonic(entry->text());
                if (letter.isNull())
                    continue;
                const auto [at, fresh] = taken.emplace(letter, entry->text());
                EXPECT_TRUE(fresh) << popup->text().toStdString() << ": " << entry->text().toStdString() << " and "
                                   << at->second.toStdString();
            }
        }
    };
    check();
    DocManager().OnFileNew();
    frame->UpdateCmdUI();
    ASSERT_EQ(frame->CurrentMenuId(), 129u);
    check();
}

// Qt's own texts that the program shows: the standard buttons of its message boxes and the labels
// and buttons of its file dialogs, in the language (Thai from the program's own translation of
// them, as the system has none).
TEST_P(MainFrameInLanguage, QtsButtonsAndFileDialogReadInTheLanguage)
{
    struct Button {
        QMessageBox::StandardButton button;
        const char* english;
        const char* thai;
    };
    const Button buttons[] = {
        {QMessageBox::Ok, "OK", "ตกลง"},         {QMessageBox::Cancel, "Cancel", "ยกเลิก"},
        {QMessageBox::Yes, "&Yes", "ใช่(&Y)"},     {QMessageBox::No, "&No", "ไม่ใช่(&N)"},
        {QMessageBox::Open, "Open", "เปิด"},      {QMessageBox::Save, "Save", "บันทึก"},
    };
    for (const Button& b : buttons) {
        QMessageBox box(QMessageBox::Question, QString::fromUtf16(kApplicationTitle), QStringLiteral("?"), b.button);
        const QString shown = box.button(b.button)->text();
        if (!MayBeSame(GetParam(), QString::fromUtf8(b.english))) {
            EXPECT_NE(shown, QString::fromUtf8(b.english)) << b.english << " is still English";
        }
        if (GetParam().index == 5) {
            EXPECT_EQ(shown, QString::fromUtf8(b.thai));
        }
    }

    LookAtFileOpen([&](QFileDialog& dialog, QAbstractItemView&) {
        std::vector<std::pair<QString, const char*>> texts;
        for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            if (const QLabel* label = dialog.findChild<QLabel*>(QLatin1String(name)))
                texts.emplace_back(label->text(), name);
        const QDialogButtonBox* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_TRUE(box);
        for (const QAbstractButton* button : box->buttons())
            texts.emplace_back(button->text(), "button");
        ASSERT_EQ(texts.size(), 5u);
        const QString english[] = {QStringLiteral("Look in:"), QStringLiteral("File &name:"),
                                   QStringLiteral("Files of type:"), QStringLiteral("&Open"), QStringLiteral("Cancel")};
        for (const auto& [text, where] : texts)
            for (const QString& word : english)
                EXPECT_NE(text, word) << where << " is still English";
        if (GetParam().index == 5) {
            EXPECT_EQ(texts[0].first, QString::fromUtf8("ค้นหาใน:"));
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Translated, MainFrameInLanguage, ::testing::ValuesIn(kLanguages + 1, std::end(kLanguages)),
                         LanguageName);

}  // namespace
