#pragma once
// The seasonal half of a trend-season variant: it continues the detrended
// series, each future value being a fixed linear combination of the values at
// the same phase in the k preceding seasons of period P. The k weights are
// fitted by least squares over the complete seasons of the data.

#include <string>
#include <vector>

#include "forecast/predictor.h"
#include "kit/vector/doublevector.h"

namespace wexal
{

class SeasonProducer : public Predictor
{
  public:
    // k free seasons first, the period second. With k = 0 there is nothing
    // to combine and every forecast is 0.
    SeasonProducer(unsigned k, unsigned P);

    unsigned getPeriod() const { return period; }
    unsigned getFreeSeasons() const { return freeSeasons; }
    // Weight l belongs to the season k − l seasons before the forecast value:
    // weight 0 to the oldest. Empty until the first fit.
    const doubleVector& getCoefficients() const { return coefficients; }

    // floor(n / P) rows of P values, seasons counted from the first value;
    // the incomplete season at the end belongs to no row.
    doubleMatrix getSeasonMatrix() const;
    // Needs k + 2 complete seasons: the targets are the seasons k .. R − 2,
    // the newest one is the target of no equation. Fewer throw
    // std::invalid_argument.
    void computeCoeficients();

    // Stationary(k)
    std::string getName() override;
    // Stationary[Free Seasons: k]
    std::string description() override;
    void getReady() override;
    // Both drop the kept forecasts.
    void setValues(SerieValues v) override;
    void setValue(unsigned i, double x) override;
    // The forecast of index n + a. Its inputs past the data are this
    // producer's own forecasts; they are kept until the values or the
    // weights change. Fewer than k·P values throw std::invalid_argument.
    double doPredict(unsigned a) override;

  private:
    void checkPeriod() const;

    unsigned period;
    unsigned freeSeasons;
    doubleVector coefficients;
    // Forecasts by horizon, filled in ascending order. Without them every
    // forecast computes the earlier ones again, at a cost exponential in a / P.
    std::vector<double> forecasts;
};

} // namespace wexal
