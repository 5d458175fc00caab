#pragma once
// The variant that the analysis judges: the series split by a decomposer into
// a trend-cycle and a seasonal remainder, each forecast by its own producer,
// and the two forecasts composed again.

#include <string>

#include "forecast/decomposer.h"
#include "forecast/predictor.h"
#include "forecast/season_producer.h"
#include "forecast/trend_producer.h"
#include "kit/yasper/yasper.h"

namespace wexal
{

class TrendSeasonSerie : public Predictor
{
  public:
    // The parts are shared, not copied.
    TrendSeasonSerie(yasper::ptr<TrendProducer> trend, yasper::ptr<SeasonProducer> season,
                     yasper::ptr<Decomposer> decomposer);

    // Trend-Season{trend op season}
    std::string getName() override;
    // TrendSeason[Trend: ..., Season: ..., Decomposition: ...]
    std::string description() override;
    void appendDescription(std::string& text) override;
    // The values pass through the decomposer to the trend producer, and the
    // detrended values go to the season producer.
    void getReady() override;
    double doPredict(unsigned j) override;

    // The trend producer, prepared on this variant's current values.
    yasper::ptr<TrendProducer> getTrend();

  private:
    yasper::ptr<TrendProducer> trend;
    yasper::ptr<SeasonProducer> season;
    yasper::ptr<Decomposer> decomposer;
};

} // namespace wexal
