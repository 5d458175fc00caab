#include "rulebase/defuzzification_methods.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

#include "rulebase/inference_methods.h"
#include "rulebase/rulebase.h"
#include "tests/rulebase/method_test_bases.h"

using namespace method_test;

namespace
{

const TInterval ten = {0, 10};

// A set that reports its deletion.
class WatchedSet : public CFuzzyDiscreteSet
{
  public:
    WatchedSet(const std::vector<double>& degrees, double lo, double hi, bool& deleted)
        : CFuzzyDiscreteSet(static_cast<int>(degrees.size()), degrees.data(), lo, hi), m_deleted(deleted)
    {
        m_deleted = false;
    }
    ~WatchedSet() override { m_deleted = true; }

  private:
    bool& m_deleted;
};

// 301 samples, 0.5 everywhere but 1 at 10, 20, 30 and 40.
std::vector<double> fourOnes()
{
    std::vector<double> d(301, 0.5);
    for (int i : {10, 20, 30, 40})
        d[i] = 1;
    return d;
}

const Meanings meanings = {
    {"L", {1, .75, .5, .25, 0, 0, 0, 0, 0, 0, 0}}, {"W", std::vector<double>(11, .5)},
    {"H", {0, 0, 0, 0, 0, 0, 0, .25, .5, .75, 1}}, {"s", {1, 1, 1, .75, .5, .25, 0, 0, 0, 0, 0}},
    {"b", {0, 0, 0, 0, 0, .25, .5, .75, 1, 1, 1}}, {"p", {0, 0, .5, 1, 1, 1, .5, 0, 0, 0, 0}},
};

} // namespace

TEST(DefuzzMethods, ConsumeTemporarySetsOnly)
{
    // On [0, 300]: four ones over 0.5 weigh S = 22625 and W = 152.5 in all,
    // 100 and 4 above the floor; their upper middle maximum is 30.
    struct Case {
        const char* name;
        TDefuzzMethod method;
        double expected;
    };
    const Case cases[] = {
        {"SimpleCOG", SimpleCOG, 22625 / 152.5}, {"ModCOG", ModCOG, 25},
        {"SimpDefuzDMRC", SimpDefuzDMRC, 30},    {"SimpDefuzDMRC_COG", SimpDefuzDMRC_COG, 22625 / 152.5},
        {"DefuzDMRC", DefuzDMRC, 22625 / 152.5}, {"MOM", MOM, 30},
    };
    std::unique_ptr<CRuleBase> rb = makeBase({ten}, {0, 300}, 301);
    for (const Case& c : cases) {
        bool deleted = false;
        double out = -1;
        auto* temporary = new WatchedSet(fourOnes(), 0, 300, deleted);
        temporary->setTemp();
        EXPECT_EQ(c.method(*rb, temporary, &out), &out) << c.name;
        EXPECT_TRUE(deleted) << c.name;
        EXPECT_NEAR(out, c.expected, 1e-9) << c.name;

        WatchedSet kept(fourOnes(), 0, 300, deleted);
        out = -1;
        c.method(*rb, &kept, &out);
        EXPECT_FALSE(deleted) << c.name;
        EXPECT_NEAR(out, c.expected, 1e-9) << c.name;
    }
}

TEST(DefuzzMethods, EmptySetGivesTheMiddle)
{
    std::unique_ptr<CRuleBase> rb = makeBase({ten}, {0, 300}, 301);
    const TDefuzzMethod methods[] = {SimpleCOG, ModCOG, SimpDefuzDMRC, SimpDefuzDMRC_COG, DefuzDMRC};
    for (TDefuzzMethod m : methods) {
        std::vector<double> zeros(301, 0.0);
        CFuzzyDiscreteSet set(301, zeros.data(), 0, 300);
        double out = -1;
        m(*rb, &set, &out);
        EXPECT_DOUBLE_EQ(out, 150);
    }
}

TEST(DefuzzMethods, BipolarFlagComesFromTheSuccedent)
{
    // Constant 0.4 on the left half, 1 from the middle sample to sample 170:
    // in a bipolar context the middle counts as an end, so the last maximal
    // sample is taken; otherwise the middle of the kernel 150..170.
    std::vector<double> d(301);
    for (int i = 0; i < 301; ++i)
        d[i] = i < 150 ? 0.4 : i <= 170 ? 1 : i >= 200 ? 0 : (200 - i) / 30.0;
    std::unique_ptr<CRuleBase> bipolar = makeBase({ten}, {-150, 150}, 301);
    std::unique_ptr<CRuleBase> plain = makeBase({ten}, {0, 300}, 301);
    CFuzzyDiscreteSet onBipolar(301, d.data(), -150, 150), onPlain(301, d.data(), 0, 300);
    double out = 0;
    SimpDefuzDMRC(*bipolar, &onBipolar, &out);
    EXPECT_NEAR(out, 20, 1e-9);
    SimpDefuzDMRC(*plain, &onPlain, &out);
    EXPECT_NEAR(out, 160, 1e-9);
}

TEST(DefuzzMethods, DeductionOutputsThroughTheEntry)
{
    struct Case {
        const char* name;
        Row rule;
        double x;
        double expected;
        double clamped;
    };
    const Case cases[] = {
        // Degree 0.75 into "b": 0.25 on the left and 1 from sample 7, where
        // b reaches 0.75: the first point of maximal membership.
        {"big-like", {"1", "L", "b"}, 1, 7, 1},
        // Into "s": 1 up to sample 3, where s is 0.75: the last such point.
        {"small-like", {"1", "L", "s"}, 1, 3, 1},
        // Degree 1 into the peak: the middle of its kernel 3..5.
        {"single-peaked", {"1", "L", "p"}, 0, 4, 0},
        {"nothing fires", {"1", "H", "b"}, 2, 5, 2},
        // Clamped to 0 first, where L is 1: b itself, maximal from 8.
        {"below the context", {"1", "L", "b"}, -4, 8, 0},
        {"above the context", {"1", "H", "s"}, 12, 2, 10},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CRuleBase> rb = makeBase({ten}, ten, 11);
        setRules(*rb, {c.rule}, meanings, {1});
        double x = c.x;
        EXPECT_NEAR(rb->doInference(&x), c.expected, 1e-12) << c.name;
        EXPECT_EQ(x, c.clamped) << c.name;
    }
}

namespace
{

// Records the points the smooth defuzzification infers at and answers with
// the lower end of the succedent left of 5 and the upper end from 5 on.
std::vector<std::vector<double>> visited;

CFuzzyDiscreteSet* recordingInference(CRuleBase& rb, InfInput in)
{
    visited.push_back(std::vector<double>(in.crisp, in.crisp + rb.nAntVar()));
    rb.updateInput(in);
    std::vector<double> d(11, 0.0);
    d[in[0] < 5 ? 0 : 10] = 1;
    auto* set = new CFuzzyDiscreteSet(11, d.data(), 0, 10);
    set->setTemp();
    return set;
}

} // namespace

TEST(DefuzzSmooth, WeighsTheNeighbourhood)
{
    // Around 5 the triangle 4..5..6 is walked in 80 steps of 2 * 0.999 / 80
    // from 4: points k = 0..40 lie left of 5 with weights k * step (sum
    // 820 * step = 20.4795), points 41..80 right of it with weights
    // 2 - k * step (sum 80 - 2420 * step = 19.5605). The answer is 10 on the
    // right, so 10 * 19.5605 / 40.04.
    std::unique_ptr<CRuleBase> rb = makeBase({ten}, ten, 11);
    rb->m_infMethod = recordingInference;
    rb->m_input[0] = 5;
    visited.clear();
    bool deleted = false;
    auto* given = new WatchedSet(std::vector<double>(11, 0.3), 0, 10, deleted);
    given->setTemp();
    double out = -1;
    EXPECT_EQ(SmoothDeffuzLingExpr(*rb, given, &out), &out);
    EXPECT_TRUE(deleted);
    EXPECT_NEAR(out, 10 * 19.5605 / 40.04, 1e-9);
    ASSERT_EQ(visited.size(), 81u);
    EXPECT_DOUBLE_EQ(visited.front()[0], 4);
    EXPECT_NEAR(visited.back()[0], 4 + 1.998, 1e-12);
    EXPECT_NEAR(rb->m_input[0], 4 + 1.998, 1e-12);

    // Clipped at the lower end: the triangle 0..0..1, 41 points from 0.
    rb->m_input[0] = 0;
    visited.clear();
    SmoothDeffuzLingExpr(*rb, nullptr, &out);
    EXPECT_EQ(visited.size(), 41u);
    EXPECT_DOUBLE_EQ(out, 0);
}

TEST(DefuzzSmooth, FirstVariableVariesFastest)
{
    std::unique_ptr<CRuleBase> rb = makeBase({ten, ten}, ten, 11);
    rb->m_infMethod = recordingInference;
    rb->m_input[0] = 5;
    rb->m_input[1] = 2;
    visited.clear();
    double out = -1;
    SmoothDeffuzLingExpr(*rb, nullptr, &out);
    ASSERT_EQ(visited.size(), 81u * 81u);
    const double step = 2 * 0.999 / 80;
    EXPECT_NEAR(visited[1][0], 4 + step, 1e-12);
    EXPECT_DOUBLE_EQ(visited[1][1], 1);
    EXPECT_DOUBLE_EQ(visited[81][0], 4);
    EXPECT_NEAR(visited[81][1], 1 + step, 1e-12);
    // The answer depends on the first variable only.
    EXPECT_NEAR(out, 10 * 19.5605 / 40.04, 1e-9);
}

TEST(DefuzzSmooth, ConstantInferenceGivesItsValue)
{
    // Every point infers 0.5 + b, maximal from sample 6.
    std::unique_ptr<CRuleBase> rb = makeBase({ten}, ten, 11);
    setRules(*rb, {{"1", "W", "b"}}, meanings, {1});
    rb->m_defuzzMethod = SmoothDeffuzLingExpr;
    double x = 3;
    EXPECT_NEAR(rb->doInference(&x), 6, 1e-12);
    EXPECT_EQ(rb->m_firedCount, 1);
}

TEST(DefuzzSmooth, DegenerateGridsEndAfterOnePoint)
{
    std::unique_ptr<CRuleBase> rb = makeBase({ten}, ten, 11);
    rb->m_infMethod = recordingInference;
    for (int grid : {1, 0, -5}) {
        rb->m_smoothGrid = grid;
        rb->m_input[0] = 5;
        visited.clear();
        double out = -1;
        SmoothDeffuzLingExpr(*rb, nullptr, &out);
        EXPECT_EQ(visited.size(), 1u) << grid;
        // The only point is the left support, of weight 0.
        EXPECT_DOUBLE_EQ(out, 0) << grid;
    }
    rb->m_smoothGrid = 100;
    rb->m_input[0] = std::numeric_limits<double>::quiet_NaN();
    double out = -1;
    EXPECT_THROW(SmoothDeffuzLingExpr(*rb, nullptr, &out), std::domain_error);
}
