/*
 * Checks a rule predictor with window v. Its learning rows are every v + 1 consecutive values.
 * Forecasts past the data must equal those of a rule base learned separately from the same rows,
 * with each later forecast reading the earlier ones as inputs. Its text, its refusal of too few
 * values or a zero window, and its relearning on new values are checked as well.
 */
#include "forecast/rule_predictor.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>

#include "rulebase/rulebase.h"
#include "tests/forecast/rule_oracle.h"

namespace
{

using forecast_test::expect_in_output_context;
using forecast_test::expect_matrix;
using forecast_test::infer;
using forecast_test::learn;
using forecast_test::Rows;
using wexal::RulePredictor;

// Copy construction and copy assignment must stay unavailable; otherwise these asserts stop the
// build.
static_assert(!std::is_copy_constructible_v<RulePredictor>);
static_assert(!std::is_copy_assignable_v<RulePredictor>);

doubleVector values_of(std::initializer_list<double> c)
{
    doubleVector v(c.size());
    std::size_t i = 0;
    for (double x : c)
        v[i++] = x;
    return v;
}

const doubleVector ten = values_of({2, 5, 3, 8, 6, 9, 4, 7, 10, 6});

Rows windows(const doubleVector& s, unsigned v)
{
    Rows rows;
    // Each row is the v + 1 consecutive values starting at r, so n values give n - v rows. For ten
    // and v = 3 that is 7 rows, the first being {2, 5, 3, 8}.
    for (std::size_t r = 0; r + v < s.size(); ++r)
        rows.emplace_back(s.begin() + r, s.begin() + r + v + 1);
    return rows;
}

TEST(RulePredictor, WindowsOfThreeGiveSevenRowsAndForecastsReadEarlierOnes)
{
    RulePredictor p(3);
    p.setValues(ten);
    EXPECT_EQ(p.nColumns(), 4u);
    const Rows rows = windows(ten, 3);
    ASSERT_EQ(rows.size(), 7u);
    expect_matrix(p.getData(), rows);

    // Indices 10 and 11 lie past the ten values, so they are forecasts, and asking for 11 extends
    // end to 12.
    const double f0 = p[10];
    const double f1 = p[11];
    EXPECT_EQ(p.end(), 12u);
    ASSERT_NE(p.getRuleBase(), nullptr);
    EXPECT_EQ(p.getRuleBase()->nAntVar(), 3);
    expect_in_output_context(*p.getRuleBase(), f0);
    expect_in_output_context(*p.getRuleBase(), f1);

    auto oracle = learn(rows);
    // The first forecast reads the last three values {7, 10, 6}; the second reads 10, 6 and the
    // first forecast.
    const double e0 = infer(*oracle, {ten[7], ten[8], ten[9]});
    EXPECT_DOUBLE_EQ(f0, e0);
    EXPECT_DOUBLE_EQ(f1, infer(*oracle, {ten[8], ten[9], e0}));
    // Horizon 0 is index 10, so predict(0) returns the kept first forecast.
    EXPECT_DOUBLE_EQ(p.predict(0), f0);
}

TEST(RulePredictor, TooFewValuesGiveNoData)
{
    RulePredictor p(3);
    // Three values with window 3 give 3 - 3 = 0 rows. So getData and predict fail with the same
    // message, no rule base is built and end stays at the length of the data.
    p.setValues(values_of({1, 2, 3}));
    try {
        p.getData();
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "No data to return.");
    }
    try {
        p.predict(0);
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "No data to return.");
    }
    EXPECT_EQ(p.getRuleBase(), nullptr);
    EXPECT_EQ(p.end(), 3u);
    // Without a rule base, the description leaves out the rule count.
    EXPECT_EQ(p.description(), "Rule[Input Variables: 3]");
    EXPECT_EQ(p.getName(), "");
}

TEST(RulePredictor, NewValuesAreForecastAnew)
{
    RulePredictor p(2);
    p.setValues(ten);
    p.predict(2);
    const doubleVector other = values_of({9, 3, 8, 1, 7, 2, 6, 4});
    // After predict(2) the predictor reached index 13. New values reset end to their own 8, and
    // the rule base is learned from their windows instead of being reused.
    p.setValues(other);
    EXPECT_EQ(p.end(), 8u);
    const double f0 = p.predict(0);
    EXPECT_EQ(p.end(), 9u);
    EXPECT_DOUBLE_EQ(f0, infer(*learn(windows(other, 2)), {other[6], other[7]}));
}

TEST(RulePredictor, DescriptionOfAPreparedPredictor)
{
    RulePredictor p(2);
    p.setValues(ten);
    // getDescription runs before getRuleBase is checked, and the text carries that base's rule
    // count.
    const std::string text = p.getDescription();
    ASSERT_NE(p.getRuleBase(), nullptr);
    EXPECT_EQ(text,
              "Rule[Rules count: " + std::to_string(p.getRuleBase()->nRules()) + ", Input Variables: 2]");
    EXPECT_EQ(text.rfind("Rule[Rules count: ", 0), 0u);
}

TEST(RulePredictor, AWindowOfNoValueIsRefused)
{
    RulePredictor p(0);
    p.setValues(ten);
    // A window of 0 is refused when forecasting, not at construction.
    EXPECT_THROW(p.predict(0), std::invalid_argument);
}

} // namespace
