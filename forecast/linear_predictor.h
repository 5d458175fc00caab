#pragma once
// Continues the regression line of a series past its data, while answering
// the data itself below its size.

#include "forecast/linear_trend.h"

namespace wexal
{

class LinearPredictor : public LinearTrend
{
  public:
    LinearPredictor() = default;

    // The value t below the size n, else the line at t (predict(t − n)).
    double getValue(unsigned t) override;
};

} // namespace wexal
