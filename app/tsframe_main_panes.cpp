#include "app/tsframe_main.h"

#include <string>

#include <wx/grid.h>
#include <wx/textctrl.h>

#include "app/info_text.h"
#include "app/pane_scroll.h"
#include "app/plot_ctrl_custom.h"
#include "app/ts_prediction_app.h"
#include "app/value_table.h"
#include "forecast/analyse_info.h"

namespace
{

void append_coloured(wxTextCtrl* pane, const std::string& text, const wxColour& colour)
{
    pane->SetDefaultStyle(wxTextAttr(colour));
    pane->AppendText(wxString::FromUTF8(text));
}

} // namespace

void TSFrameMain::AddInfo(wexal::AnalyseInfo& info, int k, wxColour colour)
{
    AddInfoLine(info, k, colour);
    AddInfoDetailed(info, k, colour);
}

void TSFrameMain::AddInfoLine(wexal::AnalyseInfo& info, int k, wxColour colour)
{
    append_coloured(TextCtrl1, info_line(info, k, ResultSettings().nTesting), colour);
}

void TSFrameMain::AddInfoDetailed(wexal::AnalyseInfo& info, int k, wxColour colour)
{
    append_coloured(TextCtrl2, info_detailed(info, k, ResultSettings().nTesting), colour);
}

void TSFrameMain::AddInfoSelection(wexal::AnalyseInfo& info, int k, wxColour colour)
{
    append_coloured(TextCtrl2, info_detailed(info, k, ResultSettings().nTesting), colour);
}

void TSFrameMain::SelectInfoLine(int p)
{
    // The record knows which line belongs to drawn position p even when a
    // variant before it failed or the chosen numbers are shown; without an
    // entry the pane is read as one line per position.
    const DrawnVariant* entry = drawn.atPosition(p);
    const int line = entry ? entry->infoLine : p - 1;
    long from = 0, to = 0;
    if (p >= 1 && line_span(TextCtrl1->GetValue().ToStdWstring(), line, from, to)) {
        TextCtrl1->SetSelection(from, to);
        TextCtrl1->ShowPosition(from);
    } else {
        TextCtrl1->SelectNone();
    }
}

void TSFrameMain::SelectActiveLine()
{
    // Without an active variant the pane keeps what it has (a selection of
    // the user's own).
    const int a = plot ? plot->GetActiveIndex() : -1;
    const int p = a >= 0 ? drawn.resolveActive(a).position : 0;
    if (p >= 1)
        SelectInfoLine(p);
}

void TSFrameMain::UpdateActiveCurve(int p)
{
    const DrawnVariant* entry = drawn.atPosition(p);
    const int number = entry ? entry->resultIndex + 1 : p;
    SelectInfoLine(p);
    // The pane shows its selection without the focus; the chart keeps it.
    TextCtrl1->SetFocus();
    plot->SetFocus();
    TextCtrl1->Refresh();

    // The entry is read from its first line on.
    const long at = find_details_entry(TextCtrl2->GetValue().ToStdWstring(), number);
    if (at >= 0)
        ShowAtTop(*TextCtrl2, at);
}

void TSFrameMain::DisplaySerieName(wxString name, wxString comment)
{
    SetTitle(name.empty() ? APP_STR : APP_STR + " - " + name);
    TextCtrl3->ChangeValue("Comment: " + comment);
}

void TSFrameMain::SetTable(doubleVector& values, int)
{
    const ValueTable table = value_table(values, ResultSettings().seasonSize);
    Grid1->BeginBatch();
    if (!Grid1->GetTable()) {
        Grid1->CreateGrid(table.rows, table.cols);
    } else {
        if (Grid1->GetNumberCols() > 0)
            Grid1->DeleteCols(0, Grid1->GetNumberCols());
        if (Grid1->GetNumberRows() > 0)
            Grid1->DeleteRows(0, Grid1->GetNumberRows());
        Grid1->InsertCols(0, table.cols);
        Grid1->InsertRows(0, table.rows);
    }
    for (int c = 0; c < table.cols; ++c)
        Grid1->SetColLabelValue(c, table.columnLabels[static_cast<std::size_t>(c)]);
    for (int r = 0; r < table.rows; ++r)
        for (int c = 0; c < table.cols; ++c)
            if (!table.cell(r, c).empty())
                Grid1->SetCellValue(r, c, table.cell(r, c));
    Grid1->AutoSizeColumns(true);
    Grid1->EndBatch();
    SetGridHeight(100);
}
