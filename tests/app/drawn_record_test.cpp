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
