#pragma once
// The two pure steps of perception-based logical deduction: the virtual
// maximum that an input gives, and the choice of the rules whose
// implications are intersected. Both work on plain numbers, so they can be
// checked without rule meanings.

#include <vector>

// What the selection needs to know of one rule at one input.
struct TRuleFiring {
    double degree;            // minimum of the antecedent degrees at the input
    unsigned short sharpness; // smaller for a narrower rule
    bool active;
};

// The selected rule numbers, in rule order: the rules of the highest degree,
// every degree at or above virtualMax counting as highest, and among those
// only the ones of the smallest sharpness. While the best degree stays below
// virtualMax, a rule of higher degree replaces the selection whatever its
// sharpness. Inactive rules and rules of degree 0 never take part.
std::vector<int> selectRulesForDeduction(const std::vector<TRuleFiring>& rules, double virtualMax);

// One antecedent's share of the virtual maximum for the input x in the
// context [lo, hi]: high at both ends, low at 40 % of the context, linear in
// between. A bipolar context [-h, h] is high at both ends and at 0, low at
// +-40 % of h.
double virtualMaxContribution(double x, double lo, double hi, bool bipolar, double high, double low);
