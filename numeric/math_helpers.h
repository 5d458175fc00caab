#pragma once
// Small numeric helpers of the engine and its special double constants.

#include <limits>

#include "kit/vector/doublevector.h"

namespace wexal
{
namespace math
{

inline constexpr double real_min = std::numeric_limits<double>::min();
inline constexpr double real_max = std::numeric_limits<double>::max();
inline constexpr double real_inf = std::numeric_limits<double>::infinity();
inline constexpr double real_nan = std::numeric_limits<double>::quiet_NaN();

double avg(const double& a, const double& b);

// x mapped linearly from [a, b] onto [c, d].
double linear_map(const double& x, const double& a, const double& b, const double& c, const double& d);

// lo when lo > x, hi when x > hi, otherwise x; a NaN x comes back unchanged.
double bound(const double& lo, const double& x, const double& hi);

// rand() modulo n; n must be positive.
long random(long n);

unsigned size(const doubleVector& v);
bool same_size(const doubleVector& a, const doubleVector& b);

// 2·c_i − x_i, one element per element of c; x must be at least as long.
doubleVector reflection(doubleVector x, doubleVector c);

} // namespace math

// Waits for one key press at the console, without echo.
void press_any_key();

} // namespace wexal
