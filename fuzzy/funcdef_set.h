#pragma once
// The fuzzy set given by a membership function.

#include "fuzzy/fuzzyset.h"

class CFuzzyFuncDefSet : public CFuzzySet
{
  public:
    // The degree at a point given as one double per dimension.
    typedef double (*MembershipFunction)(const double* point);

    // The function and a copy of the universe.
    CFuzzyFuncDefSet(MembershipFunction function, const CUniverse& universe);
    ~CFuzzyFuncDefSet() override = default;

    const char* getName() const override { return "funcdef"; }
    double getMembDeg(const double* member) const override { return m_function(member); }
    // The one-interval cut [0, 1], whatever the level (one dimension only).
    CAlphaCut getACut(double level) const override;

    MembershipFunction m_function;
};
