/*
 * Tests Rule and Rules. A rule holds its term texts, an active flag and a count. A Rules list
 * either keeps every inserted rule or, when unique, adds the count to the first stored rule with
 * equal texts, so equality looks at the texts only. The text form writes a rule's terms and its
 * count separated by tabs, one rule per line; writeToFile writes that form to a truncated file or
 * throws runtime_error.
 */
#include "rulebase/rules.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <locale>
#include <sstream>
#include <stdexcept>

#include "tests/support/temp_folder.h"

namespace
{
// Builds a rule with the given texts, flag and count.
Rule make_rule(std::vector<std::string> texts, bool flag = true, int amount = 1)
{
    Rule rule(flag);
    rule.terms = std::move(texts);
    rule.amount = amount;
    return rule;
}

std::string text_of(const Rules& rules)
{
    std::ostringstream os;
    os << rules;
    return os.str();
}

// Groups digits by threes with a comma, so a count printed through the locale would be changed.
struct Grouping : std::numpunct<char> {
    char do_thousands_sep() const override { return ','; }
    std::string do_grouping() const override { return "\3"; }
};
} // namespace

TEST(Rule, NewRuleHasNoTextsAndCountsOne)
{
    for (bool flag : {true, false}) {
        Rule rule(flag);
        EXPECT_TRUE(rule.terms.empty());
        EXPECT_EQ(rule.flag, flag);
        EXPECT_EQ(rule.amount, 1);
    }
}

TEST(Rule, CopyKeepsAllFields)
{
    Rule rule = make_rule({"ve sm", "bi"}, false, 4);
    Rule copy(rule);
    EXPECT_EQ(copy.terms, rule.terms);
    EXPECT_FALSE(copy.flag);
    EXPECT_EQ(copy.amount, 4);

    Rule assigned(true);
    assigned = rule;
    EXPECT_EQ(assigned.terms, rule.terms);
    EXPECT_FALSE(assigned.flag);
    EXPECT_EQ(assigned.amount, 4);
}

TEST(Rule, EqualityComparesTextsOnly)
{
    struct Case {
        std::vector<std::string> a, b;
        bool equal;
    } cases[] = {
        {{"sm", "me", "bi"}, {"sm", "me", "bi"}, true},
        {{}, {}, true},
        {{"sm", "me", "bi"}, {"sm", "bi", "me"}, false},
        {{"sm", "me"}, {"sm", "me", "bi"}, false},
        {{"sm", "me", "bi"}, {"sm", "me"}, false},
        {{"ve sm"}, {"ve  sm"}, false},
        {{"sm"}, {"Sm"}, false},
    };
    for (const Case& c : cases) {
        // Flags and amounts differ on purpose: they never take part.
        Rule a = make_rule(c.a, true, 1);
        Rule b = make_rule(c.b, false, 7);
        EXPECT_EQ(a == b, c.equal) << ::testing::PrintToString(c.a) << " vs "
                                   << ::testing::PrintToString(c.b);
        // Equality gives the same answer in both directions.
        EXPECT_EQ(b == a, c.equal);
    }
}

TEST(Rule, IncAmount)
{
    Rule rule(true);
    rule.incAmount();
    rule.incAmount();
    // A new rule counts 1, so two increments give 3.
    EXPECT_EQ(rule.amount, 3);
}

TEST(Rules, UniqueListCountsEqualRules)
{
    Rules rules(true);
    Rule rule = make_rule({"sm", "me", "bi"});
    // insert returns 1 when it stores a new rule and 0 when it only counts an equal one.
    EXPECT_EQ(rules.insert(rule), 1);
    EXPECT_EQ(rules.insert(rule), 0);
    EXPECT_EQ(rules.insert(rule), 0);
    ASSERT_EQ(rules.rules.size(), 1u);
    EXPECT_EQ(rules.rules[0].amount, 3);
    EXPECT_EQ(rule.amount, 1) << "the caller's rule is not the counted one";
}

TEST(Rules, ListThatIsNotUniqueRepeatsRules)
{
    Rules rules(false);
    Rule rule = make_rule({"sm", "me", "bi"});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rules.insert(rule), 1);
    ASSERT_EQ(rules.rules.size(), 3u);
    for (const Rule& r : rules.rules)
        EXPECT_EQ(r.amount, 1);
}

TEST(Rules, RulesDifferingInFlagOnlyAreCountedTogether)
{
    Rules rules(true);
    rules.insert(make_rule({"sm", "bi"}, true));
    EXPECT_EQ(rules.insert(make_rule({"sm", "bi"}, false)), 0);
    ASSERT_EQ(rules.rules.size(), 1u);
    // Counting never takes over the flag of the rule being inserted.
    EXPECT_TRUE(rules.rules[0].flag) << "the counted rule keeps its own flag";
    EXPECT_EQ(rules.rules[0].amount, 2);
}

TEST(Rules, KeepsInsertionOrderAndCountsTheFirstEqualRule)
{
    Rules rules(false);
    rules.insert(make_rule({"sm"}));
    rules.insert(make_rule({"bi"}));
    rules.insert(make_rule({"bi"}));
    // Turning unique on after two equal "bi" rules were stored counts into the first of them, at
    // index 1.
    rules.unique = true;
    EXPECT_EQ(rules.insert(make_rule({"bi"})), 0);
    EXPECT_EQ(rules.insert(make_rule({"me"})), 1);
    ASSERT_EQ(rules.rules.size(), 4u);
    EXPECT_EQ(rules.rules[0].terms, std::vector<std::string>{"sm"});
    EXPECT_EQ(rules.rules[1].amount, 2);
    EXPECT_EQ(rules.rules[2].amount, 1);
    EXPECT_EQ(rules.rules[3].terms, std::vector<std::string>{"me"});
}

TEST(Rules, InsertStoresACopy)
{
    Rules rules(true);
    Rule rule = make_rule({"sm", "bi"}, true, 5);
    rules.insert(rule);
    rule.terms[0] = "me";
    rule.amount = 9;
    ASSERT_EQ(rules.rules.size(), 1u);
    EXPECT_EQ(rules.rules[0].terms, (std::vector<std::string>{"sm", "bi"}));
    // The copy keeps 5, the amount the rule had at insert time.
    EXPECT_EQ(rules.rules[0].amount, 5) << "a copy keeps the rule's own amount";
}

TEST(RulesText, RuleForm)
{
    struct Case {
        Rule rule;
        std::string text;
    } cases[] = {
        {make_rule({"ve sm", "me", "bi"}, true, 2), "ve sm\tme\tbi\t2"},
        {make_rule({"about 0.500000"}, false, 1), "about 0.500000\t1"},
        {make_rule({}, true, 1), "1"},
        {make_rule({"", "sm"}, true, 12), "\tsm\t12"},
    };
    for (const Case& c : cases) {
        std::ostringstream os;
        os << c.rule;
        EXPECT_EQ(os.str(), c.text);
    }
}

TEST(RulesText, ListForm)
{
    Rules rules(true);
    rules.insert(make_rule({"ve sm", "me", "bi"}));
    rules.insert(make_rule({"sm", "sm", "me"}));
    rules.insert(make_rule({"ve sm", "me", "bi"}));
    // Equal rules are printed once with their count, in insertion order; an empty list prints
    // nothing.
    EXPECT_EQ(text_of(rules), "ve sm\tme\tbi\t2\nsm\tsm\tme\t1\n");
    EXPECT_EQ(text_of(Rules(true)), "");
}

TEST(RulesText, CountIgnoresTheStreamsDigitGrouping)
{
    std::ostringstream os;
    os.imbue(std::locale(std::locale::classic(), new Grouping));
    // The count is printed without the locale's grouping.
    os << make_rule({"sm"}, true, 1234567);
    EXPECT_EQ(os.str(), "sm\t1234567");
}

TEST(RulesFile, WritesTheListForm)
{
    const TempFolder folder("kelvaro-rules");
    std::string path = folder.file("rules.txt");
    Rules rules(true);
    rules.insert(make_rule({"ve sm", "me", "bi"}));
    rules.insert(make_rule({"ve sm", "me", "bi"}));
    rules.writeToFile(path.c_str());
    EXPECT_EQ(TempFolder::read(path), "ve sm\tme\tbi\t2\n");
}

TEST(RulesFile, TruncatesAnExistingFile)
{
    const TempFolder folder("kelvaro-rules");
    std::string path = folder.file("rules.txt");
    {
        std::ofstream out(path);
        out << "an older and much longer content of the file\nsecond line\n";
    }
    Rules rules(false);
    rules.insert(make_rule({"sm", "bi"}));
    rules.writeToFile(path.c_str());
    // The old, longer content is gone, not overwritten in part; an empty list leaves an empty
    // file.
    EXPECT_EQ(TempFolder::read(path), "sm\tbi\t1\n");

    Rules empty(false);
    empty.writeToFile(path.c_str());
    EXPECT_EQ(TempFolder::read(path), "");
}

TEST(RulesFile, UnwritablePathThrows)
{
    const TempFolder folder("kelvaro-rules");
    std::string path = folder.file("no_such_folder/rules.txt");
    Rules rules(true);
    rules.insert(make_rule({"sm", "bi"}));
    try {
        rules.writeToFile(path.c_str());
        ADD_FAILURE() << "nothing thrown";
    } catch (const std::runtime_error& e) {
        // The message names the path and ends with a full stop.
        EXPECT_EQ(std::string(e.what()), "Cannot open the file for writing: " + path + ".");
    }
}
