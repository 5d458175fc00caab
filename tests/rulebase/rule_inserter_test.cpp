/*
 * Checks that a RuleInserter wrapped around a Rules list answers each insert exactly as
 * Rules::insert would and leaves the same list behind, for both values of the Rules flag. The
 * sequence mixes repeats, a rule that differs only in its flag, term lists that join to the same
 * text, and empty rules, and one rule is inserted before the inserter exists.
 */
#include "rulebase/rule_inserter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

Rule make_rule(std::vector<std::string> texts, bool flag = true)
{
    Rule rule(flag);
    rule.terms = std::move(texts);
    return rule;
}

// Compares the two lists rule by rule on terms, amount and flag; the size check is fatal, so the
// loop never reads past the shorter list.
void expect_same_lists(const Rules& a, const Rules& b)
{
    ASSERT_EQ(a.rules.size(), b.rules.size());
    for (std::size_t i = 0; i < a.rules.size(); ++i) {
        EXPECT_EQ(a.rules[i].terms, b.rules[i].terms) << "rule " << i;
        EXPECT_EQ(a.rules[i].amount, b.rules[i].amount) << "rule " << i;
        EXPECT_EQ(a.rules[i].flag, b.rules[i].flag) << "rule " << i;
    }
}

} // namespace

// The inserter must leave every list exactly as Rules::insert would.
TEST(RuleInserter, GivesWhatInsertGives)
{
    const std::vector<Rule> sequence = {
        make_rule({"sm", "bi"}), make_rule({"sm", "bi"}, false),
        make_rule({"smbi"}),     make_rule({"sm", "b", "i"}),
        make_rule({"sm", "bi"}), make_rule({"me", "me"}),
        make_rule({}),           make_rule({"smbi"}),
        make_rule({}),           make_rule({"1:", "a"}),
        make_rule({"1", ":a"}),
    };
    for (bool unique : {true, false}) {
        Rules expected(unique);
        Rules got(unique);
        // Rules already present count too.
        expected.insert(make_rule({"me", "me"}));
        got.insert(make_rule({"me", "me"}));
        RuleInserter inserter(got);
        for (const Rule& rule : sequence)
            EXPECT_EQ(inserter.insert(rule), expected.insert(rule));
        expect_same_lists(got, expected);
    }
}
