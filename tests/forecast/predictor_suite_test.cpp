/*
 * Tests for the forecasting engine's predictor selection. They cover how limited_set orders and
 * evicts validation results, and how a PredictorSuite walks its predictors, validates each one on
 * the values after the learning part and keeps the best ones. They also check how many variants
 * the linguistic and seasonal suites build, what TrendSeasonOptimizer logs and combines, and that
 * threaded searches give the same results, progress and log as a search on one thread. LogCapture
 * redirects std::clog so the log can be compared as text. FixedSuite supplies a fixed predictor
 * list with optional work units, and ThreadStub records the threads it was prepared on.
 */
#include "forecast/predictor_suite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "forecast/data_analyzer.h"
#include "forecast/limited_set.h"
#include "forecast/trend_season_optimizer.h"
#include "forecast/validation_info.h"
#include "numeric/serie_helpers.h"
#include "tests/forecast/forecast_test_support.h"
#include "tests/forecast/window_defaults.h"

using namespace wexal;
using forecast_test::apply_window_defaults;
using forecast_test::QuietSettings;
using forecast_test::RecordingSettings;
using forecast_test::StubPredictor;

namespace
{

// Collects what the engine writes to the log.
class LogCapture
{
  public:
    // text is declared before old, so it is built before its buffer is handed to std::clog; old
    // keeps the previous buffer for the destructor.
    LogCapture() : old(std::clog.rdbuf(text.rdbuf())) {}
    // Restores the previous buffer in the destructor body, before text is destroyed, so std::clog
    // never points at a dead buffer.
    ~LogCapture() { std::clog.rdbuf(old); }
    std::string str() const { return text.str(); }

  private:
    std::ostringstream text;
    std::streambuf* old;
};

// A suite of the given predictors, in the given work units (all in one
// without them).
class FixedSuite : public PredictorSuite
{
  public:
    // With an empty units vector, unitOf gives 0 for every index, so all predictors form one work
    // unit.
    FixedSuite(Settings* s, std::vector<yasper::ptr<Predictor>> list, std::vector<unsigned> units = {})
        : PredictorSuite(s), list(std::move(list)), units(std::move(units))
    {
    }
    // initialized counts the calls so tests can check that a search fills the suite only once.
    // position is set past the last predictor.
    void initializePredictors() override
    {
        ++initialized;
        predictors = list;
        position = predictors.end();
    }
    // Any index beyond the given units falls into unit 0.
    unsigned unitOf(std::size_t i) const override { return i < units.size() ? units[i] : 0; }
    std::vector<yasper::ptr<Predictor>> list;
    std::vector<unsigned> units;
    int initialized = 0;
};

// Remembers the threads it was prepared on.
class ThreadStub : public StubPredictor
{
  public:
    using StubPredictor::StubPredictor;
    // The thread id is recorded before delegating, so each call leaves exactly one entry,
    // including calls where the stub then fails.
    void getReady() override
    {
        threads.push_back(std::this_thread::get_id());
        StubPredictor::getReady();
    }
    std::vector<std::thread::id> threads;
};

// Names in the list's order, so two lists can be compared entry by entry.
std::vector<std::string> names_of(const std::vector<yasper::ptr<Predictor>>& list)
{
    std::vector<std::string> names;
    for (const yasper::ptr<Predictor>& p : list)
        names.push_back(p->getName());
    return names;
}

} // namespace

// Capacity 5 with seven errors drops 0.5 and 0.6. The kept order is 0.1 (p1), 0.1 (p3), 0.2 (p4),
// 0.3 (p0), 0.4 (p5), with ties kept in order of insertion.
TEST(LimitedSet, KeepsTheSmallestInTheirOrderOfArrival)
{
    const double errors[] = {0.3, 0.1, 0.5, 0.1, 0.2, 0.4, 0.6};
    limited_set<ValidationInfo, ValidationErrorComparator> kept(5);
    std::vector<yasper::ptr<Predictor>> predictors;
    for (double e : errors) {
        predictors.emplace_back(new StubPredictor("p", doubleVector(1)));
        kept.insert(ValidationInfo(predictors.back(), e));
    }
    ASSERT_EQ(kept.size(), 5u);
    std::vector<double> got;
    std::vector<Predictor*> who;
    for (const ValidationInfo& v : kept) {
        got.push_back(v.validationError);
        who.push_back(v.predictor.get());
    }
    EXPECT_EQ(got, (std::vector<double>{0.1, 0.1, 0.2, 0.3, 0.4}));
    // The two equal errors: the second predictor before the fourth.
    EXPECT_EQ(who[0], predictors[1].get());
    EXPECT_EQ(who[1], predictors[3].get());
    // Position 3 holds 0.3, which came from the first predictor inserted.
    EXPECT_EQ(who[3], predictors[0].get());
    // min() is the first of the two tied 0.1 entries, the one inserted earlier.
    EXPECT_EQ(kept.min().predictor.get(), predictors[1].get());
}

// Three equal errors into a set of two: the third to arrive is the one dropped, and a and b stay
// in arrival order.
TEST(LimitedSet, OfEqualLargestTheLastToComeGoesFirst)
{
    limited_set<ValidationInfo, ValidationErrorComparator> kept(2);
    yasper::ptr<Predictor> a = yasper::make_ptr<StubPredictor>("a", doubleVector(1));
    yasper::ptr<Predictor> b = yasper::make_ptr<StubPredictor>("b", doubleVector(1));
    yasper::ptr<Predictor> c = yasper::make_ptr<StubPredictor>("c", doubleVector(1));
    kept.insert(ValidationInfo(a, 0.5));
    kept.insert(ValidationInfo(b, 0.5));
    kept.insert(ValidationInfo(c, 0.5));
    std::vector<Predictor*> who;
    for (const ValidationInfo& v : kept)
        who.push_back(v.predictor.get());
    EXPECT_EQ(who, (std::vector<Predictor*>{a.get(), b.get()}));
}

// Both NaN errors rank behind every finite error, so with room for three only the finite values
// 0.2, 0.3 and 0.4 are kept, in ascending order.
TEST(LimitedSet, ANanErrorComesLast)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    limited_set<ValidationInfo, ValidationErrorComparator> kept(3);
    for (double e : {nan, 0.4, nan, 0.2, 0.3})
        kept.insert(ValidationInfo(yasper::make_ptr<StubPredictor>("p", doubleVector(1)), e));
    std::vector<double> got;
    for (const ValidationInfo& v : kept)
        got.push_back(v.validationError);
    EXPECT_EQ(got, (std::vector<double>{0.2, 0.3, 0.4}));
}

// A set of capacity 0 keeps nothing it is given. min() on it throws std::invalid_argument, and so
// does min() on a copy of it.
TEST(LimitedSet, AnEmptySetHasNoSmallestElement)
{
    limited_set<ValidationInfo, ValidationErrorComparator> none(0);
    none.insert(ValidationInfo(yasper::make_ptr<StubPredictor>("p", doubleVector(1)), 0.1));
    EXPECT_TRUE(none.empty());
    EXPECT_THROW(none.min(), std::invalid_argument);
    limited_set<ValidationInfo, ValidationErrorComparator> copy = none;
    EXPECT_THROW(copy.min(), std::invalid_argument);
}

TEST(PredictorSuite, WalksItsPredictorsOnce)
{
    QuietSettings s;
    std::vector<yasper::ptr<Predictor>> list;
    for (const char* name : {"a", "b", "c"})
        list.emplace_back(new StubPredictor(name, doubleVector(1)));
    FixedSuite suite(&s, list);
    suite.initializePredictors();
    // count() is read after initializePredictors, which fills the list.
    EXPECT_EQ(suite.count(), 3);
    std::vector<Predictor*> seen;
    // The walking protocol: begin() returns the first predictor, next() advances, and end()
    // becomes true after the last one.
    for (yasper::ptr<Predictor> p = suite.begin(); !suite.end(); p = suite.next())
        seen.push_back(p.get());
    EXPECT_EQ(seen, (std::vector<Predictor*>{list[0].get(), list[1].get(), list[2].get()}));
    // Stepping past the end keeps returning a null pointer and end() stays true.
    EXPECT_TRUE(suite.next().isNull());
    EXPECT_TRUE(suite.end());

    // A suite never initialized has no predictors, so begin() and next() are null and end() is
    // true at once.
    FixedSuite empty(&s, {});
    EXPECT_TRUE(empty.begin().isNull());
    EXPECT_TRUE(empty.end());
    EXPECT_TRUE(empty.next().isNull());
}

TEST(PredictorSuite, ValidatesOnTheValuesAfterTheLearningPart)
{
    QuietSettings s;
    const doubleVector truth = forecast_test::ramp(10);
    // The third argument scales the stub's answers. The expected values below treat the ramp's
    // entries at positions 7, 8 and 9 as 8, 9 and 10.
    auto* stub = new StubPredictor("stub", truth, 1.1);
    yasper::ptr<Predictor> p(stub);
    FixedSuite suite(&s, {});
    // Seven values to learn from and three to validate on.
    const doubleVector learn(truth.begin(), truth.begin() + 7);
    const doubleVector valid(truth.begin() + 7, truth.end());
    LogCapture log;
    const ValidationInfo info = suite.validatePredictor(p, learn, valid);
    // The expected error is recomputed with the same relative_distance on the scaled answers, so
    // the test only checks which values are compared.
    const double want = relative_distance(valid, doubleVector{8 * 1.1, 9 * 1.1, 10 * 1.1});
    EXPECT_DOUBLE_EQ(info.validationError, want);
    EXPECT_EQ(info.predictor.get(), stub);
    // The stub was asked for positions 7, 8 and 9, the ones right after the learning part.
    EXPECT_EQ(stub->asked, (std::vector<unsigned>{7, 8, 9}));
    std::ostringstream line;
    // The log holds exactly one line in this format and nothing else.
    line << "validating stub validation error: " << want << "\n";
    EXPECT_EQ(log.str(), line.str());
}

// Of the factors 1.3, 1.0, 0.8 and 1.05, the stubs for 1.0 and 1.05 give the two smallest errors,
// in that order.
TEST(PredictorSuite, FindsTheBestAndReportsProgress)
{
    RecordingSettings s;
    const doubleVector truth = forecast_test::ramp(12);
    const doubleVector learn(truth.begin(), truth.begin() + 9);
    const doubleVector valid(truth.begin() + 9, truth.end());
    std::vector<yasper::ptr<Predictor>> list;
    for (double factor : {1.3, 1.0, 0.8, 1.05})
        list.emplace_back(new StubPredictor("f" + std::to_string(factor), truth, factor));
    FixedSuite suite(&s, list);
    LogCapture log;
    const ValidationSet two = suite.findOptimalPredictors(learn, valid, 2);
    // The search itself filled the suite, exactly once.
    EXPECT_EQ(suite.initialized, 1);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two.min().predictor.get(), list[1].get());
    EXPECT_EQ(std::next(two.begin())->predictor.get(), list[3].get());
    // One progress report per predictor, with the position counted from 0 and the total of 4.
    EXPECT_EQ(s.gauges, (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}}));
    // A filled suite is not filled again.
    EXPECT_EQ(suite.findBestPredictor(learn, valid).predictor.get(), list[1].get());
    // findBestPredictor reuses the already filled list and does not initialize it again.
    EXPECT_EQ(suite.initialized, 1);
}

TEST(PredictorSuite, APredictorThatCannotBeValidatedIsLeftOut)
{
    RecordingSettings s;
    const doubleVector truth = forecast_test::ramp(12);
    const doubleVector learn(truth.begin(), truth.begin() + 9), valid(truth.begin() + 9, truth.end());
    auto* failing = new StubPredictor("failing", truth);
    // The stub fails when prepared on 9 values, which is the learning part's length here.
    failing->failWhenPreparedOn = 9;
    auto* off = new StubPredictor("off", truth, 1.5);
    FixedSuite suite(&s, {yasper::ptr<Predictor>(failing), yasper::ptr<Predictor>(off),
                          yasper::make_ptr<StubPredictor>("ok", truth)});
    LogCapture log;
    // Room for five, but only two predictors can be validated. Factor 1.0 ("ok") is kept ahead of
    // factor 1.5 ("off").
    const ValidationSet kept = suite.findOptimalPredictors(learn, valid, 5);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept.min().predictor->getName(), "ok");
    EXPECT_EQ(std::next(kept.begin())->predictor.get(), off);
    // Progress for every predictor, the failed one too.
    EXPECT_EQ(s.gauges, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));
    // The log starts with the failure line for the first predictor and goes straight on to the
    // next one, so a failure does not stop the search.
    EXPECT_EQ(log.str().rfind("validating failing cannot be validated: learning failed\nvalidating off", 0),
              0u)
        << log.str();
}

// Both predictors fail on their 9 learning values, so nothing can be validated.
TEST(PredictorSuite, WhenNoPredictorCanBeValidatedTheSearchFailsWithTheFirstReason)
{
    QuietSettings s;
    const doubleVector truth = forecast_test::ramp(12);
    std::vector<yasper::ptr<Predictor>> list;
    for (const char* name : {"first", "second"}) {
        auto* p = new StubPredictor(name, truth);
        p->failWhenPreparedOn = 9;
        list.emplace_back(p);
    }
    FixedSuite suite(&s, list);
    LogCapture log;
    try {
        suite.findOptimalPredictors(doubleVector(truth.begin(), truth.begin() + 9),
                                    doubleVector(truth.begin() + 9, truth.end()), 5);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        // The message gives the predictor count and only the first failure's reason.
        EXPECT_STREQ(e.what(),
                     "None of the 2 predictors could be validated; the first failed: learning failed.");
    }
}

TEST(PredictorSuite, AnEmptySuiteHasNoBestPredictor)
{
    QuietSettings s;
    apply_window_defaults(s);
    // With both decompositions switched off, the season suite has no variants to build.
    s.useAdditive = s.useMultiplicative = false;
    SeasonPredictorSuite seasons(&s, yasper::make_ptr<StubPredictor>("c", doubleVector(30)));
    LogCapture log;
    try {
        // The series lengths here do not matter, since the search fails before any validation.
        seasons.findBestPredictor(forecast_test::ramp(24), forecast_test::ramp(6));
        ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("no predictor"), std::string::npos) << e.what();
    }
}

// The linguistic suite must list the same components, in the same order, as the DataAnalyzer's
// component predictors under the same settings.
TEST(LinguisticPredictorSuite, HoldsTheVariantListsComponentsInItsOrder)
{
    QuietSettings s;
    apply_window_defaults(s);
    std::string suiteLog;
    std::vector<std::string> suiteNames;
    {
        LogCapture log;
        LinguisticPredictorSuite suite(&s);
        suite.initializePredictors();
        // Under the window defaults the suite holds 196 predictors.
        EXPECT_EQ(suite.count(), 196);
        suiteNames = names_of(suite.getPredictors());
        suiteLog = log.str();
    }
    std::string listLog;
    std::vector<std::string> listNames;
    {
        LogCapture log;
        DataAnalyzer analyzer(&s, 12);
        for (const ComponentPredictor& c : analyzer.componentPredictors)
            listNames.push_back(c.component->getName());
        listLog = log.str();
    }
    EXPECT_EQ(suiteNames, listNames);
    // The suite's log starts with this header; what follows it are the "adding variant" lines.
    const std::string head = "\ninitializing linguistic predictors ...\n";
    ASSERT_EQ(suiteLog.rfind(head, 0), 0u);
    const std::string adding = suiteLog.substr(head.size());
    // The first combination logged is [v(0), d(0), D(2)].
    EXPECT_EQ(adding.rfind("adding variant [v(0), d(0), D(2)]\n", 0), 0u);
    // The variant list logs the same combinations in the same order.
    EXPECT_NE(listLog.find(adding), std::string::npos);
}

TEST(LinguisticPredictorSuite, FollowsTheSwitches)
{
    // Each of the two switches contributes 98 predictors on its own, so both give 196 and neither
    // gives 0.
    struct Case {
        bool ling, indep;
        int count;
    } const cases[] = {{true, true, 196}, {true, false, 98}, {false, true, 98}, {false, false, 0}};
    for (const Case& c : cases) {
        QuietSettings s;
        apply_window_defaults(s);
        s.useLing = c.ling;
        s.useIndepLing = c.indep;
        LogCapture log;
        LinguisticPredictorSuite suite(&s);
        suite.initializePredictors();
        EXPECT_EQ(suite.count(), c.count) << c.ling << c.indep;
    }
}

TEST(SeasonPredictorSuite, OneVariantPerSeasonCountAndDecompositionOnOneTrend)
{
    QuietSettings s;
    apply_window_defaults(s);
    // Season counts 2 and 3, each built additively and multiplicatively, make four variants.
    s.minFreeSeasons = 2;
    s.maxFreeSeasons = 3;
    SeasonPredictorSuite suite(&s, yasper::make_ptr<StubPredictor>("c", doubleVector(30)));
    suite.initializePredictors();
    ASSERT_EQ(suite.count(), 4);
    const std::vector<std::string> names = names_of(suite.getPredictors());
    // Entries 0 and 1 share season count 2, and entries 2 and 3 share count 3.
    EXPECT_NE(names[0].find("Stationary(2)"), std::string::npos) << names[0];
    EXPECT_NE(names[2].find("Stationary(3)"), std::string::npos) << names[2];
    EXPECT_NE(names[0], names[1]); // additive, then multiplicative
    // The additive and multiplicative names agree in their first 20 characters and differ after
    // that.
    EXPECT_EQ(names[0].substr(0, 20), names[1].substr(0, 20));

    // A minimum above the maximum gives no season counts, so no variants.
    s.minFreeSeasons = 4;
    s.maxFreeSeasons = 3;
    SeasonPredictorSuite none(&s, yasper::make_ptr<StubPredictor>("c", doubleVector(30)));
    none.initializePredictors();
    EXPECT_EQ(none.count(), 0);
}

TEST(TrendSeasonOptimizer, SplitsTheComponentsOfLearningAndValidation)
{
    QuietSettings s;
    apply_window_defaults(s);
    // One combination of two values, one predictor: the counts are the point.
    s.useDiffs = s.useDiffs2 = false;
    // Only windows of two values are used, with the independent linguistic predictors off.
    s.minValues = s.maxValues = 2;
    s.useIndepLing = false;
    doubleVector learn(126), valid(18);
    // 126 learning and 18 validation values: a rise of 1 per step plus 10 on the first six steps
    // of every twelve.
    for (unsigned t = 0; t < 144; ++t)
        (t < 126 ? learn[t] : valid[t - 126]) = 100 + t + 10 * ((t % 12) < 6);
    TrendSeasonOptimizer optimizer(learn, valid, &s);
    LogCapture log;
    const ValidationSet best = optimizer.findOptimalTrends(5);
    const std::string text = log.str();
    // The component counts in the log (25, 24, 21 and 3) follow from this series under the
    // settings above.
    EXPECT_EQ(text.rfind("Optimizing trend-cycle ...\n\ntrend-cycle components [25]: ", 0), 0u);
    EXPECT_NE(text.find("\nregular trend-cycle components [24]: "), std::string::npos);
    EXPECT_NE(text.find("\nregular learning set components [21]: "), std::string::npos);
    EXPECT_NE(text.find("\nregular learning set components [3]: "), std::string::npos);
    EXPECT_NE(text.find("\nforecasting trend-cycle... \n"), std::string::npos);
    EXPECT_NE(text.find("\nnumber of component predictors: 2\n"), std::string::npos);
    // The two component predictors both end up in the kept set of five.
    EXPECT_EQ(best.size(), 2u);
    // Each vector is one line.
    const std::size_t at = text.find("components [3]: ");
    const std::string line = text.substr(at, text.find('\n', at) - at);
    // "components [3]: " has two spaces and three values add two separators, so four spaces means
    // the values are written on one line with single spaces between them.
    EXPECT_EQ(std::count(line.begin(), line.end(), ' '), 2 + 2);
}

TEST(TrendSeasonOptimizer, AnEmptySetOfTrendsCombinesToNothing)
{
    QuietSettings s;
    apply_window_defaults(s);
    doubleVector learn = forecast_test::ramp(30), valid = forecast_test::ramp(6);
    TrendSeasonOptimizer optimizer(learn, valid, &s);
    LogCapture log;
    // An empty trend set gives an empty result and a log line reporting 0 trends.
    EXPECT_TRUE(optimizer.combineWithBestSeasons(ValidationSet(5)).empty());
    EXPECT_EQ(log.str(), "\noptimizing seasonal components of 0 best trend predictors\n");
}

namespace
{

// Sixty seasonal values, 48 to learn from, and four season variants per trend.
class SeasonCombining : public ::testing::Test
{
  protected:
    // Free seasons 1 and 2, each additive and multiplicative, give four season variants per trend.
    SeasonCombining()
    {
        apply_window_defaults(s);
        s.minFreeSeasons = 1;
        s.maxFreeSeasons = 2;
    }
    // Values from index from onwards: a rise of 0.5 per step plus a sine of amplitude 5, so
    // learning and validation form one continuous series.
    static doubleVector seasonal(unsigned from, unsigned count)
    {
        doubleVector v(count);
        for (unsigned t = from; t < from + count; ++t)
            v[t - from] = 50 + 0.5 * t + 5 * std::sin(t * 0.5236);
        return v;
    }
    QuietSettings s;
    // learn and valid are declared after s and before optimizer, so all three already exist when
    // the optimizer is built from them.
    doubleVector learn = seasonal(0, 48), valid = seasonal(48, 12);
    TrendSeasonOptimizer optimizer{learn, valid, &s};
};

} // namespace

TEST_F(SeasonCombining, EachTrendGetsItsBestSeason)
{
    // One trend with trend error 0.25. The optimizer must pass that value through as trendError.
    ValidationSet trends(5);
    yasper::ptr<Predictor> a = yasper::make_ptr<StubPredictor>("A", forecast_test::ramp(60, 50));
    trends.insert(ValidationInfo(a, 0.25));
    LogCapture log;
    const std::vector<TrendSeasonValidationInfo> best = optimizer.combineWithBestSeasons(trends);
    ASSERT_EQ(best.size(), 1u);
    EXPECT_EQ(best[0].trendError, 0.25);
    // Trends are numbered from 1 in the log.
    EXPECT_NE(log.str().find("\n1:\toptimizing seasons for: A\n"), std::string::npos);
    // The kept variant is the one of least error among the suite's four.
    SeasonPredictorSuite suite(&s, a);
    // A direct search over the same four variants gives the reference best result for comparison.
    const ValidationSet all = suite.findOptimalPredictors(learn, valid, 4);
    EXPECT_EQ(all.size(), 4u);
    EXPECT_DOUBLE_EQ(best[0].validationError, all.min().validationError);
    EXPECT_EQ(best[0].predictor->getName(), all.min().predictor->getName());
}

TEST_F(SeasonCombining, ATrendWithoutAWorkingSeasonIsLeftOutAndNoneLeftIsAnError)
{
    // 48 values give the component predictor eight components to learn from.
    auto* brittle = new StubPredictor("brittle", forecast_test::ramp(60, 50));
    brittle->failWhenPreparedOn = 8;
    ValidationSet trends(5);
    // brittle has the smaller trend error, so it is handled first and its failure is reported
    // before fine is tried.
    trends.insert(ValidationInfo(yasper::ptr<Predictor>(brittle), 0.1));
    trends.insert(ValidationInfo(yasper::make_ptr<StubPredictor>("fine", forecast_test::ramp(60, 50)), 0.2));
    LogCapture log;
    const std::vector<TrendSeasonValidationInfo> best = optimizer.combineWithBestSeasons(trends);
    ASSERT_EQ(best.size(), 1u);
    // Only fine survives, and it keeps its own trend error of 0.2.
    EXPECT_EQ(best[0].trendError, 0.2);
    EXPECT_NE(log.str().find("\n1:\toptimizing seasons for: brittle\n"), std::string::npos);
    // The log line carries the season suite's full failure message, so the count of 4 variants and
    // the first reason reach the log.
    EXPECT_NE(
        log.str().find("no seasonal variant of it could be validated: None of the 4 predictors could be "
                       "validated; the first failed: learning failed.\n"),
        std::string::npos)
        << log.str();

    ValidationSet onlyBrittle(5);
    // A new predictor built by copy construction from brittle, wrapped in its own pointer. brittle
    // itself is already owned by the first set.
    onlyBrittle.insert(ValidationInfo(yasper::ptr<Predictor>(new StubPredictor(*brittle)), 0.1));
    // When no trend keeps a working season, combining throws instead of returning an empty list.
    EXPECT_THROW(optimizer.combineWithBestSeasons(onlyBrittle), std::invalid_argument);
}

namespace
{

// What a suite's search gave, by name: the kept predictors with their
// errors, the progress, the log, and the threads each predictor was
// prepared on.
struct SuiteRun {
    // Names with their validation errors, in the kept set's order.
    std::vector<std::pair<std::string, double>> kept;
    std::vector<std::pair<int, int>> gauges;
    std::string log;
    // Indexed like the predictor list, one entry per call to getReady.
    std::vector<std::vector<std::thread::id>> threads;
    // The work unit of each predictor, in the same order.
    std::vector<unsigned> units;
};

// Twenty-four predictors in eight units of three, numbered out of order;
// every fifth one cannot learn, and the errors repeat every fourth, so that
// the kept set has ties to order.
SuiteRun search(unsigned threads, RecordingSettings& s)
{
    // Nine learning values and three to validate on.
    const doubleVector truth = forecast_test::ramp(12);
    const doubleVector learn(truth.begin(), truth.begin() + 9), valid(truth.begin() + 9, truth.end());
    std::vector<yasper::ptr<Predictor>> list;
    std::vector<ThreadStub*> stubs;
    SuiteRun run;
    for (unsigned i = 0; i < 24; ++i) {
        // The factors 1.0, 1.1, 1.2 and 1.3 repeat every four predictors, so p0, p4, p8 and so on
        // tie on the best error.
        auto* p = new ThreadStub("p" + std::to_string(i), truth, 1.0 + 0.1 * (i % 4));
        // p2, p7, p12, p17 and p22 fail to learn.
        if (i % 5 == 2)
            p->failWhenPreparedOn = 9;
        list.emplace_back(p);
        stubs.push_back(p);
        // i / 3 takes values 0 to 7, and multiplying by 5 modulo 8 maps them to 0, 5, 2, 7, 4, 1,
        // 6, 3. Each group of three gets its own unit, but the units are not in list order.
        run.units.push_back(i / 3 * 5 % 8);
    }
    FixedSuite suite(&s, list, run.units);
    {
        LogCapture log;
        // The fourth argument is the number of threads to search on.
        for (const ValidationInfo& v : suite.findOptimalPredictors(learn, valid, 5, threads))
            run.kept.emplace_back(v.predictor->getName(), v.validationError);
        run.log = log.str();
    }
    // gauges is read only after the search, which has finished by then.
    run.gauges = s.gauges;
    for (ThreadStub* p : stubs)
        run.threads.push_back(p->threads);
    return run;
}

} // namespace

TEST(PredictorSuiteOnThreads, UnitsGoWholeToWorkersAndTheSearchReadsAsOnOneThread)
{
    RecordingSettings oneSettings;
    const SuiteRun one = search(1, oneSettings);
    // One thread is the reference result for the threaded runs.
    ASSERT_EQ(one.kept.size(), 5u);
    // Of the equal best errors, the first judged come first.
    EXPECT_EQ(one.kept[0].first, "p0");
    EXPECT_EQ(one.kept[1].first, "p4");
    for (unsigned threads : {2u, 4u, 12u}) {
        RecordingSettings s;
        const SuiteRun many = search(threads, s);
        // Kept set, progress reports and log must match the single-thread run exactly for 2, 4 and
        // 12 threads, including more threads than units.
        EXPECT_EQ(many.kept, one.kept) << threads;
        EXPECT_EQ(many.gauges, one.gauges) << threads;
        EXPECT_EQ(many.log, one.log) << threads;
        for (std::size_t i = 0; i < many.threads.size(); ++i) {
            // Each predictor was prepared exactly once, off the test's own thread, and on the same
            // thread as every earlier predictor of its unit.
            ASSERT_EQ(many.threads[i].size(), 1u) << i;
            EXPECT_NE(many.threads[i][0], std::this_thread::get_id()) << i;
            for (std::size_t j = 0; j < i; ++j)
                if (many.units[j] == many.units[i]) {
                    EXPECT_EQ(many.threads[j][0], many.threads[i][0]) << j << " " << i;
                }
        }
    }
    // 24 reports: one for every predictor, the five failing ones included.
    EXPECT_EQ(one.gauges.size(), 24u);
}

TEST(PredictorSuiteOnThreads, AStopLeavesOutEveryPredictorAfterItsPlace)
{
    RecordingSettings wholeSettings;
    // The full log of a single-thread search, with no stop, used as the reference.
    const std::string whole = search(1, wholeSettings).log;
    // The first n lines of the whole search's log.
    const auto first_lines = [&](std::size_t n) {
        std::size_t end = 0;
        for (std::size_t i = 0; i < n; ++i)
            end = whole.find('\n', end) + 1;
        return whole.substr(0, end);
    };
    // judged is how many predictors must show up in the reports and the log.
    struct Case {
        const char* label;
        bool stopBefore;
        int stopAt;
        std::size_t judged;
    } const cases[] = {
        {"stop in the third report", false, 3, 3},
        {"stop before the search", true, 0, 1},
    };
    for (const Case& c : cases)
        for (unsigned threads : {1u, 4u}) {
            // The constructor argument is the report in which the settings ask to stop;
            // stopRequested instead asks before the search begins.
            RecordingSettings s(c.stopAt);
            s.stopRequested = c.stopBefore;
            const SuiteRun run = search(threads, s);
            // In the second case only p0 is reported.
            EXPECT_EQ(run.gauges.size(), c.judged) << c.label << threads;
            EXPECT_EQ(run.log, first_lines(c.judged)) << c.label << threads;
            // Of p0, p1 and p2 (which fails) p0 and p1 are kept, and none
            // judged after the stop's place, whatever a worker did.
            std::vector<std::string> kept;
            for (const auto& k : run.kept)
                kept.push_back(k.first);
            // With one predictor judged only p0 remains. With three judged, p2 fails, so p0 and p1
            // remain.
            const std::vector<std::string> want =
                c.judged == 1 ? std::vector<std::string>{"p0"} : std::vector<std::string>{"p0", "p1"};
            EXPECT_EQ(kept, want) << c.label << threads;
            // After a stop requested before the search, no predictor after p0 was ever prepared,
            // on any thread.
            if (c.stopBefore) {
                for (std::size_t i = 1; i < run.threads.size(); ++i)
                    EXPECT_TRUE(run.threads[i].empty()) << i;
            }
        }
}

TEST(LinguisticPredictorSuite, ThePredictorsOfOneInputCombinationAreOneUnit)
{
    QuietSettings s;
    apply_window_defaults(s);
    LogCapture log;
    LinguisticPredictorSuite suite(&s);
    suite.initializePredictors();
    // The full suite under the window defaults, as in the tests above.
    ASSERT_EQ(suite.count(), 196);
    // Four predictors to a combination, consecutive; the next one differs.
    for (std::size_t i = 0; i < 196; ++i) {
        // i - i % 4 is the first index of i's group of four, so every member of a group shares the
        // unit of its first member.
        EXPECT_EQ(suite.unitOf(i), suite.unitOf(i - i % 4)) << i;
        if (i % 4 == 0 && i > 0) {
            // At each group boundary the unit changes, so neighbouring combinations are never
            // merged into one unit.
            EXPECT_NE(suite.unitOf(i), suite.unitOf(i - 1)) << i;
        }
    }
}

namespace
{

// What combining four trends with their seasons gave: the variants kept,
// by name, with their errors, the progress and the log; and the threads
// each trend's component predictor was prepared on.
struct CombineRun {
    std::vector<std::string> kept;
    std::vector<double> errors;
    std::vector<unsigned> units;
    std::vector<std::pair<int, int>> gauges;
    std::string log;
    std::vector<std::vector<std::thread::id>> threads;
};

// The trends' units: the first and the third share one.
const unsigned trendUnits[] = {3, 1, 3, 0};

CombineRun combine(unsigned threads, RecordingSettings& s)
{
    // Free seasons 1 and 2, so four season variants per trend.
    apply_window_defaults(s);
    s.minFreeSeasons = 1;
    s.maxFreeSeasons = 2;
    // The same series as in the SeasonCombining fixture: 48 values to learn from and 12 to
    // validate on.
    doubleVector learn(48), valid(12);
    for (unsigned t = 0; t < 60; ++t)
        (t < 48 ? learn[t] : valid[t - 48]) = 50 + 0.5 * t + 5 * std::sin(t * 0.5236);
    // The fourth argument is the thread count for the season searches.
    TrendSeasonOptimizer optimizer(learn, valid, &s, threads);
    ValidationSet trends(5);
    std::vector<ThreadStub*> stubs;
    for (unsigned i = 0; i < 4; ++i) {
        // Trends A to D with factors 1.00 to 1.03. Their trend errors of 0.1 to 0.4 keep the set
        // in the order A, B, C, D.
        auto* p = new ThreadStub(std::string(1, static_cast<char>('A' + i)), forecast_test::ramp(60, 50),
                                 1.0 + 0.01 * i);
        stubs.push_back(p);
        // The third argument is the trend's work unit, which the result passes on as unit.
        trends.insert(ValidationInfo(yasper::ptr<Predictor>(p), 0.1 * (i + 1), trendUnits[i]));
    }
    CombineRun run;
    {
        LogCapture log;
        // Results come in trend order, each with the unit its trend was given.
        for (const TrendSeasonValidationInfo& v : optimizer.combineWithBestSeasons(trends)) {
            run.kept.push_back(v.predictor->getName());
            run.errors.push_back(v.validationError);
            run.units.push_back(v.unit);
        }
        run.log = log.str();
    }
    run.gauges = s.gauges;
    for (ThreadStub* p : stubs)
        run.threads.push_back(p->threads);
    return run;
}

} // namespace

TEST(SeasonCombiningOnThreads, ATrendsVariantsAndTheTrendsOfOneUnitShareAThread)
{
    RecordingSettings oneSettings;
    const CombineRun one = combine(1, oneSettings);
    ASSERT_EQ(one.kept.size(), 4u);
    // Units stay in trend order, the shared unit 3 included.
    EXPECT_EQ(one.units, (std::vector<unsigned>{3, 1, 3, 0}));
    // Four reports per trend, with the count restarting at 0 for each trend.
    EXPECT_EQ(one.gauges, (std::vector<std::pair<int, int>>{{0, 4},
                                                            {1, 4},
                                                            {2, 4},
                                                            {3, 4},
                                                            {0, 4},
                                                            {1, 4},
                                                            {2, 4},
                                                            {3, 4},
                                                            {0, 4},
                                                            {1, 4},
                                                            {2, 4},
                                                            {3, 4},
                                                            {0, 4},
                                                            {1, 4},
                                                            {2, 4},
                                                            {3, 4}}));
    for (unsigned threads : {2u, 4u}) {
        RecordingSettings s;
        const CombineRun many = combine(threads, s);
        EXPECT_EQ(many.kept, one.kept) << threads;
        EXPECT_EQ(many.errors, one.errors) << threads;
        EXPECT_EQ(many.units, one.units) << threads;
        EXPECT_EQ(many.gauges, one.gauges) << threads;
        EXPECT_EQ(many.log, one.log) << threads;
        // All of one trend's variants were prepared on a single thread, never the test's own.
        for (unsigned i = 0; i < 4; ++i) {
            ASSERT_FALSE(many.threads[i].empty()) << i;
            for (std::thread::id t : many.threads[i]) {
                EXPECT_EQ(t, many.threads[i][0]) << i;
                EXPECT_NE(t, std::this_thread::get_id()) << i;
            }
        }
        // A and C share unit 3, so they ran on the same thread.
        EXPECT_EQ(many.threads[0][0], many.threads[2][0]) << threads;
    }
}

TEST(SeasonCombiningOnThreads, AStopKeepsTheTrendsReachedWithTheVariantsJudged)
{
    for (unsigned threads : {1u, 4u}) {
        // In the report of the second trend's second variant.
        RecordingSettings s(6);
        const CombineRun run = combine(threads, s);
        EXPECT_EQ(run.gauges,
                  (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {0, 4}, {1, 4}}))
            << threads;
        // A and B are kept; B is judged only on the variants reached before the stop.
        ASSERT_EQ(run.kept.size(), 2u) << threads;
        EXPECT_EQ(run.units, (std::vector<unsigned>{3, 1})) << threads;
        EXPECT_NE(run.log.find("\n2:\toptimizing seasons for: B\n"), std::string::npos) << threads;
        // No third trend is started after the stop.
        EXPECT_EQ(run.log.find("\n3:\t"), std::string::npos) << threads;
        // The second trend's best of its first two variants.
        const std::size_t second = run.log.find("\n2:\t");
        std::size_t lines = 0;
        // Counts the validation lines after B's header: two, one for each variant judged before
        // the stop.
        for (std::size_t at = run.log.find("validating", second); at != std::string::npos;
             at = run.log.find("validating", at + 1))
            ++lines;
        EXPECT_EQ(lines, 2u) << threads;
    }
}
