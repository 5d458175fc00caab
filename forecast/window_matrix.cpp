/*
 * Builds the sliding-window learning matrix, each row a run of v + 1 consecutive values; e.g. 5
 * values and v = 2 give rows 0–2, 1–3 and 2–4.
 */
#include "forecast/window_matrix.h"

#include <stdexcept>

namespace wexal
{

doubleMatrix window_matrix(const doubleVector& values, unsigned v)
{
    const std::size_t n = values.size();
    const std::size_t cols = static_cast<std::size_t>(v) + 1;
    if (n < cols)
        throw std::logic_error("No data to return.");
    doubleMatrix m(n - v, cols);
    for (std::size_t r = 0; r < m.rows(); ++r) {
        for (std::size_t j = 0; j < cols; ++j)
            m(r, j) = values[r + j];
    }
    return m;
}

} // namespace wexal
