/*
 * Tests the full-grid discrete set: construction in one or several dimensions and the copies it
 * takes, membership by linear interpolation in one dimension and by nearest sample in more, grid
 * traversal order, support bounds and sums, replacing degrees, deep copying and assignment, subset
 * comparison, the alpha cut, text output, and assertions on bad arguments.
 */
#include "fuzzy/discrete_set.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

#include "tests/fuzzy/assert_text.h"

namespace
{

TEST(DiscreteSet, OneDimensionalConstruction)
{
    const double degrees[] = {0, 0.5, 1};
    CFuzzyDiscreteSet set(3, degrees, 0, 2);
    EXPECT_EQ(set.m_universe->m_dim, 1);
    EXPECT_EQ(set.m_membNum[0], 3);
    EXPECT_EQ(set.m_totalMembNum, 3);
    // The constructor copies the degrees rather than keeping the caller's array.
    ASSERT_NE(set.m_membDeg, degrees);
    EXPECT_EQ(set.m_membDeg[1], 0.5);
    EXPECT_EQ(set.isTemp(), 0);

    // Null degrees leave m_membDeg null but still set the grid size.
    CFuzzyDiscreteSet none(4, nullptr, 0, 1);
    EXPECT_EQ(none.m_membDeg, nullptr);
    EXPECT_EQ(none.m_totalMembNum, 4);

    CFuzzyDiscreteSet empty;
    EXPECT_EQ(empty.m_universe, nullptr);
    EXPECT_EQ(empty.m_membNum, nullptr);
    EXPECT_EQ(empty.m_totalMembNum, 0);
}

TEST(DiscreteSet, GridConstructionCopiesUniverseAndCounts)
{
    TInterval bounds[] = {{0, 1}, {0, 2}};
    CUniverse universe(bounds, 2);
    int counts[] = {2, 3};
    std::vector<double> degrees = {0, 0.1, 0.2, 0.3, 0.4, 0.5};
    CFuzzyDiscreteSet set(counts, degrees.data(), universe);
    // Changing the caller's counts and universe after construction must not reach the set, which
    // holds its own copies.
    counts[0] = 9;
    universe.getUniverseBounds(0).high = 7;
    EXPECT_EQ(set.m_membNum[0], 2);
    EXPECT_EQ(set.m_universe->m_bounds[0].high, 1);
    EXPECT_EQ(set.m_totalMembNum, 6);
    int index[] = {1, 2};
    // The first index varies fastest: {1, 2} is 1 + 2×2 = 5, giving 0.5, and {0, 1} is 0 + 1×2 =
    // 2, giving 0.2.
    EXPECT_EQ(set.getMembDegI(index), 0.5);
    int other[] = {0, 1};
    EXPECT_EQ(set.getMembDegI(other), 0.2);
}

TEST(DiscreteSet, MembershipInterpolatesBetweenSamples)
{
    const double degrees[] = {0.2, 0.6, 1.0, 0.0};
    CFuzzyDiscreteSet set(4, degrees, 0, 3);
    struct Case {
        double x, degree;
    };
    // Samples sit at 0, 1, 2 and 3: 1.5 is halfway from 0.6 to 1.0, giving 0.8, and 0.25 gives 0.2
    // + 0.25×0.4 = 0.3.
    const Case cases[] = {{0, 0.2}, {3, 0.0}, {0.5, 0.4}, {1.5, 0.8}, {2.5, 0.5}, {1, 0.6}, {0.25, 0.3}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(set.getMembDeg(&c.x), c.degree) << c.x;

    // The upper bound gives the last degree itself, not an interpolation.
    const double last[] = {0.1, 0.7};
    CFuzzyDiscreteSet two(2, last, 0.1, 0.7);
    double high = 0.7;
    // At the upper bound the last degree comes back exactly, with no rounding from interpolation.
    EXPECT_EQ(two.getMembDeg(&high), 0.7);
}

TEST(DiscreteSet, MembershipInSeveralDimensionsTakesTheNearestSample)
{
    CUniverse universe(0, 1, 2);
    int counts[] = {3, 2};
    const double degrees[] = {0, 0.1, 0.2, 0.3, 0.4, 0.5};
    CFuzzyDiscreteSet set(counts, degrees, universe);
    struct Case {
        double x, y, degree;
    };
    // Samples lie at x = 0, 0.5, 1 and y = 0, 1, with the nearest one taken: (0.26, 0.51) rounds
    // to (1, 1), the index 1 + 1×3 = 4, giving 0.4, and (0.74, 0) rounds to (1, 0), giving 0.1.
    const Case cases[] = {{0, 0, 0}, {0.24, 0.49, 0}, {0.26, 0.51, 0.4}, {1, 1, 0.5}, {0.74, 0, 0.1}};
    for (const Case& c : cases) {
        const double point[] = {c.x, c.y};
        EXPECT_EQ(set.getMembDeg(point), c.degree) << c.x << ", " << c.y;
    }
}

TEST(DiscreteSet, GetNextIWalksTheGridInStorageOrder)
{
    CUniverse universe(0, 1, 2);
    int counts[] = {2, 3};
    CFuzzyDiscreteSet set(counts, nullptr, universe);
    int index[] = {0, 0};
    // getNextI steps the first index and carries into the next, returning 1 while cells remain.
    const int expected[][2] = {{1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}};
    for (const auto& e : expected) {
        ASSERT_EQ(set.getNextI(index), 1);
        EXPECT_EQ(index[0], e[0]);
        EXPECT_EQ(index[1], e[1]);
    }
    // After the last cell it returns 0 and wraps the index back to all zeros.
    EXPECT_EQ(set.getNextI(index), 0);
    EXPECT_EQ(index[0], 0);
    EXPECT_EQ(index[1], 0);
}

TEST(DiscreteSet, SupportIndexesAndSums)
{
    const double degrees[] = {0, 0, 0.5, 1, 0.25, 0};
    CFuzzyDiscreteSet set(6, degrees, 0, 1);
    EXPECT_EQ(set.getLeftSuppI(), 2);
    EXPECT_EQ(set.getRightSuppI(), 4);
    // Sigma count is 0.5 + 1 + 0.25; the square is the sum of the squared degrees over the
    // support, samples 2 to 4.
    EXPECT_DOUBLE_EQ(set.getSigmaCount(), 1.75);
    EXPECT_DOUBLE_EQ(set.getSquare(), 0.25 + 1 + 0.0625);

    const double zeros[] = {0, 0, 0};
    CFuzzyDiscreteSet empty(3, zeros, 0, 1);
    // With no nonzero degree, left support is the count and right is -1, so left > right marks it
    // empty.
    EXPECT_EQ(empty.getLeftSuppI(), 3);
    EXPECT_EQ(empty.getRightSuppI(), -1);
    EXPECT_EQ(empty.getSigmaCount(), 0);
}

TEST(DiscreteSet, SetDegreesReplacesOrDropsTheDegrees)
{
    CFuzzyDiscreteSet set(3, nullptr, 0, 1);
    const double degrees[] = {1, 0.5, 0};
    set.setDegrees(degrees);
    ASSERT_NE(set.m_membDeg, nullptr);
    EXPECT_EQ(set.m_membDeg[1], 0.5);
    set.setDegrees(nullptr);
    EXPECT_EQ(set.m_membDeg, nullptr);
    double* fresh = set.allocDegrees();
    EXPECT_EQ(fresh, set.m_membDeg);
    // allocDegrees installs new storage filled with zeros and returns it.
    EXPECT_EQ(fresh[2], 0);
}

TEST(DiscreteSet, CopyIsDeepAndNotTemporary)
{
    const double degrees[] = {0.1, 0.9};
    CFuzzyDiscreteSet set(2, degrees, 0, 1);
    // The temporary mark is not carried over to a copy.
    set.setTemp();
    CFuzzyDiscreteSet copy(set);
    EXPECT_EQ(copy.isTemp(), 0);
    EXPECT_NE(copy.m_universe, set.m_universe);
    EXPECT_NE(copy.m_membNum, set.m_membNum);
    EXPECT_NE(copy.m_membDeg, set.m_membDeg);
    copy.m_membDeg[0] = 0.7;
    EXPECT_EQ(set.m_membDeg[0], 0.1);
    EXPECT_TRUE(*copy.m_universe == *set.m_universe);
}

TEST(DiscreteSet, AssignmentFromAKeptSetCopiesAndSelfAssignmentIsHarmless)
{
    const double a[] = {0.1, 0.2, 0.3};
    const double b[] = {1, 0};
    CFuzzyDiscreteSet target(3, a, 0, 1);
    CFuzzyDiscreteSet source(2, b, -1, 1);
    target = source;
    EXPECT_EQ(target.m_totalMembNum, 2);
    EXPECT_EQ(target.m_universe->m_bounds[0].low, -1);
    EXPECT_NE(target.m_membDeg, source.m_membDeg);
    target.m_membDeg[0] = 0.5;
    EXPECT_EQ(source.m_membDeg[0], 1);

    target = target;
    EXPECT_EQ(target.m_membDeg[0], 0.5);
    EXPECT_EQ(target.m_totalMembNum, 2);
}

TEST(DiscreteSet, SubsetComparison)
{
    const double a[] = {0, 0.5, 1};
    const double b[] = {0.2, 0.5, 1};
    const double c[] = {0.2, 0.4, 1};
    CFuzzyDiscreteSet setA(3, a, 0, 1), setA2(3, a, 0, 1), setB(3, b, 0, 1), setC(3, c, 0, 1);
    CFuzzyDiscreteSet otherUniverse(3, a, 0, 2), otherCount(4, nullptr, 0, 1);
    // otherCount gets zero-filled degrees so that it differs from setA only in its sample count.
    otherCount.allocDegrees();
    struct Case {
        CFuzzyDiscreteSet* x;
        CFuzzyDiscreteSet* y;
        int result;
    };
    // 0 means equal, 1 means the first is at or below the second everywhere, -1 means the reverse,
    // and -100 means incomparable (setA is below setC at sample 0 and above it at sample 1) or a
    // different universe or sample count.
    const Case cases[] = {
        {&setA, &setA2, 0},
        {&setA, &setB, 1},
        {&setB, &setA, -1},
        {&setA, &setC, -100},
        {&setA, &otherUniverse, -100},
        {&setA, &otherCount, -100},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.x->isFuzzySubset(k.y), k.result) << "case " << &k - cases;

    // A set against its pointwise maximum with another.
    double maxDegrees[3];
    for (int i = 0; i < 3; ++i)
        maxDegrees[i] = std::max(a[i], c[i]);
    CFuzzyDiscreteSet maximum(3, maxDegrees, 0, 1);
    EXPECT_EQ(setA.isFuzzySubset(&maximum), 1);
    EXPECT_EQ(maximum.isFuzzySubset(&setC), -1);
}

TEST(DiscreteSet, AlphaCutIsTheUnitInterval)
{
    const double degrees[] = {0, 1};
    CFuzzyDiscreteSet set(2, degrees, 5, 10);
    // The cut comes back as the single interval [0, 1] even though the universe is [5, 10].
    CAlphaCut cut = set.getACut(0.5);
    ASSERT_EQ(cut.m_intervalsN, 1);
    EXPECT_EQ(cut.intervalBounds(1, 1).low, 0);
    EXPECT_EQ(cut.intervalBounds(1, 1).high, 1);
}

TEST(DiscreteSet, TextForm)
{
    std::vector<double> degrees(12);
    for (int i = 0; i < 12; ++i)
        degrees[i] = i / 11.0;
    CFuzzyDiscreteSet set(12, degrees.data(), 0, 2.5);
    std::ostringstream os;
    os << set << 1.23456789;
    // The bounds come first, then degrees to three decimals, ten per line, each followed by a
    // space. The stream's own precision is left intact, so the next double prints with the default
    // six digits.
    EXPECT_EQ(os.str(), "low = 0  high = 2.5\n"
                        "0.000 0.091 0.182 0.273 0.364 0.455 0.545 0.636 0.727 0.818 \n"
                        "0.909 1.000 \n"
                        "1.23457");

    CUniverse universe(0, 1, 2);
    int counts[] = {1, 2};
    const double two[] = {0.5, 0.25};
    CFuzzyDiscreteSet plane(counts, two, universe);
    std::ostringstream planeText;
    planeText << plane;
    // A set over several dimensions prints its degrees without a bounds line.
    EXPECT_EQ(planeText.str(), "0.500 0.250 \n");
}

TEST(DiscreteSetDeath, AssertionsNameTheirConditions)
{
    // Bounds must be strictly increasing; equal bounds are refused as well.
    EXPECT_DEATH(CFuzzyDiscreteSet(3, nullptr, 1, 1), assertion_text("univLow < univHigh"));
    EXPECT_DEATH(CFuzzyDiscreteSet(3, nullptr, 2, 1), assertion_text("univLow < univHigh"));

    const double degrees[] = {0, 1, 0};
    CFuzzyDiscreteSet set(3, degrees, 0, 1);
    int beyond = 3;
    EXPECT_DEATH(set.getMembDegI(&beyond), assertion_text("index[i] < m_membNum[i]"));
    int negative = -1;
    EXPECT_DEATH(set.getMembDegI(&negative), assertion_text("index[i] >= 0"));
    const char* range = "m_universe->m_bounds->low <= *member && *member <= m_universe->m_bounds->high";
    // There is no tolerance: a value just above the high bound is asserted against.
    double above = 1.0000001, below = -0.1;
    EXPECT_DEATH(set.getMembDeg(&above), assertion_text(range));
    EXPECT_DEATH(set.getMembDeg(&below), assertion_text(range));

    CUniverse universe(0, 1, 2);
    int counts[] = {2, 2};
    const double four[] = {0, 0, 0, 1};
    CFuzzyDiscreteSet plane(counts, four, universe);
    const char* oneDim = "m_universe->m_dim == 1";
    // Support bounds and the alpha cut are defined only for one dimension.
    EXPECT_DEATH(plane.getLeftSuppI(), assertion_text(oneDim));
    EXPECT_DEATH(plane.getRightSuppI(), assertion_text(oneDim));
    EXPECT_DEATH(plane.getACut(0.5), assertion_text(oneDim));
    const double outside[] = {-0.6, 0}; // rounds to index -1
    EXPECT_DEATH(plane.getMembDeg(outside), assertion_text("index[i] >= 0"));
}

} // namespace
