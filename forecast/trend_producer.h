#pragma once
// A predictor whose value at every index, inside its data and past it, is a
// fitted trend of the series it was given.

#include "forecast/predictor.h"

namespace wexal
{

class TrendProducer : public Predictor
{
  public:
    // The trend at index t; every kind prepares itself first.
    virtual double getTrendValue(unsigned t) = 0;

    // Below its size a trend producer answers its trend, not its data, so a
    // preparation must read the values vector itself: going through the index
    // operator would ask for the preparation again.
    double getValue(unsigned t) override;
};

} // namespace wexal
