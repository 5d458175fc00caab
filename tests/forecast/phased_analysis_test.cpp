// The phased analysis end to end on the airline passengers series, its
// testing step and its guards, and the saving of a linguistic predictor's
// rule base.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <locale>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "forecast/data_analyzer.h"
#include "forecast/linguistic_predictor.h"
#include "forecast/predictor_variable.h"
#include "forecast/select.h"
#include "forecast/serie_analyzer.h"
#include "forecast/variable_array.h"
#include "fuzzy/syntax_error.h"
#include "numeric/formatting.h"
#include "numeric/serie_helpers.h"
#include "rulebase/rulebase.h"
#include "tests/forecast/forecast_test_support.h"
#include "tests/forecast/result_lines.h"
#include "tests/forecast/synthetic_series.h"
#include "tests/forecast/window_defaults.h"
#include "tests/support/stream_capture.h"
#include "tests/support/temp_folder.h"

using namespace wexal;
using forecast_test::apply_window_defaults;
using forecast_test::comma_values;
using forecast_test::lines_of;
using forecast_test::QuietSettings;
using forecast_test::RecordingSettings;
using forecast_test::StubPredictor;

namespace fs = std::filesystem;

namespace
{

// The engine's log and standard output, kept while the object lives.
struct Quiet {
    // Each member captures its stream from construction to destruction, so a Quiet's scope decides
    // which output is checked.
    StreamCapture log{std::clog};
    StreamCapture out{std::cout};
};

std::string airpassengers(const TempFolder& dir)
{
    const std::string path = dir.file("airpassengers.txt");
    // The analysis writes path + "_best.txt" beside its input, so the shared data file is copied
    // into the temporary folder first.
    fs::copy_file(std::string(KELVARO_TEST_DATA) + "/airpassengers.txt", path);
    return path;
}

} // namespace

TEST(PhasedAnalysis, AirlinePassengersWithWindowDefaults)
{
    TempFolder dir;
    const std::string path = airpassengers(dir);
    QuietSettings s;
    apply_window_defaults(s);
    std::string log;
    std::unique_ptr<DataAnalyzer> a;
    {
        // Output from the constructor is captured apart, so it stays out of the log checked below.
        Quiet quiet;
        a = std::make_unique<DataAnalyzer>(&s, 12);
    }
    {
        Quiet quiet;
        a->phaseAnalyze(path);
        log = quiet.log.text();
        EXPECT_EQ(quiet.out.text(), "\n");
    }
    ASSERT_EQ(a->analysedSeries.size(), 1u);
    const SerieInfo& info = a->analysedSeries[0];
    EXPECT_EQ(info.serieName, "AirPassengers");
    // Five variants, matching the log's five best trend predictors whose seasons are optimized.
    ASSERT_EQ(info.variantResults.size(), 5u);
    for (const AnalyseInfo& r : info.variantResults) {
        EXPECT_TRUE(std::isfinite(r.validationError)) << r.predictorName();
        EXPECT_GE(r.validationError, 0.0);
        // -1 marks a variant that was not tested, as when there is no testing part.
        EXPECT_EQ(r.testingError, -1.0);
        EXPECT_EQ(r.predictorName().rfind("Trend-Season{", 0), 0u) << r.predictorName();
    }
    // is_sorted uses AnalyseInfo's operator<, so the list must already be in ranked order.
    EXPECT_TRUE(std::is_sorted(info.variantResults.begin(), info.variantResults.end()));
    EXPECT_NE(log.find("\nnumber of component predictors: 196\n"), std::string::npos);
    EXPECT_NE(log.find("\noptimizing seasonal components of 5 best trend predictors\n"), std::string::npos);
    EXPECT_NE(log.find("\n5:\toptimizing seasons for: "), std::string::npos);

    // The variant of the first entry is described as analyze describes its
    // best: the same eleven lines.
    const doubleVector& v = info.serieData.getValues();
    const std::vector<std::string> lines = lines_of(path + "_best.txt");
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "AirPassengers: ");
    std::ostringstream error;
    // The classic locale makes the error print in the same number form the file uses.
    error.imbue(std::locale::classic());
    error << info.variantResults[0].validationError << "(validation)";
    EXPECT_EQ(lines[1], error.str());
    // 144 values: 126 to learn from and 18 to validate, so the 18 forecasts cover values 145 to
    // 162.
    EXPECT_EQ(lines[2], "original data from 1 to 126: ");
    EXPECT_EQ(comma_values(lines[3]), doubleVector(v.begin(), v.begin() + 126));
    EXPECT_EQ(lines[5], "original validation data from 127 to 144: ");
    EXPECT_EQ(comma_values(lines[6]), doubleVector(v.begin() + 126, v.end()));
    EXPECT_EQ(lines[8], "predicted data from 145 to 162: ");
    const doubleVector forecasts = comma_values(lines[9]);
    ASSERT_EQ(forecasts.size(), 18u);
    for (double f : forecasts)
        EXPECT_TRUE(f > 300 && f < 900) << f;

    // The same variant, asked again, forecasts the validation part with the
    // error it was kept with.
    const yasper::ptr<Predictor> first = info.variantResults[0].variant;
    // Setting the learning part again and forecasting positions 126 .. 143 must repeat the
    // validation error kept for this entry.
    first->setValues(doubleVector(v.begin(), v.begin() + 126));
    EXPECT_NEAR(relative_distance(doubleVector(v.begin() + 126, v.end()), select_ptr(first, 126, 144, 1)),
                info.variantResults[0].validationError, 1e-12);

    std::ostringstream report;
    {
        Quiet quiet;
        a->report(report);
    }
    // A heading, a rule, five variants and a blank line.
    std::istringstream reportLines(report.str());
    int count = 0;
    for (std::string line; std::getline(reportLines, line);)
        count += line.rfind("validation error: ", 0) == 0;
    EXPECT_EQ(count, 5);
}

// Stop as in the one-phase analysis: the search ends after the predictor
// whose report saw it, and the season search, which finds the flag still
// set, judges its first variant alone; the one variant is written.
TEST(PhasedAnalysis, AStopEndsBothSearchesAndTheVariantFoundIsWritten)
{
    struct Outcome {
        std::vector<std::pair<int, int>> gauges;
        std::vector<std::string> names;
        std::vector<double> errors;
        std::vector<std::string> best;
    };
    const auto run = [](unsigned threads) {
        TempFolder dir;
        const std::string path = airpassengers(dir);
        // The expected gauges are ten reports of (i, 196) from the predictor search, then a single
        // (0, 8) from the season search.
        RecordingSettings s(10);
        apply_window_defaults(s);
        Quiet quiet;
        DataAnalyzer a(&s, 12);
        a.threads = threads;
        a.phaseAnalyze(path);
        Outcome o{s.gauges, {}, {}, lines_of(path + "_best.txt")};
        for (const AnalyseInfo& r : a.analysedSeries.at(0).variantResults) {
            o.names.push_back(r.predictorName());
            o.errors.push_back(r.validationError);
        }
        return o;
    };
    const Outcome one = run(1);
    std::vector<std::pair<int, int>> gauges;
    for (int i = 0; i < 10; ++i)
        gauges.emplace_back(i, 196);
    gauges.emplace_back(0, 8);
    EXPECT_EQ(one.gauges, gauges);
    ASSERT_EQ(one.names.size(), 1u);
    // The found name must end with the 14 characters "Stationary(1)}".
    EXPECT_EQ(one.names[0].find("Stationary(1)}"), one.names[0].size() - 14) << one.names[0];
    EXPECT_EQ(one.best.size(), 11u);
    // Eight threads must give the same reports, variants, errors and file as one thread.
    const Outcome eight = run(8);
    EXPECT_EQ(eight.gauges, one.gauges);
    EXPECT_EQ(eight.names, one.names);
    EXPECT_EQ(eight.errors, one.errors);
    EXPECT_EQ(eight.best, one.best);
}

// Sixty monthly values with twelve to validate: 48 learning values give
// eight components, too few for some predictors at a longer horizon.
TEST(PhasedAnalysis, AShortSeriesLeavesOutThePredictorsThatCannotLearn)
{
    TempFolder dir;
    const std::string path = dir.write("short.txt", forecast_test::synthetic_series_file(60));
    QuietSettings s;
    apply_window_defaults(s);
    // 60 - 12 leaves 48 learning values.
    s.nValidation = 12;
    std::string log;
    std::unique_ptr<DataAnalyzer> a;
    {
        Quiet quiet;
        a = std::make_unique<DataAnalyzer>(&s, 12);
        a->phaseAnalyze(path);
        log = quiet.log.text();
    }
    ASSERT_EQ(a->analysedSeries.size(), 1u);
    const SerieInfo& info = a->analysedSeries[0];
    ASSERT_EQ(info.variantResults.size(), 5u);
    for (const AnalyseInfo& r : info.variantResults)
        EXPECT_TRUE(computed(r.validationError)) << r.predictorName();
    // At least one predictor failed the way a constant series fails when it learns.
    EXPECT_NE(log.find(" cannot be validated: Universe cannot be empty\n"), std::string::npos);
    EXPECT_EQ(lines_of(path + "_best.txt").size(), 11u);
}

TEST(PhasedAnalysis, WhenNoPredictorCanLearnItFailsWithTheReasonAndWritesNothing)
{
    TempFolder dir;
    // Sixty equal values: the error below shows that every one of the 196 predictors failed while
    // learning.
    std::string flat = "Flat\n";
    for (int i = 0; i < 60; ++i)
        flat += "5\n";
    const std::string path = dir.write("flat.txt", flat);
    QuietSettings s;
    apply_window_defaults(s);
    s.nValidation = 12;
    Quiet quiet;
    DataAnalyzer a(&s, 12);
    try {
        a.phaseAnalyze(path);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "None of the 196 predictors could be validated; the first failed: Universe cannot be "
                     "empty.");
    }
    // The failure leaves neither a result entry nor a result file.
    EXPECT_TRUE(a.analysedSeries.empty());
    EXPECT_FALSE(fs::exists(path + "_best.txt"));
}

// Twenty values: 13 to learn from, 4 to validate and 3 to test on.
class PhasedTesting : public ::testing::Test
{
  protected:
    PhasedTesting()
    {
        apply_window_defaults(s);
        s.nValidation = 4;
        s.nTesting = 3;
        // 20 values less 4 to validate and 3 to test leaves the 13 to learn from.
        results.initializeData(truth);
    }
    QuietSettings s;
    const doubleVector truth = forecast_test::ramp(20);
    SerieAnalyzer results{&s};
};

TEST_F(PhasedTesting, ATestingPartIsJudgedAfterTheValidationPart)
{
    // The third argument scales the stub's forecasts: exact returns the truth, off returns it
    // times 1.1. The raw pointers are kept only for comparing; the yasper::ptr in the list holds
    // them.
    auto* exact = new StubPredictor("exact", truth, 1.0);
    auto* off = new StubPredictor("off", truth, 1.1);
    std::vector<TrendSeasonValidationInfo> list;
    // The second number becomes the entry's validation error, as the checks below show.
    list.emplace_back(yasper::ptr<Predictor>(exact), 0.5, 0.1);
    list.emplace_back(yasper::ptr<Predictor>(off), 0.2, 0.3);
    Quiet quiet;
    results.testPredictors(list);
    ASSERT_EQ(results.variantResults.size(), 2u);
    // Tested in list order, kept in the order of their validation errors as
    // given, so that the first entry is the best.
    EXPECT_EQ(results.variantResults[0].variant.get(), off);
    EXPECT_EQ(results.variantResults[0].validationError, 0.2);
    EXPECT_EQ(results.variantResults[1].variant.get(), exact);
    EXPECT_EQ(results.variantResults[1].validationError, 0.5);
    EXPECT_EQ(results.bestEntry(), &results.variantResults[0]);
    // The forecasts of values 18 .. 20 after learning from the first 17.
    EXPECT_EQ(exact->valuesSet.back().size(), 17u);
    EXPECT_EQ(exact->asked, (std::vector<unsigned>{17, 18, 19}));
    EXPECT_EQ(results.variantResults[1].testingError, 0.0);
    EXPECT_DOUBLE_EQ(results.variantResults[0].testingError,
                     relative_distance(doubleVector{18, 19, 20}, doubleVector{18 * 1.1, 19 * 1.1, 20 * 1.1}));
    std::ostringstream want;
    want << "\ntesting exact testing error: 0\ntesting off testing error: "
         << results.variantResults[0].testingError << "\n";
    // Each tested variant logs one line, in list order.
    EXPECT_EQ(quiet.log.text(), want.str());
}

TEST(PhasedAnalysis, WithoutATestingPartNothingIsForecast)
{
    QuietSettings s;
    apply_window_defaults(s);
    s.nValidation = 4;
    const doubleVector truth = forecast_test::ramp(20);
    SerieAnalyzer results(&s);
    results.initializeData(truth);
    auto* stub = new StubPredictor("stub", truth);
    Quiet quiet;
    results.testPredictors({TrendSeasonValidationInfo(yasper::ptr<Predictor>(stub), 0.5, 0.1)});
    ASSERT_EQ(results.variantResults.size(), 1u);
    EXPECT_EQ(results.variantResults[0].testingError, -1.0);
    // With no testing part, a variant is kept with testing error -1 and is never asked for a
    // forecast or logged.
    EXPECT_TRUE(stub->asked.empty());
    EXPECT_EQ(quiet.log.text(), "");
    // An empty list has nothing to rank and throws.
    EXPECT_THROW(results.testPredictors({}), std::invalid_argument);
}

TEST_F(PhasedTesting, AVariantWhoseTestingFailsKeepsItsValidationErrorAndGoesLast)
{
    auto* brittle = new StubPredictor("brittle", truth);
    // It learns from the learning and validation values before its testing.
    brittle->failWhenPreparedOn = 17;
    Quiet quiet;
    results.testPredictors(
        {TrendSeasonValidationInfo(yasper::ptr<Predictor>(brittle), 0.1, 0.1),
         TrendSeasonValidationInfo(yasper::ptr<Predictor>(new StubPredictor("fine", truth)), 0.2, 0.1)});
    ASSERT_EQ(results.variantResults.size(), 2u);
    // As in the one-phase analysis, a failed testing ranks after every
    // working one, whatever its validation error.
    EXPECT_EQ(results.variantResults[0].predictorName(), "fine");
    EXPECT_EQ(results.variantResults[0].testingError, 0.0);
    EXPECT_EQ(results.variantResults[1].variant.get(), brittle);
    EXPECT_EQ(results.variantResults[1].validationError, 0.1);
    EXPECT_EQ(results.variantResults[1].testingError, -1.0);
    // firstFailure holds the message of the first failure.
    EXPECT_EQ(results.firstFailure, "learning failed");
    EXPECT_EQ(quiet.log.text(),
              "\ntesting brittle cannot be tested: learning failed\ntesting fine testing error: 0\n");
}

TEST(PhasedAnalysis, FailuresReachTheCallerAndWriteNothing)
{
    struct Case {
        const char* label;
        int validation, testing, baseWidth;
    } const cases[] = {
        {"validation and testing longer than the series", 100, 50, 12},
        {"no learning values left", 100, 44, 12},
        {"a zero base width", 18, 0, 0},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        const std::string path = airpassengers(dir);
        QuietSettings s;
        apply_window_defaults(s);
        s.nValidation = c.validation;
        s.nTesting = c.testing;
        s.baseWidth = c.baseWidth;
        Quiet quiet;
        DataAnalyzer a(&s, 12);
        // Whatever the error, no result file or entry may be left behind.
        EXPECT_ANY_THROW(a.phaseAnalyze(path)) << c.label;
        EXPECT_FALSE(fs::exists(path + "_best.txt")) << c.label;
        EXPECT_TRUE(a.analysedSeries.empty()) << c.label;
    }
}

TEST(PhasedAnalysis, TheSizesAreTakenAtTheStart)
{
    // A testing part asked for after the run has started does not reach the
    // result file: it is written with the sizes the analysis began with.
    class Refilling : public QuietSettings
    {
      public:
        // watchGUI is called during the run; the file below must still use the sizes read at the
        // start.
        void watchGUI() override { nTesting = 12; }
    };
    TempFolder dir;
    const std::string path = airpassengers(dir);
    Refilling s;
    apply_window_defaults(s);
    // Without independent linguistic predictors and with at most two of each input kind, the
    // search is smaller; only the written ranges are checked.
    s.useIndepLing = false;
    s.maxValues = s.maxDiffs = s.maxDiffs2 = 2;
    {
        Quiet quiet;
        DataAnalyzer a(&s, 12);
        a.phaseAnalyze(path);
    }
    const std::vector<std::string> lines = lines_of(path + "_best.txt");
    ASSERT_EQ(lines.size(), 11u);
    // The forecasts still begin at 145, right after the 144 values, as without the testing part
    // set during the run.
    EXPECT_EQ(lines[8], "predicted data from 145 to 162: ");
}

namespace
{

// Works in a temporary folder, since the learning matrix goes to the
// working directory.
struct InFolder {
    TempFolder dir;
    WorkingFolder working{dir.path()};
};

doubleVector season_values(unsigned n)
{
    doubleVector v(n);
    for (unsigned t = 0; t < n; ++t)
        v[t] = 20 + 0.25 * t + 6 * std::sin(t * 0.5236) + (t % 3);
    return v;
}

std::unique_ptr<LinguisticPredictor> learned_predictor()
{
    VariableArray inputs;
    inputs.addVariable(yasper::make_ptr<ValueVar>(0));
    inputs.addVariable(yasper::make_ptr<DifferenceVar>(0, 1, 1));
    auto p = std::make_unique<LinguisticPredictor>(season_values(60), inputs, yasper::make_ptr<ValueVar>(1));
    (*p)[60]; // the first forecast prepares it
    return p;
}

} // namespace

TEST(SaveRuleBase, TheFileReadsBackAsTheSameBaseAndTheMatrixBesideIt)
{
    InFolder folder;
    std::unique_ptr<LinguisticPredictor> p = learned_predictor();
    yasper::ptr<CRuleBase> rb = p->getRuleBase();
    ASSERT_FALSE(rb.isNull());
    std::string path = folder.dir.file("learned.rb");
    // Besides the rule base at path, it writes the learning matrix as values.txt in the working
    // folder.
    p->saveRuleBase(path.data());

    std::unique_ptr<CRuleBase> back;
    try {
        // The reading constructor reports errors by throwing an ESyntax pointer; the unique_ptr
        // below takes it so the thrown object is deleted.
        back = std::make_unique<CRuleBase>(path.data());
    } catch (ESyntax* e) {
        std::unique_ptr<ESyntax> error(e);
        FAIL() << e->m_message;
    }
    ASSERT_EQ(back->nRules(), rb->nRules());
    for (int r = 0; r < rb->nRules(); ++r)
        EXPECT_STREQ(back->getSucExpression(0, r), rb->getSucExpression(0, r));
    // Written again, the read base gives the same file.
    std::string again = folder.dir.file("again.rb");
    // savetofile returns 0 when it writes.
    ASSERT_EQ(back->savetofile(again.data()), 0);
    std::ifstream first(path), second(again);
    std::stringstream a, b;
    a << first.rdbuf();
    b << second.rdbuf();
    // Identical text shows that reading a saved file and saving it again gives back the same file.
    EXPECT_EQ(a.str(), b.str());
    ASSERT_EQ(back->nAntVar(), 2);
    // A 7 by 7 grid over both inputs' contexts, with a and b from 0 to 6 as fractions of each
    // range.
    for (int a = 0; a <= 6; ++a)
        for (int b = 0; b <= 6; ++b) {
            double x[2], y[2];
            for (int i = 0; i < 2; ++i) {
                const double lo = rb->getVarContextLow(i), hi = rb->getVarContextHigh(i);
                x[i] = y[i] = lo + (hi - lo) * (i == 0 ? a : b) / 6;
            }
            // The file keeps six digits of every bound, so the sample grid
            // of the read base may sit a little apart: at most one step.
            const double step =
                (rb->getVarContextHigh(-1) - rb->getVarContextLow(-1)) / (rb->getVarDisc(-1) - 1);
            EXPECT_NEAR(back->doInference(y), rb->doInference(x), 1.01 * step) << a << " " << b;
        }

    // One row per line (three numbers each, under the four of a line), in
    // the classic number form.
    const doubleMatrix matrix = p->getLearningMatrix();
    const std::vector<std::string> lines = lines_of(folder.dir.file("values.txt"));
    ASSERT_EQ(lines.size(), matrix.rows());
    for (std::size_t r = 0; r < matrix.rows(); ++r) {
        std::istringstream in(lines[r]);
        in.imbue(std::locale::classic());
        std::vector<double> row;
        for (double x; in >> x;)
            row.push_back(x);
        ASSERT_EQ(row.size(), matrix.cols()) << lines[r];
        for (std::size_t c = 0; c < matrix.cols(); ++c)
            EXPECT_NEAR(row[c], matrix(r, c), 1e-5 * std::fabs(matrix(r, c)) + 1e-9) << r << "," << c;
    }
}

TEST(SaveRuleBase, WithoutARuleBaseNothingIsWritten)
{
    InFolder folder;
    VariableArray inputs;
    inputs.addVariable(yasper::make_ptr<ValueVar>(0));
    LinguisticPredictor p(season_values(30), inputs, yasper::make_ptr<ValueVar>(1));
    std::string path = folder.dir.file("none.rb");
    // Without a forecast there is no rule base: the call neither throws nor writes either file.
    p.saveRuleBase(path.data());
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(folder.dir.file("values.txt")));
}

TEST(SaveRuleBase, AFileThatCannotBeWrittenIsReported)
{
    InFolder folder;
    std::unique_ptr<LinguisticPredictor> p = learned_predictor();
    std::string nowhere = folder.dir.file("no/such/folder/x.rb");
    // A missing folder is reported as runtime_error rather than ignored.
    EXPECT_THROW(p->saveRuleBase(nowhere.data()), std::runtime_error);
    // The learning matrix cannot go where a folder stands.
    fs::create_directory(folder.dir.file("values.txt"));
    std::string path = folder.dir.file("ok.rb");
    // ok.rb itself can be written, but the learning matrix cannot, and that failure also throws.
    EXPECT_THROW(p->saveRuleBase(path.data()), std::runtime_error);
}
