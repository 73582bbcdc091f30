// Saving and loading a large face: 200 text items of 20 characters and a 2000 x 1000 grey image.
// Loading should cost no more than reading the file's bytes twice (ReadFileTwice).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "SampleFaces.h"
#include "model/FaceFile.h"

namespace {

std::unique_ptr<CStamper> LargeFace()
{
    auto face = std::make_unique<CStamper>();
    face->m_strModel = QStringLiteral("M77");
    for (int i = 0; i < 200; ++i)
        face->m_items.AddTail(MakeTextItem(QStringLiteral("Quarnefold stamp %1").arg(i, 3, 10, QChar(u'0'))));
    face->m_items.AddTail(MakeImageItem(2000, 1000, true));
    return face;
}

struct FaceFile {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("face.glf"));
    std::unique_ptr<CStamper> face = LargeFace();
    qint64 size = 0;

    FaceFile()
    {
        QByteArray bytes = SaveFace(*face);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            size = file.write(bytes);
    }
};

FaceFile& TheFile()
{
    static FaceFile file;
    return file;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void Report(benchmark::State& state, qint64 bytes)
{
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["file_bytes"] = double(bytes);
}

void SaveFaceToFile(benchmark::State& state)
{
    FaceFile& f = TheFile();
    for (auto _ : state) {
        QByteArray bytes = SaveFace(*f.face);
        QFile file(f.path);
        file.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(file.write(bytes));
    }
    Report(state, f.size);
}

void LoadFaceFromFile(benchmark::State& state)
{
    FaceFile& f = TheFile();
    for (auto _ : state) {
        QFile file(f.path);
        file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        CArchive ar(&file);
        int version = 0;
        std::unique_ptr<CStamper> face = LoadFaceFile(ar, version);
        benchmark::DoNotOptimize(face->m_items.GetCount());
    }
    Report(state, f.size);
}

void ReadFileTwice(benchmark::State& state)
{
    FaceFile& f = TheFile();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadAll(f.path).size());
        benchmark::DoNotOptimize(ReadAll(f.path).size());
    }
    Report(state, f.size);
}

void LoadFaceFromMemory(benchmark::State& state)
{
    FaceFile& f = TheFile();
    QByteArray bytes = ReadAll(f.path);
    for (auto _ : state) {
        std::unique_ptr<CStamper> face = LoadFace(bytes);
        benchmark::DoNotOptimize(face->m_items.GetCount());
    }
    Report(state, f.size);
}

}  // namespace

BENCHMARK(SaveFaceToFile)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadFaceFromFile)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadFileTwice)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadFaceFromMemory)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
