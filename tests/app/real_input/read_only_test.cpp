// Keys typed through the X server (xdotool) into the grid, the panes and
// the comment box, which show the series and the results: nothing typed
// changes them, and their text can still be selected and copied.

#include "tests/app/real_input/real_frame_fixture.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/grid.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <string>

namespace
{

using real_input::Xdotool;

class ReadOnlyTest : public real_input::RealFrameTest
{
  protected:
    void SetUp() override
    {
        RealFrameTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(ComputeTheAirline());
    }

    // A click at the window's pixel, which then has the keyboard (the
    // window or a part of it).
    bool ClickInto(wxWindow* window, const wxPoint& at, wxWindow* owner = nullptr)
    {
        owner = owner ? owner : window;
        return real_input::MovePointer(window->GetScreenPosition() + at) && Xdotool("click 1") &&
               wx_test::RunUntil([owner] {
                   for (const wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
                       if (w == owner)
                           return true;
                   return false;
               });
    }

    // Where two long texts part, or empty when they are the same.
    static std::string Difference(const std::string& a, const std::string& b)
    {
        if (a == b)
            return std::string();
        std::size_t i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i])
            ++i;
        const std::size_t from = i < 20 ? 0 : i - 20;
        return "at " + std::to_string(i) + ": \"" + a.substr(from, 40) + "\" against \"" +
               b.substr(from, 40) + "\"";
    }

    static std::string Clipboard()
    {
        std::string text;
        if (wxTheClipboard->Open()) {
            wxTextDataObject data;
            if (wxTheClipboard->GetData(data))
                text = data.GetText().utf8_string();
            wxTheClipboard->Close();
        }
        return text;
    }
};

TEST_F(ReadOnlyTest, TypingIntoAGridCellChangesNothing)
{
    // A cell editor, once shown, stays in the grid, hidden, and takes a size
    // at every scroll of the grid, which GTK reports on the standard error
    // (and the environment as a failure): the Return's move down scrolls it.
    wxGrid* grid = frame->Grid1;
    // Point 27: row 3, column 3, where the grid shows it at once.
    const wxRect cell = grid->CellToRect(2, 2);
    const wxPoint at =
        grid->CalcScrolledPosition(cell.GetPosition()) + wxPoint(cell.width / 2, cell.height / 2);
    const std::string before = grid->GetCellValue(2, 2).utf8_string();
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(ClickInto(grid->GetGridWindow(), at, grid));
    ASSERT_TRUE(Xdotool("type --delay 50 999"));
    ASSERT_TRUE(Xdotool("key Return"));
    wx_test::RunUntil([] { return false; }, 30);
    EXPECT_FALSE(grid->IsCellEditControlShown());
    EXPECT_EQ(grid->GetCellValue(2, 2).utf8_string(), before);
    // The keys still move the cursor over the cells.
    EXPECT_EQ(grid->GetGridCursorRow(), 3);
}

TEST_F(ReadOnlyTest, AComputeAfterTypingIntoTheGridWarnsOfNothing)
{
    // The first variant's 162 values in 14 rows, a value typed into one
    // and given up, the grid scrolled to its end by the wheel; a Compute
    // then shows the series' 12 rows, which scrolls the grid back.
    plot->SetActiveIndex(1, true);
    wx_test::Yield();
    wxGrid* grid = frame->Grid1;
    ASSERT_EQ(grid->GetNumberRows(), 14);
    const wxRect cell = grid->CellToRect(0, 2);
    const wxPoint at =
        grid->CalcScrolledPosition(cell.GetPosition()) + wxPoint(cell.width / 2, cell.height / 2);
    ASSERT_TRUE(ClickInto(grid->GetGridWindow(), at, grid));
    ASSERT_TRUE(Xdotool("type --delay 50 999"));
    ASSERT_TRUE(Xdotool("key Escape"));
    ASSERT_TRUE(Xdotool("click --repeat 20 --delay 20 5"));
    ASSERT_TRUE(wx_test::RunUntil([grid] { return grid->GetViewStart().y > 0; }));

    frame->SpinCtrl14->SetValue(0);
    frame->Compute();
    wx_test::Yield();
    EXPECT_EQ(grid->GetNumberRows(), 12);
    EXPECT_EQ(grid->GetCellValue(0, 2).utf8_string(), "132");
}

TEST_F(ReadOnlyTest, TypingIntoAPaneOrTheCommentBoxChangesNothingAndItsTextStillCopies)
{
    for (wxTextCtrl* pane : {frame->TextCtrl1, frame->TextCtrl2, frame->TextCtrl3}) {
        SCOPED_TRACE(pane->GetName().utf8_string());
        const std::string before = pane->GetValue().utf8_string();
        ASSERT_FALSE(before.empty());
        // Into the first line, after "No.1" (in the comment box, after "Comm").
        ASSERT_TRUE(ClickInto(pane, wxPoint(pane->GetCharWidth() * 4, pane->GetCharHeight() / 2 + 3)));
        ASSERT_TRUE(Xdotool("type --delay 50 abc"));
        ASSERT_TRUE(Xdotool("key Return BackSpace Delete"));
        wx_test::RunUntil([] { return false; }, 30);
        EXPECT_EQ(Difference(pane->GetValue().utf8_string(), before), "");

        ASSERT_TRUE(Xdotool("key ctrl+a ctrl+c"));
        wx_test::RunUntil([&] { return !pane->GetStringSelection().empty(); }, 100);
        EXPECT_EQ(Difference(pane->GetStringSelection().utf8_string(), before), "");
        EXPECT_EQ(Difference(Clipboard(), before), "");
    }

    // The list pane's lines are still one to a variant: the Shift key's
    // highlight is the whole line of the variant it makes active.
    ASSERT_TRUE(ClickChart(plot->GetPlotArea()->GetScreenPosition() + wxPoint(8, 8)));
    for (const int active : {0, 1}) {
        ASSERT_TRUE(Xdotool("key shift"));
        ASSERT_TRUE(wx_test::RunUntil([&] { return plot->GetActiveIndex() == active; }));
    }
    wx_test::Yield();
    const wxString list = frame->TextCtrl1->GetValue();
    EXPECT_EQ(frame->TextCtrl1->GetStringSelection(), list.BeforeFirst('\n'));
    EXPECT_EQ(frame->TextCtrl1->GetStringSelection().rfind("No.1 Predictor, ", 0), 0u);
}

} // namespace
