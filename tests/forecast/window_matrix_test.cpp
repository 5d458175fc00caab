/*
 * Tests window_matrix, which turns a series into rows of v consecutive values followed by the
 * value after them. There are n - v rows of v + 1 columns, and a logic_error is thrown when not
 * even one full row exists.
 */
#include "forecast/window_matrix.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/forecast/forecast_test_support.h"

namespace
{

TEST(WindowMatrix, EachRowIsAWindowAndTheValueAfterIt)
{
    struct Case {
        unsigned n;
        unsigned v;
        std::size_t rows;
    };
    // For 10 values and windows of 3 there are 10 - 3 = 7 rows. With v = 0, each row is a single
    // value.
    const Case cases[] = {{10, 3, 7}, {4, 3, 1}, {2, 0, 2}, {5, 1, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " v " << c.v);
        const doubleVector values = forecast_test::ramp(c.n, 10.0);
        const doubleMatrix m = wexal::window_matrix(values, c.v);
        ASSERT_EQ(m.rows(), c.rows);
        ASSERT_EQ(m.cols(), c.v + 1u);
        for (std::size_t r = 0; r < m.rows(); ++r) {
            for (std::size_t j = 0; j < m.cols(); ++j)
                EXPECT_EQ(m(r, j), values[r + j]) << r << ", " << j;
        }
    }
}

TEST(WindowMatrix, WithoutAFullRowThereIsNoData)
{
    struct Case {
        unsigned n;
        unsigned v;
    };
    // Each case has n no greater than v, so no window has a value after it.
    const Case cases[] = {{3, 3}, {0, 0}, {0, 2}, {1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " v " << c.v);
        try {
            wexal::window_matrix(forecast_test::ramp(c.n), c.v);
            ADD_FAILURE() << "no exception";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), "No data to return.");
        }
    }
}

} // namespace
