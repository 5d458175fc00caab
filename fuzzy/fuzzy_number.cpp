// The fuzzy number "about x" of every settings kind.

#include <algorithm>

#include "fuzzy/parametric_sets.h"
#include "fuzzy/settings.h"
#include "fuzzy/syntax_error.h"

CFuzzyQuadraticSet* CBasicSettings::getFuzzyConst(double x)
{
    const TInterval& context = m_mainUniv.m_bounds[0];
    const double u = m_bipolar ? x / context.high : (x - context.low) / (context.high - context.low);
    const double lo = m_bipolar ? -1 : 0;
    // Outside the context the clipped parameters would be out of order.
    if (!(lo <= u && u <= 1))
        throw new ESyntax("fuzzy number out of context", 0, nullptr);
    return new CFuzzyQuadraticSet(std::max(u - 0.2, lo), std::max(u - 0.12, lo), std::max(u - 0.04, lo),
                                  std::min(u + 0.04, 1.0), std::min(u + 0.12, 1.0), std::min(u + 0.2, 1.0),
                                  lo, 1);
}
