// One rule base set by hand, inferred through the entry with its default
// methods: perception-based logical deduction and the simple defuzzification
// of evaluative expressions.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rulebase/rulebase.h"
#include "tests/rulebase/text_bases.h"

namespace
{

// One antecedent and one succedent on [0, 10], 301 samples each (sample k at
// k / 30), rules sm -> sm and bi -> bi.
std::unique_ptr<CRuleBase> smallBigBase()
{
    std::unique_ptr<CRuleBase> rb = text_bases::makeBase(1);
    text_bases::setRules(*rb, {{"sm", "sm"}, {"bi", "bi"}});
    return rb;
}

} // namespace

TEST(DeductionEndToEnd, SmallToSmallBigToBig)
{
    // How the outputs follow (u = x / 10 on the normalised context):
    // - "sm" is 1 for u <= 0.05 and falls strictly to 0 at u = 0.36; "bi" is 0
    //   up to u = 0.44, rises strictly to 1 at u = 0.94 and stays 1. The two
    //   supports do not meet, so at most one rule fires, and it alone is
    //   selected whatever the virtual maximum.
    // - sm -> sm fires with d = sm(x). The output is min(1, 1 - d + sm(j)): 1
    //   at sample 0, so highest on the left, and maximal exactly where
    //   sm(j) >= d. The last such sample is x itself when x is a sample on the
    //   falling part (1, 2, 3.5), the sample just below x between samples
    //   (1.01 lies between samples 30 and 31, its degree between theirs: 30),
    //   and the end of the kernel, sample 15 = 0.5, for x <= 0.5.
    // - bi -> bi fires with d = bi(x). The output is 1 - d on the left and 1
    //   from the first sample where bi(j) >= d, at the right end too, so
    //   highest on the right: the first such sample, x itself on the rising
    //   part (5, 7, 9), the sample just above x between samples (6.01 lies
    //   between samples 180 and 181: 181 / 30), and the start of the kernel,
    //   sample 282 = 9.4, for x >= 9.4.
    // - From 3.6 to 4.4 no rule fires: the all-zero set, the middle 5.
    // - Inputs outside [0, 10] are clamped first.
    struct Case {
        double x;
        double expected;
        int fired;
    };
    const Case cases[] = {
        {0, 0.5, 1},   {0.3, 0.5, 1}, {1, 1, 1},    {1.01, 1, 1},          {2, 2, 1},
        {3.5, 3.5, 1}, {4, 5, 0},     {5, 5, 1},    {6.01, 181 / 30.0, 1}, {7, 7, 1},
        {9, 9, 1},     {9.7, 9.4, 1}, {10, 9.4, 1}, {12, 9.4, 1},          {-3, 0.5, 1},
    };
    std::unique_ptr<CRuleBase> rb = smallBigBase();
    ASSERT_EQ(rb->nRules(), 2);
    for (const Case& c : cases) {
        double x = c.x;
        EXPECT_NEAR(rb->doInference(&x), c.expected, 1e-9) << "input " << c.x;
        EXPECT_EQ(rb->m_firedCount, c.fired) << "input " << c.x;
        EXPECT_EQ(x, c.x < 0 ? 0 : c.x > 10 ? 10 : c.x) << "input " << c.x;
    }
}
