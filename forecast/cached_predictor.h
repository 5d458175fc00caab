#pragma once
// A predictor whose forecasts are computed in ascending order of the horizon
// and kept until its values are replaced, so that a forecast may read the
// earlier forecasts of the same object through its index operator.

#include <stdexcept>

#include "forecast/predictor.h"
#include "kit/vector/doublevector.h"

namespace wexal
{

// Throws std::length_error for the one horizon whose count does not fit.
void check_forecast_horizon(unsigned j);

// Grows kept to m entries, keeping the old ones in place.
void grow_kept_forecasts(doubleVector& kept, std::size_t m);

// The kept forecast of horizon j. Below j the missing ones are computed first,
// in ascending order, by compute(t), which may read the kept forecasts below t.
// The array is grown before the computing starts, so that those reads find
// their places. When compute throws, only the forecasts computed before are
// kept, so that a later request computes the others again instead of
// returning a zero; when it empties the array, that is a std::logic_error.
template <class Compute> double grow_forecasts(doubleVector& kept, unsigned j, Compute compute)
{
    const std::size_t c = kept.size();
    if (j < c)
        return kept[j];
    check_forecast_horizon(j);
    grow_kept_forecasts(kept, static_cast<std::size_t>(j) + 1);
    for (std::size_t t = c; t <= j; ++t) {
        double x;
        try {
            x = compute(static_cast<unsigned>(t));
        } catch (...) {
            if (kept.size() > t)
                kept = doubleVector(kept.begin(), kept.begin() + t);
            throw;
        }
        if (kept.size() <= t)
            throw std::logic_error("The forecasts were reset while they were being computed.");
        kept[t] = x;
    }
    return kept[j];
}

class CachedPredictor : public Predictor
{
  public:
    CachedPredictor() = default;
    explicit CachedPredictor(const doubleVector& v) : Predictor(v) {}
    CachedPredictor(const CachedPredictor&) = default;
    // Goes through setValues and keeps the emptied cache: the source's
    // forecasts need not be this object's.
    CachedPredictor& operator=(const CachedPredictor& other)
    {
        Predictor::operator=(other);
        return *this;
    }

    // Empties the cache; setValue of a single value keeps it.
    void setValues(SerieValues v) override;
    double doPredict(unsigned j) override;
    // Counts the cache entries too, also those grown but not yet computed
    // while doPredict runs, so computePrediction(t) may read horizons below t.
    unsigned end() const override;

    // The forecast t steps past the data; may read horizons below t only.
    virtual double computePrediction(unsigned t) = 0;

    // Grows the cache to m entries, keeping the old ones in place.
    void resizePredictionArray(unsigned m);

  protected:
    doubleVector predictionArray;
};

} // namespace wexal
