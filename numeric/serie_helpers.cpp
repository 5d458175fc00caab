/*
 * Reads a capped run of numbers from a stream and measures how two equal-length series differ.
 * Each distance first calls check_distance, so unequal sizes throw std::domain_error before any
 * element is read, and euclid_distance is the square root of SSE. The two-argument regression
 * solves the least-squares line from four running sums in one pass, and the one-argument form
 * supplies x = 1..n and delegates to it.
 */
#include "numeric/serie_helpers.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace wexal
{

std::istream& load_all_data(std::istream& is, doubleVector& out)
{
    // The buffer is sized once to the cap. Reading stops at the cap or at the first failed
    // extraction, and the returned stream shows which of the two ended it.
    doubleVector buffer(max_values);
    std::size_t n = 0;
    double x;
    while (n < max_values && is >> x)
        buffer[n++] = x;
    // Only the n numbers actually read are copied, so out is empty when the very first read fails.
    out = doubleVector(buffer.begin(), buffer.begin() + n);
    return is;
}

void check_distance(const doubleVector& a, const doubleVector& b)
{
    if (a.size() != b.size())
        throw std::domain_error("Sizes of vectors have to be equal.");
}

double relative_distance(const doubleVector& a, const doubleVector& b)
{
    check_distance(a, b);
    double s = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        s += std::fabs((a[i] - b[i]) / ((a[i] + b[i]) / 2.0));
    return s / static_cast<double>(a.size());
}

double max_difference(const doubleVector& a, const doubleVector& b)
{
    check_distance(a, b);
    if (a.size() == 0)
        return 0.0;
    // Starting from the first pair lets the loop keep a running maximum; a = {1, 5}, b = {2, 2}
    // gives max(1, 3) = 3.
    double best = std::fabs(a[0] - b[0]);
    for (std::size_t i = 1; i < a.size(); ++i)
        if (std::fabs(a[i] - b[i]) > best)
            best = std::fabs(a[i] - b[i]);
    return best;
}

double SSE(const doubleVector& a, const doubleVector& b)
{
    check_distance(a, b);
    double s = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        s += (a[i] - b[i]) * (a[i] - b[i]);
    return s;
}

double euclid_distance(const doubleVector& a, const doubleVector& b) { return std::sqrt(SSE(a, b)); }

double digit_distance(double, double) { return std::numeric_limits<double>::quiet_NaN(); }

void linear_regression(const doubleVector& x, const doubleVector& y, double& a, double& b)
{
    if (x.size() != y.size())
        throw std::domain_error("Sizes of vectors have to be equal.");
    const double n = static_cast<double>(x.size());
    double sx = 0.0, sxx = 0.0, sy = 0.0, sxy = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sxx += x[i] * x[i];
        sy += y[i];
        sxy += x[i] * y[i];
    }
    // Example: x = 1, 2, 3 and y = 2, 4, 6 give sx 6, sxx 14, sy 12, sxy 28, so a = (168 - 168) /
    // 6 = 0 and b = (72 - 84) / -6 = 2.
    a = (sy * sxx - sxy * sx) / (n * sxx - sx * sx);
    b = (sy * sx - n * sxy) / (sx * sx - n * sxx);
}

void linear_regression(const doubleVector& y, double& a, double& b)
{
    // Positions start at 1, so the intercept a is the line's value one step before the first
    // sample.
    doubleVector x(y.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = static_cast<double>(i + 1);
    linear_regression(x, y, a, b);
}

} // namespace wexal
