#include "tests/i18n/TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QToolButton>

#include <algorithm>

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

// The text drawn as the widget's style draws it (into room with flags) must keep its ink within
// the widget, which clips it: a line of Thai comes from a font taller than the widget's own, its
// marks above the letters stand higher still, and a block centred in too little room loses them.
void CheckInk(const QString& name, const QWidget& widget, QRect room, int flags, const QString& text,
              QStringList& problems)
{
    constexpr int kAround = 64;
    QImage canvas(room.size() + QSize(2 * kAround, 2 * kAround), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setLayoutDirection(widget.layoutDirection());
        painter.setFont(widget.font());
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(kAround, kAround), room.size()), flags | Qt::TextDontClip, text);
    }
    int top = canvas.height(), bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(row[x]) > 96) {
                top = std::min(top, y);
                bottom = y;
                break;
            }
    }
    if (bottom < 0)
        return;
    top += room.top() - kAround;
    bottom += room.top() - kAround;
    if (top < 0 || bottom >= widget.height())
        problems << QStringLiteral("%1: drawn from %2 to %3 in 0 to %4").arg(name).arg(top).arg(bottom).arg(widget.height() - 1);
}

void CheckLabel(const QWidget& window, const QLabel& label, QStringList& problems)
{
    const QString text = Shown(label.text());
    if (text.isEmpty() || label.textFormat() == Qt::RichText)
        return;
    const QString name = Name(window, label, text);
    const QRect room = label.contentsRect();
    const QFontMetrics metrics = label.fontMetrics();
    CheckInk(name, label, room,
             int(QStyle::visualAlignment(label.layoutDirection(), label.alignment())) |
                 (label.wordWrap() ? Qt::TextWordWrap : 0),
             text, problems);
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
    const int alignment = contents == QStyle::SE_PushButtonContents
                              ? int(Qt::AlignCenter)
                              : int(QStyle::visualAlignment(button.layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter));
    CheckInk(Name(window, button, text), button, room, alignment | Qt::TextShowMnemonic, button.text(), problems);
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
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.textAlignment = group.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
    CheckInk(Name(window, group, text), group, title, Qt::TextShowMnemonic | Qt::AlignLeft | int(group.alignment()),
             group.title(), problems);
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

// A device that keeps what is painted on it as runs of text at their places.
class TextRecorder : public QPaintDevice {
public:
    struct Run {
        QPointF at;
        QString text;
        qreal width = 0;
    };
    std::vector<Run>& Runs() const { return m_engine.runs; }
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight: return 4000;
        case PdmWidthMM:
        case PdmHeightMM: return 4000 * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        std::vector<Run> runs;
        QTransform transform;
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & DirtyTransform)
                transform = state.transform();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF& at, const QTextItem& item) override
        {
            runs.push_back(Run {transform.map(at), item.text(), item.width() * transform.m11()});
        }
        Type type() const override { return User; }
    };
    mutable Engine m_engine;
};

bool IsDirectionControl(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

}  // namespace

QString EditTextThatDoesNotFit(const QLineEdit& edit)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.contentsRect();
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    option.state |= QStyle::State_Sunken;
    QRect room = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit).marginsRemoved(edit.textMargins());
    const int wide = room.width() - 2 * 2;  // the edit keeps 2 pixels free on either side of its text
    const int needed = edit.fontMetrics().horizontalAdvance(edit.text());
    if (needed <= wide)
        return QString();
    return TooWide(QStringLiteral("QLineEdit \"%1\"").arg(edit.text()), needed, wide);
}

namespace {

// An edit's text as the edit paints it: the runs in their order from the left, where they begin
// and end, and the room the edit clips them to.
struct PaintedEdit {
    QString name;
    QString text;
    qreal left = 0, right = 0;
    int roomLeft = 0, roomRight = 0;
    QString Where() const
    {
        return QStringLiteral("%1: painted from %2 to %3 in %4 to %5").arg(name).arg(left).arg(right).arg(roomLeft).arg(roomRight);
    }
};

PaintedEdit PaintEdit(QLineEdit& edit)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.contentsRect();
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    option.state |= QStyle::State_Sunken;
    // Inside the frame, and inside the margins that the edit keeps free.
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QRect room = contents.marginsRemoved(edit.textMargins()) & contents;
    TextRecorder recorder;
    {
        QPainter painter(&recorder);
        painter.setLayoutDirection(edit.layoutDirection());
        edit.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    }
    std::vector<TextRecorder::Run> runs = recorder.Runs();
    std::sort(runs.begin(), runs.end(),
              [](const TextRecorder::Run& a, const TextRecorder::Run& b) { return a.at.x() < b.at.x(); });
    PaintedEdit painted;
    painted.name = QStringLiteral("QLineEdit \"%1\"").arg(edit.text());
    painted.roomLeft = room.left();
    painted.roomRight = room.left() + room.width();
    painted.left = runs.empty() ? room.left() : 1e9;
    painted.right = runs.empty() ? room.left() : -1e9;
    for (const TextRecorder::Run& run : runs) {
        painted.text += run.text;
        painted.left = std::min(painted.left, run.at.x());
        painted.right = std::max(painted.right, run.at.x() + run.width);
    }
    return painted;
}

}  // namespace

QString EditTextNotShownWhole(QLineEdit& edit)
{
    const PaintedEdit painted = PaintEdit(edit);
    if (painted.text != edit.text())
        return QStringLiteral("%1 painted as \"%2\"").arg(painted.name, painted.text);
    if (painted.left < painted.roomLeft || painted.right > painted.roomRight)
        return painted.Where();
    return QString();
}

QString EditTextNotShownFromItsStart(QLineEdit& edit)
{
    const PaintedEdit painted = PaintEdit(edit);
    if (painted.text != edit.text())
        return QStringLiteral("%1 painted as \"%2\"").arg(painted.name, painted.text);
    if (painted.left < painted.roomLeft)
        return painted.Where();
    return QString();
}

QString PaintedText(QWidget& widget, const QRect& area)
{
    TextRecorder recorder;
    {
        // As on the screen, where the widget's painter takes its direction.
        QPainter painter(&recorder);
        painter.setLayoutDirection(widget.layoutDirection());
        widget.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    }
    std::vector<TextRecorder::Run> runs;
    for (TextRecorder::Run run : recorder.Runs()) {
        run.text.removeIf(IsDirectionControl);
        if (!run.text.isEmpty() && (area.isNull() || area.contains(run.at.toPoint())))
            runs.push_back(run);
    }
    // Runs of one line share their baseline.
    std::stable_sort(runs.begin(), runs.end(),
                     [](const TextRecorder::Run& a, const TextRecorder::Run& b) { return a.at.y() < b.at.y(); });
    QString text;
    for (size_t first = 0; first < runs.size();) {
        size_t end = first + 1;
        while (end < runs.size() && runs[end].at.y() - runs[end - 1].at.y() <= 2)
            ++end;
        std::stable_sort(runs.begin() + long(first), runs.begin() + long(end),
                         [](const TextRecorder::Run& a, const TextRecorder::Run& b) { return a.at.x() < b.at.x(); });
        if (first > 0)
            text += u'\n';
        for (size_t i = first; i < end; ++i)
            text += runs[i].text;
        first = end;
    }
    return text;
}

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
