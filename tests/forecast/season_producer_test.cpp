#include "forecast/season_producer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "forecast/select.h"

using namespace wexal;

namespace
{

// Seasons of 12: season 0 is 1..12, season 1 is 12..1, and every later season
// is older · (season two before) + newer · (season just before). A season
// producer with k = 2 recovers (older, newer) exactly.
std::vector<doubleVector> recurrent_seasons(unsigned count, double older, double newer)
{
    std::vector<doubleVector> s;
    for (unsigned i = 0; i < count; ++i) {
        doubleVector season(12);
        for (unsigned j = 0; j < 12; ++j) {
            if (i == 0)
                season[j] = j + 1;
            else if (i == 1)
                season[j] = 12 - j;
            else
                season[j] = older * s[i - 2][j] + newer * s[i - 1][j];
        }
        s.push_back(season);
    }
    return s;
}

doubleVector concat(const std::vector<doubleVector>& seasons, unsigned count)
{
    doubleVector v(12 * count);
    for (unsigned i = 0; i < count; ++i)
        for (unsigned j = 0; j < 12; ++j)
            v[12 * i + j] = seasons[i][j];
    return v;
}

} // namespace

TEST(SeasonProducer, NameAndDescription)
{
    SeasonProducer season(2, 12);
    EXPECT_EQ(season.getName(), "Stationary(2)");
    EXPECT_EQ(season.description(), "Stationary[Free Seasons: 2]");
    EXPECT_EQ(season.getPeriod(), 12u);
    EXPECT_EQ(season.getFreeSeasons(), 2u);
    EXPECT_EQ(season.getCoefficients().size(), 0u);
}

TEST(SeasonProducer, SeasonMatrixHoldsTheCompleteSeasonsFromTheFirstValue)
{
    doubleVector v(65);
    for (unsigned i = 0; i < 65; ++i)
        v[i] = i;
    SeasonProducer season(2, 12);
    season.setValues(v);
    const doubleMatrix M = season.getSeasonMatrix();
    ASSERT_EQ(M.rows(), 5u);
    ASSERT_EQ(M.cols(), 12u);
    for (unsigned i = 0; i < 5; ++i)
        for (unsigned j = 0; j < 12; ++j)
            EXPECT_EQ(M(i, j), 12.0 * i + j);
}

TEST(SeasonProducer, RecoversTheWeightsAndForecastsExactly)
{
    struct Case {
        double older, newer;
    };
    // (1, 1) is the sum of the two seasons before; the others tell the
    // oldest season's weight from the newest's.
    for (const Case& c : {Case{1, 1}, Case{2, -1}, Case{-0.5, 1.5}}) {
        const std::vector<doubleVector> s = recurrent_seasons(8, c.older, c.newer);
        SeasonProducer season(2, 12);
        // R = 5: the targets are seasons 2 and 3; season 4 is in no equation.
        season.setValues(concat(s, 5));

        const double first = season.predict(0);
        const doubleVector& w = season.getCoefficients();
        ASSERT_EQ(w.size(), 2u);
        EXPECT_NEAR(w[0], c.older, 1e-9);
        EXPECT_NEAR(w[1], c.newer, 1e-9);

        // 60 reads v[36] and v[48]; 72 reads v[48] and the forecast of 60;
        // 84 reads the forecasts of 60 and 72.
        EXPECT_NEAR(first, s[5][0], 1e-9);
        for (unsigned j = 0; j < 12; ++j) {
            EXPECT_NEAR(season[60 + j], s[5][j], 1e-7) << "index " << 60 + j;
            EXPECT_NEAR(season[72 + j], s[6][j], 1e-7) << "index " << 72 + j;
            EXPECT_NEAR(season[84 + j], s[7][j], 1e-6) << "index " << 84 + j;
        }
        // Below its size the producer gives its data.
        EXPECT_EQ(season[37], s[3][1]);
    }
}

TEST(SeasonProducer, NewestCompleteSeasonIsInNoEquation)
{
    // Seasons 0..3 follow the sums; season 4 does not. It is read by the
    // forecasts only, so the weights stay (1, 1).
    doubleVector v = concat(recurrent_seasons(5, 1, 1), 5);
    for (unsigned i = 48; i < 60; ++i)
        v[i] = 7.0 * (i % 5) - 3.0;
    SeasonProducer season(2, 12);
    season.setValues(v);
    EXPECT_NEAR(season.predict(0), v[36] + v[48], 1e-9);
    EXPECT_NEAR(season.getCoefficients()[0], 1.0, 1e-9);
    EXPECT_NEAR(season.getCoefficients()[1], 1.0, 1e-9);
}

TEST(SeasonProducer, ForecastsFromTheSamePhaseOfAnIncompleteLastSeason)
{
    const std::vector<doubleVector> s = recurrent_seasons(6, 1, 1);
    doubleVector v(65);
    const doubleVector full = concat(s, 6);
    for (unsigned i = 0; i < 65; ++i)
        v[i] = full[i];
    // The last 5 values belong to no season row, so they do not change the
    // fit; the forecast of index 65 reads v[41] and v[53].
    for (unsigned i = 60; i < 65; ++i)
        v[i] = -1000.0 * i;
    SeasonProducer season(2, 12);
    season.setValues(v);
    EXPECT_NEAR(season.predict(0), v[41] + v[53], 1e-9);
    EXPECT_NEAR(season.getCoefficients()[0], 1.0, 1e-9);
}

TEST(SeasonProducer, SelectForecastsPastTheData)
{
    const std::vector<doubleVector> s = recurrent_seasons(6, 1, 1);
    SeasonProducer season(2, 12);
    season.setValues(concat(s, 5));
    const doubleVector f = select(season, 58, 62, 1);
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0], s[4][10]);
    EXPECT_EQ(f[1], s[4][11]);
    EXPECT_NEAR(f[2], s[5][0], 1e-9);
    EXPECT_NEAR(f[3], s[5][1], 1e-9);
}

TEST(SeasonProducer, RefitsOnNewValues)
{
    SeasonProducer season(2, 12);
    season.setValues(concat(recurrent_seasons(5, 1, 1), 5));
    season.predict(0);
    const std::vector<doubleVector> s = recurrent_seasons(6, 2, -1);
    season.setValues(concat(s, 5));
    EXPECT_NEAR(season.predict(0), s[5][0], 1e-9);
    EXPECT_NEAR(season.getCoefficients()[0], 2.0, 1e-9);
}

TEST(SeasonProducer, TooFewCompleteSeasonsThrow)
{
    struct Case {
        unsigned k, n;
    };
    // k + 2 complete seasons are needed: 4 free seasons over 5 seasons have
    // no equation; so have 2 free seasons over 47 values (3 seasons).
    for (const Case& c : {Case{4, 60}, Case{2, 47}, Case{2, 36}, Case{1, 35}, Case{1, 0}, Case{3, 12}}) {
        SeasonProducer season(c.k, 12);
        doubleVector v(c.n);
        for (unsigned i = 0; i < c.n; ++i)
            v[i] = 1 + i % 5;
        season.setValues(v);
        EXPECT_THROW(season.predict(0), std::invalid_argument) << "k = " << c.k << ", n = " << c.n;
        EXPECT_THROW(season.getDescription(), std::invalid_argument) << "k = " << c.k << ", n = " << c.n;
        EXPECT_EQ(season.getCoefficients().size(), 0u);
    }
    // Exactly k + 2 seasons fit: each season doubles the one before.
    doubleVector v(36);
    for (unsigned i = 0; i < 36; ++i)
        v[i] = (1u << (i / 12)) * (1.0 + i % 12);
    SeasonProducer season(1, 12);
    season.setValues(v);
    EXPECT_NEAR(season.predict(0), 8.0, 1e-9);
    EXPECT_NEAR(season.getCoefficients()[0], 2.0, 1e-12);
}

TEST(SeasonProducer, AFailedFitLeavesNoStaleWeights)
{
    SeasonProducer season(2, 12);
    season.setValues(concat(recurrent_seasons(5, 1, 1), 5));
    season.predict(0);
    season.setValues(doubleVector(30));
    EXPECT_THROW(season.predict(0), std::invalid_argument);
    // Asked directly, without a fit on the current values.
    EXPECT_THROW(season.doPredict(0), std::logic_error);
}

TEST(SeasonProducer, ZeroPeriodThrows)
{
    SeasonProducer season(1, 0);
    season.setValues(doubleVector(30));
    EXPECT_THROW(season.getSeasonMatrix(), std::domain_error);
    EXPECT_THROW(season.predict(0), std::domain_error);
}

TEST(SeasonProducer, NoFreeSeasonsForecastsZero)
{
    // k = 0 combines no season: nothing to fit, and every forecast is the
    // empty sum, so an additive variant forecasts its trend alone.
    for (unsigned n : {0u, 5u, 30u}) {
        SeasonProducer season(0, 12);
        season.setValues(doubleVector(n) + 3.0);
        EXPECT_EQ(season.getName(), "Stationary(0)");
        EXPECT_EQ(season.getDescription(), "Stationary[Free Seasons: 0]");
        EXPECT_EQ(season.predict(0), 0.0);
        EXPECT_EQ(season.predict(25), 0.0);
    }
}
