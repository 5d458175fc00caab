// Learning and inference at the ends of the doubles: the meanings of a rule
// base are placed on their contexts by relative position, so a learning
// matrix whose inputs are scaled by any factor must infer what the unscaled
// one infers at the scaled points.

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "rulebase/create_rulebase.h"
#include "rulebase/rulebase.h"

namespace
{

// Two rows, (low, 0) and (high, 1); the inferences at the low end, the
// middle and the high end of the input.
struct Inferred {
    double atLow, atMiddle, atHigh;
};

Inferred inferOnTwoRows(double low, double high)
{
    doubleMatrix data(2, 2);
    data(0, 0) = low;
    data(0, 1) = 0;
    data(1, 0) = high;
    data(1, 1) = 1;
    std::unique_ptr<CRuleBase> rb(wexal::create_rulebase(data));
    double x[] = {low};
    Inferred out;
    out.atLow = rb->doInference(x);
    x[0] = low / 2 + high / 2;
    out.atMiddle = rb->doInference(x);
    x[0] = high;
    out.atHigh = rb->doInference(x);
    return out;
}

} // namespace

TEST(HugeValues, TwoRowsInferTheSameAtEveryScale)
{
    const double big = std::numeric_limits<double>::max();
    const Inferred reference = inferOnTwoRows(0, 1);
    const Inferred symmetric = inferOnTwoRows(-1, 1);
    struct Case {
        double low, high;
        const Inferred& expected;
    } cases[] = {
        {0, 1e-3, reference},       {0, 1e3, reference},        {0, 1e300, reference},
        {0, 1e306, reference},      {0, big, reference},        {-1e-3, 1e-3, symmetric},
        {-1e306, 1e306, symmetric}, {-1e308, 1e308, symmetric}, {-big, big, symmetric},
    };
    for (const Case& c : cases) {
        const Inferred got = inferOnTwoRows(c.low, c.high);
        EXPECT_NEAR(got.atLow, c.expected.atLow, 1e-9) << "[" << c.low << ", " << c.high << "]";
        EXPECT_NEAR(got.atMiddle, c.expected.atMiddle, 1e-9) << "[" << c.low << ", " << c.high << "]";
        EXPECT_NEAR(got.atHigh, c.expected.atHigh, 1e-9) << "[" << c.low << ", " << c.high << "]";
    }
    // The relation itself: high inputs give a high output.
    EXPECT_NEAR(reference.atHigh, 1.0255, 1e-9);
}
