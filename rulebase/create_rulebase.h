#pragma once
// Learning a linguistic rule base from a data matrix: one observation per row,
// one variable per column, the output in the last column. Every row becomes a
// rule of the evaluative expressions that best describe its values; rows that
// give the same expressions count as one rule, and rules whose antecedents
// agree while their succedents differ are merged.

#include <vector>

#include "kit/vector/doublevector.h"
#include "rulebase/rules.h"

class CRuleBase;
class CUniverse;

namespace wexal
{

// The number of samples of every learned variable's meanings.
constexpr int learning_samples = 301;

// A new rule base, owned by the caller: variables var_0 .. var_(c-2) as
// antecedents and var_(c-1) as the succedent, perception-based logical
// deduction, its rules learned from data and merged.
// Throws std::domain_error for a value that is not finite, std::range_error
// "Universe cannot be empty" for a constant column that is not negative (and
// for a matrix without rows), std::invalid_argument for fewer than two
// columns, and whatever the meaning update and the merge throw (ESyntaxRB*,
// whose rule base is then gone and so left null). Nothing is leaked.
CRuleBase* create_rulebase(doubleMatrix const& data);

// A new universe of one context per column, owned by the caller: [min, max]
// of the column, made symmetric ([-m, m]) when the minimum is negative. The
// last column's context is widened outwards by 5 % at each end.
CUniverse* create_universe(doubleMatrix const& data);

// The rules learned from data for the variables of rb, in a unique list: per
// row, per column j, the expression chosen for the value by the next
// antecedent's settings when kinds[j] is 0, else by the next succedent's;
// hedges is the selection mode of CLinguisticSettings::findSuitableTerm.
// Rows that give equal texts make one rule, whose amount counts them.
// Throws std::invalid_argument when kinds do not match the columns and the
// variables of rb, or a variable has no evaluative settings.
Rules learn_rules(CRuleBase& rb, doubleMatrix const& data, const std::vector<int>& kinds, int hedges);

// Gives rb the rules that learn_rules learns, with their meanings.
void create_rules(CRuleBase* rb, doubleMatrix const& data, std::vector<int>& kinds, int hedges);

// A new array of n new names var_0 .. var_(n-1) (array and names released
// with delete_variable_names).
char** init_default_variable_names(unsigned int n);
void delete_variable_names(char** names, unsigned int n);

} // namespace wexal
