#include "rulebase/averaged_inference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "fuzzy/discrete_set.h"
#include "rulebase/create_rulebase.h"
#include "rulebase/defuzzification_methods.h"
#include "rulebase/inference_methods.h"
#include "rulebase/rulebase.h"
#include "tests/rulebase/learning_base.h"
#include "tests/rulebase/text_bases.h"

namespace
{

using namespace text_bases;

// The one sample of degree 1 of an averaged result, every other 0, as the
// value it stands for; the result is temporary.
double singleSampleValue(const CRuleBase& rb, CFuzzyDiscreteSet* result)
{
    std::unique_ptr<CFuzzyDiscreteSet> set(result);
    EXPECT_TRUE(set->isTemp());
    set->clrTemp();
    const double lo = rb.getVarContextLow(-1), hi = rb.getVarContextHigh(-1);
    EXPECT_EQ(set->m_totalMembNum, rb.getVarDisc(-1));
    EXPECT_EQ(set->m_universe->m_bounds[0].low, lo);
    EXPECT_EQ(set->m_universe->m_bounds[0].high, hi);
    int one = -1;
    for (int i = 0; i < set->m_totalMembNum; ++i) {
        if (set->m_membDeg[i] == 1) {
            EXPECT_EQ(one, -1) << "two samples of degree 1";
            one = i;
        } else {
            EXPECT_EQ(set->m_membDeg[i], 0) << "sample " << i;
        }
    }
    EXPECT_GE(one, 0);
    return lo + one * (hi - lo) / (set->m_totalMembNum - 1);
}

double sampleWidth(const CRuleBase& rb)
{
    return (rb.getVarContextHigh(-1) - rb.getVarContextLow(-1)) / (rb.getVarDisc(-1) - 1);
}

// The points of the neighbourhood of x in [lo, hi], walked as written out:
// from the left end of the support in steps of a fifth of a tenth of the
// context while not beyond its right end.
std::vector<double> neighbourhood(double x, double lo, double hi)
{
    const double h = (hi - lo) / 10;
    std::vector<double> points;
    for (double p = std::max(lo, x - h); p <= std::min(hi, x + h); p += 2 * h / 10)
        points.push_back(p);
    return points;
}

// The smallest and largest plain output (the deduction and the
// defuzzification that the averaging uses) over every combination of the
// neighbourhoods' points of the inputs that vary.
void plainRange(CRuleBase& rb, const std::vector<double>& x, int varying, double& smallest, double& largest)
{
    std::vector<std::vector<double>> points;
    for (int i = 0; i < rb.nAntVar(); ++i)
        points.push_back(i < varying ? neighbourhood(x[i], rb.getVarContextLow(i), rb.getVarContextHigh(i))
                                     : std::vector<double>{x[i]});
    smallest = std::numeric_limits<double>::infinity();
    largest = -smallest;
    std::vector<std::size_t> at(points.size(), 0);
    for (;;) {
        std::vector<double> p(points.size());
        for (std::size_t i = 0; i < points.size(); ++i)
            p[i] = points[i][at[i]];
        double y = 0;
        DefuzDMRC(rb, LLogInfPreCrisp(rb, p.data()), &y);
        smallest = std::min(smallest, y);
        largest = std::max(largest, y);
        std::size_t i = 0;
        while (i < at.size() && ++at[i] == points[i].size())
            at[i++] = 0;
        if (i == at.size())
            break;
    }
}

} // namespace

TEST(AveragedInference, AConstantConclusionIsThatConstant)
{
    // Antecedents that hold everywhere fire fully at every input.
    std::unique_ptr<CRuleBase> one = baseOf({{"undef", "me"}});
    std::unique_ptr<CRuleBase> two = baseOf({{"undef", "undef", "ml bi"}, {"undef", "ignor", "ml bi"}});
    for (CRuleBase* rb : {one.get(), two.get()}) {
        for (double x : {0.0, 1.3, 5.0, 8.25, 10.0}) {
            std::vector<double> input(rb->nAntVar(), x);
            input[0] = 10 - x;
            double smallest, largest;
            plainRange(*rb, input, rb->nAntVar(), smallest, largest);
            ASSERT_EQ(smallest, largest) << "the conclusion is not constant at " << x;
            const double c = smallest;
            SCOPED_TRACE(c);
            const double w = sampleWidth(*rb);
            for (CFuzzyDiscreteSet* (*method)(CRuleBase&, InfInput) :
                 {FLTranInfCrisp, FLTranInfCrispOneDimension}) {
                std::vector<double> in = input;
                const double y = singleSampleValue(*rb, method(*rb, in.data()));
                EXPECT_GT(y, c - w - 1e-9);
                EXPECT_LE(y, c + 1e-9);
            }
        }
    }
}

TEST(AveragedInference, LiesWithinThePlainOutputsOfTheNeighbourhood)
{
    for (const doubleMatrix& data : {learningData(), twoInputData()}) {
        std::unique_ptr<CRuleBase> rb(wexal::create_rulebase(data));
        const double w = sampleWidth(*rb);
        for (int g = 0; g <= 20; ++g) {
            std::vector<double> x(rb->nAntVar());
            for (int i = 0; i < rb->nAntVar(); ++i) {
                const double lo = rb->getVarContextLow(i), hi = rb->getVarContextHigh(i);
                x[i] = lo + (hi - lo) * ((g * (2 * i + 1)) % 21) / 20.0;
            }
            SCOPED_TRACE("grid point " + std::to_string(g));
            double smallest, largest;
            std::vector<double> in = x;
            plainRange(*rb, x, rb->nAntVar(), smallest, largest);
            const double all = singleSampleValue(*rb, FLTranInfCrisp(*rb, in.data()));
            EXPECT_EQ(in, x) << "the caller's input changed";
            EXPECT_GE(all, smallest - w - 1e-9);
            EXPECT_LE(all, largest + 1e-9);

            plainRange(*rb, x, 1, smallest, largest);
            const double first = singleSampleValue(*rb, FLTranInfCrispOneDimension(*rb, in.data()));
            EXPECT_GE(first, smallest - w - 1e-9);
            EXPECT_LE(first, largest + 1e-9);
            if (rb->nAntVar() == 1) {
                EXPECT_EQ(first, all);
            }
        }
    }
}

TEST(AveragedInference, TheNeighbourhoodAtTheEndsAndBeyond)
{
    std::unique_ptr<CRuleBase> rb(wexal::create_rulebase(learningData()));
    // The one-input form leaves the last point in the caller's input: the
    // neighbourhood runs to a tenth of the input's own context above the
    // input (the steps add up to it or stop one step short), also from the
    // lower end. The succedent's context, [1.9, 54.6], holds no input below
    // 1.9 and is five times wider.
    ASSERT_DOUBLE_EQ(rb->getVarContextLow(-1), 1.9);
    ASSERT_DOUBLE_EQ(rb->getVarContextHigh(-1), 54.6);
    for (double x : {0.0, 5.0, 9.5}) {
        double in = x;
        delete FLTranInfCrispOneDimension(*rb, &in);
        const double end = std::min(x + 1, 10.0);
        EXPECT_LE(in, end) << x;
        EXPECT_GT(in, end - 0.2 - 1e-9) << x;
    }
    // An input beyond the context counts as its bound.
    double beyond = 15, bound = 10;
    const double fromBeyond = singleSampleValue(*rb, FLTranInfCrisp(*rb, &beyond));
    EXPECT_EQ(beyond, 15);
    EXPECT_EQ(fromBeyond, singleSampleValue(*rb, FLTranInfCrisp(*rb, &bound)));
}

TEST(AveragedInference, ContextsWithoutWidthAndInputsThatAreNoNumbers)
{
    struct Case {
        const char* what;
        std::vector<TInterval> contexts; // the antecedents, then the succedent
        double input;
        bool logic; // std::logic_error rather than std::domain_error
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"an input that is not a number", {{0, 10}, {0, 10}}, std::nan(""), false},
        {"an infinite input", {{0, 10}, {0, 10}}, inf, false},
        {"an antecedent of no width", {{3, 3}, {0, 10}}, 3, false},
        {"a succedent of no width", {{0, 10}, {4, 4}}, 3, false},
        {"no succedent", {{0, 10}}, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> kinds(c.contexts.size(), 0);
        if (c.contexts.size() > 1)
            kinds.back() = 1;
        std::unique_ptr<CRuleBase> rb = learningBase(c.contexts, kinds);
        for (CFuzzyDiscreteSet* (*method)(CRuleBase&, InfInput) :
             {FLTranInfCrisp, FLTranInfCrispOneDimension}) {
            double in = c.input;
            if (c.logic)
                EXPECT_THROW(delete method(*rb, &in), std::logic_error);
            else
                EXPECT_THROW(delete method(*rb, &in), std::domain_error);
            EXPECT_EQ(rb->m_firedCount, -1) << "an inference ran";
        }
    }
    CRuleBase empty;
    double in = 1;
    EXPECT_THROW(delete FLTranInfCrisp(empty, &in), std::logic_error);
}

TEST(AveragedInference, AStepBelowThePrecisionOfTheContextEndsTheWalk)
{
    // Far from 0 a fiftieth of the context is below one unit of the last place.
    const double low = 1e17, high = 1e17 + 128;
    ASSERT_EQ(low + (high - low) / 50, low);
    std::unique_ptr<CRuleBase> rb = learningBase({{low, high}, {0, 10}}, {0, 1});
    setRules(*rb, {{"sm", "sm"}, {"bi", "bi"}});
    double in = low;
    const double y = singleSampleValue(*rb, FLTranInfCrisp(*rb, &in));
    EXPECT_GE(y, 0);
    EXPECT_LE(y, 10);
}
