// Benchmarks that carry their own baseline: each times its operation by hand (UseManualTime) and
// reports beside it the time of the baseline measured in the same run, in microseconds
// ("baseline_us"), and how many times the baseline the operation takes ("x_baseline").
// Baselines: a memcpy of the bytes the operation reads and writes, or the file reads and writes
// it must make, done with no work.
#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The mean time of f over at least 20 runs and 20 ms, after one run to warm up.
template <class F>
double MeanSeconds(F f)
{
    f();
    int runs = 0;
    const auto start = Clock::now();
    double elapsed = 0;
    while (runs < 20 || elapsed < 0.02) {
        f();
        ++runs;
        elapsed = SecondsSince(start);
    }
    return elapsed / runs;
}

// A memcpy of bytes between two buffers of that size.
inline double MemcpySeconds(std::size_t bytes)
{
    std::vector<unsigned char> from(bytes, 0x5A), to(bytes, 0);
    return MeanSeconds([&] {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    });
}

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Copies a file by reading and writing it (QFile::copy syncs the copy to the disk, which would
// disturb the measurements around it).
inline void CopyFile(const QString& from, const QString& to)
{
    const QByteArray bytes = ReadAll(from);
    QFile::remove(to);
    QFile file(to);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Reading the files at `reads` whole and writing `bytes` bytes as a new file at `write`.
inline double FileIoSeconds(const std::vector<QString>& reads, const QString& write, std::size_t bytes)
{
    const QByteArray out(qsizetype(bytes), '\x5A');
    return MeanSeconds([&] {
        for (const QString& path : reads)
            benchmark::DoNotOptimize(ReadAll(path).size());
        QFile::remove(write);
        QFile file(write);
        if (file.open(QIODevice::WriteOnly))
            file.write(out);
    });
}

// The "min" statistic of repeated runs (--benchmark_repetitions): on a shared machine the least
// disturbed run.
inline double Minimum(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

// Runs op(setup()) once per iteration, timing op only, and reports the baseline beside it.
template <class Setup, class Op>
void Versus(benchmark::State& state, double baselineSeconds, Setup setup, Op op)
{
    double total = 0;
    for (auto _ : state) {
        auto input = setup();
        const auto start = Clock::now();
        op(input);
        const double seconds = SecondsSince(start);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    const double mean = state.iterations() ? total / double(state.iterations()) : 0;
    state.counters["baseline_us"] = baselineSeconds * 1e6;
    state.counters["x_baseline"] = baselineSeconds > 0 ? mean / baselineSeconds : 0;
}

}  // namespace bench
