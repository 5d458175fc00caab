/*
 * Builds a rule base from a numeric matrix. create_rulebase checks the shape, derives a universe
 * of per-column contexts, constructs the base with generated names, then learns one rule per row
 * and merges inconsistent ones. Every path that reads the matrix rejects values that are not
 * finite first. The universe, the names and the base are held by scoped owners. The universe is
 * dropped right after the constructor, and the base is handed to the caller only once learning and
 * merging have succeeded.
 */
#include "rulebase/create_rulebase.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "fuzzy/lingterm.h"
#include "fuzzy/linguistic_settings.h"
#include "fuzzy/universe.h"
#include "rulebase/rule_inserter.h"
#include "rulebase/rulebase.h"
#include "rulebase/rules.h"

namespace wexal
{

namespace
{

// Findings on outside data must never reach an assertion of the engine, so
// the matrix is checked before anything is built from it.
void require_finite(doubleMatrix const& data)
{
    for (std::size_t i = 0; i < data.rows(); ++i)
        for (std::size_t j = 0; j < data.cols(); ++j)
            if (!std::isfinite(data(i, j)))
                throw std::domain_error("The data matrix holds a value that is not finite (row " +
                                        std::to_string(i + 1) + ", column " + std::to_string(j + 1) + ").");
}

// Owns a generated name array for one scope. Copying is deleted so the array is freed exactly
// once.
struct VariableNames {
    char** names;
    unsigned int n;
    explicit VariableNames(unsigned int count) : names(init_default_variable_names(count)), n(count) {}
    VariableNames(const VariableNames&) = delete;
    VariableNames& operator=(const VariableNames&) = delete;
    ~VariableNames() { delete_variable_names(names, n); }
};

CLinguisticSettings& evaluative_settings(CRuleBase& rb, int v)
{
    auto* settings = dynamic_cast<CLinguisticSettings*>(rb.getVarSet(v));
    if (!settings)
        throw std::invalid_argument(
            "Rules are learned only for variables of evaluative linguistic settings.");
    return *settings;
}

} // namespace

CUniverse* create_universe(doubleMatrix const& data)
{
    require_finite(data);
    const std::size_t c = data.cols();
    if (data.rows() == 0 || c == 0)
        throw std::range_error("Universe cannot be empty");

    // Example: a column with minimum -2 and maximum 5 becomes [-5, 5], and one over [-7, 3]
    // becomes [-7, 7].
    std::vector<TInterval> bounds(c);
    for (std::size_t j = 0; j < c; ++j) {
        double low = data(0, j);
        double high = low;
        for (std::size_t i = 1; i < data.rows(); ++i) {
            low = std::min(low, data(i, j));
            high = std::max(high, data(i, j));
        }
        if (low < 0) {
            const double m = std::max(-low, high);
            low = -m;
            high = m;
        }
        bounds[j] = {low, high};
    }
    // The check runs after symmetrising. A constant negative column such as -3 becomes [-3, 3] and
    // passes, while a constant column of zero or above stays one point and throws.
    for (const TInterval& b : bounds)
        if (b.low == b.high)
            throw std::range_error("Universe cannot be empty");

    // The succedent's context is widened outwards, so that it still holds
    // the column's smallest value when that is positive.
    TInterval& out = bounds[c - 1];
    // Example: a last column over [2, 10] becomes [1.9, 10.5], and one over [-4, 4] becomes [-4.2,
    // 4.2].
    out.low = out.low > 0 ? 0.95 * out.low : 1.05 * out.low;
    out.high = 1.05 * out.high;

    return new CUniverse(bounds.data(), static_cast<int>(c));
}

Rules learn_rules(CRuleBase& rb, doubleMatrix const& data, const std::vector<int>& kinds, int hedges)
{
    require_finite(data);
    const std::size_t c = data.cols();
    if (kinds.size() != c)
        throw std::invalid_argument("One variable kind per data column is required.");
    std::size_t nAnt = 0;
    for (int kind : kinds)
        nAnt += kind == 0 ? 1 : 0;
    // Only kind 0 counts as an antecedent; every other value counts as a succedent.
    if (static_cast<int>(nAnt) != rb.nAntVar() || static_cast<int>(c - nAnt) != rb.nSucVar())
        throw std::invalid_argument("The data columns do not match the variables of the rule base.");

    // Looked up once: the same settings serve every row.
    std::vector<CLinguisticSettings*> settings(c);
    int ant = 0;
    int suc = 0;
    for (std::size_t j = 0; j < c; ++j)
        settings[j] = &evaluative_settings(rb, kinds[j] == 0 ? ant++ : CRuleBase::sucVarIndex(suc++));

    Rules rules(true);
    RuleInserter inserter(rules);
    // One record serves every cell, as findSuitableTerm keeps what it finds
    // no better candidate for.
    CLingTerm term;
    std::string text;
    for (std::size_t i = 0; i < data.rows(); ++i) {
        Rule rule(true);
        rule.terms.reserve(c);
        for (std::size_t j = 0; j < c; ++j) {
            settings[j]->findSuitableTerm(data(i, j), &term, hedges);
            term.lingTerm2str(text);
            rule.terms.push_back(text);
        }
        inserter.insert(rule);
    }
    return rules;
}

void create_rules(CRuleBase* rb, doubleMatrix const& data, std::vector<int>& kinds, int hedges)
{
    rb->setRules(learn_rules(*rb, data, kinds, hedges));
}

CRuleBase* create_rulebase(doubleMatrix const& data)
{
    const std::size_t c = data.cols();
    // Only a matrix that has rows but fewer than two columns is rejected here. A matrix without
    // rows goes on to create_universe, which throws range_error before kinds is indexed.
    if (c < 2 && data.rows() > 0)
        throw std::invalid_argument("The data matrix needs an input column and the output column.");
    std::unique_ptr<CUniverse> universe(create_universe(data));

    std::vector<int> kinds(c, 0);
    kinds[c - 1] = 1;
    std::unique_ptr<CRuleBase> rb;
    {
        VariableNames names(static_cast<unsigned int>(c));
        rb.reset(new CRuleBase(static_cast<int>(c - 1), 1, names.names, kinds.data(), universe.get(),
                               learning_samples));
    }
    universe.reset();

    try {
        create_rules(rb.get(), data, kinds, 3);
        rb->mergeInconsistentRules(0);
    } catch (ESyntaxRB* e) {
        // The rule base goes with the failure; the error must not point at it.
        e->m_ruleBase = nullptr;
        throw;
    }
    // The base is released only after learning and merging succeed; any earlier throw lets the
    // unique_ptr delete it.
    return rb.release();
}

char** init_default_variable_names(unsigned int n)
{
    // The array is value-initialised, so slots not yet filled stay null. After a failed
    // allocation, delete_variable_names then deletes null pointers, which does nothing.
    std::unique_ptr<char*[]> names(new char*[n]());
    try {
        for (unsigned int i = 0; i < n; ++i) {
            // The first snprintf only measures. var_12 needs 7 bytes with its terminator and so
            // gets the 10-byte minimum; sizes pass 10 only from index 100000 on.
            const int length = std::snprintf(nullptr, 0, "var_%u", i);
            // At least the customary ten characters.
            const std::size_t size = std::max<std::size_t>(10, static_cast<std::size_t>(length) + 1);
            names[i] = new char[size];
            std::snprintf(names[i], size, "var_%u", i);
        }
    } catch (...) {
        delete_variable_names(names.release(), n);
        throw;
    }
    return names.release();
}

void delete_variable_names(char** names, unsigned int n)
{
    // A null array is ignored.
    if (!names)
        return;
    for (unsigned int i = 0; i < n; ++i)
        delete[] names[i];
    delete[] names;
}

} // namespace wexal
