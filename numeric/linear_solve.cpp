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
    auto dot_u = [&u](std::size_t len) {
        double s = 0.0;
        for (std::size_t i = 0; i < len; ++i)
            s += u[i] * u[i];
        return s;
    };

    // Steps whose reflection was made and stored; a column without a nonzero
    // entry ends the decomposition early.
    std::size_t done = 0;
    for (std::size_t r = 0; r < steps; ++r) {
        const double* pivotColumn = column(r);
        if (r < m - 1) {
            std::size_t best = r;
            for (std::size_t i = r + 1; i < m; ++i)
                if (std::fabs(pivotColumn[i]) > std::fabs(pivotColumn[best]))
                    best = i;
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
            double s = 0;
            for (std::size_t i = 0; i < len; ++i)
                s += u[i] * c[i];
            s *= f;
            for (std::size_t i = 0; i < len; ++i)
                c[i] -= s * u[i];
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
        double s = 0;
        for (std::size_t i = 0; i < len; ++i)
            s += u[i] * y[r + i];
        s *= 2 / dot_u(len);
        for (std::size_t i = 0; i < len; ++i)
            y[r + i] -= s * u[i];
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
