/*
 * Tests the temporary mark of fuzzy sets, which is set by setTemp and cleared by clrTemp. When a
 * set marked temporary is assigned, the target takes over its storage and universe and then
 * deletes the source. A kept source is copied instead and left alone. Counted wraps a set type and
 * counts destructor calls, so each deletion can be checked. A compressed source expands into a
 * full grid, and a compressed target compresses taken storage in place.
 */
#include <gtest/gtest.h>

#include "fuzzy/compressed_set.h"
#include "fuzzy/discrete_set.h"

namespace
{

// Counts how often sets of this kind are destroyed.
template <class Base> class Counted : public Base
{
  public:
    // Passes the constructor arguments on to the wrapped set type.
    template <class... Args> explicit Counted(Args&&... args) : Base(args...) {}
    ~Counted() override { ++deaths; }
    static int deaths;
};
template <class Base> int Counted<Base>::deaths = 0;

using CountedSet = Counted<CFuzzyDiscreteSet>;
using CountedCompressed = Counted<CCompressedFuzzyDiscreteSet>;

class TemporaryResult : public ::testing::Test
{
  protected:
    // deaths is static and shared across tests, so it is reset before each one.
    void SetUp() override { CountedSet::deaths = CountedCompressed::deaths = 0; }
    // Five degrees with a peak of 1 at index 2 and nonzero support at indices 1 to 3.
    const double degrees[5] = {0, 0.25, 1, 0.5, 0};
};

TEST_F(TemporaryResult, SetsStartKept)
{
    CFuzzyDiscreteSet set(5, degrees, 0, 1);
    EXPECT_EQ(set.isTemp(), 0);
    set.setTemp();
    EXPECT_EQ(set.isTemp(), 1);
    set.clrTemp();
    EXPECT_EQ(set.isTemp(), 0);
}

TEST_F(TemporaryResult, AssigningATemporaryTakesItsStorageAndDeletesItOnce)
{
    CFuzzyDiscreteSet target(2, nullptr, 0, 1);
    // Allocated on the heap and never deleted here, because assigning it deletes it.
    auto* temporary = new CountedSet(5, degrees, -1.0, 1.0);
    temporary->setTemp();
    double* storage = temporary->m_membDeg;
    CUniverse* universe = temporary->m_universe;

    target = *temporary;
    EXPECT_EQ(CountedSet::deaths, 1);
    EXPECT_EQ(target.m_membDeg, storage);
    // Taking the universe moves the scale as well, so the target's lower end becomes -1.
    EXPECT_EQ(target.m_universe, universe);
    EXPECT_EQ(target.m_totalMembNum, 5);
    EXPECT_EQ(target.m_membDeg[2], 1);
    EXPECT_EQ(target.getLowUniv(), -1);
}

TEST_F(TemporaryResult, AssigningAKeptSetLeavesItAlone)
{
    CFuzzyDiscreteSet target(2, nullptr, 0, 1);
    {
        CountedSet kept(5, degrees, 0.0, 1.0);
        target = kept;
        EXPECT_EQ(CountedSet::deaths, 0);
        EXPECT_NE(target.m_membDeg, kept.m_membDeg);
        // Changing the source after the copy leaves the target's own array unchanged.
        kept.m_membDeg[2] = 0.75;
        EXPECT_EQ(target.m_membDeg[2], 1);
    }
    EXPECT_EQ(CountedSet::deaths, 1); // by its own scope only
    EXPECT_EQ(target.isTemp(), 0);
}

TEST_F(TemporaryResult, SelfAssignmentOfATemporaryDeletesNothing)
{
    auto* temporary = new CountedSet(5, degrees, 0.0, 1.0);
    temporary->setTemp();
    *temporary = *temporary;
    EXPECT_EQ(CountedSet::deaths, 0);
    EXPECT_EQ(temporary->m_membDeg[1], 0.25);
    delete temporary;
    EXPECT_EQ(CountedSet::deaths, 1);
}

TEST_F(TemporaryResult, ATemporaryCompressedSetExpandsIntoAFullGrid)
{
    CFuzzyDiscreteSet full(5, degrees, 0, 1);
    auto* temporary = new CountedCompressed(full);
    temporary->setTemp();
    CFuzzyDiscreteSet target;
    target = *temporary;
    EXPECT_EQ(CountedCompressed::deaths, 1);
    ASSERT_EQ(target.m_totalMembNum, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(target.m_membDeg[i], degrees[i]) << i;
    EXPECT_EQ(target.isFuzzySubset(&full), 0);
}

TEST_F(TemporaryResult, ACompressedKeeperCompressesATemporaryInPlace)
{
    CFuzzyDiscreteSet full(5, degrees, 0, 1);
    CCompressedFuzzyDiscreteSet keeper(full);
    const double other[5] = {0.5, 0, 0, 0, 0};
    auto* temporary = new CountedSet(5, other, 0.0, 1.0);
    temporary->setTemp();
    double* storage = temporary->m_membDeg;
    keeper = *temporary;
    EXPECT_EQ(CountedSet::deaths, 1);
    EXPECT_EQ(keeper.m_membDeg, storage);
    EXPECT_EQ(keeper.getLeftSuppI(), 0);
    // Only index 0 is nonzero in the new degrees, so the support collapses to the single index 0.
    EXPECT_EQ(keeper.getRightSuppI(), 0);
    int zero = 0, one = 1;
    EXPECT_EQ(keeper.getMembDegI(&zero), 0.5);
    EXPECT_EQ(keeper.getMembDegI(&one), 0);

    // An all-zero temporary leaves the keeper empty.
    const double zeros[5] = {0, 0, 0, 0, 0};
    auto* empty = new CountedSet(5, zeros, 0.0, 1.0);
    empty->setTemp();
    keeper = *empty;
    EXPECT_EQ(CountedSet::deaths, 2);
    EXPECT_EQ(keeper.getRightSuppI(), -1);
    EXPECT_EQ(keeper.m_membDeg, nullptr);
}

TEST_F(TemporaryResult, AKeeperTakesOverBySwappingInACompressedCopy)
{
    // The rule cell's way: clear the mark, keep, compress, free the original.
    auto* meaning = new CountedSet(5, degrees, 0.0, 1.0);
    meaning->setTemp();
    meaning->clrTemp();
    auto* kept = new CCompressedFuzzyDiscreteSet(*meaning);
    delete meaning;
    EXPECT_EQ(CountedSet::deaths, 1);
    double x = 0.5;
    // On a grid of 5 over [0, 1], x = 0.5 falls on index 2, whose degree is 1.
    EXPECT_EQ(kept->getMembDeg(&x), 1);
    EXPECT_EQ(kept->getRightSuppI(), 3);
    CFuzzySet* asSet = kept;
    // Deleting through a CFuzzySet pointer frees the compressed set's storage only because the
    // destructor is virtual.
    delete asSet; // through the base: frees everything (checked by the sanitizer build)
}

} // namespace
