/*
 * Tests how SerieAnalyzer splits a series into learning, validation and testing parts, prepares
 * each predictor variant on the learning values and then on the learning and validation values,
 * and scores each variant by the relative error of its forecasts. Stub predictors record the
 * values they were given, the indices they were asked for and their getReady calls.
 * RecordingSettings records every progress gauge and event-loop watch, and can request a stop. The
 * tests cover stops, failing variants, refused splits, the sort order of results, and runs on
 * several worker threads, which must match a run on one thread.
 */
#include "forecast/serie_analyzer.h"
#include "forecast/serie_info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzzy/syntax_error.h"
#include "tests/forecast/forecast_test_support.h"
#include "tests/forecast/thread_latch.h"

using namespace wexal;
using forecast_test::ramp;
using forecast_test::RecordingSettings;
using forecast_test::StubPredictor;

namespace
{

// Builds a RecordingSettings with the given stop point and an analyzer bound to it. The split
// sizes are written after the analyzer is built, so the analyzer has to take them from the
// settings when a run starts.
struct Fixture {
    explicit Fixture(int V, int T, int stopAt = 0) : settings(stopAt), analyzer(&settings)
    {
        settings.nValidation = V;
        settings.nTesting = T;
    }
    // The stub forecasts factor times the true ramp value, so factor 1 gives error 0 and factor 2
    // gives twoThirds. The returned pointer lets a test read what the stub recorded during the
    // run.
    StubPredictor* add(const std::string& name, double factor, unsigned n = 60)
    {
        auto* p = new StubPredictor(name, ramp(n), factor);
        analyzer.addPredictor(yasper::ptr<Predictor>(p), name);
        return p;
    }
    // Names in the current order of variantResults, which a run leaves sorted by error.
    std::vector<std::string> order() const
    {
        std::vector<std::string> names;
        for (const AnalyseInfo& r : analyzer.variantResults)
            names.push_back(r.predictorName());
        return names;
    }
    RecordingSettings settings;
    SerieAnalyzer analyzer;
};

// Worked: |1 − 2| / ((1 + 2) / 2) = 1 / 1.5, the same formula the threaded test checks for every
// factor.
const double twoThirds = 2.0 / 3.0; // relative error of a forecast twice the truth

} // namespace

TEST(SerieAnalyzer, SplitsSixtyIntoLearningValidationAndTesting)
{
    Fixture f(18, 6);
    StubPredictor* p = f.add("p", 1.0);
    const doubleVector v = ramp(60);
    // With 60 values, 18 validation and 6 testing, learning takes values 1 to 36, validation 37 to
    // 54 and testing 55 to 60.
    f.analyzer.analyzeSerieOld(v);

    EXPECT_EQ(f.analyzer.learnValues, ramp(36));
    EXPECT_EQ(f.analyzer.validationValues, ramp(18, 37));
    EXPECT_EQ(f.analyzer.testValues, ramp(6, 55));
    // The stub is prepared twice. First it gets the 36 learning values to forecast validation,
    // then the 54 learning and validation values to forecast testing.
    ASSERT_EQ(p->valuesSet.size(), 2u);
    EXPECT_EQ(p->valuesSet[0], ramp(36));
    EXPECT_EQ(p->valuesSet[1], ramp(54));
    // Indices 36 to 59 are asked for in order, one per validation and testing value.
    std::vector<unsigned> expected(24);
    std::iota(expected.begin(), expected.end(), 36u);
    EXPECT_EQ(p->asked, expected);
    EXPECT_EQ(p->readyCalls, 2);
    EXPECT_EQ(f.analyzer.variantResults[0].validationError, 0.0);
    EXPECT_EQ(f.analyzer.variantResults[0].testingError, 0.0);
    // After the run the variant is left holding the values of its last preparation.
    EXPECT_EQ(p->getValues(), ramp(54));
}

TEST(SerieAnalyzer, WithoutTestingPartTheTestingErrorStaysMinusOne)
{
    Fixture f(18, 0);
    // Without a testing part the learning part grows to 42 values. The variant is prepared only
    // once and is asked for indices 42 to 59.
    StubPredictor* p = f.add("p", 2.0);
    f.analyzer.analyzeSerieOld(ramp(60));
    ASSERT_EQ(p->valuesSet.size(), 1u);
    EXPECT_EQ(p->valuesSet[0], ramp(42));
    std::vector<unsigned> expected(18);
    std::iota(expected.begin(), expected.end(), 42u);
    EXPECT_EQ(p->asked, expected);
    EXPECT_NEAR(f.analyzer.variantResults[0].validationError, twoThirds, 1e-12);
    // -1 marks an error that was never computed.
    EXPECT_EQ(f.analyzer.variantResults[0].testingError, -1.0);
    EXPECT_TRUE(f.analyzer.testValues.size() == 0);
}

TEST(SerieAnalyzer, StopAtTheThirdCallbackLeavesTheRestUnevaluatedAndLast)
{
    // stopAt 3 makes the settings request a stop at their third watch, so only the first three
    // variants run.
    Fixture f(18, 6, 3);
    std::vector<StubPredictor*> stubs = {f.add("a", 3.0), f.add("b", 1.0), f.add("c", 2.0), f.add("d", 1.0),
                                         f.add("e", 1.0)};
    f.analyzer.analyzeSerieOld(ramp(60));

    // Each variant gives one gauge pair (index, count), followed by one event-loop watch, in that
    // order.
    EXPECT_EQ(f.settings.gauges, (std::vector<std::pair<int, int>>{{0, 5}, {1, 5}, {2, 5}}));
    EXPECT_EQ(f.settings.events,
              (std::vector<std::string>{"gauge 0", "watch", "gauge 1", "watch", "gauge 2", "watch"}));
    EXPECT_TRUE(stubs[3]->valuesSet.empty());
    EXPECT_TRUE(stubs[4]->valuesSet.empty());
    // Unreached variants keep -1 and must not come out best.
    EXPECT_EQ(f.order(), (std::vector<std::string>{"b", "c", "a", "d", "e"}));
    const auto& r = f.analyzer.variantResults;
    // b (factor 1) has error 0, c (factor 2) has 2/3 and a (factor 3) has |1 − 3| / 2 = 1, so the
    // computed entries sort b, c, a.
    EXPECT_EQ(r[0].validationError, 0.0);
    EXPECT_NEAR(r[1].validationError, twoThirds, 1e-12);
    EXPECT_NEAR(r[2].validationError, 1.0, 1e-12);
    EXPECT_EQ(r[3].validationError, -1.0);
    EXPECT_EQ(r[3].testingError, -1.0);
    EXPECT_EQ(r[4].validationError, -1.0);
    // bestPredictor takes the lowest computed error, not the numerically lower -1 of an unreached
    // variant.
    EXPECT_EQ(f.analyzer.bestPredictor().get(), stubs[1]);
    // The stop cut the run short: two variants were never judged.
    EXPECT_EQ(f.analyzer.judged, 3u);
}

TEST(SerieAnalyzer, FailingVariantsKeepMinusOneAndSortLast)
{
    Fixture f(18, 6);
    StubPredictor* learnFails = f.add("learnFails", 1.0);
    // failWhenPreparedOn makes the stub fail when it is given a series of that length. Here 36 is
    // the learning step and 54 the testing step.
    learnFails->failWhenPreparedOn = 36;
    StubPredictor* testFails = f.add("testFails", 2.0);
    testFails->failWhenPreparedOn = 54;
    f.add("good", 3.0);
    f.analyzer.analyzeSerieOld(ramp(60));

    // Progress after every variant, failed or not, the last with i = n - 1.
    EXPECT_EQ(f.settings.gauges, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));
    EXPECT_EQ(f.settings.events,
              (std::vector<std::string>{"gauge 0", "watch", "gauge 1", "watch", "gauge 2", "watch"}));
    // A failed testing step keeps the validation error, but with a testing
    // part such an entry goes after every entry whose testing worked.
    EXPECT_EQ(f.order(), (std::vector<std::string>{"good", "testFails", "learnFails"}));
    const auto& r = f.analyzer.variantResults;
    // good has factor 3 and so testing error 1. It still leads testFails, whose validation error
    // of 2/3 is smaller.
    EXPECT_NEAR(r[0].testingError, 1.0, 1e-12);
    EXPECT_NEAR(r[1].validationError, twoThirds, 1e-12);
    EXPECT_EQ(r[1].testingError, -1.0);
    EXPECT_EQ(r[2].validationError, -1.0);
    EXPECT_EQ(r[2].testingError, -1.0);
    EXPECT_EQ(f.analyzer.bestPredictor().get(), r[0].variant.get());
    // A failed variant was judged: the run was whole.
    EXPECT_EQ(f.analyzer.judged, 3u);
}

namespace
{
// getReady throws a pointer to a new ESyntax instead of an object.
class SyntaxFailing : public StubPredictor
{
  public:
    SyntaxFailing() : StubPredictor("syntax", ramp(60)) {}
    void getReady() override { throw new ESyntax("Bad rule.", 2, "ve sm"); }
};
} // namespace

// The sanitizer's leak check shows that the error thrown by pointer is deleted.
TEST(SerieAnalyzer, SyntaxErrorOfAVariantIsDeletedAndTheVariantSortsLast)
{
    Fixture f(18, 6);
    f.analyzer.addPredictor(yasper::make_ptr<SyntaxFailing>(), "syntax");
    f.add("good", 2.0);
    f.analyzer.analyzeSerieOld(ramp(60));
    EXPECT_EQ(f.order(), (std::vector<std::string>{"good", "syntax"}));
    // Both variants report progress although one failed.
    EXPECT_EQ(f.settings.gauges.size(), 2u);
}

TEST(SerieAnalyzer, ErrorsCarriedIntoTheListDoNotSurviveAFailure)
{
    Fixture f(18, 6);
    StubPredictor* p = f.add("p", 1.0);
    p->failWhenPreparedOn = 36;
    f.add("q", 2.0);
    // Errors planted before the run must not survive. The failed p ends with -1 instead of 0.01
    // and 0.02, and so sorts after q.
    f.analyzer.variantResults[0].validationError = 0.01;
    f.analyzer.variantResults[0].testingError = 0.02;
    f.analyzer.analyzeSerieOld(ramp(60));
    EXPECT_EQ(f.order(), (std::vector<std::string>{"q", "p"}));
    EXPECT_EQ(f.analyzer.variantResults[1].validationError, -1.0);
    EXPECT_EQ(f.analyzer.variantResults[1].testingError, -1.0);
}

TEST(SerieAnalyzer, NoValidationValuesGiveNotANumber)
{
    Fixture f(0, 0);
    f.add("p", 1.0);
    f.analyzer.analyzeSerieOld(ramp(10));
    // With no validation values the validation error comes out NaN. That is neither 0 nor the -1
    // of a variant never run.
    EXPECT_TRUE(std::isnan(f.analyzer.variantResults[0].validationError));
}

TEST(SerieAnalyzer, RejectsWhatCannotBeSplitBeforeTouchingAVariant)
{
    struct Case {
        int V, T;
        unsigned n;
    } cases[] = {{18, 6, 23}, {18, 6, 24}, {5, 0, 5}, {0, 3, 2}, {-1, 0, 10}, {0, -2, 10}};
    for (const Case& c : cases) {
        Fixture f(c.V, c.T);
        StubPredictor* p = f.add("p", 1.0);
        EXPECT_THROW(f.analyzer.analyzeSerieOld(ramp(c.n)), std::invalid_argument) << c.n;
        // The check comes first: no variant was given values and no progress was reported.
        EXPECT_TRUE(p->valuesSet.empty());
        EXPECT_TRUE(f.settings.gauges.empty());
    }
    // An analyzer without variants is refused with its own message, although 10 values would split
    // into 6, 2 and 2.
    Fixture empty(2, 2);
    try {
        empty.analyzer.analyzeSerieOld(ramp(10));
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "There are no predictor variants to analyse.");
    }
    Fixture shortSerie(18, 6);
    try {
        // initializeData on its own refuses 23 values for 18 + 6 and puts the counts in its
        // message.
        shortSerie.analyzer.initializeData(ramp(23));
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()),
                  "The series of 23 values is too short for 18 validation and 6 testing values.");
    }
}

TEST(SerieAnalyzer, BothRoadsRefuseARangeWiderThanTheLargestNumberBeforeTouchingAVariant)
{
    // Worked: 1.5e308 − (−1.5e308) = 3e308 exceeds the largest double of about 1.8e308, and max −
    // (−max) overflows to infinity. analyzeSerie and analyzeSerieOld refuse both alike.
    const double big = std::numeric_limits<double>::max();
    doubleVector wide = ramp(60);
    wide[7] = -1.5e308;
    wide[40] = 1.5e308;
    doubleVector widest = ramp(60);
    widest[0] = -big;
    widest[59] = big;
    for (const doubleVector& v : {wide, widest}) {
        for (const bool phased : {false, true}) {
            Fixture f(18, 6);
            StubPredictor* p = f.add("p", 1.0);
            try {
                if (phased)
                    f.analyzer.analyzeSerie(v);
                else
                    f.analyzer.analyzeSerieOld(v);
                ADD_FAILURE() << "no exception, phased " << phased;
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "The series' range is too wide to compute: its largest and smallest "
                                       "values are more than the largest number apart.");
            }
            EXPECT_TRUE(p->valuesSet.empty());
            EXPECT_TRUE(f.settings.gauges.empty());
        }
    }
    // A range of the largest number itself is still one.
    doubleVector edge = ramp(60);
    // max − 0 is exactly the largest double and still finite, so the run goes on and prepares the
    // variant twice.
    edge[0] = 0;
    edge[59] = big;
    Fixture f(18, 6);
    StubPredictor* p = f.add("p", 1.0);
    f.analyzer.analyzeSerieOld(edge);
    EXPECT_EQ(p->valuesSet.size(), 2u);
}

TEST(SerieAnalyzer, ASplitThatCannotBeMadeCountsTheSeriesValuesInWords)
{
    struct Case {
        int V, T;
        unsigned n;
        bool learning; // the learning part is asked for too
        const char* message;
    } cases[] = {
        {18, 6, 23, false, "The series of 23 values is too short for 18 validation and 6 testing values."},
        {18, 0, 1, false, "The series of 1 value is too short for 18 validation and 0 testing values."},
        {1, 0, 1, true,
         "The series of 1 value leaves no learning values before its 1 validation and 0 testing values."},
        {1, 1, 2, true,
         "The series of 2 values leaves no learning values before its 1 validation and 1 testing values."},
    };
    // initializeData refuses a series shorter than the validation and testing parts together.
    // initializeLearningData also refuses one of exactly that length, since it leaves no learning
    // value. A count of one is written "value".
    for (const Case& c : cases) {
        Fixture f(c.V, c.T);
        try {
            if (c.learning)
                f.analyzer.initializeLearningData(ramp(c.n));
            else
                f.analyzer.initializeData(ramp(c.n));
            ADD_FAILURE() << "no exception for " << c.n;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(AnalyseInfo, OrderIsComputedThenInfinityThenNaNThenNeverComputedAndStable)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Entry {
        const char* name;
        double error;
    } entries[] = {{"nan1", nan},    {"never1", -1.0}, {"half", 0.5}, {"inf1", inf},   {"tenth1", 0.1},
                   {"never2", -1.0}, {"zero", 0.0},    {"nan2", nan}, {"tenth2", 0.1}, {"inf2", inf}};
    const std::vector<std::string> expected = {"zero", "tenth1", "tenth2", "half",   "inf1",
                                               "inf2", "nan1",   "nan2",   "never1", "never2"};

    RecordingSettings settings;
    SerieAnalyzer analyzer(&settings);
    for (const Entry& e : entries) {
        analyzer.addPredictor(yasper::make_ptr<StubPredictor>(e.name, doubleVector()), e.name);
        // Errors are written straight into the entries without a run, so only the ordering is
        // exercised.
        analyzer.variantResults.back().validationError = e.error;
    }
    // group strips one trailing digit, so tied entries such as tenth1 and tenth2 fall into one
    // group.
    auto group = [](const std::string& name) {
        return std::isdigit(static_cast<unsigned char>(name.back())) ? name.substr(0, name.size() - 1) : name;
    };
    const std::vector<std::string> expectedGroups = {"zero", "tenth", "tenth", "half",  "inf",
                                                     "inf",  "nan",   "nan",   "never", "never"};
    // Every rotation picks the same best, sorts into the same groups, and
    // keeps tied entries in the order they had before sorting.
    for (std::size_t k = 0; k < analyzer.variantResults.size(); ++k) {
        // Each rotation works on a copy, so the original order stays in place for the next k.
        SerieAnalyzer rotated(analyzer);
        std::rotate(rotated.variantResults.begin(), rotated.variantResults.begin() + k,
                    rotated.variantResults.end());
        std::vector<std::string> before;
        for (const AnalyseInfo& r : rotated.variantResults)
            before.push_back(r.predictorName());
        // bestPredictor finds zero before any sorting, from every start position.
        EXPECT_EQ(rotated.bestPredictor()->getName(), "zero");
        rotated.sortResults();
        std::vector<std::string> names, groups;
        for (const AnalyseInfo& r : rotated.variantResults) {
            names.push_back(r.predictorName());
            groups.push_back(group(r.predictorName()));
        }
        EXPECT_EQ(groups, expectedGroups) << "rotation " << k;
        // For neighbours in one group, the first must have stood earlier in the unsorted rotation,
        // which checks that the sort is stable.
        for (std::size_t i = 0; i + 1 < names.size(); ++i) {
            if (groups[i] != groups[i + 1])
                continue;
            auto first = std::find(before.begin(), before.end(), names[i]);
            auto second = std::find(before.begin(), before.end(), names[i + 1]);
            EXPECT_LT(first, second) << "rotation " << k << ": " << names[i] << " " << names[i + 1];
        }
        // Only the unrotated list gives the exact names; other rotations may bring tied entries in
        // another order.
        if (k == 0) {
            EXPECT_EQ(names, expected);
        }
    }

    SerieAnalyzer onlyFailures(&settings);
    for (const Entry& e : {Entry{"never", -1.0}, Entry{"nan", nan}, Entry{"inf", inf}}) {
        onlyFailures.addPredictor(yasper::make_ptr<StubPredictor>(e.name, doubleVector()), e.name);
        onlyFailures.variantResults.back().validationError = e.error;
    }
    // With no computed error, bestPredictor still follows the same order: infinity before NaN
    // before -1.
    EXPECT_EQ(onlyFailures.bestPredictor()->getName(), "inf");
    // A fresh analyzer without variants gives a null pointer.
    EXPECT_TRUE(SerieAnalyzer(&settings).bestPredictor().isNull());
}

TEST(SerieInfo, KeepsResultsNameAndValues)
{
    Fixture f(2, 1);
    f.add("p", 1.0, 10);
    // With 10 values, 2 validation and 1 testing, the testing part is just the last value, 10.
    // SerieInfo keeps it and points at the analyzer's own variant objects.
    f.analyzer.analyzeSerieOld(ramp(10));
    SerieInfo info(f.analyzer, "Sales", Serie(ramp(10)));
    EXPECT_EQ(info.serieName, "Sales");
    EXPECT_EQ(info.serieData.getValues(), ramp(10));
    EXPECT_EQ(info.size(), 1u);
    EXPECT_EQ(info.variantResults[0].variant.get(), f.analyzer.variantResults[0].variant.get());
    EXPECT_EQ(info.testValues, (doubleVector{10}));
}

namespace
{

// A stub that can hold its worker at its start until a latch opens.
class HeldStub : public StubPredictor
{
  public:
    HeldStub(std::string name, double factor) : StubPredictor(name, ramp(60), factor) {}
    // Only the first setValues call opens onStart and blocks on hold, so a variant holds once,
    // before learning. held keeps what the latch's wait returned.
    void setValues(wexal::SerieValues v) override
    {
        if (valuesSet.empty()) {
            if (onStart)
                onStart->open();
            if (hold)
                held = hold->wait();
        }
        StubPredictor::setValues(v);
    }

    forecast_test::Latch* onStart = nullptr;
    forecast_test::Latch* hold = nullptr;
    bool held = false;
};

// Asks for a stop in the third turn of the event loop, once the fourth
// variant has started on its worker.
class StopInTheThirdTurn : public RecordingSettings
{
  public:
    // After the third gauge is recorded, this waits until the fourth variant has begun. It then
    // sets stopRequested and opens stop, which releases every held worker.
    void watchGUI() override
    {
        RecordingSettings::watchGUI();
        if (gauges.size() == 3) {
            fourthStarted.wait();
            stopRequested = true;
            stop.open();
        }
    }
    forecast_test::Latch stop, fourthStarted;
};

} // namespace

// That no variant starts once the loop has seen the stop is the runner's
// guarantee (RunInUnits); here the results of such a run.
TEST(SerieAnalyzerOnThreads, AStopKeepsEveryFinishedVariantAndLeavesTheRestUntouched)
{
    StopInTheThirdTurn settings;
    settings.nValidation = 18;
    settings.nTesting = 0;
    SerieAnalyzer analyzer(&settings);
    // Four variants of their own, then units of five whose variants hold
    // their workers until the stop.
    std::vector<HeldStub*> stubs;
    // Variants 0 to 3 get units 0 to 3. Variants 4 to 43 fall into units 4 to 11 by 4 + (i − 4) /
    // 5, so variant 9, for example, goes into unit 5.
    for (unsigned i = 0; i < 44; ++i) {
        // Factors 1.00, 1.01, … give each variant a distinct, known error.
        auto* p = new HeldStub("v" + std::to_string(i), 1.0 + 0.01 * i);
        if (i == 3)
            p->onStart = &settings.fourthStarted;
        if (i >= 4)
            p->hold = &settings.stop;
        stubs.push_back(p);
        analyzer.addPredictor(yasper::ptr<Predictor>(p), p->name, i < 4 ? i : 4 + (i - 4) / 5);
    }
    analyzer.analyzeSerieOld(ramp(60), 4);

    // Four worker threads run the 44 variants, but only the three gauges before the stop are
    // reported.
    EXPECT_EQ(settings.gauges, (std::vector<std::pair<int, int>>{{0, 44}, {1, 44}, {2, 44}}));
    unsigned computedCount = 0;
    for (unsigned i = 0; i < stubs.size(); ++i) {
        HeldStub* p = stubs[i];
        const bool started = !p->valuesSet.empty();
        const auto entry = std::find_if(analyzer.variantResults.begin(), analyzer.variantResults.end(),
                                        [&](const AnalyseInfo& r) { return r.variant.get() == p; });
        ASSERT_NE(entry, analyzer.variantResults.end());
        // A variant either ran to its end, the fourth one too although the
        // loop never reported it, or was never touched.
        if (started) {
            ++computedCount;
            // A started variant that had a hold must have been let through by its latch.
            EXPECT_TRUE(p->held || !p->hold) << i;
            EXPECT_EQ(p->asked.size(), 18u) << i;
            // The relative error formula: factor 1.05, for example, gives 0.05 / 1.025.
            EXPECT_NEAR(entry->validationError, std::fabs(1 - p->factor) / ((1 + p->factor) / 2), 1e-12) << i;
        } else {
            EXPECT_EQ(entry->validationError, -1.0) << i;
        }
        if (i < 4) {
            EXPECT_TRUE(started) << i;
        }
    }
    // The computed ones lead the sorted list.
    for (unsigned i = 0; i < analyzer.variantResults.size(); ++i)
        EXPECT_EQ(computed(analyzer.variantResults[i].validationError), i < computedCount) << i;
    // The judged count holds what the workers finished after the stop,
    // which the loop never reported.
    EXPECT_EQ(analyzer.judged, computedCount);
    // More than three shows that the fourth variant's finish, never reported by the loop, is
    // counted.
    EXPECT_GT(analyzer.judged, 3u);
}

TEST(SerieAnalyzerOnThreads, FailingVariantsAreDroppedAsOnOneThread)
{
    struct Outcome {
        std::vector<std::string> order;
        std::vector<double> validation, testing;
        std::vector<std::pair<int, int>> gauges;
        std::string firstFailure;
    };
    const auto run = [](unsigned threads) {
        Fixture f(18, 6);
        for (int i = 0; i < 12; ++i) {
            // Of twelve variants, p1, p5 and p9 fail learning and p2, p6 and p10 fail testing. The
            // factors repeat with period 5, so errors tie.
            StubPredictor* p = f.add("p" + std::to_string(i), 1.0 + 0.1 * (i % 5));
            if (i % 4 == 1)
                p->failWhenPreparedOn = 36;
            if (i % 4 == 2)
                p->failWhenPreparedOn = 54;
        }
        f.analyzer.analyzeSerieOld(ramp(60), threads);
        Outcome o{f.order(), {}, {}, f.settings.gauges, f.analyzer.firstFailure};
        for (const AnalyseInfo& r : f.analyzer.variantResults) {
            o.validation.push_back(r.validationError);
            o.testing.push_back(r.testingError);
        }
        return o;
    };
    const Outcome one = run(1);
    // firstFailure keeps the message of p1's learning failure, the first failure in list order.
    EXPECT_EQ(one.firstFailure, "learning failed");
    // The three learning failures tie at -1 and -1 and keep their list order, so p9 comes last.
    EXPECT_EQ(one.order.back(), "p9");
    for (unsigned threads : {2u, 5u}) {
        const Outcome many = run(threads);
        // Order, every error, the gauges and the first failure must equal those of the
        // single-threaded run exactly.
        EXPECT_EQ(many.order, one.order) << threads;
        EXPECT_EQ(many.validation, one.validation) << threads;
        EXPECT_EQ(many.testing, one.testing) << threads;
        EXPECT_EQ(many.gauges, one.gauges) << threads;
        EXPECT_EQ(many.firstFailure, one.firstFailure) << threads;
    }
}

namespace
{
// Fails with its own message, after another latch has opened.
class LateFailure : public StubPredictor
{
  public:
    LateFailure(std::string name, forecast_test::Latch* before, forecast_test::Latch* after)
        : StubPredictor(name, ramp(60)), before(before), after(after)
    {
    }
    // Waits on before, opens after, then throws. Linking two of these decides which one fails
    // first in time.
    void getReady() override
    {
        if (before)
            before->wait();
        if (after)
            after->open();
        throw std::runtime_error(name + " failed");
    }
    forecast_test::Latch* before;
    forecast_test::Latch* after;
};

// Its values cannot even be set: a failure outside the variant's guard.
class Unsettable : public StubPredictor
{
  public:
    Unsettable() : StubPredictor("unsettable", ramp(60)) {}
    void setValues(wexal::SerieValues) override { throw std::runtime_error("cannot take values"); }
};
} // namespace

TEST(SerieAnalyzerOnThreads, TheFirstFailureIsTheFirstVariantsInListOrder)
{
    // The second variant fails first in time.
    forecast_test::Latch secondFailed;
    Fixture f(18, 0);
    // first waits for secondFailed, which second opens just before it throws, so second fails
    // earlier. firstFailure must still name first.
    f.analyzer.addPredictor(yasper::make_ptr<LateFailure>("first", &secondFailed, nullptr), "first");
    f.analyzer.addPredictor(yasper::make_ptr<LateFailure>("second", nullptr, &secondFailed), "second");
    f.add("good", 1.0);
    f.analyzer.analyzeSerieOld(ramp(60), 3);
    EXPECT_EQ(f.analyzer.firstFailure, "first failed");
    // Both failures sort after good and keep their list order.
    EXPECT_EQ(f.order(), (std::vector<std::string>{"good", "first", "second"}));
}

TEST(SerieAnalyzerOnThreads, AFailureOutsideAVariantsGuardReachesTheCallerAtItsPlace)
{
    for (unsigned threads : {1u, 4u}) {
        Fixture f(18, 0);
        for (int i = 0; i < 3; ++i)
            f.add("before" + std::to_string(i), 1.0);
        // The variant that cannot take values stands fourth, at index 3.
        f.analyzer.addPredictor(yasper::make_ptr<Unsettable>(), "unsettable");
        for (int i = 0; i < 3; ++i)
            f.add("after" + std::to_string(i), 1.0);
        // Its setValues error leaves the run with its own message, on one thread and on four
        // alike.
        try {
            f.analyzer.analyzeSerieOld(ramp(60), threads);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "cannot take values") << threads;
        }
        // Progress is reported for indices 0, 1 and 2 only, the variants before the failing one,
        // whatever the thread count.
        EXPECT_EQ(f.settings.gauges, (std::vector<std::pair<int, int>>{{0, 7}, {1, 7}, {2, 7}})) << threads;
    }
}

TEST(SerieAnalyzerOnThreads, AStopAskedForBeforeTheRunLeavesItTheFirstVariantAlone)
{
    Fixture f(18, 0);
    std::vector<StubPredictor*> stubs;
    for (int i = 0; i < 12; ++i)
        stubs.push_back(f.add("p" + std::to_string(i), 1.0));
    // With a stop already requested, the first variant still runs once and reports gauge 0; with
    // no testing part that is one setValues. No other variant starts.
    f.settings.stopRequested = true;
    f.analyzer.analyzeSerieOld(ramp(60), 4);
    EXPECT_EQ(f.settings.gauges, (std::vector<std::pair<int, int>>{{0, 12}}));
    EXPECT_EQ(stubs[0]->valuesSet.size(), 1u);
    for (int i = 1; i < 12; ++i)
        EXPECT_TRUE(stubs[i]->valuesSet.empty()) << i;
}
