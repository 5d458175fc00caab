#pragma once
// Rule bases of given cell texts on the learning road's settings, and the
// data sets that the learning tests learn from.

#include <memory>
#include <string>
#include <vector>

#include "fuzzy/syntax_error.h"
#include "fuzzy/universe.h"
#include "kit/vector/doublevector.h"
#include "rulebase/create_rulebase.h"
#include "rulebase/rulebase.h"
#include "rulebase/rules.h"

namespace text_bases
{

// The texts of one rule: the antecedents, then the succedent.
typedef std::vector<std::string> Row;

// A base of nAnt antecedents and one succedent on [low, high], as the
// learning builds it.
inline std::unique_ptr<CRuleBase> makeBase(int nAnt, double low = 0, double high = 10)
{
    CUniverse universe(low, high, nAnt + 1);
    std::vector<int> kinds(nAnt, 0);
    kinds.push_back(1);
    char** names = wexal::init_default_variable_names(nAnt + 1);
    std::unique_ptr<CRuleBase> rb(new CRuleBase(nAnt, 1, names, kinds.data(), &universe, 301));
    wexal::delete_variable_names(names, nAnt + 1);
    return rb;
}

// Rows in order, equal rows kept apart; a cell that does not parse stays.
inline void setRules(CRuleBase& rb, const std::vector<Row>& rows, const std::vector<bool>& active = {})
{
    Rules rules(false);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Rule rule(active.empty() || active[i]);
        rule.terms = rows[i];
        rules.insert(rule);
    }
    try {
        rb.setRules(rules);
    } catch (ESyntax* e) {
        delete e;
    }
}

inline std::unique_ptr<CRuleBase> baseOf(const std::vector<Row>& rows, double low = 0)
{
    std::unique_ptr<CRuleBase> rb = makeBase(static_cast<int>(rows[0].size()) - 1, low);
    setRules(*rb, rows);
    return rb;
}

// The data of the learning test: a smooth increasing relation.
inline doubleMatrix learningData()
{
    const int n = 41;
    doubleMatrix data(n, 2);
    for (int i = 0; i < n; ++i) {
        const double x = 0.25 * i;
        data(i, 0) = x;
        data(i, 1) = 2 + 3 * x + 0.2 * x * x;
    }
    return data;
}

// Two inputs on a grid, the output their weighted sum.
inline doubleMatrix twoInputData()
{
    doubleMatrix data(126, 3);
    for (int i = 0; i < 126; ++i) {
        data(i, 0) = 0.5 * (i % 21);
        data(i, 1) = 2.0 * (i / 21);
        data(i, 2) = data(i, 0) + 0.5 * data(i, 1);
    }
    return data;
}

} // namespace text_bases
