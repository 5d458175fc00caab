/*
 * Checks linear_solve on a square system and linear_LMS_solve on overdetermined ones. Results are
 * compared with known solutions where they exist. Otherwise the normal equations Aᵀ(Ax − b) = 0
 * are checked, so any least-squares solution passes.
 */
#include "numeric/linear_solve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace wexal::math;

namespace
{
doubleMatrix matrix(const std::vector<std::vector<double>>& rows)
{
    // The column count comes from the first row, and an empty list gives a 0 × 0 matrix.
    doubleMatrix m(rows.size(), rows.empty() ? 0 : rows[0].size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows[i].size(); ++j)
            m(i, j) = rows[i][j];
    return m;
}

// Aᵀ(A·x − b), zero at the least-squares solution.
doubleVector normal_residual(const doubleMatrix& A, const doubleVector& b, const doubleVector& x)
{
    doubleVector r(A.rows());
    for (std::size_t i = 0; i < A.rows(); ++i) {
        double s = -b[i];
        for (std::size_t j = 0; j < A.cols(); ++j)
            s += A(i, j) * x[j];
        r[i] = s;
    }
    doubleVector g(A.cols());
    for (std::size_t j = 0; j < A.cols(); ++j)
        for (std::size_t i = 0; i < A.rows(); ++i)
            g[j] += A(i, j) * r[i];
    return g;
}
} // namespace

TEST(LinearSolve, SquareSystemNeedingPivots)
{
    // A zero in the first pivot position forces a row exchange.
    const doubleMatrix A = matrix({{0, 2, 1}, {1, 1, 1}, {4, -1, 3}});
    const doubleVector expected{1, -2, 3};
    // b = A·expected; for row 0 that is 0·1 + 2·(−2) + 1·3 = −1.
    doubleVector b(3);
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j)
            b[i] += A(i, j) * expected[j];
    const doubleVector x = linear_solve(A, b);
    ASSERT_EQ(x.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(x[i], expected[i], 1e-12);
}

TEST(LinearLMSSolve, ThreeByOneIsTheMean)
{
    // With a single column of ones the normal equation is 3x = 1 + 2 + 6, so x = 3.
    const doubleVector x = linear_LMS_solve(matrix({{1}, {1}, {1}}), {1, 2, 6});
    ASSERT_EQ(x.size(), 1u);
    EXPECT_NEAR(x[0], 3, 1e-12);
}

// The largest entries of both columns sit below the diagonal, so each step
// swaps rows; a solver reading the column before the swap, or leaving the
// stored reflections in place, misses the normal equations.
TEST(LinearLMSSolve, MeetsNormalEquationsWithRowSwaps)
{
    struct Case {
        std::vector<std::vector<double>> A;
        doubleVector b;
    } cases[] = {
        {{{1, 1}, {2, 1}, {5, 1}, {3, 1}}, {1, 3, 2, 7}},
        {{{0.5, 0, 1}, {-4, 2, 0}, {1, 9, -1}, {2, -3, 5}, {1, 1, 1}}, {1, -2, 3, 0.5, 4}},
        {{{1, 2}, {-7, 1}, {3, -8}}, {2, 1, 0}},
    };
    for (const Case& c : cases) {
        const doubleMatrix A = matrix(c.A);
        const doubleVector x = linear_LMS_solve(A, c.b);
        ASSERT_EQ(x.size(), A.cols());
        // The gradient is checked instead of x itself, since the exact least-squares values of
        // these cases are not written out.
        const doubleVector g = normal_residual(A, c.b, x);
        for (std::size_t j = 0; j < g.size(); ++j)
            EXPECT_NEAR(g[j], 0, 1e-10) << "column " << j << " of a " << A.rows() << "x" << A.cols();
    }
}

TEST(LinearLMSSolve, ConsistentSystemIsSolvedExactly)
{
    // b = A·(2, −1, 0.5) exactly.
    const doubleMatrix A = matrix({{1, 0, 0}, {3, 1, 2}, {0, 4, 1}, {-2, 1, 6}});
    // For row 2 this gives 4·(−1) + 0.5 = −3.5, and for row 3 it gives −4 − 1 + 3 = −2.
    const doubleVector x = linear_LMS_solve(A, {2, 6, -3.5, -2});
    EXPECT_NEAR(x[0], 2, 1e-12);
    EXPECT_NEAR(x[1], -1, 1e-12);
    EXPECT_NEAR(x[2], 0.5, 1e-12);
}

TEST(LinearLMSSolve, ZeroColumnGivesValuesThatAreNotFinite)
{
    struct Case {
        std::vector<std::vector<double>> A;
        std::size_t zeroColumn;
    } cases[] = {
        {{{1, 0}, {1, 0}, {1, 0}}, 1},
        {{{0, 1}, {0, 2}, {0, 1}}, 0},
    };
    for (const Case& c : cases) {
        // A zero column makes AᵀA singular; the solver returns non-finite values instead of
        // throwing.
        const doubleVector x = linear_LMS_solve(matrix(c.A), {1, 2, 6});
        ASSERT_EQ(x.size(), 2u);
        EXPECT_FALSE(std::isfinite(x[c.zeroColumn])) << c.zeroColumn;
        // Even the entry of the non-zero column is expected to be non-finite in both layouts.
        EXPECT_FALSE(std::isfinite(x[0])) << c.zeroColumn;
    }
}
