#pragma once
// The degrees of a discrete set over its whole grid, in flat-index order. A
// compressed set answers for the samples outside its support too.

#include <vector>

#include "fuzzy/discrete_set.h"

inline std::vector<double> degreesOf(const CFuzzyDiscreteSet& set)
{
    std::vector<double> out;
    out.reserve(static_cast<std::size_t>(set.m_totalMembNum));
    for (int i = 0; i < set.m_totalMembNum; ++i)
        out.push_back(set.getMembDegI(&i));
    return out;
}
