/*
 * Tests how a CFuzzySet is sampled into a CFuzzyDiscreteSet, and its one-dimensional universe
 * accessors. RecordingSet stands in for a continuous set: every getMembDeg call appends the
 * queried point to points, so the tests can see where, and in which order, getDiscretization
 * samples. Its degree is the mean relative position of the point, which makes each stored degree
 * predictable. The death tests check the assertions on fewer than two samples and on accessors
 * used with more than one dimension.
 */
#include "fuzzy/fuzzyset.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "fuzzy/discrete_set.h"
#include "tests/fuzzy/assert_text.h"

namespace
{

// A set that records where it is asked for degrees; its degree is the sum of
// the coordinates' relative positions in their dimensions, over the number of
// dimensions.
class RecordingSet : public CFuzzySet
{
  public:
    // The set gets its own heap copy of the universe, so the temporary passed in may go away.
    explicit RecordingSet(const CUniverse& universe) { m_universe = new CUniverse(universe); }
    double getMembDeg(const double* member) const override
    {
        // points is mutable because getMembDeg is const.
        std::vector<double> point(member, member + m_universe->m_dim);
        points.push_back(point);
        double sum = 0;
        for (int j = 0; j < m_universe->m_dim; ++j) {
            const TInterval& b = m_universe->m_bounds[j];
            // For example, over [0, 1] × [10, 20] the point (0.5, 20) gives (0.5 + 1) / 2 = 0.75.
            sum += (member[j] - b.low) / (b.high - b.low);
        }
        return sum / m_universe->m_dim;
    }
    CAlphaCut getACut(double) const override { return CAlphaCut(0.0, 1.0); }

    mutable std::vector<std::vector<double>> points;
};

// Eleven samples over [0, 1] give a step of 0.1, so sample k sits at k / 10. The ends are compared
// exactly. The sampled set has a universe equal to the source's but stored as a separate object.
TEST(Discretization, ElevenSamplesOverTheUnitIntervalEndExactlyAtOne)
{
    RecordingSet set(CUniverse(0, 1, 1));
    int n = 11;
    std::unique_ptr<CFuzzyDiscreteSet> sampled(set.getDiscretization(&n));
    ASSERT_EQ(set.points.size(), 11u);
    for (int k = 0; k < 11; ++k)
        EXPECT_DOUBLE_EQ(set.points[k][0], k / 10.0);
    EXPECT_EQ(set.points[10][0], 1.0);
    EXPECT_EQ(set.points[0][0], 0.0);
    EXPECT_EQ(sampled->m_totalMembNum, 11);
    EXPECT_EQ(sampled->m_membNum[0], 11);
    EXPECT_EQ(sampled->isTemp(), 0);
    EXPECT_TRUE(*sampled->m_universe == *set.m_universe);
    EXPECT_NE(sampled->m_universe, set.m_universe);
    EXPECT_DOUBLE_EQ(sampled->m_membDeg[3], 0.3);
    EXPECT_EQ(sampled->m_membDeg[10], 1.0);
}

TEST(Discretization, TheLastSampleIsPutBackOnTheUpperBound)
{
    // Over [0.1, 0.9] with 4 samples, 3 * 0.8 / 3 + 0.1 rounds above 0.9.
    const double low = 0.1, high = 0.9;
    const int n = 4;
    // volatile makes the sum go through a stored double; the assertion after it stops the test if
    // the sum no longer lands above high.
    volatile double naive = (n - 1) * (high - low) / (n - 1) + low;
    ASSERT_GT(naive, high) << "the case no longer shows the rounding";

    RecordingSet set(CUniverse(low, high, 1));
    std::unique_ptr<CFuzzyDiscreteSet> sampled(set.getDiscretization(&n));
    ASSERT_EQ(set.points.size(), 4u);
    EXPECT_EQ(set.points[3][0], high);
    // The sampled set can be read at its own last sample point.
    double x = set.points[3][0];
    // The stored last sample point sits on the grid, so reading it gives back the stored degree.
    EXPECT_EQ(sampled->getMembDeg(&x), sampled->m_membDeg[3]);
}

// The first dimension varies fastest: with 3 × 2 samples, index 4 is (0.5, 20), so its degree is
// 0.75. getMembDegI({1, 1}) reaches the same element, as 1 + 1 · 3 = 4.
TEST(Discretization, SeveralDimensionsInStorageOrder)
{
    TInterval bounds[] = {{0, 1}, {10, 20}};
    RecordingSet set(CUniverse(bounds, 2));
    int counts[] = {3, 2};
    std::unique_ptr<CFuzzyDiscreteSet> sampled(set.getDiscretization(counts));
    ASSERT_EQ(sampled->m_totalMembNum, 6);
    const double expected[6][2] = {{0, 10}, {0.5, 10}, {1, 10}, {0, 20}, {0.5, 20}, {1, 20}};
    ASSERT_EQ(set.points.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(set.points[i][0], expected[i][0]) << i;
        EXPECT_EQ(set.points[i][1], expected[i][1]) << i;
    }
    EXPECT_DOUBLE_EQ(sampled->m_membDeg[4], (0.5 + 1) / 2);
    int index[] = {1, 1};
    EXPECT_DOUBLE_EQ(sampled->getMembDegI(index), 0.75);
}

// Five samples over [-2, 2] meet the set's own grid and copy its degrees. With 9 samples the step
// is 0.5, so sample 3 at -0.5 falls halfway between 0.2 and 1, and 0.6 is expected.
TEST(Discretization, SamplingADiscreteSetKeepsItsDegreesOnTheSameGrid)
{
    const double degrees[] = {0, 0.2, 1, 0.4, 0};
    CFuzzyDiscreteSet set(5, degrees, -2, 2);
    int n = 5;
    std::unique_ptr<CFuzzyDiscreteSet> again(set.getDiscretization(&n));
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(again->m_membDeg[i], degrees[i]);
    n = 9;
    std::unique_ptr<CFuzzyDiscreteSet> finer(set.getDiscretization(&n));
    EXPECT_DOUBLE_EQ(finer->m_membDeg[3], 0.6);
    EXPECT_DOUBLE_EQ(finer->m_membDeg[8], 0);
}

TEST(FuzzySet, UniverseAccessorsOfOneDimension)
{
    // A null degree array is allowed when only the universe bounds are read or changed.
    CFuzzyDiscreteSet set(3, nullptr, 0, 1);
    EXPECT_EQ(set.getLowUniv(), 0);
    EXPECT_EQ(set.getHighUniv(), 1);
    set.changeLowUniv(-1);
    set.changeHighUniv(5);
    EXPECT_EQ(set.getLowUniv(), -1);
    EXPECT_EQ(set.getHighUniv(), 5);
    EXPECT_STREQ(set.getName(), "discrete");
}

TEST(FuzzySetDeath, SamplingNeedsTwoSamplesAndAccessorsOneDimension)
{
    RecordingSet set(CUniverse(0, 1, 1));
    int one = 1;
    EXPECT_DEATH(set.getDiscretization(&one), assertion_text("membNum[i] > 1"));

    RecordingSet plane(CUniverse(0, 1, 2));
    const char* oneDim = "m_universe->m_dim == 1";
    EXPECT_DEATH(plane.getLowUniv(), assertion_text(oneDim));
    EXPECT_DEATH(plane.getHighUniv(), assertion_text(oneDim));
    EXPECT_DEATH(plane.changeLowUniv(0), assertion_text(oneDim));
    EXPECT_DEATH(plane.changeHighUniv(0), assertion_text(oneDim));
}

} // namespace
