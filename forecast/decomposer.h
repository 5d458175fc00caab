#pragma once
// How a trend-season variant splits a series into its trend and its seasonal
// remainder, and puts the two together again. The decomposer is itself a
// series: it holds the detrended values, value i belonging to series index
// i + offset.

#include <string>

#include "forecast/serie.h"
#include "forecast/trend_producer.h"
#include "kit/yasper/yasper.h"

namespace wexal
{

class Decomposer : public Serie
{
  public:
    explicit Decomposer(unsigned offset);
    // Assigning detrended values would decompose them a second time.
    Decomposer(const Decomposer&) = delete;
    Decomposer& operator=(const Decomposer&) = delete;

    // Hands the whole of v to the trend producer (which becomes unprepared
    // and shares v's copy) and keeps v[offset ..] with the trend removed.
    // Throws std::logic_error when no trend producer was set.
    void setValues(SerieValues v) override;
    // The detrended value of series index i: the range test and its text
    // are those of the detrended values, so below offset, or past them,
    // std::out_of_range "Index i-offset out of range <0, count-1>".
    double getValue(unsigned i) override;

    // The series value from its two parts.
    virtual double compose(double season, double trend) const = 0;
    // The seasonal part of a value.
    virtual double decompose(double value, double trend) const = 0;
    virtual std::string getDescription() const = 0;
    virtual std::string getOperatorSymbol() const = 0;

    void setTrend(yasper::ptr<TrendProducer> t) { trend = t; }
    unsigned getOffset() const { return offset; }

  protected:
    unsigned offset;
    yasper::ptr<TrendProducer> trend;
};

// series = trend + season
class AdditiveDecomposer : public Decomposer
{
  public:
    explicit AdditiveDecomposer(unsigned offset) : Decomposer(offset) {}

    double compose(double season, double trend) const override;
    double decompose(double value, double trend) const override;
    std::string getDescription() const override;
    std::string getOperatorSymbol() const override;
};

// series = trend × season. A trend value of 0 is not guarded: the quotient is
// infinite or not a number and flows into the forecasts.
class MultiplicativeDecomposer : public Decomposer
{
  public:
    explicit MultiplicativeDecomposer(unsigned offset) : Decomposer(offset) {}

    double compose(double season, double trend) const override;
    double decompose(double value, double trend) const override;
    std::string getDescription() const override;
    std::string getOperatorSymbol() const override;
};

} // namespace wexal
