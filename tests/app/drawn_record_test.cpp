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
