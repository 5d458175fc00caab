// The report of all variants that a batch writes for each file, against the
// analysis it reports on: one full analysis with the window's default
// settings (1568 variants) on the deterministic series the golden-file test
// guards, then its report into a file, as a batch writes it. The time
// measured is the report's; the counters give the analysis's time, the
// report's share of it and the report's size. The report runs on the
// calling thread; "threads" is the analysis's.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "forecast/data_analyzer.h"
#include "tests/forecast/synthetic_series.h"
#include "tests/forecast/window_defaults.h"
#include "tests/support/stream_capture.h"

namespace
{

struct Silence {
    StreamCapture log{std::clog};
    StreamCapture out{std::cout};
};

double seconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_Report(benchmark::State& state)
{
    const unsigned n = static_cast<unsigned>(state.range(0));
    const unsigned threads = static_cast<unsigned>(state.range(1));
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvaro-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    const std::filesystem::path dir = pattern;
    const std::string path = (dir / "synthetic.txt").string();
    std::ofstream(path) << forecast_test::synthetic_series_file(n);

    forecast_test::QuietSettings settings;
    forecast_test::apply_window_defaults(settings);
    double analysis = 0.0, report = 0.0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        Silence quiet;
        wexal::DataAnalyzer analyzer(&settings, 12);
        analyzer.threads = threads;
        auto start = std::chrono::steady_clock::now();
        analyzer.analyze(path);
        analysis += seconds_since(start);

        // The stream a batch run opens, on the file's name followed by ".out".
        std::ofstream out(path + ".out", std::ios::out | std::ios::trunc);
        start = std::chrono::steady_clock::now();
        analyzer.report(out);
        out.close();
        const double took = seconds_since(start);
        report += took;
        state.SetIterationTime(took);
        bytes = std::filesystem::file_size(path + ".out");
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["analysis_ms"] = 1000.0 * analysis / runs;
    state.counters["report_per_analysis"] = report / analysis;
    state.counters["report_MB"] = static_cast<double>(bytes) / 1e6;
    std::filesystem::remove_all(dir);
}

} // namespace

// Wall time, the workers included.
BENCHMARK(BM_Report)
    ->ArgsProduct({{144, 1000}, {1, 8}})
    ->ArgNames({"values", "threads"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
