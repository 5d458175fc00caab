#pragma once
// The main window at its least size in the screen's corner, for tests that
// drive it through the X server (xdotool) as a person does.

#include <cmath>
#include <vector>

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

    // Clicks the first of the data indexes of the first variant (curve 1)
    // whose point a click reaches before any other curve's, and waits for
    // the cursor there: that index, or -1 when none stands apart.
    int ClickVariantPoint(const std::vector<int>& indexes)
    {
        const wxPlotData* curve = plot->GetDataCurve(1);
        for (const int i : indexes) {
            if (i < 0 || i >= curve->GetCount())
                continue;
            const wxPoint p(
                static_cast<int>(std::lround(plot->GetClientCoordFromPlotX(curve->GetXValue(i)))),
                static_cast<int>(std::lround(plot->GetClientCoordFromPlotY(curve->GetYValue(i)))));
            int c = -1, j = -1;
            if (!plot->FindDataPoint(p, 6, &c, &j) || c != 1 || j != i)
                continue;
            const bool clicked = ClickChart(plot->GetPlotArea()->GetScreenPosition() + p) &&
                                 wx_test::RunUntil([&] { return plot->GetCursorDataIndex() == i; });
            return clicked ? i : -1;
        }
        return -1;
    }
};

} // namespace real_input
