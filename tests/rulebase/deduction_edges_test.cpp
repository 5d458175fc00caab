// Perception-based logical deduction with the virtual maximum that its own
// input gives, the sharpness tie-break on real cell texts, and the bounds of
// the full defuzzification of evaluative expressions.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fuzzy/universe.h"
#include "rulebase/defuzzification_methods.h"
#include "rulebase/inference_methods.h"
#include "rulebase/rulebase.h"
#include "rulebase/rules.h"
#include "tests/rulebase/method_test_bases.h"
#include "tests/rulebase/text_bases.h"

using namespace method_test;

namespace
{

const TInterval ten = {0, 10};

const Meanings meanings = {
    {"C9", std::vector<double>(11, .875)},
    {"C6", std::vector<double>(11, .625)},
    {"s", {1, 1, 1, .75, .5, .25, 0, 0, 0, 0, 0}},
    {"b", {0, 0, 0, 0, 0, .25, .5, .75, 1, 1, 1}},
};

} // namespace

TEST(DeductionEdges, DefaultVirtualMaximumFollowsTheInput)
{
    // Rules C9 -> b (degree 0.875, sharpness 4) and C6 -> s (0.625, 2) with
    // the default bounds 0.8 and 0.2 on [0, 10]: the virtual maximum is
    // 0.2 + 0.6 (4 - x) / 4 below 4 and 0.2 + 0.6 (x - 4) / 6 above.
    // Where it lies above 0.625 only the higher degree counts; where it lies
    // at or below, both count as maximal and the sharper C6 wins.
    const std::vector<double> first = {.125, .125, .125, .125, .125, .375, .625, .875, 1, 1, 1};
    const std::vector<double> second = {1, 1, 1, 1, .875, .625, .375, .375, .375, .375, .375};
    struct Case {
        double x;
        double virtualMax;
        std::vector<double> expected;
        std::vector<int> fired;
    };
    const Case cases[] = {
        {0, 0.8, first, {1, 0}},      // capped at 0.8; 0.625 is below it
        {1, 0.65, first, {1, 0}},     // 0.625 still below
        {1.5, 0.575, second, {0, 1}}, // 0.625 above: sharpness decides
        {4, 0.2, second, {0, 1}},     {8.5, 0.65, first, {1, 0}}, {10, 0.8, first, {1, 0}},
    };
    std::unique_ptr<CRuleBase> rb = makeBase({ten}, ten, 11);
    setRules(*rb, {{"1", "C9", "b"}, {"1", "C6", "s"}}, meanings, {4, 2});
    for (const Case& c : cases) {
        double x = c.x;
        EXPECT_NEAR(setVirtualMax(*rb, &x), c.virtualMax, 1e-12) << "input " << c.x;
        std::unique_ptr<CFuzzyDiscreteSet> result = taken(LLogInfPreCrisp(*rb, &x));
        for (int j = 0; j < 11; ++j)
            EXPECT_NEAR(result->m_membDeg[j], c.expected[j], 1e-12) << "input " << c.x << ", sample " << j;
        EXPECT_EQ(firedOf(*rb), c.fired) << "input " << c.x;
        EXPECT_EQ(rb->m_firedCount, 1) << "input " << c.x;
    }
}

namespace
{

// One antecedent and one succedent on [0, 10] with 301 samples, learned
// texts set by hand: sm -> sm, ve sm -> bi, bi -> bi, ve bi -> sm.
std::unique_ptr<CRuleBase> hedgedBase()
{
    std::unique_ptr<CRuleBase> rb = text_bases::makeBase(1);
    text_bases::setRules(*rb, {{"sm", "sm"}, {"ve sm", "bi"}, {"bi", "bi"}, {"ve bi", "sm"}});
    return rb;
}

} // namespace

TEST(DeductionEdges, SharperTextWinsAtTheEndsOfTheContext)
{
    // At 0 both "sm" and "ve sm" hold fully, at 10 both "bi" and "ve bi":
    // degree 1 at or above the virtual maximum 0.8, so the smaller
    // sharpness, 18 for "ve" against 19 for no hedge, picks the rule. Its
    // output is the succedent itself: "bi" is first maximal at 0.94 of the
    // context (9.4), "sm" last maximal at 0.05 (0.5). Taking both would
    // intersect sm and bi, which do not meet: the all-zero set, the middle 5.
    std::unique_ptr<CRuleBase> rb = hedgedBase();
    ASSERT_EQ(rb->nRules(), 4);
    EXPECT_EQ(rb->m_sharpness[0], 19);
    EXPECT_EQ(rb->m_sharpness[1], 18);
    EXPECT_EQ(rb->m_sharpness[2], 19);
    EXPECT_EQ(rb->m_sharpness[3], 18);

    double x = 0;
    EXPECT_NEAR(rb->doInference(&x), 9.4, 1e-9);
    EXPECT_EQ(firedOf(*rb), (std::vector<int>{0, 1, 0, 0}));
    x = 10;
    EXPECT_NEAR(rb->doInference(&x), 0.5, 1e-9);
    EXPECT_EQ(firedOf(*rb), (std::vector<int>{0, 0, 0, 1}));

    // Without the hedged rules the plain ones answer.
    rb->m_active[1] = 0;
    rb->m_active[3] = 0;
    x = 0;
    EXPECT_NEAR(rb->doInference(&x), 0.5, 1e-9);
    EXPECT_EQ(firedOf(*rb), (std::vector<int>{1, 0, 0, 0}));
    x = 10;
    EXPECT_NEAR(rb->doInference(&x), 9.4, 1e-9);
    EXPECT_EQ(firedOf(*rb), (std::vector<int>{0, 0, 1, 0}));
}

namespace
{

// 301 samples, zero but where given.
std::vector<double> spikes(const std::vector<std::pair<int, double>>& at)
{
    std::vector<double> d(301, 0.0);
    for (const auto& p : at)
        d[p.first] = p.second;
    return d;
}

double fullMethod(const std::vector<double>& degrees, TInterval context)
{
    std::unique_ptr<CRuleBase> rb = makeBase({ten}, context, 301);
    CFuzzyDiscreteSet set(301, degrees.data(), context.low, context.high);
    double out = -1;
    DefuzDMRC(*rb, &set, &out);
    return out;
}

} // namespace

TEST(DefuzzBounds, FullMethodIsClampedToTheContext)
{
    // 0.5 and 1 at the last two samples: rising, ls 299, lk 300, so
    // a = R(300 + 0.577) = 301 passes the end by 1, ls moves to
    // R(299 + 0.54) = 300, the centre of 300..301 is 300, and 0.46 is added:
    // 300.46, clamped to 300.
    EXPECT_DOUBLE_EQ(fullMethod(spikes({{299, .5}, {300, 1}}), {0, 300}), 300);
    // Its mirror: a = R(-0.577) = -1, rs moves to R(1 - 0.54) = 0, the
    // centre of 0 less 0.46: clamped to 0.
    EXPECT_DOUBLE_EQ(fullMethod(spikes({{0, 1}, {1, .5}}), {0, 300}), 0);
}

TEST(DefuzzBounds, FullMethodBoundsAtTheMiddleOfABipolarContext)
{
    struct Case {
        const char* name;
        std::vector<double> degrees;
        TInterval context;
        double expected;
    };
    const std::vector<double> leftEnd = spikes({{150, 1}, {151, .5}});
    const std::vector<double> rightEnd =
        spikes({{145, .5}, {146, .5}, {147, .5}, {148, .5}, {149, 1}, {150, 1}});
    const Case cases[] = {
        // Maximal at the middle sample and 0 before it: highest on the left
        // of the positive half. rk 150 is not below the middle, so the bound
        // is 150: a = R(150 - 0.577) = 149 falls short of it by 1, rs moves to
        // R(151 - 0.54) = 150, the centre of 149..150 is 150, less 0.46.
        {"highest left, bipolar", leftEnd, {-150, 150}, 149.54 - 150},
        // Off a bipolar context the same set is single-peaked: the centre of
        // 150..151.
        {"single-peaked, not bipolar", leftEnd, {0, 300}, (150 + 151 * .5) / 1.5},
        // Maximal at 149 and 150, 0 after: highest on the right of the
        // negative half. lk 149 lies below the middle, so the bound is 150:
        // a = R(149 + 0.577 * 4) = 151 passes it by 1, ls moves to
        // R(145 + 0.54) = 146, the centre of 146..151 is 519.5 / 3.5, plus
        // 0.46.
        {"highest right, bipolar", rightEnd, {-150, 150}, 519.5 / 3.5 + 0.46 - 150},
        {"single-peaked, not bipolar", rightEnd, {0, 300}, 148},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(fullMethod(c.degrees, c.context), c.expected, 1e-9) << c.name;

    int ls, rs, lk, rk;
    CFuzzyDiscreteSet left(301, leftEnd.data(), -150, 150), right(301, rightEnd.data(), -150, 150);
    EXPECT_EQ(findFSType(left, 1, ls, rs, lk, rk), shapeHighestLeft);
    EXPECT_EQ(findFSType(right, 1, ls, rs, lk, rk), shapeHighestRight);
    EXPECT_EQ(findFSType(left, 0, ls, rs, lk, rk), shapeSinglePeak);
}
