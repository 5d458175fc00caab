/*
 * Tests the decomposers and TrendSeasonSerie, which splits a series into a trend and a detrended
 * remainder and forecasts by composing the two parts' forecasts. setValues gives the values to the
 * trend producer. The decomposer turns each value, from its offset on, into a detrended value
 * using the trend at that index. The season producer forecasts those detrended values.
 * ConstantTrend and FixedSeason are stub producers with known answers; with RecordingAdditive they
 * write to a shared log, so tests can check the order in which the variant asks its parts for
 * descriptions.
 */
#include "forecast/decomposer.h"
#include "forecast/linear_trend.h"
#include "forecast/season_producer.h"
#include "forecast/trend_season_serie.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "forecast/select.h"
#include "kit/yasper/yasper.h"

using namespace wexal;

namespace
{

using Log = std::shared_ptr<std::vector<std::string>>;

// A trend that is the same level everywhere.
class ConstantTrend : public TrendProducer
{
  public:
    // The log is optional; without one, descriptions are not recorded.
    explicit ConstantTrend(double level, Log log = nullptr) : level(level), log(std::move(log)) {}

    std::string getName() override { return "T"; }
    std::string description() override
    {
        if (log)
            log->push_back("trend");
        return "constant";
    }
    void getReady() override { ++readyCalls; }
    // A forecast j steps ahead asks for the trend at the index j places past the last value, so
    // the same path serves in-sample and ahead values.
    double doPredict(unsigned j) override { return getTrendValue(size() + j); }
    // Every index gets the same level, but it goes through checkReady first, like a real
    // producer's read.
    double getTrendValue(unsigned) override
    {
        checkReady();
        return level;
    }

    double level;
    Log log;
    // Counts getReady calls, so tests can see how often the variant prepares the trend.
    int readyCalls = 0;
};

// A season producer with one known forecast.
class FixedSeason : public SeasonProducer
{
  public:
    // Built with 1 free season of 12, which the base describes as "Stationary[Free Seasons: 1]" in
    // the expected descriptions.
    FixedSeason(double forecast, Log log = nullptr)
        : SeasonProducer(1, 12), forecast(forecast), log(std::move(log))
    {
    }

    std::string getName() override { return "S"; }
    std::string description() override
    {
        if (log)
            log->push_back("season");
        // Keeps the base text, so the expected description shows the base wording.
        return SeasonProducer::description();
    }
    void getReady() override {}
    // Ignores the step, so a composed forecast is known exactly, e.g. 10 + (-1.5) = 8.5.
    double doPredict(unsigned) override { return forecast; }

    double forecast;
    Log log;
};

class RecordingAdditive : public AdditiveDecomposer
{
  public:
    // The log must not be null, because getDescription writes to it unconditionally.
    explicit RecordingAdditive(Log log) : AdditiveDecomposer(0), log(std::move(log)) {}
    std::string getDescription() const override
    {
        log->push_back("decomposer");
        return AdditiveDecomposer::getDescription();
    }
    Log log;
};

// Seasons of 12: 1..12, 12..1, then each the sum of the two before.
doubleVector sum_seasons(unsigned count)
{
    // For count seasons there are 12 * count values. At i = 12 the second season starts at 24 - 12
    // = 12 and falls to 1 at i = 23. Then v[24] = v[0] + v[12] = 1 + 12 = 13, and so on. A season
    // producer with two free seasons is expected to continue this exactly.
    doubleVector v(12 * count);
    for (unsigned i = 0; i < v.size(); ++i)
        v[i] = i < 12 ? i + 1 : i < 24 ? 24 - i : v[i - 24] + v[i - 12];
    return v;
}

// Both kinds take the same offset, so each test can loop over additive and multiplicative alike.
yasper::ptr<Decomposer> make_decomposer(bool additive, unsigned offset)
{
    if (additive)
        return yasper::make_ptr<AdditiveDecomposer>(offset);
    return yasper::make_ptr<MultiplicativeDecomposer>(offset);
}

} // namespace

TEST(Decomposer, KindsComposeAndDecompose)
{
    struct Case {
        bool additive;
        double season, trend, composed;
        const char* description;
        const char* symbol;
    };
    // Additive compose adds, so -1.5 + 10 = 8.5. Multiplicative multiplies, so 1.1 * 10 = 11. The
    // zero and negative-trend rows check signs.
    const Case cases[] = {
        {true, -1.5, 10.0, 8.5, "Additive", "+"},
        {false, 1.1, 10.0, 11.0, "Multiplicative", "*"},
        {true, 0.0, -4.0, -4.0, "Additive", "+"},
        {false, 0.5, -4.0, -2.0, "Multiplicative", "*"},
    };
    for (const Case& c : cases) {
        const yasper::ptr<Decomposer> d = make_decomposer(c.additive, 0);
        EXPECT_DOUBLE_EQ(d->compose(c.season, c.trend), c.composed);
        // decompose undoes compose
        EXPECT_DOUBLE_EQ(d->decompose(c.composed, c.trend), c.season);
        EXPECT_EQ(d->getDescription(), c.description);
        EXPECT_EQ(d->getOperatorSymbol(), c.symbol);
    }
}

TEST(Decomposer, OffsetShiftsTheDetrendedSeries)
{
    // v = 2 + i, fitted over x = i + 1: the trend at index i is 1 + i.
    doubleVector v(30);
    // A straight line, so every detrended value has a closed form to compare against.
    for (unsigned i = 0; i < 30; ++i)
        v[i] = 2.0 + i;
    for (bool additive : {true, false}) {
        yasper::ptr<LinearTrend> trend = yasper::make_ptr<LinearTrend>();
        const yasper::ptr<Decomposer> d = make_decomposer(additive, 6);
        d->setTrend(trend);
        d->setValues(v);

        // With offset 6, only 30 - 6 = 24 values are detrended, but the trend is fitted on all 30.
        EXPECT_EQ(d->size(), 24u);
        EXPECT_EQ(trend->size(), 30u);
        for (unsigned i = 6; i < 30; ++i) {
            // Additive: (2 + i) - (1 + i) = 1 everywhere. Multiplicative: the ratio (2 + i) / (1 +
            // i), e.g. 8 / 7 at i = 6.
            const double expected = additive ? 1.0 : (2.0 + i) / (1.0 + i);
            EXPECT_NEAR(d->getValue(i), expected, 1e-12) << "index " << i;
            // Indexing with [] uses series indices, the same as getValue.
            EXPECT_NEAR((*d)[i], expected, 1e-12) << "index " << i;
        }
        // getValues is numbered from 0, so its first entry belongs to series index 6, the offset.
        EXPECT_DOUBLE_EQ(d->getValues()[0], d->getValue(6));
        // Indices below the offset, and from the series length on, have no detrended value.
        EXPECT_THROW(d->getValue(5), std::out_of_range);
        EXPECT_THROW(d->getValue(0), std::out_of_range);
        EXPECT_THROW(d->getValue(30), std::out_of_range);
    }
}

TEST(Decomposer, RangeTextWithoutOffsetIsTheSeriesOne)
{
    AdditiveDecomposer d(0);
    d.setTrend(yasper::make_ptr<ConstantTrend>(0.0));
    d.setValues(doubleVector(10));
    try {
        d.getValue(12);
        FAIL() << "no throw";
    } catch (const std::out_of_range& e) {
        // With offset 0, the message names the series index and the range 0 to length - 1.
        EXPECT_STREQ(e.what(), "Index 12 out of range <0, 9>");
    }
}

// The range test is that of the detrended values: the index it names is the
// series index less the offset, and below the offset it wraps round.
TEST(Decomposer, RangeTextWithAnOffsetIsTheDetrendedValuesOne)
{
    AdditiveDecomposer d(6);
    d.setTrend(yasper::make_ptr<ConstantTrend>(0.0));
    d.setValues(doubleVector(30));
    struct Case {
        unsigned i;
        const char* text;
    };
    // 30 - 6 = 24 is just past the 24 detrended values. Below the offset the unsigned subtraction
    // wraps: 5 - 6 gives 2^32 - 1 and 0 - 6 gives 2^32 - 6.
    for (const Case& c :
         {Case{30, "Index 24 out of range <0, 23>"}, Case{31, "Index 25 out of range <0, 23>"},
          Case{5, "Index 4294967295 out of range <0, 23>"},
          Case{0, "Index 4294967290 out of range <0, 23>"}}) {
        try {
            d.getValue(c.i);
            ADD_FAILURE() << c.i << ": no throw";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), c.text) << c.i;
        }
    }
    // 29 - 6 = 23 is the last detrended value, so it is in range.
    EXPECT_NO_THROW(d.getValue(29));
}

TEST(Decomposer, SeriesShorterThanTheOffsetLeavesNoDetrendedValue)
{
    MultiplicativeDecomposer d(6);
    d.setTrend(yasper::make_ptr<ConstantTrend>(2.0));
    // Three values under an offset of 6 leave nothing to detrend, and no error is raised until an
    // index is read.
    d.setValues({1, 2, 3});
    EXPECT_EQ(d.size(), 0u);
    EXPECT_THROW(d.getValue(6), std::out_of_range);
}

TEST(Decomposer, SetValuesWithoutATrendThrows)
{
    AdditiveDecomposer d(0);
    // Detrending needs the trend, so values cannot be set before it.
    EXPECT_THROW(d.setValues({1, 2, 3}), std::logic_error);
}

TEST(Decomposer, OwnValuesCanBeSetAgain)
{
    AdditiveDecomposer d(0);
    d.setTrend(yasper::make_ptr<ConstantTrend>(1.0));
    d.setValues({5, 6, 7});
    // The argument is the decomposer's own detrended vector {4, 5, 6}. It must be read in full
    // before it is replaced, and each value is then detrended once more to {3, 4, 5}.
    d.setValues(d.getValues());
    EXPECT_EQ(d.getValues(), doubleVector({3, 4, 5}));
}

TEST(TrendSeasonSerie, ComposesTheTwoForecasts)
{
    struct Case {
        bool additive;
        double season;
        double expected;
    };
    // The constant trend is 10, so the additive forecast is 10 - 1.5 = 8.5 and the multiplicative
    // one is 10 * 1.1 = 11.
    for (const Case& c : {Case{true, -1.5, 8.5}, Case{false, 1.1, 11.0}}) {
        TrendSeasonSerie variant(yasper::make_ptr<ConstantTrend>(10.0),
                                 yasper::make_ptr<FixedSeason>(c.season), make_decomposer(c.additive, 0));
        variant.setValues(doubleVector(24) + 10.0);
        EXPECT_DOUBLE_EQ(variant.predict(0), c.expected);
        // Index 30 is beyond the 24 values, so indexing there gives a forecast as well.
        EXPECT_DOUBLE_EQ(variant[30], c.expected);
    }
}

TEST(TrendSeasonSerie, SeasonProducerForecastsTheDetrendedSeries)
{
    const doubleVector fixture = sum_seasons(7);
    // The first five seasons are the input; the fixture's last 24 values are the expected
    // continuation.
    const doubleVector seasons(fixture.begin(), fixture.begin() + 60);
    struct Case {
        bool additive;
        double level;
    };
    for (const Case& c : {Case{true, 100.0}, Case{false, 2.0}}) {
        yasper::ptr<SeasonProducer> season = yasper::make_ptr<SeasonProducer>(2, 12);
        TrendSeasonSerie variant(yasper::make_ptr<ConstantTrend>(c.level), season,
                                 make_decomposer(c.additive, 0));
        // Adding or multiplying by the constant level makes the detrended series equal seasons in
        // both kinds.
        variant.setValues(c.additive ? seasons + c.level : seasons * c.level);

        // All indices 60 to 83 lie past the 60 given values, so each entry is a forecast.
        const doubleVector f = select(variant, 60, 84, 1);
        // The season producer must have received exactly the detrended series.
        EXPECT_EQ(season->getValues(), seasons);
        for (unsigned j = 0; j < 24; ++j) {
            const double expected = c.additive ? fixture[60 + j] + c.level : fixture[60 + j] * c.level;
            EXPECT_NEAR(f[j], expected, 1e-7) << "index " << 60 + j;
        }
    }
}

TEST(TrendSeasonSerie, OffsetSeasonsCountFromTheOffset)
{
    // Six leading values, then the seasonal fixture: with offset 6 the
    // seasons of the detrended series start at index 6.
    const doubleVector fixture = sum_seasons(6);
    doubleVector v(66);
    // The first six values fall as 100, 50, 0, ... and fit no season. The offset keeps them out of
    // the detrended series.
    for (unsigned i = 0; i < 66; ++i)
        v[i] = 100.0 + (i < 6 ? -50.0 * i : fixture[i - 6]);
    yasper::ptr<SeasonProducer> season = yasper::make_ptr<SeasonProducer>(2, 12);
    TrendSeasonSerie variant(yasper::make_ptr<ConstantTrend>(100.0), season, make_decomposer(true, 6));
    variant.setValues(v);
    EXPECT_NEAR(variant.predict(0), 100.0 + fixture[60], 1e-7);
    // 66 - 6 = 60 detrended values, that is, five full seasons starting at index 6.
    EXPECT_EQ(season->size(), 60u);
}

TEST(TrendSeasonSerie, LinearSeriesIsContinuedExactly)
{
    // The line's trend at index t is t, one below the value 1 + t; the
    // detrended ones continue as ones.
    doubleVector v(60);
    for (unsigned i = 0; i < 60; ++i)
        v[i] = 1.0 + i;
    TrendSeasonSerie variant(yasper::make_ptr<LinearTrend>(), yasper::make_ptr<SeasonProducer>(1, 12),
                             yasper::make_ptr<AdditiveDecomposer>(0));
    variant.setValues(v);
    for (unsigned j = 0; j < 18; ++j)
        EXPECT_NEAR(variant.predict(j), 61.0 + j, 1e-9) << "step " << j;
}

TEST(TrendSeasonSerie, NameNestsItsParts)
{
    for (bool additive : {true, false}) {
        TrendSeasonSerie variant(yasper::make_ptr<ConstantTrend>(1.0),
                                 yasper::make_ptr<SeasonProducer>(3, 12), make_decomposer(additive, 0));
        // The name nests the trend's name "T", the decomposer's symbol and the season producer's
        // name.
        EXPECT_EQ(variant.getName(),
                  additive ? "Trend-Season{T + Stationary(3)}" : "Trend-Season{T * Stationary(3)}");
    }
}

TEST(TrendSeasonSerie, DescriptionAsksDecomposerSeasonTrendInThisOrder)
{
    Log log(new std::vector<std::string>);
    TrendSeasonSerie variant(yasper::make_ptr<ConstantTrend>(1.0, log),
                             yasper::make_ptr<FixedSeason>(0.0, log),
                             yasper::make_ptr<RecordingAdditive>(log));
    variant.setValues(doubleVector(24) + 1.0);
    EXPECT_EQ(variant.getDescription(),
              "TrendSeason[Trend: constant, Season: Stationary[Free Seasons: 1], Decomposition: Additive]");
    // The text shows the trend first, yet the parts are asked decomposer, season, trend, so the
    // description is assembled after all three answer.
    EXPECT_EQ(*log, std::vector<std::string>({"decomposer", "season", "trend"}));
}

// A report appends every variant's description to one buffer.
TEST(TrendSeasonSerie, AnAppendedDescriptionIsTheDescriptionAskedInTheSameOrder)
{
    Log log(new std::vector<std::string>);
    yasper::ptr<ConstantTrend> trend = yasper::make_ptr<ConstantTrend>(1.0, log);
    TrendSeasonSerie variant(trend, yasper::make_ptr<FixedSeason>(0.0, log),
                             yasper::make_ptr<RecordingAdditive>(log));
    variant.setValues(doubleVector(24) + 1.0);
    std::string text = "before ";
    // Appends to text already in the buffer instead of replacing it.
    variant.appendPreparedDescription(text);
    EXPECT_EQ(text, "before TrendSeason[Trend: constant, Season: Stationary[Free Seasons: 1], "
                    "Decomposition: Additive]");
    EXPECT_EQ(*log, std::vector<std::string>({"decomposer", "season", "trend"}));
    // Describing prepares the trend only once.
    EXPECT_EQ(trend->readyCalls, 1);
    // Seven characters is the length of "before ", so the appended part equals a fresh
    // description.
    EXPECT_EQ(variant.getDescription(), text.substr(7));
}

TEST(TrendSeasonSerie, GetTrendPreparesOnTheCurrentValues)
{
    yasper::ptr<ConstantTrend> trend = yasper::make_ptr<ConstantTrend>(1.0);
    yasper::ptr<SeasonProducer> season = yasper::make_ptr<SeasonProducer>(2, 12);
    TrendSeasonSerie variant(trend, season, yasper::make_ptr<AdditiveDecomposer>(0));

    variant.setValues(sum_seasons(5));
    // Setting values alone does not prepare the trend; it holds no values yet.
    EXPECT_EQ(trend->size(), 0u);
    // getTrend returns the same producer that was passed in, after preparing it.
    EXPECT_EQ(variant.getTrend(), yasper::ptr<TrendProducer>(trend));
    // Preparing gives the trend all 60 values and the season producer the detrended ones.
    EXPECT_EQ(trend->size(), 60u);
    EXPECT_EQ(season->size(), 60u);
    EXPECT_EQ(trend->readyCalls, 1);

    // New values prepare the parts again.
    variant.setValues(sum_seasons(4));
    variant.getTrend();
    // Preparation after new values uses the 48 new values and calls getReady again.
    EXPECT_EQ(trend->size(), 48u);
    EXPECT_EQ(trend->readyCalls, 2);
}

// The trend producer holds the variant's values and the season producer the
// detrended ones: each once, not a copy in every part.
TEST(TrendSeasonSerie, PartsShareTheValuesInsteadOfCopyingThem)
{
    // Equal data pointers mean two series hold one shared buffer.
    const auto storage = [](const Serie& s) { return s.getValues().data(); };
    const doubleVector v = sum_seasons(5) + 100.0;
    for (const bool additive : {true, false})
        for (const unsigned offset : {0u, 6u}) {
            yasper::ptr<LinearTrend> trend = yasper::make_ptr<LinearTrend>();
            yasper::ptr<SeasonProducer> season = yasper::make_ptr<SeasonProducer>(1, 12);
            yasper::ptr<Decomposer> decomposer = make_decomposer(additive, offset);
            TrendSeasonSerie variant(trend, season, decomposer);
            variant.setValues(v);
            // Predicting makes the variant prepare its parts before their storage is compared.
            const double forecast = variant.predict(0);
            const std::string label =
                std::string(additive ? "additive" : "multiplicative") + ", offset " + std::to_string(offset);
            EXPECT_EQ(storage(*trend), storage(variant)) << label;
            EXPECT_EQ(storage(*season), storage(*decomposer)) << label;
            EXPECT_EQ(std::as_const(*trend).getValues(), v) << label;
            ASSERT_EQ(season->size(), v.size() - offset) << label;
            // Each season value is the decomposition of the value at the same series index,
            // counted from the offset.
            for (unsigned i = offset; i < v.size(); ++i)
                EXPECT_EQ((*season)[i - offset], decomposer->decompose(v[i], trend->getTrendValue(i)))
                    << label << ", index " << i;

            // Changing one part's values leaves the others as they were.
            season->setValue(0, 0.0);
            // The storage was shared, yet writing through the season producer must not change what
            // the decomposer holds.
            EXPECT_EQ(decomposer->getValue(offset),
                      decomposer->decompose(v[offset], trend->getTrendValue(offset)))
                << label;
            // Setting the values again derives the season values anew, so the forecast returns to
            // its first value.
            variant.setValues(v);
            EXPECT_EQ(variant.predict(0), forecast) << label;
        }
}

TEST(TrendSeasonSerie, FailuresOfThePartsPassThrough)
{
    // 3 complete seasons are too few for 2 free seasons.
    TrendSeasonSerie variant(yasper::make_ptr<ConstantTrend>(1.0), yasper::make_ptr<SeasonProducer>(2, 12),
                             yasper::make_ptr<AdditiveDecomposer>(0));
    variant.setValues(sum_seasons(3));
    EXPECT_THROW(variant.predict(0), std::invalid_argument);
    // Four complete seasons are enough, so the failure is the season producer's and not the
    // variant's.
    variant.setValues(sum_seasons(4));
    EXPECT_NO_THROW(variant.predict(0));
}
