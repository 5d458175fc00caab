/*
 * Tests LayOutPlot, which divides a client size among the plot area, a horizontal and a vertical
 * scroll bar, and room for the tick labels of the given view. Lay fixes every other input: scroll
 * bars of 12 by 14, 1e6, a text width of seven pixels per character, and 13. The layouts therefore
 * depend only on the client size and the view.
 */
#include "kit/plot/plot_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{

// Seven pixels a character, as a fixed-width font would give.
int FixedWidth(const std::string& s) { return static_cast<int>(s.size()) * 7; }

const wxSize kScrollBars(12, 14);

wxPlotLayout Lay(const wxSize& client, const wxRect2DDouble& view)
{
    return LayOutPlot(client, kScrollBars, view, 1e6, FixedWidth, 13);
}

TEST(PlotLayout, TheAreaTheLabelsAndTheScrollBarsShareTheClientWithoutOverlap)
{
    const wxSize client(640, 440);
    const wxPlotLayout l = Lay(client, wxRect2DDouble(1, 104, 143, 518));
    const wxRect all(wxPoint(0, 0), client);
    for (const wxRect& r : {l.area, l.hScroll, l.vScroll})
        EXPECT_TRUE(all.Contains(r)) << r.x << "," << r.y << " " << r.width << "x" << r.height;
    EXPECT_FALSE(l.area.Intersects(l.hScroll));
    EXPECT_FALSE(l.area.Intersects(l.vScroll));
    EXPECT_EQ(l.hScroll.height, kScrollBars.y);
    EXPECT_EQ(l.vScroll.width, kScrollBars.x);
    EXPECT_EQ(l.hScroll.width, l.area.width) << "each bar runs along its side of the area";
    EXPECT_EQ(l.vScroll.height, l.area.height);
    // The horizontal bar must start more than 13 pixels below the area's bottom edge.
    EXPECT_GT(l.hScroll.y, l.area.GetBottom() + 13) << "the x labels fit between the area and its bar";

    // The widest y label fits left of the area with its tick mark.
    int widest = 0;
    for (const std::string& label : l.yTicks.labels)
        widest = std::max(widest, FixedWidth(label));
    // The area's left edge must leave room for the widest y label plus its tick.
    EXPECT_GE(l.area.x, widest + wxPlotLayout::kTickLength);
    EXPECT_FALSE(l.xTicks.values.empty());
    EXPECT_FALSE(l.yTicks.values.empty());
}

TEST(PlotLayout, TheLeftMarginFollowsTheWidestYLabel)
{
    const wxSize client(640, 440);
    const wxPlotLayout narrow = Lay(client, wxRect2DDouble(0, 0, 10, 1));
    // A y range only 0.004 tall at -123456.5 needs long labels, so the area's left edge moves
    // right while its right edge stays put.
    const wxPlotLayout wide = Lay(client, wxRect2DDouble(0, -123456.5, 10, 0.004));
    EXPECT_GT(wide.area.x, narrow.area.x);
    EXPECT_EQ(wide.area.GetRight(), narrow.area.GetRight()) << "the right margin stays";
}

TEST(PlotLayout, ATinyClientStillGetsAnAreaOfOnePixel)
{
    // Empty, tiny and negative-width clients must still yield an area of at least one pixel each
    // way.
    for (const wxSize& client : {wxSize(0, 0), wxSize(20, 10), wxSize(-5, 300)}) {
        const wxPlotLayout l = Lay(client, wxRect2DDouble(0, 0, 1, 1));
        EXPECT_GE(l.area.width, 1);
        EXPECT_GE(l.area.height, 1);
    }
}

} // namespace
