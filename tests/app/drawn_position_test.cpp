// From an active curve to the drawn variant: the status line's number, the
// curve a trend-cycle click activates, and what the saved files pair.

#include "app/drawn_position.h"

#include <gtest/gtest.h>

namespace
{

// What a redraw of results 2, 2 and 0 (the chosen numbers 3, 0, 3, 99, 1)
// records, with or without the trend-cycles.
DrawnRecord ChosenRecord(bool trendCycle)
{
    DrawnRecord r;
    const int results[] = {2, 2, 0};
    for (int k = 0; k < 3; ++k)
        r.add({results[k], k, trendCycle ? 2 * k + 1 : k + 1, trendCycle ? 2 * k + 2 : -1});
    return r;
}

} // namespace

TEST(DrawnPosition, FromTheLayout)
{
    const struct {
        int a;
        bool trendCycle;
        int p;
    } cases[] = {{-1, false, -1}, {-1, true, 0}, {0, false, 0}, {0, true, 0}, {1, true, 1},
                 {2, true, 1},    {3, true, 2},  {4, true, 2},  {3, false, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(DrawnPosition(c.a, c.trendCycle), c.p) << c.a << " " << c.trendCycle;
}

TEST(DrawnPosition, ResolvingTheActiveCurve)
{
    const DrawnRecord withTrend = ChosenRecord(true), without = ChosenRecord(false), none;
    const struct {
        const DrawnRecord* record;
        int curves;
        bool trendCycle;
        int a;
        int index;
        int p;
    } cases[] = {
        // The trend-cycle of the second drawn variant hands over to its curve.
        {&withTrend, 7, true, 4, 3, 2},
        {&withTrend, 7, true, 3, 3, 2},
        {&withTrend, 7, true, 6, 5, 3},
        {&withTrend, 7, true, 0, 0, 0},
        {&withTrend, 7, true, -1, -1, 0},
        {&without, 4, false, 2, 2, 2},
        {&without, 4, false, 0, 0, 0},
        // No record: the layout of a redraw without failures.
        {&none, 7, true, 4, 3, 2},
        {&none, 7, true, 5, 5, 3},
        {&none, 4, false, 3, 3, 3},
        {&none, 1, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const ActiveCurve got = ResolveActiveCurve(*c.record, c.curves, c.trendCycle, c.a);
        EXPECT_EQ(got.index, c.index) << "a " << c.a << " curves " << c.curves;
        EXPECT_EQ(got.position, c.p) << "a " << c.a << " curves " << c.curves;
    }
}

TEST(DrawnPosition, AFailedVariantShiftsTheCurvesButNotTheNumbers)
{
    // The second variant wrote its line and curve but its trend-cycle failed,
    // so the third variant's curves sit one index lower.
    DrawnRecord r;
    r.add({0, 0, 1, 2});
    r.add({1, 1, 3, -1});
    r.add({2, 2, 4, 5});
    const struct {
        int a;
        int index;
        int p;
    } cases[] = {{3, 3, 2}, {4, 4, 3}, {5, 4, 3}};
    for (const auto& c : cases) {
        const ActiveCurve got = ResolveActiveCurve(r, 6, true, c.a);
        EXPECT_EQ(got.index, c.index) << c.a;
        EXPECT_EQ(got.position, c.p) << c.a;
    }
    const auto saved = EntriesToSave(r, 6, true, 3);
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[2].drawn.resultIndex, 2);
    EXPECT_EQ(saved[2].drawn.curveIndex, 4);
    EXPECT_EQ(saved[1].drawn.trendCurveIndex, -1);
}

TEST(DrawnPosition, WhatSaveAllPairs)
{
    const DrawnRecord chosen = ChosenRecord(true), none;
    DrawnRecord nothingDrawn;
    nothingDrawn.add({0, 0, 1, -1});
    nothingDrawn.add({1, -1, -1, -1}); // failed before its line
    nothingDrawn.add({2, 1, 2, -1});
    const struct {
        const DrawnRecord* record;
        int curves;
        bool trendCycle;
        int nShown;
        std::vector<int> results;
        std::vector<int> positions;
    } cases[] = {
        {&chosen, 7, true, 3, {2, 2, 0}, {1, 2, 3}},
        {&chosen, 7, true, 2, {2, 2}, {1, 2}},
        // Three drawn with and without the trend-cycles.
        {&none, 4, false, 3, {0, 1, 2}, {1, 2, 3}},
        {&none, 7, true, 3, {0, 1, 2}, {1, 2, 3}},
        // Three visible, two results: three curves, two saved.
        {&none, 3, false, 3, {0, 1}, {1, 2}},
        {&none, 1, true, 3, {}, {}},
        {&nothingDrawn, 3, false, 3, {0, 2}, {1, 3}},
    };
    for (const auto& c : cases) {
        const auto saved = EntriesToSave(*c.record, c.curves, c.trendCycle, c.nShown);
        std::vector<int> results, positions;
        for (const SavedEntry& e : saved) {
            results.push_back(e.drawn.resultIndex);
            positions.push_back(e.position);
        }
        EXPECT_EQ(results, c.results) << "curves " << c.curves;
        EXPECT_EQ(positions, c.positions) << "curves " << c.curves;
    }
}

TEST(DrawnPosition, WhatSaveSelectedPairs)
{
    const DrawnRecord chosen = ChosenRecord(true), none;
    const struct {
        const DrawnRecord* record;
        int curves;
        bool trendCycle;
        int a;
        bool saves;
        int result;
        int curve;
        int trend;
        int p;
    } cases[] = {
        {&chosen, 7, true, 6, true, 0, 5, 6, 3},  {&chosen, 7, true, 3, true, 2, 3, 4, 2},
        {&chosen, 7, true, 0, false, 0, 0, 0, 0}, {&chosen, 7, true, -1, false, 0, 0, 0, 0},
        {&none, 4, false, 2, true, 1, 2, -1, 2},  {&none, 7, true, 4, true, 1, 3, 4, 2},
        {&none, 1, false, 0, false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SavedEntry e{};
        ASSERT_EQ(EntryToSaveSelected(*c.record, c.curves, c.trendCycle, c.a, e), c.saves) << "a " << c.a;
        if (!c.saves)
            continue;
        EXPECT_EQ(e.drawn.resultIndex, c.result) << "a " << c.a;
        EXPECT_EQ(e.drawn.curveIndex, c.curve) << "a " << c.a;
        EXPECT_EQ(e.drawn.trendCurveIndex, c.trend) << "a " << c.a;
        EXPECT_EQ(e.position, c.p) << "a " << c.a;
    }
}
