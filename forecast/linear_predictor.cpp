/*
 * Answers the stored value below the size and continues the fitted line beyond it.
 */
#include "forecast/linear_predictor.h"

namespace wexal
{

double LinearPredictor::getValue(unsigned t)
{
    const unsigned n = size();
    if (t < n)
        return values()[t];
    return predict(t - n);
}

} // namespace wexal
