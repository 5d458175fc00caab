/*
 * Scores two fuzzy sets by sigma counts and ranks rules by the product of their antecedents'
 * scores, taking the largest remaining weight k times.
 */
#include "rulebase/rule_preselection.h"

#include <cmath>
#include <memory>
#include <vector>

#include "fuzzy/discrete_set.h"
#include "fuzzy/fassert.h"
#include "fuzzy/opers.h"
#include "fuzzy/universe.h"
#include "rulebase/rulebase.h"

double SimilarityMeasure(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2, C2ArgOper& t, C1ArgOper& /*neg*/)
{
    FUZZY_ASSERT(*(fs1.m_universe) == *(fs2.m_universe));
    FUZZY_ASSERT(fs1.m_totalMembNum == fs2.m_totalMembNum);
    // Takes over each set the operators return and deletes it once its sigma count is read.
    auto sigmaCount = [](CFuzzyDiscreteSet* set) {
        std::unique_ptr<CFuzzyDiscreteSet> owned(set);
        return owned->getSigmaCount();
    };
    const double common = sigmaCount(t.intersection(fs1, fs2));
    const double firstOnly = sigmaCount(difference1(fs1, fs2));
    const double secondOnly = sigmaCount(difference1(fs2, fs1));
    // Sigma counts of 2 in common and 1 on each side give 2 / 4 = 0.5; when all three are 0 the
    // result is 0 / 0, NaN.
    return common / (common + firstOnly + secondOnly);
}

int PreselectRules(InfInput input, CRuleBase& rb, int k, int* ranks)
{
    const int n = rb.nRules();
    CMinTNorm t;
    CNegation neg;
    // A rule that cannot be ranked keeps a weight that is not a number.
    std::vector<double> weight(static_cast<std::size_t>(n), std::nan(""));
    for (int r = 0; r < n; ++r) {
        if (!rb.m_active[r])
            continue;
        double w = 1;
        // The loop stops at the first NaN, whether from a cell without meaning or from two empty
        // sets.
        for (int i = 0; i < rb.nAntVar() && !std::isnan(w); ++i) {
            auto* value = dynamic_cast<CFuzValue*>(rb.m_pool[rb.getFVar(i)->m_cells[r]]);
            if (!value || !value->m_meaning)
                w = std::nan("");
            else
                w *= SimilarityMeasure(*input.fuzzy[i], *value->m_meaning, t, neg);
        }
        weight[r] = w;
    }
    std::vector<char> ranked(static_cast<std::size_t>(n), 0);
    // k passes of a selection: strict > keeps the earlier rule on a tie, and a ranked rule is
    // skipped on later passes.
    for (int rank = 1; rank <= k; ++rank) {
        int best = -1;
        for (int r = 0; r < n; ++r)
            if (!ranked[r] && !std::isnan(weight[r]) && (best < 0 || weight[r] > weight[best]))
                best = r;
        if (best < 0)
            break;
        ranks[best] = rank;
        ranked[best] = 1;
    }
    return 0;
}
