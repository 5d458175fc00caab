// One full analysis with the window's default settings (1568 variants), and
// one phased analysis with the same settings, each on the machine's threads
// and on a given number of them, on a deterministic trend-plus-season
// series, the one the golden-file test guards at 1000 values.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <iostream>
#include <string>

#include "bench/synthetic_series_file.h"
#include "forecast/data_analyzer.h"
#include "tests/forecast/window_defaults.h"
#include "tests/support/stream_capture.h"

namespace
{

// Keeps the engine's log and progress dots out of the benchmark's output.
struct Silence {
    StreamCapture log{std::clog};
    StreamCapture out{std::cout};
};

enum class Road { full, phased };

// threads 0: the analyser's own count.
void run_analysis(benchmark::State& state, Road road, unsigned threads = 0)
{
    const SyntheticSeriesFile series(static_cast<unsigned>(state.range(0)));
    if (!series.made()) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    const std::string& path = series.file();

    forecast_test::QuietSettings settings;
    forecast_test::apply_window_defaults(settings);
    std::size_t variants = 0;
    for (auto _ : state) {
        Silence quiet;
        wexal::DataAnalyzer analyzer(&settings, 12);
        if (threads > 0)
            analyzer.threads = threads;
        if (road == Road::full)
            analyzer.analyze(path);
        else
            analyzer.phaseAnalyze(path);
        variants = analyzer.analysedSeries.at(0).variantResults.size();
        benchmark::DoNotOptimize(analyzer.analysedSeries.at(0).variantResults[0].validationError);
    }
    state.counters["variants"] = static_cast<double>(variants);
}

void BM_FullAnalysis(benchmark::State& state) { run_analysis(state, Road::full); }

void BM_FullAnalysisThreads(benchmark::State& state)
{
    run_analysis(state, Road::full, static_cast<unsigned>(state.range(1)));
}

void BM_PhasedAnalysis(benchmark::State& state) { run_analysis(state, Road::phased); }

void BM_PhasedAnalysisThreads(benchmark::State& state)
{
    run_analysis(state, Road::phased, static_cast<unsigned>(state.range(1)));
}

} // namespace

BENCHMARK(BM_FullAnalysis)->Arg(144)->Arg(1000)->Unit(benchmark::kMillisecond);
// Wall time is what a user waits for; the CPU time of the calling thread
// would hide the workers.
BENCHMARK(BM_FullAnalysisThreads)
    ->ArgsProduct({{144, 1000}, {1, 2, 4, 8}})
    ->ArgNames({"values", "threads"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhasedAnalysis)->Arg(144)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhasedAnalysisThreads)
    ->ArgsProduct({{144, 1000}, {1, 8}})
    ->ArgNames({"values", "threads"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
