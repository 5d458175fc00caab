/*
 * These tests cover a rule base's cell comparison, the pairwise relations between rules, the
 * grouping of related rules, the merging of inconsistent rules, and the rule listings. Each test
 * builds a base with makeBase, whose first argument is the antecedent count. It fills the base
 * with setRules, one row per rule: the antecedent texts followed by the succedent text. After a
 * merge, rows_of reads the rules back in that same layout. Several tests check one operation
 * against a simpler one: grouping against testSameness, and testSameness against cmpExpressions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fuzzy/syntax_error.h"
#include "fuzzy/universe.h"
#include "rulebase/create_rulebase.h"
#include "rulebase/rulebase.h"
#include "rulebase/rules.h"
#include "tests/rulebase/text_bases.h"

namespace
{

using text_bases::makeBase;
using text_bases::Row;
using text_bases::setRules;

// Reads the antecedent texts by variable index, then the succedent texts, per rule. This is the
// layout setRules takes, so a base can be compared directly with the rows it was given.
std::vector<Row> rows_of(const CRuleBase& rb)
{
    std::vector<Row> rows;
    for (int r = 0; r < rb.nRules(); ++r) {
        Row row;
        for (int k = 0; k < rb.nAntVar(); ++k)
            row.push_back(rb.getAntExpression(k, r));
        for (int j = 0; j < rb.nSucVar(); ++j)
            row.push_back(rb.getSucExpression(j, r));
        rows.push_back(row);
    }
    return rows;
}

// An array of pointers to int arrays. findIdenticalRules returns one on the heap, or null when no
// group forms.
typedef CTypedPtrArray<CPtrArray, CArray<int, int>*> Groups;

// The groups as plain vectors; frees them.
std::vector<std::vector<int>> take_groups(Groups* groups)
{
    std::vector<std::vector<int>> out;
    // A null result gives an empty list, which the no-group check relies on.
    if (!groups)
        return out;
    for (int g = 0; g < groups->GetSize(); ++g) {
        std::vector<int> members;
        for (int m = 0; m < (*groups)[g]->GetSize(); ++m)
            members.push_back((*(*groups)[g])[m]);
        out.push_back(members);
        // Each member array is deleted before the outer array, so the caller's pointer is dead
        // after this call and must pass through here only once.
        delete (*groups)[g];
    }
    delete groups;
    return out;
}

} // namespace

TEST(RuleMerge, CellComparison)
{
    // This is a marker value, not a real result: a case marked with it only asserts that the
    // result is not 0.
    const int nonzero = 999;
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // The results are not symmetric. "ex sm" against "sm" gives 1, but "sm" against "ex sm" gives
    // 2, so argument order matters. Text that fails to parse on either side gives -1.
    const Case cases[] = {
        {"sm", "sm", 0},
        {"ex sm", "sm", 1}, // the first is the narrower
        {"sm", "vr sm", 1},
        {"sm", "ex sm", 2},
        {"sm", "me", 100},          // other atomic terms
        {"ve sm", "very small", 0}, // written otherwise, the same expression
        {"ze", "ze", 0},            // not small, medium or big: by the texts
        {"ro ze", "ze", nonzero},
        {"about 3", "about 3", 0},
        {"about 3", "about 4", nonzero},
        {"xyz", "sm", -1}, // does not parse
        {"sm", "xyz", -1},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh one-antecedent base whose two rules differ only in the first
        // cell. cmpExpressions(0, 0, 0, 1) therefore compares antecedent 0 of rule 0 with
        // antecedent 0 of rule 1.
        std::unique_ptr<CRuleBase> rb = makeBase(1, 0, 10);
        setRules(*rb, {{c.a, "me"}, {c.b, "me"}});
        const int result = rb->cmpExpressions(0, 0, 0, 1);
        if (c.expected == nonzero)
            EXPECT_NE(result, 0) << c.a << " vs " << c.b;
        else
            EXPECT_EQ(result, c.expected) << c.a << " vs " << c.b;
    }
}

TEST(RuleMerge, UnparsedCellDiffersEvenFromItself)
{
    std::unique_ptr<CRuleBase> rb = makeBase(1, 0, 10);
    setRules(*rb, {{"xyz", "me"}, {"xyz", "me"}});
    // A cell that does not parse gives -1 even when compared with itself.
    EXPECT_EQ(rb->cmpExpressions(0, 0, 0, 0), -1);
    EXPECT_EQ(rb->cmpExpressions(0, 0, 0, 1), -1);
    // So two rules of equal texts are not identical.
    EXPECT_EQ(rb->testSameness(0, 1, 0), -1);
    // Worked case for type 2 (antecedents differ, succedent same). "xyz" differs from "xyz"
    // because it does not parse, and "me" equals "me", so the relation holds and the call returns
    // 0.
    EXPECT_EQ(rb->testSameness(0, 1, 2), 0);
}

TEST(RuleMerge, CellsOfDifferentVariables)
{
    std::unique_ptr<CRuleBase> rb = makeBase(2, 0, 10);
    setRules(*rb, {{"sm", "ex sm", "sm"}});
    // Comparison works across variables: antecedent 0 ("sm") against antecedent 1 ("ex sm") of the
    // same rule gives 2, as for any sm/ex sm pair.
    EXPECT_EQ(rb->cmpExpressions(0, 0, 1, 0), 2);
    // Variable index -1 addresses the succedent, here "sm" in rule 0.
    EXPECT_EQ(rb->cmpExpressions(1, 0, -1, 0), 1);
}

TEST(RuleMerge, RuleRelations)
{
    std::unique_ptr<CRuleBase> rb = makeBase(2, 0, 10);
    setRules(*rb, {{"sm", "me", "sm"},      // 0
                   {"sm", "me", "bi"},      // 1: inconsistent with 0
                   {"bi", "me", "sm"},      // 2: other antecedents, same succedent
                   {"bi", "bi", "bi"},      // 3: both differ
                   {"small", "me", "sm"}}); // 4: identical in meaning to 0
    struct Case {
        int a, b, type, expected;
    };
    // testSameness returns 0 when the relation holds and -1 otherwise. Type 0 means all cells are
    // the same, type 1 means the antecedents are the same but the succedent differs, type 2 the
    // reverse, and type -1 means both differ. Type 7 relates any pair.
    const Case cases[] = {
        {0, 4, 0, 0},  {0, 1, 0, -1}, {0, 1, 1, 0},   {0, 4, 1, -1},  {0, 2, 1, -1}, {0, 2, 2, 0},
        {0, 1, 2, -1}, {0, 3, -1, 0}, {0, 2, -1, -1}, {0, 4, -1, -1}, {0, 3, 7, 0},  {0, 4, 7, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rb->testSameness(c.a, c.b, c.type), c.expected)
            << "rules " << c.a << ", " << c.b << ", type " << c.type;
}

// The grouping compares pool values it parsed once; it must agree with the
// relation built from cmpExpressions on every pair.
TEST(RuleMerge, RelationAgreesWithCellComparison)
{
    std::unique_ptr<CRuleBase> rb = makeBase(2, 0, 10);
    setRules(*rb, {{"sm", "me", "sm"},
                   {"small", "medium", "bi"},
                   {"ex sm", "me", "xyz"},
                   {"xyz", "me", "sm"},
                   {"ze", "ze", "about 3"},
                   {"ze", "ze", "about 3"},
                   {"sm", "me", "sm"}});
    const int n = rb->nRules();
    // Type 3 matches none of the branches below, so holds stays true. Any type outside -1..2 is
    // therefore expected to relate every pair, including a rule with itself.
    for (int type : {-1, 0, 1, 2, 3}) {
        for (int a = 0; a < n; ++a) {
            for (int b = 0; b < n; ++b) {
                // True as soon as any antecedent compares nonzero; the loop stops there.
                bool antDiffer = false;
                for (int k = 0; k < rb->nAntVar() && !antDiffer; ++k)
                    antDiffer = rb->cmpExpressions(k, a, k, b) != 0;
                const bool sucDiffer = rb->cmpExpressions(-1, a, -1, b) != 0;
                bool holds = true;
                if (type == 0)
                    holds = !antDiffer && !sucDiffer;
                else if (type == 1)
                    holds = !antDiffer && sucDiffer;
                else if (type == 2)
                    holds = antDiffer && !sucDiffer;
                else if (type == -1)
                    holds = antDiffer && sucDiffer;
                EXPECT_EQ(rb->testSameness(a, b, type), holds ? 0 : -1)
                    << "rules " << a << ", " << b << ", type " << type;
            }
        }
    }
}

TEST(RuleMerge, GroupsComeInOrderOfTheirFirstRule)
{
    std::unique_ptr<CRuleBase> rb = makeBase(2, 0, 10);
    setRules(*rb, {{"sm", "me", "sm"},
                   {"bi", "bi", "bi"},
                   {"sm", "me", "bi"},
                   {"bi", "bi", "sm"},
                   {"me", "me", "me"},
                   {"sm", "me", "me"}});
    // Under type 1, rule 0 gathers rules 2 and 5 (same antecedents, other succedents) and rule 1
    // gathers rule 3. Rule 4 has no partner, so it forms no group.
    const std::vector<std::vector<int>> expected = {{0, 2, 5}, {1, 3}};
    EXPECT_EQ(take_groups(rb->findIdenticalRules(1)), expected);
    // Identical rules: none here.
    EXPECT_TRUE(take_groups(rb->findIdenticalRules(0)).empty());
    // When no group forms, the result is null rather than an empty array.
    EXPECT_EQ(rb->findIdenticalRules(0), nullptr);
}

TEST(RuleMerge, MembersAreComparedWithTheFirstOnly)
{
    std::unique_ptr<CRuleBase> rb = makeBase(1, 0, 10);
    // Rules 1 and 2 agree with each other, but both differ from rule 0.
    setRules(*rb, {{"sm", "sm"}, {"sm", "bi"}, {"sm", "bi"}});
    // Rules 1 and 2 share a succedent, so they are not type-1 related to each other. Both still
    // join rule 0's group because only the relation to the first member is tested.
    const std::vector<std::vector<int>> expected = {{0, 1, 2}};
    EXPECT_EQ(take_groups(rb->findIdenticalRules(1)), expected);
}

// The groups are those of the pairwise relation: each rule not yet taken,
// in order, gathers the later untaken rules related to it. Random bases with
// repeated, unparsed and signed cells, for every type.
TEST(RuleMerge, GroupsFollowThePairwiseRelation)
{
    const char* const words[] = {"sm", "me", "bi", "ve sm", "ex bi", "-sm", "about 3", "xx"};
    // A fixed seed and a linear congruential step make every trial reproducible.
    unsigned state = 7;
    auto draw = [&state](unsigned n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    for (int trial = 0; trial < 40; ++trial) {
        const int nAnt = 1 + static_cast<int>(draw(3));
        // Small bases and large ones, which group differently inside.
        const int n = 2 + static_cast<int>(draw(80));
        // Few distinct words, so that groups form.
        const unsigned vocabulary = 2 + draw(7);
        // Odd trials use a range starting at -10, where the signed word "-sm" is meaningful.
        std::unique_ptr<CRuleBase> rb = makeBase(nAnt, trial % 2 ? -10 : 0, 10);
        std::vector<Row> rows(n);
        for (Row& row : rows)
            for (int c = 0; c <= nAnt; ++c)
                row.push_back(words[draw(vocabulary)]);
        setRules(*rb, rows);
        ASSERT_EQ(rb->nRules(), n);
        // Type 5 covers types outside -1..2.
        for (int type : {-1, 0, 1, 2, 5}) {
            std::vector<std::vector<int>> expected;
            std::vector<bool> taken(n, false);
            for (int i = 0; i < n; ++i) {
                if (taken[i])
                    continue;
                std::vector<int> group = {i};
                for (int j = i + 1; j < n; ++j)
                    if (!taken[j] && rb->testSameness(i, j, type) == 0) {
                        group.push_back(j);
                        taken[j] = true;
                    }
                // Lone rules are dropped, since only groups of two or more are returned.
                if (group.size() > 1)
                    expected.push_back(group);
            }
            EXPECT_EQ(take_groups(rb->findIdenticalRules(type)), expected)
                << "trial " << trial << ", type " << type;
        }
    }
}

TEST(RuleMerge, InconsistentPairMergesIntoOneRuleFirst)
{
    std::unique_ptr<CRuleBase> rb = makeBase(2, 0, 10);
    setRules(*rb, {{"bi", "bi", "me"}, {"sm", "me", "sm"}, {"sm", "me", "bi"}});
    // Rules 1 and 2 share antecedents but not succedents, so they merge. The returned count is 1,
    // and the merged rule is listed before the untouched rule 0.
    EXPECT_EQ(rb->mergeInconsistentRules(0), 1);
    const std::vector<Row> expected = {{"sm", "me", "about 4.632961"}, {"bi", "bi", "me"}};
    EXPECT_EQ(rows_of(*rb), expected);
    // The merged text has a meaning like any other cell.
    EXPECT_NE(rb->getSucDiscMeaning(0, 0), nullptr);
}

TEST(RuleMerge, BipolarContextNegatesTheNegativeSide)
{
    std::unique_ptr<CRuleBase> rb = makeBase(1, -10, 10);
    // With the range -10..10, "bi" and "-sm" merge into a single "about" succedent.
    setRules(*rb, {{"sm", "bi"}, {"sm", "-sm"}});
    EXPECT_EQ(rb->mergeInconsistentRules(0), 1);
    const std::vector<Row> expected = {{"sm", "about 3.441795"}};
    EXPECT_EQ(rows_of(*rb), expected);
}

TEST(RuleMerge, NothingToMergeLeavesTheRules)
{
    std::unique_ptr<CRuleBase> rb = makeBase(2, 0, 10);
    const std::vector<Row> rows = {{"sm", "me", "sm"}, {"bi", "me", "sm"}};
    // The third argument gives each rule's active flag.
    setRules(*rb, rows, {true, false});
    EXPECT_EQ(rb->mergeInconsistentRules(0), 0);
    EXPECT_EQ(rows_of(*rb), rows);
    // With nothing merged, the inactive flag stays 0; contrast this with the merging test below.
    EXPECT_EQ(rb->m_active[1], 0);
}

TEST(RuleMerge, GroupTakesTheAntecedentTextsOfItsLastMember)
{
    std::unique_ptr<CRuleBase> rb = makeBase(2, 0, 10);
    // All three rules have antecedents equal in meaning. The merged rule keeps the last member's
    // texts, "small" and "medium".
    setRules(*rb, {{"sm", "me", "sm"}, {"small", "me", "bi"}, {"small", "medium", "me"}});
    EXPECT_EQ(rb->mergeInconsistentRules(0), 1);
    ASSERT_EQ(rb->nRules(), 1);
    EXPECT_STREQ(rb->getAntExpression(0, 0), "small");
    EXPECT_STREQ(rb->getAntExpression(1, 0), "medium");
    // rfind from position 0 checks that the succedent text starts with "about ".
    EXPECT_EQ(std::string(rb->getSucExpression(0, 0)).rfind("about ", 0), 0u);
}

TEST(RuleMerge, RuleEqualInMeaningToTheFirstStaysBeside)
{
    std::unique_ptr<CRuleBase> rb = makeBase(2, 0, 10);
    // Rule 2 equals rule 0 in every cell, which is a type-0 relation, not type 1. It is not merged
    // and stays after the merged rule.
    setRules(*rb, {{"sm", "me", "sm"}, {"sm", "me", "bi"}, {"small", "me", "small"}});
    EXPECT_EQ(rb->mergeInconsistentRules(0), 1);
    const std::vector<Row> expected = {{"sm", "me", "about 4.632961"}, {"small", "me", "small"}};
    EXPECT_EQ(rows_of(*rb), expected);
}

TEST(RuleMerge, MergingMakesEveryRuleActive)
{
    std::unique_ptr<CRuleBase> rb = makeBase(1, 0, 10);
    // The flags are false, true, false. After the merge, both remaining rules are expected to be
    // active.
    setRules(*rb, {{"sm", "sm"}, {"sm", "bi"}, {"bi", "me"}}, {false, true, false});
    EXPECT_EQ(rb->mergeInconsistentRules(0), 1);
    ASSERT_EQ(rb->nRules(), 2);
    EXPECT_EQ(rb->m_active[0], 1);
    EXPECT_EQ(rb->m_active[1], 1);
}

TEST(RuleMerge, SuccedentWithoutEvaluativeTermIsReported)
{
    std::unique_ptr<CRuleBase> rb = makeBase(1, 0, 10);
    const std::vector<Row> rows = {{"sm", "about 3"}, {"sm", "bi"}};
    setRules(*rb, rows);
    try {
        // A succedent such as "about 3" is not evaluative, so the merge throws
        // std::invalid_argument naming that text.
        rb->mergeInconsistentRules(0);
        ADD_FAILURE() << "nothing thrown";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "Cannot merge rules with the succedent \"about 3\": it is no evaluative expression.");
    }
    // The rules are unchanged after the throw, so the check happens before anything is modified.
    EXPECT_EQ(rows_of(*rb), rows);
}

TEST(RuleListing, TableRows)
{
    std::unique_ptr<CRuleBase> rb = makeBase(2, 0, 10);
    setRules(*rb, {{"sm", "me", "bi"}, {"ve bi", "ze", "sm"}}, {true, false});
    EXPECT_EQ(rb->getRules(), "\t1\t&\tsm\t&\tme\t&\t$\\longrightarrow$\t&\tbi\\\\\n"
                              "\t2\t&\t#ve bi\t&\tze\t&\t$\\longrightarrow$\t&\tsm\\\\\n");
}

TEST(RuleListing, NoRulesGiveTheEmptyText)
{
    std::unique_ptr<CRuleBase> rb = makeBase(2, 0, 10);
    EXPECT_EQ(rb->getRules(), "");
}

TEST(RuleListing, OneLineForm)
{
    std::unique_ptr<CRuleBase> rb = makeBase(2, 0, 10);
    setRules(*rb, {{"sm", "ml me", "bi"}});
    char line[64];
    // rule2str writes into the caller's buffer, which must be large enough. It joins the
    // antecedents with " | " and puts " => " before the succedent, returning 0 here.
    EXPECT_EQ(rb->rule2str(0, line), 0);
    EXPECT_STREQ(line, "sm | ml me => bi");
}
