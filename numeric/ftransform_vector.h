#pragma once
// The F-transform of a series over an equidistant partition of the time axis
// with triangular basis functions, and the inverse transform, which turns a
// sequence of components back into a curve.

#include <climits>
#include <cmath>
#include <stdexcept>

#include "kit/vector/doublevector.h"

namespace wexal
{

// The value at x of the curve that the components define, for any source
// whose index operator takes an int (a Predictor forecasts past its data).
// The segment is chosen from x alone; the weights are taken relative to the
// nodes shifted by the origin, so with a negative origin x may lie past the
// segment's right node and gets the line extended.
template <typename Source>
double inverse_f_transform(Source& components, double period, double x, double origin)
{
    const double h = period / 2.0;
    const double q = std::floor(x / h);
    // A NaN or a far x has no segment, and must not reach the int conversion.
    if (!(q >= INT_MIN && q < INT_MAX))
        throw std::out_of_range("Value out of range");
    const int k = static_cast<int>(q);
    const double a = components[k];
    const double b = components[k + 1];
    const double l = h * k + origin;
    const double r = l + h;
    double result = 0.0;
    result += ((r - x) * a) / h;
    result += ((x - l) * b) / h;
    return result;
}

class FTransformVector
{
  public:
    // Node j lies at origin + j·period/2; value i of a series lies at i.
    FTransformVector(unsigned period, double origin);

    double halfPeriod() const { return period / 2.0; }

    // One component per node; also kept for inverse(). Throws
    // std::invalid_argument for fewer than two values, std::domain_error for
    // a zero period.
    doubleVector computeFT(const doubleVector& series);

    // The inverse transform of the kept components; std::out_of_range
    // "Value out of range" outside [0, length], for a NaN, and where the
    // segment would need a component past the last one.
    double inverse(double x) const;

  protected:
    unsigned period;
    unsigned length;
    doubleVector components;
    double origin;
};

} // namespace wexal
