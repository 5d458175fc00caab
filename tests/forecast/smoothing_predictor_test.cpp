/*
 * Tests of wexal::Winters, a smoothing predictor that picks its weight alpha as the candidate with
 * the smallest error. The tests cover exact continuation of a straight line, forecasts and
 * descriptions against fixed figures, and the exact sequence of candidate weights. They also check
 * tie-breaking on constant data and the errors for too few values. Each test feeds values through
 * setValues and then reads predict, the index operator or getDescription, which run the fit first.
 */
#include "forecast/smoothing_predictor.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{

// Values 5, 8, 11, …, that is 2 + 3(i + 1), so a smoothing that follows a line must continue them
// exactly.
doubleVector line(unsigned n)
{
    doubleVector v(n);
    for (unsigned i = 0; i < n; ++i)
        v[i] = 2.0 + 3.0 * (i + 1);
    return v;
}

TEST(Winters, ForecastsContinueALinearSeries)
{
    for (const unsigned n : {6u, 12u, 40u}) {
        SCOPED_TRACE(n);
        wexal::Winters w;
        w.setValues(line(n));
        for (unsigned i = 0; i < 10; ++i)
            EXPECT_NEAR(w.predict(i), 2.0 + 3.0 * (n + i + 1), 1e-8) << "horizon " << i;
        EXPECT_NEAR(w[n], 2.0 + 3.0 * (n + 1), 1e-8);
    }
}

// Forecasts and statistics of an independent reimplementation of the
// smoothing; the first series favours the quickest weight, the second a slow one.
TEST(Winters, ChoosesTheWeightWithTheSmallestError)
{
    struct Case {
        doubleVector values;
        std::string description;
        std::vector<double> forecasts;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 20, 21, 22, 23, 24, 25},
         "Winters[alpha: 0.7, S: 21.0271, S2: 15.4916]",
         {28.935032258402053, 31.307403380379593, 33.679774502357134}},
        {{10, 12, 9, 11, 10, 12, 9, 11, 10, 12, 9, 11},
         "Winters[alpha: 0.9, S: 10.5001, S2: 10.4998]",
         {10.5004879299265, 10.500526290083103, 10.5005646502397}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        wexal::Winters w;
        w.setValues(c.values);
        EXPECT_EQ(w.getDescription(), c.description);
        for (unsigned i = 0; i < c.forecasts.size(); ++i)
            EXPECT_NEAR(w.predict(i), c.forecasts[i], 1e-9) << "horizon " << i;
    }
}

// Shows the weight the search settled on.
class WintersProbe : public wexal::Winters
{
  public:
    // alpha is state inherited from Winters, readable here once a predict has run the search.
    double weight() const { return alpha; }
};

// The candidates are 0.70 with 0.02 added step by step, so the k-th is that
// running sum to the last bit (0.9000000000000001 for k = 10, where
// 0.70 + 10 · 0.02 gives 0.8999999999999999).
TEST(Winters, CandidatesAreReachedByRepeatedAddition)
{
    struct Case {
        doubleVector values;
        int steps;
    };
    const Case cases[] = {
        {{10, 12, 9, 11, 10, 12, 9, 11, 10, 12, 9, 11}, 10},
        {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 15, 5, 5, 5, 5, 5, 5}, 14},
    };
    for (const Case& c : cases) {
        double expected = 0.70;
        // Adding 0.02 step by step reproduces the search's rounding, and the EXPECT_NE shows that
        // the multiplied form lands on a different double.
        for (int k = 0; k < c.steps; ++k)
            expected += 0.02;
        WintersProbe w;
        w.setValues(c.values);
        w.predict(0);
        EXPECT_EQ(w.weight(), expected) << c.steps << " steps";
        EXPECT_NE(w.weight(), 0.70 + 0.02 * c.steps) << c.steps << " steps";
    }
}

TEST(Winters, ATieKeepsTheSmallestWeight)
{
    wexal::Winters w;
    // Zeros give every weight exactly the same error.
    w.setValues(doubleVector(8));
    // Constant zeros tie every weight and the smallest, 0.7, is kept; a plain Winters has an empty
    // name.
    EXPECT_EQ(w.getDescription(), "Winters[alpha: 0.7, S: 0, S2: 0]");
    EXPECT_EQ(w.predict(3), 0.0);
    EXPECT_EQ(w.getName(), "");
}

TEST(Winters, FewerValuesThanTheFirstFitNeedsThrow)
{
    // 0, 1 and 5 values fall short of the 6 the first fit needs, and the message states the count.
    for (const unsigned n : {0u, 1u, 5u}) {
        SCOPED_TRACE(n);
        wexal::Winters w;
        w.setValues(line(n));
        try {
            w.predict(0);
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Winters smoothing needs at least 6 values, it has " + std::to_string(n) + ".");
        }
        EXPECT_THROW(w.getDescription(), std::invalid_argument);
        // Enough values later make it usable again.
        w.setValues(line(6));
        EXPECT_NEAR(w.predict(0), 2.0 + 3.0 * 7, 1e-8);
    }
}

TEST(Winters, RegressionBeyondTheValuesThrows)
{
    wexal::Winters w;
    w.setValues(line(4));
    // With only 4 stored values, both regression and findAlfa reject arguments past them.
    EXPECT_THROW(w.regression(5), std::invalid_argument);
    EXPECT_THROW(w.findAlfa(6), std::invalid_argument);
}

} // namespace
