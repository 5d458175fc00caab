#include "app/plot_ctrl_custom.h"
#include "tests/support/wx_test_environment.h"

#include <wx/frame.h>

#include <gtest/gtest.h>

namespace
{

TEST(PlotCtrlCustomTest, IsTheKitsChartWithTheGivenIdAndName)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "chart");
    PlotCtrlCustom* plot = new PlotCtrlCustom(frame, 4711, wxDefaultPosition, wxDefaultSize,
                                              static_cast<wxPlotCtrlAxis_Type>(544), "wxPlotCtrl");
    EXPECT_EQ(plot->GetId(), 4711);
    EXPECT_EQ(plot->GetName(), "wxPlotCtrl");
    EXPECT_EQ(plot->GetCurveCount(), 0);
    frame->Destroy();
    wx_test::Yield();
}

} // namespace
