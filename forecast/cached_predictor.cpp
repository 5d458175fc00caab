/*
 * Forecasts are kept in predictionArray: setValues empties it, doPredict fills it upward through
 * grow_forecasts and computePrediction, and end counts the kept entries so a forecast can read
 * lower horizons.
 */
#include "forecast/cached_predictor.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace wexal
{

void CachedPredictor::setValues(SerieValues v)
{
    Predictor::setValues(std::move(v));
    predictionArray = doubleVector();
}

double CachedPredictor::doPredict(unsigned j)
{
    return grow_forecasts(predictionArray, j, [this](unsigned t) { return computePrediction(t); });
}

unsigned CachedPredictor::end() const { return size() + static_cast<unsigned>(predictionArray.size()); }

void CachedPredictor::resizePredictionArray(unsigned m) { grow_kept_forecasts(predictionArray, m); }

void check_forecast_horizon(unsigned j)
{
    // Only the largest unsigned horizon is rejected; its entry count, j + 1, wraps to zero as an
    // unsigned.
    if (j == std::numeric_limits<unsigned>::max())
        throw std::length_error("Forecast horizon out of range.");
}

void grow_kept_forecasts(doubleVector& kept, std::size_t m)
{
    doubleVector grown(m);
    std::copy(kept.begin(), kept.begin() + std::min(m, kept.size()), grown.begin());
    kept = grown;
}

} // namespace wexal
