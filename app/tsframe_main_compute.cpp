#include "app/tsframe_main.h"

#include <algorithm>
#include <iostream>
#include <string>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/stattext.h>

#include "app/command_refusal.h"
#include "app/compute_end_text.h"
#include "app/exception_message.h"
#include "app/plot_ctrl_custom.h"
#include "app/progress_line.h"
#include "app/run_state.h"
#include "app/user_message.h"
#include "kit/sysinfo/process_memory.h"

namespace
{

// A progress label shows its whole text after any later layout of its page.
// While a run counts it keeps the widest of its texts, so that the row does
// not jump; otherwise it is as wide as its text, and no narrower than
// designed, so that the window's least size follows what the labels say.
// A run's label may take at once the width of the widest text it will show,
// so that it does not grow as it counts: the toolkit applies a new size
// only at its next layout, and a paint before that cuts the new text.
// Returns whether the label's size changed.
bool show_whole(TSFrameMain& f, wxStaticText* label, const wxString& text,
                const wxString& widest = wxString())
{
    // The toolkit's best size is never below the least size set: a text
    // is measured against the designed one.
    const wxSize now = label->GetMinSize(), designed = f.ProgressLabelSize(label);
    label->SetMinSize(designed);
    const auto measured = [label](const wxString& shown) {
        label->SetLabel(shown);
        label->InvalidateBestSize();
        return label->GetBestSize();
    };
    wxSize least = designed;
    if (ComputationRunning(f)) {
        least.IncTo(now);
        if (!widest.empty())
            least.IncTo(measured(widest));
    }
    least.IncTo(measured(text));
    label->SetMinSize(least);
    if (least == now)
        return false;
    label->GetParent()->Layout();
    // The settings page is as wide as its labels: the window keeps it whole.
    f.FitLeastSize();
    return true;
}

// What the status line says once a run has ended; after a Stop that cut it
// short, the labels show the count that the status line gives.
wxString compute_end_status(TSFrameMain& f, bool stopped)
{
    if (!f.analyzer || f.analyzer->analysedSeries.empty())
        return wxString();
    if (stopped)
        f.ShowStoppedCount(*f.analyzer);
    const wexal::SerieInfo& serie = f.analyzer->analysedSeries.front();
    return wxString::FromUTF8(
        ComputeEndText(stopped, serie.judged, serie.variantResults, f.ResultSettings().nValidation));
}

} // namespace

void TSFrameMain::Compute()
{
    if (ComputationRunning(*this)) {
        // The run ends after the variant in progress, a batch's report is
        // written to its end first.
        RequestStop();
        if (!batchReport.file.empty())
            SetStatusText(wxString::FromUTF8(ReportStatusText(batchReport, true, closeAfterRun)));
        return;
    }
    LoadSettings();
    TakeRunSettings();
    // What the status bar said about the state before (a refusal) is stale.
    SetStatusText(wxEmptyString);
    startComputation();
    bool failed = false;
    std::string message;
    try {
        Recompute();
    } catch (...) {
        failed = true;
        message = current_exception_message();
    }
    const bool stopped = StopRequested();
    endComputation();
    if (closeAfterRun) {
        QuitProc();
        return;
    }
    if (!failed) {
        const std::string refusal = ComputeRefusal(currentSerieValues != nullptr);
        const wxString ended =
            refusal.empty() ? compute_end_status(*this, stopped) : wxString::FromUTF8(refusal);
        if (!ended.empty())
            SetStatusText(ended);
        return;
    }

    // The chart must not keep the previous curves as if they were this
    // run's result: only the series stays, and the user is told why.
    drawnSettings = runSettings;
    if (currentSerieValues)
        ShowSerieAlone(*currentSerieValues);
    else
        resetPlot();
    const wxString text = wxString::FromUTF8(message);
    SetStatusText(text, 0);
    ShowError(this, text);
}

void TSFrameMain::startComputation()
{
    ClearProgress();
    running = true;
    ShowRunState();
    stopWatch.Start(0);
    progress.restart(0);
}

void TSFrameMain::endComputation()
{
    // The log file holds the whole run once it ends, even if the program
    // does not end normally later.
    std::clog.flush();
    // What the user did while the run ended was meant for the run: a click
    // on the button is a Stop, never a new Compute.
    runSettings->turnEventLoop();
    runSettings->stopRequested = false;
    running = false;
    ShowRunState();
    ClearStatusIf(kRunningRefusal);
    ClearStatusIf(kRedrawAfterCompute);
    // The labels keep the run's last words, as wide as those need.
    for (wxStaticText* label : {StaticText9, StaticText12})
        show_whole(*this, label, label->GetLabel());
}

void TSFrameMain::ShowRunState()
{
    if (running) {
        Button5->SetLabel("Stop");
        Button5->SetBackgroundColour(*wxRED);
    } else {
        Button5->SetLabel("Compute");
        // Back to the look of the other buttons: a fixed light grey is the
        // old native face on one platform, and on GTK it looks like a
        // disabled button.
        Button5->SetBackgroundColour(wxNullColour);
    }
}

wxSize TSFrameMain::ProgressLabelSize(const wxStaticText* label) const
{
    return label == StaticText9 ? countLabelSize : label == StaticText12 ? timeLabelSize : wxSize();
}

void TSFrameMain::ClearProgress()
{
    Gauge1->SetValue(0);
    show_whole(*this, StaticText9, "--");
    show_whole(*this, StaticText12, "--");
}

void TSFrameMain::Recompute()
{
    analyzer.reset();
    analyzer.reset(new wexal::DataAnalyzer(runSettings.get(), 12));
    if (!currentSerieValues)
        return;
    analyzer->serieValues = *currentSerieValues;
    analyzer->analyze("");
    drawnSettings = runSettings;
    UpdateGraph();
}

void TSFrameMain::setGauge(int i, int n)
{
    const long now = stopWatch.Time();
    // The last variant's labels are painted with the result, right after.
    if (progress.variantDone(now, i, n))
        ShowProgress(i, n, now, i != n - 1);
}

bool TSFrameMain::StoppedInPart(const wexal::DataAnalyzer& run)
{
    if (run.analysedSeries.empty())
        return false;
    const wexal::SerieInfo& serie = run.analysedSeries.front();
    return StoppedShort(true, serie.judged, serie.variantResults.size());
}

void TSFrameMain::ShowStoppedCount(const wexal::DataAnalyzer& run)
{
    if (run.analysedSeries.empty())
        return;
    const wexal::SerieInfo& serie = run.analysedSeries.front();
    const int total = static_cast<int>(serie.variantResults.size());
    // Workers finish the variants they had started after the last report,
    // or every variant before a late Stop is seen: the labels give what the
    // results hold, as the status line does.
    ShowProgress((StoppedInPart(run) ? computed_variants(serie.variantResults) : total) - 1, total,
                 stopWatch.Time());
}

bool TSFrameMain::ShowProgress(int i, int n, long now, bool repaint)
{
    Gauge1->SetRange(n);
    // A stopped run with no variant computed shows 0 of n.
    Gauge1->SetValue(std::max(i, 0));
    const ProgressLine line = progress_line(i, n, now, sysinfo::resident_set_size());
    // The count's widest text is its last, "n/n".
    const wxString widest = wxString::FromUTF8(progress_line(n - 1, n, 0, 0).count);
    const bool count = show_whole(*this, StaticText9, wxString::FromUTF8(line.count), widest);
    const bool time = show_whole(*this, StaticText12, wxString::FromUTF8(line.time));
    // A label that has just grown is painted by the toolkit once it has
    // its new size; a paint now would cut its text.
    const bool grew = count || time;
    if (repaint && !grew)
        Update();
    progress.shown();
    return grew;
}
