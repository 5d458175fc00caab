// The window's rows as the window is resized by the X server: the chart
// keeps a usable plot area, takes what the window gains, and the other rows
// get their room back when it grows again.

#include "tests/app/main_frame_fixture.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>
#include <vector>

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

    // The window at its size, or at its least size where that is larger,
    // once its rows fill it. The frame has its new size before its client
    // area and rows have theirs, so the wait is for the client height that
    // the size gives.
    Rows At(const wxSize& asked)
    {
        const wxSize least = frame->GetMinSize();
        const wxSize size(std::max(asked.x, least.x), std::max(asked.y, least.y));
        if (decorations < 0) {
            decorations = frame->GetSize().y - frame->GetClientSize().y;
            sides = frame->GetSize().x - frame->GetClientSize().x;
        }
        EXPECT_TRUE(wx_test::Resize(frame, size)) << size.x << " x " << size.y;
        const auto filled = [&] {
            const int client = frame->GetClientSize().y;
            // A change of width alone leaves the heights as they were: the
            // frame's own size is waited for too, which a late answer of
            // the X server to an earlier size would still change.
            return frame->GetSize() == size && frame->GetClientSize().x == size.x - sides &&
                   client == size.y - decorations && RowsFillTheClient();
        };
        EXPECT_TRUE(wx_test::RunUntil(filled)) << Now();
        return Now();
    }

    bool RowsFillTheClient() const
    {
        const Rows r = Now();
        int dividers = 0;
        for (const wxSplitterWindow* s :
             {frame->SplitterWindow1, frame->SplitterWindow2, frame->SplitterWindow3})
            dividers += 2 * s->GetBorderSize() + s->GetSashSize();
        return r.notebook + r.chart + r.grid + r.panes + dividers == frame->GetClientSize().y;
    }

    const wxSize kDefault{950, 700};
    int decorations = -1; // the menu and status bars
    int sides = 0;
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

// Every control of the "Global" page lies whole inside the page, none over
// another.
void ExpectGlobalPageWhole(const TSFrameMain& f)
{
    // A window that has grown lays its page out when the X server has
    // given it its new width.
    EXPECT_TRUE(wx_test::RunUntil([&] { return f.Panel2->GetClientSize().x >= f.Panel2->GetBestSize().x; }))
        << f.Panel2->GetClientSize().x << " < " << f.Panel2->GetBestSize().x;
    const wxRect page(wxPoint(0, 0), f.Panel2->GetClientSize());
    const std::vector<const wxWindow*> controls = {
        f.SpinCtrl14,  f.SpinCtrl15,   f.SpinCtrl16,   f.Button1,  f.Button2,
        f.Button3,     f.Button4,      f.Button5,      f.Gauge1,   f.StaticText10,
        f.StaticText9, f.StaticText11, f.StaticText12, f.TextCtrl3};
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const wxWindow* c = controls[i];
        const wxRect r = c->GetRect();
        SCOPED_TRACE(c->GetName().utf8_string() + " " + c->GetLabel().utf8_string());
        EXPECT_TRUE(page.Contains(r)) << r.x << "," << r.y << " " << r.width << "x" << r.height << " in "
                                      << page.width << "x" << page.height;
        EXPECT_GE(r.width, c->GetEffectiveMinSize().x);
        EXPECT_GE(r.height, c->GetEffectiveMinSize().y);
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(r.Intersects(controls[j]->GetRect())) << controls[j]->GetName().utf8_string();
    }
}

TEST_F(WindowRowsTest, BelowItsLeastSizeTheWindowDoesNotShrinkAndKeepsItsControlsWhole)
{
    const wxSize least = frame->GetMinSize();
    ASSERT_GT(least.x, 600);
    ASSERT_GT(least.y, 400);
    ASSERT_LE(least.x, kDefault.x);
    ASSERT_LE(least.y, kDefault.y);
    for (const wxSize asked :
         {wxSize(600, 400), wxSize(300, 200), wxSize(kDefault.x, 200), wxSize(500, 900)}) {
        SCOPED_TRACE(std::to_string(asked.x) + " x " + std::to_string(asked.y));
        const Rows r = At(asked);
        EXPECT_EQ(frame->GetSize(), wxSize(std::max(asked.x, least.x), std::max(asked.y, least.y)));
        EXPECT_GE(PlotArea(), 100) << r;
        EXPECT_GE(r.notebook, frame->Notebook1->GetBestSize().y) << r;
        ExpectGlobalPageWhole(*frame);
    }

    // A long progress line widens the page: the window follows, and keeps
    // the line whole.
    At(least);
    frame->startComputation();
    frame->stopWatch.Start(123456789);
    frame->settings->setGauge(1567, 1568);
    frame->endComputation();
    ASSERT_TRUE(wx_test::RunUntil([&] { return frame->GetSize().x >= frame->GetMinSize().x; }));
    EXPECT_GT(frame->GetMinSize().x, least.x);
    At(wxSize(600, 400));
    EXPECT_EQ(frame->GetSize(), frame->GetMinSize());
    ExpectGlobalPageWhole(*frame);

    // The labels read "--" again (Open, the next Compute): the least size
    // is what it was before the long line, and the window can go back to it.
    frame->ClearProgress();
    EXPECT_EQ(frame->GetMinSize(), least);
    At(wxSize(600, 400));
    EXPECT_EQ(frame->GetSize(), least);
    ExpectGlobalPageWhole(*frame);

    // While a run counts, a shorter line keeps the width (the row does not
    // jump); the run's end fits the labels to its last words.
    frame->startComputation();
    frame->ShowProgress(1567, 1568, 123456789, false);
    const wxSize counting = frame->GetMinSize();
    ASSERT_GT(counting.x, least.x);
    frame->ShowProgress(1567, 1568, 0, false);
    EXPECT_EQ(frame->GetMinSize(), counting);
    frame->endComputation();
    EXPECT_LT(frame->GetMinSize().x, counting.x);
    At(wxSize(600, 400));
    ExpectGlobalPageWhole(*frame);
}

// The start of the display line after the one at pos.
long NextLine(const wxTextCtrl* pane, long pos)
{
    const int y = pane->PositionToCoords(pos).y;
    while (pos < pane->GetLastPosition() && pane->PositionToCoords(pos).y == y)
        ++pos;
    return pos;
}

// Scrolled to its top, the pane shows its first two display lines whole: the
// third begins no higher than the bottom of what it shows.
bool ShowsTwoLines(wxTextCtrl* pane)
{
    pane->ShowPosition(0);
    // Its view follows its new height, and the top.
    const bool settled = wx_test::RunUntil([pane] {
        const int shown = pane->GetScrollThumb(wxVERTICAL);
        return pane->GetScrollPos(wxVERTICAL) == 0 && shown > 0 && shown < pane->GetSize().y;
    });
    EXPECT_TRUE(settled);
    const long third = NextLine(pane, NextLine(pane, 0));
    EXPECT_LT(third, pane->GetLastPosition()) << "the pane holds fewer than three lines";
    const int bottom = pane->PositionToCoords(third).y - pane->PositionToCoords(0).y;
    EXPECT_GT(bottom, 0);
    return settled && bottom <= pane->GetScrollThumb(wxVERTICAL);
}

TEST_F(WindowRowsTest, AtItsLeastSizeTheGridAndEachPaneShowTwoLines)
{
    SmallSettings();
    Open(SeriesFile("air.txt", "AirPassengers", 144));
    frame->Compute();
    wx_test::Yield();
    ASSERT_GE(frame->TextCtrl1->GetNumberOfLines(), 3);
    const Rows r = At(wxSize(300, 200));
    ASSERT_EQ(frame->GetSize(), frame->GetMinSize());
    EXPECT_GE(PlotArea(), 100) << r;
    // Below its column labels, the grid's first two rows whole.
    frame->Grid1->Scroll(0, 0);
    wx_test::Yield();
    EXPECT_TRUE(frame->Grid1->IsVisible(0, 0, true)) << r;
    EXPECT_TRUE(frame->Grid1->IsVisible(1, 0, true)) << r;
    EXPECT_TRUE(ShowsTwoLines(frame->TextCtrl1)) << r;
    EXPECT_TRUE(ShowsTwoLines(frame->TextCtrl2)) << r;
}

TEST_F(WindowRowsTest, ShrinkThenGrowGivesEveryRowItsRoomBack)
{
    ASSERT_EQ(frame->GetSize(), kDefault);
    const Rows start = Now();
    At(wxSize(600, 400));
    EXPECT_EQ(At(kDefault), start);
    // Asked for less than its least size, the window stays at that size.
    At(wxSize(600, 150));
    EXPECT_EQ(frame->GetSize(), frame->GetMinSize());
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
    const auto drag = [this](wxSplitterWindow* s, int position) {
        s->SetSashPosition(position);
        wxSplitterEvent event(wxEVT_SPLITTER_SASH_POS_CHANGED, s);
        event.SetSashPosition(position);
        s->ProcessWindowEvent(event);
        // The toolkit gives the rows their sizes when it next lays the
        // window out, which a busy machine may do some turns of the event
        // loop later.
        EXPECT_TRUE(wx_test::RunUntil([&] {
            return s->GetWindow1()->GetSize().y == position - s->GetBorderSize() && RowsFillTheClient();
        })) << Now();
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
