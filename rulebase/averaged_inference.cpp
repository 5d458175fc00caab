#include "rulebase/averaged_inference.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzzy/discrete_set.h"
#include "fuzzy/parametric_sets.h"
#include "rulebase/defuzzification_methods.h"
#include "rulebase/inference_methods.h"
#include "rulebase/rulebase.h"

namespace
{

void requireVariables(const CRuleBase& rb)
{
    if (rb.nAntVar() == 0)
        throw std::logic_error("The rule base has no antecedent variable to infer from.");
    if (rb.nSucVar() == 0)
        throw std::logic_error("The rule base has no succedent variable to infer.");
}

// The neighbourhood and the output grid need a context of some width.
void requireWidth(const CRuleBase& rb, int v, const char* what, int number)
{
    const double width = rb.getVarContextHigh(v) - rb.getVarContextLow(v);
    if (!(width > 0) || !std::isfinite(width))
        throw std::domain_error(std::string("The context of ") + what + " " + std::to_string(number) +
                                " of the rule base has no width to average over.");
}

// The triangle around x, cut at the context's ends, and its step.
struct Neighbourhood {
    Neighbourhood(double x, double lo, double hi)
    {
        const double h = (hi - lo) / 10;
        step = 2 * h / 10;
        triangle =
            std::make_unique<CFuzzyTriangSet>(x - h > lo ? x - h : lo, x, x + h < hi ? x + h : hi, lo, hi);
    }
    double start() const { return triangle->m_leftSupp; }
    double degree(double p) const { return triangle->getMembDeg(&p); }
    // Moves p one step on; false when that goes beyond the right support, or
    // does not move p at all (a step below its precision), which would never
    // end.
    bool advance(double& p) const
    {
        const double next = p + step;
        if (!(next > p) || next > triangle->m_rightSupp)
            return false;
        p = next;
        return true;
    }

    std::unique_ptr<CFuzzyTriangSet> triangle;
    double step;
};

// The deduction at the point, defuzzified.
double deduced(CRuleBase& rb, double* point)
{
    std::vector<double> output(static_cast<std::size_t>(rb.nSucVar()));
    DefuzDMRC(rb, LLogInfPreCrisp(rb, InfInput(point)), output.data());
    return output[0];
}

// A temporary set over the first succedent's context with degree 1 at the
// sample at or below the weighted mean and 0 elsewhere.
CFuzzyDiscreteSet* singleSample(const CRuleBase& rb, double weighted, double weights)
{
    const double y = weights != 0 ? weighted / weights : 0;
    const double lo = rb.getVarContextLow(-1);
    const double hi = rb.getVarContextHigh(-1);
    const int n = rb.getVarDisc(-1);
    const double position = (y - lo) * (n - 1) / (hi - lo);
    // A mean off the grid (0 of no weight outside the context) keeps to it.
    int index = 0;
    if (position >= n - 1)
        index = n - 1;
    else if (position > 0)
        index = static_cast<int>(position);
    auto set = std::make_unique<CFuzzyDiscreteSet>(n, nullptr, lo, hi);
    set->allocDegrees()[index] = 1;
    set->setTemp();
    return set.release();
}

} // namespace

CFuzzyDiscreteSet* FLTranInfCrisp(CRuleBase& rb, InfInput in)
{
    requireVariables(rb);
    const int nAnt = rb.nAntVar();
    requireFiniteInput(in.crisp, nAnt);
    for (int i = 0; i < nAnt; ++i)
        requireWidth(rb, i, "antecedent", i + 1);
    requireWidth(rb, -1, "succedent", 1);

    std::vector<double> x(in.crisp, in.crisp + nAnt);
    for (int i = 0; i < nAnt; ++i)
        rb.getFVar(i)->bound(x[i]);
    rb.updateInput(x.data());

    std::vector<Neighbourhood> around;
    std::vector<double> point(static_cast<std::size_t>(nAnt));
    for (int i = 0; i < nAnt; ++i) {
        around.emplace_back(x[i], rb.getVarContextLow(i), rb.getVarContextHigh(i));
        point[i] = around[i].start();
    }
    double weighted = 0, weights = 0;
    for (;;) {
        // The inference may write the point into the input buffer; the
        // weights are taken from the point as it stands.
        std::vector<double> at = point;
        const double y = deduced(rb, at.data());
        double w = around[0].degree(point[0]);
        for (int i = 1; i < nAnt; ++i)
            w = std::min(w, around[i].degree(point[i]));
        weights += w;
        weighted += y * w;

        int i = 0;
        while (i < nAnt && !around[i].advance(point[i])) {
            point[i] = around[i].start();
            ++i;
        }
        if (i == nAnt)
            break;
    }
    return singleSample(rb, weighted, weights);
}

CFuzzyDiscreteSet* FLTranInfCrispOneDimension(CRuleBase& rb, InfInput in)
{
    requireVariables(rb);
    const int nAnt = rb.nAntVar();
    requireFiniteInput(in.crisp, nAnt);
    requireWidth(rb, 0, "antecedent", 1);
    requireWidth(rb, -1, "succedent", 1);

    std::vector<double> x(in.crisp, in.crisp + nAnt);
    for (int i = 0; i < nAnt; ++i)
        rb.getFVar(i)->bound(x[i]);
    rb.updateInput(x.data());

    // The neighbourhood of an input lies in that input's own context.
    const Neighbourhood around(x[0], rb.getVarContextLow(0), rb.getVarContextHigh(0));
    double weighted = 0, weights = 0;
    double t = around.start();
    do {
        in[0] = t;
        std::vector<double> at = x;
        at[0] = t;
        const double y = deduced(rb, at.data());
        const double w = around.degree(t);
        weights += w;
        weighted += y * w;
    } while (around.advance(t));
    return singleSample(rb, weighted, weights);
}
