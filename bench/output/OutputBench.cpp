// The output road of one M74 face (78 x 28 mm, a 780 x 1946-dot die): both passes rendered at
// 600 dpi (the first dilated and thickened), graded and merged, through the work files; and the
// steps on their own, beside their baselines (bench/Baseline.h).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "app/AppState.h"
#include "app/StampModel.h"
#include "bench/Baseline.h"
#include "imaging/Tiff.h"
#include "model/GlyphoryDoc.h"
#include "output/Convert.h"
#include "output/DotPlus.h"

namespace {

// Text in boxes, a border, shapes of several pens and a 1-bit picture.
std::unique_ptr<CGlyphoryDoc> M74Face()
{
    auto doc = std::make_unique<CGlyphoryDoc>();
    CStamper& face = *doc->m_pStamper;
    face.m_strModel = QStringLiteral("M74");
    SetFaceSizeMm(face, 78.0, 28.0);
    face.m_nBorder = 2;
    face.m_dBorderLine = 0.4;
    const QString lines[] = {QStringLiteral("Quarnefold Stamps Ltd."), QStringLiteral("12 Harbour Road, Portmill"),
                             QStringLiteral("Tel. 0123 456 789")};
    for (int i = 0; i < 3; ++i) {
        auto* item = new CItem;
        item->m_nKind = kItemText;
        item->m_rect = RECT {300, 300 + i * 700, 7500, 900 + i * 700};
        for (int k = 0; k <= lines[i].size(); ++k) {
            auto* c = new CChar;
            c->m_nCode = k == 0 ? 0 : lines[i][k - 1].unicode();
            c->m_strFace = QStringLiteral("Liberation Sans");
            c->m_dSize = c->m_dLeading = i == 0 ? 14 : 9;
            c->m_bBold = i == 0;
            c->m_nAlign = 2;
            item->m_chars.AddTail(c);
        }
        face.m_items.AddTail(item);
    }
    auto shape = [&](int kind, RECT r, double thickness, int mode) {
        auto* item = new CItem;
        item->m_nKind = kind;
        item->m_rect = r;
        item->m_dThickness = thickness;
        item->m_nMode = mode;
        face.m_items.AddTail(item);
    };
    shape(kItemLine, RECT {300, 2350, 7500, 2350}, 0.05, 0);
    shape(kItemRectangle, RECT {6000, 2400, 7500, 2700}, 0.1, 0);
    shape(kItemEllipse, RECT {300, 2400, 1200, 2700}, 0.2, 0);
    shape(kItemRectangle, RECT {6100, 2450, 7400, 2650}, 0.1, 1);
    CBitmap picture;
    picture.CreateBitmap(400, 100, 1, 1, nullptr);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 400; ++x)
            CTiff::SetMonoPixel(picture.Bits(), 400, 100, picture.Stride(), x, y, (x / 3 + y / 3) % 2);
    face.AddBitmapItem(&picture, 600, 2500, 2380);
    return doc;
}

struct Road {
    QTemporaryDir dir;
    std::unique_ptr<CGlyphoryDoc> doc = M74Face();
    QString first = dir.filePath(QStringLiteral("Thermal.tmp"));
    QString second = dir.filePath(QStringLiteral("Thermal2.tmp"));
};

void BM_M74DieRoad(benchmark::State& state)
{
    Road road;
    for (auto _ : state) {
        road.doc->RenderDieTiff(road.first, 600, 0);
        road.doc->RenderDieTiff(road.second, 600, 1);
        CConvert convert;
        convert.Convert(road.first, FALSE, FALSE);
        convert.Convert(road.second, TRUE, FALSE);
        CTiff tiff;
        benchmark::DoNotOptimize(tiff.MergeTiffAnd(road.first, road.second));
    }
}
BENCHMARK(BM_M74DieRoad)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::Minimum);

void BM_M74RenderPass0(benchmark::State& state)
{
    Road road;
    for (auto _ : state)
        benchmark::DoNotOptimize(road.doc->RenderDieTiff(road.first, 600, 0));
}
BENCHMARK(BM_M74RenderPass0)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::Minimum);

void BM_M74RenderPass1(benchmark::State& state)
{
    Road road;
    for (auto _ : state)
        benchmark::DoNotOptimize(road.doc->RenderDieTiff(road.second, 600, 1));
}
BENCHMARK(BM_M74RenderPass1)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::Minimum);

// The three stages of thickening the turned and dilated die, beside a memcpy of its bits for each.
void BM_M74Thickening(benchmark::State& state)
{
    Road road;
    road.doc->RenderDieTiff(road.first, 600, 1);
    CTiff tiff;
    std::unique_ptr<CBitmap> die = tiff.LoadTiff(road.first);
    bench::Versus(state, 3 * bench::MemcpySeconds(die->ByteCount()), [&] { return CTiff::ToMonoBitmap(*die); },
                  [](std::unique_ptr<CBitmap>& copy) { CDotPlus().Process(copy.get()); });
}
BENCHMARK(BM_M74Thickening)->Unit(benchmark::kMillisecond)->UseManualTime()->ComputeStatistics("min", bench::Minimum);

// Grading the first pass in place, beside reading the 1-bit file and writing the 8-bit one.
void BM_M74Grading(benchmark::State& state)
{
    Road road;
    road.doc->RenderDieTiff(road.second, 600, 0);
    CTiff tiff;
    std::unique_ptr<CBitmap> die = tiff.LoadTiff(road.second);
    const std::size_t greyBytes = 256 + std::size_t(die->Width()) * std::size_t(die->Height());
    const double io = bench::FileIoSeconds({road.second}, road.dir.filePath(QStringLiteral("plain")), greyBytes);
    bench::Versus(
        state, io,
        [&] {
            bench::CopyFile(road.second, road.first);
            return 0;
        },
        [&](int) {
            CConvert convert;
            benchmark::DoNotOptimize(convert.Convert(road.first, FALSE, FALSE));
        });
}
BENCHMARK(BM_M74Grading)->Unit(benchmark::kMillisecond)->UseManualTime()->ComputeStatistics("min", bench::Minimum);

// Merging the two graded passes, beside reading both and writing one.
void BM_M74Merge(benchmark::State& state)
{
    Road road;
    const QString first = road.dir.filePath(QStringLiteral("first")), second = road.dir.filePath(QStringLiteral("second"));
    road.doc->RenderDieTiff(first, 600, 0);
    road.doc->RenderDieTiff(second, 600, 1);
    CConvert convert;
    convert.Convert(first, FALSE, FALSE);
    convert.Convert(second, TRUE, FALSE);
    const std::size_t bytes = std::size_t(bench::ReadAll(first).size());
    const double io = bench::FileIoSeconds({first, second}, road.dir.filePath(QStringLiteral("plain")), bytes);
    bench::Versus(
        state, io,
        [&] {
            bench::CopyFile(first, road.first);
            return 0;
        },
        [&](int) {
            CTiff tiff;
            benchmark::DoNotOptimize(tiff.MergeTiffAnd(road.first, second));
        });
}
BENCHMARK(BM_M74Merge)->Unit(benchmark::kMillisecond)->UseManualTime()->ComputeStatistics("min", bench::Minimum);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Edition = kEditionStandard;
    FillStampModelTable(Edition);
    MinimumFontSize = 8.0;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
