/*
 * Answers every index, inside the data too, with the trend.
 */
#include "forecast/trend_producer.h"

namespace wexal
{

double TrendProducer::getValue(unsigned t) { return getTrendValue(t); }

} // namespace wexal
