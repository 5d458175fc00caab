#pragma once
// Perception-based logical deduction averaged over a triangular neighbourhood
// of the crisp input: the deduction is defuzzified at a grid of points around
// the input, and the mean weighted by the neighbourhood's degrees is returned
// as a set whose one sample at or below that mean has degree 1.

#include "rulebase/method_tables.h"

class CRuleBase;
class CFuzzyDiscreteSet;

// One crisp input per antecedent. The neighbourhood of input i is the
// triangle with its peak at the input and a support of a tenth of the context
// on either side, cut at the context's ends; it is walked in steps of a fifth
// of that tenth, the first input fastest. Inputs outside a context count as
// its bound; the caller's values are not changed. Returns a new temporary set
// over the first succedent's context. Throws std::logic_error for a base
// without antecedents or succedents, and std::domain_error, before any
// inference, for an input that is not finite or a context without width.
CFuzzyDiscreteSet* FLTranInfCrisp(CRuleBase& rb, InfInput in);

// The same over the neighbourhood of the first input only, the others held
// as given; the caller's first input is left at the last point visited.
CFuzzyDiscreteSet* FLTranInfCrispOneDimension(CRuleBase& rb, InfInput in);
