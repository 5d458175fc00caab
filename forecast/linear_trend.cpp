/*
 * Fits a least-squares line to the series, writes it as text, and forecasts by evaluating the line
 * at the index past the data.
 */
#include "forecast/linear_trend.h"

#include <locale>
#include <sstream>

#include "numeric/serie_helpers.h"

namespace wexal
{

std::string LinearTrend::description()
{
    std::ostringstream os;
    // The classic locale keeps the decimal point a dot whatever the global locale is.
    os.imbue(std::locale::classic());
    // A NaN compares unequal to 0, so it is written.
    if (b != 0)
        os << b << "*t ";
    if (a > 0)
        os << "+";
    if (a != 0)
        os << a;
    return "Linear[" + os.str() + "]";
}

void LinearTrend::getReady() { linear_regression(values(), a, b); }

double LinearTrend::doPredict(unsigned i) { return getTrendValue(size() + i); }

double LinearTrend::getTrendValue(unsigned t)
{
    checkReady();
    return a + b * t;
}

} // namespace wexal
