#include "app/tsframe_main.h"

#include <wx/splitter.h>
#include <wx/stattext.h>

#include "app/plot_ctrl_custom.h"
#include "app/ts_prediction_app.h"
#include "app/version.h"

doubleVector* currentSerieValues = nullptr;

TSFrameMain::TSFrameMain(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : TSFrame(parent, id, pos, size)
{
    settings.reset(new GUISettings(this));
    LoadSettings();
    // The chart holds nothing yet, as if drawn with the switch as it starts.
    drawn.clear(settings->showTrendCycle);

    plot = PlotCtrl;
    infoList = TextCtrl1;

    // Out of sight until the hint timer places it.
    hintText = new wxStaticText(plot->GetPlotArea(), ID_TIMERHINTTEXT, "X", wxPoint(-20, -20), wxSize(0, 0),
                                wxBORDER_SIMPLE, "X");

    SplitterWindow4->SetSashPosition(420, true);
    // The chart is what a user reads: once the window has its real size, it
    // gets the larger share below the settings, and any room the window gains
    // later goes to it too (the designed middle sash fits a smaller toolkit).
    SplitterWindow1->SetSashGravity(0.0);
    SplitterWindow2->SetSashGravity(1.0);
    SplitterWindow3->SetSashGravity(0.0);
    CallAfter([this] {
        const int height = SplitterWindow2->GetClientSize().GetHeight();
        if (height > 0)
            SplitterWindow2->SetSashPosition(height / 2);
    });

    Bind(wxEVT_PLOTCTRL_DELETING_CURVE, &TSFrameMain::PlotDeletingCurve, this, ID_PLOTCTRL);
    Bind(wxEVT_PLOTCTRL_DELETED_CURVE, &TSFrameMain::PlotDeletedCurve, this, ID_PLOTCTRL);

    APP_STR = wxString::Format("Kelvaro v.%s build %ld", AutoVersion::FULLVERSION_STRING,
                               AutoVersion::BUILDS_COUNT);
    DisplaySerieName(wxEmptyString, wxEmptyString);
}

TSFrameMain::~TSFrameMain()
{
    StopForwarding();
    Unbind(wxEVT_PLOTCTRL_DELETING_CURVE, &TSFrameMain::PlotDeletingCurve, this, ID_PLOTCTRL);
    Unbind(wxEVT_PLOTCTRL_DELETED_CURVE, &TSFrameMain::PlotDeletedCurve, this, ID_PLOTCTRL);
    // The series belongs to this window; a later window starts without one.
    delete currentSerieValues;
    currentSerieValues = nullptr;
}

// Leaves the main loop; a computation in progress runs on to its end first,
// since its handler holds the loop.
void TSFrameMain::QuitProc()
{
    if (wxTheApp)
        wxTheApp->ExitMainLoop();
}
