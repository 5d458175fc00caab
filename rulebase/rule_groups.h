#pragma once
// Groups of rule numbers, as the merge and the analysis of a rule base
// return them: an array of owned arrays, released together.

#include <memory>

#include "fuzzy/array.h"

typedef CArray<int, int> RuleGroup;
typedef CTypedPtrArray<CPtrArray, RuleGroup*> RuleGroups;

struct RuleGroupsDeleter {
    void operator()(RuleGroups* groups) const
    {
        for (int g = 0; g < groups->GetSize(); ++g)
            delete (*groups)[g];
        delete groups;
    }
};
typedef std::unique_ptr<RuleGroups, RuleGroupsDeleter> RuleGroupsPtr;
