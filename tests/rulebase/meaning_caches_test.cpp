// The engine keeps meanings it would otherwise rebuild again and again: the
// evaluative settings keep the meaning of every term for the term search, the
// evaluation samples quadratic sets directly, and a rule base hands the
// meanings of texts that come back over to the values that replace the old
// ones. Whatever is kept must equal what a fresh computation gives, also
// after the parameters it was built from change.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fuzzy/compressed_set.h"
#include "fuzzy/discrete_set.h"
#include "fuzzy/linguistic_settings.h"
#include "fuzzy/parametric_sets.h"
#include "fuzzy/syntax_error.h"
#include "fuzzy/universe.h"
#include "rulebase/rulebase.h"
#include "rulebase/rules.h"
#include "tests/fuzzy/assert_text.h"
#include "tests/fuzzy/set_degrees.h"
#include "tests/rulebase/learning_base.h"

namespace
{

// The message of the engine's syntax error that f throws; empty for none.
template <class F> std::string syntaxError(F f)
{
    try {
        f();
    } catch (ESyntax* e) {
        std::unique_ptr<ESyntax> owned(e);
        return e->m_message ? e->m_message : "(no message)";
    }
    return "";
}

// Base parameters other than the defaults for which every meaning is valid,
// with the default hedge constants as well as with their own.
const ATBasePar otherParameters{0.04, 0.95, 0.3, 0.41};

std::string found(CLinguisticSettings& s, double x, int mode, bool second)
{
    CLingTerm record(-10, -1, 0, 0);
    if (second)
        s.findSuitableTerm2(x, &record, mode);
    else
        s.findSuitableTerm(x, &record, mode);
    std::string text;
    record.lingTerm2str(text);
    return text;
}

// Compares the answers of settings used before a change with those of
// settings that only ever knew the new state; returns how many answers differ
// from those of reference, so that a test can check that the change mattered.
int expectSameSearch(CLinguisticSettings& used, CLinguisticSettings& fresh, CLinguisticSettings& reference)
{
    int changed = 0;
    for (bool second : {false, true})
        for (int mode : {0, 1, 3, 4})
            for (int k = 0; k <= 200; ++k) {
                const double x = k * 0.05;
                const std::string want = found(fresh, x, mode, second);
                EXPECT_EQ(found(used, x, mode, second), want)
                    << "x " << x << " mode " << mode << (second ? " (2)" : "");
                changed += want != found(reference, x, mode, second);
            }
    return changed;
}

Rules rulesOf(const std::vector<std::vector<std::string>>& rows)
{
    Rules rules(false);
    for (const std::vector<std::string>& row : rows) {
        Rule rule(true);
        rule.terms = row;
        rules.insert(rule);
    }
    return rules;
}

// The rules replaced through the row table, the meanings left to the next
// update.
void rebuildOnly(CRuleBase& rb, const std::vector<std::vector<std::string>>& rows)
{
    std::vector<std::string> cells;
    for (const std::vector<std::string>& row : rows) {
        cells.push_back("1");
        cells.insert(cells.end(), row.begin(), row.end());
    }
    std::vector<char*> table;
    for (std::string& cell : cells)
        table.push_back(cell.data());
    rb.rebuildPool2(table.data(), static_cast<int>(rows.size()));
}

// Every value of the pool holds the meaning that its settings give its text
// now, compressed unless it is empty.
void expectFreshMeanings(const CRuleBase& rb)
{
    for (int p = 0; p < rb.m_pool.GetSize(); ++p) {
        const auto* value = dynamic_cast<const CFuzValue*>(rb.m_pool.GetAt(p));
        ASSERT_NE(value, nullptr) << p;
        ASSERT_NE(value->m_meaning, nullptr) << value->m_expression;
        auto* settings = dynamic_cast<CBasicSettings*>(rb.getVarSet(value->m_varIndex));
        ASSERT_NE(settings, nullptr);
        std::unique_ptr<CFuzzyDiscreteSet> fresh(
            settings->getDiscreteMeaning(value->m_expression, rb.getVarDisc(value->m_varIndex)));
        EXPECT_EQ(degreesOf(*value->m_meaning), degreesOf(*fresh)) << value->m_expression;
        // Contexts of one polarity share their samples: only the universe
        // tells a meaning of another context apart.
        EXPECT_EQ(value->m_meaning->m_universe->m_bounds[0].low, fresh->m_universe->m_bounds[0].low)
            << value->m_expression;
        EXPECT_EQ(value->m_meaning->m_universe->m_bounds[0].high, fresh->m_universe->m_bounds[0].high)
            << value->m_expression;
        const bool compressed = dynamic_cast<const CCompressedFuzzyDiscreteSet*>(value->m_meaning) != nullptr;
        EXPECT_EQ(compressed, fresh->getRightSuppI() != -1) << value->m_expression;
    }
}

const std::vector<std::vector<std::string>> firstRules = {
    {"ml sm", "ze", "bi"}, {"ve bi", "-ml sm", "about 3"}, {"me", "+ro sm", "ml sm"}};
const std::vector<std::vector<std::string>> secondRules = {{"ve bi", "ze", "me"},
                                                           {"ml sm", "-ml sm", "about 3"},
                                                           {"ml sm", "+ro sm", "bi"},
                                                           {"qr bi", "no sm", "ml sm"}};

} // namespace

TEST(MeaningCaches, TermSearchFollowsNewBaseParameters)
{
    CLinguisticSettings used(0, 10), fresh(0, 10), defaults(0, 10);
    // The search has run, so whatever it keeps stems from the defaults.
    EXPECT_EQ(expectSameSearch(used, fresh, defaults), 0);

    // The table moves at once, the hedge constants stay.
    used.setATBasePar(otherParameters);
    fresh.setATBasePar(otherParameters);
    CLinguisticSettings tableOnly(0, 10);
    tableOnly.setATBasePar(otherParameters);
    EXPECT_GT(expectSameSearch(used, tableOnly, defaults), 0);

    // Then the hedge constants follow.
    CLinguisticSettings withConstants(0, 10);
    withConstants.setATBasePar(otherParameters);
    withConstants.recomputeModifConsts();
    used.recomputeModifConsts();
    EXPECT_GT(expectSameSearch(used, withConstants, tableOnly), 0);
    EXPECT_EQ(expectSameSearch(fresh, tableOnly, tableOnly), 0);
}

TEST(MeaningCaches, TermSearchThrowsWhereTheNewParametersGiveNoMeaning)
{
    // A centre below the kernel of medium crosses that kernel: every medium
    // candidate has no valid meaning, the search reports it as getMeaning does.
    CLinguisticSettings s(0, 10);
    CLingTerm record(-10, -1, 0, 0);
    s.findSuitableTerm(5, &record, 3);
    s.setATBasePar(ATBasePar{0.05, 0.94, 0.2, 0.3});
    const char* const invalid = "parameters of evaluative expressions give no valid meaning";
    EXPECT_EQ(syntaxError([&] { delete s.getMeaning(atMedium, HEDGE_NONE); }), invalid);
    EXPECT_EQ(syntaxError([&] { s.findSuitableTerm(3.5, &record, 3); }), invalid);
    // Back to the defaults, the search works again.
    s.setATBasePar(ATBasePar{0.05, 0.94, 0.304, 0.4});
    s.findSuitableTerm(5, &record, 3);
    std::string text;
    record.lingTerm2str(text);
    EXPECT_EQ(text, "vr bi");
}

TEST(MeaningCaches, EvaluatedTermsEqualTheSampledMeanings)
{
    // Every form of every term with every hedge, on contexts of both
    // polarities: the evaluation samples exactly as getDiscretization does.
    const TInterval contexts[] = {{0, 10}, {-10, 10}, {2, 6}};
    for (const TInterval& context : contexts) {
        CLinguisticSettings s(context.low, context.high);
        s.setATBasePar(otherParameters);
        s.recomputeModifConsts();
        for (int n : {2, 11, 301})
            for (int code = 0; code < 12; ++code)
                for (int hedge = HEDGE_NONE; hedge < 8; ++hedge) {
                    std::string text = code >= 8 ? "-" : code >= 4 ? "+" : "";
                    if (hedge >= 0)
                        text += std::string(CLingVocabulary::modifAbbrevs[hedge]) + " ";
                    text += CLingVocabulary::atTermAbbrevs[code % 4];
                    const std::string where = text + " on [" + std::to_string(context.low) + ", " +
                                              std::to_string(context.high) + "], n " + std::to_string(n);
                    std::unique_ptr<CFuzzyQuadraticSet> meaning;
                    try {
                        meaning.reset(s.getMeaning(static_cast<atTerms>(code), hedge));
                    } catch (ESyntax* e) {
                        delete e;
                        EXPECT_NE(syntaxError([&] { delete s.getDiscreteMeaning(text.data(), n); }), "")
                            << where;
                        continue;
                    }
                    std::unique_ptr<CFuzzyDiscreteSet> want(meaning->getDiscretization(&n));
                    std::unique_ptr<CFuzzyDiscreteSet> got(s.getDiscreteMeaning(text.data(), n));
                    ASSERT_EQ(got->m_totalMembNum, n) << where;
                    EXPECT_EQ(degreesOf(*got), degreesOf(*want)) << where;
                }
        for (const char* number : {"3", "-2.5", "5.999", "10", "2"}) {
            std::string text = std::string("about ") + number;
            const double x = std::strtod(number, nullptr);
            if (x < context.low || x > context.high)
                continue;
            std::unique_ptr<CFuzzyQuadraticSet> meaning(s.getFuzzyConst(x));
            int n = 301;
            std::unique_ptr<CFuzzyDiscreteSet> want(meaning->getDiscretization(&n));
            std::unique_ptr<CFuzzyDiscreteSet> got(s.getDiscreteMeaning(text.data(), n));
            EXPECT_EQ(degreesOf(*got), degreesOf(*want)) << text;
        }
    }
}

TEST(MeaningCaches, ReplacedRulesHoldFreshMeanings)
{
    auto rb = learningBase({{0, 10}, {-5, 5}, {0, 10}}, {0, 0, 1});
    rb->setRules(rulesOf(firstRules));
    expectFreshMeanings(*rb);
    rb->setRules(rulesOf(secondRules));
    expectFreshMeanings(*rb);
    // Numbered from 0 in the order of first use, as for any replacement.
    // The succedent's "ml sm" has other settings than the antecedent's.
    const char* const order[] = {"ve bi", "ml sm", "qr bi",   "ze", "-ml sm", "+ro sm",
                                 "no sm", "me",    "about 3", "bi", "ml sm"};
    ASSERT_EQ(rb->m_pool.GetSize(), 11);
    for (int p = 0; p < 11; ++p)
        EXPECT_STREQ(rb->m_pool.GetAt(p)->m_expression, order[p]);
    EXPECT_EQ(rb->m_pool.GetAt(1)->m_instances, 2);
    // The same rules once more: every meaning comes back.
    rb->setRules(rulesOf(secondRules));
    expectFreshMeanings(*rb);
}

TEST(MeaningCaches, ReplacingTheRulesAfterNewParametersGivesTheNewMeanings)
{
    auto rb = learningBase({{0, 10}, {-5, 5}, {0, 10}}, {0, 0, 1});
    rb->setRules(rulesOf(firstRules));
    const std::vector<double> before = degreesOf(*dynamic_cast<CFuzValue*>(rb->m_pool.GetAt(0))->m_meaning);

    auto* first = dynamic_cast<CLinguisticSettings*>(rb->getVarSet(0));
    ASSERT_NE(first, nullptr);
    first->setATBasePar(otherParameters);
    first->recomputeModifConsts();
    rb->setRules(rulesOf(firstRules));
    expectFreshMeanings(*rb);
    ASSERT_STREQ(rb->m_pool.GetAt(0)->m_expression, "ml sm");
    EXPECT_NE(degreesOf(*dynamic_cast<CFuzValue*>(rb->m_pool.GetAt(0))->m_meaning), before);

    // Only the table, through the file reader's operation.
    auto* second = dynamic_cast<CLinguisticSettings*>(rb->getVarSet(1));
    second->setATBasePar(otherParameters);
    rb->setRules(rulesOf(secondRules));
    expectFreshMeanings(*rb);
}

TEST(MeaningCaches, UpdateAfterARebuildFollowsSettingsChangedInBetween)
{
    auto rb = learningBase({{0, 10}, {-5, 5}, {0, 10}}, {0, 0, 1});
    rb->setRules(rulesOf(firstRules));
    // The same rules again, the meanings left to the update.
    rebuildOnly(*rb, firstRules);

    auto* succedent = dynamic_cast<CLinguisticSettings*>(rb->getVarSet(-1));
    succedent->setATBasePar(otherParameters);
    succedent->recomputeModifConsts();
    rb->updateMeanings();
    expectFreshMeanings(*rb);

    // Another number of samples in between.
    rebuildOnly(*rb, firstRules);
    rb->getFVar(0)->m_disc = 101;
    rb->updateMeanings();
    expectFreshMeanings(*rb);
}

// A variable given another variable's settings object, as aliases share
// one, means its texts in that object's context from then on, whether the
// rules are rebuilt before or after the change: no meaning made for its old
// settings is kept.
TEST(MeaningCaches, AVariableGivenOtherSettingsKeepsNoMeaningOfTheOldOnes)
{
    const std::vector<std::vector<std::string>> rows = {
        {"ze", "bi", "sm"}, {"ze", "sm", "bi"}, {"-sm", "ze", "me"}, {"bi", "-bi", "ml bi"}};
    const std::vector<TInterval> contexts = {{-100, 100}, {-1, 1}, {0, 10}};
    auto shareFirst = [](CRuleBase& rb) {
        CFuzzyVariable* second = rb.getFVar(1);
        delete second->m_settings;
        second->m_settings = rb.getVarSet(0);
    };
    auto fresh = learningBase(contexts, {0, 0, 1});
    shareFirst(*fresh);
    fresh->setRules(rulesOf(rows));

    for (bool changeFirst : {true, false}) {
        auto used = learningBase(contexts, {0, 0, 1});
        used->setRules(rulesOf(rows));
        if (changeFirst) {
            shareFirst(*used);
            used->setRules(rulesOf(rows));
        } else {
            rebuildOnly(*used, rows);
            shareFirst(*used);
            used->updateMeanings();
        }
        const char* const order = changeFirst ? "change, then rebuild" : "rebuild, then change";
        SCOPED_TRACE(order);
        expectFreshMeanings(*used);
        for (double a : {-100.0, -50.0, 0.0, 0.5, 50.0, 100.0})
            for (double b : {-100.0, -0.5, 0.0, 0.5, 50.0, 100.0}) {
                double x[] = {a, b}, y[] = {a, b};
                EXPECT_EQ(used->doInference(x), fresh->doInference(y)) << a << ", " << b;
            }
    }

    // Settings that stayed as they were still hand their meanings over: the
    // very object, so that a mark put into it survives the replacement.
    const double mark = 0.123;
    dynamic_cast<CFuzValue*>(fresh->m_pool.GetAt(0))->m_meaning->m_membDeg[0] = mark;
    fresh->setRules(rulesOf(rows));
    EXPECT_EQ(dynamic_cast<CFuzValue*>(fresh->m_pool.GetAt(0))->m_meaning->m_membDeg[0], mark);
}

TEST(MeaningCaches, SharpnessOfAValueSharedByTwoAntecedents)
{
    auto rb = learningBase({{0, 10}, {0, 10}}, {0, 1});
    rb->setRules(rulesOf({{"ve sm", "sm"}, {"bi", "bi"}}));
    // An alias of antecedent 0: its cells are the same pool values.
    rb->addFVar(new CFuzzyVariable(strdup("alias"), rb->getVarSet(0), 301), 0);
    ASSERT_EQ(rb->m_pool.GetAt(0)->m_instances, 2);
    EXPECT_EQ(rb->m_sharpness[0], 36);
    EXPECT_EQ(rb->m_sharpness[1], 38);
    rb->setRules(rulesOf({{"ve sm", "ex sm", "sm"}, {"bi", "ve sm", "bi"}}));
    EXPECT_EQ(rb->m_sharpness[0], 18 + 12);
    EXPECT_EQ(rb->m_sharpness[1], 19 + 18);
    // The alias shares the value of "ve sm" with antecedent 0.
    EXPECT_EQ(rb->getFVar(1)->m_cells[1], rb->getFVar(0)->m_cells[0]);
}

TEST(MeaningCaches, RebuiltPoolSharesValuesAsIndexOfDoes)
{
    auto rb = learningBase({{0, 10}, {0, 10}}, {0, 1});
    rb->setRules(rulesOf({{"sm", "bi"}}));
    CSettings* shared = rb->getVarSet(0);
    rb->addFVar(new CFuzzyVariable(strdup("alias"), shared, 301), 0);
    rb->addFVar(new CFuzzyVariable(strdup("coarse"), shared, 101), 0);
    rb->setRules(rulesOf({{"sm", "sm", "sm", "bi"}, {"me", "sm", "me", "bi"}}));
    const std::vector<std::vector<int>> columns = {{0, 1}, {0, 0}, {2, 3}};
    for (int k = 0; k < 3; ++k) {
        const CArray<int, int>& cells = rb->getFVar(k)->m_cells;
        EXPECT_EQ(std::vector<int>(cells.m_elements, cells.m_elements + cells.GetSize()), columns[k]) << k;
    }
    EXPECT_EQ(rb->m_pool.GetSize(), 5);
    EXPECT_EQ(rb->m_pool.GetAt(0)->m_instances, 3);
    EXPECT_EQ(dynamic_cast<CFuzValue*>(rb->m_pool.GetAt(2))->m_meaning->m_totalMembNum, 101);
    // A text added afterwards through indexOf finds the rebuilt values.
    EXPECT_EQ(rb->indexOf("me", 2), 3);
    EXPECT_EQ(rb->m_pool.GetAt(3)->m_instances, 2);
}

TEST(MeaningCachesDeathTest, LinearCombinationCellHasNoMeaning)
{
    CRuleBase rb(enums::takagi_sugeno);
    EXPECT_DOUBLE_EQ(rb.getAntMembDeg(0, 0, 0.4), 1);
    EXPECT_DEATH(rb.getSucDiscMeaning(0, 0), assertion_text("fuz != nullptr"));
}

// The readings of cell texts that the merge and the sharpness keep must
// follow the settings: a user term added after a first reading makes its
// cells parse, exactly as for a base that knew the term from the start.
TEST(MeaningCaches, CellReadingsFollowNewUserTerms)
{
    const std::vector<std::vector<std::string>> rows = {
        {"around3", "bi", "sm"}, {"around3", "bi", "bi"}, {"ml sm", "around3", "me"}};
    auto addTerm = [](CRuleBase& rb, int v) {
        auto* settings = dynamic_cast<CBasicSettings*>(rb.getVarSet(v));
        ASSERT_NE(settings, nullptr);
        settings->m_userTerms.Add(new CUserTerm(new CFuzzyTriangSet(2, 3, 4, 0, 10), "around3"));
    };
    auto setRows = [&rows](CRuleBase& rb) {
        try {
            rb.setRules(rulesOf(rows));
        } catch (ESyntax* e) {
            delete e;
        }
    };
    auto groups = [](CRuleBase& rb) {
        std::vector<std::vector<int>> out;
        if (auto* found = rb.findIdenticalRules(1)) {
            for (int g = 0; g < found->GetSize(); ++g) {
                std::vector<int> members;
                for (int m = 0; m < (*found)[g]->GetSize(); ++m)
                    members.push_back((*(*found)[g])[m]);
                out.push_back(members);
                delete (*found)[g];
            }
            delete found;
        }
        return out;
    };
    auto sharpness = [](CRuleBase& rb) {
        rb.computeSharpness();
        return std::vector<int>(rb.m_sharpness, rb.m_sharpness + rb.nRules());
    };

    auto used = learningBase({{0, 10}, {0, 10}, {0, 10}}, {0, 0, 1});
    setRows(*used);
    // Unknown, the user term parses nowhere: no group, and the cells add
    // nothing to the sharpness.
    EXPECT_TRUE(groups(*used).empty());
    const std::vector<int> before = sharpness(*used);
    addTerm(*used, 0);
    addTerm(*used, 1);

    auto fresh = learningBase({{0, 10}, {0, 10}, {0, 10}}, {0, 0, 1});
    addTerm(*fresh, 0);
    addTerm(*fresh, 1);
    setRows(*fresh);

    const std::vector<std::vector<int>> expectedGroups = {{0, 1}};
    EXPECT_EQ(groups(*fresh), expectedGroups);
    EXPECT_EQ(groups(*used), expectedGroups);
    const std::vector<int> now = sharpness(*fresh);
    EXPECT_EQ(sharpness(*used), now);
    EXPECT_NE(now, before);
}
