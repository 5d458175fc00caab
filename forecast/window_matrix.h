#pragma once
// The learning matrix of a window predictor: every run of v consecutive
// values followed by the next one.

#include "kit/vector/doublevector.h"

namespace wexal
{

// n − v rows of v + 1 columns, row r holding the values r .. r + v. With
// fewer than v + 1 values it throws std::logic_error "No data to return.".
doubleMatrix window_matrix(const doubleVector& values, unsigned v);

} // namespace wexal
