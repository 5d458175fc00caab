#pragma once
// The inference methods of a rule base: each turns an input into a new
// temporary discrete set over the context of the first succedent, which the
// rule base's defuzzification method then consumes. The crisp methods
// expect every input inside its antecedent's context (the rule base clamps
// it first) and throw std::domain_error for an input that is not a finite
// number.

#include "rulebase/method_tables.h"

// Perception-based logical deduction: the intersection, over the rules that
// selectRulesForDeduction picks, of the Lukasiewicz implications from each
// rule's degree to its succedent meaning.
CFuzzyDiscreteSet* LLogInfPreCrisp(CRuleBase& rb, InfInput in);
// Conjunctive (implicative) fuzzy approximation over all active rules.
CFuzzyDiscreteSet* LLogInfCrisp(CRuleBase& rb, InfInput in);
// Disjunctive fuzzy approximation: kind 1 product, 2 Lukasiewicz, any other
// value minimum.
CFuzzyDiscreteSet* LZadInfCrisp(CRuleBase& rb, InfInput in, int kind);
CFuzzyDiscreteSet* LZadInfCrispMin(CRuleBase& rb, InfInput in);
CFuzzyDiscreteSet* LZadInfCrispProd(CRuleBase& rb, InfInput in);
CFuzzyDiscreteSet* LZadInfCrispLuk(CRuleBase& rb, InfInput in);
// The implicative and the disjunctive inference for fuzzy input (in.fuzzy).
CFuzzyDiscreteSet* LLogInfFuz(CRuleBase& rb, InfInput in);
CFuzzyDiscreteSet* LZadInfFuz(CRuleBase& rb, InfInput in);

// Takagi-Sugeno inference: the weighted mean of the rules' linear
// combinations; +infinity for a linguistic rule base.
double LLinCInfCrisp(CRuleBase& rb, InfInput in);
// LLinCInfCrisp in the shape of the method tables: a temporary set over the
// succedent's context whose two samples around the crisp result carry the
// weights of linear interpolation, so that the centre-of-gravity methods give
// the result back exactly and the others its nearest sample. A caller that
// wants the exact value of such a base calls LLinCInfCrisp itself.
CFuzzyDiscreteSet* LLinCInfCrispSet(CRuleBase& rb, InfInput in);

// The virtual maximum of perception-based logical deduction at a crisp
// input: the least antecedent contribution (virtualMaxContribution between
// the base's m_virtMaxLow and m_virtMaxHigh); 1 without antecedents.
double setVirtualMax(CRuleBase& rb, InfInput in);

// Advances a grid index of count positions, the first fastest; 0 once every
// position has wrapped.
int GetNextIndex(int count, const int* sizes, int* index);

// Throws std::domain_error when one of the n values is not a finite number.
void requireFiniteInput(const double* values, int n);
