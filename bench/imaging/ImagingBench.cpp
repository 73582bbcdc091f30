// The output road's bitmap work on a job-sized raster (1344 x 2500 dots, 1 bit), the merges of two
// 8-bit job files and the halftones of a 2000 x 2000 grey image, each beside its baseline measured
// in the same run (bench/Baseline.h): a memcpy of the bytes it reads and writes, or for the files
// the same reads and writes with no work.
#include <QTemporaryDir>
#include <cstring>
#include <memory>

#include "bench/Baseline.h"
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

// An operation that consumes its bitmap: each iteration starts from a copy made outside the timing,
// and the result is freed outside it too.
struct Consumed {
    std::unique_ptr<CBitmap> input, output;
};

template <class Op>
void Consuming(benchmark::State& state, const CBitmap& source, Op op)
{
    bench::Versus(state, bench::MemcpySeconds(source.ByteCount()), [&] { return Consumed {Copy(source), nullptr}; },
                  [&](Consumed& c) { c.output = op(std::move(c.input)); });
}

// A new bitmap of the size, freed outside the timing: what every consuming operation makes once.
void NewBitmap(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1)), bpp = int(state.range(2));
    const std::size_t bytes = std::size_t(CBitmap::StrideFor(w, bpp)) * std::size_t(h);
    bench::Versus(state, bench::MemcpySeconds(bytes), [] { return std::unique_ptr<CBitmap>(); },
                  [&](std::unique_ptr<CBitmap>& b) {
                      b = std::make_unique<CBitmap>();
                      b->CreateBitmap(w, h, 1, UINT(bpp), nullptr);
                      benchmark::DoNotOptimize(b->Bits());
                  });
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

// The die's bottom margin: 141 black rows under the raster.
void BottomMargin(benchmark::State& state)
{
    Consuming(state, *Raster(kJobWidth, kJobHeight, 4),
              [](auto b) { return CTiff::AddTopBottomMargins(std::move(b), 0, 141, FALSE); });
}

// The SRCAND combination of one 1-bit raster into another, at an odd bit offset.
void MergeMonoAnd(benchmark::State& state)
{
    auto target = Raster(kJobWidth, kJobHeight, 4);
    auto source = Raster(kJobWidth, kJobHeight, 5);
    bench::Versus(state, bench::MemcpySeconds(source->ByteCount()), [] { return 0; }, [&](int) {
        BlitBits(*target, 3, 0, kJobWidth, kJobHeight, *source, 0, 0, BlitOp::And);
        benchmark::DoNotOptimize(target->Bits());
    });
}

// Writing and reading a 1-bit job file, beside writing or reading its bytes with no work.
void SaveMonoTiff(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("m.tif"), plain = dir.filePath("plain.tif");
    auto raster = Raster(kJobWidth, kJobHeight, 6);
    CTiff tiff;
    tiff.SaveMonoTiff(path, *raster, 600);
    const std::size_t bytes = std::size_t(bench::ReadAll(path).size());
    bench::Versus(state, bench::FileIoSeconds({}, plain, bytes), [] { return 0; },
                  [&](int) { benchmark::DoNotOptimize(tiff.SaveMonoTiff(path, *raster, 600)); });
}

void LoadMonoTiff(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("m.tif");
    CTiff tiff;
    tiff.SaveMonoTiff(path, *Raster(kJobWidth, kJobHeight, 7), 600);
    bench::Versus(state, bench::FileIoSeconds({path}, dir.filePath("none"), 0),
                  [] { return std::unique_ptr<CBitmap>(); },
                  [&](std::unique_ptr<CBitmap>& b) { b = tiff.LoadTiff(path); });
}

// MergeTiffAnd and MergeTiffXor of two 8-bit job files: two reads, the combination and one write,
// beside the two reads and the write alone.
void MergeTiff(benchmark::State& state, bool isAnd)
{
    QTemporaryDir dir;
    const QString a = dir.path() + "/a.tif", b = dir.path() + "/b.tif", original = dir.path() + "/o.tif";
    CTiff tiff;
    auto grey = GreyImage(kJobWidth, kJobHeight);
    tiff.SaveGreyTiff(b, *grey, 600);
    tiff.SaveGreyTiff(original, *grey, 600);
    const QByteArray first = bench::ReadAll(original);
    const double io = bench::FileIoSeconds({original, b}, dir.path() + "/plain.tif", std::size_t(first.size()));
    bench::Versus(
        state, io,
        [&] {
            bench::CopyFile(original, a);
            return 0;
        },
        [&](int) { benchmark::DoNotOptimize(isAnd ? tiff.MergeTiffAnd(a, b) : tiff.MergeTiffXor(a, b)); });
}

void MergeTiffAnd(benchmark::State& state) { MergeTiff(state, true); }
void MergeTiffXor(benchmark::State& state) { MergeTiff(state, false); }

void Halftone(benchmark::State& state)
{
    Consuming(state, *GreyImage(kGreySide, kGreySide), [](auto b) { return CTiff::Halftone(std::move(b)); });
}

void HalftoneLabel(benchmark::State& state)
{
    Consuming(state, *GreyImage(kGreySide, kGreySide), [](auto b) { return CTiff::HalftoneLabel(std::move(b)); });
}

}  // namespace

BENCHMARK(NewBitmap)->Args({kJobWidth, kJobHeight, 1})->Unit(benchmark::kMicrosecond)->UseManualTime()->ComputeStatistics("min", bench::Minimum);
BENCHMARK(RotateRight)->Unit(benchmark::kMicrosecond)->UseManualTime()->ComputeStatistics("min", bench::Minimum);
BENCHMARK(RotateLeft)->Unit(benchmark::kMicrosecond)->UseManualTime()->ComputeStatistics("min", bench::Minimum);
BENCHMARK(DilateDown)->Unit(benchmark::kMicrosecond)->UseManualTime()->ComputeStatistics("min", bench::Minimum);
BENCHMARK(DilateHorizontal)->Unit(benchmark::kMicrosecond)->UseManualTime()->ComputeStatistics("min", bench::Minimum);
BENCHMARK(BottomMargin)->Unit(benchmark::kMicrosecond)->UseManualTime()->ComputeStatistics("min", bench::Minimum);
BENCHMARK(MergeMonoAnd)->Unit(benchmark::kMicrosecond)->UseManualTime()->ComputeStatistics("min", bench::Minimum);
BENCHMARK(SaveMonoTiff)->Unit(benchmark::kMicrosecond)->UseManualTime()->ComputeStatistics("min", bench::Minimum);
BENCHMARK(LoadMonoTiff)->Unit(benchmark::kMicrosecond)->UseManualTime()->ComputeStatistics("min", bench::Minimum);
BENCHMARK(MergeTiffAnd)->Unit(benchmark::kMicrosecond)->UseManualTime()->ComputeStatistics("min", bench::Minimum);
BENCHMARK(MergeTiffXor)->Unit(benchmark::kMicrosecond)->UseManualTime()->ComputeStatistics("min", bench::Minimum);
BENCHMARK(NewBitmap)->Args({kGreySide, kGreySide, 32})->Unit(benchmark::kMicrosecond)->UseManualTime()->ComputeStatistics("min", bench::Minimum);
BENCHMARK(Halftone)->Unit(benchmark::kMicrosecond)->UseManualTime()->ComputeStatistics("min", bench::Minimum);
BENCHMARK(HalftoneLabel)->Unit(benchmark::kMicrosecond)->UseManualTime()->ComputeStatistics("min", bench::Minimum);
