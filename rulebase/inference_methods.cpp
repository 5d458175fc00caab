/*
 * Implements the rule base's inference methods. Each crisp method validates and stores the input,
 * clears the fired flags, fills a zeroed set over the first succedent's samples, recounts the
 * fired rules and hands the set over as temporary. Crisp rule degrees are the minimum of the
 * antecedent degrees, computed once per call before the loop over output samples. The fuzzy-input
 * methods walk every point of the antecedents' sample grids with GetNextIndex, accumulate by
 * maximum and leave the fired flags alone. Takagi-Sugeno inference yields a crisp weighted mean,
 * which LLinCInfCrispSet spreads over two neighbouring samples.
 */
#include "rulebase/inference_methods.h"

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "fuzzy/discrete_set.h"
#include "fuzzy/opers.h"
#include "fuzzy/sample_position.h"
#include "fuzzy/settings.h"
#include "rulebase/rule_selection.h"
#include "rulebase/rulebase.h"

namespace
{

// A new set of zeros on the grid and context of the first succedent.
std::unique_ptr<CFuzzyDiscreteSet> newOutputSet(const CRuleBase& rb)
{
    std::unique_ptr<CFuzzyDiscreteSet> set(
        new CFuzzyDiscreteSet(rb.getVarDisc(-1), nullptr, rb.getVarContextLow(-1), rb.getVarContextHigh(-1)));
    // The degrees must exist before any method writes m_membDeg, and several methods rely on them
    // starting at 0: the maxima accumulate from there, and an empty rule selection leaves them as
    // they are.
    set->allocDegrees();
    return set;
}

CFuzzyDiscreteSet* handOver(std::unique_ptr<CFuzzyDiscreteSet> set)
{
    // Marked temporary so that the defuzzification method receiving it deletes it; release gives
    // ownership to the caller without freeing.
    set->setTemp();
    return set.release();
}

// Every crisp method starts so.
void takeCrispInput(CRuleBase& rb, InfInput in)
{
    const int nAnt = rb.nAntVar();
    FUZZY_ASSERT(nAnt == 0 || in.crisp != nullptr);
    // Checked before updateInput, so a non-finite value throws while the base still holds its
    // previous input.
    requireFiniteInput(in.crisp, nAnt);
    rb.updateInput(in);
}

// Each crisp method clears the flags first and lets countFired derive m_firedCount from them at
// the end, so only the current call's marks are counted.
void clearFired(CRuleBase& rb)
{
    for (int r = 0; r < rb.nRules(); ++r)
        rb.m_fired[r] = 0;
    rb.m_firedCount = 0;
}

void countFired(CRuleBase& rb)
{
    int count = 0;
    for (int r = 0; r < rb.nRules(); ++r)
        if (rb.m_fired[r])
            ++count;
    rb.m_firedCount = count;
}

// The minimum of the rule's antecedent degrees at the crisp input; the
// remaining antecedents are not evaluated once one gives exactly 0.
double ruleDegree(const CRuleBase& rb, int r, InfInput in)
{
    const int nAnt = rb.nAntVar();
    double d = rb.getAntMembDeg(0, r, in[0]);
    // 0 is the floor of the minimum, so returning at once gives the same value while skipping the
    // remaining lookups.
    if (d == 0)
        return 0;
    for (int k = 1; k < nAnt; ++k) {
        double dk = rb.getAntMembDeg(k, r, in[k]);
        if (dk == 0)
            return 0;
        if (dk < d)
            d = dk;
    }
    return d;
}

// The degrees of the active rules at the crisp input; 0 for inactive rules.
std::vector<double> activeRuleDegrees(const CRuleBase& rb, InfInput in)
{
    // Inactive rules keep 0, which the crisp methods treat as a rule that contributes nothing.
    std::vector<double> degrees(rb.nRules(), 0.0);
    for (int r = 0; r < rb.nRules(); ++r)
        if (rb.m_active[r])
            degrees[r] = ruleDegree(rb, r, in);
    return degrees;
}

// The same at a point of the antecedents' sample grids.
double gridRuleDegree(const CRuleBase& rb, int r, const int* point, bool stopAtZero)
{
    CMinTNorm tmin;
    // Here point holds sample indices rather than values, and the fold starts at 1, so a base
    // without antecedents gives every rule degree 1; stopping at 0 is only a shortcut, since
    // min(0, x) stays 0.
    double d = 1;
    for (int k = 0; k < rb.nAntVar(); ++k) {
        d = tmin(d, rb.getAntMembDeg(k, r, point[k]));
        if (stopAtZero && d == 0)
            return 0;
    }
    return d;
}

// The degree of the fuzzy input at a grid point.
double inputDegree(const CRuleBase& rb, InfInput in, const int* point, bool stopAtZero)
{
    CMinTNorm tmin;
    double a = 1;
    for (int i = 0; i < rb.nAntVar(); ++i) {
        // Input set i is read at the sample index of grid position i.
        a = tmin(a, in.fuzzy[i]->getMembDegI(&point[i]));
        if (stopAtZero && a == 0)
            return 0;
    }
    return a;
}

bool isBipolar(const CSettings* settings)
{
    // A null pointer or settings of another class give false through dynamic_cast.
    const auto* basic = dynamic_cast<const CBasicSettings*>(settings);
    return basic != nullptr && basic->m_bipolar;
}

} // namespace

void requireFiniteInput(const double* values, int n)
{
    // Rejects NaN and both infinities; with n of 0 the pointer is never read.
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(values[i]))
            throw std::domain_error("The input of an inference is not a finite number.");
}

double setVirtualMax(CRuleBase& rb, InfInput in)
{
    double v = 1;
    for (int i = 0; i < rb.nAntVar(); ++i) {
        // Each antecedent contributes according to its input value, its context and whether its
        // settings are bipolar; the base's two bounds are passed through unchanged.
        double w = virtualMaxContribution(in[i], rb.getVarContextLow(i), rb.getVarContextHigh(i),
                                          isBipolar(rb.getVarSet(i)), rb.m_virtMaxHigh, rb.m_virtMaxLow);
        if (w < v)
            v = w;
    }
    return v;
}

CFuzzyDiscreteSet* LLogInfPreCrisp(CRuleBase& rb, InfInput in)
{
    takeCrispInput(rb, in);
    clearFired(rb);
    std::unique_ptr<CFuzzyDiscreteSet> result = newOutputSet(rb);
    double vmax = setVirtualMax(rb, in);

    std::vector<double> degrees = activeRuleDegrees(rb, in);
    std::vector<TRuleFiring> firing(rb.nRules());
    for (int r = 0; r < rb.nRules(); ++r)
        firing[r] = TRuleFiring{degrees[r], rb.m_sharpness[r], rb.m_active[r] != 0};
    // vmax goes to selectRulesForDeduction together with each rule's degree, sharpness and
    // activity; an empty selection leaves every sample at 0.
    std::vector<int> selection = selectRulesForDeduction(firing, vmax);

    if (!selection.empty()) {
        CLukasiewiczImplication implication;
        for (int j = 0; j < result->m_totalMembNum; ++j) {
            double mu = 1;
            for (int r : selection) {
                // Every selected rule that the loop reaches at a sample is marked fired, even when
                // its succedent degree there is 1 and mu stays unchanged.
                rb.m_fired[r] = 1;
                double b = rb.getSucMembDeg(0, r, j);
                if (b == 1)
                    continue;
                double impl = implication(degrees[r], b);
                // 0 is the least value mu can take, so the rest of the selection is not visited
                // for this sample. With the Lukasiewicz implication min(1, 1 - a + b), degree 0.8
                // and b = 0.3 give 0.5.
                if (impl == 0) {
                    mu = 0;
                    break;
                }
                if (impl < mu)
                    mu = impl;
            }
            result->m_membDeg[j] = mu;
        }
    }
    countFired(rb);
    return handOver(std::move(result));
}

CFuzzyDiscreteSet* LLogInfCrisp(CRuleBase& rb, InfInput in)
{
    takeCrispInput(rb, in);
    clearFired(rb);
    std::unique_ptr<CFuzzyDiscreteSet> result = newOutputSet(rb);
    std::vector<double> degrees = activeRuleDegrees(rb, in);
    CLukasiewiczImplication implication;
    for (int j = 0; j < result->m_totalMembNum; ++j) {
        double mu = 1;
        for (int r = 0; r < rb.nRules(); ++r) {
            if (!rb.m_active[r])
                continue;
            double b = rb.getSucMembDeg(0, r, j);
            // Pairs with succedent degree 1 or rule degree 0 are passed over, so they neither
            // lower mu nor mark the rule fired.
            if (b == 1 || degrees[r] == 0)
                continue;
            double impl = implication(degrees[r], b);
            if (impl == 0) {
                rb.m_fired[r] = 1;
                mu = 0;
                break;
            }
            // A rule is marked fired only when it strictly lowers mu at some sample, or drives it
            // to 0.
            if (impl < mu) {
                rb.m_fired[r] = 1;
                mu = impl;
            }
        }
        result->m_membDeg[j] = mu;
    }
    countFired(rb);
    return handOver(std::move(result));
}

CFuzzyDiscreteSet* LZadInfCrisp(CRuleBase& rb, InfInput in, int kind)
{
    CMinTNorm tmin;
    CProductTNorm tprod;
    CLukasiewiczTNorm tluk;
    // kind picks the t-norm; the reference binds to locals that live until the function returns.
    C2ArgOper& tnorm = kind == 1   ? static_cast<C2ArgOper&>(tprod)
                       : kind == 2 ? static_cast<C2ArgOper&>(tluk)
                                   : tmin;

    takeCrispInput(rb, in);
    clearFired(rb);
    std::unique_ptr<CFuzzyDiscreteSet> result = newOutputSet(rb);
    std::vector<double> degrees = activeRuleDegrees(rb, in);
    for (int j = 0; j < result->m_totalMembNum; ++j) {
        double mu = 0;
        for (int r = 0; r < rb.nRules(); ++r) {
            if (!rb.m_active[r])
                continue;
            double b = rb.getSucMembDeg(0, r, j);
            // A t-norm with a 0 argument gives 0, which cannot raise mu above its start of 0, so
            // these pairs are skipped without marking the rule.
            if (b == 0 || degrees[r] == 0)
                continue;
            double t = tnorm(degrees[r], b);
            // 1 is the most mu can reach, so the remaining rules are not visited. With the product
            // kind, degree 0.5 and b = 0.6 give 0.3.
            if (t == 1) {
                rb.m_fired[r] = 1;
                mu = 1;
                break;
            }
            if (t > mu) {
                rb.m_fired[r] = 1;
                mu = t;
            }
        }
        result->m_membDeg[j] = mu;
    }
    countFired(rb);
    return handOver(std::move(result));
}

CFuzzyDiscreteSet* LZadInfCrispMin(CRuleBase& rb, InfInput in) { return LZadInfCrisp(rb, in, 0); }

CFuzzyDiscreteSet* LZadInfCrispProd(CRuleBase& rb, InfInput in) { return LZadInfCrisp(rb, in, 1); }

CFuzzyDiscreteSet* LZadInfCrispLuk(CRuleBase& rb, InfInput in) { return LZadInfCrisp(rb, in, 2); }

// Example with sizes {2, 3} from (-1, 0): (0,0), (1,0), (0,1), (1,1), (0,2), (1,2), then 0 with
// the index back at (0,0). With count 0 it returns 0 at once.
int GetNextIndex(int count, const int* sizes, int* index)
{
    for (int p = 0; p < count; ++p) {
        if (++index[p] < sizes[p])
            return 1;
        index[p] = 0;
    }
    return 0;
}

namespace
{

// The start of a walk over the antecedents' sample grids: GetNextIndex then
// yields the first point.
std::vector<int> gridStart(const CRuleBase& rb, std::vector<int>& sizes)
{
    const int nAnt = rb.nAntVar();
    sizes.resize(nAnt);
    for (int i = 0; i < nAnt; ++i)
        sizes[i] = rb.getVarDisc(i);
    std::vector<int> index(nAnt, 0);
    // The -1 makes the first GetNextIndex call land on the all-zero point; without antecedents the
    // walk yields no point at all.
    if (nAnt > 0)
        index[0] = -1;
    return index;
}

} // namespace

CFuzzyDiscreteSet* LZadInfFuz(CRuleBase& rb, InfInput in)
{
    FUZZY_ASSERT(rb.nAntVar() == 0 || in.fuzzy != nullptr);
    std::unique_ptr<CFuzzyDiscreteSet> result = newOutputSet(rb);
    const int n = result->m_totalMembNum;
    const int nRules = rb.nRules();
    CMinTNorm tmin;
    std::vector<int> sizes;
    std::vector<int> point = gridStart(rb, sizes);
    std::vector<double> d(nRules);
    // Each grid point contributes min(input degree, max over active rules of min(rule degree,
    // succedent degree)), and the result keeps the maximum over all points. Without antecedents no
    // point is visited and the set stays all zero.
    while (GetNextIndex(rb.nAntVar(), sizes.data(), point.data())) {
        double a = inputDegree(rb, in, point.data(), false);
        for (int r = 0; r < nRules; ++r)
            d[r] = gridRuleDegree(rb, r, point.data(), false);
        for (int j = 0; j < n; ++j) {
            double gj = 0;
            for (int r = 0; r < nRules; ++r) {
                if (!rb.m_active[r])
                    continue;
                double t = tmin(d[r], rb.getSucMembDeg(0, r, j));
                if (t > gj)
                    gj = t;
            }
            double v = tmin(a, gj);
            if (v > result->m_membDeg[j])
                result->m_membDeg[j] = v;
        }
    }
    return handOver(std::move(result));
}

CFuzzyDiscreteSet* LLogInfFuz(CRuleBase& rb, InfInput in)
{
    FUZZY_ASSERT(rb.nAntVar() == 0 || in.fuzzy != nullptr);
    std::unique_ptr<CFuzzyDiscreteSet> result = newOutputSet(rb);
    const int n = result->m_totalMembNum;
    const int nRules = rb.nRules();
    CLukasiewiczImplication implication;
    CLukasiewiczTNorm tluk;
    std::vector<int> sizes;
    std::vector<int> point = gridStart(rb, sizes);
    std::vector<double> g(n);
    while (GetNextIndex(rb.nAntVar(), sizes.data(), point.data())) {
        double a = inputDegree(rb, in, point.data(), true);
        // A t-norm with 0 gives 0, which cannot raise a result that starts at 0, so points outside
        // the input are skipped.
        if (a == 0)
            continue;
        // g restarts at 1 for each point and falls to the least implication over the active rules.
        std::fill(g.begin(), g.end(), 1.0);
        for (int r = 0; r < nRules; ++r) {
            if (!rb.m_active[r])
                continue;
            double dr = gridRuleDegree(rb, r, point.data(), true);
            for (int j = 0; j < n; ++j) {
                // g[j] is already at its floor, so no further rule can change it.
                if (g[j] == 0)
                    continue;
                double b = rb.getSucMembDeg(0, r, j);
                if (b == 1)
                    continue;
                double impl = implication(dr, b);
                if (impl < g[j])
                    g[j] = impl;
            }
        }
        for (int j = 0; j < n; ++j) {
            // A sample already at 1 cannot rise any further.
            if (result->m_membDeg[j] == 1)
                continue;
            double v = tluk(a, g[j]);
            if (v > result->m_membDeg[j])
                result->m_membDeg[j] = v;
        }
    }
    return handOver(std::move(result));
}

double LLinCInfCrisp(CRuleBase& rb, InfInput in)
{
    takeCrispInput(rb, in);
    // A linguistic base returns +infinity right after the input is stored, before the fired flags
    // are cleared.
    if (rb.getTypeOfBase() == enums::linguistic)
        return std::numeric_limits<double>::infinity();
    const int singleton = rb.getTypeOfBase() == enums::singleton;
    clearFired(rb);
    const int nAnt = rb.nAntVar();
    double s = 0;
    double w = 0;
    for (int r = 0; r < rb.nRules(); ++r) {
        if (!rb.m_active[r])
            continue;
        // wr starts at 1, so a rule without antecedents weighs 1; unlike ruleDegree, every
        // antecedent is read.
        double wr = 1;
        for (int k = 0; k < nAnt; ++k) {
            double dk = rb.getAntMembDeg(k, r, in[k]);
            if (dk < wr)
                wr = dk;
        }
        w += wr;
        if (wr != 0) {
            rb.m_fired[r] = 1;
            ++rb.m_firedCount;
        }
        // Rules of weight 0 still have their cell looked up, so every active rule needs a
        // linear-combination succedent; the singleton flag is handed to getValue.
        const auto* cell = dynamic_cast<const CLinCValue*>(rb.m_pool[rb.m_sucVars[0]->m_cells[r]]);
        if (cell == nullptr)
            throw std::logic_error("Takagi-Sugeno inference needs linear-combination succedents.");
        s += cell->getValue(in, nAnt, singleton) * wr;
    }
    // Weights 0.5 and 0.25 with values 2 and 8 give (1 + 2) / 0.75 = 4.
    if (w != 0)
        return s / w;
    // With no weight at all, the result is the midpoint of the succedent's context, so a context
    // [0, 10] gives 5.
    return (rb.getVarContextLow(-1) + rb.getVarContextHigh(-1)) / 2;
}

CFuzzyDiscreteSet* LLinCInfCrispSet(CRuleBase& rb, InfInput in)
{
    double y = LLinCInfCrisp(rb, in);
    std::unique_ptr<CFuzzyDiscreteSet> result = newOutputSet(rb);
    const int n = result->m_totalMembNum;
    // +infinity from a linguistic base, or a grid of one sample or none, leaves the set all zero.
    if (std::isfinite(y) && n > 1) {
        double lo = rb.getVarContextLow(-1);
        double hi = rb.getVarContextHigh(-1);
        double p = sample_position(y, lo, hi, n);
        // Example: p = 3.25 puts 0.75 on sample 3 and 0.25 on sample 4. At the last sample f is 0
        // and only e is written.
        int e = static_cast<int>(std::floor(p));
        double f = p - e;
        result->m_membDeg[e] = 1 - f;
        if (e + 1 < n)
            result->m_membDeg[e + 1] = f;
    }
    return handOver(std::move(result));
}
