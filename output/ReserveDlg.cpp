#include "output/ReserveDlg.h"

#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>

#include <algorithm>

#include "app/AppState.h"
#include "app/StampModel.h"
#include "imaging/MonoBits.h"
#include "imaging/Tiff.h"
#include "model/GlyphoryDoc.h"
#include "output/Convert.h"
#include "platform/Dialog.h"
#include "output/ThermalPrint.h"
#include "output/ThermalPrintCommand.h"
#include "platform/gdi/DC.h"
#include "platform/sink.h"

namespace {

constexpr int kWindowTop = 143;

// Hands the painting of each entry to the list's DrawItem.
class ReserveItemDelegate : public QStyledItemDelegate {
public:
    explicit ReserveItemDelegate(CMyListBox* list) : QStyledItemDelegate(list), m_list(list) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        m_list->DrawItem(*painter, option.rect, index.data().toString(), option.state & QStyle::State_HasFocus);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return QSize(option.rect.width(), kReserveItemHeight);
    }

private:
    CMyListBox* m_list;
};

}  // namespace

QString ReserveFilePath(int number)
{
    return WorkFile(QStringLiteral("Reserve") + QString::number(number) + QStringLiteral(".tmp"));
}

// --- the list ---------------------------------------------------------------------------------

CMyListBox::CMyListBox(QWidget* parent) : QListWidget(parent)
{
    setSortingEnabled(true);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new ReserveItemDelegate(this));
}

void CMyListBox::DrawItem(QPainter& painter, const QRect& rect, const QString& path, bool focus) const
{
    painter.fillRect(rect, Qt::white);
    if (focus) {
        painter.save();
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        painter.restore();
    }
    CTiff tiff;
    std::unique_ptr<CBitmap> bitmap = tiff.LoadTiff(path);
    if (!bitmap)
        return;
    const double scale =
        std::min(double(rect.height() - 10) / bitmap->Height(), double(rect.width() - 10) / bitmap->Width());
    if (scale <= 0)
        return;
    const QSizeF size(bitmap->Width() * scale, bitmap->Height() * scale);
    const QRectF target(rect.x() + (rect.width() - size.width()) / 2,
                        rect.y() + (rect.height() - size.height()) / 2, size.width(), size.height());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(target, Qt::white);
    painter.drawImage(target, ToQImage(*bitmap).convertToFormat(QImage::Format_Grayscale8));
    painter.restore();
}

// --- the window -------------------------------------------------------------------------------

CReserveDlg::CReserveDlg(QWidget* parent) : QDialog(parent)
{
    setLayoutDirection(Qt::LeftToRight);  // English in every language
    setWindowTitle(QStringLiteral("Reserve"));
    setModal(false);
    // Shown by a key of the frame, it does not take the keyboard from the face.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFont(QFont(QStringLiteral("Arial"), 9));
    const QRect client = CDialog::DialogUnits(0, 0, 123, 255);
    resize(client.size());

    m_list = new CMyListBox(this);
    m_list->setGeometry(CDialog::DialogUnits(9, 7, 105, 191));
    for (int i = 0; i < kReserveSlots; ++i) {
        auto* number = new QLabel(QString::number(i + 1), this);
        number->setGeometry(CDialog::DialogUnits(1, 22 + 38 * i, 8, 8));
    }
    auto button = [this](const QString& text, QRect geometry) {
        auto* b = new QPushButton(text, this);
        b->setGeometry(geometry);
        b->setAutoDefault(false);
        return b;
    };
    m_btnThermalPrint = button(QStringLiteral("Thermal Print"), CDialog::DialogUnits(9, 206, 105, 19));
    m_btnDelete = button(QStringLiteral("Delete"), CDialog::DialogUnits(9, 233, 27, 15));
    m_btnReset = button(QStringLiteral("Reset"), CDialog::DialogUnits(37, 233, 27, 15));
    m_btnClose = button(QStringLiteral("Close"), CDialog::DialogUnits(73, 233, 41, 15));
    connect(m_btnThermalPrint, &QPushButton::clicked, this, &CReserveDlg::OnThermalPrint);
    connect(m_btnDelete, &QPushButton::clicked, this, &CReserveDlg::OnDelete);
    connect(m_btnReset, &QPushButton::clicked, this, &CReserveDlg::OnReset);
    connect(m_btnClose, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &CReserveDlg::OnSelChangeList);
    WideEnoughForCaption(*this);
    OnInitDialog();
}

void CReserveDlg::OnInitDialog()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect work = screen->availableGeometry();
        move(work.x() + work.width() - frameGeometry().width(), kWindowTop);
    }
    UpdateButtons();
}

void CReserveDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: event->accept(); return;
    case Qt::Key_Escape: hide(); event->accept(); return;
    default: QDialog::keyPressEvent(event);
    }
}

QStringList CReserveDlg::Entries() const
{
    QStringList paths;
    for (int i = 0; i < m_list->count(); ++i)
        paths << m_list->item(i)->text();
    return paths;
}

QString CReserveDlg::NextReservePath() const
{
    const QStringList used = Entries();
    for (int n = 1; n <= kReserveSlots; ++n)
        if (const QString path = ReserveFilePath(n); !used.contains(path))
            return path;
    return ReserveFilePath(m_nNextSlot);
}

void CReserveDlg::AddReserve(const QString& path)
{
    m_list->addItem(path);
    m_nNextSlot += 1;
    UpdateButtons();
}

void CReserveDlg::OnDelete()
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    delete m_list->takeItem(m_list->row(selected.front()));
    // As a list box's deletion does, nothing is selected afterwards.
    m_list->clearSelection();
    m_nNextSlot -= 1;
    UpdateButtons();
}

void CReserveDlg::OnReset()
{
    m_nNextSlot = 1;
    m_list->clear();
    UpdateButtons();
}

void CReserveDlg::OnSelChangeList()
{
    UpdateButtons();
}

void CReserveDlg::UpdateButtons()
{
    m_btnThermalPrint->setEnabled(m_list->count() > 0);
    m_btnDelete->setEnabled(!m_list->selectedItems().isEmpty());
}

void CReserveDlg::OnThermalPrint()
{
    std::unique_ptr<CBitmap> sheet = BuildReserveSheet(Entries());
    if (!sheet)
        return;
    const QString path = ThermalWorkFile();
    CTiff tiff;
    CConvert convert;
    convert.m_nMode = 0;
    if (tiff.SaveMonoTiff(path, *sheet, 600) && convert.Convert(path, FALSE, FALSE))
        CThermalPrint().Print(path, QStringLiteral("K60"), FALSE);
    else
        ReportJobNotMade(FALSE, FileNotWrittenText(path));
    QFile::remove(path);
}

// --- the batch --------------------------------------------------------------------------------

std::unique_ptr<CBitmap> BuildReserveSheet(const QStringList& paths)
{
    const int count = int(std::min<qsizetype>(paths.size(), kReserveSlots));
    if (count <= 0)
        return nullptr;
    auto sheet = std::make_unique<CBitmap>();
    if (!sheet->CreateBitmap(kReserveSheetWidth, count * kReservePitch - 122, 1, 1, nullptr))
        return nullptr;
    for (int i = 0; i < count; ++i) {
        CTiff tiff;
        if (std::unique_ptr<CBitmap> face = tiff.LoadTiff(paths[i]))
            BlitBits(*sheet, 0, i * kReservePitch, face->Width(), face->Height(), *face, 0, 0, BlitOp::Copy);
    }
    return sheet;
}

void OnReserve(CReserveDlg& reserve, CGlyphoryDoc& doc)
{
    reserve.show();
    reserve.raise();
    // The window shows the list; the keyboard stays with the face being worked on.
    if (QWidget* owner = reserve.parentWidget())
        owner->window()->activateWindow();
    if (reserve.m_nNextSlot > kReserveSlots)
        return;
    const QString path = reserve.NextReservePath();
    if (doc.RenderDieTiff(path, 600, 0))
        reserve.AddReserve(path);
    else if (FindStampModel(doc.m_pStamper->m_strModel))
        AfxMessageBox(FileNotWrittenText(path), MB_OK | MB_ICONEXCLAMATION);
}
