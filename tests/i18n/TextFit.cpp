#include "tests/i18n/TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

namespace {

// The text as shown: mnemonic markers gone.
QString Shown(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

int WidestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QString Name(const QWidget& window, const QWidget& widget, const QString& text)
{
    QString where = QString::fromLatin1(window.metaObject()->className());
    if (&widget != &window)
        where += u'/' + QString::fromLatin1(widget.metaObject()->className());
    return where + QStringLiteral(" \"") + text + u'"';
}

QString TooWide(const QString& name, int needed, int room)
{
    return QStringLiteral("%1: %2 wide in %3").arg(name).arg(needed).arg(room);
}

QString TooHigh(const QString& name, int needed, int room)
{
    return QStringLiteral("%1: %2 high in %3").arg(name).arg(needed).arg(room);
}

// A text in a rectangle: every line within its width and all lines within its height.
void CheckBlock(const QString& name, const QFontMetrics& metrics, const QString& text, QRect room,
                QStringList& problems)
{
    const int wide = WidestLine(metrics, text);
    if (wide > room.width())
        problems << TooWide(name, wide, room.width());
    const int high = int(text.count(u'\n') + 1) * metrics.height();
    if (high > room.height())
        problems << TooHigh(name, high, room.height());
}

void CheckLabel(const QWidget& window, const QLabel& label, QStringList& problems)
{
    const QString text = Shown(label.text());
    if (text.isEmpty() || label.textFormat() == Qt::RichText)
        return;
    const QString name = Name(window, label, text);
    const QRect room = label.contentsRect();
    const QFontMetrics metrics = label.fontMetrics();
    if (!label.wordWrap()) {
        CheckBlock(name, metrics, text, room, problems);
        return;
    }
    // Wrapped at blanks: each word must fit a line and the lines the height.
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > room.width())
            problems << TooWide(name, metrics.horizontalAdvance(word), room.width());
    const int high = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text).height();
    if (high > room.height())
        problems << TooHigh(name, high, room.height());
}

void CheckButton(const QWidget& window, const QAbstractButton& button, QStringList& problems)
{
    const QString text = Shown(button.text());
    if (text.isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(&button))
        contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox*>(&button))
        contents = QStyle::SE_CheckBoxContents;
    QRect room = button.style()->subElementRect(contents, &option, &button);
    if (!button.icon().isNull())
        room.setWidth(room.width() - button.iconSize().width() - 4);
    CheckBlock(Name(window, button, text), button.fontMetrics(), text, room, problems);
}

void CheckGroupTitle(const QWidget& window, const QGroupBox& group, QStringList& problems)
{
    const QString text = Shown(group.title());
    if (text.isEmpty())
        return;
    // The title is indented from both edges of the frame.
    const int needed = group.fontMetrics().horizontalAdvance(text) + 12;
    if (needed > group.width())
        problems << TooWide(Name(window, group, text), needed, group.width());
}

void CheckHeader(const QWidget& window, const QHeaderView& header, QStringList& problems)
{
    const int margin = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    for (int section = 0; section < header.count(); ++section) {
        if (header.isSectionHidden(section) || header.sectionSize(section) == 0)
            continue;
        const QString text = header.model()->headerData(section, header.orientation()).toString();
        if (text.isEmpty())
            continue;
        const int needed = header.fontMetrics().horizontalAdvance(text) + margin;
        if (needed > header.sectionSize(section))
            problems << TooWide(Name(window, header, text), needed, header.sectionSize(section));
    }
}

// Texts shown side by side must not cover one another.
void CheckOverlaps(const QWidget& window, QStringList& problems)
{
    struct Placed {
        const QWidget* widget;
        QRect rect;
        QString text;
    };
    std::vector<Placed> placed;
    for (const QWidget* w : window.findChildren<const QWidget*>()) {
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(w))
            text = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            text = button->text();
        if (text.isEmpty() || !w->isVisibleTo(&window))
            continue;
        placed.push_back({w, QRect(w->mapTo(&window, QPoint(0, 0)), w->size()), Shown(text)});
    }
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j)
            if (placed[i].rect.intersects(placed[j].rect))
                problems << QStringLiteral("%1 overlaps \"%2\"")
                                .arg(Name(window, *placed[i].widget, placed[i].text), placed[j].text);
}

}  // namespace

QStringList TextsThatDoNotFit(const QWidget& window)
{
    QStringList problems;
    for (const QWidget* w : window.findChildren<const QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(w))
            CheckLabel(window, *label, problems);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && !qobject_cast<const QToolButton*>(w))
            CheckButton(window, *button, problems);
        else if (const auto* group = qobject_cast<const QGroupBox*>(w))
            CheckGroupTitle(window, *group, problems);
        else if (const auto* header = qobject_cast<const QHeaderView*>(w))
            CheckHeader(window, *header, problems);
    }
    CheckOverlaps(window, problems);
    return problems;
}

void SaveScreenshot(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("GLYPHORY_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    window.grab().save(folder + u'/' + name + QStringLiteral(".png"));
}
