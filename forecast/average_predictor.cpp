/*
 * Averages two predictors' forecasts: getReady hands both the values this object shares, and each
 * forecast asks the second predictor, then the first, and returns math::avg of the two.
 */
#include "forecast/average_predictor.h"

#include <utility>

#include "numeric/math_helpers.h"

namespace wexal
{

AvgSerie::AvgSerie(yasper::ptr<Predictor> first, yasper::ptr<Predictor> second)
    : first(std::move(first)), second(std::move(second))
{
}

std::string AvgSerie::description()
{
    const std::string d2 = second->getDescription();
    const std::string d1 = first->getDescription();
    return "Avg[S1: " + d1 + ", S2: " + d2 + "]";
}

void AvgSerie::getReady()
{
    first->setValues(sharedValues());
    second->setValues(sharedValues());
}

double AvgSerie::doPredict(unsigned i)
{
    const double f2 = second->predict(i);
    const double f1 = first->predict(i);
    return math::avg(f1, f2);
}

} // namespace wexal
