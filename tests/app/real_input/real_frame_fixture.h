#pragma once
// The main window at its least size in the screen's corner, for tests that
// drive it through the X server (xdotool) as a person does.

#include "tests/app/main_frame_fixture.h"
#include "tests/support/real_input.h"

namespace real_input
{

class RealFrameTest : public frame_test::MainFrameTest
{
  protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        ASSERT_TRUE(wx_test::RunUntil([this] { return frame->IsShownOnScreen() && frame->rows.Started(); }));
        const wxSize least = frame->GetMinSize();
        frame->SetSize(0, 0, least.x, least.y);
        ASSERT_TRUE(wx_test::RunUntil(
            [&] { return frame->GetScreenPosition() == wxPoint(0, 0) && frame->GetSize() == least; }));
    }
    void TearDown() override
    {
        // Out of the way of the next test's window.
        const wxSize display = wxGetDisplaySize();
        MovePointer(wxPoint(display.x - 1, display.y - 1));
        MainFrameTest::TearDown();
    }

    // The airline series computed with the small settings: the series and
    // three variants with their trend-cycles on the chart.
    void ComputeTheAirline()
    {
        SmallSettings();
        Open(SeriesFile("air.txt", "AirPassengers", 144));
        frame->Compute();
        wx_test::Yield();
        ASSERT_EQ(plot->GetCurveCount(), 7);
    }

    // The pointer on the screen pixel over the chart's plot area. The
    // toolkit may miss a jump of the pointer into the window: it comes again
    // from the next pixel until the chart has it.
    bool PointerOverChart(const wxPoint& at)
    {
        for (int k = 0; k < 10; ++k) {
            if (!MovePointer(at + wxPoint(1, 1)))
                return false;
            wx_test::RunUntil([this] { return plot->IsMouseOverArea(); }, 20);
            if (!MovePointer(at))
                return false;
            if (wx_test::RunUntil([this] { return plot->IsMouseOverArea(); }, 30))
                return true;
        }
        return false;
    }

    // A click at the screen pixel over the chart, which then has the keyboard.
    bool ClickChart(const wxPoint& at)
    {
        return PointerOverChart(at) && Xdotool("click 1") && wx_test::RunUntil([this] {
                   const wxWindow* focus = wxWindow::FindFocus();
                   return focus == plot || focus == plot->GetPlotArea();
               });
    }
};

} // namespace real_input
