// How long the chart takes to paint its plot area with one curve of many
// points, drawn into a memory bitmap as the paint handler draws it.

#include "kit/plot/plot_ctrl.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <cmath>
#include <cstdio>

namespace
{

// A smooth series (a slow wave on a trend), or a noisy one whose every point
// jumps by up to a fifth of the chart's height: the worst case for strokes.
wxPlotCtrl* MakeChart(wxFrame* frame, int points, bool noisy)
{
    auto* plot = new wxPlotCtrl(frame, wxID_ANY, wxDefaultPosition, wxSize(900, 500));
    auto* data = new wxPlotData(points);
    for (int i = 0; i < points; ++i)
        data->SetValue(i, i + 1,
                       100 + i * 0.01 + 40 * std::sin(i * 0.005) + (noisy ? (i * 7919 % 13) * 2.0 : 0.0));
    // The window's pens: round caps and joins.
    data->SetPens(wxGenericPen(wxColour(30, 90, 200), 1));
    plot->AddCurve(data);
    return plot;
}

void Redraw(benchmark::State& state, bool antialias, bool noisy)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    wxPlotCtrl* plot = MakeChart(frame, static_cast<int>(state.range(0)), noisy);
    plot->SetAntialiasing(antialias);
    const wxRect area = plot->GetPlotAreaRect();
    wxBitmap bitmap(area.width, area.height, 24);
    wxMemoryDC mdc(bitmap);
    for (auto _ : state) {
        if (antialias) {
            wxGCDC gdc(mdc);
            plot->DrawAreaWindow(&gdc, area);
        } else
            plot->DrawAreaWindow(&mdc, area);
    }
    mdc.SelectObject(wxNullBitmap);
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

void BM_PlotRedraw_Smooth_Antialiased(benchmark::State& state) { Redraw(state, true, false); }
void BM_PlotRedraw_Smooth_Plain(benchmark::State& state) { Redraw(state, false, false); }
void BM_PlotRedraw_Noisy_Antialiased(benchmark::State& state) { Redraw(state, true, true); }
void BM_PlotRedraw_Noisy_Plain(benchmark::State& state) { Redraw(state, false, true); }

BENCHMARK(BM_PlotRedraw_Smooth_Antialiased)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlotRedraw_Smooth_Plain)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlotRedraw_Noisy_Antialiased)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlotRedraw_Noisy_Plain)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "the toolkit could not start: run under xvfb-run -a\n");
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
