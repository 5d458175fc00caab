// The window's rows as the window is resized by the X server: the chart
// keeps a usable plot area, takes what the window gains, and the other rows
// get their room back when it grows again.

#include "tests/app/main_frame_fixture.h"

#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/splitter.h>

#include <string>

namespace
{

using frame_test::MainFrameTest;

struct Rows {
    int notebook, chart, grid, panes;
};

std::ostream& operator<<(std::ostream& out, const Rows& r)
{
    return out << "notebook " << r.notebook << ", chart " << r.chart << ", grid " << r.grid << ", panes "
               << r.panes;
}

bool operator==(const Rows& a, const Rows& b)
{
    return a.notebook == b.notebook && a.chart == b.chart && a.grid == b.grid && a.panes == b.panes;
}

class WindowRowsTest : public MainFrameTest
{
  protected:
    Rows Now() const
    {
        return {frame->Notebook1->GetSize().y, frame->Panel3->GetSize().y, frame->Panel8->GetSize().y,
                frame->Panel1->GetSize().y};
    }
    int PlotArea() const { return plot->GetPlotArea()->GetSize().y; }

    // The window at its size, once its rows fill it. The frame has its new
    // size before its client area and rows have theirs, so the wait is for
    // the client height that the size gives.
    Rows At(const wxSize& size)
    {
        if (decorations < 0)
            decorations = frame->GetSize().y - frame->GetClientSize().y;
        EXPECT_TRUE(wx_test::Resize(frame, size)) << size.x << " x " << size.y;
        const auto filled = [&] {
            const Rows r = Now();
            int dividers = 0;
            for (const wxSplitterWindow* s :
                 {frame->SplitterWindow1, frame->SplitterWindow2, frame->SplitterWindow3})
                dividers += 2 * s->GetBorderSize() + s->GetSashSize();
            const int client = frame->GetClientSize().y;
            return client == size.y - decorations &&
                   r.notebook + r.chart + r.grid + r.panes + dividers == client;
        };
        EXPECT_TRUE(wx_test::RunUntil(filled)) << Now();
        return Now();
    }

    const wxSize kDefault{950, 700};
    int decorations = -1; // the menu and status bars
};

TEST_F(WindowRowsTest, TheWindowStartsWithTheDesignedDividers)
{
    ASSERT_EQ(frame->GetSize(), kDefault);
    // The notebook shows its tallest page whole (its designed 100 pixels
    // are too few for it), the chart has half of the room below it, the
    // panes' divider stands where the window put it.
    EXPECT_EQ(Now().notebook, std::max(100, frame->Notebook1->GetBestSize().y));
    EXPECT_EQ(frame->SplitterWindow2->GetSashPosition(), frame->SplitterWindow2->GetClientSize().y / 2);
    EXPECT_EQ(frame->SplitterWindow4->GetSashPosition(), 420);
    EXPECT_GE(PlotArea(), 100);
    // A grid filled sets its divider to 100.
    doubleVector values(12);
    frame->SetTable(values);
    wx_test::Yield();
    EXPECT_EQ(frame->SplitterWindow3->GetSashPosition(), 100);
}

TEST_F(WindowRowsTest, TheChartKeepsAUsablePlotAreaInASmallWindow)
{
    const Rows start = Now();
    for (const wxSize size : {wxSize(600, 400), wxSize(950, 420), wxSize(700, 450)}) {
        const Rows r = At(size);
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        EXPECT_GE(PlotArea(), 100) << r;
        // Every row is still there, the settings' tabs among them.
        EXPECT_GE(r.notebook, 38) << r;
        EXPECT_LE(r.notebook, start.notebook) << r;
        EXPECT_GE(r.grid, 10) << r;
        EXPECT_GE(r.panes, 10) << r;
    }
}

TEST_F(WindowRowsTest, ShrinkThenGrowGivesEveryRowItsRoomBack)
{
    ASSERT_EQ(frame->GetSize(), kDefault);
    const Rows start = Now();
    At(wxSize(600, 400));
    EXPECT_EQ(At(kDefault), start);
    // So small that the rows go below their least heights.
    At(wxSize(600, 150));
    EXPECT_EQ(At(kDefault), start);

    // A little smaller: only the chart gives.
    const Rows smaller = At(wxSize(950, 650));
    EXPECT_EQ(smaller.notebook, start.notebook);
    EXPECT_EQ(smaller.grid, start.grid);
    EXPECT_EQ(smaller.panes, start.panes);
    EXPECT_EQ(smaller.chart, start.chart - 50);

    // Larger: the chart takes it all.
    const Rows larger = At(wxSize(1200, 900));
    EXPECT_EQ(larger.notebook, start.notebook);
    EXPECT_EQ(larger.grid, start.grid);
    EXPECT_EQ(larger.panes, start.panes);
    EXPECT_EQ(larger.chart, start.chart + 200);

    At(wxSize(600, 400));
    EXPECT_EQ(At(wxSize(1200, 900)), larger);
    EXPECT_EQ(At(kDefault), start);
}

TEST_F(WindowRowsTest, ADraggedDividerSetsItsRowsHeight)
{
    const Rows start = Now();
    // What the splitter does at the end of a drag of its sash.
    const auto drag = [](wxSplitterWindow* s, int position) {
        s->SetSashPosition(position);
        wxSplitterEvent event(wxEVT_SPLITTER_SASH_POS_CHANGED, s);
        event.SetSashPosition(position);
        s->ProcessWindowEvent(event);
        wx_test::Yield();
    };
    drag(frame->SplitterWindow3, 150);
    const Rows dragged = Now();
    ASSERT_EQ(dragged.grid, 150);
    At(wxSize(600, 400));
    EXPECT_EQ(At(kDefault), dragged);

    // The chart's divider: the rows below it keep what the drag gave them.
    drag(frame->SplitterWindow2, frame->SplitterWindow2->GetSashPosition() + 40);
    const Rows chartDragged = Now();
    ASSERT_EQ(chartDragged.chart, start.chart + 40);
    At(wxSize(600, 400));
    EXPECT_EQ(At(kDefault), chartDragged);
}

} // namespace
