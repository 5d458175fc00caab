#include "app/tsframe_main.h"

#include <algorithm>
#include <optional>
#include <string>

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/chart_hint.h"
#include "app/command_refusal.h"
#include "app/info_text.h"
#include "app/plot_ctrl_custom.h"
#include "app/run_state.h"
#include "app/status_text.h"

namespace
{

// What the handlers read of the active curve once it has been followed.
struct Followed {
    int a = -1;     // the active curve
    int p = 0;      // its drawn position, 0 for the series
    int number = 0; // its variant's own number, 0 for the series
};

// The active curve as the chart has it, with what the drawn record says of
// it: the curve that stands for it (a trend-cycle's variant curve).
ActiveCurve ReadActive(const TSFrameMain& frame, Followed& f)
{
    f.a = frame.plot->GetActiveIndex();
    const ActiveCurve active = frame.drawn.resolveActive(f.a);
    f.p = active.position;
    f.number = active.number;
    return active;
}

// The start the chart handlers share: a trend-cycle that was made active
// hands over to its variant's curve, and the panes follow. False without a
// chart.
bool FollowActiveCurve(TSFrameMain& frame, Followed& f)
{
    wxPlotCtrl* plot = frame.plot;
    if (!plot)
        return false;
    const ActiveCurve active = ReadActive(frame, f);
    if (active.index != f.a) {
        const int dataIndex = plot->GetCursorDataIndex();
        plot->SetActiveIndex(active.index, false);
        plot->SetCursorDataIndex(active.index, dataIndex, false);
        f.a = plot->GetActiveIndex();
    }
    // A click on a trend-cycle point sets the cursor after the handler of
    // its cursor event has moved it: the cursor follows its variant here.
    const int c = plot->GetCursorIndex();
    if (f.a >= 0 && c >= 0 && c != f.a && frame.drawn.resolveActive(c).index == f.a)
        plot->SetCursorDataIndex(f.a, plot->GetCursorDataIndex(), false);
    if (f.a >= 0)
        frame.UpdateActiveCurve(f.p);
    else
        frame.TextCtrl1->SelectNone();
    return true;
}

// What every chart handler does first: the kit handles the event too, and
// the common start runs. False when nothing more is to be done.
bool BeginChartHandler(TSFrameMain& frame, wxPlotCtrlEvent& event, Followed& f)
{
    event.Skip();
    return FollowActiveCurve(frame, f);
}

// The mouse's part is left out without a mouse point.
void WriteChartStatus(TSFrameMain& frame, const std::optional<wxPoint2DDouble>& mouse, const Followed& f)
{
    ChartCursor cursor;
    // A cursor left on another curve is no point of the active one (the
    // series, or no curve at all).
    if (frame.plot->IsCursorValid() && frame.plot->GetCursorIndex() == f.a) {
        const wxPoint2DDouble point = frame.plot->GetCursorPoint();
        cursor.valid = true;
        cursor.dataIndex = frame.plot->GetCursorDataIndex();
        cursor.x = point.m_x;
        cursor.y = point.m_y;
    }
    frame.chartStatus =
        wxString::FromUTF8(mouse ? ChartStatusText(mouse->m_x, mouse->m_y, f.a, f.number, cursor)
                                 : ChartStatusText(f.a, f.number, cursor));
    frame.SetStatusText(frame.chartStatus);
}

void WriteChartStatus(TSFrameMain& frame, double x, double y, const Followed& f)
{
    WriteChartStatus(frame, wxPoint2DDouble(x, y), f);
}

void WriteChartStatus(TSFrameMain& frame, const wxPlotCtrlEvent& event, const Followed& f)
{
    WriteChartStatus(frame, event.GetX(), event.GetY(), f);
}

// The grid shows the values of the active curve.
void ShowActiveInGrid(TSFrameMain& frame, int a, int dataIndex)
{
    if (const wxPlotData* curve = frame.plot->GetDataCurve(a)) {
        const std::vector<double>& y = curve->GetYData();
        doubleVector values(y.begin(), y.end());
        frame.SetTable(values, dataIndex);
    }
}

// A View-page change that leaves the chart as it is says why.
void SayWhyNotRedrawn(TSFrameMain& frame)
{
    const std::string why = RedrawRefusal(frame.CommandState());
    if (!why.empty())
        frame.SetStatusText(wxString::FromUTF8(why));
}

} // namespace

void TSFrameMain::PlotMove(wxPlotCtrlEvent& event)
{
    Followed f;
    if (!BeginChartHandler(*this, event, f))
        return;
    // Every move restarts the wait; from the first one on the timer repeats.
    Timer1.Start(Timer1.GetInterval(), wxTIMER_CONTINUOUS);
    HideHint();
    WriteChartStatus(*this, event, f);
}

void TSFrameMain::PlotPointDown(wxPlotCtrlEvent& event)
{
    Followed f;
    if (!BeginChartHandler(*this, event, f))
        return;
    WriteChartStatus(*this, event, f);
}

void TSFrameMain::PlotCursorChanging(wxPlotCtrlEvent& event)
{
    Followed f;
    if (!BeginChartHandler(*this, event, f))
        return;
    ShowActiveInGrid(*this, f.a, event.GetCurveDataIndex());
}

void TSFrameMain::PlotCursorChanged(wxPlotCtrlEvent& event)
{
    // Written once the cursor is on its new point: the changing event comes
    // while the chart still has the old one. The event's x and y are that
    // point's; a key moves it too, and the mouse is where it was last.
    Followed f;
    if (!BeginChartHandler(*this, event, f))
        return;
    const wxPoint2DDouble mouse = plot->GetAreaMousePoint();
    WriteChartStatus(*this, mouse.m_x, mouse.m_y, f);
}

void TSFrameMain::PlotActiveChanged(wxPlotCtrlEvent& event)
{
    event.Skip();
    if (!plot)
        return;
    // The Shift key's step onto a trend-cycle would hand back to the
    // variant it came from: it goes on to the next variant (or round to the
    // series) instead.
    if (event.GetInt() == wxPLOTCTRL_SEL_CYCLED) {
        const int count = plot->GetCurveCount();
        int a = plot->GetActiveIndex();
        for (int i = 0; i < count && a >= 0 && drawn.resolveActive(a).index != a; ++i)
            a = (a + 1) % count;
        if (a != plot->GetActiveIndex())
            plot->SetActiveIndex(a, false);
    }
    Followed f;
    FollowActiveCurve(*this, f);
    // No curve is active any more (a Delete, a redraw): what the status line
    // said of the active one goes, and the grid keeps what it shows.
    if (f.a < 0) {
        ClearStatusIf(chartStatus);
        return;
    }
    // The cursor goes along to the same point of the curve made active, so
    // that no circle stays drawn on a curve that is no longer active; a curve
    // without that point has no cursor.
    const int c = plot->GetCursorIndex();
    if (c >= 0 && c != f.a && !plot->SetCursorDataIndex(f.a, plot->GetCursorDataIndex(), false))
        plot->InvalidateCursor(false);
    ShowActiveInGrid(*this, f.a, plot->GetCursorDataIndex());
    // The change came from no mouse event: the mouse is where it was last.
    const wxPoint2DDouble mouse = plot->GetAreaMousePoint();
    WriteChartStatus(*this, mouse.m_x, mouse.m_y, f);
}

void TSFrameMain::TimerHintText()
{
    LoadSettings();
    if (!plot || !hintText)
        return;
    // The last place of a mouse that has left the chart is nobody's.
    if (!plot->IsMouseOverArea()) {
        HideHint();
        return;
    }
    const wxPoint mouse = plot->GetAreaMouseCoord();
    int dist = 0, index = 0;
    const wxPoint2DDouble point = FindNearestPoint(mouse.x, mouse.y, dist, index);
    // No point at all gives the largest distance, so this also stops there.
    // A label still shown would name a point that is no longer under the
    // mouse (the chart changed under it), so it goes.
    if (!HintShows(dist)) {
        HideHint();
        return;
    }
    hintText->SetBackgroundColour(wxTheColourDatabase->Find("YELLOW"));
    hintText->SetForegroundColour(wxTheColourDatabase->Find("BLACK"));
    // The text first: a static text may size itself to a new label.
    const wxString text = wxString::FromUTF8(HintText(point.m_x, point.m_y));
    hintText->SetLabel(text);
    const wxSize extent = hintText->GetTextExtent(text);
    const HintRect size = HintSize(extent.x, extent.y);
    const HintRect r = HintPlacement(mouse.x, mouse.y, size.width, size.height);
    hintText->SetSize(r.left, r.top, r.width, r.height);
    hintText->SetWindowStyle(hintText->GetWindowStyle() | wxTRANSPARENT_WINDOW);
    hintText->Show();
}

void TSFrameMain::HideHint()
{
    if (hintText)
        hintText->Hide();
}

void TSFrameMain::PlotViewChanged(wxPlotCtrlEvent& event)
{
    event.Skip();
    HideHint();
    // The keys, the scroll bars or a zoom put another point of the chart
    // under the resting mouse: a status line that names the mouse's point
    // names the one under it now, or none while the chart does not know
    // where the mouse is (its plot area has moved, or the mouse is off it).
    if (!plot || chartStatus.empty() || !GetStatusBar() || GetStatusBar()->GetStatusText(0) != chartStatus)
        return;
    Followed f;
    ReadActive(*this, f);
    WriteChartStatus(*this, plot->IsMouseOverArea() ? std::optional(plot->GetAreaMousePoint()) : std::nullopt,
                     f);
}

void TSFrameMain::PlotAreaLeft(wxMouseEvent& event)
{
    event.Skip();
    HideHint();
}

void TSFrameMain::HintMouse(wxMouseEvent& event)
{
    wxWindow* area = plot->GetPlotArea();
    wxMouseEvent passed(event);
    passed.SetPosition(event.GetPosition() + hintText->GetPosition());
    passed.SetEventObject(area);
    passed.SetId(area->GetId());
    area->GetEventHandler()->ProcessEvent(passed);
}

wxPoint2DDouble TSFrameMain::FindNearestPoint(int x, int y, int& dist, int& index)
{
    std::vector<std::vector<ChartPoint>> curves;
    if (plot) {
        // A curve that is not made of points keeps its place, so that the
        // indexes stay those of the chart.
        curves.resize(static_cast<std::size_t>(plot->GetCurveCount()));
        for (int i = 0; i < plot->GetCurveCount(); ++i)
            if (const wxPlotData* data = plot->GetDataCurve(i))
                for (int j = 0; j < data->GetCount(); ++j)
                    curves[static_cast<std::size_t>(i)].push_back({data->GetXValue(j), data->GetYValue(j)});
    }
    const NearestPoint nearest =
        FindNearest(curves, x, y, [this](double px, double py, double& cx, double& cy) {
            cx = plot->GetClientCoordFromPlotX(px);
            cy = plot->GetClientCoordFromPlotY(py);
        });
    dist = nearest.dist;
    index = nearest.found ? nearest.index : -1;
    return wxPoint2DDouble(nearest.point.x, nearest.point.y);
}

void TSFrameMain::DisplaySetChange()
{
    LoadSettings();
    UpdateGraph();
    SayWhyNotRedrawn(*this);
}

void TSFrameMain::UpdatePreds()
{
    LoadSettings();
    UpdateGraph();
    SayWhyNotRedrawn(*this);
}

void TSFrameMain::GraphRefresh()
{
    // Refresh redraws, and Series > Deselect has made no curve active: what
    // the status line said of the active curve no longer holds.
    ClearStatusIf(chartStatus);
    LoadSettings();
    UpdateGraph();
    SayWhyNotRedrawn(*this);
}

void TSFrameMain::PlotUpdate()
{
    resetPlot();
    UpdateGraph();
}

void TSFrameMain::PlotDeletingCurve(wxPlotCtrlEvent& event)
{
    // The variants continue the series, and the grid and the saves read it:
    // it stays. Clearing the whole chart (index -1) is the redraw's own.
    if (event.GetCurveIndex() == 0) {
        event.Veto();
        SetStatusText("The series stays on the chart: Delete takes a variant's curve away.");
    }
}

void TSFrameMain::PlotDeletedCurve(wxPlotCtrlEvent& event)
{
    HideHint();
    const int c = event.GetCurveIndex();
    DrawnVariant gone;
    if (c < 0 || !drawn.remove(c, gone))
        return;
    // A variant goes whole: its other curve too. The chart has already moved
    // the curves after c down by one.
    const int other = gone.curveIndex == c ? gone.trendCurveIndex : gone.curveIndex;
    if (other >= 0)
        plot->DeleteCurve(other > c ? other - 1 : other, false);

    long from = 0, to = 0;
    if (line_span(TextCtrl1->GetValue().ToStdWstring(), gone.infoLine, from, to))
        TextCtrl1->Remove(from, std::min(to + 1, TextCtrl1->GetLastPosition()));
    if (gone.detailsFrom >= 0)
        TextCtrl2->Remove(gone.detailsFrom, gone.detailsTo);
    // Nothing is active now: the grid shows the series, as after a redraw.
    if (const wxPlotData* series = plot->GetDataCurve(0)) {
        const std::vector<double>& y = series->GetYData();
        doubleVector values(y.begin(), y.end());
        SetTable(values);
    }
    SetStatusText(
        wxString::FromUTF8(details_key(gone.resultIndex + 1) + " Predictor deleted from the chart."));
}
