// The output road's bitmap work on a job-sized raster (1344 x 2500 dots, 1 bit) and the halftone of a
// 2000 x 2000 grey image, each beside a plain memcpy of the same number of bytes.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstring>
#include <vector>

#include "imaging/MonoBits.h"
#include "imaging/Tiff.h"

namespace {

constexpr int kJobWidth = 1344, kJobHeight = 2500, kGreySide = 2000;

std::unique_ptr<CBitmap> Raster(int w, int h, unsigned seed)
{
    auto b = std::make_unique<CBitmap>();
    b->CreateBitmap(w, h, 1, 1, nullptr);
    unsigned s = seed;
    for (std::size_t i = 0; i < b->ByteCount(); ++i) {
        s = s * 1103515245u + 12345u;
        b->Bits()[i] = BYTE(s >> 16) | 0x81;  // mostly white, like a face
    }
    return b;
}

std::unique_ptr<CBitmap> GreyImage(int w, int h)
{
    auto b = std::make_unique<CBitmap>();
    b->CreateBitmap(w, h, 1, 32, nullptr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            BYTE* p = b->Row(y) + 4 * x;
            p[0] = p[1] = p[2] = BYTE((x + y) & 0xFF);
        }
    return b;
}

std::unique_ptr<CBitmap> Copy(const CBitmap& b)
{
    auto c = std::make_unique<CBitmap>();
    c->CreateBitmap(b.Width(), b.Height(), 1, UINT(b.BitsPixel()), b.Bits());
    return c;
}

// Each operation consumes its input, so every iteration starts from a copy made outside the timing.
template <class Op>
void Consuming(benchmark::State& state, const CBitmap& source, Op op)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto input = Copy(source);
        state.ResumeTiming();
        auto out = op(std::move(input));
        benchmark::DoNotOptimize(out->Bits());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(source.ByteCount()));
}

void Memcpy(benchmark::State& state)
{
    const std::size_t bytes = std::size_t(state.range(0));
    std::vector<BYTE> a(bytes, 0x5A), b(bytes);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), bytes);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes));
}

// Making a new bitmap of the same size (what every consuming operation does once), the input freed:
// the floor under the operations that return a new bitmap.
void NewBitmap(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1)), bpp = int(state.range(2));
    std::size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto input = std::make_unique<CBitmap>();
        input->CreateBitmap(w, h, 1, UINT(bpp), nullptr);
        state.ResumeTiming();
        auto b = std::make_unique<CBitmap>();
        b->CreateBitmap(w, h, 1, UINT(bpp), nullptr);
        benchmark::DoNotOptimize(b->Bits());
        bytes = b->ByteCount();
        input.reset();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes));
}

void RotateRight(benchmark::State& state)
{
    Consuming(state, *Raster(kJobWidth, kJobHeight, 1), [](auto b) { return CTiff::RotateRight(std::move(b)); });
}

void RotateLeft(benchmark::State& state)
{
    Consuming(state, *Raster(kJobWidth, kJobHeight, 1), [](auto b) { return CTiff::RotateLeft(std::move(b)); });
}

void DilateDown(benchmark::State& state)
{
    Consuming(state, *Raster(kJobWidth, kJobHeight, 2), [](auto b) { return CTiff::DilateDown(std::move(b)); });
}

void DilateHorizontal(benchmark::State& state)
{
    Consuming(state, *Raster(kJobWidth, kJobHeight, 3),
              [](auto b) { return CTiff::DilateHorizontal(std::move(b)); });
}

// The SRCAND combination of one 1-bit raster into another, at an odd bit offset.
void MergeMonoAnd(benchmark::State& state)
{
    auto target = Raster(kJobWidth, kJobHeight, 4);
    auto source = Raster(kJobWidth, kJobHeight, 5);
    for (auto _ : state) {
        BlitBits(*target, 3, 0, kJobWidth, kJobHeight, *source, 0, 0, BlitOp::And);
        benchmark::DoNotOptimize(target->Bits());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(source->ByteCount()));
}

// MergeTiffAnd of two 8-bit job files: two reads, the AND and one write.
void MergeTiffAnd(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString a = dir.path() + "/a.tif", b = dir.path() + "/b.tif";
    CTiff tiff;
    auto grey = GreyImage(kJobWidth, kJobHeight);
    tiff.SaveGreyTiff(b, *grey, 600);
    for (auto _ : state) {
        state.PauseTiming();
        tiff.SaveGreyTiff(a, *grey, 600);
        state.ResumeTiming();
        benchmark::DoNotOptimize(tiff.MergeTiffAnd(a, b));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * kJobWidth * kJobHeight);
}

void Halftone(benchmark::State& state)
{
    Consuming(state, *GreyImage(kGreySide, kGreySide), [](auto b) { return CTiff::Halftone(std::move(b)); });
}

void HalftoneLabel(benchmark::State& state)
{
    Consuming(state, *GreyImage(kGreySide, kGreySide), [](auto b) { return CTiff::HalftoneLabel(std::move(b)); });
}

}  // namespace

constexpr std::int64_t kMonoBytes = std::int64_t(((kJobWidth + 15) / 16) * 2) * kJobHeight;
constexpr std::int64_t kGreyFileBytes = std::int64_t(kJobWidth) * kJobHeight;
constexpr std::int64_t kGreyImageBytes = std::int64_t(kGreySide) * kGreySide * 4;

BENCHMARK(Memcpy)->Arg(kMonoBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(NewBitmap)->Args({kJobWidth, kJobHeight, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(RotateRight)->Unit(benchmark::kMicrosecond);
BENCHMARK(RotateLeft)->Unit(benchmark::kMicrosecond);
BENCHMARK(DilateDown)->Unit(benchmark::kMicrosecond);
BENCHMARK(DilateHorizontal)->Unit(benchmark::kMicrosecond);
BENCHMARK(MergeMonoAnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(Memcpy)->Arg(kGreyFileBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(MergeTiffAnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(Memcpy)->Arg(kGreyImageBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(NewBitmap)->Args({kGreySide, kGreySide, 32})->Unit(benchmark::kMicrosecond);
BENCHMARK(Halftone)->Unit(benchmark::kMicrosecond);
BENCHMARK(HalftoneLabel)->Unit(benchmark::kMicrosecond);
