// How the window's height is shared by its rows, worked out without a
// window: each split on its own, and the three splits one inside the other
// as the window has them.

#include <gtest/gtest.h>

#include <string>

#include "app/row_heights.h"

namespace
{

TEST(RowHeights, AKeptPaneGivesWayOnlyWhenTheOtherIsAtItsLeast)
{
    const struct {
        int room, preferred, keptLeast, otherLeast, expected;
    } cases[] = {
        {500, 200, 40, 160, 200}, // room for both
        {360, 200, 40, 160, 200}, // exactly
        {300, 200, 40, 160, 140}, // the kept pane gives way
        {200, 200, 40, 160, 40},  // down to its least
        {150, 200, 40, 160, 40},  // then the other goes below its least
        {30, 200, 40, 160, 30},   // never more than the room
        {0, 200, 40, 160, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeptPaneHeight(c.room, c.preferred, c.keptLeast, c.otherLeast), c.expected) << c.room;
}

TEST(RowHeights, SharedPanesShrinkInProportionDownToTheirLeast)
{
    const struct {
        int room, first, second, firstLeast, secondLeast, expected;
    } cases[] = {
        {300, 100, 100, 10, 10, 100}, // the second takes what is left over
        {200, 100, 100, 10, 10, 100}, // exactly
        {110, 100, 100, 10, 10, 55},  // both lose alike
        {110, 100, 10, 10, 10, 100},  // the second is at its least already
        {20, 100, 100, 10, 10, 10},   // both at their least
        {15, 100, 100, 10, 10, 5},    // the second keeps its least first
        {130, 150, 50, 10, 10, 96},   // 10 + 110 * 140 / 180, rounded
        {100, 5, 200, 10, 10, 10},    // a preference below the least counts as it
    };
    for (const auto& c : cases)
        EXPECT_EQ(SharedPaneHeight(c.room, c.first, c.second, c.firstLeast, c.secondLeast), c.expected)
            << c.room << " " << c.first << " " << c.second;
}

// The rows of a window of the given inner height (the outer splitter's),
// each split worked out from the room its splitter has, as the window does.
struct Rows {
    int notebook, chart, grid, panes;
};

const int kSash = 5;

Rows Share(const RowHeights& rows, int height)
{
    Rows r{};
    const int room1 = height - kSash;
    r.notebook = NotebookHeight(rows, room1, kSash, kSash);
    const int room2 = room1 - r.notebook - kSash;
    r.chart = ChartHeight(rows, room2, kSash);
    const int room3 = room2 - r.chart - kSash;
    r.grid = GridHeight(rows, room3, kSash);
    r.panes = room3 - r.grid;
    return r;
}

// The window's own figures at its default size: a notebook of 211 pixels
// (38 of tabs), 214 for the grid, its divider and the panes, 112 of it the
// grid's, and a chart of 60 pixels around its plot area.
RowHeights DefaultRows()
{
    RowHeights rows;
    rows.notebook = 211;
    rows.lower = 214;
    rows.grid = 112;
    rows.notebookLeast = 48;
    rows.chartLeast = 160;
    return rows;
}

TEST(RowHeights, TheWindowsOwnSizes)
{
    const struct {
        const char* what;
        int height;
        Rows expected;
    } cases[] = {
        // 950 x 700: the chart has what the others leave.
        {"default", 653, {211, 218, 112, 97}},
        // The chart gives first, down to 100 pixels of plot area.
        {"a little smaller", 603, {211, 168, 112, 97}},
        {"chart at its least", 595, {211, 160, 112, 97}},
        // Then the grid and the panes together.
        {"lower rows shrinking", 495, {211, 160, 58, 51}},
        // Then the notebook: 600 x 400 keeps the chart's plot area.
        {"600 x 400", 353, {158, 160, 10, 10}},
        // Then the chart below its least.
        {"tiny", 120, {48, 37, 10, 10}},
        // A larger window: all of it to the chart.
        {"larger", 853, {211, 418, 112, 97}},
    };
    for (const auto& c : cases) {
        const Rows r = Share(DefaultRows(), c.height);
        EXPECT_EQ(r.notebook, c.expected.notebook) << c.what;
        EXPECT_EQ(r.chart, c.expected.chart) << c.what;
        EXPECT_EQ(r.grid, c.expected.grid) << c.what;
        EXPECT_EQ(r.panes, c.expected.panes) << c.what;
    }
}

TEST(RowHeights, NoRowShrinksAsTheWindowGrowsAndTheChartGivesFirst)
{
    const RowHeights rows = DefaultRows();
    const int leasts = rows.notebookLeast + rows.chartLeast + rows.gridLeast + rows.panesLeast + 3 * kSash;
    // From the least window in which every row can have a height at all.
    Rows before = Share(rows, 90);
    for (int height = 91; height <= 1400; ++height) {
        const Rows r = Share(rows, height);
        const std::string at = "height " + std::to_string(height);
        EXPECT_EQ(r.notebook + r.chart + r.grid + r.panes + 3 * kSash, height) << at;
        EXPECT_GE(r.panes, 0) << at;
        EXPECT_GE(r.notebook, before.notebook) << at;
        EXPECT_GE(r.chart, before.chart) << at;
        EXPECT_GE(r.grid, before.grid) << at;
        EXPECT_GE(r.panes, before.panes) << at;
        before = r;
        if (height < leasts)
            continue;
        EXPECT_GE(r.chart, rows.chartLeast) << at;
        // A row below its preferred height means that the ones that give
        // way before it are at their least.
        if (r.grid + r.panes + kSash < rows.lower) {
            EXPECT_EQ(r.chart, rows.chartLeast) << at;
        }
        if (r.notebook < rows.notebook) {
            EXPECT_EQ(r.grid, rows.gridLeast) << at;
            EXPECT_EQ(r.panes, rows.panesLeast) << at;
        }
        // Once every other row has its height, the chart takes the rest.
        if (r.chart > rows.chartLeast) {
            EXPECT_EQ(r.notebook, rows.notebook) << at;
            EXPECT_EQ(r.grid, rows.grid) << at;
            EXPECT_EQ(r.grid + r.panes + kSash, rows.lower) << at;
        }
    }
}

} // namespace
