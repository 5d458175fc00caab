// Inconsistent and redundant rules of a rule base, and sub-bases cut out of it.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzzy/linc_settings.h"
#include "fuzzy/lingterm.h"
#include "fuzzy/linguistic_settings.h"
#include "fuzzy/parametric_sets.h"
#include "fuzzy/syntax_error.h"
#include "fuzzy/universe.h"
#include "kit/vector/doublevector.h"
#include "rulebase/create_rulebase.h"
#include "rulebase/rulebase.h"
#include "rulebase/rules.h"
#include "tests/rulebase/text_bases.h"

namespace
{

using namespace text_bases;

// Each inner vector holds one group's rule indices, in the order the analysis stored them.
typedef std::vector<std::vector<int>> Groups;
typedef CTypedPtrArray<CPtrArray, CArray<int, int>*> RuleGroups;

// Takes the groups over, freeing them as their owner must.
Groups groupsOf(RuleGroups* groups)
{
    Groups out;
    if (!groups)
        return out;
    for (int g = 0; g < groups->GetSize(); ++g) {
        CArray<int, int>* group = (*groups)[g];
        // The elements are copied out of the array's buffer before it is deleted, so the returned
        // vectors stay valid after the groups are freed.
        out.emplace_back(group->m_elements, group->m_elements + group->GetSize());
        delete group;
    }
    delete groups;
    return out;
}

// The rules learned from data, not merged: a rule per distinct row of texts.
std::unique_ptr<CRuleBase> learnedUnmerged(const doubleMatrix& data)
{
    // The base comes with its variables and contexts set up from the data; its rules are then
    // replaced by those learn_rules returns.
    std::unique_ptr<CRuleBase> rb(wexal::create_rulebase(data));
    // One kind per data column: 0 for every column but the last, which gets 1.
    std::vector<int> kinds(data.cols(), 0);
    kinds.back() = 1;
    const Rules rules = wexal::learn_rules(*rb, data, kinds, 3);
    rb->setRules(rules);
    return rb;
}

// The record of a cell, read directly through its settings.
CLingTerm recordOf(const CRuleBase& rb, int v, int r)
{
    // A nonnegative v names antecedent v and a negative one succedent -1 - v, so -1 is the first
    // succedent; the settings are looked up with the same v.
    char* text = v >= 0 ? rb.getAntExpression(v, r) : rb.getSucExpression(-1 - v, r);
    CLingTerm record;
    auto* settings = dynamic_cast<CBasicSettings*>(rb.getVarSet(v));
    // The parse must return 1 through basic settings; if it does not, the test fails and the
    // default-built record is returned.
    EXPECT_TRUE(settings && settings->getStructOfLingExpr(text, record) == 1) << text;
    return record;
}

// Rule a's antecedents are narrower than b's: in every antecedent the same
// expression or a narrower hedge of the same term and sign, in one at least
// narrower.
bool narrowerAntecedents(const CRuleBase& rb, int a, int b)
{
    bool narrower = false;
    for (int k = 0; k < rb.nAntVar(); ++k) {
        const CLingTerm x = recordOf(rb, k, a), y = recordOf(rb, k, b);
        if (x == y)
            continue;
        // Only term indices 0 to 2 are ordered by hedge here; a difference in term or sign, or any
        // other term, rules the pair out.
        if (x.m_term != y.m_term || x.m_sign != y.m_sign || x.m_term < 0 || x.m_term > 2)
            return false;
        // The hedge of a must rank strictly below that of b; an equal or higher rank rules the
        // pair out, just as a broader antecedent would.
        if (hedgeRank(x.m_hedge) >= hedgeRank(y.m_hedge))
            return false;
        narrower = true;
    }
    // False when every antecedent is equal, so identical rules are never narrower than each other.
    return narrower;
}

// Compares every antecedent, or every succedent, of rules a and b by exact text, with no parsing,
// so equal meanings written differently count as different.
bool sameTexts(const CRuleBase& rb, int a, int b, bool antecedents)
{
    const int count = antecedents ? rb.nAntVar() : rb.nSucVar();
    for (int k = 0; k < count; ++k) {
        const char* x = antecedents ? rb.getAntExpression(k, a) : rb.getSucExpression(k, a);
        const char* y = antecedents ? rb.getAntExpression(k, b) : rb.getSucExpression(k, b);
        if (std::strcmp(x, y) != 0)
            return false;
    }
    return true;
}

} // namespace

TEST(RuleBaseAnalysis, CompareAntecedents)
{
    struct Case {
        Row a, b;
        int result;
    };
    // Results as the cases show them: 0 when the antecedents are the same, 1 when the first rule's
    // are narrower, 2 when the second's are, and 100 otherwise. The 100 covers mixed directions,
    // different terms or texts, and any cell that does not parse, even one identical in both rows.
    // The third cell of a row is not compared: the first case differs only there and still gives
    // 0.
    const Case cases[] = {
        {{"sm", "me", "bi"}, {"sm", "me", "sm"}, 0},
        {{"ex sm", "me", "bi"}, {"sm", "me", "bi"}, 1},
        {{"sm", "me", "bi"}, {"ex sm", "me", "bi"}, 2},
        {{"ex sm", "me", "bi"}, {"sm", "ml me", "bi"}, 1},
        // Narrower in one antecedent and broader in another.
        {{"ex sm", "ml me", "bi"}, {"sm", "me", "bi"}, 100},
        {{"sm", "me", "bi"}, {"bi", "me", "bi"}, 100},
        // The only difference is a cell that does not parse.
        {{"sm", "xyz", "bi"}, {"sm", "me", "bi"}, 100},
        {{"sm", "xyz", "bi"}, {"sm", "xyz", "bi"}, 100},
        // Other cells than small, medium and big are the same by their text,
        // and texts that differ are neither narrower nor broader.
        {{"about 3", "me", "bi"}, {"about 3", "me", "bi"}, 0},
        {{"about 3", "ex sm", "bi"}, {"about 5", "sm", "bi"}, 100},
        {{"ze", "ex sm", "bi"}, {"ze", "sm", "bi"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a[0] + ", " + c.a[1] + " against " + c.b[0] + ", " + c.b[1]);
        std::unique_ptr<CRuleBase> rb = baseOf({c.a, c.b});
        // A base of just the two rows is built per case, so indices 0 and 1 are rows a and b.
        EXPECT_EQ(rb->cmpAntecedents(0, 1), c.result);
    }
}

TEST(RuleBaseAnalysis, InconsistentAndRedundantRules)
{
    std::unique_ptr<CRuleBase> rb = baseOf({
        {"sm", "sm", "bi"},    // 0: inconsistent with 1
        {"sm", "sm", "me"},    // 1
        {"ex sm", "sm", "bi"}, // 2: narrower than 0, same conclusion
        {"bi", "bi", "sm"},    // 3
        {"bi", "bi", "sm"},    // 4: identical to 3, so neither
        {"ex bi", "bi", "ze"}, // 5: narrower than 3, but another conclusion
    });
    // Expected flags per rule; the results are compared with 1 and 0, so each function must return
    // exactly 1 for a flagged rule.
    const int inconsistent[] = {1, 1, 0, 0, 0, 0};
    const int redundant[] = {0, 0, 1, 0, 0, 0};
    for (int r = 0; r < rb->nRules(); ++r) {
        EXPECT_EQ(rb->isInconsistent(r), inconsistent[r]) << "rule " << r;
        EXPECT_EQ(rb->isRedundantWRTAnt(r), redundant[r]) << "rule " << r;
    }
    // The call returns 0 here, and the count check shows that all six rules remain afterwards.
    EXPECT_EQ(rb->findRedundantRulesFromMeanings(0), 0);
    EXPECT_EQ(rb->nRules(), 6);
}

TEST(RuleBaseAnalysis, GroupsOfBroaderAntecedents)
{
    struct Case {
        const char* what;
        std::vector<Row> rows;
        Groups groups;
    };
    // In the first case each group starts with a rule and lists every rule whose antecedents are
    // broader. Ex sm ranks below ve sm, which ranks below sm, and ml me lies above me, so rule 2
    // gets 0, 1 and 4, rule 1 gets 0 and 4, and rules 3 and 4 get no group. In the second case the
    // identical rules 0 and 1 are not grouped with each other, but each has its own group holding
    // rule 2.
    const Case cases[] = {
        {"each member with the members broader than it",
         {{"sm", "me", "bi"},
          {"ve sm", "me", "bi"},
          {"ex sm", "me", "bi"},
          {"bi", "bi", "sm"},
          {"sm", "ml me", "bi"}},
         {{0, 4}, {1, 0, 4}, {2, 0, 1, 4}}},
        {"a rule placed once joins a later candidate group too",
         {{"sm", "me", "bi"}, {"sm", "me", "bi"}, {"sm", "ml me", "bi"}},
         {{0, 2}, {1, 2}}},
        {"no broader rule", {{"sm", "me", "bi"}, {"bi", "me", "bi"}, {"me", "sm", "ze"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CRuleBase> rb = baseOf(c.rows);
        // groupsOf frees what the method returns, so each case compares plain vectors.
        EXPECT_EQ(groupsOf(rb->findRedundantRulesFromExpreswrtAnt()), c.groups);
    }
}

TEST(RuleBaseAnalysis, GroupsOfConclusionsThatDifferInTheHedge)
{
    struct Case {
        const char* what;
        double low;
        std::vector<Row> rows;
        Groups groups;
    };
    // Each group pairs rules of one antecedent whose conclusions share term and sign but differ in
    // hedge, with the sharpest first. In the first case ve bi and bi of rules 0 and 1 form {0, 1},
    // while me, another term, stays out. Only the sign case passes a low of -10, where signed
    // terms such as -ve bi appear, and its two signs give two groups.
    const Case cases[] = {
        {"the sharper first, medium left out", 0, {{"sm", "ve bi"}, {"sm", "bi"}, {"sm", "me"}}, {{0, 1}}},
        {"the sharpest moves to the front", 0, {{"sm", "bi"}, {"sm", "me"}, {"sm", "ve bi"}}, {{2, 0}}},
        {"a fuzzy number is no term", 0, {{"sm", "about 3"}, {"sm", "bi"}, {"sm", "ve bi"}}, {{2, 1}}},
        {"the sign splits",
         -10,
         {{"ze", "bi"}, {"ze", "-ve bi"}, {"ze", "-bi"}, {"ze", "ml bi"}},
         {{0, 3}, {1, 2}}},
        {"one group per antecedent",
         0,
         {{"sm", "bi"}, {"bi", "ro sm"}, {"sm", "ex bi"}, {"bi", "sm"}, {"me", "bi"}},
         {{2, 0}, {3, 1}}},
        {"other antecedents", 0, {{"sm", "bi"}, {"me", "ve bi"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CRuleBase> rb = baseOf(c.rows, c.low);
        EXPECT_EQ(groupsOf(rb->findRedundantRulesFromExpreswrtSucc()), c.groups);
    }
}

TEST(RuleBaseAnalysis, LearnedBasesGroupedByTheRelationTheyClaim)
{
    // Two data sets give bases of learned, unmerged rules; the checks below are properties of the
    // groups rather than fixed lists.
    for (const doubleMatrix& data : {learningData(), twoInputData()}) {
        std::unique_ptr<CRuleBase> rb = learnedUnmerged(data);
        const int n = rb->nRules();
        SCOPED_TRACE(std::to_string(rb->nAntVar()) + " antecedents, " + std::to_string(n) + " rules");

        const Groups broader = groupsOf(rb->findRedundantRulesFromExpreswrtAnt());
        // An empty result would let the loops below pass without checking anything, so at least
        // one group is required.
        ASSERT_FALSE(broader.empty());
        for (const std::vector<int>& group : broader) {
            ASSERT_GE(group.size(), 2u);
            for (std::size_t m = 1; m < group.size(); ++m) {
                EXPECT_TRUE(sameTexts(*rb, group[0], group[m], false)) << group[0] << ", " << group[m];
                // The first rule of a group must have the same conclusions as each later member
                // and strictly narrower antecedents.
                EXPECT_TRUE(narrowerAntecedents(*rb, group[0], group[m])) << group[0] << ", " << group[m];
            }
        }
        // The learned rules are unique, so every such pair is in the group
        // of its narrower rule.
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b) {
                // Over all ordered pairs in which a is narrower than b with the same conclusions,
                // a group led by a must hold b, and a must be flagged redundant.
                if (a == b || !sameTexts(*rb, a, b, false) || !narrowerAntecedents(*rb, a, b))
                    continue;
                bool found = false;
                for (const std::vector<int>& group : broader)
                    found =
                        found || (group[0] == a && std::find(group.begin(), group.end(), b) != group.end());
                EXPECT_TRUE(found) << a << " is narrower than " << b;
                EXPECT_EQ(rb->isRedundantWRTAnt(a), 1) << a;
            }

        const Groups hedges = groupsOf(rb->findRedundantRulesFromExpreswrtSucc());
        ASSERT_FALSE(hedges.empty());
        // Counts how often each rule appears, to prove that no rule lies in two hedge groups.
        std::vector<int> seen(n, 0);
        for (const std::vector<int>& group : hedges) {
            ASSERT_GE(group.size(), 2u);
            const CLingTerm first = recordOf(*rb, -1, group[0]);
            for (int member : group) {
                EXPECT_EQ(seen[member]++, 0) << member << " is in two groups";
                EXPECT_TRUE(sameTexts(*rb, group[0], member, true));
                const CLingTerm record = recordOf(*rb, -1, member);
                EXPECT_EQ(record.m_term, first.m_term);
                EXPECT_EQ(record.m_sign, first.m_sign);
                EXPECT_GE(record.m_term, 0);
                EXPECT_LE(record.m_term, 2);
                // The leader is the sharpest, so every member's sharpness is at least the
                // leader's.
                EXPECT_LE(first.sharpness(), record.sharpness());
                // The leader, and every member whose conclusion record differs from the leader's,
                // is flagged inconsistent; a member with an equal record is not.
                EXPECT_EQ(rb->isInconsistent(member), member == group[0] || !(record == first) ? 1 : 0);
            }
        }
        // Every pair of rules with the same antecedents and conclusions of
        // one term and sign is in one group.
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b) {
                const CLingTerm x = recordOf(*rb, -1, a), y = recordOf(*rb, -1, b);
                // The pair condition mirrors the group rule, so a member left out of a group, or a
                // group split in two, fails here.
                if (!sameTexts(*rb, a, b, true) || x.m_term != y.m_term || x.m_sign != y.m_sign ||
                    x.m_term > 2)
                    continue;
                bool together = false;
                for (const std::vector<int>& group : hedges)
                    together = together || (std::find(group.begin(), group.end(), a) != group.end() &&
                                            std::find(group.begin(), group.end(), b) != group.end());
                EXPECT_TRUE(together) << a << " and " << b;
            }
    }
}

TEST(SubBase, TakesTheChosenRulesAndVariables)
{
    // Two antecedents and a succedent; only the first rule is active.
    std::unique_ptr<CRuleBase> rb = makeBase(2);
    setRules(*rb, {{"sm", "me", "bi"}, {"me", "bi", "sm"}, {"bi", "ze", "ml me"}}, {true, false, false});
    auto* first = dynamic_cast<CLinguisticSettings*>(rb->getVarSet(0));
    // Distinct base parameters, so a copy that fell back on defaults would show.
    ATBasePar par{0.06, 0.9, 0.3, 0.42};
    first->setATBasePar(par);
    free(rb->m_description);
    rb->m_description = strdup("learned");

    // Antecedent 0 becomes the succedent, the succedent an antecedent.
    int rules[] = {0, 1, 1};
    // The roles give each variable, antecedents first and the succedent last, its part in the
    // sub-base: 2 makes it the succedent, 0 drops it and 1 makes it an antecedent. The rules array
    // keeps each rule marked 1, so original rules 1 and 2 become rules 0 and 1; rule 1, me bi sm,
    // turns into antecedent sm and succedent me.
    int roles[] = {2, 0, 1};
    std::unique_ptr<CRuleBase> sub(rb->createDescriptionFrom(rules, roles));
    ASSERT_EQ(sub->nAntVar(), 1);
    ASSERT_EQ(sub->nSucVar(), 1);
    ASSERT_EQ(sub->nRules(), 2);
    EXPECT_STREQ(sub->getVarName(0), rb->getVarName(-1));
    EXPECT_STREQ(sub->getVarName(-1), rb->getVarName(0));
    EXPECT_STREQ(sub->getAntExpression(0, 0), "sm");
    EXPECT_STREQ(sub->getSucExpression(0, 0), "me");
    EXPECT_STREQ(sub->getAntExpression(0, 1), "ml me");
    EXPECT_STREQ(sub->getSucExpression(0, 1), "bi");
    // Inactive rules become active; nothing has fired, nothing is sharp yet.
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(sub->m_active[r], 1);
        EXPECT_EQ(sub->m_fired[r], 0);
        EXPECT_EQ(sub->m_sharpness[r], 0);
    }
    // A new sub-base has a fired count of -1 and an input buffer with one zero slot for its one
    // antecedent.
    EXPECT_EQ(sub->m_firedCount, -1);
    ASSERT_NE(sub->m_input, nullptr);
    EXPECT_EQ(sub->m_input[0], 0);

    EXPECT_STREQ(sub->m_description, "learned");
    EXPECT_EQ(sub->m_name, nullptr);
    EXPECT_EQ(sub->getTypeOfBase(), rb->getTypeOfBase());
    EXPECT_EQ(sub->m_infMethod, rb->m_infMethod);
    EXPECT_EQ(sub->m_defuzzMethod, rb->m_defuzzMethod);

    // New settings of the same kind and context, with the base parameters.
    auto* copied = dynamic_cast<CLinguisticSettings*>(sub->getVarSet(-1));
    ASSERT_NE(copied, nullptr);
    // The succedent's settings are a new object of the same kind as antecedent 0's, not a shared
    // pointer, with the same samples, context, base parameters and term table.
    EXPECT_NE(copied, first);
    EXPECT_EQ(sub->getVarDisc(-1), rb->getVarDisc(0));
    EXPECT_EQ(sub->getVarContextLow(-1), rb->getVarContextLow(0));
    EXPECT_EQ(sub->getVarContextHigh(-1), rb->getVarContextHigh(0));
    ATBasePar got;
    copied->getATBasePar(got);
    EXPECT_EQ(got.m_smc2, 0.06);
    EXPECT_EQ(got.m_bic1, 0.9);
    EXPECT_EQ(got.m_mea1, 0.3);
    EXPECT_EQ(got.m_centOfTerms, 0.42);
    EXPECT_EQ(std::memcmp(copied->m_atTermTable, first->m_atTermTable, sizeof first->m_atTermTable), 0);

    // The meanings are left to the update, which then succeeds.
    EXPECT_EQ(dynamic_cast<CFuzValue*>(sub->m_pool[sub->getFVar(0)->m_cells[0]])->m_meaning, nullptr);
    sub->updateMeanings();
    EXPECT_NE(dynamic_cast<CFuzValue*>(sub->m_pool[sub->getFVar(0)->m_cells[0]])->m_meaning, nullptr);
}

TEST(SubBase, SettingsKindsThatCanAndCannotBeCopied)
{
    // Triangles: the copy has the original's user terms, each once.
    std::unique_ptr<CRuleBase> rb = makeBase(1, -6, 6);
    CFuzzyVariable* var = rb->getFVar(0);
    // The variable's settings are deleted before triang settings on [-6, 6] that carry one user
    // term, two, take their place.
    delete var->m_settings;
    auto* triang = new CTriangSettings(-6, 6);
    triang->m_userTerms.Add(new CUserTerm(new CFuzzyTriangSet(1, 2, 3, -6, 6), "two"));
    var->m_settings = triang;
    setRules(*rb, {{"two", "sm"}, {"-bi", "bi"}});
    // Null rules and roles keep every rule and every variable in its place.
    std::unique_ptr<CRuleBase> sub(rb->createDescriptionFrom(nullptr, nullptr));
    auto* copy = dynamic_cast<CTriangSettings*>(sub->getVarSet(0));
    ASSERT_NE(copy, nullptr);
    // Equal counts show that the built-in triangles of triang settings are not added a second time
    // beside the copied ones.
    ASSERT_EQ(copy->m_userTerms.GetSize(), triang->m_userTerms.GetSize());
    for (int i = 0; i < triang->m_userTerms.GetSize(); ++i) {
        EXPECT_STREQ(copy->m_userTerms[i]->m_names[0], triang->m_userTerms[i]->m_names[0]);
        double a[6], b[6];
        dynamic_cast<const CFuzzyParamSet*>(copy->m_userTerms[i]->m_element)->getParams(a);
        dynamic_cast<const CFuzzyParamSet*>(triang->m_userTerms[i]->m_element)->getParams(b);
        EXPECT_EQ(std::vector<double>(a, a + 3), std::vector<double>(b, b + 3));
    }
    EXPECT_NO_THROW(sub->updateMeanings());

    // Linear combinations: new linear-combination settings on the context.
    CRuleBase ts(enums::takagi_sugeno);
    std::unique_ptr<CRuleBase> tsSub(ts.createDescriptionFrom(nullptr, nullptr));
    ASSERT_EQ(tsSub->nSucVar(), 1);
    EXPECT_EQ(tsSub->getVarSet(-1)->isLinC(), 1);
    EXPECT_NE(tsSub->getVarSet(-1), ts.getVarSet(-1));
    EXPECT_NE(dynamic_cast<CLinCValue*>(tsSub->m_pool[tsSub->getFVar(-1)->m_cells[0]]), nullptr);
    tsSub->updateMeanings();
    double x = 0.3;
    // Equal inference at 0.3 shows that the copied linear-combination cells behave as the
    // originals.
    EXPECT_DOUBLE_EQ(tsSub->doInference(&x), ts.doInference(&x));

    // Basic settings have no defined copy: nothing is made.
    std::unique_ptr<CRuleBase> plain = makeBase(2);
    setRules(*plain, {{"sm", "me", "bi"}});
    CFuzzyVariable* second = plain->getFVar(1);
    delete second->m_settings;
    second->m_settings = new CBasicSettings(0, 10);
    // Basic settings on antecedent 1 make a full copy throw; the delete only matters if the call
    // returns.
    EXPECT_THROW(delete plain->createDescriptionFrom(nullptr, nullptr), std::invalid_argument);
    // Role 0 drops that antecedent, and with it the settings that cannot be copied, so the copy
    // succeeds with one antecedent.
    int without[] = {1, 0, 2};
    std::unique_ptr<CRuleBase> rest(plain->createDescriptionFrom(nullptr, without));
    EXPECT_EQ(rest->nAntVar(), 1);

    int wrong[] = {1, 3, 2};
    EXPECT_THROW(delete plain->createDescriptionFrom(nullptr, wrong), std::invalid_argument);
}

// A linear combination has no language to be an antecedent in: the role is
// refused and nothing is made, for either type of description that has
// them, while the same variable still goes over as a succedent.
TEST(SubBase, ALinearCombinationIsNoAntecedent)
{
    for (enums::typeOfBase type : {enums::takagi_sugeno, enums::singleton}) {
        CRuleBase ts(type);
        ASSERT_EQ(ts.getVarSet(-1)->isLinC(), 1);
        // Each of these role pairs makes the succedent, whose settings are linear combinations, an
        // antecedent.
        for (std::vector<int> roles :
             {std::vector<int>{1, 1}, std::vector<int>{0, 1}, std::vector<int>{2, 1}})
            EXPECT_THROW(delete ts.createDescriptionFrom(nullptr, roles.data()), std::invalid_argument)
                << type << ": roles " << roles[0] << ", " << roles[1];

        int roles[] = {1, 2};
        std::unique_ptr<CRuleBase> sub(ts.createDescriptionFrom(nullptr, roles));
        sub->updateMeanings();
        for (double x : {0.0, 0.3, 1.0}) {
            // Separate copies of the input, since each base receives a writable pointer to it.
            double a = x, b = x;
            EXPECT_DOUBLE_EQ(sub->doInference(&a), ts.doInference(&b)) << type << " at " << x;
        }
    }
}

TEST(SubBase, TheWholeBaseInfersAsTheBase)
{
    for (const doubleMatrix& data : {learningData(), twoInputData()}) {
        std::unique_ptr<CRuleBase> rb(wexal::create_rulebase(data));
        std::unique_ptr<CRuleBase> sub(rb->createDescriptionFrom(nullptr, nullptr));
        ASSERT_EQ(sub->nRules(), rb->nRules());
        ASSERT_EQ(sub->nAntVar(), rb->nAntVar());
        sub->updateMeanings();
        std::vector<double> x(rb->nAntVar());
        for (int g = 0; g <= 40; ++g) {
            for (int i = 0; i < rb->nAntVar(); ++i) {
                const double lo = rb->getVarContextLow(i), hi = rb->getVarContextHigh(i);
                // The coordinate (g(i + 1)·7 mod 41)/40 visits grid points of each context in a
                // scrambled order; for g = 3 and i = 0 it is 21/40, 52.5 % of the way from low to
                // high.
                x[i] = lo + (hi - lo) * ((g * (i + 1) * 7) % 41) / 40.0;
            }
            std::vector<double> y = x;
            // Exact equality, not a tolerance: the full sub-base must infer as the base down to
            // the last bit.
            EXPECT_EQ(sub->doInference(x.data()), rb->doInference(y.data())) << "grid point " << g;
        }
    }
}
