#pragma once
// The two linear solvers: a square system, and the least-squares fit of an
// overdetermined one (the season model's weights).

#include <cstddef>
#include <vector>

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
// The same for an A given by columns: entry (i, j) at columns[j * rows + i].
// The solve works in that storage, so a caller that can build it directly
// saves the copy.
doubleVector linear_LMS_solve_columns(std::vector<double> columns, std::size_t rows, std::size_t cols,
                                      const doubleVector& b);

} // namespace math
} // namespace wexal
