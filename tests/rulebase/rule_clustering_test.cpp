/*
 * Tests how rules whose term texts carry numbers are grouped. An IndexRule reads each term's
 * trailing number, and ClusterIndexRules links each added rule to every cluster that holds a near
 * member, joining those clusters. Each cluster prints a variable either as the term its members
 * share or, when the members differ, as a range text t_<low>_<high>. That range text is also
 * recorded as a new term of the variable. The variables and their count are taken from the rules'
 * texts, and a later rule with more terms is refused.
 */
#include "rulebase/rule_clustering.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace
{
Rule make_rule(std::vector<std::string> texts)
{
    Rule rule(true);
    rule.terms = std::move(texts);
    return rule;
}

// An index rule with the given term numbers, variables 0, 1, 2, ...
IndexRule index_rule(const std::vector<int>& numbers)
{
    // Texts have the form p<variable>_<number>, so termToInt gives back the number and getCount
    // gives back the variable: {2, 5} makes p0_2 and p1_5.
    Rule rule(true);
    std::vector<int> variables;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        rule.terms.push_back("p" + std::to_string(i) + "_" + std::to_string(numbers[i]));
        variables.push_back(static_cast<int>(i));
    }
    return IndexRule(rule, variables);
}

std::vector<std::vector<int>> member_numbers(const IndexRules& cluster)
{
    std::vector<std::vector<int>> out;
    for (const IndexRule& member : cluster.members)
        out.push_back(member.index);
    return out;
}

using Numbers = std::vector<std::vector<int>>;
} // namespace

TEST(IndexRule, TermToInt)
{
    // The number follows the last underscore, or is the whole text when there is none. Its leading
    // digits count, a sign is kept, no digits there give 0, and a value past the int range is
    // clamped to 2147483647.
    struct Case {
        std::string text;
        int number;
    } cases[] = {
        {"p3_5", 5}, {"p12_40", 40}, {"t_1_3", 3},  {"7", 7},     {"p3_", 0},
        {"abc", 0},  {"", 0},        {"p0_-2", -2}, {"p1_4x", 4}, {"p1_99999999999", 2147483647},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IndexRule::termToInt(c.text), c.number) << c.text;
}

TEST(IndexRule, MadeFromARule)
{
    IndexRule rule(make_rule({"p3_2", "p4_5", "p9_1"}), {3, 4, 9});
    EXPECT_EQ(rule.index, (std::vector<int>{2, 5, 1}));
    EXPECT_EQ(rule.variables, (std::vector<int>{3, 4, 9}));

    std::ostringstream os;
    // print writes each text followed by a tab and returns how many texts it wrote.
    EXPECT_EQ(rule.print(os), 3);
    EXPECT_EQ(os.str(), "p3_2\tp4_5\tp9_1\t");
}

TEST(IndexRule, RuleWithMoreTextsThanVariablesIsRefused)
{
    EXPECT_THROW(IndexRule(make_rule({"p0_1", "p1_2", "p2_3"}), {0, 1}), std::invalid_argument);
}

TEST(IndexRule, Nearness)
{
    // Near means equal lengths above zero and at most one place differing, by exactly one. {2,5,1}
    // and {3,6,1} differ by one twice, so they are not near. Both directions are checked, so the
    // relation has to be symmetric.
    struct Case {
        std::vector<int> a, b;
        bool near;
    } cases[] = {
        {{2, 5, 1}, {3, 5, 1}, true},
        {{2, 5, 1}, {4, 5, 1}, false},
        {{2, 5, 1}, {3, 6, 1}, false},
        {{2, 5, 1}, {2, 5, 2}, false},
        {{2, 5, 1}, {2, 5, 1}, true},
        {{2, 5, 1}, {1, 5, 1}, true},
        {{2, 5, 1}, {2, 4, 1}, true},
        {{4}, {4}, true},
        {{4}, {5}, false},
        {{2, 5, 1}, {2, 5}, false},
        {{}, {}, false},
    };
    for (const Case& c : cases) {
        IndexRule a = index_rule(c.a), b = index_rule(c.b);
        EXPECT_EQ(a.isNear(b), c.near)
            << ::testing::PrintToString(c.a) << " / " << ::testing::PrintToString(c.b);
        EXPECT_EQ(b.isNear(a), c.near)
            << ::testing::PrintToString(c.b) << " / " << ::testing::PrintToString(c.a);
    }
}

TEST(IndexRules, PrintsRangesAndRecordsThem)
{
    // One set per variable of the cluster; the cluster writes its range texts into them.
    std::vector<std::set<std::string>> newTerms(2);
    IndexRules cluster({7, 8}, &newTerms);
    Rules rules(false);
    for (const char* first : {"p7_2", "p7_1", "p7_3"})
        rules.insert(make_rule({first, "p8_4"}));
    cluster.addRules(rules);
    // Members come out in the order the rules were inserted here: 2, 1, 3 on variable 7.
    EXPECT_EQ(member_numbers(cluster), (Numbers{{2, 4}, {1, 4}, {3, 4}}));

    std::ostringstream os;
    cluster.print(os);
    // Variable 7 spans 1 to 3, so it prints as t_1_3 and that text is recorded. Variable 8 is 4 in
    // every member, so its own text p8_4 is printed and nothing is recorded.
    EXPECT_EQ(os.str(), "\"t_1_3\"\t\"p8_4\"\t\n");
    EXPECT_EQ(newTerms[0], (std::set<std::string>{"t_1_3"}));
    EXPECT_TRUE(newTerms[1].empty());
}

TEST(IndexRules, NearWhenAnyMemberIs)
{
    IndexRules cluster({0, 1}, nullptr);
    cluster.members.push_back(index_rule({1, 0}));
    cluster.members.push_back(index_rule({5, 0}));
    // The members hold 1 and 5 on the first variable. 6 and 0 are each one away from a member, 3
    // is two away from both, and an empty cluster is near nothing.
    EXPECT_TRUE(cluster.isNear(index_rule({6, 0})));
    EXPECT_TRUE(cluster.isNear(index_rule({0, 0})));
    EXPECT_FALSE(cluster.isNear(index_rule({3, 0})));
    EXPECT_FALSE(IndexRules({0, 1}, nullptr).isNear(index_rule({1, 0})));
}

TEST(IndexRules, EmptyClusterPrintsALineEnd)
{
    std::ostringstream os;
    IndexRules({0, 1}, nullptr).print(os);
    EXPECT_EQ(os.str(), "\n");
}

TEST(ClusterIndexRules, GetCount)
{
    struct Case {
        std::string text;
        int number;
    } cases[] = {
        {"p3_5", 3}, {"p12_40", 12}, {"t_1_3", 0}, {"x_5", 0}, {"_5", 0}, {"", 0}, {"p", 0}, {"p7", 7},
    };
    // The variable number is read from the digits after a leading p, up to the underscore; any
    // other first letter, or no digits, gives 0.
    for (const Case& c : cases)
        EXPECT_EQ(ClusterIndexRules::getCount(c.text), c.number) << c.text;
}

TEST(ClusterIndexRules, SingleLinkageJoinsClusters)
{
    ClusterIndexRules clustering;
    // The fields are set by hand here rather than by addRules: three variables, 0, 1 and 2, each
    // with its own new-term set.
    clustering.variables = {0, 1, 2};
    clustering.count = 3;
    clustering.newTerms.resize(3);

    clustering.addIndexRule(index_rule({1, 1, 0}));
    clustering.addIndexRule(index_rule({3, 1, 0}));
    ASSERT_EQ(clustering.clusters.size(), 2u);

    // {2,1,0} is one away from both clusters, so the two are joined into the first. The second
    // stays in the list with no members.
    clustering.addIndexRule(index_rule({2, 1, 0}));
    ASSERT_EQ(clustering.clusters.size(), 2u);
    EXPECT_EQ(member_numbers(clustering.clusters[0]), (Numbers{{1, 1, 0}, {2, 1, 0}, {3, 1, 0}}));
    EXPECT_TRUE(clustering.clusters[1].members.empty());

    std::ostringstream os;
    os << clustering;
    // Only the joined cluster prints a rule line, with the first variable's range 1 to 3 as t_1_3.
    EXPECT_EQ(os.str(), "\"t_1_3\"\t\"p1_1\"\t\"p2_0\"\t\n"
                        "\n"
                        "new terms:\n"
                        "var 0:\tt_1_3\t\n"
                        "var 1:\t\n"
                        "var 2:\t\n");
}

TEST(ClusterIndexRules, ClustersFromARuleList)
{
    Rules rules(true);
    for (const std::vector<std::string>& texts : std::vector<std::vector<std::string>>{
             {"p3_1", "p5_2", "p9_0"},
             {"p3_4", "p5_4", "p9_1"},
             {"p3_2", "p5_2", "p9_0"},
             {"p3_4", "p5_5", "p9_1"},
             {"p3_0", "p5_0", "p9_2"},
             {"p3_0", "p5_1", "p9_0"},
             {"p3_1", "p5_1", "p9_0"},
         })
        rules.insert(make_rule(texts));

    ClusterIndexRules clustering;
    clustering.addRules(rules);
    // p3_, p5_ and p9_ give the variables 3, 5 and 9.
    EXPECT_EQ(clustering.count, 3);
    EXPECT_EQ(clustering.variables, (std::vector<int>{3, 5, 9}));
    ASSERT_EQ(clustering.newTerms.size(), 3u);

    std::ostringstream os;
    clustering.print(os);
    // (0,1,0) is near no earlier rule; (1,1,0) then links its cluster to the first one.
    EXPECT_EQ(os.str(), "\"t_0_2\"\t\"t_1_2\"\t\"p9_0\"\t\n"
                        "\n"
                        "\"p3_4\"\t\"t_4_5\"\t\"p9_1\"\t\n"
                        "\n"
                        "\"p3_0\"\t\"p5_0\"\t\"p9_2\"\t\n"
                        "\n"
                        "new terms:\n"
                        "var 0:\tt_0_2\t\n"
                        "var 1:\tt_1_2\tt_4_5\t\n"
                        "var 2:\t\n");
}

TEST(ClusterIndexRules, NewTermsAreSortedAndKeptOnce)
{
    Rules rules(true);
    for (const std::vector<std::string>& texts : std::vector<std::vector<std::string>>{
             {"p0_3", "p1_1"},
             {"p0_4", "p1_1"},
             {"p0_0", "p1_2"},
             {"p0_1", "p1_2"},
             {"p0_3", "p1_3"},
             {"p0_4", "p1_3"},
         })
        rules.insert(make_rule(texts));
    ClusterIndexRules clustering;
    clustering.addRules(rules);

    std::ostringstream os;
    clustering.print(os);
    // (3,1)-(4,1) and (3,3)-(4,3) both yield t_3_4, but the set lists it once, after t_0_1.
    EXPECT_EQ(os.str(), "\"t_3_4\"\t\"p1_1\"\t\n\n"
                        "\"t_0_1\"\t\"p1_2\"\t\n\n"
                        "\"t_3_4\"\t\"p1_3\"\t\n\n"
                        "new terms:\n"
                        "var 0:\tt_0_1\tt_3_4\t\n"
                        "var 1:\t\n");
}

TEST(ClusterIndexRules, EmptyListAddsNothing)
{
    ClusterIndexRules clustering;
    clustering.addRules(Rules(true));
    EXPECT_EQ(clustering.count, 0);
    EXPECT_TRUE(clustering.clusters.empty());
    std::ostringstream os;
    clustering.print(os);
    // With no rules nothing is set up, and print writes only the new-terms heading.
    EXPECT_EQ(os.str(), "new terms:\n");
}

TEST(ClusterIndexRules, RuleLongerThanTheFirstIsRefusedWithoutChange)
{
    Rules rules(false);
    rules.insert(make_rule({"p0_1", "p1_0"}));
    rules.insert(make_rule({"p0_2", "p1_0", "p2_0"}));
    ClusterIndexRules clustering;
    // The second rule has a third term, so the whole list is refused, and nothing the first rule
    // would set is kept.
    EXPECT_THROW(clustering.addRules(rules), std::invalid_argument);
    EXPECT_EQ(clustering.count, 0);
    EXPECT_TRUE(clustering.variables.empty());
    EXPECT_TRUE(clustering.newTerms.empty());
    EXPECT_TRUE(clustering.clusters.empty());

    // With no variables set, a two-variable index rule is refused as well.
    EXPECT_THROW(clustering.addIndexRule(index_rule({1, 0})), std::invalid_argument);
}

TEST(ClusterIndexRules, ShorterRuleFormsItsOwnCluster)
{
    Rules rules(false);
    rules.insert(make_rule({"p0_1", "p1_0"}));
    rules.insert(make_rule({"p0_1"}));
    rules.insert(make_rule({"p0_2", "p1_0"}));
    ClusterIndexRules clustering;
    clustering.addRules(rules);
    // A rule with fewer terms is never near the longer ones, so {1} forms a cluster of its own and
    // prints a single column.
    ASSERT_EQ(clustering.clusters.size(), 2u);
    EXPECT_EQ(member_numbers(clustering.clusters[0]), (Numbers{{1, 0}, {2, 0}}));
    EXPECT_EQ(member_numbers(clustering.clusters[1]), (Numbers{{1}}));
    std::ostringstream os;
    clustering.print(os);
    EXPECT_EQ(os.str(), "\"t_1_2\"\t\"p1_0\"\t\n\n\"p0_1\"\t\n\nnew terms:\nvar 0:\tt_1_2\t\nvar 1:\t\n");
}
