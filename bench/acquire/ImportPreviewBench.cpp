// The Import Image dialog with a phone photo: one repaint of the real dialog while the bottom edge
// of the crop frame is dragged, for a 24 and a 108 megapixel JPEG, beside a window of the same
// size that only blits the preview's pixels scaled into the two preview rectangles. Counters: the
// first choice with its paint (choose_ms), the decoded picture (decoded_MB) and what the dialog
// keeps for its previews (kept_MB).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdint>
#include <map>

#include "Baseline.h"
#include "acquire/ImageImportDlg.h"
#include "app/AppState.h"
#include "app/ImageKitBinding.h"
#include "app/Settings.h"

namespace {

// Sizes of the photos: a phone's 24 and 108 megapixels, 4:3.
SIZE PhotoSize(int megapixels) { return megapixels >= 100 ? SIZE {12000, 9000} : SIZE {5656, 4242}; }

// A photo-like picture: smooth colour gradients under fine noise, so that it compresses as a
// photo does.
QImage PhotoPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    std::uint32_t seed = 12345;
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int noise = int(seed >> 28) - 8;
            const int r = (x * 255 / width + noise) & 255;
            const int g = (y * 255 / height + noise) & 255;
            const int b = ((x + y) * 127 / (width + height) + 64 + noise) & 255;
            line[x] = qRgb(r, g, b);
        }
    }
    return picture;
}

// The folders and photo files of the run, made once.
struct Photos {
    QTemporaryDir dir;
    std::map<int, QString> files;
    QString Folder() const { return dir.path() + QStringLiteral("/images"); }
    QString File(int megapixels)
    {
        auto found = files.find(megapixels);
        if (found != files.end())
            return found->second;
        const SIZE size = PhotoSize(megapixels);
        const QString name = QStringLiteral("photo%1.jpg").arg(megapixels);
        QImageWriter writer(Folder() + u'/' + name, "jpeg");
        writer.setQuality(90);
        if (!writer.write(PhotoPicture(size.cx, size.cy)))
            return QString();
        return files[megapixels] = name;
    }
};
Photos* g_photos = nullptr;

void Mouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// A window of the dialog's size that only blits a picture of the reduced size scaled into the two
// preview rectangles.
class BlitWindow : public QWidget {
public:
    BlitWindow(QSize size, QSize reduced, QRect left, QRect right)
        : m_picture(reduced, QImage::Format_RGB32), m_left(left), m_right(right)
    {
        m_picture.fill(qRgb(90, 120, 150));
        resize(size);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (const QRect& r : {m_left, m_right}) {
            const double s = std::min(double(r.width()) / m_picture.width(), double(r.height()) / m_picture.height());
            const QSize shown(int(m_picture.width() * s), int(m_picture.height() * s));
            painter.drawImage(QRect(r.topLeft() + QPoint((r.width() - shown.width()) / 2, (r.height() - shown.height()) / 2), shown),
                              m_picture);
        }
    }

private:
    QImage m_picture;
    QRect m_left, m_right;
};

QRect ToQRect(const RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

void BM_ImportPreviewDrag(benchmark::State& state)
{
    const int megapixels = int(state.range(0));
    const QString name = g_photos->File(megapixels);
    if (name.isEmpty()) {
        state.SkipWithError("the photo could not be written");
        return;
    }
    CImageImportDlg dialog;
    dialog.OnInitDialog();
    dialog.show();
    QApplication::processEvents();
    const QList<QListWidgetItem*> found = dialog.m_listFiles->findItems(name, Qt::MatchExactly);
    if (found.isEmpty()) {
        state.SkipWithError("the photo is not listed");
        return;
    }
    const auto chooseStart = bench::Clock::now();
    dialog.m_listFiles->setCurrentItem(found.first());
    dialog.repaint();
    const double chooseSeconds = bench::SecondsSince(chooseStart);
    if (dialog.m_dPreviewScale <= 0.0) {
        state.SkipWithError("nothing was drawn");
        return;
    }

    // The pointer on the middle of the frame's bottom edge, pressed; each step moves it up or down.
    auto over = [&](int x, int y) {
        const double s = dialog.m_dPreviewScale;
        return QPoint(dialog.m_ptPreviewOrigin.x + int(x * s), dialog.m_ptPreviewOrigin.y + int(y * s));
    };
    const int w = dialog.m_sizeReduced.cx, h = dialog.m_sizeReduced.cy;
    Mouse(dialog, QEvent::MouseMove, over(w / 2, h), Qt::NoButton, Qt::NoButton);
    Mouse(dialog, QEvent::MouseButtonPress, over(w / 2, h), Qt::LeftButton, Qt::LeftButton);
    if (!dialog.m_bCaptured) {
        state.SkipWithError("the frame's edge was not caught");
        return;
    }
    int step = 0;
    auto dragStep = [&] {
        ++step;
        const int y = h - (step % 40) * h / 80;
        Mouse(dialog, QEvent::MouseMove, over(w / 2, y), Qt::NoButton, Qt::LeftButton);
        dialog.repaint();
    };

    BlitWindow blit(dialog.size(), QSize(w, h), ToQRect(dialog.m_rcLeftPreview), ToQRect(dialog.m_rcRightPreview));
    blit.show();
    QApplication::processEvents();
    const double baseline = bench::MeanSeconds([&] { blit.repaint(); });

    bench::Versus(state, baseline, [] { return 0; }, [&](int) { dragStep(); });
    Mouse(dialog, QEvent::MouseButtonRelease, over(w / 2, h), Qt::LeftButton, Qt::NoButton);
    state.counters["choose_ms"] = chooseSeconds * 1e3;
    state.counters["decoded_MB"] = double(PhotoSize(megapixels).cx) * PhotoSize(megapixels).cy * 4 / 1e6;
    state.counters["kept_MB"] = double(dialog.PreviewBytesKept()) / 1e6;
    state.SetLabel(QStringLiteral("%1 x %2").arg(PhotoSize(megapixels).cx).arg(PhotoSize(megapixels).cy).toStdString());
}
BENCHMARK(BM_ImportPreviewDrag)->Arg(24)->Arg(108)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Photos photos;
    g_photos = &photos;
    QDir().mkpath(photos.Folder());
    BaseFolder = photos.dir.path() + u'/';
    AppSettings.FolderImage = photos.Folder();
    LoadImageKitLibraries(QCoreApplication::applicationDirPath() + QStringLiteral("/Lib/"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    FreeImageKitLibraries();
    return 0;
}
