// The chart under real X input: keys pressed through the X server (xdotool)
// reach the chart as a person's would, with whatever the toolkit fills in.

#include "kit/plot/plot_ctrl.h"
#include "tests/support/real_input.h"
#include "tests/support/wx_test_environment.h"

#include <wx/frame.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

namespace
{

using real_input::Xdotool;

TEST(RealInput, ALoneShiftKeyPressCyclesTheActiveCurve)
{
    const std::string title = "kelvaro chart keys " + std::to_string(getpid());
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, title, wxPoint(0, 0), wxSize(500, 400));
    wxPlotCtrl* plot = new wxPlotCtrl(frame, wxID_ANY, wxPoint(0, 0), wxSize(480, 360));
    for (int k = 0; k < 4; ++k) {
        auto* line = new wxPlotData(10);
        for (int i = 0; i < 10; ++i)
            line->SetValue(i, i, k + i * 0.1);
        plot->AddCurve(line, false, false);
    }
    frame->Show();
    ASSERT_TRUE(wx_test::RunUntil([&] { return frame->IsShownOnScreen(); }));

    // The pointer over the chart and the display's focus on the frame, the
    // toolkit's on the plot area.
    wxWindow* area = plot->GetPlotArea();
    const wxPoint middle = area->GetScreenPosition() + area->GetSize() / 2;
    ASSERT_TRUE(Xdotool("mousemove " + std::to_string(middle.x) + " " + std::to_string(middle.y)));
    ASSERT_TRUE(Xdotool("search --name '^" + title + "$' windowfocus"));
    area->SetFocus();
    ASSERT_TRUE(wx_test::RunUntil([&] { return wxWindow::FindFocus() == area; }))
        << "the chart cannot get the focus";

    for (int expected : {0, 1, 2, 3, 0}) {
        ASSERT_TRUE(Xdotool("key shift"))
            << "xdotool (scripts/install-deps installs it) could not press the key";
        ASSERT_TRUE(wx_test::RunUntil([&] { return plot->GetActiveIndex() == expected; }))
            << "active curve " << plot->GetActiveIndex() << ", not " << expected;
    }
    frame->Destroy();
    wx_test::Yield();
}

} // namespace
