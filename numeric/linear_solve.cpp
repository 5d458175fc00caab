#include "numeric/linear_solve.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace wexal
{
namespace math
{

namespace
{
// 0 + a[0]·b[0] + a[1]·b[1] + ..., added one by one in this order; unrolled,
// which saves loop steps and leaves every rounding as it was.
double ordered_dot(const double* a, const double* b, std::size_t n)
{
    double s = 0.0;
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        s += a[i] * b[i];
        s += a[i + 1] * b[i + 1];
        s += a[i + 2] * b[i + 2];
        s += a[i + 3] * b[i + 3];
    }
    for (; i < n; ++i)
        s += a[i] * b[i];
    return s;
}

// c[i] −= s·u[i] for every i.
void subtract_scaled(double* c, double s, const double* u, std::size_t n)
{
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        c[i] -= s * u[i];
        c[i + 1] -= s * u[i + 1];
        c[i + 2] -= s * u[i + 2];
        c[i + 3] -= s * u[i + 3];
    }
    for (; i < n; ++i)
        c[i] -= s * u[i];
}

void swap_rows(doubleMatrix& W, std::size_t a, std::size_t b)
{
    for (std::size_t j = 0; j < W.cols(); ++j)
        std::swap(W(a, j), W(b, j));
}
} // namespace

doubleVector linear_solve(const doubleMatrix& A, const doubleVector& b)
{
    const std::size_t n = A.rows();
    doubleMatrix LU = A;
    std::vector<std::size_t> p(n);
    for (std::size_t i = 0; i < n; ++i)
        p[i] = i;

    for (std::size_t k = 0; k < n; ++k) {
        std::size_t pivot = k;
        for (std::size_t i = k + 1; i < n; ++i)
            if (std::fabs(LU(i, k)) > std::fabs(LU(pivot, k)))
                pivot = i;
        if (pivot != k) {
            swap_rows(LU, pivot, k);
            std::swap(p[pivot], p[k]);
        }
        for (std::size_t i = k + 1; i < n; ++i) {
            LU(i, k) /= LU(k, k);
            for (std::size_t j = k + 1; j < n; ++j)
                LU(i, j) -= LU(i, k) * LU(k, j);
        }
    }

    // L has a unit diagonal.
    doubleVector y(n);
    for (std::size_t i = 0; i < n; ++i) {
        double s = b[p[i]];
        for (std::size_t j = 0; j < i; ++j)
            s -= LU(i, j) * y[j];
        y[i] = s;
    }
    doubleVector x(n);
    for (std::size_t i = n; i-- > 0;) {
        double s = y[i];
        for (std::size_t j = i + 1; j < n; ++j)
            s -= LU(i, j) * x[j];
        x[i] = s / LU(i, i);
    }
    return x;
}

doubleVector linear_LMS_solve(const doubleMatrix& A, const doubleVector& b)
{
    const std::size_t m = A.rows();
    const std::size_t n = A.cols();
    std::vector<double> columns(m * n);
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = 0; j < n; ++j)
            columns[j * m + i] = A(i, j);
    return linear_LMS_solve_columns(std::move(columns), m, n, b);
}

doubleVector linear_LMS_solve_columns(std::vector<double> W, std::size_t m, std::size_t n,
                                      const doubleVector& b)
{
    const std::size_t steps = std::min(m, n);
    // Every step walks down the columns; the operations and their order are
    // those of the row-wise statement of the algorithm.
    auto column = [&W, m](std::size_t j) { return W.data() + j * m; };
    std::vector<std::size_t> p(m);
    for (std::size_t i = 0; i < m; ++i)
        p[i] = i;

    // u[0 .. m − r) is the reflection vector of step r.
    std::vector<double> u(m);
    auto dot_u = [&u](std::size_t len) { return ordered_dot(u.data(), u.data(), len); };

    // Steps whose reflection was made and stored; a column without a nonzero
    // entry ends the decomposition early.
    std::size_t done = 0;
    for (std::size_t r = 0; r < steps; ++r) {
        const double* pivotColumn = column(r);
        if (r < m - 1) {
            std::size_t best = r;
            double bestSize = std::fabs(pivotColumn[r]);
            for (std::size_t i = r + 1; i < m; ++i) {
                const double size = std::fabs(pivotColumn[i]);
                if (size > bestSize) {
                    best = i;
                    bestSize = size;
                }
            }
            // The whole row moves, with the reflections stored below the
            // diagonal, so that they keep acting on the rows they were made for.
            if (best != r) {
                for (std::size_t j = 0; j < n; ++j)
                    std::swap(column(j)[best], column(j)[r]);
                std::swap(p[best], p[r]);
            }
        }

        const std::size_t len = m - r;
        double* const diagonal = column(r) + r;
        for (std::size_t i = 0; i < len; ++i)
            u[i] = diagonal[i];
        const double norm = std::sqrt(dot_u(len));
        if (!(norm > 0))
            break;
        const double beta = u[0] < 0 ? u[0] - norm : u[0] + norm;
        for (std::size_t i = 1; i < len; ++i)
            u[i] /= beta;
        u[0] = 1;

        const double f = 2 / dot_u(len);
        for (std::size_t j = r; j < n; ++j) {
            double* const c = column(j) + r;
            double s = ordered_dot(u.data(), c, len);
            s *= f;
            subtract_scaled(c, s, u.data(), len);
        }
        for (std::size_t i = 1; i < len; ++i)
            diagonal[i] = u[i];
        done = r + 1;
    }

    doubleVector y(m);
    for (std::size_t j = 0; j < m; ++j)
        y[j] = b[p[j]];
    for (std::size_t r = 0; r < done; ++r) {
        const std::size_t len = m - r;
        const double* const diagonal = column(r) + r;
        u[0] = 1;
        for (std::size_t i = 1; i < len; ++i)
            u[i] = diagonal[i];
        double s = ordered_dot(u.data(), &y[r], len);
        s *= 2 / dot_u(len);
        subtract_scaled(&y[r], s, u.data(), len);
    }

    doubleVector x(n);
    for (std::size_t i = steps; i-- > 0;) {
        double s = y[i];
        for (std::size_t j = i + 1; j < n; ++j)
            s -= column(j)[i] * x[j];
        x[i] = s / column(i)[i];
    }
    return x;
}

} // namespace math
} // namespace wexal
