#pragma once
// A predictor with the error it made on a validation part, and the work unit
// it was judged in.

#include <cmath>

#include "forecast/predictor.h"
#include "kit/yasper/yasper.h"

namespace wexal
{

class ValidationInfo
{
  public:
    ValidationInfo(yasper::ptr<Predictor> predictor, double validationError, unsigned unit = 0)
        : predictor(predictor), validationError(validationError), unit(unit)
    {
    }
    virtual ~ValidationInfo() = default;
    ValidationInfo(const ValidationInfo&) = default;
    ValidationInfo& operator=(const ValidationInfo&) = default;

    yasper::ptr<Predictor> predictor;
    double validationError;
    // Predictors of one unit share mutable parts (the rule bases learned over
    // one input combination), so whatever judges them again keeps them on
    // one thread. Unit 0 unless the suite that judged it knew better: all
    // such predictors then go on one thread.
    unsigned unit;
};

// A trend-season variant: its own error on the series, and the error of its
// component predictor on the components.
class TrendSeasonValidationInfo : public ValidationInfo
{
  public:
    TrendSeasonValidationInfo(yasper::ptr<Predictor> predictor, double validationError, double trendError,
                              unsigned unit = 0)
        : ValidationInfo(predictor, validationError, unit), trendError(trendError)
    {
    }

    double trendError;
};

// Smaller validation error first. A NaN error comes after every number: a
// plain '<' would make it equal to all of them and break the set's order.
struct ValidationErrorComparator {
    bool operator()(const ValidationInfo& a, const ValidationInfo& b) const
    {
        if (std::isnan(a.validationError))
            return false;
        return std::isnan(b.validationError) || a.validationError < b.validationError;
    }
};

} // namespace wexal
