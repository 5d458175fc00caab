// The cursor keys pressed through the X server (xdotool) after a click on a
// point: the status line names the point the cursor is on after each press.
// The arrow keys, which pan the view under the resting mouse: the status
// line names the point under the mouse in the new view.

#include "tests/app/real_input/real_frame_fixture.h"

#include <string>
#include <vector>

#include "app/status_text.h"

namespace
{

using real_input::Xdotool;

using CursorKeyTest = real_input::RealFrameTest;

TEST_F(CursorKeyTest, AfterAClickOnAPointEachKeyNamesTheCursorsNewPoint)
{
    ASSERT_NO_FATAL_FAILURE(ComputeTheAirline());

    // A point of the first variant's validation forecast that a click
    // reaches before any other curve's: data index 135, or the nearest one.
    std::vector<int> near135;
    for (int d = 0; d <= 9; ++d)
        near135.insert(near135.end(), {135 - d, 135 + d});
    int index = ClickVariantPoint(near135);
    ASSERT_GE(index, 0) << "no point of the variant stands apart, or the click missed it";
    ASSERT_EQ(plot->GetActiveIndex(), 1);

    const struct {
        const char* key;
        int step;
    } presses[] = {{"period", 1}, {"period", 1}, {"comma", -1}, {"greater", 1}, {"less", -1}};
    for (const auto& p : presses) {
        SCOPED_TRACE(p.key);
        const int to = index + p.step;
        ASSERT_TRUE(Xdotool(std::string("key ") + p.key));
        ASSERT_TRUE(wx_test::RunUntil([&] { return plot->GetCursorDataIndex() == to; }))
            << "cursor at " << plot->GetCursorDataIndex();
        wx_test::Yield();
        const std::string point =
            "data index " + std::to_string(to) + ", point (" + std::to_string(to + 1) + " ";
        EXPECT_NE(Status().find("Active curve index 1 , Predictor active number 1 " + point),
                  std::string::npos)
            << Status();
        index = to;
    }
}

TEST_F(CursorKeyTest, AnArrowKeysPanNamesThePointUnderTheMouseInTheNewView)
{
    Open(SeriesFile("air.txt", "AirPassengers", 144));
    // Where no curve runs: the status line names the mouse's point.
    const wxPoint corner = plot->GetPlotArea()->GetScreenPosition() + wxPoint(8, 8);
    ASSERT_TRUE(ClickChart(corner));
    ASSERT_TRUE(wx_test::RunUntil([this] { return Status().rfind("Mouse (", 0) == 0; })) << Status();

    // The pans along x leave the y labels, and so the plot area, where they
    // are; the one along y keeps labels of the same width.
    for (const char* key : {"Left", "Left", "Right", "Up"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(plot->IsMouseOverArea() || PointerOverChart(corner));
        const std::string before = Status();
        const wxRect2DDouble view = plot->GetViewRect();
        ASSERT_TRUE(Xdotool(std::string("key ") + key));
        ASSERT_TRUE(wx_test::RunUntil([&] { return plot->GetViewRect() != view; }));
        wx_test::Yield();
        ASSERT_TRUE(plot->IsMouseOverArea()) << "the plot area moved under the mouse";
        const wxPoint2DDouble at = plot->GetAreaMousePoint();
        EXPECT_EQ(Status(), ChartStatusText(at.m_x, at.m_y, -1, 0, ChartCursor()));
        EXPECT_NE(Status(), before);
    }
}

} // namespace
