#include "output/PrintPrompts.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "app/AppState.h"
#include "app/NumberFormat.h"
#include "app/StampModel.h"
#include "output/PromptArt.h"

namespace {

// Texts by language index: English, Spanish, Italian, French, Arabic, Thai, German.
using LanguageTexts = const char16_t* const[7];

LanguageTexts kPrintCaption = {u"Print", u"Imprimir", u"Stampa", u"Imprimer", u"طباعة", u"พิมพ์", u"Drucken"};
LanguageTexts kPlaceDie = {
    u"Place the impression die on the tray, \nand click [OK].",
    u"Coloque el molde de impresión\nen la bandeja y haga clic en [OK]",
    u"Posizionare la matrice di stampa\nsul vassoio e fare clic su [OK].",
    u"Placez la matrice d'impression sur\nle plateau et cliquez sur [OK].",
    u"ضع قالب سكّ الختم على العلبة، وانقر فوق [موافق]",
    u"วางการแสดงผลบนถาดแล้วคลิก [ตกลง]",
    u"Platzieren Sie die Stempelplatte auf\nder Ablage und klicken Sie auf [OK].",
};
LanguageTexts kPlaceLabel = {
    u"Place the label on the \"Label\" tray, \nand click [OK].",
    u"Coloque la etiqueta en la bandeja\nde etiquetas y haga clic en [OK]",
    u"Posizionare l'etichetta sul vassoio\n\"Etichetta\" e fare clic su [OK].",
    u"Placez l'étiquette sur le plateau\n\"Étiquette\" et cliquez sur [OK].",
    u"ضع التسمية على علبة \"تسمية\"، وانقر فوق [موافق]",
    u"วางฉลากบนถาด \"ฉลาก\" แล้วคลิก [ตกลง]",
    u"Platzieren Sie die Etikette auf der Ablage\n“Etikette” und klicken Sie auf [OK].",
};
LanguageTexts kInkColor = {u"Ink Color", u"Color de tinta", u"Colore inchiostro", u"Couleur de l'encre",
                           u"لون الحبر", u"สีหมึก", u"Tintenfarbe"};
LanguageTexts kInkOther = {u"Black/Red/ Blue/Green", u"Negro/Rojo/\nAzul/Verde", u"Nero/Rosso/\nBlu/Verde",
                           u"Noire/Rouge/\nBleue/Verte", u"أسود/أحمر\n/أزرق/أخضر", u"สีดำ/สีแดง/\nสีฟ้า/สีเขียว",
                           u"Schwarz/Rot/\nBlau/Grün"};
LanguageTexts kInkPurple = {u"Purple", u"Morada", u"Viola", u"Violette", u"أرجواني", u"สีม่วง", u"Violett"};

// The G-Label tray's own text, English in every language.
constexpr char16_t kPlaceOnGLabel[] = u"Place the label on the \"G-Label\" tray, \nand click [OK].";

QString ByLanguage(LanguageTexts& texts)
{
    const int index = LanguageIndex >= 0 && LanguageIndex < 7 ? LanguageIndex : 0;
    return QString::fromUtf16(texts[index]);
}

// Breaks a button's text at spaces where a line would be wider than the button, as a multi-line
// button of the resources does.
QString WrapToWidth(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        QString line;
        for (const QString& word : paragraph.split(u' ')) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    return lines.join(u'\n');
}

// Die prompt models whose dies sit in the "SY" tray.
constexpr const char16_t* kSyModels[] = {u"K60", u"K61", u"M60", u"M61", u"V60", u"V61",
                                         u"M54", u"M62", u"M63", u"ORB80", u"MV60", u"MW91"};

struct TrayRow {
    const char16_t* model;
    const char16_t* name;
};
constexpr TrayRow kTrayNames[] = {
    {u"M55", u"A-Label"}, {u"M54", u"B-Label"},
    {u"K60", u"C-Label"}, {u"K61", u"C-Label"}, {u"M60", u"C-Label"}, {u"M61", u"C-Label"},
    {u"M63", u"C-Label"}, {u"V60", u"C-Label"}, {u"V61", u"C-Label"},
    {u"K62", u"D-Label"}, {u"K64", u"D-Label"}, {u"K66", u"D-Label"}, {u"M62", u"D-Label"},
    {u"M64", u"D-Label"}, {u"M66", u"D-Label"}, {u"M68", u"D-Label"}, {u"M74", u"D-Label"},
    {u"M76", u"D-Label"}, {u"V64", u"D-Label"}, {u"V68", u"D-Label"}, {u"V74", u"D-Label"},
    {u"M82", u"E-Label"}, {u"M84", u"E-Label"}, {u"M88", u"E-Label"},
    {u"M03", u"F-Label"},
    {u"K77", u"G-Label"}, {u"M77", u"G-Label"}, {u"V77", u"G-Label"},
};

constexpr int kDieFrames = 9;
constexpr int kLabelFrames = 12;
constexpr int kFirstFrameMs = 1000;
constexpr int kFrameMs = 650;
constexpr int kLabelSecondFrameMs = 1500;
constexpr int kLvShorterBy = 70;
// Pixels above a line of text that the marks over Arabic and Thai letters can take.
constexpr int kMarksAbove = 4;

}  // namespace

QString DiePictureFamily(const QString& model)
{
    if (IsRoundModel(model))
        return QStringLiteral("SR");
    for (const char16_t* code : kSyModels)
        if (model == QStringView(code))
            return QStringLiteral("SY");
    return QStringLiteral("ST");
}

QString LabelTrayName(const QString& model)
{
    for (const TrayRow& row : kTrayNames)
        if (model == QStringView(row.model))
            return QString::fromUtf16(row.name);
    return QString();
}

QString PromptFramePath(const QString& family, int frame)
{
    return BaseFolder + QStringLiteral("Bin/") + family + FormatIntegerZeroPadded(frame, 2) + QStringLiteral(".bin");
}

// --- print mode --------------------------------------------------------------------------------

CSelectPrintModeDlg::CSelectPrintModeDlg(QWidget* parent) : CDialog(parent)
{
    setFixedSize(DialogUnits(0, 0, 232, 123).size());
    m_btnStamp = AddButton(QString(), DialogUnits(10, 10, 103, 81));
    m_btnLabel = AddButton(QString(), DialogUnits(119, 10, 103, 81));
    m_btnCancel = AddButton(tr("Cancel"), DialogUnits(90, 102, 52, 14));
    m_btnStamp->setAccessibleName(tr("Stamp"));
    m_btnLabel->setAccessibleName(tr("Label"));
    connect(m_btnStamp, &QPushButton::clicked, this, &CSelectPrintModeDlg::OnStamp);
    connect(m_btnLabel, &QPushButton::clicked, this, &CSelectPrintModeDlg::OnLabel);
    connect(m_btnCancel, &QPushButton::clicked, this, &CSelectPrintModeDlg::OnCancel);
}

void CSelectPrintModeDlg::OnInitDialog()
{
    setWindowTitle(ByLanguage(kPrintCaption));
    const QImage stamp = DrawStampButtonPicture(m_btnStamp->accessibleName());
    const QImage label = DrawLabelButtonPicture(m_btnLabel->accessibleName());
    m_btnStamp->setIcon(QPixmap::fromImage(stamp));
    m_btnStamp->setIconSize(stamp.size());
    m_btnLabel->setIcon(QPixmap::fromImage(label));
    m_btnLabel->setIconSize(label.size());
    m_btnLabel->setEnabled(!m_bDisableLabel);
}

// --- the tray prompts --------------------------------------------------------------------------

CStartPrintPrompt::CStartPrintPrompt(QWidget* parent, QRect client, QRect text, QRect picture, QRect ok, QRect cancel)
    : CDialog(parent)
{
    setFixedSize(client.size());
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Button, Qt::white);
    setPalette(white);

    // The text stands where the resources put it; the label reaches a little higher, for the marks
    // that Arabic and Thai set above their letters.
    m_text = new QLabel(this);
    m_text->setGeometry(text.adjusted(0, -kMarksAbove, 0, 0));
    m_text->setContentsMargins(0, kMarksAbove, 0, 0);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pictureFrame = new QLabel(this);
    m_pictureFrame->setGeometry(picture);
    m_pictureFrame->hide();
    m_btnOK = AddButton(tr("OK"), ok);
    m_btnOK->setDefault(true);
    m_btnCancel = AddButton(tr("Cancel"), cancel);
    connect(m_btnOK, &QPushButton::clicked, this, &CStartPrintPrompt::OnOK);
    connect(m_btnCancel, &QPushButton::clicked, this, &CStartPrintPrompt::OnCancel);

    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { OnTimer(); });
}

QPoint CStartPrintPrompt::PictureCorner() const
{
    return m_pictureFrame->geometry().topLeft();
}

void CStartPrintPrompt::StartTimer(int milliseconds)
{
    m_timer.start(milliseconds);
}

void CStartPrintPrompt::OnDestroy()
{
    m_timer.stop();
    m_frameBitmap = QImage();
}

void CStartPrintPrompt::NextFrame(int lastFrame, int milliseconds)
{
    m_timer.stop();
    m_nFrame = m_nFrame >= lastFrame ? 1 : m_nFrame + 1;
    StartTimer(milliseconds);
    update();
}

bool CStartPrintPrompt::PaintPicture(QPainter& painter, const QString& path, QPoint textOffset, const QString& text)
{
    // The file's picture replaces the previous frame's; a file that cannot be read draws nothing.
    m_frameBitmap = QImage();
    if (!m_frameBitmap.load(path, "BMP"))
        return false;
    const QPoint corner = PictureCorner();
    painter.drawImage(corner, m_frameBitmap);

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(19);  // 14 pt at 96 dpi
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 255));
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.drawText(QRect(corner + textOffset, QSize(4096, 256)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     text);
    return true;
}

QImage CStartPrintPrompt::RenderClient()
{
    QImage canvas(size(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    PaintFrame(painter);
    return canvas;
}

void CStartPrintPrompt::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, RenderClient());
}

// --- die prompt --------------------------------------------------------------------------------

CStartPrintImpressionDie::CStartPrintImpressionDie(QWidget* parent)
    : CStartPrintPrompt(parent, DialogUnits(0, 0, 139, 141), DialogUnits(7, 7, 125, 18), DialogUnits(7, 27, 125, 88),
                        DialogUnits(7, 120, 59, 14), DialogUnits(73, 120, 59, 14))
{
    m_usbMark = new QLabel(this);
    m_usbMark->setGeometry(DialogUnits(117, 108, 15, 7));
    m_networkMark = new QLabel(this);
    m_networkMark->setGeometry(DialogUnits(122, 107, 10, 8));
}

void CStartPrintImpressionDie::OnInitDialog()
{
    setWindowTitle(ByLanguage(kPrintCaption));
    m_text->setText(ByLanguage(kPlaceDie));
    m_usbMark->setPixmap(QPixmap::fromImage(DrawUsbMark()));
    m_networkMark->setPixmap(QPixmap::fromImage(DrawNetworkMark()));
    m_usbMark->setVisible(m_bUsb == 1);
    m_networkMark->setVisible(m_bUsb != 1);
    m_nFrame = 1;
    m_bRound = IsRoundModel(m_strModel);
    m_bFamilyST = DiePictureFamily(m_strModel) == u"ST";
    StartTimer(kFirstFrameMs);
}

QString CStartPrintImpressionDie::FrameFile() const
{
    const QString family = m_bRound ? QStringLiteral("SR") : m_bFamilyST ? QStringLiteral("ST") : QStringLiteral("SY");
    return PromptFramePath(family, m_nFrame);
}

void CStartPrintImpressionDie::OnTimer()
{
    NextFrame(kDieFrames, kFrameMs);
}

void CStartPrintImpressionDie::PaintFrame(QPainter& painter)
{
    PaintPicture(painter, FrameFile(), QPoint(20, 20), m_strModel);
}

// --- label prompt ------------------------------------------------------------------------------

CStartPrintLabel::CStartPrintLabel(QWidget* parent)
    : CStartPrintPrompt(parent, DialogUnits(0, 0, 139, 173), DialogUnits(7, 7, 125, 18), DialogUnits(7, 26, 125, 88),
                        DialogUnits(7, 119, 59, 14), DialogUnits(73, 119, 59, 14))
{
    m_groupInk = new QGroupBox(this);
    m_groupInk->setGeometry(DialogUnits(7, 138, 125, 28));
    // The radios belong to the dialog, as in the resources; the group is only their frame.
    m_radioInkOther = new QRadioButton(this);
    // Wider than the English copy's 46 units, for the ink names of the other languages.
    m_radioInkOther->setGeometry(DialogUnits(18, 148, 62, 14));
    m_radioInkPurple = new QRadioButton(this);
    m_radioInkPurple->setGeometry(DialogUnits(84, 148, 37, 14));
    connect(m_radioInkOther, &QRadioButton::clicked, this, &CStartPrintLabel::OnInkOther);
    connect(m_radioInkPurple, &QRadioButton::clicked, this, &CStartPrintLabel::OnInkPurple);
}

void CStartPrintLabel::OnInitDialog()
{
    setWindowTitle(ByLanguage(kPrintCaption));
    m_text->setText(m_strModel == u"M77" ? QString::fromUtf16(kPlaceOnGLabel) : ByLanguage(kPlaceLabel));
    m_groupInk->setTitle(ByLanguage(kInkColor));
    // The indicator and its gap take about 20 pixels of the button.
    const QFontMetrics metrics(m_radioInkOther->font());
    m_radioInkOther->setText(WrapToWidth(ByLanguage(kInkOther), metrics, m_radioInkOther->width() - 20));
    m_radioInkPurple->setText(WrapToWidth(ByLanguage(kInkPurple), metrics, m_radioInkPurple->width() - 20));
    if (Edition == kEditionLV) {
        for (QWidget* w : {static_cast<QWidget*>(m_radioInkOther), static_cast<QWidget*>(m_radioInkPurple),
                           static_cast<QWidget*>(m_groupInk)})
            w->hide();
        setFixedSize(width(), height() - kLvShorterBy);
    } else {
        FitInkChoices();
    }
    m_radioInkOther->setChecked(true);
    m_nInkColor = 0;
    m_nFrame = 1;
    StartTimer(kFirstFrameMs);
}

void CStartPrintLabel::FitInkChoices()
{
    // Two lines of Thai or Arabic are higher than the radios of the resources: they, their group
    // and the dialog grow downwards by what the taller one lacks, so that no line loses its top.
    const int needed = std::max(m_radioInkOther->sizeHint().height(), m_radioInkPurple->sizeHint().height());
    const int more = needed - m_radioInkOther->height();
    if (more <= 0)
        return;
    for (QWidget* radio : {static_cast<QWidget*>(m_radioInkOther), static_cast<QWidget*>(m_radioInkPurple)})
        radio->resize(radio->width(), needed);
    m_groupInk->resize(m_groupInk->width(), m_groupInk->height() + more);
    setFixedSize(width(), height() + more);
}

QString CStartPrintLabel::FrameFile() const
{
    return PromptFramePath(QStringLiteral("L"), m_nFrame);
}

void CStartPrintLabel::OnTimer()
{
    NextFrame(kLabelFrames, m_nFrame + 1 == 2 ? kLabelSecondFrameMs : kFrameMs);
}

void CStartPrintLabel::PaintFrame(QPainter& painter)
{
    if (!PaintPicture(painter, FrameFile(), QPoint(0, 20), LabelTrayName(m_strModel)))
        return;
    if (Edition == kEditionLV && m_nFrame >= 2 && m_nFrame <= 8) {
        const QPoint at = m_nFrame == 2 ? QPoint(15, 215) : QPoint(45, 195);
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter.drawImage(at, DrawLvTrayMark(m_strModel == u"M77"));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
}
