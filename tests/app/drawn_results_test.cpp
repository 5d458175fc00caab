/*
 * Checks which result indexes results_to_draw picks from the window's settings and a result count.
 * With showSelected off it takes the first nVisible of the results, and none when nVisible is zero
 * or negative or the count is zero. With showSelected on, the five chosen numbers are read as
 * 1-based: each in 1..count becomes its 0-based index, in the given order and with repeats kept.
 * Zeros and numbers outside 1..count are dropped, so {50, 51, -2, 1, 0} over 50 results gives {49,
 * 0}.
 */
#include "app/drawn_results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "tests/forecast/window_defaults.h"

TEST(ResultsToDraw, DefaultModeTakesTheFirstVisible)
{
    struct Case {
        int nVisible, count;
        std::vector<int> drawn;
    } cases[] = {
        {3, 50, {0, 1, 2}}, {0, 50, {}}, {3, 0, {}}, {5, 2, {0, 1}}, {-1, 5, {}},
    };
    // Each case starts from fresh default settings, so nothing from an earlier case carries over.
    for (const Case& c : cases) {
        forecast_test::QuietSettings s;
        forecast_test::apply_window_defaults(s);
        s.nVisible = c.nVisible;
        // The chosen numbers play no part here.
        s.selectedPredictors[0] = 9;
        EXPECT_EQ(results_to_draw(s, c.count), c.drawn) << c.nVisible << " of " << c.count;
    }
}

TEST(ResultsToDraw, SelectedModeKeepsOrderAndRepeats)
{
    struct Case {
        int numbers[5];
        int count;
        std::vector<int> drawn;
    } cases[] = {
        {{3, 0, 3, 99, 1}, 50, {2, 2, 0}},
        {{0, 0, 0, 0, 0}, 50, {}},
        {{50, 51, -2, 1, 0}, 50, {49, 0}},
        {{1, 2, 3, 4, 5}, 0, {}},
    };
    for (const Case& c : cases) {
        forecast_test::QuietSettings s;
        forecast_test::apply_window_defaults(s);
        s.showSelected = true;
        // In selected mode nVisible does not limit the list: one visible still gives three indexes
        // for {3, 0, 3, 99, 1}.
        s.nVisible = 1;
        std::copy(std::begin(c.numbers), std::end(c.numbers), s.selectedPredictors);
        EXPECT_EQ(results_to_draw(s, c.count), c.drawn) << c.numbers[0] << "," << c.numbers[1] << ",...";
    }
}
