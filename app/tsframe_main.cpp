#include "app/tsframe_main.h"

#include <initializer_list>

#include <wx/checkbox.h>
#include <wx/spinctrl.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include "app/plot_ctrl_custom.h"
#include "app/run_state.h"
#include "app/ts_prediction_app.h"
#include "app/version.h"

doubleVector* currentSerieValues = nullptr;

namespace
{

// Connects (or disconnects) what the hint label passes on to the chart.
template <class Connect> void HintMouseEvents(Connect connect)
{
    using Tag = wxEventTypeTag<wxMouseEvent>;
    for (const Tag& type : std::initializer_list<Tag>{wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK,
                                                      wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_RIGHT_DOWN,
                                                      wxEVT_RIGHT_UP, wxEVT_MOTION, wxEVT_MOUSEWHEEL})
        connect(type);
}

// Connects (or disconnects) the run settings' changes: a spin control's
// arrows and its typing, a check box's click.
// The controls are those of the settings a run reads: all but the View
// page's. (The ids are read here, not in a static table, which could be
// made before them.)
template <class Connect> void RunSettingEvents(Connect connect)
{
    for (int id :
         {TSFrame::ID_SPINCTRL14, TSFrame::ID_SPINCTRL15, TSFrame::ID_SPINCTRL16, TSFrame::ID_SPINCTRL21,
          TSFrame::ID_SPINCTRL12, TSFrame::ID_SPINCTRL13, TSFrame::ID_SPINCTRL20, TSFrame::ID_SPINCTRL6,
          TSFrame::ID_SPINCTRL2, TSFrame::ID_SPINCTRL7, TSFrame::ID_SPINCTRL8, TSFrame::ID_SPINCTRL10,
          TSFrame::ID_SPINCTRL4, TSFrame::ID_SPINCTRL11, TSFrame::ID_SPINCTRL9}) {
        connect(wxEVT_SPINCTRL, id);
        connect(wxEVT_TEXT, id);
    }
    for (int id : {TSFrame::ID_CHECKBOX2, TSFrame::ID_CHECKBOX1, TSFrame::ID_CHECKBOX7, TSFrame::ID_CHECKBOX8,
                   TSFrame::ID_CHECKBOX3, TSFrame::ID_CHECKBOX4, TSFrame::ID_CHECKBOX5})
        connect(wxEVT_CHECKBOX, id);
}

} // namespace

TSFrameMain::TSFrameMain(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : TSFrame(parent, id, pos, size)
{
    countLabelSize = StaticText9->GetMinSize();
    timeLabelSize = StaticText12->GetMinSize();
    settings.reset(new GUISettings(this));
    LoadSettings();
    // A run record from the start, so that the run's state (its stop flag,
    // the end of its event loop) is never missing.
    TakeRunSettings();
    // The chart holds nothing yet, as if drawn with the switch as it starts.
    drawn.clear(settings->showTrendCycle);

    plot = PlotCtrl;
    infoList = TextCtrl1;

    // Out of sight until the hint timer places it.
    hintText = new wxStaticText(plot->GetPlotArea(), ID_TIMERHINTTEXT, "X", wxPoint(-20, -20), wxSize(0, 0),
                                wxBORDER_SIMPLE, "X");
    HintMouseEvents([this](const wxEventTypeTag<wxMouseEvent>& type) {
        hintText->Bind(type, &TSFrameMain::HintMouse, this);
    });
    plot->GetPlotArea()->Bind(wxEVT_LEAVE_WINDOW, &TSFrameMain::PlotAreaLeft, this);

    SplitterWindow4->SetSashPosition(420, true);
    // The rows follow the window's height from its first real size on (the
    // designed middle sash fits a smaller toolkit).
    for (wxSplitterWindow* s : {SplitterWindow1, SplitterWindow2, SplitterWindow3})
        s->Bind(wxEVT_SIZE, &TSFrameMain::RowsSized, this);
    Bind(wxEVT_SPLITTER_SASH_POS_CHANGED, &TSFrameMain::RowsDragged, this);
    CallAfter([this] { StartRows(); });

    Bind(wxEVT_PLOTCTRL_DELETING_CURVE, &TSFrameMain::PlotDeletingCurve, this, ID_PLOTCTRL);
    Bind(wxEVT_PLOTCTRL_DELETED_CURVE, &TSFrameMain::PlotDeletedCurve, this, ID_PLOTCTRL);
    Bind(wxEVT_PLOTCTRL_VIEW_CHANGED, &TSFrameMain::PlotViewChanged, this, ID_PLOTCTRL);
    Bind(wxEVT_PLOTCTRL_CURVE_SEL_CHANGED, &TSFrameMain::PlotActiveChanged, this, ID_PLOTCTRL);
    Bind(wxEVT_PLOTCTRL_CURSOR_CHANGED, &TSFrameMain::PlotCursorChanged, this, ID_PLOTCTRL);
    RunSettingEvents(
        [this](const auto& type, int id) { Bind(type, &TSFrameMain::RunSettingChanged, this, id); });

    APP_STR = wxString::Format("%s v.%s build %ld", kProgramName, AutoVersion::FULLVERSION_STRING,
                               AutoVersion::BUILDS_COUNT);
    DisplaySerieName(wxEmptyString, wxEmptyString);
}

TSFrameMain::~TSFrameMain()
{
    StopForwarding();
    Unbind(wxEVT_PLOTCTRL_DELETING_CURVE, &TSFrameMain::PlotDeletingCurve, this, ID_PLOTCTRL);
    Unbind(wxEVT_PLOTCTRL_DELETED_CURVE, &TSFrameMain::PlotDeletedCurve, this, ID_PLOTCTRL);
    Unbind(wxEVT_PLOTCTRL_VIEW_CHANGED, &TSFrameMain::PlotViewChanged, this, ID_PLOTCTRL);
    Unbind(wxEVT_PLOTCTRL_CURVE_SEL_CHANGED, &TSFrameMain::PlotActiveChanged, this, ID_PLOTCTRL);
    Unbind(wxEVT_PLOTCTRL_CURSOR_CHANGED, &TSFrameMain::PlotCursorChanged, this, ID_PLOTCTRL);
    RunSettingEvents(
        [this](const auto& type, int id) { Unbind(type, &TSFrameMain::RunSettingChanged, this, id); });
    Unbind(wxEVT_SPLITTER_SASH_POS_CHANGED, &TSFrameMain::RowsDragged, this);
    // The child windows outlive this part of the frame.
    for (wxSplitterWindow* s : {SplitterWindow1, SplitterWindow2, SplitterWindow3})
        s->Unbind(wxEVT_SIZE, &TSFrameMain::RowsSized, this);
    HintMouseEvents([this](const wxEventTypeTag<wxMouseEvent>& type) {
        hintText->Unbind(type, &TSFrameMain::HintMouse, this);
    });
    plot->GetPlotArea()->Unbind(wxEVT_LEAVE_WINDOW, &TSFrameMain::PlotAreaLeft, this);
    // The series belongs to this window; a later window starts without one.
    delete currentSerieValues;
    currentSerieValues = nullptr;
}

void TSFrameMain::QuitProc()
{
    // The run's handler holds the loop: it ends the run's variants in
    // progress, then comes back here.
    if (ComputationRunning(*this)) {
        RequestStop();
        closeAfterRun = true;
        SetStatusText(batchReport.file.empty()
                          ? wxString("Closing: the run stops after the variants in progress.")
                          : wxString::FromUTF8(ReportStatusText(batchReport, true, true)));
        return;
    }
    if (wxTheApp)
        wxTheApp->ExitMainLoop();
}

void TSFrameMain::ClearStatusIf(const wxString& text)
{
    if (!text.empty() && GetStatusBar() && GetStatusBar()->GetStatusText(0) == text)
        SetStatusText(wxEmptyString);
}
