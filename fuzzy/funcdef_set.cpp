/*
 * Wraps a membership function with its own copy of the universe; its alpha-cut is [0, 1] at every
 * level.
 */
#include "fuzzy/funcdef_set.h"

CFuzzyFuncDefSet::CFuzzyFuncDefSet(MembershipFunction function, const CUniverse& universe)
    : m_function(function)
{
    m_universe = new CUniverse(universe);
}

CAlphaCut CFuzzyFuncDefSet::getACut(double /*level*/) const
{
    FUZZY_ASSERT(m_universe->m_dim == 1);
    return CAlphaCut(0.0, 1.0);
}
