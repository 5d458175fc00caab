/*
 * Tests CRuleBase: how rule cells map into a shared value pool, construction defaults, rule
 * replacement, meaning updates with their syntax-error grids, sharpness, variable removal and
 * inference. Most tests build a base with learningBase from context intervals and variable kinds,
 * then feed it rule rows through rulesOf. Pool contents are read directly through m_pool and each
 * variable's m_cells, whose entries are indices into the pool. Inference tests swap m_infMethod
 * and m_defuzzMethod for recording doubles, so that the clamped input can be read back from the
 * result.
 */
#include "rulebase/rulebase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzzy/compressed_set.h"
#include "fuzzy/discrete_set.h"
#include "fuzzy/linc_settings.h"
#include "fuzzy/linguistic_settings.h"
#include "fuzzy/settings.h"
#include "fuzzy/universe.h"
#include "rulebase/rules.h"
#include "tests/fuzzy/assert_text.h"
#include "tests/rulebase/learning_base.h"
#include "tests/support/stream_capture.h"

namespace
{

// Wraps the rows in a list that is not unique, so repeated rows stay separate rules. With no flags
// every rule is active; otherwise flags[r] is read for each row, so flags needs at least as many
// entries as rows.
Rules rulesOf(const std::vector<std::vector<std::string>>& rows, const std::vector<bool>& flags = {})
{
    Rules rules(false);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        Rule rule(flags.empty() ? true : flags[r]);
        rule.terms = rows[r];
        rules.insert(rule);
    }
    return rules;
}

// Pool entry p as a fuzzy value; the dynamic_cast gives null when the entry is another kind of
// value.
CFuzValue* fuzValue(const CRuleBase& rb, int p) { return dynamic_cast<CFuzValue*>(rb.m_pool.GetAt(p)); }

// Copies the pool indices held by variable v's cells, one per rule. v is 0 or more for antecedents
// and negative for succedents, with -1 for succedent 0.
std::vector<int> column(const CRuleBase& rb, int v)
{
    const CArray<int, int>& cells = rb.getFVar(v)->m_cells;
    return std::vector<int>(cells.m_elements, cells.m_elements + cells.GetSize());
}

// Captures what display writes to std::cout, so that an error grid can be compared as text.
std::string displayed(ESyntaxRB& e)
{
    const StreamCapture out(std::cout);
    e.display();
    return out.text();
}

// Linguistic settings that count how many of them are alive, so that a test
// sees each one freed exactly once.
struct CountedSettings : CLinguisticSettings {
    CountedSettings(double low, double high) : CLinguisticSettings(low, high) { ++alive; }
    ~CountedSettings() override { --alive; }
    // Shared by every test that uses it, so each such test resets it to 0 first.
    static int alive;
};
int CountedSettings::alive = 0;

// The name is passed as a strdup heap copy. The default of 301 samples matches what getVarDisc
// reports for learningBase variables; a variable with another count does not share pool values.
CFuzzyVariable* newVariable(const char* name, CSettings* settings, int disc = 301)
{
    return new CFuzzyVariable(strdup(name), settings, disc);
}

// Two variables on [0, 10]; with the kinds in antSuc the first becomes antecedent 0 and the second
// succedent 0.
const std::vector<TInterval> twoOnTen = {{0, 10}, {0, 10}};
const std::vector<int> antSuc = {0, 1};

TEST(RuleBasePool, CellsShareValuesInOrderOfFirstUse)
{
    auto rb = learningBase({{0, 10}, {0, 10}, {0, 10}}, {0, 0, 1});
    rb->setRules(rulesOf({{"sm", "me", "bi"}, {"sm", "bi", "bi"}}));

    ASSERT_EQ(rb->nRules(), 2);
    // Numbering runs variable by variable over all rules: antecedent 0 gives 0 ("sm", used twice),
    // antecedent 1 gives 1 ("me") and 2 ("bi"), and the succedent gives 3. The two "bi" values
    // stay apart because they belong to different variables.
    ASSERT_EQ(rb->m_pool.GetSize(), 4);
    EXPECT_EQ(column(*rb, 0), (std::vector<int>{0, 0}));
    EXPECT_EQ(column(*rb, 1), (std::vector<int>{1, 2}));
    EXPECT_EQ(column(*rb, -1), (std::vector<int>{3, 3}));

    struct Expected {
        const char* text;
        int varIndex;
        int instances;
    };
    const Expected expected[] = {{"sm", 0, 2}, {"me", 1, 1}, {"bi", 1, 1}, {"bi", -1, 2}};
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(p);
        const CValue* value = rb->m_pool.GetAt(p);
        EXPECT_STREQ(value->m_expression, expected[p].text);
        EXPECT_EQ(value->m_varIndex, expected[p].varIndex);
        EXPECT_EQ(value->m_instances, expected[p].instances);
    }
    // Expressions are read as (variable, rule) through the cell: antecedent 1 of rule 1 is pool
    // entry 2.
    EXPECT_STREQ(rb->getAntExpression(1, 1), "bi");
    EXPECT_STREQ(rb->getSucExpression(0, 0), "bi");
}

TEST(RuleBasePool, SameTextUnderTwoSettingsObjectsGivesTwoValues)
{
    auto rb = learningBase({{0, 10}, {0, 20}}, antSuc);
    rb->setRules(rulesOf({{"me", "me"}}));

    ASSERT_EQ(rb->m_pool.GetSize(), 2);
    // Same text "me", but the antecedent and succedent cells point at different pool entries.
    EXPECT_NE(column(*rb, 0)[0], column(*rb, -1)[0]);
    // Each value is the meaning under its own context: the same shape over
    // [0, 10] and over [0, 20].
    const CFuzzyDiscreteSet* ant = fuzValue(*rb, 0)->m_meaning;
    const CFuzzyDiscreteSet* suc = rb->getSucDiscMeaning(0, 0);
    ASSERT_NE(ant, nullptr);
    ASSERT_NE(suc, nullptr);
    EXPECT_DOUBLE_EQ(ant->getHighUniv(), 10);
    EXPECT_DOUBLE_EQ(suc->getHighUniv(), 20);
    // The shape scales with the context: degree at 4 on [0, 10] equals degree at 8 on [0, 20], and
    // 120, beyond both ranges, gives the same degree from both. At 4 itself the two differ by more
    // than 0.1.
    double four = 4, eight = 8;
    EXPECT_DOUBLE_EQ(rb->getAntMembDeg(0, 0, 4.0), suc->getMembDeg(&eight));
    EXPECT_DOUBLE_EQ(rb->getAntMembDeg(0, 0, 120), rb->getSucMembDeg(0, 0, 120));
    EXPECT_GT(std::fabs(rb->getAntMembDeg(0, 0, 4.0) - suc->getMembDeg(&four)), 0.1);
}

TEST(RuleBasePool, VariablesSharingSettingsAndSamplesShareValues)
{
    auto rb = learningBase(twoOnTen, antSuc);
    rb->setRules(rulesOf({{"sm", "bi"}, {"me", "bi"}}));
    // "sm" and "me" for antecedent 0 plus "bi" for the succedent.
    ASSERT_EQ(rb->m_pool.GetSize(), 3);

    // An alias of antecedent 0 reuses its values; one with another sample
    // count does not.
    rb->addFVar(newVariable("alias", rb->getVarSet(0)), 0);
    // The alias becomes antecedent 1 with antecedent 0's texts, so it points at the same entries
    // and "sm" now counts two instances.
    EXPECT_EQ(rb->m_pool.GetSize(), 3);
    EXPECT_EQ(column(*rb, 1), column(*rb, 0));
    EXPECT_EQ(rb->m_pool.GetAt(0)->m_instances, 2);

    rb->addFVar(newVariable("coarse", rb->getVarSet(0), 101), 0);
    // Under 101 samples, "sm" and "me" need two new entries, 3 and 4, each with a meaning of 101
    // samples.
    EXPECT_EQ(rb->m_pool.GetSize(), 5);
    EXPECT_EQ(column(*rb, 2), (std::vector<int>{3, 4}));
    EXPECT_EQ(fuzValue(*rb, 3)->m_meaning->m_totalMembNum, 101);
}

TEST(RuleBasePool, ReplacingTheRulesFreesEveryOldValue)
{
    auto rb = learningBase(twoOnTen, antSuc);
    rb->setRules(rulesOf({{"sm", "sm"}, {"me", "me"}, {"bi", "bi"}}));
    // Three texts for each of the two variables, none shared.
    ASSERT_EQ(rb->m_pool.GetSize(), 6);

    rb->setRules(rulesOf({{"bi", "sm"}, {"bi", "me"}}));
    ASSERT_EQ(rb->nRules(), 2);
    // Numbered afresh from 0; "bi" and "sm" come back as new values, not as
    // the old ones with a higher count.
    ASSERT_EQ(rb->m_pool.GetSize(), 3);
    EXPECT_EQ(column(*rb, 0), (std::vector<int>{0, 0}));
    // Antecedent "bi" took entry 0, so the succedent's "sm" and "me" are 1 and 2.
    EXPECT_EQ(column(*rb, -1), (std::vector<int>{1, 2}));
    EXPECT_EQ(rb->m_pool.GetAt(0)->m_instances, 2);
    EXPECT_STREQ(rb->m_pool.GetAt(1)->m_expression, "sm");
    EXPECT_EQ(rb->m_pool.GetAt(1)->m_instances, 1);
}

TEST(RuleBasePool, MeaningsAreKeptCompressedUnlessEmpty)
{
    auto rb = learningBase(twoOnTen, antSuc);
    // Small and big do not overlap, so their conjunction has no nonzero degree.
    rb->setRules(rulesOf({{"sm", "sm and bi"}}));

    const CFuzzyDiscreteSet* small = fuzValue(*rb, 0)->m_meaning;
    const CFuzzyDiscreteSet* empty = fuzValue(*rb, 1)->m_meaning;
    ASSERT_NE(small, nullptr);
    ASSERT_NE(empty, nullptr);
    // The nonempty meaning is stored as a compressed set; the empty conjunction stays a plain
    // discrete set whose right support index is -1.
    EXPECT_NE(dynamic_cast<const CCompressedFuzzyDiscreteSet*>(small), nullptr);
    EXPECT_EQ(dynamic_cast<const CCompressedFuzzyDiscreteSet*>(empty), nullptr);
    EXPECT_EQ(empty->getRightSuppI(), -1);
    EXPECT_FALSE(small->isTemp());
    EXPECT_EQ(small->m_totalMembNum, 301);
    // Degree 1 at the context low end 0 and 0 at 300, far past the high end 10.
    EXPECT_DOUBLE_EQ(rb->getAntMembDeg(0, 0, 0.0), 1);
    EXPECT_DOUBLE_EQ(rb->getAntMembDeg(0, 0, 300), 0);
}

TEST(RuleBaseModel, BaseWithoutAntecedentsHasNoRules)
{
    auto rb = learningBase(twoOnTen, antSuc);
    rb->setRules(rulesOf({{"sm", "sm"}, {"bi", "bi"}}));
    // Removing the only antecedent drops every rule, while the succedent keeps its two cells; the
    // variable index range then holds just -1.
    rb->deleteFVar(0);
    EXPECT_EQ(rb->nAntVar(), 0);
    EXPECT_EQ(rb->nRules(), 0);
    EXPECT_EQ(rb->getFVar(-1)->m_cells.GetSize(), 2);
    EXPECT_EQ(rb->minVarIndex(), -1);
    EXPECT_EQ(rb->maxVarIndex(), -1);

    // A default-constructed base has no rules and no inference method.
    CRuleBase empty;
    EXPECT_EQ(empty.nRules(), 0);
    EXPECT_EQ(empty.m_infMethod, nullptr);
}

TEST(RuleBaseModel, BoundClampsToTheContext)
{
    // bound clamps in place into [-2, 3]; infinities go to the nearest end.
    CFuzzyVariable var(strdup("x"), new CLinguisticSettings(-2, 3), 301);
    struct Case {
        double in;
        double out;
    };
    const Case cases[] = {{-5, -2}, {-2, -2}, {0.5, 0.5}, {3, 3}, {7, 3}, {-INFINITY, -2}, {INFINITY, 3}};
    for (const Case& c : cases) {
        double x = c.in;
        var.bound(x);
        EXPECT_EQ(x, c.out) << c.in;
    }
    double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN is passed through unchanged rather than clamped.
    var.bound(nan);
    EXPECT_TRUE(std::isnan(nan));
}

TEST(RuleBaseModel, VariableLookupsFollowTheSearchOrder)
{
    auto rb = learningBase({{0, 10}, {0, 10}, {0, 10}, {0, 10}}, {0, 0, 1, 1});
    rb->setRules(rulesOf({{"sm", "sm", "sm", "sm"}}));
    // var_2 is succedent 0 (index -1), var_3 succedent 1 (index -2).
    EXPECT_EQ(rb->indexByVarName("var_0"), 0);
    EXPECT_EQ(rb->indexByVarName("var_1"), 1);
    EXPECT_EQ(rb->indexByVarName("var_2"), -1);
    EXPECT_EQ(rb->indexByVarName("var_3"), -2);
    // "var" is only a prefix of the real names, so it matches none of them.
    EXPECT_EQ(rb->indexByVarName("var"), CRuleBase::noVariable);
    EXPECT_STREQ(rb->getVarName(-2), "var_3");

    // An antecedent holding succedent 1's settings: the succedent comes first.
    rb->addFVar(newVariable("alias", rb->getVarSet(-2)), 0);
    // The alias is antecedent 2 and holds succedent 1's settings; aliasBase finds -2 before any
    // antecedent.
    EXPECT_EQ(rb->aliasBase(rb->getVarSet(2), 2), -2);
    // A variable is never its own alias base: -2 and 0 are the first holders of their settings.
    EXPECT_EQ(rb->aliasBase(rb->getVarSet(-2), -2), CRuleBase::noVariable);
    EXPECT_EQ(rb->aliasBase(rb->getVarSet(0), 0), CRuleBase::noVariable);
    EXPECT_EQ(rb->aliasBase(rb->getVarSet(0), 2), 0);
}

TEST(RuleBaseConstruction, LearningConstructor)
{
    // An entry of kind 7 adds no variable.
    auto rb = learningBase({{0, 10}, {-4, 4}, {-1, 1}}, {0, 7, 1});
    ASSERT_EQ(rb->nAntVar(), 1);
    ASSERT_EQ(rb->nSucVar(), 1);
    EXPECT_STREQ(rb->getVarName(0), "var_0");
    EXPECT_STREQ(rb->getVarName(-1), "var_2");
    EXPECT_DOUBLE_EQ(rb->getVarContextLow(-1), -1);
    EXPECT_DOUBLE_EQ(rb->getVarContextHigh(-1), 1);
    // The succedent's context [-1, 1] is reported as bipolar.
    EXPECT_EQ(static_cast<CBasicSettings*>(rb->getVarSet(-1))->m_bipolar, 1);
    EXPECT_EQ(rb->getVarDisc(0), 301);
    // getName returns a heap copy, which is released with free below.
    char* kind = rb->getVarSet(0)->getName();
    EXPECT_STREQ(kind, "linguistic");
    free(kind);

    EXPECT_STREQ(rb->m_description, "Ahoj");
    EXPECT_STREQ(rb->m_name, "Default name");
    EXPECT_EQ(rb->getTypeOfBase(), enums::linguistic);
    EXPECT_EQ(rb->nRules(), 0);
    // Defaults of a freshly learned base: no rules, a fired count of -1, an input buffer, no
    // filter, inference from entry 0 of the crisp table and defuzzification from entry 2.
    EXPECT_EQ(rb->m_firedCount, -1);
    EXPECT_NE(rb->m_input, nullptr);
    EXPECT_FALSE(rb->m_useFilter);
    EXPECT_EQ(rb->m_smoothGrid, 100);
    EXPECT_DOUBLE_EQ(rb->m_virtMaxHigh, 0.8);
    EXPECT_DOUBLE_EQ(rb->m_virtMaxLow, 0.2);
    EXPECT_EQ(rb->m_infMethod, CRuleBase::m_infCrispTable[0].function);
    EXPECT_STREQ(CRuleBase::m_infCrispTable[0].key, "Logical_Deduction");
    EXPECT_EQ(rb->m_defuzzMethod, CRuleBase::m_defTable[2].function);
    EXPECT_STREQ(CRuleBase::m_defTable[2].key, "SimpDefuzzLingExpression");
}

TEST(RuleBaseConstruction, ConstructorForATypeOfDescription)
{
    // A linguistic base starts with one rule, X "me" to Y "me", whose sharpness is 29.
    CRuleBase ling(enums::linguistic);
    EXPECT_STREQ(ling.m_description, "Enter your description of the rulebase here.");
    EXPECT_STREQ(ling.m_name, "Default name");
    ASSERT_EQ(ling.nRules(), 1);
    EXPECT_STREQ(ling.getVarName(0), "X");
    EXPECT_STREQ(ling.getVarName(-1), "Y");
    EXPECT_STREQ(ling.getAntExpression(0, 0), "me");
    EXPECT_STREQ(ling.getSucExpression(0, 0), "me");
    EXPECT_EQ(ling.m_infMethod, CRuleBase::m_infCrispTable[0].function);
    EXPECT_EQ(ling.m_defuzzMethod, CRuleBase::m_defTable[2].function);
    EXPECT_EQ(ling.m_sharpness[0], 29);

    for (enums::typeOfBase type : {enums::takagi_sugeno, enums::singleton}) {
        CRuleBase ts(type);
        EXPECT_EQ(ts.getTypeOfBase(), type);
        // Takagi-Sugeno and singleton bases use a linear-combination succedent holding the
        // constant "0.5" and the singleton inference table.
        EXPECT_EQ(ts.getVarSet(-1)->isLinC(), 1);
        EXPECT_STREQ(ts.getSucExpression(0, 0), "0.5");
        EXPECT_EQ(ts.m_infMethod, CRuleBase::m_infSingleTable[0].function);
        auto* value = dynamic_cast<CLinCValue*>(ts.m_pool.GetAt(ts.getFVar(-1)->m_cells[0]));
        ASSERT_NE(value, nullptr);
        // "0.5" parses to coefficients 0.5 and 0.
        EXPECT_DOUBLE_EQ(value->m_coefs[0], 0.5);
        EXPECT_DOUBLE_EQ(value->m_coefs[1], 0);
    }
}

TEST(RuleBaseConstruction, LinearCombinationCells)
{
    CRuleBase ts(enums::takagi_sugeno);
    ts.setRules(rulesOf({{"sm", "1 + 2*x1"}, {"bi", "-x1*0.5"}}));
    auto* first = dynamic_cast<CLinCValue*>(ts.m_pool.GetAt(ts.getFVar(-1)->m_cells[0]));
    auto* second = dynamic_cast<CLinCValue*>(ts.m_pool.GetAt(ts.getFVar(-1)->m_cells[1]));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    double x[] = {3};
    // With third argument 0 the combination is evaluated at x1 = 3: 1 + 2*3 = 7, and -3*0.5 =
    // -1.5.
    EXPECT_DOUBLE_EQ(first->getValue(x, 1, 0), 7);
    EXPECT_DOUBLE_EQ(first->getValue(x, 1, 1), 1);
    EXPECT_DOUBLE_EQ(second->getValue(x, 1, 0), -1.5);
    // The cell keeps its text as written.
    EXPECT_STREQ(ts.getSucExpression(0, 0), "1 + 2*x1");

    // A second antecedent widens every coefficient buffer.
    ts.addFVar(newVariable("X2", new CLinguisticSettings(0, 1)), 0);
    ts.setRules(rulesOf({{"sm", "me", "x1 + 4*x2"}}));
    auto* wide = dynamic_cast<CLinCValue*>(ts.m_pool.GetAt(ts.getFVar(-1)->m_cells[0]));
    double y[] = {1, 2};
    EXPECT_DOUBLE_EQ(wide->getValue(y, 2, 0), 9);
}

TEST(RuleBaseRules, SetRulesTakesTheListsOrderAndFlags)
{
    auto rb = learningBase(twoOnTen, antSuc);
    // A list that is not unique keeps a repeated rule; its cells share values.
    Rules plain = rulesOf({{"sm", "bi"}, {"me", "me"}, {"sm", "bi"}}, {true, false, true});
    rb->setRules(plain);
    ASSERT_EQ(rb->nRules(), 3);
    // The repeated rule reuses entry 0 ("sm"), giving the column {0, 1, 0}. m_active copies the
    // flags, and every m_fired starts at 0.
    EXPECT_EQ(column(*rb, 0), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ((std::vector<int>{rb->m_active[0], rb->m_active[1], rb->m_active[2]}),
              (std::vector<int>{1, 0, 1}));
    EXPECT_EQ((std::vector<int>{rb->m_fired[0], rb->m_fired[1], rb->m_fired[2]}),
              (std::vector<int>{0, 0, 0}));

    // A unique list counts the repeat instead, whatever its flag.
    Rules unique(true);
    for (bool flag : {false, true}) {
        Rule rule(flag);
        rule.terms = {"sm", "bi"};
        unique.insert(rule);
    }
    rb->setRules(unique);
    // The second insert is only counted, so the stored rule keeps the first flag, false, and is
    // inactive.
    ASSERT_EQ(rb->nRules(), 1);
    EXPECT_EQ(rb->m_active[0], 0);
}

TEST(RuleBaseRules, RuleOfTheWrongLengthIsRefusedUnchanged)
{
    auto rb = learningBase(twoOnTen, antSuc);
    rb->setRules(rulesOf({{"sm", "bi"}}));
    for (const std::vector<std::string>& row : {std::vector<std::string>{"sm"}, {"sm", "bi", "me"}}) {
        // The bad row comes after a valid one, yet the throw leaves the earlier rule and its
        // meaning in place.
        EXPECT_THROW(rb->setRules(rulesOf({{"me", "me"}, row})), std::invalid_argument);
        ASSERT_EQ(rb->nRules(), 1);
        EXPECT_STREQ(rb->getAntExpression(0, 0), "sm");
        EXPECT_NE(fuzValue(*rb, 0)->m_meaning, nullptr);
    }
}

TEST(RuleBaseRules, ColumnMajorRebuild)
{
    auto rb = learningBase(twoOnTen, antSuc);
    char active[] = "1", inactive[] = "0", sm[] = "sm", me[] = "me", bi[] = "bi";
    // Column 0 the flags, then antecedent 0, then succedent 0.
    char* table[] = {active, inactive, sm, me, bi, bi};
    // rebuildPool fills cells and flags from the table; meanings are only computed by a later
    // updateMeanings.
    rb->rebuildPool(table, 2);
    ASSERT_EQ(rb->nRules(), 2);
    EXPECT_STREQ(rb->getAntExpression(0, 1), "me");
    EXPECT_STREQ(rb->getSucExpression(0, 0), "bi");
    EXPECT_EQ(rb->m_active[0], 1);
    EXPECT_EQ(rb->m_active[1], 0);
    // The meanings wait for the update.
    EXPECT_EQ(fuzValue(*rb, 0)->m_meaning, nullptr);
    rb->updateMeanings();
    EXPECT_NE(fuzValue(*rb, 0)->m_meaning, nullptr);
}

TEST(RuleBaseMeanings, SyntaxErrorMarksEveryFailingCellAndUpdatesTheRest)
{
    auto rb = learningBase(twoOnTen, antSuc);
    rb->setRules(rulesOf({{"sm", "sm"}}));
    const double* input = rb->m_input;

    // The failing antecedent value comes first in the pool.
    ESyntax* caught = nullptr;
    try {
        // The error is thrown as a heap pointer, and the catcher owns it.
        rb->setRules(rulesOf({{"qq", "sm"}, {"me", "zz"}}));
    } catch (ESyntax* e) {
        caught = e;
    }
    ASSERT_NE(caught, nullptr);
    std::unique_ptr<ESyntax> owner(caught); // deleted through the base
    auto* error = dynamic_cast<ESyntaxRB*>(caught);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->m_ruleBase, rb.get());
    // One grid row per rule: antecedent columns, a bar, then succedent columns, with x marking
    // each cell whose text fails.
    EXPECT_EQ(displayed(*error), "syntax error in rulebase term(s):\nx|.\n.|x\n");

    ASSERT_EQ(rb->nRules(), 2);
    ASSERT_EQ(rb->m_pool.GetSize(), 4);
    const char* texts[] = {"qq", "me", "sm", "zz"};
    const bool parses[] = {false, true, true, false};
    // Pool order is antecedent column first (qq, me), then succedent (sm, zz). Only the failing
    // values lack a meaning.
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(texts[p]);
        EXPECT_STREQ(rb->m_pool.GetAt(p)->m_expression, texts[p]);
        EXPECT_EQ(fuzValue(*rb, p)->m_meaning != nullptr, parses[p]);
    }
    // Neither sharpness nor input buffer are renewed.
    EXPECT_EQ(rb->m_sharpness[1], 0);
    EXPECT_EQ(rb->m_input, input);
}

TEST(RuleBaseMeaningsDeathTest, DegreeOfACellWithoutMeaningIsAProgrammingError)
{
    auto rb = learningBase(twoOnTen, antSuc);
    try {
        rb->setRules(rulesOf({{"sm", "zz"}}));
    } catch (ESyntax* e) {
        delete e;
    }
    EXPECT_EQ(rb->getSucDiscMeaning(0, 0), nullptr);
    // The antecedent parsed, so its degree works; the succedent cell has no meaning and trips the
    // assertion on m_meaning.
    EXPECT_DOUBLE_EQ(rb->getAntMembDeg(0, 0, 0), 1);
    EXPECT_DEATH(rb->getSucMembDeg(0, 0, 0), assertion_text("m_meaning"));
}

TEST(RuleBaseMeanings, SyntaxErrorGridHasOneColumnPerVariable)
{
    auto rb = learningBase({{0, 10}, {0, 10}, {0, 10}, {0, 10}}, {0, 0, 1, 1});
    try {
        rb->setRules(
            rulesOf({{"sm", "bad", "sm", "sm"}, {"me", "me", "me", "me"}, {"bad", "bad", "sm", "bad"}}));
        FAIL() << "no syntax error";
    } catch (ESyntaxRB* e) {
        std::unique_ptr<ESyntaxRB> owner(e);
        // "bad" of antecedent 1 is one value used by two cells.
        EXPECT_EQ(displayed(*e), "syntax error in rulebase term(s):\n.x|..\n..|..\nxx|.x\n");

        // A copy takes the grids over.
        ESyntaxRB copy(*e);
        // Copying moves the grids: the source is left with null grid and base pointers, and it
        // displays only its header.
        EXPECT_EQ(e->m_errAnt, nullptr);
        EXPECT_EQ(e->m_ruleBase, nullptr);
        EXPECT_EQ(displayed(*e), "syntax error in rulebase term(s):\n");
        EXPECT_EQ(displayed(copy), "syntax error in rulebase term(s):\n.x|..\n..|..\nxx|.x\n");
    }
}

TEST(RuleBaseMeanings, GridKeepsItsShapeWhenTheBaseChanges)
{
    auto rb = learningBase(twoOnTen, antSuc);
    try {
        rb->setRules(rulesOf({{"bad", "sm"}}));
        FAIL() << "no syntax error";
    } catch (ESyntaxRB* e) {
        std::unique_ptr<ESyntaxRB> owner(e);
        rb->setRules(rulesOf({{"sm", "sm"}, {"me", "me"}, {"bi", "bi"}}));
        // The grid was fixed when the error was thrown; a later three-rule base does not reshape
        // it.
        EXPECT_EQ(displayed(*e), "syntax error in rulebase term(s):\nx|.\n");
    }
}

TEST(RuleBaseMeanings, SharpnessOfRules)
{
    struct Case {
        const char* first;
        const char* second;
        int sharpness;
    };
    const Case cases[] = {
        {"ve sm", "me", 47},   {"sm", "bi", 38},      {"ex bi", "no me", 57}, {"ignor", "ve sm", 0},
        {"ve sm", "ignor", 0}, {"about 3", "sm", 27}, {"undef", "ze", 73},    {"sm or bi", "ml me", 62},
    };
    auto rb = learningBase({{0, 10}, {0, 10}, {0, 10}}, {0, 0, 1});
    std::vector<std::vector<std::string>> rows;
    for (const Case& c : cases)
        rows.push_back({c.first, c.second, "sm"});
    // Each rule gets a third column "sm" for the succedent, so only the two antecedent texts vary.
    rb->setRules(rulesOf(rows));
    // A rule whose text is "ignor" in either antecedent scores 0.
    for (std::size_t r = 0; r < rows.size(); ++r)
        EXPECT_EQ(rb->m_sharpness[r], cases[r].sharpness) << cases[r].first << " + " << cases[r].second;
    // computeSharpness returns 0 for this base.
    EXPECT_EQ(rb->computeSharpness(), 0);
}

TEST(RuleBaseMeanings, SharpnessCountsLinguisticAntecedentsOnly)
{
    auto rb = learningBase(twoOnTen, antSuc);
    rb->setRules(rulesOf({{"ve sm", "sm"}, {"bi", "bi"}}));
    // A triangular antecedent takes the texts of antecedent 0.
    rb->addFVar(newVariable("t", new CTriangSettings(0, 10)), 0);
    ASSERT_EQ(rb->nAntVar(), 2);
    EXPECT_STREQ(rb->getAntExpression(1, 0), "ve sm");
    EXPECT_EQ(rb->m_sharpness[0], 18);
    EXPECT_EQ(rb->m_sharpness[1], 19);
}

TEST(RuleBaseVariables, RemovingAVariableFreesSharedSettingsOnce)
{
    CountedSettings::alive = 0;
    {
        auto rb = learningBase(twoOnTen, antSuc);
        rb->setRules(rulesOf({{"sm", "bi"}, {"bi", "sm"}}));
        auto* shared = new CountedSettings(0, 10);
        rb->addFVar(newVariable("a", shared), 0);
        rb->addFVar(newVariable("b", shared), 0);
        // One settings object, held by two variables, counted once.
        ASSERT_EQ(CountedSettings::alive, 1);

        // The first holder goes; the second still reads the settings.
        rb->deleteFVar(1);
        EXPECT_EQ(CountedSettings::alive, 1);
        ASSERT_EQ(rb->getVarSet(1), shared);
        EXPECT_STREQ(rb->getVarName(1), "b");
        rb->updateMeanings();
        // b, now antecedent 1, was given antecedent 0's texts, so rule 1 reads "bi", which has
        // degree 1 at 10.
        EXPECT_DOUBLE_EQ(rb->getAntMembDeg(1, 1, 10.0), 1);

        rb->deleteFVar(1);
        // Removing the last holder frees the settings.
        EXPECT_EQ(CountedSettings::alive, 0);
        EXPECT_EQ(rb->nAntVar(), 1);
    }
    EXPECT_EQ(CountedSettings::alive, 0);
}

TEST(RuleBaseVariables, DestroyingFreesEverySharedSettingsOnce)
{
    CountedSettings::alive = 0;
    {
        auto rb = learningBase(twoOnTen, antSuc);
        rb->setRules(rulesOf({{"sm", "bi"}}));
        auto* shared = new CountedSettings(0, 10);
        for (const char* name : {"a", "b", "c"})
            rb->addFVar(newVariable(name, shared), 0);
        // An antecedent sharing the succedent's settings too.
        rb->addFVar(newVariable("d", rb->getVarSet(-1)), 0);
        // Only the shared CountedSettings is counted; d holds the succedent's own settings.
        ASSERT_EQ(CountedSettings::alive, 1);
    }
    EXPECT_EQ(CountedSettings::alive, 0);
}

TEST(RuleBaseVariables, RemovingAVariableKeepsTheOthersValuesRight)
{
    auto rb = learningBase({{0, 10}, {0, 10}, {0, 100}}, {0, 0, 1});
    rb->setRules(rulesOf({{"sm", "me", "bi"}}));
    // An alias of antecedent 0 shares its value "sm", made for antecedent 0.
    rb->addFVar(newVariable("alias", rb->getVarSet(0)), 0);
    // Removing antecedent 0 moves var_1 to index 0 and the alias to index 1.
    rb->deleteFVar(0);
    ASSERT_EQ(rb->nAntVar(), 2);
    // Every remaining value must name, through m_varIndex, a variable whose cells still point at
    // it. Null entries are skipped.
    for (int p = 0; p < rb->m_pool.GetSize(); ++p) {
        const CValue* value = rb->m_pool.GetAt(p);
        if (!value)
            continue;
        SCOPED_TRACE(value->m_expression);
        EXPECT_NE(column(*rb, value->m_varIndex).size(), 0u);
        bool used = false;
        for (int i : column(*rb, value->m_varIndex))
            used = used || i == p;
        EXPECT_TRUE(used);
    }
    // The meanings come again from the right settings.
    rb->updateMeanings();
    // The alias's rule 0 "sm" has degree 1 at 0, and the succedent on [0, 100] reaches 100.
    EXPECT_DOUBLE_EQ(rb->getAntMembDeg(1, 0, 0.0), 1);
    EXPECT_DOUBLE_EQ(rb->getSucDiscMeaning(0, 0)->getHighUniv(), 100);
    // With no succedent left, updateMeanings still has to run.
    rb->deleteFVar(-1);
    EXPECT_EQ(rb->nSucVar(), 0);
    rb->updateMeanings();
}

// Test doubles of the methods: the inference records the input it is given,
// the defuzzification reports it back.
CFuzzyDiscreteSet* recordingInference(CRuleBase& rb, InfInput in)
{
    // The report reads m_input, so this call is what carries the input into the result.
    rb.updateInput(in);
    // A temporary set, which the defuzzification double deletes.
    auto* set = new CFuzzyDiscreteSet(2, nullptr, 0, 1);
    set->allocDegrees();
    set->setTemp();
    return set;
}

double* inputReport(CRuleBase& rb, CFuzzyDiscreteSet* set, double* out)
{
    // Packs both inputs into one number, input 0 + 1000 * input 1; for example 3 and -7 give
    // -6997.
    out[0] = rb.m_input[0] + 1000 * rb.m_input[1];
    if (set->isTemp())
        delete set;
    return out;
}

std::unique_ptr<CRuleBase> baseWithDoubles()
{
    // Input 0 is clamped to [0, 10] and input 1 to [-20, 20].
    auto rb = learningBase({{0, 10}, {-20, 20}, {0, 1}}, {0, 0, 1});
    rb->setRules(rulesOf({{"sm", "sm", "sm"}}));
    rb->m_infMethod = recordingInference;
    rb->m_defuzzMethod = inputReport;
    return rb;
}

TEST(RuleBaseInference, InputIsClampedInTheCallersArray)
{
    auto rb = baseWithDoubles();
    struct Case {
        double in[2];
        double clamped[2];
    };
    const Case cases[] = {
        {{-5, 25}, {0, 20}}, {{12, -30}, {10, -20}}, {{3, -7}, {3, -7}}, {{10, 20}, {10, 20}}};
    for (const Case& c : cases) {
        double x[] = {c.in[0], c.in[1]};
        EXPECT_DOUBLE_EQ(rb->doInference(x), c.clamped[0] + 1000 * c.clamped[1]);
        EXPECT_EQ(x[0], c.clamped[0]);
        EXPECT_EQ(x[1], c.clamped[1]);
    }
}

TEST(RuleBaseInference, InputThatIsNotFiniteIsRefusedUntouched)
{
    auto rb = baseWithDoubles();
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), double(INFINITY), -double(INFINITY)}) {
        double x[] = {-5, bad};
        // A value that is not finite throws domain_error, and x[0] keeps -5: nothing is clamped
        // first.
        EXPECT_THROW(rb->doInference(x), std::domain_error);
        EXPECT_EQ(x[0], -5);
    }
}

TEST(RuleBaseInference, BaseWithoutAntecedentsOrSuccedentsIsRefused)
{
    struct Case {
        const char* what;
        std::unique_ptr<CRuleBase> rb;
        const char* message;
    };
    std::vector<Case> cases;
    // Each failing case throws a logic_error whose message contains the given text.
    cases.push_back({"default", std::make_unique<CRuleBase>(), "no antecedent"});
    cases.push_back({"no succedent", learningBase({{0, 10}}, {0}), "no succedent"});
    auto removed = learningBase(twoOnTen, antSuc);
    removed->setRules(rulesOf({{"sm", "sm"}}));
    removed->deleteFVar(-1);
    cases.push_back({"succedent removed", std::move(removed), "no succedent"});
    auto noMethod = learningBase(twoOnTen, antSuc);
    noMethod->setRules(rulesOf({{"sm", "sm"}}));
    noMethod->m_infMethod = nullptr;
    cases.push_back({"no method", std::move(noMethod), "no inference"});

    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        double x[] = {5};
        try {
            c.rb->doInference(x);
            ADD_FAILURE() << "not refused";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(RuleBaseInference, LogicalDeductionOnClampedInput)
{
    auto rb = learningBase(twoOnTen, antSuc);
    rb->setRules(rulesOf({{"sm", "sm"}, {"bi", "bi"}}));
    const double atLow = rb->doInference(std::vector<double>{0}.data());
    const double atHigh = rb->doInference(std::vector<double>{10}.data());
    EXPECT_LT(atLow, atHigh);

    double below[] = {-3};
    // -3 is clamped to 0, so the result matches the one at 0, and m_input holds 0.
    EXPECT_DOUBLE_EQ(rb->doInference(below), atLow);
    EXPECT_EQ(below[0], 0);
    EXPECT_DOUBLE_EQ(rb->m_input[0], 0);
    // At least one rule fired.
    EXPECT_GE(rb->m_firedCount, 1);
    double above[] = {12};
    EXPECT_DOUBLE_EQ(rb->doInference(above), atHigh);
    EXPECT_EQ(above[0], 10);
}

TEST(RuleBaseInference, FilterSwitch)
{
    CRuleBase rb;
    EXPECT_FALSE(rb.m_useFilter);
    rb.setUseFilter(true);
    EXPECT_TRUE(rb.m_useFilter);
    // Setting the same value twice leaves it as it is.
    rb.setUseFilter(true);
    EXPECT_TRUE(rb.m_useFilter);
    rb.setUseFilter(false);
    EXPECT_FALSE(rb.m_useFilter);
    // On a default base, filteredInference(nullptr) gives NaN.
    EXPECT_TRUE(std::isnan(rb.filteredInference(nullptr)));
}

} // namespace
