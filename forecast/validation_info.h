#pragma once
// A predictor with the error it made on a validation part.

#include <cmath>

#include "forecast/predictor.h"
#include "kit/yasper/yasper.h"

namespace wexal
{

class ValidationInfo
{
  public:
    ValidationInfo(yasper::ptr<Predictor> predictor, double validationError)
        : predictor(predictor), validationError(validationError)
    {
    }
    virtual ~ValidationInfo() = default;
    ValidationInfo(const ValidationInfo&) = default;
    ValidationInfo& operator=(const ValidationInfo&) = default;

    yasper::ptr<Predictor> predictor;
    double validationError;
};

// A trend-season variant: its own error on the series, and the error of its
// component predictor on the components.
class TrendSeasonValidationInfo : public ValidationInfo
{
  public:
    TrendSeasonValidationInfo(yasper::ptr<Predictor> predictor, double validationError, double trendError)
        : ValidationInfo(predictor, validationError), trendError(trendError)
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
