#include "app/drawn_record.h"

#include <gtest/gtest.h>

namespace
{

// Three variants with trend-cycles, the second of which failed after its
// information lines: it has no curves, and the third sits two indexes lower.
DrawnRecord with_a_gap()
{
    DrawnRecord r;
    r.add({4, 0, 1, 2});
    r.add({7, 1, -1, -1});
    r.add({2, 2, 3, 4});
    return r;
}

} // namespace

TEST(DrawnRecord, CurveToEntryAcrossAGap)
{
    const DrawnRecord r = with_a_gap();
    struct Case {
        int curve;
        int result;   // -1: no entry
        int position; // 0: none
    } cases[] = {
        {0, -1, 0}, {1, 4, 1}, {2, 4, 1}, {3, 2, 3}, {4, 2, 3}, {5, -1, 0}, {-1, -1, 0},
    };
    for (const Case& c : cases) {
        const DrawnVariant* v = r.byCurve(c.curve);
        EXPECT_EQ(v ? v->resultIndex : -1, c.result) << "curve " << c.curve;
        EXPECT_EQ(r.positionOf(v), c.position) << "curve " << c.curve;
    }
}

TEST(DrawnRecord, PositionToEntry)
{
    const DrawnRecord r = with_a_gap();
    for (int p = 1; p <= 3; ++p) {
        ASSERT_NE(r.atPosition(p), nullptr);
        EXPECT_EQ(r.positionOf(r.atPosition(p)), p);
    }
    EXPECT_EQ(r.atPosition(2)->curveIndex, -1);
    EXPECT_EQ(r.atPosition(0), nullptr);
    EXPECT_EQ(r.atPosition(4), nullptr);
    EXPECT_EQ(r.atPosition(-3), nullptr);
}

TEST(DrawnRecord, ClearForgetsEverything)
{
    DrawnRecord r = with_a_gap();
    r.clear();
    EXPECT_EQ(r.size(), 0u);
    EXPECT_EQ(r.byCurve(1), nullptr);
    EXPECT_EQ(r.atPosition(1), nullptr);
    // A new redraw numbers from 1 again and keeps its own switch.
    r.clear(true);
    EXPECT_TRUE(r.trendCycle());
    r.add({5, 0, 1, 2});
    EXPECT_EQ(r.entries().at(0).position, 1);
}

TEST(DrawnRecord, RemovingAVariantMovesWhatCameAfterIt)
{
    // Three variants with trend-cycles and details entries of 10, 20 and 30
    // characters; the second is removed through either of its curves.
    for (const int curve : {3, 4}) {
        DrawnRecord r;
        r.add({4, 0, 1, 2, 0, 0, 10});
        r.add({7, 1, 3, 4, 0, 10, 30});
        r.add({2, 2, 5, 6, 0, 30, 60});
        DrawnVariant gone;
        ASSERT_TRUE(r.remove(curve, gone)) << curve;
        EXPECT_EQ(gone.resultIndex, 7);
        EXPECT_EQ(gone.position, 2);
        ASSERT_EQ(r.size(), 2u);
        const DrawnVariant& first = r.entries()[0];
        const DrawnVariant& last = r.entries()[1];
        EXPECT_EQ(first.curveIndex, 1);
        EXPECT_EQ(first.trendCurveIndex, 2);
        EXPECT_EQ(first.detailsFrom, 0);
        EXPECT_EQ(first.detailsTo, 10);
        EXPECT_EQ(last.curveIndex, 3);
        EXPECT_EQ(last.trendCurveIndex, 4);
        EXPECT_EQ(last.infoLine, 1);
        EXPECT_EQ(last.detailsFrom, 10);
        EXPECT_EQ(last.detailsTo, 40);
        // The numbers stay those the variants were drawn with.
        EXPECT_EQ(r.positionOf(&last), 3);
        EXPECT_EQ(r.atPosition(3), &last);
        EXPECT_EQ(r.atPosition(2), nullptr);
        EXPECT_EQ(r.byCurve(4), &last);
    }
}

TEST(DrawnRecord, OnlyAVariantsCurveRemovesAnything)
{
    DrawnRecord r = with_a_gap();
    DrawnVariant gone;
    for (const int curve : {0, -1, 5})
        EXPECT_FALSE(r.remove(curve, gone)) << curve;
    EXPECT_EQ(r.size(), 3u);
    // When the variant after the one that failed before its curves goes,
    // the lines and curves before the removed ones stay where they are.
    ASSERT_TRUE(r.remove(3, gone));
    EXPECT_EQ(gone.resultIndex, 2);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r.entries()[1].infoLine, 1);
    EXPECT_EQ(r.entries()[1].curveIndex, -1);
    EXPECT_EQ(r.entries()[0].trendCurveIndex, 2);
}

namespace
{

// What a redraw of results 2, 2 and 0 (the chosen numbers 3, 0, 3, 99, 1)
// records, with or without the trend-cycles.
DrawnRecord chosen_record(bool trendCycle)
{
    DrawnRecord r;
    r.clear(trendCycle);
    const int results[] = {2, 2, 0};
    for (int k = 0; k < 3; ++k)
        r.add({results[k], k, trendCycle ? 2 * k + 1 : k + 1, trendCycle ? 2 * k + 2 : -1});
    return r;
}

} // namespace

TEST(DrawnRecord, ACurveOfNoVariantKeepsItsIndex)
{
    const struct {
        int a;
        bool trendCycle;
        int p;
    } cases[] = {{-1, false, 0}, {-1, true, 0}, {0, false, 0}, {0, true, 0}, {3, true, 2}, {3, false, 3}};
    for (const auto& c : cases) {
        DrawnRecord r;
        r.clear(c.trendCycle);
        const ActiveCurve got = r.resolveActive(c.a);
        EXPECT_EQ(got.index, c.a) << c.a << " " << c.trendCycle;
        EXPECT_EQ(got.position, c.p) << c.a << " " << c.trendCycle;
        EXPECT_EQ(got.number, c.p) << c.a << " " << c.trendCycle;
    }
}

TEST(DrawnRecord, ResolvingTheActiveCurve)
{
    const DrawnRecord withTrend = chosen_record(true), without = chosen_record(false);
    const struct {
        const DrawnRecord* record;
        int a;
        int index;
        int p;
    } cases[] = {
        // The trend-cycle of the second drawn variant hands over to its curve.
        {&withTrend, 4, 3, 2},   {&withTrend, 3, 3, 2}, {&withTrend, 6, 5, 3}, {&withTrend, 0, 0, 0},
        {&withTrend, -1, -1, 0}, {&without, 2, 2, 2},   {&without, 0, 0, 0},   {&without, -1, -1, 0},
    };
    for (const auto& c : cases) {
        const ActiveCurve got = c.record->resolveActive(c.a);
        EXPECT_EQ(got.index, c.index) << "a " << c.a << " trend-cycles " << c.record->trendCycle();
        EXPECT_EQ(got.position, c.p) << "a " << c.a << " trend-cycles " << c.record->trendCycle();
    }
}

TEST(DrawnRecord, AFailedVariantShiftsTheCurvesButNotTheNumbers)
{
    // The second variant wrote its line and curve but its trend-cycle failed,
    // so the third variant's curves sit one index lower.
    DrawnRecord r;
    r.clear(true);
    r.add({0, 0, 1, 2});
    r.add({1, 1, 3, -1});
    r.add({2, 2, 4, 5});
    const struct {
        int a;
        int index;
        int p;
    } cases[] = {{3, 3, 2}, {4, 4, 3}, {5, 4, 3}};
    for (const auto& c : cases) {
        const ActiveCurve got = r.resolveActive(c.a);
        EXPECT_EQ(got.index, c.index) << c.a;
        EXPECT_EQ(got.position, c.p) << c.a;
    }
    const auto saved = r.toSave(3);
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[2].resultIndex, 2);
    EXPECT_EQ(saved[2].curveIndex, 4);
    EXPECT_EQ(saved[1].trendCurveIndex, -1);
}

TEST(DrawnRecord, WhatSaveAllPairs)
{
    const DrawnRecord chosen = chosen_record(true), none;
    DrawnRecord nothingDrawn;
    nothingDrawn.add({0, 0, 1, -1});
    nothingDrawn.add({1, -1, -1, -1}); // failed before its line
    nothingDrawn.add({2, 1, 2, -1});
    const struct {
        const DrawnRecord* record;
        int nShown;
        std::vector<int> results;
        std::vector<int> positions;
    } cases[] = {
        {&chosen, 3, {2, 2, 0}, {1, 2, 3}},
        {&chosen, 2, {2, 2}, {1, 2}},
        {&chosen, 0, {}, {}},
        {&none, 3, {}, {}},
        // What failed before it drew anything is not saved; the others keep their numbers.
        {&nothingDrawn, 3, {0, 2}, {1, 3}},
        {&nothingDrawn, 1, {0}, {1}},
    };
    for (const auto& c : cases) {
        std::vector<int> results, positions;
        for (const DrawnVariant& v : c.record->toSave(c.nShown)) {
            results.push_back(v.resultIndex);
            positions.push_back(v.position);
        }
        EXPECT_EQ(results, c.results) << "nShown " << c.nShown;
        EXPECT_EQ(positions, c.positions) << "nShown " << c.nShown;
    }
}

TEST(DrawnRecord, WhatSaveSelectedPairs)
{
    const DrawnRecord chosen = chosen_record(true);
    const struct {
        int a;
        bool saves;
        int result;
        int curve;
        int trend;
        int p;
    } cases[] = {
        {6, true, 0, 5, 6, 3},  {3, true, 2, 3, 4, 2},   {4, true, 2, 3, 4, 2},
        {0, false, 0, 0, 0, 0}, {-1, false, 0, 0, 0, 0}, {7, false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const DrawnVariant* v = chosen.toSaveSelected(c.a);
        ASSERT_EQ(v != nullptr, c.saves) << "a " << c.a;
        if (!c.saves)
            continue;
        EXPECT_EQ(v->resultIndex, c.result) << "a " << c.a;
        EXPECT_EQ(v->curveIndex, c.curve) << "a " << c.a;
        EXPECT_EQ(v->trendCurveIndex, c.trend) << "a " << c.a;
        EXPECT_EQ(v->position, c.p) << "a " << c.a;
    }
}
