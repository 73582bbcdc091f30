// Laying out and drawing a face of 20 boxed text items of 40 characters each in mixed sizes, some
// underlined and spaced, at the view's 100 % zoom and into the 600-dpi 1-bit die raster.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "app/AppState.h"
#include "model/Item.h"
#include "platform/gdi/Gdi.h"

namespace {

struct Face {
    std::vector<std::unique_ptr<CItem>> items;

    Face()
    {
        const QString text = QStringLiteral("Quarnefold Stamps, Approved and Paid 134");
        for (int i = 0; i < 20; ++i) {
            auto item = std::make_unique<CItem>();
            item->m_nKind = kItemText;
            item->m_rect = RECT {200 + (i % 2) * 2800, 150 + (i / 2) * 450, 2900 + (i % 2) * 2800, 150 + (i / 2) * 450};
            item->m_bDirty = 1;
            for (int k = 0; k <= 40; ++k) {
                auto c = std::make_unique<CChar>();
                c->m_nCode = k == 0 ? 0 : text[k - 1].unicode();
                c->m_strFace = i % 3 == 0 ? QStringLiteral("Times New Roman") : QStringLiteral("Arial");
                c->m_dSize = 6 + ((i + k / 10) % 4) * 2;
                c->m_dLeading = c->m_dSize * 1.2;
                c->m_dCharGap = i % 5 == 2 ? 0.5 : 0;
                c->m_bUnderline = i % 4 == 3;
                c->m_bBold = i % 4 == 1;
                c->m_nAlign = 1 + i % 4;
                item->m_chars.AddTail(c.release());
            }
            items.push_back(std::move(item));
        }
    }

    void Draw(CDC* dc) const
    {
        for (const auto& item : items)
            item->DrawText(dc);
    }
};

struct Raster {
    CDC dc;
    CBitmap bitmap;
    Raster(int w, int h, int bpp)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(w, h, 1, UINT(bpp), nullptr);
        dc.SelectObject(&bitmap);
    }
};

void BM_BoxTextDie600(benchmark::State& state)
{
    Face face;
    Raster die(1344, 1100, 1);
    die.dc.SetMapMode(MM_ANISOTROPIC);
    die.dc.SetWindowExt(42333, 42333);
    die.dc.SetViewportExt(10000, 10000);
    RenderForOutput = 1;
    for (auto _ : state)
        face.Draw(&die.dc);
    RenderForOutput = 0;
}
BENCHMARK(BM_BoxTextDie600)->Unit(benchmark::kMillisecond);

void BM_BoxTextScreen(benchmark::State& state)
{
    // The face fitted to a 1200 x 900 view at zoom 1.0.
    Face face;
    Raster view(1200, 900, 32);
    const double fit = std::min(1200.0 / 6690, 900.0 / 5660);
    const int d = int(10000 / fit);
    view.dc.SetMapMode(MM_ANISOTROPIC);
    view.dc.SetViewportExt(10000, 10000);
    view.dc.SetWindowExt(d, d);
    for (auto _ : state)
        face.Draw(&view.dc);
}
BENCHMARK(BM_BoxTextScreen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    MinimumFontSize = 8.0;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
