/*
 * Table-driven checks of selectRulesForDeduction, which takes one TRuleFiring per rule and a
 * virtual maximum and returns the indices of the rules kept in ascending order, and of
 * virtualMaxContribution, which maps a point of a context to a value between two bounds. In the
 * cases only active rules of nonzero degree take part. A higher degree replaces the group kept so
 * far, and degrees at or above the virtual maximum count as equal. Among equal degrees the smaller
 * sharpness value wins, and equal ones are all kept.
 */
#include "rulebase/rule_selection.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace
{

// One row: a label shown on failure, the virtual maximum, the firings in rule order and the
// indices expected back in ascending order.
struct SelectionCase {
    const char* name;
    double virtualMax;
    std::vector<TRuleFiring> rules;
    std::vector<int> selected;
};

// Shorthands for an active and an inactive firing, filling degree, sharpness and the activity flag
// in that order.
TRuleFiring on(double degree, unsigned short sharpness) { return TRuleFiring{degree, sharpness, true}; }
TRuleFiring off(double degree, unsigned short sharpness) { return TRuleFiring{degree, sharpness, false}; }

const double nan = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST(RuleSelection, Table)
{
    const SelectionCase cases[] = {
        {"no rules", 0.8, {}, {}},
        {"nothing fires", 0.8, {on(0, 1), off(0.7, 1), on(0, 0)}, {}},
        {"one rule", 0.8, {on(0.5, 3)}, {0}},
        {"equal degree, second sharper", 0.8, {on(0.5, 3), on(0.5, 2)}, {1}},
        {"equal degree, first sharper", 0.8, {on(0.5, 2), on(0.5, 3)}, {0}},
        {"equal degree, equal sharpness", 0.8, {on(0.5, 3), on(0.5, 3)}, {0, 1}},
        {"higher degree wins whatever its sharpness", 0.8, {on(0.3, 1), on(0.6, 9)}, {1}},
        {"lower degree is passed over", 0.8, {on(0.6, 9), on(0.3, 1)}, {0}},
        {"above the virtual maximum the sharper rule wins", 0.5, {on(0.9, 4), on(0.6, 2), on(0.45, 1)}, {1}},
        {"at and above the virtual maximum both count", 0.8, {on(0.8, 2), on(0.95, 2)}, {0, 1}},
        {"at the maximum a blunter rule is passed over", 0.8, {on(0.85, 2), on(0.95, 3)}, {0}},
        {"inactive rules take no part", 0.8, {off(0.9, 1), on(0.4, 5)}, {1}},
        {"a rule of degree 0 takes no part", 0.8, {on(0, 0), on(0.4, 5)}, {1}},
        {"a sharper rule restarts the selection", 0.8, {on(0.5, 3), on(0.5, 3), on(0.5, 2)}, {2}},
        {"equal sharpness after a restart", 0.8, {on(0.5, 3), on(0.5, 2), on(0.5, 2)}, {1, 2}},
        {"a higher degree replaces a group", 0.8, {on(0.4, 1), on(0.4, 1), on(0.7, 5)}, {2}},
        {"the best degree is capped at the virtual maximum", 0.5, {on(0.7, 3), on(0.5, 3)}, {0, 1}},
        {"sharpness compares unsigned", 0.8, {on(0.5, 65535), on(0.5, 1)}, {1}},
        // Bounds that put the virtual maximum at 0 make every firing rule
        // maximal from the first one on.
        {"virtual maximum 0, one rule", 0, {on(0.3, 2)}, {0}},
        {"virtual maximum 0", 0, {on(0.3, 2), on(0.6, 1), on(0.9, 1)}, {1, 2}},
        {"virtual maximum below 0", -0.2, {on(0.3, 2), on(0.6, 1)}, {1}},
        {"virtual maximum above 1 is a plain maximum", 1.5, {on(0.5, 1), on(1, 9), on(0.9, 0)}, {1}},
        {"virtual maximum not a number", nan, {on(0, 1), on(0.3, 2), on(0.6, 1)}, {1}},
    };
    for (const SelectionCase& c : cases)
        EXPECT_EQ(selectRulesForDeduction(c.rules, c.virtualMax), c.selected) << c.name;
}

TEST(RuleSelection, LargeBaseKeepsRuleNumbersAbove16Bits)
{
    // 70000 rules exceed what a 16-bit index holds; only the last has the highest degree, so the
    // result must name 69999 exactly.
    std::vector<TRuleFiring> rules(70000, on(0.1, 5));
    rules[69999] = on(0.6, 5);
    EXPECT_EQ(selectRulesForDeduction(rules, 0.8), std::vector<int>{69999});
}

TEST(VirtualMaxContribution, Table)
{
    struct Case {
        double x, lo, hi;
        bool bipolar;
        double expected;
    };
    // High (0.8) at both ends, low (0.2) at 40 %, linear in between; in a
    // bipolar context high at 0 as well, low at +-4.
    const Case cases[] = {
        {0, 0, 10, false, 0.8},    {2, 0, 10, false, 0.5},    {4, 0, 10, false, 0.2},
        {7, 0, 10, false, 0.5},    {10, 0, 10, false, 0.8},   {0, -10, 10, true, 0.8},
        {2, -10, 10, true, 0.5},   {4, -10, 10, true, 0.2},   {7, -10, 10, true, 0.5},
        {10, -10, 10, true, 0.8},  {-2, -10, 10, true, 0.5},  {-4, -10, 10, true, 0.2},
        {-7, -10, 10, true, 0.5},  {-10, -10, 10, true, 0.8}, {30, 10, 30, false, 0.8},
        {18, 10, 30, false, 0.2},  {20, 10, 30, false, 0.3},  {0, -10, 10, false, 0.3},
        {-6, -10, 10, false, 0.5},
    };
    // The high value 0.8 and the low one 0.2 are passed as the last two arguments. On [0, 10] the
    // low point is at 4, so x = 2 lies halfway between 0.8 and 0.2 and gives 0.5, and so does x =
    // 7, halfway between 4 and 10.
    for (const Case& c : cases)
        EXPECT_NEAR(virtualMaxContribution(c.x, c.lo, c.hi, c.bipolar, 0.8, 0.2), c.expected, 1e-12)
            << "x " << c.x << " on [" << c.lo << ", " << c.hi << "]" << (c.bipolar ? " bipolar" : "");
}

TEST(VirtualMaxContribution, FollowsTheBounds)
{
    // With bounds 1 and 0 the curve must reach exactly 0 at the low point and 1 at the end, and
    // with 0.6 and 0.4 in a bipolar context exactly those values at -4 and 0, so the bounds and
    // not fixed numbers set the result.
    EXPECT_DOUBLE_EQ(virtualMaxContribution(4, 0, 10, false, 1, 0), 0);
    EXPECT_DOUBLE_EQ(virtualMaxContribution(10, 0, 10, false, 1, 0), 1);
    EXPECT_DOUBLE_EQ(virtualMaxContribution(-4, -10, 10, true, 0.6, 0.4), 0.4);
    EXPECT_DOUBLE_EQ(virtualMaxContribution(0, -10, 10, true, 0.6, 0.4), 0.6);
}
