#include "forecast/inverse_ftransform_trend.h"

#include "forecast/ftransform_serie.h"
#include "numeric/ftransform_vector.h"

namespace wexal
{

std::string InverseFTransformTrend::label() const { return "Inverse FT"; }

void InverseFTransformTrend::getReady()
{
    const doubleVector c = FTransformSerie(width).computeFT(values());
    // computeFT gives at least two components, so at least one stays.
    handOver(doubleVector(c.begin(), c.end() - 1));
}

double InverseFTransformTrend::getTrendValue(unsigned t)
{
    checkReady();
    return inverse_f_transform(*componentPredictor, static_cast<double>(width), static_cast<double>(t), 0.0);
}

} // namespace wexal
