#pragma once
// The two-phase choice of variants: first the linguistic component
// predictors that best forecast the F-transform components of the validation
// part, then for each of them the seasonal model whose trend-season variant
// best forecasts the validation values.

#include <vector>

#include "forecast/predictor_suite.h"
#include "forecast/settings.h"
#include "forecast/validation_info.h"
#include "kit/vector/doublevector.h"

namespace wexal
{

class TrendSeasonOptimizer
{
  public:
    // Keeps copies of the values; the settings are not owned. Both searches
    // judge their predictors on up to `threads` threads, with the same
    // results, log and progress as on one.
    TrendSeasonOptimizer(doubleVector& learn, doubleVector& valid, Settings* settings, unsigned threads = 1);
    virtual ~TrendSeasonOptimizer() = default;

    // The best variant of each of the n best component predictors, in the
    // order of their component errors.
    std::vector<TrendSeasonValidationInfo> findOptimalPredictors(int n);
    // The n best linguistic component predictors on the components.
    ValidationSet findOptimalTrends(int n);
    // One best variant per component predictor of the set, in its order. A
    // component none of whose variants can be validated is left out; throws
    // std::invalid_argument when that leaves none of a set that was not
    // empty. The variants of one component share its trend, and components
    // of one work unit share rule bases: all their variants are judged on
    // one thread. After a stop the components not reached are left out, and
    // the one reached keeps the best of its variants judged before it.
    std::vector<TrendSeasonValidationInfo> combineWithBestSeasons(ValidationSet set);

  private:
    doubleVector learnValues;
    doubleVector validationValues;
    Settings* settings;
    unsigned threads;
};

} // namespace wexal
