/*
 * Tests a per-thread memo of learned rule bases. learned_rulebase hands back the rule base it
 * learned before for a bit-identical matrix, and learns anew for any other bits or shape. It keeps
 * at most remembered_rulebases entries, dropping them in the order they were learned. It stores
 * nothing when learning throws, and each thread has its own memo. SetUp and TearDown call
 * forget_learned_rulebases, so no test finds another's entries.
 */
#include "forecast/learned_rulebase_memo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <thread>

#include "rulebase/rulebase.h"

using namespace wexal;

namespace
{

// Rows (x, x^2 + shift) for x = 0..9: learnable, and different per shift.
doubleMatrix rows_with(double shift)
{
    // For shift 1, row 3 is (3, 10) and row 9 is (9, 82). No two shifts give the same matrix, so
    // each shift forces its own learning.
    doubleMatrix m(10, 2);
    for (std::size_t i = 0; i < 10; ++i) {
        m(i, 0) = static_cast<double>(i);
        m(i, 1) = static_cast<double>(i * i) + shift;
    }
    return m;
}

class LearnedRulebaseMemo : public ::testing::Test
{
  protected:
    // Clearing before and after matters because the memo outlives a test on the test thread;
    // without it, the eviction counts in OnlyTheLastLearnedAreRemembered would be off.
    void SetUp() override { forget_learned_rulebases(); }
    void TearDown() override { forget_learned_rulebases(); }
};

} // namespace

TEST_F(LearnedRulebaseMemo, TheSameMatrixSharesOneRuleBase)
{
    const yasper::ptr<CRuleBase> first = learned_rulebase(rows_with(1));
    const yasper::ptr<CRuleBase> again = learned_rulebase(rows_with(1));
    EXPECT_EQ(first.get(), again.get());
    EXPECT_GT(first->nRules(), 0);
}

TEST_F(LearnedRulebaseMemo, AnyOtherBitOrShapeLearnsAnew)
{
    const doubleMatrix base = rows_with(1);
    const yasper::ptr<CRuleBase> first = learned_rulebase(base);

    doubleMatrix nudged = base;
    // One step up from 82 changes only the last bits of a single cell, so the memo must compare
    // bits rather than round.
    nudged(9, 1) = std::nextafter(nudged(9, 1), 1000.0);
    doubleMatrix fewer(9, 2);
    for (std::size_t i = 0; i < 9; ++i)
        for (std::size_t j = 0; j < 2; ++j)
            fewer(i, j) = base(i, j);
    doubleMatrix signedZero = base;
    // -0.0 equals 0.0 as a double but differs in its sign bit; expecting a new base shows the key
    // is the raw bits.
    signedZero(0, 0) = -0.0;

    // Each of these learnings takes a memo slot, but there are three and the base matrix was
    // learned first, so it is not yet pushed out.
    for (const doubleMatrix* other : {&nudged, &fewer, &signedZero})
        EXPECT_NE(learned_rulebase(*other).get(), first.get());
    // The first is still remembered.
    EXPECT_EQ(learned_rulebase(base).get(), first.get());
}

TEST_F(LearnedRulebaseMemo, OnlyTheLastLearnedAreRemembered)
{
    const yasper::ptr<CRuleBase> oldest = learned_rulebase(rows_with(0));
    const yasper::ptr<CRuleBase> second = learned_rulebase(rows_with(1));
    // Shifts 2 .. remembered_rulebases - 1 fill the memo exactly: shifts 0 and 1 are the oldest
    // two of remembered_rulebases entries.
    for (std::size_t k = 2; k < remembered_rulebases; ++k)
        learned_rulebase(rows_with(static_cast<double>(k)));
    // This lookup of shift 0 does not refresh it: the next learning still evicts it, so eviction
    // follows the order of learning, not of use.
    EXPECT_EQ(learned_rulebase(rows_with(0)).get(), oldest.get());
    // One more learning pushes out the first learned, and only that one.
    learned_rulebase(rows_with(1000));
    EXPECT_EQ(learned_rulebase(rows_with(1)).get(), second.get());
    EXPECT_NE(learned_rulebase(rows_with(0)).get(), oldest.get());
}

TEST_F(LearnedRulebaseMemo, AFailedLearningIsNotRemembered)
{
    doubleMatrix bad = rows_with(1);
    bad(3, 1) = std::numeric_limits<double>::infinity();
    // The second call throwing again shows no half-learned base was kept for this matrix.
    EXPECT_THROW(learned_rulebase(bad), std::domain_error);
    EXPECT_THROW(learned_rulebase(bad), std::domain_error);
}

TEST_F(LearnedRulebaseMemo, EachThreadRemembersItsOwn)
{
    // A rule base changes as it infers, so no thread may be handed another's.
    const yasper::ptr<CRuleBase> here = learned_rulebase(rows_with(1));
    yasper::ptr<CRuleBase> there, thereAgain;
    // The lambda writes there and thereAgain by reference; join orders those writes before the
    // checks below read them.
    std::thread other([&] {
        there = learned_rulebase(rows_with(1));
        thereAgain = learned_rulebase(rows_with(1));
        forget_learned_rulebases();
    });
    other.join();
    EXPECT_NE(there.get(), here.get());
    EXPECT_EQ(thereAgain.get(), there.get());
    // The other thread's forgetting leaves this one's memo alone.
    EXPECT_EQ(learned_rulebase(rows_with(1)).get(), here.get());
}
