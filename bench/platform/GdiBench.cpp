// Drawing-layer figures: shapes, text and blits at 600 dpi (1-bit) and on a screen bitmap (32-bit).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstring>

#include "platform/gdi/Gdi.h"

namespace {

struct Target {
    CDC dc;
    CBitmap bitmap;
    Target(int w, int h, int bpp)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(w, h, 1, UINT(bpp), nullptr);
        dc.SelectObject(&bitmap);
    }
    void Clear() { std::memset(bitmap.Bits(), 0xFF, bitmap.ByteCount()); }
    // One logical unit = 0.01 mm at 600 dpi.
    void Output()
    {
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(42333, 42333);
        dc.SetViewportExt(10000, 10000);
    }
};

void Shapes(CDC& dc)
{
    CPen pen;
    LOGBRUSH lb {BS_SOLID, 0, nullptr};
    pen.ExtCreatePen(PS_GEOMETRIC | PS_INSIDEFRAME, 50, &lb, 0, nullptr);
    CPen* old = dc.SelectObject(&pen);
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(200, 200, 5500, 4500);
    dc.Ellipse(600, 600, 5000, 4200);
    dc.RoundRect(800, 800, 4800, 4000, 600, 600);
    dc.Arc(1000, 1000, 4600, 3800, 4600, 2400, 1000, 2400);
    dc.MoveTo(300, 4400);
    dc.LineTo(5400, 300);
    dc.SelectStockObject(BLACK_BRUSH);
    dc.SelectStockObject(NULL_PEN);
    dc.Pie(2000, 1500, 3500, 3000, 3500, 2250, 2750, 1500);
    dc.SelectObject(old);
}

void Words(CDC& dc)
{
    CFont font;
    font.CreateFont(
        -423, 0, 0, 0, 0, 0, 0, 0, DEFAULT_CHARSET, 0, 0, PROOF_QUALITY, 0, QStringLiteral("Arial"));
    CFont* old = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    for (int i = 0; i < 10; ++i)
        dc.TextOut(300, 300 + i * 420, QStringLiteral("Rubber Stamp 0123"));
    dc.SelectObject(old);
}

void BM_ShapesOutput(benchmark::State& state)
{
    Target t(1344, 1100, 1);
    t.Output();
    for (auto _ : state) {
        t.Clear();
        Shapes(t.dc);
    }
}
BENCHMARK(BM_ShapesOutput)->Unit(benchmark::kMillisecond);

void BM_TextOutput(benchmark::State& state)
{
    Target t(1344, 1100, 1);
    t.Output();
    for (auto _ : state) {
        t.Clear();
        Words(t.dc);
    }
}
BENCHMARK(BM_TextOutput)->Unit(benchmark::kMillisecond);

void BM_TextScreen(benchmark::State& state)
{
    Target t(1344, 1100, 32);
    t.Output();
    for (auto _ : state) {
        t.Clear();
        Words(t.dc);
    }
}
BENCHMARK(BM_TextScreen)->Unit(benchmark::kMillisecond);

void BM_CharExtent(benchmark::State& state)
{
    // The measuring pattern of the item code: a fresh memory context and font per character.
    for (auto _ : state) {
        CDC mem;
        mem.CreateCompatibleDC(nullptr);
        CFont font;
        font.CreateFont(
            -3527, 0, 0, 0, 0, 0, 0, 0, DEFAULT_CHARSET, 0, 0, PROOF_QUALITY, 0, QStringLiteral("Arial"));
        CFont* old = mem.SelectObject(&font);
        TEXTMETRIC tm;
        mem.GetTextMetrics(&tm);
        SIZE s;
        mem.GetTextExtentPoint32(QStringLiteral("W"), &s);
        mem.SelectObject(old);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_CharExtent)->Unit(benchmark::kMicrosecond);

void BM_MonoBlit(benchmark::State& state)
{
    Target src(1344, 2500, 1), dst(1344, 2500, 1);
    src.Clear();
    for (auto _ : state)
        dst.dc.BitBlt(1, 0, 1343, 2500, &src.dc, 0, 0, SRCAND);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(src.bitmap.ByteCount()));
}
BENCHMARK(BM_MonoBlit)->Unit(benchmark::kMillisecond);

void BM_HalftoneToMono(benchmark::State& state)
{
    Target grey(700, 700, 32), mono(600, 600, 1);
    grey.Clear();
    mono.dc.SetStretchBltMode(HALFTONE);
    for (auto _ : state)
        mono.dc.StretchBlt(0, 0, 600, 600, &grey.dc, 0, 0, 700, 700, SRCCOPY);
}
BENCHMARK(BM_HalftoneToMono)->Unit(benchmark::kMillisecond);

void BM_ScreenBufferCopy(benchmark::State& state)
{
    // The view's off-screen bitmap onto the window: 1600 x 1000 at 32 bits.
    Target buffer(1600, 1000, 32), window(1600, 1000, 32);
    buffer.Clear();
    for (auto _ : state)
        window.dc.BitBlt(0, 0, 1600, 1000, &buffer.dc, 0, 0, SRCCOPY);
}
BENCHMARK(BM_ScreenBufferCopy)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
