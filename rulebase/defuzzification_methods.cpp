/*
 * Wraps the shape-based value functions as rule-base defuzzification methods. Each method reads
 * the first succedent's context from the base, computes output[0], and then passes the set to
 * finish, which deletes it when it is marked temporary. The bipolar flag comes from the
 * succedent's settings when those are basic settings and is 0 otherwise. SmoothDeffuzLingExpr
 * instead reruns the base's inference over a grid around the last crisp input and averages the
 * simple evaluative value, weighting each point by a product of degrees.
 */
#include "rulebase/defuzzification_methods.h"

#include <memory>
#include <vector>

#include "fuzzy/discrete_set.h"
#include "fuzzy/parametric_sets.h"
#include "fuzzy/settings.h"
#include "rulebase/inference_methods.h"
#include "rulebase/rulebase.h"

namespace
{

int succedentBipolar(const CRuleBase& rb)
{
    const auto* basic = dynamic_cast<const CBasicSettings*>(rb.getVarSet(-1));
    return basic != nullptr ? basic->m_bipolar : 0;
}

// Every method ends so: the inference result it was handed is consumed.
double* finish(CFuzzyDiscreteSet* sets, double* output)
{
    // finish runs only after the value is computed, since the set may be deleted here; a set that
    // is not temporary stays with its owner.
    if (sets != nullptr && sets->isTemp())
        delete sets;
    return output;
}

} // namespace

double* SimpleCOG(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* output)
{
    output[0] = centerOfGravityValue(*sets, rb.getVarContextLow(-1), rb.getVarContextHigh(-1));
    return finish(sets, output);
}

double* ModCOG(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* output)
{
    output[0] = modifiedCOGValue(*sets, rb.getVarContextLow(-1), rb.getVarContextHigh(-1));
    return finish(sets, output);
}

double* SimpDefuzDMRC(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* output)
{
    output[0] =
        simpleDEEValue(*sets, rb.getVarContextLow(-1), rb.getVarContextHigh(-1), succedentBipolar(rb), false);
    return finish(sets, output);
}

double* SimpDefuzDMRC_COG(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* output)
{
    output[0] =
        simpleDEEValue(*sets, rb.getVarContextLow(-1), rb.getVarContextHigh(-1), succedentBipolar(rb), true);
    return finish(sets, output);
}

double* DefuzDMRC(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* output)
{
    output[0] = DEEValue(*sets, rb.getVarContextLow(-1), rb.getVarContextHigh(-1), succedentBipolar(rb));
    return finish(sets, output);
}

double* MOM(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* output)
{
    // The mean of maxima looks at the set's own sample count.
    output[0] = MeanOfMaxima(*sets, rb.getVarContextLow(-1), rb.getVarContextHigh(-1), sets->m_totalMembNum);
    return finish(sets, output);
}

double* SmoothDeffuzLingExpr(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* output)
{
    const int nAnt = rb.nAntVar();
    FUZZY_ASSERT(rb.m_infMethod != nullptr);
    FUZZY_ASSERT(nAnt == 0 || rb.m_input != nullptr);
    requireFiniteInput(rb.m_input, nAnt);

    // With a grid of 50, k = 40 and each step is 2h · 0.999 / 40. Forty steps therefore cover
    // slightly less than the unclipped base 2h, and a base clipped at a context end takes fewer
    // points.
    const int k = rb.m_smoothGrid * 8 / 10;
    std::vector<std::unique_ptr<CFuzzyTriangSet>> around;
    std::vector<double> step(nAnt);
    std::vector<double> point(nAnt);
    for (int i = 0; i < nAnt; ++i) {
        double lo = rb.getVarContextLow(i);
        double hi = rb.getVarContextHigh(i);
        double x = rb.m_input[i];
        double h = (hi - lo) / 10;
        step[i] = 2 * h * 0.999 / k;
        around.emplace_back(new CFuzzyTriangSet(x - h > lo ? x - h : lo, x, x + h < hi ? x + h : hi, lo, hi));
        point[i] = around[i]->m_leftSupp;
    }

    double s = 0;
    double w = 0;
    for (;;) {
        // The inferences overwrite the input buffer, read above already.
        CFuzzyDiscreteSet* inferred = rb.m_infMethod(rb, InfInput(point.data()));
        double y = 0;
        // SimpDefuzDMRC consumes the inferred set through finish, so inferred is not touched
        // afterwards.
        SimpDefuzDMRC(rb, inferred, &y);
        double weight = 1;
        for (int i = 0; i < nAnt; ++i)
            weight *= around[i]->getMembDeg(&point[i]);
        w += weight;
        s += y * weight;

        // An odometer walk: the first variable advances fastest, and one that passes its right
        // support resets to its left support and lets the next advance. The loop ends when every
        // variable has wrapped.
        int i = 0;
        for (; i < nAnt; ++i) {
            // A step that does not move forward (a grid below 2 samples, a
            // context without width) leaves that variable at one point.
            if (step[i] > 0) {
                point[i] += step[i];
                if (point[i] <= around[i]->m_rightSupp)
                    break;
            }
            point[i] = around[i]->m_leftSupp;
        }
        if (i == nAnt)
            break;
    }
    // When every point had weight 0, the result is 0.
    output[0] = w != 0 ? s / w : 0;
    return finish(sets, output);
}
