#pragma once
// The two linear solvers: a square system, and the least-squares fit of an
// overdetermined one (the season model's weights).

#include "kit/vector/doublevector.h"

namespace wexal
{
namespace math
{

// x with A·x = b for a square A: LU decomposition with partial pivoting.
// A singular A gives entries that are not finite.
doubleVector linear_solve(const doubleMatrix& A, const doubleVector& b);

// x minimising ‖A·x − b‖ for an m × n matrix A (m ≥ n, b with m entries),
// by Householder reflections with row pivoting. A rank-deficient A is not
// detected: its x has entries that are infinite or not a number.
doubleVector linear_LMS_solve(const doubleMatrix& A, const doubleVector& b);

} // namespace math
} // namespace wexal
