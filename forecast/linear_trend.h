#pragma once
// The least-squares regression line of a series as its trend.

#include <string>

#include "forecast/trend_producer.h"

namespace wexal
{

class LinearTrend : public TrendProducer
{
  public:
    LinearTrend() = default;

    // "Linear[" b "*t " "+" a "]", each part only where it applies.
    std::string description() override;
    void getReady() override;
    double doPredict(unsigned i) override;
    // a + b·t. The fit put the value of index t at abscissa t + 1, so the
    // first forecast is the line's value at the last value of the data.
    double getTrendValue(unsigned t) override;

  protected:
    double a = 0.0;
    double b = 0.0;
};

} // namespace wexal
