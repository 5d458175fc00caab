#include "forecast/trend_season_serie.h"

namespace wexal
{

TrendSeasonSerie::TrendSeasonSerie(yasper::ptr<TrendProducer> trend, yasper::ptr<SeasonProducer> season,
                                   yasper::ptr<Decomposer> decomposer)
    : trend(trend), season(season), decomposer(decomposer)
{
}

std::string TrendSeasonSerie::getName()
{
    return "Trend-Season{" + trend->getName() + " " + decomposer->getOperatorSymbol() + " " +
           season->getName() + "}";
}

std::string TrendSeasonSerie::description()
{
    std::string text;
    appendDescription(text);
    return text;
}

void TrendSeasonSerie::appendDescription(std::string& text)
{
    // Asked in this order: describing the season and the trend prepares them.
    const std::string decomposition = decomposer->getDescription();
    const std::string seasonText = season->getDescription();
    text += "TrendSeason[Trend: ";
    trend->appendPreparedDescription(text);
    text.append(", Season: ")
        .append(seasonText)
        .append(", Decomposition: ")
        .append(decomposition)
        .append("]");
}

void TrendSeasonSerie::getReady()
{
    decomposer->setTrend(trend);
    // The trend shares this variant's values and the season producer the
    // detrended ones, so a kept variant holds each of them once.
    decomposer->setValues(sharedValues());
    season->setValues(decomposer->sharedValues());
}

double TrendSeasonSerie::doPredict(unsigned j)
{
    const double t = trend->predict(j);
    const double s = season->predict(j);
    return decomposer->compose(s, t);
}

yasper::ptr<TrendProducer> TrendSeasonSerie::getTrend()
{
    checkReady();
    return trend;
}

} // namespace wexal
