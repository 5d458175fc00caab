#include "app/tsframe_main.h"

#include <vector>

#include <wx/filedlg.h>

#include "app/command_refusal.h"
#include "app/file_choice.h"
#include "app/plot_ctrl_custom.h"
#include "app/run_state.h"
#include "app/saved_results.h"
#include "app/user_message.h"

namespace
{

// The points of a chart curve; none for a curve the chart does not have.
std::vector<SavedPoint> CurvePoints(const wxPlotCtrl* plot, int index)
{
    std::vector<SavedPoint> points;
    if (const wxPlotData* data = plot ? plot->GetDataCurve(index) : nullptr)
        for (int j = 0; j < data->GetCount(); ++j)
            points.push_back({data->GetXValue(j), data->GetYValue(j)});
    return points;
}

// The information of the result drawn at the entry, with its curves' points.
bool MakeSavedVariant(TSFrameMain& frame, wexal::SerieInfo& info, const DrawnVariant& entry, SavedVariant& v)
{
    const int k = entry.resultIndex;
    if (k < 0 || static_cast<std::size_t>(k) >= info.variantResults.size())
        return false;
    v = DescribeSavedVariant(info.variantResults[static_cast<std::size_t>(k)], entry.number());
    v.curve = CurvePoints(frame.plot, entry.curveIndex);
    if (frame.drawn.trendCycle())
        v.trendCycle = CurvePoints(frame.plot, entry.trendCurveIndex);
    return true;
}

// Asks for the path; the saved name is the path followed by ".txt".
bool AskSaveName(TSFrameMain& frame)
{
    wxArrayString paths;
    if (!ChooseFiles(&frame, "Save file", wxFD_SAVE | wxFD_CHANGE_DIR, paths))
        return false;
    frame.fileName = std::string(paths[0].fn_str()) + ".txt";
    return true;
}

// Says what was written, and in a box what could not be.
void ReportSaved(TSFrameMain& frame, const std::vector<std::string>& failed, std::size_t variants)
{
    frame.SetStatusText(wxString(SavedFilesText(frame.fileName, failed, variants).c_str(), wxConvFile));
    if (failed.empty())
        return;
    wxString text = "These files could not be written:\n";
    for (const std::string& path : failed)
        text += "\n" + wxString(path.c_str(), wxConvFile);
    ShowError(&frame, text);
}

bool HasResults(const TSFrameMain& frame)
{
    return frame.analyzer && !frame.analyzer->analysedSeries.empty();
}

// Says in the status bar why the save cannot act; true when it cannot.
bool Refuse(TSFrameMain& frame, const std::string& why)
{
    if (why.empty())
        return false;
    frame.SetStatusText(wxString::FromUTF8(why));
    return true;
}

} // namespace

SaveState TSFrameMain::CommandState() const
{
    SaveState s;
    s.hasSeries = currentSerieValues != nullptr;
    s.hasResults = HasResults(*this);
    s.chartShowsResults = drawn.size() > 0;
    s.batchRunning = batchRunning;
    s.computeRunning = running && !batchRunning;
    return s;
}

void TSFrameMain::SaveAll()
{
    if (RefuseWhileRunning(*this) || Refuse(*this, SaveRefusal(CommandState())))
        return;
    if (!AskSaveName(*this))
        return;
    SavePredictions(wxString(fileName.c_str(), wxConvFile));
}

void TSFrameMain::SaveSel()
{
    if (RefuseWhileRunning(*this))
        return;
    const int a = plot ? plot->GetActiveIndex() : -1;
    const bool variant = drawn.toSaveSelected(a) != nullptr;
    if (Refuse(*this, SaveSelectedRefusal(CommandState(), variant)) || !AskSaveName(*this))
        return;
    SaveSelected(wxString(fileName.c_str(), wxConvFile), a);
}

void TSFrameMain::SavePredictions(wxString)
{
    if (!HasResults(*this))
        return;
    wexal::SerieInfo& info = analyzer->analysedSeries.front();
    // The curves on the chart are those of the switch they were drawn with.
    const bool trendCycle = drawn.trendCycle();
    std::vector<SavedVariant> variants;
    for (const DrawnVariant& entry : drawn.toSave(settings->nShown)) {
        SavedVariant v;
        if (MakeSavedVariant(*this, info, entry, v))
            variants.push_back(v);
    }
    ReportSaved(*this, WriteSavedFiles(fileName, info.serieName, variants, false, trendCycle),
                variants.size());
}

void TSFrameMain::SaveSelected(wxString, int a)
{
    if (!HasResults(*this))
        return;
    wexal::SerieInfo& info = analyzer->analysedSeries.front();
    const bool trendCycle = drawn.trendCycle();
    const DrawnVariant* entry = drawn.toSaveSelected(a);
    SavedVariant v;
    if (!entry || !MakeSavedVariant(*this, info, *entry, v))
        return;
    ReportSaved(*this, WriteSavedFiles(fileName, info.serieName, {v}, true, trendCycle), 1);
}
