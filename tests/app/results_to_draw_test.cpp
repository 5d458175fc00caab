/*
 * Checks against case tables which result indexes get drawn: the first few up to a visible count,
 * or those picked by one-based numbers.
 */
#include "app/results_to_draw.h"

#include <gtest/gtest.h>

TEST(ResultsToDraw, FirstVisible)
{
    struct Case {
        int nVisible, count;
        std::vector<int> drawn;
    } cases[] = {
        {3, 50, {0, 1, 2}}, {0, 50, {}}, {3, 0, {}}, {5, 2, {0, 1}}, {-1, 5, {}}, {1, 1, {0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(first_results(c.nVisible, c.count), c.drawn) << c.nVisible << " of " << c.count;
}

TEST(ResultsToDraw, ChosenKeepOrderAndRepeats)
{
    struct Case {
        int numbers[5];
        int count;
        // Each number n from 1 to count becomes index n-1, in order and with repeats, so
        // {3,0,3,99,1} of 50 gives {2,2,0}; zero, negative and past-count numbers drop out.
        std::vector<int> drawn;
    } cases[] = {
        {{3, 0, 3, 99, 1}, 50, {2, 2, 0}}, {{0, 0, 0, 0, 0}, 50, {}},       {{50, 51, -2, 1, 0}, 50, {49, 0}},
        {{1, 2, 3, 4, 5}, 0, {}},          {{5, 4, 3, 2, 1}, 3, {2, 1, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chosen_results(c.numbers, c.count), c.drawn)
            << c.numbers[0] << "," << c.numbers[1] << ",...";
}
