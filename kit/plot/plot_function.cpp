/*
 * Evaluates the stored function at x, giving NaN when none is set.
 */
#include "kit/plot/plot_function.h"

#include <limits>

double wxPlotFunction::GetY(double x) const
{
    return m_function ? m_function(x) : std::numeric_limits<double>::quiet_NaN();
}
