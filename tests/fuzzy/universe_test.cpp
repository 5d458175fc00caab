/*
 * Tests for the fuzzy universe and alpha-cut types. CUniverse is checked for construction from a
 * shared low/high pair, from one interval or from an array of intervals, for exact equality of
 * every bound, and for deep copy and assignment. CAlphaCut is checked for one-dimensional interval
 * arithmetic, Hausdorff distance, inclusion, emptiness, convexity, membership and deep copy. The
 * death tests check that the single-interval operations stop on an assertion when a cut holds more
 * than one interval, and that division also stops when the divisor contains zero. Each test builds
 * its own objects, so the tests share no state.
 */
#include "fuzzy/universe.h"

#include <gtest/gtest.h>

#include "tests/fuzzy/assert_text.h"

namespace
{

TEST(Universe, ConstructorsGiveEveryDimensionItsBounds)
{
    // The third argument is the dimension count, and every dimension gets the same bounds, so
    // index 1 here also spans 0 to 1. getUniverseBounds counts dimensions from 0.
    CUniverse a(0, 1, 2);
    ASSERT_EQ(a.m_dim, 2);
    EXPECT_EQ(a.getUniverseBounds(1).low, 0);
    EXPECT_EQ(a.getUniverseBounds(1).high, 1);

    TInterval one{-3, 4};
    // One interval is repeated over all three dimensions, so the last index, 2, still has low -3.
    CUniverse b(one, 3);
    EXPECT_EQ(b.m_dim, 3);
    EXPECT_EQ(b.getUniverseBounds(2).low, -3);

    TInterval several[] = {{0, 1}, {10, 20}};
    // An array gives each dimension its own interval in order: index 0 gets {0, 1} and index 1
    // gets {10, 20}.
    CUniverse c(several, 2);
    EXPECT_EQ(c.getUniverseBounds(0).high, 1);
    EXPECT_EQ(c.getUniverseBounds(1).low, 10);
    EXPECT_EQ(c.getUniverseBounds(1).high, 20);

    // getUniverseBounds returns a reference into m_bounds, so writing through it changes the
    // stored bound.
    c.getUniverseBounds(1).high = 30;
    EXPECT_EQ(c.m_bounds[1].high, 30);

    // init rebuilds the universe in place, here shrinking it from two dimensions to one.
    c.init(5, 6, 1);
    EXPECT_EQ(c.m_dim, 1);
    EXPECT_EQ(c.m_bounds[0].low, 5);
}

TEST(Universe, EqualityComparesEveryBoundBitForBit)
{
    TInterval twoDims[] = {{0, 1}, {0, 1}};
    TInterval other[] = {{0, 1}, {0, 2}};
    // Each case is checked in both orders, so the equality must be symmetric.
    struct Case {
        CUniverse a, b;
        bool equal;
    };
    // As doubles, 0.0 == -0.0 is true, yet that case expects inequality, so bounds are compared by
    // bit pattern. Likewise 0.1 + 0.2 differs from 0.3 in its last bit. The second case shows that
    // the array and scalar constructors agree, and the third that a different dimension count
    // alone makes universes unequal.
    const Case cases[] = {
        {CUniverse(0, 1, 1), CUniverse(0, 1, 1), true},
        {CUniverse(twoDims, 2), CUniverse(0, 1, 2), true},
        {CUniverse(0, 1, 1), CUniverse(0, 1, 2), false},
        {CUniverse(twoDims, 2), CUniverse(other, 2), false},
        {CUniverse(0.0, 1, 1), CUniverse(-0.0, 1, 1), false},
        {CUniverse(0.1 + 0.2, 1, 1), CUniverse(0.3, 1, 1), false},
    };
    for (const Case& c : cases) {
        // &c - cases is the row's index in the array, printed to name the failing case.
        EXPECT_EQ(c.a == c.b, c.equal) << "case " << &c - cases;
        EXPECT_EQ(c.b == c.a, c.equal) << "case " << &c - cases;
    }
}

TEST(Universe, CopiesAreDeepAndIndependent)
{
    CUniverse a(0, 1, 2);
    // The copy must own its bounds: lowering b's first low leaves a's at 0.
    CUniverse b(a);
    b.getUniverseBounds(0).low = -1;
    EXPECT_EQ(a.getUniverseBounds(0).low, 0);

    CUniverse c(5, 6, 1);
    // Assignment takes the source's dimension count, here growing c from one dimension to two.
    c = b;
    EXPECT_EQ(c.m_dim, 2);
    EXPECT_TRUE(c == b);
    c.getUniverseBounds(1).high = 9;
    EXPECT_EQ(b.getUniverseBounds(1).high, 1);
    // Self-assignment must keep the bounds, including the 9 written just before.
    c = c;
    EXPECT_EQ(c.getUniverseBounds(1).high, 9);
}

CAlphaCut cut(double low, double high) { return CAlphaCut(low, high); }

// Requires a cut of exactly one interval in one dimension. intervalBounds takes the interval
// number and then the dimension, both counted from 1, unlike getUniverseBounds.
void expect_interval(const CAlphaCut& c, double low, double high)
{
    ASSERT_EQ(c.m_intervalsN, 1);
    ASSERT_EQ(c.m_dim, 1);
    EXPECT_DOUBLE_EQ(c.intervalBounds(1, 1).low, low);
    EXPECT_DOUBLE_EQ(c.intervalBounds(1, 1).high, high);
}

TEST(AlphaCut, IntervalArithmetic)
{
    // A product takes the extremes of the four end products: 1*-3 = -3, 1*4 = 4, 2*-3 = -6 and 2*4
    // = 8 give [-6, 8]. A difference pairs opposite ends: 1 - 4 = -3 and 2 - (-3) = 5.
    expect_interval(cut(1, 2) * cut(-3, 4), -6, 8);
    expect_interval(cut(1, 2) - cut(-3, 4), -3, 5);
    // Dividing by [4, 8] gives 1/8 = 0.125 and 2/4 = 0.5.
    expect_interval(cut(1, 2) / cut(4, 8), 0.125, 0.5);
    expect_interval(cut(1, 2) + cut(-3, 4), -2, 6);
    expect_interval(cut(-2, -1) * cut(-3, 4), -8, 6);
    // A negative divisor swaps the ends: 2/-4 = -0.5 becomes the low and 1/-8 = -0.125 the high.
    expect_interval(cut(1, 2) / cut(-8, -4), -0.5, -0.125);
    // A single number makes a degenerate interval, so 3 + 4 gives [7, 7].
    expect_interval(CAlphaCut(3.0) + CAlphaCut(4.0), 7, 7);
}

TEST(AlphaCut, HausdorffDistanceIsTheLargerEndDistance)
{
    // The result is the larger of the two end distances. Here the ends differ by 0.5 and 0.2,
    // giving 0.5. In the next case they differ by 0.1 and 2, giving 2.
    EXPECT_DOUBLE_EQ(haussdorffMetric(cut(0, 1), cut(0.5, 1.2)), 0.5);
    EXPECT_DOUBLE_EQ(haussdorffMetric(cut(0, 1), cut(0.1, 3)), 2);
    EXPECT_DOUBLE_EQ(haussdorffMetric(cut(0, 1), cut(0, 1)), 0);
}

TEST(AlphaCut, SubsetAndSuperset)
{
    // Inclusion is closed at both ends, so an interval is a subset of itself.
    EXPECT_TRUE(subsetOf(cut(0.2, 0.8), cut(0, 1)));
    EXPECT_TRUE(subsetOf(cut(0, 1), cut(0, 1)));
    EXPECT_FALSE(subsetOf(cut(-0.1, 0.8), cut(0, 1)));
    EXPECT_FALSE(subsetOf(cut(0.2, 1.1), cut(0, 1)));
    EXPECT_TRUE(supersetOf(cut(0, 1), cut(0.2, 0.8)));
    EXPECT_FALSE(supersetOf(cut(0.2, 0.8), cut(0, 1)));
}

TEST(AlphaCut, EmptinessConvexityAndMembership)
{
    // The arguments are the interval count and the dimension count. A fresh interval has low 1
    // above high -1, which makes it empty, and an empty cut counts as convex.
    CAlphaCut twoEmpty(2, 1);
    EXPECT_EQ(twoEmpty.m_intervalsN, 2);
    EXPECT_EQ(twoEmpty.isEmpty(), 1);
    EXPECT_EQ(twoEmpty.isConvex(), 1);
    EXPECT_EQ(twoEmpty.intervalBounds(2, 1).low, 1);
    EXPECT_EQ(twoEmpty.intervalBounds(2, 1).high, -1);

    twoEmpty.intervalBounds(1, 1) = {0, 1};
    twoEmpty.intervalBounds(2, 1) = {2, 3};
    EXPECT_EQ(twoEmpty.isEmpty(), 0);
    // Two disjoint intervals make the cut not convex. Membership is their union with closed ends,
    // so 1 and 2 are in but 1.5, in the gap, is not.
    EXPECT_EQ(twoEmpty.isConvex(), 0);
    const double inside[] = {0, 1, 2, 3, 0.5};
    for (double x : inside)
        EXPECT_EQ(twoEmpty.isIn(&x), 1) << x;
    const double outside[] = {-0.01, 1.5, 3.01};
    for (double x : outside)
        EXPECT_EQ(twoEmpty.isIn(&x), 0) << x;

    CAlphaCut none;
    EXPECT_EQ(none.isEmpty(), 1);
    EXPECT_EQ(none.isConvex(), 1);

    // A two-dimensional box is empty as soon as one dimension is.
    CAlphaCut box(1, 2);
    box.intervalBounds(1, 1) = {0, 1};
    // The second dimension still holds its empty default, so the whole box is empty.
    EXPECT_EQ(box.isEmpty(), 1);
    box.intervalBounds(1, 2) = {5, 6};
    EXPECT_EQ(box.isEmpty(), 0);
    const double point[] = {1, 5};
    const double off[] = {1, 4};
    EXPECT_EQ(box.isIn(point), 1);
    // A point is in only if every coordinate lies in its dimension's interval, and 4 falls below
    // the second dimension's 5.
    EXPECT_EQ(box.isIn(off), 0);
}

TEST(AlphaCut, CopiesAreDeep)
{
    CAlphaCut a(2, 2);
    a.intervalBounds(2, 2) = {3, 4};
    CAlphaCut b(a);
    b.intervalBounds(2, 2).high = 9;
    EXPECT_EQ(a.intervalBounds(2, 2).high, 4);
    // c starts as one interval. Assignment takes both b's interval count and its dimension count.
    CAlphaCut c(0.0, 1.0);
    c = b;
    EXPECT_EQ(c.m_intervalsN, 2);
    EXPECT_EQ(c.m_dim, 2);
    EXPECT_EQ(c.intervalBounds(2, 2).high, 9);
    c = c;
    EXPECT_EQ(c.intervalBounds(2, 2).low, 3);
    c.init(1, 1);
    EXPECT_EQ(c.m_intervalsN, 1);
}

TEST(AlphaCutDeath, OperationsOnOneIntervalCutsAssert)
{
    CAlphaCut two(2, 1);
    // The text of the failed assertion that each call must die with.
    const char* oneBox = "aCut1.m_intervalsN == 1 && aCut2.m_intervalsN == 1";
    EXPECT_DEATH(cut(0, 1) + two, assertion_text(oneBox));
    EXPECT_DEATH(two - cut(0, 1), assertion_text(oneBox));
    EXPECT_DEATH(two * cut(0, 1), assertion_text(oneBox));
    EXPECT_DEATH(haussdorffMetric(two, cut(0, 1)), assertion_text(oneBox));
    const char* division = "aCut1.m_intervalsN == 1 && aCut2.m_intervalsN == 1 && !(aCut2.isIn(0))";
    // Both [-1, 1] and [0, 1] contain zero, since a closed end at 0 counts, so both divisions
    // assert.
    EXPECT_DEATH(cut(1, 2) / cut(-1, 1), assertion_text(division));
    EXPECT_DEATH(cut(1, 2) / cut(0, 1), assertion_text(division));
    // subsetOf asserts on its first argument only, which must be one interval in one dimension.
    EXPECT_DEATH(subsetOf(two, cut(0, 1)), assertion_text("aCut1.m_dim == 1 && aCut1.m_intervalsN == 1"));
}

} // namespace
