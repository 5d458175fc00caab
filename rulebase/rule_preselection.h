#pragma once
// Ranking the rules of a rule base by how well their antecedents fit a fuzzy
// input, and the similarity of two fuzzy sets that the ranking uses.

#include "rulebase/method_tables.h"

class CRuleBase;
class CFuzzyDiscreteSet;
class C1ArgOper;
class C2ArgOper;

// I / (I + D1 + D2): I the sigma count of the intersection of the two sets
// under t, D1 and D2 those of the parts of each set above the other. 1 for
// equal sets, 0 for disjoint ones, NaN for two empty ones. neg is not used.
// The sets lie on one universe and grid (asserted) and are not temporary.
double SimilarityMeasure(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2, C2ArgOper& t, C1ArgOper& neg);

// input.fuzzy holds one set per antecedent, on that antecedent's grid. Every
// active rule whose cells have meanings weighs the product of the
// similarities of the inputs to its antecedent meanings; the ranks 1 .. k go
// to the rules of largest weight, ties in rule order, into ranks (indexed by
// rule). A weight that is not a number is never ranked. When fewer than k
// rules can be ranked, those are, and nothing more is written. Returns 0.
int PreselectRules(InfInput input, CRuleBase& rb, int k, int* ranks);
