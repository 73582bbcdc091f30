#include "acquire/ScanSettingsDlg.h"

#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/ImageKitBinding.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/profile.h"
#include "platform/sink.h"

namespace {

// The options the window shows, in the kit's order; "preview" has no control of its own.
const char* const kCorners[] = {"tl-x", "tl-y", "br-x", "br-y"};
// The view of the whole area fits into this many pixels.
constexpr int kViewWidth = 180;
constexpr int kViewHeight = 240;

bool IsNumber(const ScanOption& option) { return option.type == QLatin1String("int") || option.type == QLatin1String("fixed"); }

ScanOption OptionOf(const QJsonObject& o)
{
    ScanOption option;
    option.name = o.value(QLatin1String("name")).toString();
    option.type = o.value(QLatin1String("type")).toString();
    option.unit = o.value(QLatin1String("unit")).toString();
    option.value = o.value(QLatin1String("value"));
    option.choices = o.value(QLatin1String("choices")).toArray();
    option.range = o.value(QLatin1String("min")).isDouble() && o.value(QLatin1String("max")).isDouble();
    option.min = o.value(QLatin1String("min")).toDouble();
    option.max = o.value(QLatin1String("max")).toDouble();
    option.step = o.value(QLatin1String("step")).toDouble();
    return option;
}

// A value as the profile keeps it: numbers with '.' whatever the locale.
QString ProfileText(const QJsonValue& value)
{
    return value.isDouble() ? QString::number(value.toDouble(), 'g', 15) : value.toString();
}

// Device names hold ':' and sometimes '/', which the profile would take for a sub-section.
QString SectionName(const QString& device)
{
    QString name = device;
    name.replace(u'%', QLatin1String("%25")).replace(u'/', QLatin1String("%2F")).replace(u'\\', QLatin1String("%5C"));
    return name;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

CScanAreaView::CScanAreaView(const QRectF& whole, QWidget* parent) : QWidget(parent), m_whole(whole), m_area(whole)
{
    const double scale = std::min(kViewWidth / whole.width(), kViewHeight / whole.height());
    setFixedSize(std::max(1, int(std::lround(whole.width() * scale))), std::max(1, int(std::lround(whole.height() * scale))));
    setCursor(Qt::CrossCursor);
}

void CScanAreaView::SetArea(const QRectF& area)
{
    m_area = area;
    update();
}

void CScanAreaView::SetPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

QPointF CScanAreaView::DevicePoint(const QPoint& pixel) const
{
    const double x = std::clamp(double(pixel.x()) / width(), 0.0, 1.0);
    const double y = std::clamp(double(pixel.y()) / height(), 0.0, 1.0);
    return {m_whole.left() + x * m_whole.width(), m_whole.top() + y * m_whole.height()};
}

void CScanAreaView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_picture.isNull())
        painter.drawImage(QRectF(rect()), m_picture);
    const double sx = width() / m_whole.width(), sy = height() / m_whole.height();
    const QRectF area((m_area.left() - m_whole.left()) * sx, (m_area.top() - m_whole.top()) * sy, m_area.width() * sx,
                      m_area.height() * sy);
    // Outside the area is shaded.
    QPainterPath outside;
    outside.addRect(QRectF(rect()));
    outside.addRect(area);
    painter.fillPath(outside, QColor(0, 0, 0, 60));
    painter.setPen(QPen(QColor(0, 90, 200), 1));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CScanAreaView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_anchor = DevicePoint(event->position().toPoint());
}

void CScanAreaView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QRectF area = QRectF(m_anchor, DevicePoint(event->position().toPoint())).normalized();
    if (area.width() <= 0 || area.height() <= 0)
        return;
    SetArea(area);
    emit areaDrawn(area);
}

// ---------------------------------------------------------------------------------------------

CScanSettingsDlg::CScanSettingsDlg(int scan, const QByteArray& source, const QString& device, QWidget* parent)
    : CDialog(parent), m_nScan(scan), m_source(source), m_device(device)
{
    // Translated, so in the language's direction, unlike the English-only Scan dialog it comes from.
    setLayoutDirection(QGuiApplication::layoutDirection());
    setWindowTitle(tr("Scanner Settings"));
    auto* main = new QVBoxLayout(this);
    main->setSizeConstraint(QLayout::SetFixedSize);
    AddOkCancelButtons(tr("Scan"), 0, 0, &m_btnScan, &m_btnCancel, tr("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnScan);
    buttons->addWidget(m_btnCancel);
    main->addLayout(buttons);
}

CScanSettingsDlg::~CScanSettingsDlg() = default;

QString CScanSettingsDlg::ProfileSection(const QString& device)
{
    return QStringLiteral("Scanners/") + SectionName(device);
}

bool CScanSettingsDlg::Load()
{
    QJsonObject kept;
    const QString section = ProfileSection(m_device);
    for (const char* name : {"source", "mode", "resolution", "tl-x", "tl-y", "br-x", "br-y"}) {
        const QString text = Profile().GetProfileString(section, QLatin1String(name), QString());
        if (!text.isEmpty())
            kept.insert(QLatin1String(name), text);
    }
    return ReadOptions(kept);
}

bool CScanSettingsDlg::ReadOptions(const QJsonObject& settings)
{
    const QByteArray chosen = settings.isEmpty() ? QByteArray() : QJsonDocument(settings).toJson(QJsonDocument::Compact);
    const QJsonDocument text = QJsonDocument::fromJson(IKScanOptions(m_nScan, m_source, chosen));
    const QJsonValue list = text.object().value(QLatin1String("options"));
    if (!list.isArray())
        return false;
    m_options.clear();
    for (const QJsonValue& entry : list.toArray()) {
        ScanOption option = OptionOf(entry.toObject());
        if (!option.name.isEmpty())
            m_options.push_back(std::move(option));
    }
    return true;
}

const ScanOption* CScanSettingsDlg::Option(const QString& name) const
{
    for (const ScanOption& option : m_options)
        if (option.name == name)
            return &option;
    return nullptr;
}

void CScanSettingsDlg::OnInitDialog() { BuildControls(); }

bool CScanSettingsDlg::WholeArea(QRectF& whole) const
{
    const ScanOption* corner[4];
    for (int i = 0; i < 4; ++i) {
        corner[i] = Option(QLatin1String(kCorners[i]));
        if (!corner[i] || !IsNumber(*corner[i]) || !corner[i]->range)
            return false;
    }
    whole = QRectF(QPointF(corner[0]->min, corner[1]->min), QPointF(corner[2]->max, corner[3]->max));
    return whole.width() > 0 && whole.height() > 0;
}

void CScanSettingsDlg::BuildControls()
{
    auto* controls = new QWidget(this);
    auto* row = new QHBoxLayout(controls);
    row->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    row->addLayout(left);
    auto* form = new QFormLayout;
    left->addLayout(form);
    auto* areaForm = new QFormLayout;

    auto unitText = [](const QString& unit) -> QString {
        if (unit == QLatin1String("mm"))
            return tr("mm");
        if (unit == QLatin1String("dpi"))
            return tr("dpi");
        if (unit == QLatin1String("pixel"))
            return tr("px");
        if (unit == QLatin1String("percent"))
            return QStringLiteral("%");
        return {};
    };
    struct Label {
        const char* name;
        QString text;
    };
    const Label labels[] = {{"source", tr("Source:")}, {"mode", tr("Mode:")},     {"resolution", tr("Resolution:")},
                            {"tl-x", tr("Left:")},     {"tl-y", tr("Top:")},      {"br-x", tr("Right:")},
                            {"br-y", tr("Bottom:")}};
    for (const Label& label : labels) {
        const ScanOption* option = Option(QLatin1String(label.name));
        if (!option || option->type == QLatin1String("bool"))
            continue;
        const QString unit = unitText(option->unit);
        QWidget* control = nullptr;
        if (!option->choices.isEmpty()) {
            auto* combo = new QComboBox(controls);
            for (const QJsonValue& choice : option->choices) {
                const QString text = choice.isDouble() ? QString::number(choice.toDouble()) : choice.toString();
                combo->addItem(unit.isEmpty() ? text : text + u' ' + unit, choice.toVariant());
                if (choice == option->value)
                    combo->setCurrentIndex(combo->count() - 1);
            }
            const QString name = option->name;
            if (name == QLatin1String("source") || name == QLatin1String("mode"))
                connect(combo, &QComboBox::currentIndexChanged, this, [this, name] { ChoiceChanged(name); });
            control = combo;
        } else if (IsNumber(*option)) {
            auto* number = new QDoubleSpinBox(controls);
            const bool whole = option->type == QLatin1String("int") || (option->step > 0 && option->step == std::floor(option->step));
            number->setDecimals(whole ? 0 : 2);
            number->setRange(option->range ? option->min : -1e6, option->range ? option->max : 1e6);
            number->setSingleStep(option->step > 0 ? option->step : 1.0);
            if (!unit.isEmpty())
                number->setSuffix(u' ' + unit);
            number->setValue(option->value.toDouble());
            if (option->name.startsWith(QLatin1String("tl-")) || option->name.startsWith(QLatin1String("br-")))
                connect(number, &QDoubleSpinBox::valueChanged, this, [this] { AreaEdited(); });
            control = number;
        } else {
            continue;  // a free text: left at the device's value
        }
        control->setObjectName(option->name);
        WheelOnlyWithFocus(control);
        (option->name.startsWith(QLatin1String("tl-")) || option->name.startsWith(QLatin1String("br-")) ? areaForm : form)
            ->addRow(label.text, control);
    }
    if (areaForm->rowCount() > 0) {
        auto* group = new QGroupBox(tr("Scan Area"), controls);
        group->setLayout(areaForm);
        left->addWidget(group);
    } else {
        delete areaForm;
    }
    left->addStretch();

    m_areaView = nullptr;
    m_btnPreview = nullptr;
    QRectF whole;
    if (WholeArea(whole)) {
        auto* right = new QVBoxLayout;
        row->addLayout(right);
        m_areaView = new CScanAreaView(whole, controls);
        m_areaView->SetPicture(m_preview);
        connect(m_areaView, &CScanAreaView::areaDrawn, this, &CScanSettingsDlg::AreaDrawn);
        right->addWidget(m_areaView);
        m_btnPreview = new QPushButton(tr("Preview"), controls);
        m_btnPreview->setAutoDefault(false);
        connect(m_btnPreview, &QPushButton::clicked, this, &CScanSettingsDlg::Preview);
        right->addWidget(m_btnPreview);
        right->addStretch();
    }
    if (m_controls) {
        // The control that had the focus keeps it in the new set, so that the wheel and the keys
        // go on changing it.
        QString focusedName;
        for (const QWidget* w = QApplication::focusWidget(); w && w != m_controls; w = w->parentWidget())
            if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QDoubleSpinBox*>(w)) {
                if (m_controls->isAncestorOf(w))
                    focusedName = w->objectName();
                break;
            }
        delete layout()->replaceWidget(m_controls, controls);
        if (QWidget* again = focusedName.isEmpty() ? nullptr : controls->findChild<QWidget*>(focusedName))
            again->setFocus(Qt::OtherFocusReason);
        m_controls->hide();
        m_controls->deleteLater();
    } else {
        static_cast<QVBoxLayout*>(layout())->insertWidget(0, controls);
    }
    m_controls = controls;
    AreaEdited();
}

QComboBox* CScanSettingsDlg::Choice(const QString& name) const
{
    return m_controls ? m_controls->findChild<QComboBox*>(name) : nullptr;
}

QDoubleSpinBox* CScanSettingsDlg::Number(const QString& name) const
{
    return m_controls ? m_controls->findChild<QDoubleSpinBox*>(name) : nullptr;
}

QJsonObject CScanSettingsDlg::Choices() const
{
    QJsonObject choices;
    for (const ScanOption& option : m_options) {
        if (const QComboBox* combo = Choice(option.name); combo && combo->currentIndex() >= 0)
            choices.insert(option.name, QJsonValue::fromVariant(combo->currentData()));
        else if (const QDoubleSpinBox* number = Number(option.name))
            choices.insert(option.name, number->value());
    }
    return choices;
}

QByteArray CScanSettingsDlg::Settings() const { return QJsonDocument(Choices()).toJson(QJsonDocument::Compact); }

void CScanSettingsDlg::ChoiceChanged(const QString& name)
{
    // Another source shows another area.
    if (name == QLatin1String("source"))
        m_preview = QImage();
    if (ReadOptions(Choices()))
        BuildControls();
}

void CScanSettingsDlg::AreaEdited()
{
    if (!m_areaView)
        return;
    const QDoubleSpinBox* c[4];
    for (int i = 0; i < 4; ++i)
        if (!(c[i] = Number(QLatin1String(kCorners[i]))))
            return;
    m_areaView->SetArea(QRectF(QPointF(c[0]->value(), c[1]->value()), QPointF(c[2]->value(), c[3]->value())).normalized());
}

void CScanSettingsDlg::AreaDrawn(const QRectF& area)
{
    const double values[4] = {area.left(), area.top(), area.right(), area.bottom()};
    for (int i = 0; i < 4; ++i)
        if (QDoubleSpinBox* number = Number(QLatin1String(kCorners[i]))) {
            const QSignalBlocker quiet(number);
            number->setValue(values[i]);
        }
    AreaEdited();
}

int CScanSettingsDlg::PreviewCallback(HIKIMAGE image, int, int, intptr_t user)
{
    auto* dialog = reinterpret_cast<CScanSettingsDlg*>(user);
    if (CBitmap* bitmap = IKBitmapFromDib(image)) {
        dialog->m_preview = ToQImage(*bitmap);
        IKDeleteBitmapObject(bitmap);
    }
    return 0;  // one page is the preview
}

void CScanSettingsDlg::Preview()
{
    QRectF whole;
    if (!WholeArea(whole))
        return;
    QJsonObject settings = Choices();
    settings.insert(QLatin1String("tl-x"), whole.left());
    settings.insert(QLatin1String("tl-y"), whole.top());
    settings.insert(QLatin1String("br-x"), whole.right());
    settings.insert(QLatin1String("br-y"), whole.bottom());
    if (Option(QStringLiteral("preview")))
        settings.insert(QLatin1String("preview"), true);
    // About a pixel of the picture for each pixel of the view; the device takes the nearest it has.
    if (const ScanOption* resolution = Option(QStringLiteral("resolution"))) {
        const ScanOption* corner = Option(QLatin1String(kCorners[0]));
        const double dpi = corner->unit == QLatin1String("mm") ? std::ceil(m_areaView->width() * 25.4 / whole.width())
                                                               : (resolution->range ? resolution->min : 0.0);
        if (dpi > 0)
            settings.insert(QLatin1String("resolution"), dpi);
    }
    const QByteArray text = QJsonDocument(settings).toJson(QJsonDocument::Compact);
    IKSCANPARAM param{};
    param.wSize = sizeof param;
    param.pszSource = m_source.constData();
    param.wShowUI = 1;
    param.pszSettings = text.constData();
    m_preview = QImage();
    if (IKScanExec(m_nScan, 0, &param, 0, 0, &CScanSettingsDlg::PreviewCallback, reinterpret_cast<intptr_t>(this)) <= 0)
        m_preview = QImage();
    if (m_areaView)
        m_areaView->SetPicture(m_preview);
    // An empty view is no preview of an empty glass.
    if (m_preview.isNull())
        AfxMessageBox(QCoreApplication::translate("CScanUtilityDlg", "The scanner delivered no picture."),
                      MB_OK | MB_ICONEXCLAMATION);
}

void CScanSettingsDlg::OnOK()
{
    const QString section = ProfileSection(m_device);
    const QJsonObject choices = Choices();
    for (auto it = choices.begin(); it != choices.end(); ++it)
        Profile().WriteProfileString(section, it.key(), ProfileText(it.value()));
    EndDialog(IDOK);
}
