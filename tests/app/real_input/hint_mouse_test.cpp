// The hover hint under a real pointer: moved and clicked through the X
// server (xdotool), the mouse reaches the window as a person's does, and
// the hint timer ticks in its own time.

#include "app/chart_hint.h"
#include "app/plot_ctrl_custom.h"
#include "app/tsframe_main.h"
#include "tests/support/real_input.h"
#include "tests/support/wx_test_environment.h"

#include <wx/grid.h>
#include <wx/stattext.h>

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using real_input::MovePointer;
using real_input::Xdotool;

class HintMouseTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        frame = new TSFrameMain(nullptr);
        frame->Show();
        ASSERT_TRUE(wx_test::RunUntil([this] { return frame->IsShownOnScreen() && frame->rows.Started(); }));
        // At its least size in the screen's corner, with room beside it.
        const wxSize least = frame->GetMinSize();
        frame->SetSize(0, 0, least.x, least.y);
        ASSERT_TRUE(wx_test::RunUntil(
            [&] { return frame->GetScreenPosition() == wxPoint(0, 0) && frame->GetSize() == least; }));
        plot = frame->plot;
        plot->AddCurve(new wxPlotData({1, 2, 3}, {0, 50, 100}), false, false);
        plot->AddCurve(new wxPlotData({1, 2, 3}, {100, 20, 0}), false, false);
        plot->FitView(false);
        ASSERT_TRUE(Settled());
        // The ticks pass through a counter on their way to the frame.
        tickCounter.frame = frame;
        frame->Timer1.SetOwner(&tickCounter, TSFrame::ID_TIMER1);
    }
    void TearDown() override
    {
        frame->Timer1.SetOwner(frame, TSFrame::ID_TIMER1);
        // Gone before the next test's window takes its place under the pointer.
        delete frame;
        wx_test::Yield();
    }

    struct TickCounter : wxEvtHandler {
        TickCounter() { Bind(wxEVT_TIMER, &TickCounter::OnTick, this); }
        void OnTick(wxTimerEvent& event)
        {
            ++ticks;
            frame->ProcessWindowEvent(event);
        }
        TSFrameMain* frame = nullptr;
        int ticks = 0;
    };

    // Until the chart's place on the screen holds still.
    bool Settled()
    {
        wxRect last;
        int same = 0;
        return wx_test::RunUntil([&] {
            const wxRect now = plot->GetPlotArea()->GetScreenRect();
            same = now == last ? same + 1 : 0;
            last = now;
            return same >= 10;
        });
    }

    // The screen pixel of a chart point.
    wxPoint Screen(double x, double y) const
    {
        return plot->GetPlotArea()->GetScreenPosition() +
               wxPoint(static_cast<int>(std::lround(plot->GetClientCoordFromPlotX(x))),
                       static_cast<int>(std::lround(plot->GetClientCoordFromPlotY(y))));
    }

    // Whether the chart has had the pointer's move to the screen pixel.
    bool Seen(const wxPoint& screen, int rounds = 500)
    {
        return wx_test::RunUntil(
            [&] {
                return plot->IsMouseOverArea() &&
                       plot->GetPlotArea()->ClientToScreen(plot->GetAreaMouseCoord()) == screen;
            },
            rounds);
    }

    // The pointer at the screen pixel, as the chart has had it. The toolkit
    // may miss a jump of the pointer (a move that comes before it has had
    // the last one, or one into the chart from outside), so the pointer
    // comes again from the next pixel until the chart has it.
    bool Reach(const wxPoint& screen)
    {
        // In from outside the window: the toolkit keeps a stale place for a
        // pointer that was over a window when it appeared.
        const wxSize display = wxGetDisplaySize();
        if (!MovePointer(wxPoint(display.x - 1, display.y - 1)))
            return false;
        wx_test::RunUntil([this] { return !plot->IsMouseOverArea(); }, 20);
        for (int k = 0; k < 10; ++k) {
            if (!MovePointer(screen + wxPoint(1, 1)))
                return false;
            Seen(screen + wxPoint(1, 1), 20);
            if (!MovePointer(screen))
                return false;
            if (Seen(screen, 30))
                return true;
        }
        return false;
    }

    // The pointer comes to rest on the point, and the hint shows it.
    bool RestOn(double x, double y)
    {
        const wxString text = wxString::FromUTF8(HintText(x, y));
        return Reach(Screen(x, y)) && wx_test::RunUntil([&] {
                   return frame->hintText->IsShown() && frame->hintText->GetLabel() == text;
               });
    }

    // Until the hint timer has ticked n times more.
    bool Ticks(int n)
    {
        const int until = tickCounter.ticks + n;
        return wx_test::RunUntil([&] { return tickCounter.ticks >= until; });
    }

    TSFrameMain* frame = nullptr;
    PlotCtrlCustom* plot = nullptr;
    TickCounter tickCounter;
};

TEST_F(HintMouseTest, AClickOnThePointUnderTheHintReachesTheChart)
{
    ASSERT_TRUE(RestOn(2, 20)) << "no hint on the point";
    ASSERT_EQ(plot->GetActiveIndex(), -1);
    ASSERT_TRUE(Xdotool("click 1"));
    EXPECT_TRUE(wx_test::RunUntil([this] { return plot->GetActiveIndex() == 1; }))
        << "active curve " << plot->GetActiveIndex();
    EXPECT_EQ(plot->GetCursorDataIndex(), 1);
}

TEST_F(HintMouseTest, TheHintGoesWhenTheMouseLeavesTheChartAndStaysAway)
{
    ASSERT_TRUE(RestOn(2, 50)) << "no hint on the point";
    // Over the grid, below the chart.
    const wxRect grid = frame->Grid1->GetScreenRect();
    ASSERT_TRUE(MovePointer(grid.GetPosition() + wxPoint(grid.width / 2, grid.height / 2)));
    EXPECT_TRUE(wx_test::RunUntil([this] { return !frame->hintText->IsShown(); }));
    ASSERT_TRUE(Ticks(3));
    EXPECT_FALSE(frame->hintText->IsShown());
    EXPECT_TRUE(RestOn(2, 50)) << "the hint is back with the mouse";
}

} // namespace
