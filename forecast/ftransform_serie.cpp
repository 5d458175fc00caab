/*
 * The F-transform vector of width w with nodes shifted by -0.5.
 */
#include "forecast/ftransform_serie.h"

namespace wexal
{

FTransformSerie::FTransformSerie(unsigned w) : FTransformVector(w, -0.5) {}

} // namespace wexal
