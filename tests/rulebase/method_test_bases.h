#pragma once
// Rule bases for the tests of the inference and defuzzification methods,
// whose cell meanings are given sample by sample instead of being evaluated
// from their texts, so that the expected sets can be written by hand.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fuzzy/compressed_set.h"
#include "fuzzy/discrete_set.h"
#include "fuzzy/universe.h"
#include "rulebase/rulebase.h"
#include "tests/fuzzy/set_degrees.h"

namespace method_test
{

// One row: the active flag ("1" or "0"), the antecedent texts, the
// succedent text.
typedef std::vector<std::string> Row;

// Degrees on the sample grid of the variable the text is used for.
typedef std::map<std::string, std::vector<double>> Meanings;

// Antecedents on the given contexts and one succedent, all with disc samples
// and linguistic settings (so a context [-h, h] is bipolar).
inline std::unique_ptr<CRuleBase> makeBase(const std::vector<TInterval>& antecedents, TInterval succedent,
                                           int disc)
{
    std::vector<TInterval> contexts = antecedents;
    contexts.push_back(succedent);
    CUniverse universe(contexts.data(), static_cast<int>(contexts.size()));
    std::vector<std::string> names;
    std::vector<char*> namePtrs;
    std::vector<int> kinds;
    for (std::size_t e = 0; e < contexts.size(); ++e) {
        names.push_back(e + 1 < contexts.size() ? "x" + std::to_string(e + 1) : "y");
        kinds.push_back(e + 1 < contexts.size() ? 0 : 1);
    }
    for (std::string& n : names)
        namePtrs.push_back(&n[0]);
    return std::unique_ptr<CRuleBase>(new CRuleBase(static_cast<int>(antecedents.size()), 1, namePtrs.data(),
                                                    kinds.data(), &universe, disc));
}

// Replaces the rules; every cell's meaning is the one given for its text,
// kept compressed as the meaning update keeps it; sharpness by rule.
inline void setRules(CRuleBase& rb, const std::vector<Row>& rows, const Meanings& meanings,
                     const std::vector<unsigned short>& sharpness)
{
    std::vector<std::string> cells;
    for (const Row& row : rows)
        cells.insert(cells.end(), row.begin(), row.end());
    std::vector<char*> table;
    for (std::string& c : cells)
        table.push_back(&c[0]);
    rb.rebuildPool2(table.data(), static_cast<int>(rows.size()));
    for (int p = 0; p < rb.m_pool.GetSize(); ++p) {
        auto* value = dynamic_cast<CFuzValue*>(rb.m_pool[p]);
        if (value == nullptr)
            continue;
        const std::vector<double>& degrees = meanings.at(value->m_expression);
        int v = value->m_varIndex;
        CFuzzyDiscreteSet full(static_cast<int>(degrees.size()), degrees.data(), rb.getVarContextLow(v),
                               rb.getVarContextHigh(v));
        delete value->m_meaning;
        if (full.getRightSuppI() != -1)
            value->m_meaning = new CCompressedFuzzyDiscreteSet(full);
        else
            value->m_meaning = new CFuzzyDiscreteSet(full);
    }
    for (std::size_t r = 0; r < sharpness.size(); ++r)
        rb.m_sharpness[r] = sharpness[r];
}

// Takes over an inference result once it is checked to be temporary.
inline std::unique_ptr<CFuzzyDiscreteSet> taken(CFuzzyDiscreteSet* result)
{
    EXPECT_TRUE(result->isTemp());
    result->clrTemp();
    return std::unique_ptr<CFuzzyDiscreteSet>(result);
}

inline std::vector<int> firedOf(const CRuleBase& rb)
{
    std::vector<int> fired;
    for (int r = 0; r < rb.nRules(); ++r)
        fired.push_back(rb.m_fired[r]);
    return fired;
}

} // namespace method_test
