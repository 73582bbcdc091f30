#include "app/Language.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTranslator>

#include <memory>

namespace {

struct LanguageRow {
    LANGID id;
    const char* code;
};

constexpr LanguageRow kLanguages[] = {
    {0x0409, "en"}, {0x040A, "es"}, {0x0410, "it"}, {0x040C, "fr"},
    {0x0401, "ar"}, {0x041E, "th"}, {0x0407, "de"},
};

LANGID g_uiLanguage = 0x0409;
std::unique_ptr<QTranslator> g_programTranslator;
std::unique_ptr<QTranslator> g_qtTranslator;

// Qt's style with the dialog buttons of Windows, which show no pictures. Right to left, Qt puts
// the text of a button with a picture at the button's far edge, where it is cut off.
// Right to left, the keyboard's underlines are hidden, as Windows hides them until Alt is pressed:
// Qt underlines a mnemonic letter as a text run of its own, which breaks the joining of Arabic
// letters ("&لا" shows two loose letters). The mnemonic keys work all the same.
class PlainDialogButtonsStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        if (hint == SH_UnderlineShortcut && QGuiApplication::isRightToLeft())
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

void UsePlainDialogButtons()
{
    static QPointer<QStyle> installed;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || (installed && QApplication::style() == installed))
        return;
    installed = new PlainDialogButtonsStyle(QStyleFactory::create(QApplication::style()->name()));
    QApplication::setStyle(installed);
}

// Draws the texts of the widgets it is set on as left-to-right data: a combo box's shown entry and
// the entries of lists and of combo boxes' lists.
class LeftToRightDataStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
            combo && element == CE_ComboBoxLabel) {
            QStyleOptionComboBox data(*combo);
            data.currentText = LeftToRightText(data.currentText);
            QProxyStyle::drawControl(element, &data, painter, widget);
        } else if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
                   item && element == CE_ItemViewItem) {
            QStyleOptionViewItem data(*item);
            data.text = LeftToRightText(data.text);
            QProxyStyle::drawControl(element, &data, painter, widget);
        } else if (const auto* entry = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
                   entry && element == CE_MenuItem) {
            QStyleOptionMenuItem data(*entry);
            data.text = LeftToRightText(data.text);
            QProxyStyle::drawControl(element, &data, painter, widget);
        } else {
            QProxyStyle::drawControl(element, option, painter, widget);
        }
    }
};

}  // namespace

LANGID LanguageIdForIndex(int index)
{
    if (index < 0 || index >= int(std::size(kLanguages)))
        return 0x0409;
    return kLanguages[index].id;
}

QString LanguageCodeForIndex(int index)
{
    if (index < 0 || index >= int(std::size(kLanguages)))
        return QStringLiteral("en");
    return QString::fromLatin1(kLanguages[index].code);
}

LANGID CurrentUiLanguage()
{
    return g_uiLanguage;
}

void SetThreadUILanguage(LANGID language)
{
    g_uiLanguage = language;
    QString code = QStringLiteral("en");
    for (const LanguageRow& row : kLanguages)
        if (row.id == language)
            code = QString::fromLatin1(row.code);

    UsePlainDialogButtons();
    if (QCoreApplication* app = QCoreApplication::instance()) {
        if (g_programTranslator)
            app->removeTranslator(g_programTranslator.get());
        if (g_qtTranslator)
            app->removeTranslator(g_qtTranslator.get());
        g_programTranslator.reset();
        g_qtTranslator.reset();
        if (code == u"en")
            return;
        auto program = std::make_unique<QTranslator>();
        if (program->load(QStringLiteral(":/i18n/glyphory_") + code))
            g_programTranslator = std::move(program);
        // Qt's own texts (standard buttons, file dialogs): the system's translation, else ours.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
            || qt->load(QStringLiteral(":/i18n/qtbase_") + code))
            g_qtTranslator = std::move(qt);
        if (g_qtTranslator)
            app->installTranslator(g_qtTranslator.get());
        if (g_programTranslator)
            app->installTranslator(g_programTranslator.get());
    }
}

QString LeftToRightText(const QString& text)
{
    if (!QGuiApplication::isRightToLeft())
        return text;
    return QChar(char16_t(0x2066)) + text + QChar(char16_t(0x2069));
}

void DrawTextsLeftToRight(QWidget& widget)
{
    if (!QGuiApplication::isRightToLeft())
        return;
    static QPointer<QStyle> style;
    if (!style) {
        style = new LeftToRightDataStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    widget.setStyle(style);
}
