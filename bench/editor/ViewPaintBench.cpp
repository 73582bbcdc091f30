// The editing view painting the benchmark scene into a 1600 x 1000 client area at each zoom step,
// as a paint event does it (off-screen buffer, grid, face, date window, blit into the kept client
// pixels, those onto the window), beside a window that only paints a picture of that size; and the
// first paint after a zoom step, at a scale and with pictures never drawn before, after the view
// had its idle moment and right after the paint before.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "SceneFace.h"
#include "app/AppState.h"
#include "editor/GlyphoryView.h"
#include "model/GlyphoryDoc.h"

namespace {

constexpr int kWidth = 1600, kHeight = 1000;

// A view alone whose client area is exactly the viewport (no scroll bars to take room).
struct SceneView {
    CGlyphoryDoc doc;
    std::unique_ptr<CGlyphoryView> view;
    SceneView()
    {
        doc.m_pStamper = bench::SceneFace();
        view = std::make_unique<CGlyphoryView>(doc);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->resize(kWidth, kHeight);
        view->show();
        view->OnInitialUpdate();
        QApplication::processEvents();
    }
    bool Sized() const { return view->viewport()->size() == QSize(kWidth, kHeight); }
};

std::string ZoomLabel(const CGlyphoryView& view, int zoom)
{
    return "zoom " + std::to_string(view.m_dZoomFactors[zoom]).substr(0, 4);
}

void BM_ViewPaintEvent(benchmark::State& state)
{
    SceneView scene;
    CGlyphoryView& view = *scene.view;
    view.m_nZoom = int(state.range(0));
    view.UpdateScrollSizes();
    QApplication::processEvents();
    if (!scene.Sized()) {
        state.SkipWithError("the viewport did not take the client size");
        return;
    }
    for (auto _ : state)
        view.viewport()->repaint();
    state.SetLabel(ZoomLabel(view, view.m_nZoom));
}
BENCHMARK(BM_ViewPaintEvent)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// Makes every zoom step of the view a scale, and the scene's pictures bits, that no paint of the
// run has drawn yet, so that nothing kept from an earlier iteration helps: each step's window
// extent moves by units of its own (steps above 1.0 by turns up and down, the others up, so that
// the centring stays; within 1.5 % at 4.0 over a whole run) and the pictures' first bytes hold
// fresh's number.
void NeverDrawnBefore(SceneView& scene, const double (&steps)[7], int fresh)
{
    CGlyphoryView& view = *scene.view;
    const CStamper& face = *scene.doc.m_pStamper;
    const QSize client = view.viewport()->size();
    const double fit = std::min(double(client.width()) / face.m_nCanvasWidth, double(client.height()) / face.m_nCanvasHeight);
    for (int i = 0; i < 7; ++i) {
        const int move = steps[i] > 1.0 ? (fresh % 2 ? 1 : -1) * ((fresh + 1) / 2) : fresh;
        const int extent = int(10000.0 / fit / steps[i]) + move;
        view.m_dZoomFactors[i] = 10000.0 / fit / (extent + 0.5);
    }
    for (CItem* item : face.m_items)
        if (item->m_nKind == kItemImage && item->m_nImageBytes >= 4)
            std::memcpy(item->m_pImageBits, &fresh, sizeof fresh);
}

// One zoom step to zoom step range(0) (from the step below it; to 0.25 from 0.5), then the paint.
// With idle set the view first had the idle moment after the paint at the step before, in which it
// draws the steps beside it ahead; without, the step follows that paint at once.
void ZoomStepPaint(benchmark::State& state, bool idle)
{
    static int fresh = 0;
    SceneView scene;
    CGlyphoryView& view = *scene.view;
    if (!scene.Sized()) {
        state.SkipWithError("the viewport did not take the client size");
        return;
    }
    double steps[7];
    std::copy(std::begin(view.m_dZoomFactors), std::end(view.m_dZoomFactors), steps);
    const int target = int(state.range(0)), from = target == 0 ? 1 : target - 1;
    for (auto _ : state) {
        state.PauseTiming();
        NeverDrawnBefore(scene, steps, ++fresh);
        view.m_nZoom = from;
        view.UpdateScrollSizes();
        view.viewport()->repaint();
        if (idle)
            while (view.PrepareNextZoomStep()) {
            }
        const ViewMapping expected = view.MappingAfterStep(target);
        state.ResumeTiming();
        if (target > from)
            view.OnZoomIn();
        else
            view.OnZoomOut();
        view.viewport()->repaint();
        if (view.CurrentMapping() != expected) {
            state.SkipWithError("the step's mapping is not the one drawn ahead");
            break;
        }
    }
    std::copy(std::begin(steps), std::end(steps), view.m_dZoomFactors);
    state.SetLabel(ZoomLabel(view, target));
}

void BM_ViewZoomStepPaint(benchmark::State& state)
{
    ZoomStepPaint(state, true);
}
void BM_ViewZoomStepPaintNoIdle(benchmark::State& state)
{
    ZoomStepPaint(state, false);
}
// A fixed count: the scales of the run stay close to the steps.
BENCHMARK(BM_ViewZoomStepPaint)->DenseRange(0, 6)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewZoomStepPaintNoIdle)->DenseRange(0, 6)->Iterations(30)->Unit(benchmark::kMillisecond);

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
