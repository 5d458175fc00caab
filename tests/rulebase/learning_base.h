#pragma once
// A rule base as the learning road builds it: one variable per context,
// kind 0 antecedent, 1 succedent, named var_0, var_1, ...

#include <memory>
#include <string>
#include <vector>

#include "fuzzy/universe.h"
#include "rulebase/rulebase.h"

inline std::unique_ptr<CRuleBase> learningBase(const std::vector<TInterval>& contexts,
                                               const std::vector<int>& kinds, int disc = 301)
{
    std::vector<std::string> names;
    for (std::size_t e = 0; e < contexts.size(); ++e)
        names.push_back("var_" + std::to_string(e));
    std::vector<char*> nameTexts;
    for (std::string& name : names)
        nameTexts.push_back(name.data());
    std::vector<int> kindCopy = kinds;
    int nSuc = 0;
    for (int kind : kinds)
        nSuc += kind == 1;
    CUniverse universe(contexts.data(), static_cast<int>(contexts.size()));
    return std::make_unique<CRuleBase>(static_cast<int>(kinds.size()) - nSuc, nSuc, nameTexts.data(),
                                       kindCopy.data(), &universe, disc);
}
