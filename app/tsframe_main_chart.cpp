#include "app/tsframe_main.h"

#include <stdexcept>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/textctrl.h>

#include "app/colour_table.h"
#include "app/pane_scroll.h"
#include "app/plot_ctrl_custom.h"
#include "app/results_to_draw.h"
#include "forecast/completes.h"
#include "forecast/select.h"
#include "forecast/trend_season_serie.h"
#include "kit/plot/generic_pen.h"
#include "kit/plot/plot_data.h"

namespace
{

doubleVector joined(const doubleVector& a, const doubleVector& b)
{
    doubleVector out(a.size() + b.size());
    std::size_t i = 0;
    for (double x : a)
        out[i++] = x;
    for (double x : b)
        out[i++] = x;
    return out;
}

// The variant steps for result k. The entry records each curve and line as
// soon as it is on the chart, so that a failure part-way leaves an entry
// that says exactly what was drawn.
void draw_variant(TSFrameMain& f, wexal::AnalyseInfo& result, int k, const doubleVector& values,
                  const doubleVector& learn, int& lines, DrawnVariant& entry)
{
    const auto n = static_cast<unsigned>(values.size());
    const int F = f.ResultSettings().nPrediction;
    const yasper::ptr<wexal::Predictor> variant = result.variant;

    variant->setValues(learn);
    const doubleVector fit = wexal::select_ptr(variant, 0, n, 1);

    int r = 0, g = 0, b = 0;
    IndexToRGB(k, 0, 0, r, g, b);
    const wxColour colour(static_cast<unsigned char>(r), static_cast<unsigned char>(g),
                          static_cast<unsigned char>(b));

    // The list line is written whole or not at all; the details entry may
    // still fail after it. Where the entry went is kept, so that a delete on
    // the chart can take it out again.
    const long before = f.infoList->GetLastPosition();
    const long detailsBefore = f.TextCtrl2->GetLastPosition();
    const auto recordLines = [&] {
        if (f.infoList->GetLastPosition() != before)
            entry.infoLine = lines++;
        if (f.TextCtrl2->GetLastPosition() != detailsBefore) {
            entry.detailsFrom = detailsBefore;
            entry.detailsTo = f.TextCtrl2->GetLastPosition();
        }
    };
    try {
        f.AddInfo(result, k, colour);
    } catch (...) {
        recordLines();
        throw;
    }
    recordLines();

    variant->setValues(values);
    const doubleVector forecast = wexal::select_ptr(variant, n, n + (F > 0 ? F : 0), 1);
    doubleVector curve = joined(fit, forecast);
    f.AddGraphSerie(curve, wxGenericPen(colour, 1, wxPENSTYLE_SOLID));
    entry.curveIndex = f.plot->GetCurveCount() - 1;

    if (!f.settings->showTrendCycle)
        return;
    const auto composed = yasper::dynamic_ptr_cast<wexal::TrendSeasonSerie>(variant);
    if (!composed)
        throw std::runtime_error("The variant has no trend-cycle.");
    doubleVector trend(curve.size());
    for (unsigned i = 0; i < trend.size(); ++i)
        trend[i] = composed->getTrend()->getTrendValue(i);
    f.AddGraphSerie(trend, wxGenericPen(colour, 3, wxPENSTYLE_DOT_DASH));
    entry.trendCurveIndex = f.plot->GetCurveCount() - 1;
}

// A refit of the view lays the axes out again, which costs more than the
// rest of a redraw; one fit after the last curve gives the view that a fit
// after every added curve would end with.
class SingleFit
{
  public:
    explicit SingleFit(wxPlotCtrl* plot) : plot(plot), fit(plot->GetFitOnNewCurve())
    {
        plot->SetFitOnNewCurve(false);
    }
    ~SingleFit()
    {
        plot->SetFitOnNewCurve(fit);
        if (fit)
            plot->FitView(false);
    }
    SingleFit(const SingleFit&) = delete;
    SingleFit& operator=(const SingleFit&) = delete;

  private:
    wxPlotCtrl* plot;
    bool fit;
};

void redraw(TSFrameMain& f, bool selected)
{
    // No results on screen to redraw: none yet, a Compute still running, or
    // a batch since (its files' analysers are its own).
    if (!f.analyzer || f.analyzer->analysedSeries.empty())
        return;
    // The choice is read once, before anything is drawn.
    wexal::SerieInfo& serie = f.analyzer->analysedSeries.front();
    const int count = static_cast<int>(serie.variantResults.size());
    const std::vector<int> order = selected ? chosen_results(f.settings->selectedPredictors, count)
                                            : first_results(f.settings->nVisible, count);

    SingleFit fit(f.plot);
    const int V = f.ResultSettings().nValidation;
    doubleVector values = serie.serieData.getValues();
    const auto n = static_cast<int>(values.size());
    f.ShowSerieAlone(values);

    // A validation part longer than the series leaves no learning part: only
    // the series is shown, and nothing is read past it.
    if (V < 0 || V > n)
        return;
    const doubleVector learn = wexal::select(values, 0, static_cast<unsigned>(n - V), 1);

    int lines = 0;
    for (int k : order) {
        DrawnVariant entry;
        entry.resultIndex = k;
        // What a failing variant drew so far stays; the next one is drawn.
        wexal::completes([&] {
            draw_variant(f, serie.variantResults[static_cast<std::size_t>(k)], k, values, learn, lines,
                         entry);
        });
        f.drawn.add(entry);
    }
    // Appending leaves a pane at its end; the redrawn panes are read from
    // their first line.
    ShowAtTop(*f.TextCtrl1, 0);
    ShowAtTop(*f.TextCtrl2, 0);
}

} // namespace

void TSFrameMain::UpdateGraph()
{
    if (settings->showSelected)
        UpdateGraphSel();
    else
        UpdateGraphAll();
}

void TSFrameMain::UpdateGraphAll() { redraw(*this, false); }

void TSFrameMain::UpdateGraphSel() { redraw(*this, true); }

void TSFrameMain::resetPlot()
{
    HideHint();
    plot->DeleteCurve(-1);
    TextCtrl1->Clear();
    TextCtrl2->Clear();
    drawn.clear(settings->showTrendCycle);
}

void TSFrameMain::ShowSerieAlone(doubleVector& values)
{
    resetPlot();
    AddGraphSerie(values, wxGenericPen(wxColour(0, 0, 0), 2, wxPENSTYLE_SOLID));
    SetTable(values);
}

void TSFrameMain::AddGraphSerie(doubleVector& values, wxGenericPen pen)
{
    std::vector<double> x(values.size()), y(values.begin(), values.end());
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = static_cast<double>(i + 1);
    auto* curve = new wxPlotData(x, y);
    curve->SetPens(pen);
    HideHint();
    plot->AddCurve(curve, false);
}

wxColour GetColInd(int n)
{
    int i = n % 30;
    if (i < 0)
        i += 30;
    wxColourDatabase database;
    return database.Find(Colr[i]);
}

void IndexToRGB(int n, int, int, int& r, int& g, int& b)
{
    const wxColour c = GetColInd(n);
    r = c.Red();
    g = c.Green();
    b = c.Blue();
}
