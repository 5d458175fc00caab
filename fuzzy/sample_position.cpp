#include "fuzzy/sample_position.h"

#include <cmath>
#include <stdexcept>

double grid_position(double x, double low, double high, int n)
{
    const double product = (x - low) * (n - 1);
    const double width = high - low;
    double p;
    if (std::isfinite(product) && std::isfinite(width))
        p = product / width;
    else
        // Halving every term keeps both differences finite and leaves the
        // ratio as it is; a position that is still infinite is off the grid.
        p = (x / 2 - low / 2) / (high / 2 - low / 2) * (n - 1);
    if (std::isnan(p))
        throw std::domain_error("A value has no place on the sample grid of its context.");
    return p;
}

double sample_position(double x, double low, double high, int n)
{
    const double p = grid_position(x, low, high, n);
    const double last = n - 1;
    return p < 0 ? 0 : p > last ? last : p;
}

double grid_point(double low, double high, double k, double d)
{
    const double product = (high - low) * k;
    if (std::isfinite(product))
        return low + product / d;
    // Half the offset each time, so that no partial sum passes the bounds.
    const double half = (high / 2 - low / 2) * (k / d);
    return low + half + half;
}
