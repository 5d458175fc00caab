#pragma once
// A predictor whose forecasts are computed in ascending order of the horizon
// and kept until its values are replaced, so that a forecast may read the
// earlier forecasts of the same object through its index operator.

#include "forecast/predictor.h"

namespace wexal
{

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
    void setValues(const doubleVector& v) override;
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
