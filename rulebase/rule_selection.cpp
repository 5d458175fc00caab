/*
 * Picks rules in one pass, keeping the best degree, capped at virtualMax, and its selection; and
 * maps an input to a piecewise linear share.
 */
#include "rulebase/rule_selection.h"

std::vector<int> selectRulesForDeduction(const std::vector<TRuleFiring>& rules, double virtualMax)
{
    std::vector<int> selection;
    double best = 0;
    for (int r = 0; r < static_cast<int>(rules.size()); ++r) {
        const TRuleFiring& rule = rules[r];
        if (!rule.active || rule.degree == 0)
            continue;
        double d = rule.degree;
        // Once best equals virtualMax no degree replaces the selection: with virtualMax 0.8 and
        // degrees 0.5, 0.9, 0.95, rule 1 replaces rule 0, best becomes 0.8, and rule 2 competes by
        // sharpness.
        if (d > best && best != virtualMax) {
            selection.assign(1, r);
            best = d < virtualMax ? d : virtualMax;
        } else if (d == best || d >= virtualMax) {
            // With a virtual maximum of 0 or below, the first rule arrives
            // here with nothing selected yet; it simply starts the selection.
            if (selection.empty()) {
                selection.push_back(r);
                continue;
            }
            // All selected rules share one sharpness, so the last stands for all; a larger one is
            // left out.
            unsigned short last = rules[selection.back()].sharpness;
            if (rule.sharpness == last)
                selection.push_back(r);
            else if (rule.sharpness < last)
                selection.assign(1, r);
        }
    }
    return selection;
}

double virtualMaxContribution(double x, double lo, double hi, bool bipolar, double high, double low)
{
    double span = high - low;
    if (!bipolar) {
        // With lo 0, hi 10, high 1 and low 0: h is 4, x 0 gives 1, x 4 gives 0 and x 7 gives 0.5.
        double h = lo + 0.4 * (hi - lo);
        if (x < h)
            return low + span * (h - x) / (h - lo);
        return low + span * (x - h) / (hi - h);
    }
    double h = 0.4 * hi;
    if (x >= 0) {
        if (x < h)
            return low + span * (h - x) / h;
        return low + span * (x - h) / (hi - h);
    }
    double g = -h;
    if (x > g)
        return low + span * (x - g) / (0 - g);
    return low + span * (x - g) / (lo - g);
}
