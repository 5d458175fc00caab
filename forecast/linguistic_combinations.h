#pragma once
// The linguistic component predictors that the settings select, one group
// per combination of lagged values, first and second differences. The
// variant list and the linguistic predictor suite both take them from here,
// so that the two walk the combinations alike.

#include <vector>

#include "forecast/data_analyzer.h"
#include "forecast/settings.h"

namespace wexal
{

// For every combination whose number of inputs lies in minDimension ..
// maxDimension, in the walk's order (values outermost, second differences
// innermost): logs "adding variant [v(i), d(j), D(k)]" and gives, when
// useLing is on, a linguistic predictor of S(t+1) and one of dS(t+1), then,
// when useIndepLing is on, an independent value and an independent
// difference predictor, each named after its kind and the combination. The
// predictors of one combination share a work unit: the position of its
// first predictor in the list.
std::vector<ComponentPredictor> linguistic_component_predictors(const Settings& s);

} // namespace wexal
