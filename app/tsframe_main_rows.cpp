#include "app/tsframe_main.h"

#include <algorithm>

#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/splitter.h>
#include <wx/textctrl.h>

#include "app/plot_ctrl_custom.h"

namespace
{

// The plot area that the chart keeps while the window allows.
const int kLeastPlotArea = 100;

// Lines of values and of text that the grid and each pane keep in view.
const int kLeastLines = 2;

// What a split needs besides its panes.
int Overhead(const wxSplitterWindow* s) { return 2 * s->GetBorderSize() + s->GetSashSize(); }

// The grid's column labels and its first rows, above a horizontal scroll bar
// that many columns bring.
int GridLeast(const wxGrid* grid)
{
    return grid->GetColLabelSize() + kLeastLines * grid->GetDefaultRowSize() +
           wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, grid) + grid->GetSize().y - grid->GetClientSize().y;
}

// A pane's first lines, by the toolkit's measure of a text control; the list
// pane does not wrap, so its long lines bring a horizontal scroll bar.
int PaneLeast(const wxTextCtrl* pane)
{
    const int lines = pane->GetSizeFromTextSize(0, kLeastLines * pane->GetCharHeight()).y;
    return lines + (pane->HasFlag(wxHSCROLL) ? wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, pane) : 0);
}

// A horizontal split's room for its two panes, and its first pane's height.
int Room(const wxSplitterWindow* s) { return s->GetClientSize().y - Overhead(s); }
int FirstPane(const wxSplitterWindow* s) { return s->GetSashPosition() - s->GetBorderSize(); }

} // namespace

void TSFrameMain::StartRows()
{
    rowsArmed = true;
    if (rows.Started())
        return;
    const int height = SplitterWindow2->GetClientSize().GetHeight();
    if (height <= 0)
        return; // not laid out yet: the first size starts them
    // The chart gets half of the room below the settings; the notebook and
    // the grid keep the heights their splits were given.
    SplitterWindow2->SetSashPosition(height / 2);
    rows.notebook = FirstPane(SplitterWindow1);
    rows.lower = Room(SplitterWindow2) - FirstPane(SplitterWindow2);
    rows.grid = FirstPane(SplitterWindow3);

    // The notebook goes down to its tabs, and no further than its page fits
    // while the window has room (its least size until now).
    notebookWhole = Notebook1->GetMinSize().y;
    const wxWindow* page = Notebook1->GetCurrentPage();
    rows.notebookLeast = std::max(SplitterWindow1->GetMinimumPaneSize(),
                                  page ? Notebook1->GetSize().y - page->GetSize().y : 0);
    rows.notebookLeast = std::min(rows.notebookLeast, rows.notebook);
    const int areaHeight = PlotCtrl->GetPlotArea()->GetSize().y;
    if (areaHeight > 1)
        rows.chartLeast = kLeastPlotArea + PlotCtrl->GetClientSize().y - areaHeight;
    rows.gridLeast = std::max(SplitterWindow3->GetMinimumPaneSize(), GridLeast(Grid1));
    rows.panesLeast =
        std::max(SplitterWindow3->GetMinimumPaneSize(),
                 std::max(PaneLeast(TextCtrl1), PaneLeast(TextCtrl2)) + 2 * SplitterWindow4->GetBorderSize());
    // A divider dragged live stops where a row would go below its least
    // height: the splitters keep their panes' least sizes, and squeezed
    // further a row's scroll bars would get no length, which GTK warns of.
    const auto keep = [](wxWindow* pane, int height) {
        pane->SetMinSize(wxSize(pane->GetMinSize().x, height));
    };
    keep(SplitterWindow2, rows.chartLeast + rows.gridLeast + rows.panesLeast + Overhead(SplitterWindow2) +
                              Overhead(SplitterWindow3));
    keep(Panel3, rows.chartLeast);
    keep(SplitterWindow3, rows.gridLeast + rows.panesLeast + Overhead(SplitterWindow3));
    keep(Panel8, rows.gridLeast);
    keep(SplitterWindow4, rows.panesLeast);
    FitRows();
    FitLeastSize();
}

void TSFrameMain::FitLeastSize()
{
    if (!rows.Started())
        return;
    // The widest page, its labels as wide as their texts have made them.
    Notebook1->InvalidateBestSize();
    const int width = Notebook1->GetBestSize().x + 2 * SplitterWindow1->GetBorderSize();
    const int height = std::max(notebookWhole, rows.notebookLeast) + rows.chartLeast + rows.gridLeast +
                       rows.panesLeast + Overhead(SplitterWindow1) + Overhead(SplitterWindow2) +
                       Overhead(SplitterWindow3);
    const wxSize least(width, height);
    if (least == GetMinClientSize())
        return;
    SetMinClientSize(least);
    const wxSize now = GetClientSize();
    if (now.x < least.x || now.y < least.y)
        SetClientSize(wxSize(std::max(now.x, least.x), std::max(now.y, least.y)));
}

void TSFrameMain::FitRows()
{
    for (wxSplitterWindow* s : {SplitterWindow1, SplitterWindow2, SplitterWindow3})
        FitRow(s);
}

void TSFrameMain::FitRow(wxSplitterWindow* s)
{
    if (!rows.Started()) {
        if (rowsArmed)
            StartRows();
        return;
    }
    const int room = Room(s);
    if (room <= 0)
        return;
    const int gridOverhead = Overhead(SplitterWindow3);
    int first = 0;
    if (s == SplitterWindow1) {
        first = NotebookHeight(rows, room, Overhead(SplitterWindow2), gridOverhead);
        // The notebook keeps its whole page against a drag while the window
        // has room, and gives way when it has not.
        Notebook1->SetMinSize(wxSize(Notebook1->GetMinSize().x, std::min(first, notebookWhole)));
    } else if (s == SplitterWindow2) {
        first = ChartHeight(rows, room, gridOverhead);
    } else if (s == SplitterWindow3) {
        first = GridHeight(rows, room, gridOverhead);
    } else {
        return;
    }
    const int position = first + s->GetBorderSize();
    if (s->GetSashPosition() != position)
        s->SetSashPosition(position);
}

void TSFrameMain::SetGridHeight(int position)
{
    if (!rows.Started()) {
        SplitterWindow3->SetSashPosition(position);
        return;
    }
    rows.grid = position - SplitterWindow3->GetBorderSize();
    FitRow(SplitterWindow3);
}

void TSFrameMain::RowsSized(wxSizeEvent& event)
{
    event.Skip();
    FitRow(static_cast<wxSplitterWindow*>(event.GetEventObject()));
}

void TSFrameMain::RowsDragged(wxSplitterEvent& event)
{
    event.Skip();
    if (!rows.Started())
        return;
    const auto* s = static_cast<const wxSplitterWindow*>(event.GetEventObject());
    const int first = event.GetSashPosition() - s->GetBorderSize();
    // What the user made of a row is what it gets when there is room.
    if (s == SplitterWindow1)
        rows.notebook = first;
    else if (s == SplitterWindow2)
        rows.lower = Room(s) - first;
    else if (s == SplitterWindow3)
        rows.grid = first;
    else
        return;
    // The rows inside it follow, whether the splitter has resized them yet
    // or does so after this.
    FitRows();
}
