#include "editor/TutorialDlg.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <cmath>

#include "app/AppState.h"

namespace {

// Pixels per dialog unit of the dialog's Arial 11 at 96 dpi: base units 9 x 17.
QRect DialogUnits11(int x, int y, int width, int height)
{
    auto h = [](int v) { return int(std::lround(v * 9.0 / 4.0)); };
    auto v = [](int u) { return int(std::lround(u * 17.0 / 8.0)); };
    return QRect(h(x), v(y), h(width), v(height));
}

QLabel* MakeText(const QString& text, QRect geometry, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The press count's place on the picture, from its top-left corner.
constexpr QPoint kCountOffset(50, 50);
constexpr int kCountPixels = 32;  // 24 pt at 96 dpi

}  // namespace

QString TutorialPictureName(int step)
{
    if (step >= 1 && step <= 4)
        return QStringLiteral("PM0%1").arg(step);
    return step % 2 == 0 ? QStringLiteral("PM06") : QStringLiteral("PM05");
}

CTutorialDlg::CTutorialDlg(QWidget* parent) : CDialog(parent)
{
    setLayoutDirection(Qt::LeftToRight);  // English in every language
    // A caption without a system menu, above every other window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setFont(QFont(QStringLiteral("Arial"), 11));
    setFixedSize(DialogUnits11(0, 0, 175, 179).size());

    m_textTop = MakeText(QStringLiteral("Press stamp down 5 times to make the"), DialogUnits11(25, 5, 129, 8), this);
    m_textBottom = MakeText(QStringLiteral("impression die touch inside ink pad."), DialogUnits11(25, 14, 117, 8), this);
    m_pictureFrame = new QLabel(this);
    m_pictureFrame->setGeometry(DialogUnits11(0, 25, 175, 120));
    m_pictureFrame->hide();
    m_btnClose = AddButton(QStringLiteral("Close"), DialogUnits11(62, 161, 50, 14));
    connect(m_btnClose, &QPushButton::clicked, this, &CTutorialDlg::OnCancel);

    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &CTutorialDlg::OnTimer);
}

void CTutorialDlg::OnInitDialog()
{
    setWindowTitle(QStringLiteral("Assembly and Ink Absorption"));
    m_nStep = 1;
    m_brushWhite = QBrush(Qt::white);
    // The dialog and its texts on white; the Close button keeps its own look.
    QPalette white = palette();
    white.setBrush(QPalette::Window, m_brushWhite);
    setPalette(white);
    m_btnClose->setPalette(QPalette());
    m_timer.start(kFirstStepMs);
}

void CTutorialDlg::OnDestroy()
{
    m_timer.stop();
}

void CTutorialDlg::OnTimer()
{
    ++m_nStep;
    m_timer.stop();
    if (m_nStep > kLastStep) {
        OnCancel();
        return;
    }
    m_timer.start(m_nStep <= 4 ? kAssemblyStepMs : kPressStepMs);
    update();
}

QString CTutorialDlg::PictureFile() const
{
    return BaseFolder + QStringLiteral("Bin/") + TutorialPictureName(m_nStep) + QStringLiteral(".bin");
}

QString CTutorialDlg::PressCount() const
{
    // Steps 6 and 7 show 1, ..., steps 14 and 15 show 5.
    return m_nStep >= 6 ? QString::number(m_nStep / 2 - 2) : QString();
}

QPoint CTutorialDlg::PictureCorner() const
{
    return m_pictureFrame->geometry().topLeft();
}

void CTutorialDlg::Paint(QPainter& painter) const
{
    painter.fillRect(rect(), Qt::white);
    // A picture that does not load leaves the white, and no count.
    QImage picture;
    if (!picture.load(PictureFile(), "BMP"))
        return;
    const QPoint corner = PictureCorner();
    painter.drawImage(corner, picture);

    const QString count = PressCount();
    if (count.isEmpty())
        return;
    painter.save();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kCountPixels);
    painter.setFont(font);
    painter.setPen(QColor(255, 0, 0));
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.drawText(QRect(corner + kCountOffset, QSize(4096, 256)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     count);
    painter.restore();
}

QImage CTutorialDlg::RenderClient() const
{
    QImage canvas(size(), QImage::Format_RGB32);
    QPainter painter(&canvas);
    Paint(painter);
    return canvas;
}

void CTutorialDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter);
}

void ShowAssemblyTutorial(QWidget* parent)
{
    CTutorialDlg dialog(parent);
    dialog.DoModal();
}
