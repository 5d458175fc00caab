// The Shift key pressed through the X server (xdotool): the panes, the grid
// and the status line follow the curve it makes active, as they follow a
// click.

#include "tests/app/real_input/real_frame_fixture.h"

#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace
{

using real_input::Xdotool;

using ShiftKeyTest = real_input::RealFrameTest;

TEST_F(ShiftKeyTest, ALoneShiftMovesThePanesTheGridAndTheStatusLineWithTheActiveCurve)
{
    ASSERT_TRUE(frame->CheckBox9->GetValue()) << "with trend-cycles";
    ASSERT_NO_FATAL_FAILURE(ComputeTheAirline());

    // A click where no curve runs, near the plot area's upper left corner,
    // gives the chart the keyboard.
    ASSERT_TRUE(ClickChart(plot->GetPlotArea()->GetScreenPosition() + wxPoint(8, 8)));
    ASSERT_EQ(plot->GetActiveIndex(), -1);

    // The series, the first variant, then the second: the trend-cycle
    // between them is passed over.
    const struct {
        int active;
        int number;
        int gridRows;
    } steps[] = {{0, 0, 12}, {1, 1, 14}, {3, 2, 14}};
    for (const auto& s : steps) {
        SCOPED_TRACE("curve " + std::to_string(s.active));
        ASSERT_TRUE(Xdotool("key shift"));
        ASSERT_TRUE(wx_test::RunUntil([&] { return plot->GetActiveIndex() == s.active; }))
            << "active curve " << plot->GetActiveIndex();
        wx_test::Yield();
        EXPECT_NE(Status().find("Active curve index " + std::to_string(s.active) +
                                " , Predictor active number " + std::to_string(s.number) + " "),
                  std::string::npos)
            << Status();
        const std::string selected = frame->TextCtrl1->GetStringSelection().utf8_string();
        if (s.number == 0)
            EXPECT_EQ(selected, "");
        else
            EXPECT_EQ(selected.rfind("No." + std::to_string(s.number) + " Predictor, ", 0), 0u) << selected;
        EXPECT_EQ(frame->Grid1->GetNumberRows(), s.gridRows);
    }
    // Save Selected saves the variant the panes name.
    const std::string chosen = folder.file("shifted");
    files.queue.push_back({chosen});
    frame->SaveSel();
    EXPECT_EQ(frame_test::ReadFile(chosen + ".txt").find("selected prediction No.:2, "), 2u);
}

TEST_F(ShiftKeyTest, AfterAClickOnAPointShiftTakesTheCursorAlong)
{
    ASSERT_NO_FATAL_FAILURE(ComputeTheAirline());
    // A forecast point of the first variant that a click reaches before any
    // other curve's, past the series' end.
    std::vector<int> forecasts;
    for (int i = 150; i < plot->GetDataCurve(1)->GetCount(); ++i)
        forecasts.push_back(i);
    const int index = ClickVariantPoint(forecasts);
    ASSERT_GE(index, 0) << "no forecast point of the variant stands apart, or the click missed it";
    ASSERT_EQ(plot->GetCursorIndex(), 1);

    // The second and third variants have the point, the series ends before it.
    for (const int active : {3, 5, 0}) {
        SCOPED_TRACE("curve " + std::to_string(active));
        ASSERT_TRUE(Xdotool("key shift"));
        ASSERT_TRUE(wx_test::RunUntil([&] { return plot->GetActiveIndex() == active; }))
            << "active curve " << plot->GetActiveIndex();
        wx_test::Yield();
        if (active == 0) {
            EXPECT_FALSE(plot->IsCursorValid()) << "a cursor on curve " << plot->GetCursorIndex();
            continue;
        }
        EXPECT_EQ(plot->GetCursorIndex(), active);
        EXPECT_EQ(plot->GetCursorDataIndex(), index);
        EXPECT_NE(
            Status().find("data index " + std::to_string(index) + ", point (" + std::to_string(index + 1)),
            std::string::npos)
            << Status();
    }
}

} // namespace
