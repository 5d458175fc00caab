// The Shift key pressed through the X server (xdotool): the panes, the grid
// and the status line follow the curve it makes active, as they follow a
// click.

#include "tests/app/main_frame_fixture.h"
#include "tests/support/real_input.h"

#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

namespace
{

using frame_test::MainFrameTest;
using real_input::MovePointer;
using real_input::Xdotool;

class ShiftKeyTest : public MainFrameTest
{
  protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        ASSERT_TRUE(wx_test::RunUntil([this] { return frame->IsShownOnScreen() && frame->rows.Started(); }));
        // At its least size in the screen's corner.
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
};

TEST_F(ShiftKeyTest, ALoneShiftMovesThePanesTheGridAndTheStatusLineWithTheActiveCurve)
{
    SmallSettings();
    ASSERT_TRUE(frame->CheckBox9->GetValue()) << "with trend-cycles";
    Open(SeriesFile("air.txt", "AirPassengers", 144));
    frame->Compute();
    wx_test::Yield();
    ASSERT_EQ(plot->GetCurveCount(), 7);

    // A click where no curve runs, near the plot area's upper left corner,
    // gives the chart the keyboard.
    const wxPoint empty = plot->GetPlotArea()->GetScreenPosition() + wxPoint(8, 8);
    // The toolkit may miss a jump of the pointer into the window: it comes
    // again from the next pixel until the chart has it.
    bool over = false;
    for (int k = 0; k < 10 && !over; ++k) {
        ASSERT_TRUE(MovePointer(empty + wxPoint(1, 1)));
        wx_test::RunUntil([this] { return plot->IsMouseOverArea(); }, 20);
        ASSERT_TRUE(MovePointer(empty));
        over = wx_test::RunUntil([this] { return plot->IsMouseOverArea(); }, 30);
    }
    ASSERT_TRUE(over);
    ASSERT_TRUE(Xdotool("click 1"));
    ASSERT_TRUE(wx_test::RunUntil([this] {
        const wxWindow* focus = wxWindow::FindFocus();
        return focus == plot || focus == plot->GetPlotArea();
    }));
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

} // namespace
