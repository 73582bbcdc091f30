// The application object: start-up, shutdown and the state it owns.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "app/CmdTarget.h"
#include "app/RecentFileList.h"
#include "platform/win.h"

class CItem;

// The item clipboard: a list of items that it owns; emptying it or destroying it deletes them,
// each exactly once. This layer cannot see CItem, so every item keeps the deleter compiled by the
// code that added it.
class CItemClipboard {
public:
    using Entry = std::unique_ptr<CItem, void (*)(CItem*)>;

    CItemClipboard() = default;
    CItemClipboard(const CItemClipboard&) = delete;
    CItemClipboard& operator=(const CItemClipboard&) = delete;

    // Takes the item (a CItem; the template defers its deletion to where CItem is complete).
    template <class Item>
    void AddTail(std::unique_ptr<Item> item)
    {
        if (item)
            m_items.emplace_back(item.release(),
                                 [](CItem* p) { std::default_delete<Item>()(static_cast<Item*>(p)); });
    }
    void RemoveAll() { m_items.clear(); }

    int GetCount() const { return int(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    // In list order; each element is an Entry (use *entry or entry.get()).
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<Entry> m_items;
};

// The title the stock-title browser returns: its model code, number and file.
struct StockTitleChoice {
    QString m_strModel;
    QString m_strNumber;
    QString m_strPath;
};

class CGlyphoryApp : public CCmdTarget {
public:
    CGlyphoryApp();

    // What the later layers plug into start-up and shutdown; empty hooks are skipped.
    struct Hooks {
        std::function<void(bool showSplash)> setSplashEnabled;    // step 3
        std::function<void()> registerDocumentTemplate;           // step 14
        std::function<bool()> createMainFrame;                    // step 15; false ends start-up
        std::function<void()> showMainFrame;                      // step 16
        std::function<void(const QString& path)> openDocumentFile;  // step 17
        std::function<void()> releaseItemClipboard;               // exit

        // What the commands show and ask of the main frame; empty hooks do nothing.
        std::function<void()> showAboutBox;
        std::function<int()> runConfigDialog;  // IDOK when the settings were written
        std::function<void()> runSetupNetworkPrinter;
        std::function<bool(StockTitleChoice&)> runStockTitle;  // false when cancelled
        std::function<void()> refreshUnitFields;        // after the Configuration dialog
        std::function<void()> reloadLanguageResources;  // after a language switch
    };
    Hooks m_hooks;

    // arguments: the command line after the program name.
    BOOL InitInstance(const QStringList& arguments);
    int ExitInstance();

    void LoadSettings();

    // The application's commands (menus, toolbar buttons and accelerators).
    BOOL OnCmdMsg(UINT id) override;
    BOOL OnUpdateCmdUI(CCmdUI& ui) override;
    void OnAppAbout();
    void OnFileNew();
    void OnFileOpen();
    void OnOpenRecentFile(int index);
    void OnConfiguration();
    void OnSetupNetworkPrinter();
    void OnStockTitle();
    void OnLanguageEnglish() { SetLanguage(0); }
    void OnLanguageSpanish() { SetLanguage(1); }
    void OnLanguageItalian() { SetLanguage(2); }
    void OnLanguageFrench() { SetLanguage(3); }
    void OnLanguageArabic() { SetLanguage(4); }
    void OnLanguageThai() { SetLanguage(5); }
    void OnLanguageGerman() { SetLanguage(6); }
    void OnUpdateLanguageEnglish(CCmdUI* ui) { ui->SetCheck(LanguageChecked(0)); }
    void OnUpdateLanguageSpanish(CCmdUI* ui) { ui->SetCheck(LanguageChecked(1)); }
    void OnUpdateLanguageItalian(CCmdUI* ui) { ui->SetCheck(LanguageChecked(2)); }
    void OnUpdateLanguageFrench(CCmdUI* ui) { ui->SetCheck(LanguageChecked(3)); }
    void OnUpdateLanguageArabic(CCmdUI* ui) { ui->SetCheck(LanguageChecked(4)); }
    void OnUpdateLanguageThai(CCmdUI* ui) { ui->SetCheck(LanguageChecked(5)); }
    void OnUpdateLanguageGerman(CCmdUI* ui) { ui->SetCheck(LanguageChecked(6)); }
    // Stores index in Language.ini, loads the language's texts and lets the main frame reload
    // its menus and toolbars.
    void SetLanguage(int index);
    static void AddStampModel(int index, const QString& code, int shape, int dieOrientation,
                              double widthMm, double heightMm, int widthDots, int heightDots,
                              const QString& widthText, const QString& heightText);

    // The item clipboard shared by all documents.
    CItemClipboard m_ClipboardItems;
    RecentFileList m_RecentFiles{4};

    QString m_strExeName;      // file name without folder and extension
    QString m_strExeFileName;  // file name as it is, extension included
    QString m_lpCmdLine;       // the arguments joined with single spaces
    bool m_bShowSplash = true;

    // Path of the executable; empty means /proc/self/exe. Tests set another.
    QString m_strModulePath;

private:
    static int LanguageChecked(int index);

    bool m_bKitLoaded = false;
    bool m_bRecentLoaded = false;
};

extern CGlyphoryApp theApp;

// The splash stays enabled unless a switch is /Embedding, -Embedding, /Automation or -Automation
// in any case.
bool ShowSplashForArguments(const QStringList& arguments);
// The rule for the command-line text of start-up: a leading double quote is dropped and the text
// is cut at its last double quote.
QString StripCommandLineQuotes(const QString& text);
