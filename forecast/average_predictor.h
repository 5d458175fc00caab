#pragma once
// The mean of the forecasts of two other predictors for the same horizon.

#include <string>

#include "forecast/predictor.h"
#include "kit/yasper/yasper.h"

namespace wexal
{

class AvgSerie : public Predictor
{
  public:
    AvgSerie(yasper::ptr<Predictor> first, yasper::ptr<Predictor> second);

    // "Avg[S1: first, S2: second]"; the second is described first.
    std::string description() override;
    // Hands both predictors this one's values; each prepares itself on its
    // first forecast.
    void getReady() override;
    // The second predictor is asked first.
    double doPredict(unsigned i) override;

  protected:
    yasper::ptr<Predictor> first;
    yasper::ptr<Predictor> second;
};

} // namespace wexal
