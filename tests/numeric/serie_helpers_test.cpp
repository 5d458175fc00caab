/*
 * Checks load_all_data, which reads up to 1000 numbers using the stream's decimal point. It also
 * checks the vector distances, which reject vectors of unequal size, and linear_regression, which
 * returns an intercept a and a slope b.
 */
#include "numeric/formatting.h"
#include "numeric/serie_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace wexal;

namespace
{
// decimal_point(',') makes the comma the separator for this stream.
doubleVector read_with_comma(const std::string& text)
{
    std::istringstream is(text);
    is >> decimal_point(',');
    doubleVector v;
    load_all_data(is, v);
    return v;
}

std::string numbers(int n)
{
    std::ostringstream os;
    for (int i = 0; i < n; ++i)
        os << i << "\n";
    return os.str();
}
} // namespace

TEST(LoadAllData, Cases)
{
    struct Case {
        std::string text;
        doubleVector expected;
    } cases[] = {
        {"1,5 2,5 3,5", {1.5, 2.5, 3.5}}, {"1.5 2.5", {1}},   {"", {}}, {"1,5x 7", {1.5}},
        {"-2,5e1\t+3", {-25, 3}},         {"1 1e999 3", {1}},
    };
    // Reading stops at the first token that fails: "1.5" yields 1, "x" ends "1,5x 7", and 1e999
    // overflows after 1; tabs and signs are accepted.
    for (const Case& c : cases)
        EXPECT_EQ(read_with_comma(c.text), c.expected) << c.text;
}

TEST(LoadAllData, StopsAtAThousand)
{
    EXPECT_EQ(read_with_comma(numbers(1000)).size(), 1000u);
    doubleVector v = read_with_comma(numbers(1200));
    ASSERT_EQ(v.size(), 1000u);
    EXPECT_EQ(v[999], 999);

    // Nothing past the 1000th number is taken from the stream.
    std::istringstream is(numbers(1200));
    // The cap leaves the stream right after the 1000th number, so the next read gives 1000.
    load_all_data(is, v);
    double next = -1;
    EXPECT_TRUE(is >> next);
    EXPECT_EQ(next, 1000);
}

TEST(LoadAllData, KeepsTheFailedState)
{
    std::istringstream is("1 x");
    doubleVector v;
    // The stream comes back in its failed state; it is not cleared.
    EXPECT_TRUE(load_all_data(is, v).fail());
}

TEST(RelativeDistance, Values)
{
    EXPECT_DOUBLE_EQ(relative_distance({10, 20}, {10, 30}), 0.2);
    EXPECT_DOUBLE_EQ(relative_distance({0}, {5}), 2.0);
    // Zero or empty vectors give NaN, opposite values give infinity, and the measure is symmetric.
    EXPECT_TRUE(std::isnan(relative_distance({0}, {0})));
    EXPECT_TRUE(std::isnan(relative_distance({}, {})));
    EXPECT_TRUE(std::isinf(relative_distance({1}, {-1})));
    EXPECT_DOUBLE_EQ(relative_distance({3, 7}, {5, 1}), relative_distance({5, 1}, {3, 7}));
}

TEST(Distances, SizeMismatchThrows)
{
    doubleVector a(3), b(4);
    // All four distances share the same size check and message.
    for (auto f : {relative_distance, max_difference, SSE, euclid_distance}) {
        try {
            f(a, b);
            ADD_FAILURE() << "no exception";
        } catch (const std::domain_error& e) {
            EXPECT_STREQ(e.what(), "Sizes of vectors have to be equal.");
        }
    }
}

TEST(Distances, Others)
{
    EXPECT_DOUBLE_EQ(max_difference({1, 5, 2}, {2, 1, 2}), 4.0);
    // (1 − 4)² + (2 − 6)² = 9 + 16 = 25, so the Euclidean distance is 5.
    EXPECT_DOUBLE_EQ(SSE({1, 2}, {4, 6}), 25.0);
    EXPECT_DOUBLE_EQ(euclid_distance({1, 2}, {4, 6}), 5.0);
    EXPECT_TRUE(std::isnan(digit_distance(1, 1)));
}

TEST(LinearRegression, Lines)
{
    double a, b;
    linear_regression({2, 4, 6}, a, b);
    EXPECT_NEAR(a, 0.0, 1e-12);
    EXPECT_NEAR(b, 2.0, 1e-12);
    // Mean x = 1.5, mean y = 4.125, Sxy = 10.75 and Sxx = 5 give b = 2.15 and a = 4.125 − 2.15·1.5
    // = 0.9.
    linear_regression({0, 1, 2, 3}, {1, 3, 5, 7.5}, a, b);
    EXPECT_NEAR(a, 0.9, 1e-12);
    EXPECT_NEAR(b, 2.15, 1e-12);
    EXPECT_THROW(linear_regression({1, 2}, {1}, a, b), std::domain_error);
    linear_regression({5}, a, b);
    // A single point fixes no slope, so the results are not both finite.
    EXPECT_FALSE(std::isfinite(a) && std::isfinite(b));
}
