// The window's road of one "Compute" (the settings fill, the analysis with
// the progress display and the event loop after the variants, the redraw)
// against the engine's own analysis of the same series with the same
// settings, and the progress callbacks on their own. The window's defaults
// on the airline passengers series (144 values, 1568 variants).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include "app/tsframe_main.h"
#include "forecast/data_analyzer.h"
#include "numeric/formatting.h"
#include "tests/support/stream_capture.h"

namespace
{

TSFrameMain* frame = nullptr;

// The engine alone: callbacks that do nothing.
class QuietSettings : public wexal::Settings
{
  public:
    void setGauge(int, int) override {}
    void watchGUI() override {}
};

// Keeps the engine's log and progress dots out of the benchmark's output.
struct Silence {
    StreamCapture log{std::clog};
    StreamCapture out{std::cout};
};

void BM_EngineAnalysis(benchmark::State& state)
{
    QuietSettings settings;
    frame->LoadSettings();
    static_cast<wexal::Settings&>(settings) = *frame->settings;
    for (auto _ : state) {
        Silence quiet;
        wexal::DataAnalyzer analyzer(&settings, 12);
        analyzer.serieValues = *currentSerieValues;
        analyzer.analyze("");
        benchmark::DoNotOptimize(analyzer.analysedSeries.at(0).variantResults[0].validationError);
    }
}

// The analysis with the window's own callbacks (progress display and event
// loop), without the redraw.
void BM_WindowAnalysis(benchmark::State& state)
{
    frame->LoadSettings();
    for (auto _ : state) {
        state.PauseTiming();
        wxTheApp->Yield(true);
        state.ResumeTiming();
        Silence quiet;
        frame->startComputation();
        wexal::DataAnalyzer analyzer(frame->settings.get(), 12);
        analyzer.serieValues = *currentSerieValues;
        analyzer.analyze("");
        frame->endComputation();
        benchmark::DoNotOptimize(analyzer.analysedSeries.at(0).variantResults[0].validationError);
    }
}

// Compute as the button runs it: the fill, the analysis with its progress
// callbacks, the redraw. The repaint that the redraw asks for comes after
// the handler, in the main loop; it is settled outside the timing, so that
// it does not fall into the next run (BM_WindowRedraw measures it).
void BM_WindowCompute(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        wxTheApp->Yield(true);
        state.ResumeTiming();
        Silence quiet;
        frame->Compute();
    }
    state.counters["curves"] = frame->drawn.size();
}

// The redraw after a computation on its own, with its repaint: three
// variants with their trend-cycles, the panes and the grid.
void BM_WindowRedraw(benchmark::State& state)
{
    {
        Silence quiet;
        frame->Compute();
    }
    for (auto _ : state) {
        frame->UpdateGraph();
        // The repaint that the redraw asks for.
        wxTheApp->Yield(true);
    }
}

// In turns, so that a change of the machine's load falls on all alike: the
// engine's analysis, the same analysis through the window's callbacks, and
// the window's Compute (that analysis and the redraw, which prepares each
// drawn variant again on the learning values and on the whole series).
// Every other round runs them in the reverse order, since the first leg of a
// round pays for the memory the last one gave back. Their times and the
// window's ratios to the engine.
void BM_WindowOverEngine(benchmark::State& state)
{
    QuietSettings quiet;
    frame->LoadSettings();
    static_cast<wexal::Settings&>(quiet) = *frame->settings;
    double engine = 0.0, callbacks = 0.0, compute = 0.0;
    auto engineLeg = [&] {
        wxStopWatch watch;
        wexal::DataAnalyzer analyzer(&quiet, 12);
        analyzer.serieValues = *currentSerieValues;
        analyzer.analyze("");
        engine += watch.TimeInMicro().ToDouble();
    };
    auto callbacksLeg = [&] {
        wxStopWatch watch;
        frame->startComputation();
        wexal::DataAnalyzer analyzer(frame->settings.get(), 12);
        analyzer.serieValues = *currentSerieValues;
        analyzer.analyze("");
        frame->endComputation();
        callbacks += watch.TimeInMicro().ToDouble();
    };
    auto computeLeg = [&] {
        wxStopWatch watch;
        frame->Compute();
        compute += watch.TimeInMicro().ToDouble();
    };
    bool reverse = false;
    for (auto _ : state) {
        Silence silence;
        wxTheApp->Yield(true);
        if (reverse) {
            computeLeg();
            wxTheApp->Yield(true);
            callbacksLeg();
            engineLeg();
        } else {
            engineLeg();
            callbacksLeg();
            wxTheApp->Yield(true);
            computeLeg();
        }
        reverse = !reverse;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engine / runs / 1000.0;
    state.counters["callbacks_ratio"] = engine > 0.0 ? callbacks / engine : 0.0;
    state.counters["compute_ratio"] = engine > 0.0 ? compute / engine : 0.0;
}

// What the engine's two callbacks cost per variant during a run.
void BM_ProgressPerVariant(benchmark::State& state)
{
    frame->startComputation();
    int i = 0;
    for (auto _ : state) {
        frame->settings->setGauge(i % 1568, 1568);
        frame->settings->watchGUI();
        ++i;
    }
    frame->endComputation();
}

BENCHMARK(BM_EngineAnalysis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowAnalysis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowCompute)->Unit(benchmark::kMillisecond);
// An even number of rounds, half in each order.
BENCHMARK(BM_WindowOverEngine)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_WindowRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgressPerVariant)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    static int wxArgc = 1;
    static char name[] = "bench_window_road";
    static char* wxArgv[] = {name, nullptr};
    setenv("NO_AT_BRIDGE", "1", 1);
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(wxArgc, wxArgv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "the toolkit could not start: run under xvfb-run -a\n");
        return 2;
    }
    // The analysis writes its result file into the working directory.
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvaro-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 2;
    }
    const std::filesystem::path oldDir = std::filesystem::current_path();
    std::filesystem::current_path(pattern);

    wexal::global_decimal_point = ',';
    wexal::Serie serie;
    std::string serieName, comment;
    wexal::DataAnalyzer::LoadSerie(KELVARO_TEST_DATA "/airpassengers.txt", serie, serieName, comment);
    frame = new TSFrameMain(nullptr);
    frame->Show();
    wxTheApp->Yield(true);
    currentSerieValues = new doubleVector(serie.getValues());

    {
        // The program computes inside its main loop: with an active loop a
        // turn of it costs what it costs there (without one, every Yield
        // makes a loop of its own).
        wxGUIEventLoop loop;
        wxEventLoopActivator active(&loop);
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();

    frame->Destroy();
    wxTheApp->ProcessIdle();
    std::filesystem::current_path(oldDir);
    std::filesystem::remove_all(pattern);
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
