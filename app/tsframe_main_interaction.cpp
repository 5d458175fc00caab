#include "app/tsframe_main.h"

#include "app/plot_ctrl_custom.h"

void TSFrameMain::PlotMove(wxPlotCtrlEvent&) {}

void TSFrameMain::PlotPointDown(wxPlotCtrlEvent&) {}

void TSFrameMain::PlotCursorChanging(wxPlotCtrlEvent&) {}

void TSFrameMain::TimerHintText() {}

void TSFrameMain::DisplaySetChange() {}

void TSFrameMain::UpdatePreds() {}

void TSFrameMain::GraphRefresh() {}

void TSFrameMain::PlotUpdate() {}

wxPoint2DDouble TSFrameMain::FindNearestPoint(int, int, int& dist, int& index)
{
    dist = 0;
    index = 0;
    return wxPoint2DDouble();
}
