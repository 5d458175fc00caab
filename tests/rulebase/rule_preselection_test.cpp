#include "rulebase/rule_preselection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "fuzzy/discrete_set.h"
#include "fuzzy/opers.h"
#include "fuzzy/settings.h"
#include "rulebase/rulebase.h"
#include "tests/fuzzy/assert_text.h"
#include "tests/rulebase/text_bases.h"

namespace
{

using namespace text_bases;

CFuzzyDiscreteSet setOf(const std::vector<double>& degrees, double low = 0, double high = 1)
{
    return CFuzzyDiscreteSet(static_cast<int>(degrees.size()), degrees.data(), low, high);
}

double similarity(const std::vector<double>& a, const std::vector<double>& b)
{
    CFuzzyDiscreteSet x = setOf(a), y = setOf(b);
    CMinTNorm t;
    CNegation neg;
    return SimilarityMeasure(x, y, t, neg);
}

// The meaning of text on antecedent k's grid, as a fuzzy input.
std::unique_ptr<CFuzzyDiscreteSet> inputOf(CRuleBase& rb, int k, std::string text)
{
    auto* settings = dynamic_cast<CBasicSettings*>(rb.getVarSet(k));
    return std::unique_ptr<CFuzzyDiscreteSet>(settings->getDiscreteMeaning(&text[0], rb.getVarDisc(k)));
}

// The ranks written for an input of one text per antecedent; 0 where none.
std::vector<int> ranksFor(CRuleBase& rb, const std::vector<std::string>& texts, int k)
{
    std::vector<std::unique_ptr<CFuzzyDiscreteSet>> sets;
    std::vector<CFuzzyDiscreteSet*> input;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        sets.push_back(inputOf(rb, static_cast<int>(i), texts[i]));
        input.push_back(sets.back().get());
    }
    std::vector<int> ranks(rb.nRules(), 0);
    EXPECT_EQ(PreselectRules(input.data(), rb, k, ranks.data()), 0);
    for (const auto& set : sets)
        EXPECT_FALSE(set->isTemp());
    return ranks;
}

} // namespace

TEST(Similarity, OfSetsOnOneGrid)
{
    struct Case {
        std::vector<double> a, b;
        double similarity;
    };
    const Case cases[] = {
        {{0, 0.5, 1, 0.25}, {0, 0.5, 1, 0.25}, 1},
        {{1, 1, 0, 0}, {0, 0, 0.5, 1}, 0},
        {{1, 1, 0, 0}, {0, 1, 1, 0}, 1.0 / 3},
        {{0.5, 1}, {1, 0.5}, 0.5},
        // A subset: what the larger set has beyond it counts once.
        {{0.5, 0.5, 0}, {1, 1, 0}, 0.5},
        {{0, 0, 0}, {0, 1, 0}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(similarity(c.a, c.b), c.similarity);
        EXPECT_DOUBLE_EQ(similarity(c.b, c.a), c.similarity);
    }
    EXPECT_TRUE(std::isnan(similarity({0, 0, 0}, {0, 0, 0})));
}

TEST(SimilarityDeathTest, SetsOnDifferentGrids)
{
    CMinTNorm t;
    CNegation neg;
    CFuzzyDiscreteSet a = setOf({1, 0}), otherUniverse = setOf({1, 0}, 0, 2), longer = setOf({1, 0, 0});
    EXPECT_DEATH(SimilarityMeasure(a, otherUniverse, t, neg),
                 assertion_text("*(fs1.m_universe) == *(fs2.m_universe)"));
    EXPECT_DEATH(SimilarityMeasure(a, longer, t, neg),
                 assertion_text("fs1.m_totalMembNum == fs2.m_totalMembNum"));
}

TEST(Preselection, RanksByTheFitOfTheAntecedents)
{
    std::unique_ptr<CRuleBase> rb = baseOf({
        {"sm", "sm", "bi"}, // 0
        {"me", "bi", "me"}, // 1: a weaker fit of me, me ...
        {"me", "me", "bi"}, // 2: the best
        {"bi", "me", "sm"}, // 3: ... tied with 1
        {"me", "me", "sm"}, // 4: as good as 2, later
    });
    struct Case {
        int k;
        std::vector<int> ranks;
    };
    const Case cases[] = {
        {1, {0, 0, 1, 0, 0}}, {2, {0, 0, 1, 0, 2}}, {4, {0, 3, 1, 4, 2}},
        {5, {5, 3, 1, 4, 2}}, {0, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ranksFor(*rb, {"me", "me"}, c.k), c.ranks) << "k = " << c.k;
}

TEST(Preselection, OnlyRulesThatCanBeRanked)
{
    // Rule 0 is inactive, rule 2's cell has no meaning, and rule 3's meaning
    // is empty like the input, so its weight is not a number.
    std::unique_ptr<CRuleBase> rb = makeBase(1);
    setRules(*rb, {{"me", "bi"}, {"sm", "bi"}, {"xyz", "sm"}, {"ex sm and ex bi", "me"}, {"bi", "me"}},
             {false, true, true, true, true});
    std::string empty = "ex sm and ex bi";
    auto* settings = dynamic_cast<CBasicSettings*>(rb->getVarSet(0));
    std::unique_ptr<CFuzzyDiscreteSet> nothing(settings->getDiscreteMeaning(&empty[0], rb->getVarDisc(0)));
    ASSERT_EQ(nothing->getSigmaCount(), 0);
    CFuzzyDiscreteSet* input[] = {nothing.get()};
    // More ranks than rules that can be ranked: those are, nothing more is
    // written, and the result is still 0.
    std::vector<int> ranks(rb->nRules(), -7);
    EXPECT_EQ(PreselectRules(input, *rb, 5, ranks.data()), 0);
    EXPECT_EQ(ranks, (std::vector<int>{-7, 1, -7, -7, 2}));

    EXPECT_EQ(ranksFor(*rb, {"me"}, 5), (std::vector<int>{0, 2, 0, 3, 1}));
}
