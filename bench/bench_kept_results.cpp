// What the results of one full analysis keep, a variant, with the window's
// default settings (1568 variants) on the synthetic series of the analysis
// benchmark, on one thread and on eight.
//
// kept_bytes_per_variant is the growth of the heap bytes in use from before
// the analyser is built to after its analysis, with the analyser alive,
// divided by the number of variants: everything the analyser and the run
// leave allocated (the variant list, the results and their parts, the rule
// bases, the series, and what the calling thread still remembers of the
// run), chunk overhead included. The resident size would also count what the
// allocator keeps of the run's freed temporaries, most of all the workers'
// arenas, which has nothing to do with what a variant keeps and does not grow
// with the number of variants. The count is glibc's (mallinfo2), so this
// program allocates with glibc's malloc, not with mimalloc as the others do;
// the analysis allocates the same blocks with either.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstddef>
#include <iostream>
#include <streambuf>
#include <string>

#include "bench/synthetic_series_file.h"
#include "forecast/data_analyzer.h"
#include "forecast/learned_rulebase_memo.h"
#include "tests/forecast/window_defaults.h"

namespace
{

// Keeps the engine's log and progress dots out of the output and off the
// heap.
class Silence
{
  public:
    Silence() : log(std::clog.rdbuf(&discard)), out(std::cout.rdbuf(&discard)) {}
    ~Silence()
    {
        std::clog.rdbuf(log);
        std::cout.rdbuf(out);
    }
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;

  private:
    struct Discard : std::streambuf {
        int overflow(int c) override { return traits_type::not_eof(c); }
    } discard;
    std::streambuf* log;
    std::streambuf* out;
};

// The heap bytes in use, those of every arena and the mapped ones.
std::size_t heap_in_use()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

void BM_KeptResults(benchmark::State& state)
{
    const SyntheticSeriesFile series(static_cast<unsigned>(state.range(0)));
    if (!series.made()) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    forecast_test::QuietSettings settings;
    forecast_test::apply_window_defaults(settings);
    std::size_t variants = 0;
    std::size_t kept = 0;
    for (auto _ : state) {
        const Silence quiet;
        // What this thread remembers of an earlier run would be freed
        // during this one and taken off what it keeps.
        wexal::forget_learned_rulebases();
        const std::size_t before = heap_in_use();
        wexal::DataAnalyzer analyzer(&settings, 12);
        analyzer.threads = static_cast<unsigned>(state.range(1));
        analyzer.analyze(series.file());
        kept = heap_in_use() - before;
        variants = analyzer.analysedSeries.at(0).variantResults.size();
    }
    state.counters["variants"] = static_cast<double>(variants);
    state.counters["kept_bytes"] = static_cast<double>(kept);
    if (variants > 0)
        state.counters["kept_bytes_per_variant"] = static_cast<double>(kept) / static_cast<double>(variants);
}

} // namespace

BENCHMARK(BM_KeptResults)
    ->ArgsProduct({{144, 1000}, {1, 8}})
    ->ArgNames({"values", "threads"})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
