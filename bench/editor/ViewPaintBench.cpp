// The editing view painting the benchmark scene into a 1600 x 1000 client area at zoom 1.0 and
// 4.0, as a paint event does it (off-screen buffer, grid, face, date window, blit into the kept
// client pixels, those onto the window), beside a window that only paints a picture of that size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "SceneFace.h"
#include "app/AppState.h"
#include "editor/GlyphoryView.h"
#include "model/GlyphoryDoc.h"

namespace {

constexpr int kWidth = 1600, kHeight = 1000;

// A view alone whose client area is exactly the viewport (no scroll bars to take room).
void BM_ViewPaintEvent(benchmark::State& state)
{
    CGlyphoryDoc doc;
    doc.m_pStamper = bench::SceneFace();
    CGlyphoryView view(doc);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(kWidth, kHeight);
    view.show();
    view.OnInitialUpdate();
    view.m_nZoom = int(state.range(0));
    view.UpdateScrollSizes();
    QApplication::processEvents();
    if (view.viewport()->size() != QSize(kWidth, kHeight)) {
        state.SkipWithError("the viewport did not take the client size");
        return;
    }
    for (auto _ : state)
        view.viewport()->repaint();
    state.SetLabel("zoom " + std::to_string(view.m_dZoomFactors[view.m_nZoom]).substr(0, 3));
}
BENCHMARK(BM_ViewPaintEvent)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);

// A window of the same size whose paint only puts a picture of its size on the screen.
class PictureWindow : public QWidget {
public:
    PictureWindow() : m_picture(kWidth, kHeight, QImage::Format_RGB32)
    {
        m_picture.fill(Qt::white);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.drawImage(event->rect(), m_picture, event->rect());
    }

private:
    QImage m_picture;
};

void BM_PictureOnlyPaintEvent(benchmark::State& state)
{
    PictureWindow window;
    window.resize(kWidth, kHeight);
    window.show();
    QApplication::processEvents();
    for (auto _ : state)
        window.repaint();
}
BENCHMARK(BM_PictureOnlyPaintEvent)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MinimumFontSize = 8.0;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
