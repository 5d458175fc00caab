// The season producer keeps its forecasts: a forecast far ahead reads the
// earlier ones instead of computing them again, with the same sums in the same
// order, and the kept forecasts go whenever the values or the weights change.

#include "forecast/season_producer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "forecast/select.h"

using namespace wexal;

namespace
{

// A seasonal series with some irregular noise, so that the fitted weights are
// not round numbers.
doubleVector noisy_seasons(unsigned n, unsigned period)
{
    doubleVector v(n);
    for (unsigned i = 0; i < n; ++i)
        v[i] = 10 + 3 * std::sin(6.283185307179586 * (i % period) / period) +
               0.37 * ((i * 7919u) % 13) / 13.0 + 0.01 * i;
    return v;
}

// The forecast of index t written out as the model defines it: every input
// past the data is the forecast of its own index, computed afresh.
double recursive_forecast(const doubleVector& v, const doubleVector& c, unsigned period, unsigned t)
{
    const unsigned k = static_cast<unsigned>(c.size());
    double s = 0.0;
    for (unsigned l = 0; l < k; ++l) {
        const unsigned index = t - (k - l) * period;
        const double x = index < v.size() ? v[index] : recursive_forecast(v, c, period, index);
        s += c[l] * x;
    }
    return s;
}

// Counts the forecasts it is asked for and gives up long before an
// exponential number of them could stall the test.
class CountingSeason : public SeasonProducer
{
  public:
    using SeasonProducer::SeasonProducer;
    double doPredict(unsigned a) override
    {
        if (++calls > 100000)
            throw std::runtime_error("the forecasts are being computed again and again");
        return SeasonProducer::doPredict(a);
    }
    unsigned long calls = 0;
};

} // namespace

TEST(SeasonForecastCache, SameBitsAsTheRecursiveForecasts)
{
    struct Case {
        unsigned period, k, n, horizons;
    } cases[] = {
        {2, 4, 30, 30}, {3, 2, 30, 45}, {12, 4, 72, 30}, {1, 3, 20, 25}, {12, 1, 48, 30}, {5, 3, 27, 20},
    };
    for (const Case& c : cases) {
        const doubleVector v = noisy_seasons(c.n, c.period);
        SeasonProducer p(c.k, c.period);
        p.setValues(v);
        // Far ahead first, then every horizon: the order of the requests
        // must not matter.
        const double last = p[c.n + c.horizons - 1];
        const doubleVector& weights = p.getCoefficients();
        ASSERT_EQ(weights.size(), c.k);
        EXPECT_EQ(last, recursive_forecast(v, weights, c.period, c.n + c.horizons - 1));
        for (unsigned a = 0; a < c.horizons; ++a)
            EXPECT_EQ(p[c.n + a], recursive_forecast(v, weights, c.period, c.n + a))
                << "period " << c.period << ", k " << c.k << ", horizon " << a;
    }
}

TEST(SeasonForecastCache, HundredForecastsOfPeriodTwoAndFourSeasons)
{
    const doubleVector v = noisy_seasons(40, 2);
    CountingSeason cold(4, 2);
    cold.setValues(v);
    const double far = cold[40 + 99];
    EXPECT_TRUE(std::isfinite(far));

    CountingSeason ascending(4, 2);
    ascending.setValues(v);
    const doubleVector forecasts = select(ascending, 40, 140, 1);
    ASSERT_EQ(forecasts.size(), 100u);
    EXPECT_EQ(forecasts[99], far);
    // One request per forecast asked, none for the inputs they read.
    EXPECT_LE(cold.calls, 1u);
    EXPECT_LE(ascending.calls, 100u);
}

TEST(SeasonForecastCache, KeptForecastsGoWhenValuesOrWeightsChange)
{
    const doubleVector v = noisy_seasons(36, 3);
    doubleVector other = noisy_seasons(39, 3);
    for (double& x : other)
        x = 2 * x - 5;
    doubleVector oneChanged = v;
    oneChanged[7] = 30;

    struct Case {
        const char* change;
        void (*apply)(SeasonProducer&, const doubleVector&);
        const doubleVector* after;
    } cases[] = {
        {"setValues", [](SeasonProducer& p, const doubleVector& w) { p.setValues(w); }, &other},
        {"setValue", [](SeasonProducer& p, const doubleVector&) { p.setValue(7, 30); }, &oneChanged},
        {"values changed in place, weights refitted",
         [](SeasonProducer& p, const doubleVector&) {
             p.getValues()[7] = 30;
             p.computeCoeficients();
         },
         &oneChanged},
    };
    for (const Case& c : cases) {
        SeasonProducer p(2, 3);
        p.setValues(v);
        const unsigned n = 36;
        const double before = p[n + 20];
        c.apply(p, other);

        SeasonProducer fresh(2, 3);
        fresh.setValues(*c.after);
        const unsigned m = static_cast<unsigned>(c.after->size());
        EXPECT_NE(p[m + 20], before) << c.change;
        for (unsigned a = 0; a < 24; ++a)
            EXPECT_EQ(p[m + a], fresh[m + a]) << c.change << ", horizon " << a;
    }
}
