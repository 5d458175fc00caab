#include "forecast/linear_predictor.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// The expected numbers are those of the line a + b*t fitted by least squares to the values at t =
// 1..n, with forecast i read at t = n + i. For {1, 3, 2} the slope is 0.5 and a = 1, so t = 3, 4,
// 5 give 2.5, 3, 3.5.
TEST(LinearPredictor, AnswersItsDataAndContinuesTheLine)
{
    struct Case {
        doubleVector values;
        std::vector<double> forecasts;
    };
    const Case cases[] = {
        // a = 0, b = 1: the line at abscissa 3.
        {{1, 2, 3}, {3, 4, 5}},
        // a = 1, b = 0.5.
        {{1, 3, 2}, {2.5, 3, 3.5}},
    };
    for (const Case& c : cases) {
        wexal::LinearPredictor p;
        p.setValues(c.values);
        const unsigned n = static_cast<unsigned>(c.values.size());
        // Below n, getValue and operator[] both return the given value itself, not the line's
        // value.
        for (unsigned t = 0; t < n; ++t) {
            EXPECT_DOUBLE_EQ(p.getValue(t), c.values[t]) << t;
            EXPECT_DOUBLE_EQ(p[t], c.values[t]) << t;
        }
        // From n up, operator[] and getValue both give the forecast that predict gives for the
        // offset from n.
        for (unsigned i = 0; i < c.forecasts.size(); ++i) {
            EXPECT_NEAR(p.predict(i), c.forecasts[i], 1e-12) << i;
            EXPECT_NEAR(p[n + i], c.forecasts[i], 1e-12) << i;
            EXPECT_NEAR(p.getValue(n + i), c.forecasts[i], 1e-12) << i;
        }
    }
}

TEST(LinearPredictor, KeepsTheNameAndDescriptionOfTheLine)
{
    wexal::LinearPredictor p;
    p.setValues({1, 2, 3});
    // The name stays empty even after values are set; only the description carries the fitted
    // line.
    EXPECT_EQ(p.getName(), "");
    EXPECT_EQ(p.getDescription(), "Linear[1*t ]");
}

TEST(LinearPredictor, NewValuesRefitTheLine)
{
    wexal::LinearPredictor p;
    p.setValues({1, 2, 3});
    EXPECT_NEAR(p.predict(0), 3.0, 1e-12);
    // a = 8, b = -2.
    p.setValues({6, 4, 2});
    EXPECT_NEAR(p.predict(0), 2.0, 1e-12);
    EXPECT_DOUBLE_EQ(p[0], 6.0);
}

} // namespace
