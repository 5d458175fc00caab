#include "forecast/cached_predictor.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace wexal
{

void CachedPredictor::setValues(const doubleVector& v)
{
    Predictor::setValues(v);
    predictionArray = doubleVector();
}

double CachedPredictor::doPredict(unsigned j)
{
    const unsigned c = static_cast<unsigned>(predictionArray.size());
    if (j >= c) {
        if (j == std::numeric_limits<unsigned>::max())
            throw std::length_error("Forecast horizon out of range.");
        resizePredictionArray(j + 1);
        for (unsigned t = c; t <= j; ++t) {
            double x;
            try {
                x = computePrediction(t);
            } catch (...) {
                // Drop the horizons that were grown but never computed, so a
                // later request computes them instead of returning a zero.
                if (predictionArray.size() > t)
                    predictionArray = doubleVector(predictionArray.begin(), predictionArray.begin() + t);
                throw;
            }
            if (predictionArray.size() <= t)
                throw std::logic_error("The forecasts were reset while they were being computed.");
            predictionArray[t] = x;
        }
    }
    return predictionArray[j];
}

unsigned CachedPredictor::end() const { return size() + static_cast<unsigned>(predictionArray.size()); }

void CachedPredictor::resizePredictionArray(unsigned m)
{
    doubleVector grown(m);
    std::copy(predictionArray.begin(),
              predictionArray.begin() + std::min<std::size_t>(m, predictionArray.size()), grown.begin());
    predictionArray = grown;
}

} // namespace wexal
