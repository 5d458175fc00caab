/*
 * Tests the compressed discrete set, which stores degrees only from the first to the last nonzero
 * sample but must read exactly like its full-grid source. That covers single samples, interpolated
 * points, support bounds, sums, text output and subset comparison. The tests also cover
 * conversions between the compressed and full forms through copies and assignments, setDegrees,
 * and the one-dimension restriction.
 */
#include "fuzzy/compressed_set.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "tests/fuzzy/assert_text.h"

namespace
{

class CompressedSet : public ::testing::Test
{
  protected:
    // Support [3, 5] on a grid of 9 samples over [0, 8].
    const double degrees[9] = {0, 0, 0, 0.25, 1, 0.5, 0, 0, 0};
    // Nine samples over [0, 8] put a sample on each integer.
    CFuzzyDiscreteSet source{9, degrees, 0, 8};

    std::string text(const CFuzzyDiscreteSet& set)
    {
        std::ostringstream os;
        os << set;
        return os.str();
    }

    // The set reads exactly as source everywhere on and between its samples.
    void expect_reads_as_source(const CFuzzyDiscreteSet& set)
    {
        ASSERT_EQ(set.m_totalMembNum, 9);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(set.getMembDegI(&i), degrees[i]) << "sample " << i;
        // Steps of 0.125 land between samples, so interpolation must agree with the source, not
        // only the stored points.
        for (double x = 0; x <= 8; x += 0.125)
            EXPECT_EQ(set.getMembDeg(&x), source.getMembDeg(&x)) << "at " << x;
        EXPECT_EQ(set.getLeftSuppI(), 3);
        EXPECT_EQ(set.getRightSuppI(), 5);
        EXPECT_EQ(set.getSigmaCount(), source.getSigmaCount());
        EXPECT_EQ(set.getSquare(), source.getSquare());
        EXPECT_EQ(text(set), text(source));
        // 0 from isFuzzySubset means equal degrees on the same grid.
        EXPECT_EQ(set.isFuzzySubset(&source), 0);
    }
};

TEST_F(CompressedSet, StoresOnlyTheSupportRangeAndReadsAsItsSource)
{
    CCompressedFuzzyDiscreteSet compressed(source);
    EXPECT_EQ(compressed.m_leftSupp, 3);
    EXPECT_EQ(compressed.m_rightSupp, 5);
    // m_membDeg is counted from m_leftSupp: element 0 is sample 3 (0.25) and element 2 is sample 5
    // (0.5), while m_membNum keeps the full count 9.
    EXPECT_EQ(compressed.m_membDeg[0], 0.25);
    EXPECT_EQ(compressed.m_membDeg[2], 0.5);
    EXPECT_EQ(compressed.m_membNum[0], 9);
    EXPECT_FALSE(compressed.holdsFullGrid());
    EXPECT_STREQ(compressed.getName(), "ocmpset");
    int two = 2, six = 6;
    // Samples outside [3, 5] are not stored yet read 0.
    EXPECT_EQ(compressed.getMembDegI(&two), 0);
    EXPECT_EQ(compressed.getMembDegI(&six), 0);
    expect_reads_as_source(compressed);
    EXPECT_EQ(source.m_membDeg[4], 1) << "the source is not changed";
}

TEST_F(CompressedSet, AnAllZeroSetStoresNothingAndReadsZero)
{
    const double zeros[4] = {0, 0, 0, 0};
    CFuzzyDiscreteSet empty(4, zeros, 0, 1);
    CCompressedFuzzyDiscreteSet compressed(empty);
    // Without any nonzero degree nothing is allocated, and the support bounds follow the full-grid
    // empty convention: left is the count 4, right is -1.
    EXPECT_EQ(compressed.m_membDeg, nullptr);
    EXPECT_EQ(compressed.getRightSuppI(), -1);
    EXPECT_EQ(compressed.getLeftSuppI(), 4);
    for (double x = 0; x <= 1; x += 0.25)
        EXPECT_EQ(compressed.getMembDeg(&x), 0);
    EXPECT_EQ(compressed.getSigmaCount(), 0);
    EXPECT_EQ(text(compressed), text(empty));
}

TEST_F(CompressedSet, CopiesOfEveryKindKeepTheDegrees)
{
    CCompressedFuzzyDiscreteSet compressed(source);
    CCompressedFuzzyDiscreteSet again(compressed);
    // The copy owns separate degree storage.
    EXPECT_NE(again.m_membDeg, compressed.m_membDeg);
    EXPECT_EQ(again.m_leftSupp, 3);
    expect_reads_as_source(again);

    // A full-grid copy of a compressed set has every degree.
    CFuzzyDiscreteSet full(static_cast<CFuzzyDiscreteSet&>(compressed));
    EXPECT_TRUE(full.holdsFullGrid());
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(full.m_membDeg[i], degrees[i]);
    expect_reads_as_source(full);
}

TEST_F(CompressedSet, AssignmentKeepsEachSideInItsOwnForm)
{
    CCompressedFuzzyDiscreteSet compressed(source);

    // A full-grid set assigned a kept compressed set expands it.
    const double other[3] = {1, 1, 1};
    CFuzzyDiscreteSet full(3, other, 0, 1);
    full = compressed;
    EXPECT_TRUE(full.holdsFullGrid());
    expect_reads_as_source(full);
    // Sample 8 lies beyond the old three-sample grid and was never in the compressed range, yet it
    // reads 0.
    EXPECT_EQ(full.m_membDeg[8], 0);

    // A compressed set assigned a full-grid set compresses it.
    CCompressedFuzzyDiscreteSet target(full);
    const double wider[9] = {0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0};
    CFuzzyDiscreteSet wide(9, wider, 0, 8);
    target = wide;
    EXPECT_EQ(target.m_leftSupp, 1);
    EXPECT_EQ(target.m_rightSupp, 7);
    // Support 1 to 7 holds seven degrees of 0.5: 7 × 0.5 = 3.5.
    EXPECT_DOUBLE_EQ(target.getSigmaCount(), 3.5);
    target = compressed;
    expect_reads_as_source(target);
    // Self-assignment must keep the compressed degrees intact.
    target = target;
    expect_reads_as_source(target);
}

TEST_F(CompressedSet, SetDegreesTakesAFullGrid)
{
    CCompressedFuzzyDiscreteSet compressed(source);
    const double moved[9] = {0, 0, 0, 0, 0, 0, 0.75, 0.25, 0};
    // setDegrees reads a full grid of nine, then keeps only samples 6 to 7; nullptr drops every
    // degree.
    compressed.setDegrees(moved);
    EXPECT_EQ(compressed.getLeftSuppI(), 6);
    EXPECT_EQ(compressed.getRightSuppI(), 7);
    int seven = 7, four = 4;
    EXPECT_EQ(compressed.getMembDegI(&seven), 0.25);
    EXPECT_EQ(compressed.getMembDegI(&four), 0);
    compressed.setDegrees(nullptr);
    EXPECT_EQ(compressed.getRightSuppI(), -1);
    EXPECT_EQ(compressed.getMembDegI(&seven), 0);
}

TEST(CompressedSetDeath, OnlyOneDimensionCanBeCompressed)
{
    CUniverse universe(0, 1, 2);
    int counts[] = {2, 2};
    const double degrees[] = {0, 1, 0, 0};
    CFuzzyDiscreteSet plane(counts, degrees, universe);
    // A two-dimensional set cannot be compressed.
    EXPECT_DEATH(CCompressedFuzzyDiscreteSet{plane}, assertion_text("f.m_universe->m_dim == 1"));
}

} // namespace
