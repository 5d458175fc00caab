#pragma once
// The data matrix that the rule-base benchmarks learn from: lagged values of
// a deterministic series (trend, two cycles), as a linguistic predictor
// builds it from F-transform components.

#include <cmath>
#include <cstddef>

#include "kit/vector/doublevector.h"

inline double benchmark_series(std::size_t t)
{
    const double pi = 3.14159265358979323846;
    const double x = static_cast<double>(t);
    return 100 + 0.3 * x + 10 * std::sin(2 * pi * x / 12) + 4 * std::sin(2 * pi * x / 37 + 1);
}

// rows x cols: row i holds the series at i, i + 1, ..., i + cols - 1; the
// last column is the value that the others forecast.
inline doubleMatrix benchmark_learning_matrix(std::size_t rows = 160, std::size_t cols = 6)
{
    doubleMatrix m(rows, cols);
    for (std::size_t i = 0; i < rows; ++i)
        for (std::size_t j = 0; j < cols; ++j)
            m(i, j) = benchmark_series(i + j);
    return m;
}
