#pragma once
// The main window's behaviour over the generated layout: the settings fill,
// Compute and Stop, the chart, the panes and the grid, the chart's mouse,
// the batch, saving, Open and About. Its sources are split by concern.

#include <memory>
#include <string>

#include <wx/colour.h>
#include <wx/geometry.h>
#include <wx/stopwatch.h>
#include <wx/string.h>

#include "app/batch_run.h"
#include "app/dialog_end_hook.h"
#include "app/drawn_record.h"
#include "app/gui_settings.h"
#include "app/row_heights.h"
#include "app/run_progress.h"
#include "app/tsframe.h"
#include "forecast/data_analyzer.h"
#include "kit/vector/doublevector.h"

struct SaveState;
class wxGenericPen;
class wxSplitterEvent;
class wxSplitterWindow;
class wxStaticText;

namespace wexal
{
class AnalyseInfo;
}

// The values of the series last opened; null until the first Open.
extern doubleVector* currentSerieValues;

class TSFrameMain : public TSFrame
{
  public:
    TSFrameMain(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);
    ~TSFrameMain() override;

    // The controls' record: filled from the controls. A run reads a copy of
    // it taken as the run starts (runSettings), never the record itself.
    void LoadSettings();
    // The run's own copy of the controls' record, taken at Compute and at
    // the start of a batch; the results of the run before go with the copy
    // they were computed with.
    void TakeRunSettings();
    // What the results on screen were computed with: the copy of the run
    // that drew them, kept while the chart shows them (after a batch too);
    // the controls' record before any Compute and after Open.
    const wexal::Settings& ResultSettings() const;
    // The run in progress ends after its variants in progress (a batch after
    // its file in progress).
    void RequestStop();
    bool StopRequested() const;
    // A run setting changed on its page: it applies to the next Compute, and
    // the status line says so when results of another value are on screen.
    void RunSettingChanged(wxCommandEvent& event);

    // Panes and grid
    void AddInfo(wexal::AnalyseInfo& info, int k, wxColour colour);
    void AddInfoLine(wexal::AnalyseInfo& info, int k, wxColour colour);
    void AddInfoDetailed(wexal::AnalyseInfo& info, int k, wxColour colour);
    void AddInfoSelection(wexal::AnalyseInfo& info, int k, wxColour colour);
    void UpdateActiveCurve(int p);
    // The list pane's line of drawn position p selected (none for 0); and
    // that of the active curve's variant, if any, as a dialog ends.
    void SelectInfoLine(int p);
    void SelectActiveLine();
    void DisplaySerieName(wxString name, wxString comment);
    // The integer (the cursor's data index, where the caller has one) does
    // not change the grid.
    void SetTable(doubleVector& values, int index = 0);

    // Chart
    void UpdateGraph();
    void UpdateGraphAll();
    void UpdateGraphSel();
    void resetPlot();
    void AddGraphSerie(doubleVector& values, wxGenericPen pen);
    // The series alone on the chart (curve 0, black, width 2) and in the
    // grid, the panes empty: after Open, a failed Compute, and as the start
    // of every redraw.
    void ShowSerieAlone(doubleVector& values);

    // Compute, Stop and progress
    void Compute() override;
    void startComputation();
    void endComputation();
    void Recompute();
    void setGauge(int i, int n);
    // The gauge and the labels after variant i of n, at now ms of the run;
    // repainted at once unless a label grew (the toolkit paints it once it
    // has its size). Returns whether a label grew.
    bool ShowProgress(int i, int n, long now, bool repaint = true);
    // Whether a Stop cut the run's analysis short: some variant was never
    // judged. False while it holds no analysed series.
    static bool StoppedInPart(const wexal::DataAnalyzer& run);
    // After a Stop: the labels show the variants the run computed, as the
    // status line counts them, or all of them when the Stop came once every
    // variant was judged; nothing while it holds no analysed series.
    void ShowStoppedCount(const wexal::DataAnalyzer& run);
    // The progress of a run whose results are gone (a new run starts, or
    // another series is opened): the labels read "--" again.
    void ClearProgress();
    // The Compute button as the running state says: "Stop" in red while a
    // run lasts, "Compute" otherwise.
    void ShowRunState();
    // A progress label's designed size, which its texts only widen.
    wxSize ProgressLabelSize(const wxStaticText* label) const;

    // Chart interaction and the hover hint
    void PlotMove(wxPlotCtrlEvent& event) override;
    void PlotPointDown(wxPlotCtrlEvent& event) override;
    void PlotCursorChanging(wxPlotCtrlEvent& event) override;
    // The status line names the cursor's point after a move (a click, the
    // cursor keys).
    void PlotCursorChanged(wxPlotCtrlEvent& event);
    void TimerHintText() override;
    void DisplaySetChange() override;
    void UpdatePreds() override;
    void GraphRefresh() override;
    void PlotUpdate();
    wxPoint2DDouble FindNearestPoint(int x, int y, int& dist, int& index);
    // The hint shows only a point drawn now under the mouse now: it goes
    // when the view changes, when the mouse leaves the plot area and when
    // the curves change.
    void HideHint();
    void PlotViewChanged(wxPlotCtrlEvent& event);
    void PlotAreaLeft(wxMouseEvent& event);
    // The label lies on the chart: what the mouse does over it is the
    // chart's (a click on the point under it, a move that hides it).
    void HintMouse(wxMouseEvent& event);
    // The chart's Delete key: a variant goes whole (its curve and its
    // trend-cycle, its lines in the panes, its place in the saves); the
    // series stays.
    void PlotDeletingCurve(wxPlotCtrlEvent& event);
    void PlotDeletedCurve(wxPlotCtrlEvent& event);
    // The panes, the grid and the status line follow the active curve
    // whatever made it active: a click, the Shift key, a Delete. A lone
    // Shift steps through the variants, never onto a trend-cycle.
    void PlotActiveChanged(wxPlotCtrlEvent& event);

    // The rows' heights (notebook, chart, grid, panes) as the window's
    // height changes: the chart takes what the window gains, keeps a usable
    // plot area while the window allows, and the others get their room back
    // when it grows. A divider dragged by the user sets its row's height.
    void StartRows();
    void FitRows();
    void FitRow(wxSplitterWindow* splitter);
    // The grid's sash position, kept as the grid's height when there is room.
    void SetGridHeight(int position);
    void RowsSized(wxSizeEvent& event);
    void RowsDragged(wxSplitterEvent& event);
    // The window's least size: the settings page whole (its buttons and
    // progress labels as wide as their texts) above a chart with its least
    // plot area, the grid's first two rows and the panes' first two lines.
    // The window does not shrink below it.
    void FitLeastSize();

    // Batch
    void BatchProcess() override;

    // Saving
    // What the window holds for the commands that save or redraw it.
    SaveState CommandState() const;
    void SaveAll() override;
    void SaveSel() override;
    void SavePredictions(wxString name);
    void SaveSelected(wxString name, int a);

    // Open and About
    void OpenFile() override;
    void HelpAbout() override;

    // Ends the application's main loop; during a run, asks the run to stop
    // and ends the loop as soon as it has.
    void QuitProc() override;

    // Clears the status line when it still shows text, which said what
    // held until now.
    void ClearStatusIf(const wxString& text);

    // The controls' record, owned by the frame for its whole life.
    std::unique_ptr<GUISettings> settings;
    // The settings of the run in progress or last done, which its analyser
    // alone reads; a copy of the first fill before the first run. It
    // outlives the analyser that points to it, and the results a Compute
    // draws keep it (drawnSettings).
    std::shared_ptr<GUISettings> runSettings;
    // The run settings of the results the chart shows, from the Compute
    // that drew them until Open; a batch draws nothing and leaves them.
    std::shared_ptr<const GUISettings> drawnSettings;
    // The analyser of the last Compute: the results on screen, which the
    // redraws and the saves read. None at start, after Open and from the
    // start of a batch, whose files have analysers of their own.
    std::unique_ptr<wexal::DataAnalyzer> analyzer;
    // What the status line said last of the run settings changed since.
    wxString pendingSettingsStatus;
    // Whether a computation or batch is running; the Compute button follows.
    bool running = false;
    // Whether the run is a batch: the chart keeps what it showed before it.
    bool batchRunning = false;
    // A close asked for during a run: the window closes when the run ends.
    bool closeAfterRun = false;
    // Restarted when a computation or batch starts.
    wxStopWatch stopWatch;
    // The pacing of the run in progress and what it has not shown yet.
    RunProgress progress;
    // The saved name, or the file in progress during a batch.
    std::string fileName;
    // The batch's report in progress; its file is empty when none is.
    ReportState batchReport;
    // What the last redraw put on the chart.
    DrawnRecord drawn;
    // The progress labels' designed sizes: the count's and the time's.
    wxSize countLabelSize, timeLabelSize;
    // The rows' preferred and least heights; the notebook's least height
    // that keeps its page whole.
    RowHeights rows;
    int notebookWhole = 0;
    bool rowsArmed = false;
    // The hover hint, a child of the chart's plot area.
    wxStaticText* hintText = nullptr;
    // What the chart handlers wrote last in the status line: it goes when
    // no curve is active any more.
    wxString chartStatus;
    // Gives the list pane its highlight back after every dialog.
    DialogEndHook dialogEnd{[this] { SelectActiveLine(); }};
    // Quick access to the chart and the list pane.
    PlotCtrlCustom* plot = nullptr;
    wxTextCtrl* infoList = nullptr;
};

// The colour of the variant with 0-based result index n.
wxColour GetColInd(int n);
// Its red, green and blue; the second and third arguments are not used.
void IndexToRGB(int n, int, int, int& r, int& g, int& b);
