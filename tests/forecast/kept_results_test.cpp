// What an analysis keeps: every variant holds the one copy of the series
// part it was last given, its trend producer shares it, and a kept variant
// still serves the window's later steps exactly as a fresh one does.

#include "forecast/data_analyzer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "forecast/select.h"
#include "forecast/trend_season_serie.h"
#include "tests/forecast/synthetic_series.h"
#include "tests/forecast/window_defaults.h"
#include "tests/support/stream_capture.h"
#include "tests/support/temp_folder.h"

using namespace wexal;

namespace
{

// The window's defaults over fewer input combinations and seasons: 112
// variants of all four linguistic kinds and both decompositions.
void apply_small_defaults(Settings& s)
{
    forecast_test::apply_window_defaults(s);
    s.maxValues = 2;
    s.maxDiffs = 1;
    s.maxDiffs2 = 1;
    s.maxDimension = 3;
    s.maxFreeSeasons = 2;
}

// Through the constant form, which leaves shared values shared.
const doubleVector& values_of(const Serie& s) { return s.getValues(); }
const double* storage(const Serie& s) { return s.getValues().data(); }

// Analyses the synthetic series of n values and keeps the analyser.
class Analysis
{
  public:
    Analysis(unsigned n, int testing, unsigned threads)
    {
        apply_small_defaults(settings);
        settings.nTesting = testing;
        const std::string path = folder.write("synthetic.txt", forecast_test::synthetic_series_file(n));
        const StreamCapture log(std::clog);
        const StreamCapture dots(std::cout);
        analyzer = std::make_unique<DataAnalyzer>(&settings, 12);
        analyzer->threads = threads;
        analyzer->analyze(path);
    }

    forecast_test::QuietSettings settings;
    TempFolder folder{"kelvaro-kept"};
    std::unique_ptr<DataAnalyzer> analyzer;
};

struct Case {
    int testing;
    unsigned threads;
};

class KeptResults : public ::testing::TestWithParam<Case>
{
};

} // namespace

TEST_P(KeptResults, EveryVariantAndItsTrendHoldTheRunsOneCopyOfTheLastPart)
{
    const Case c = GetParam();
    const Analysis run(240, c.testing, c.threads);
    const SerieInfo& info = run.analyzer->analysedSeries.at(0);
    ASSERT_EQ(info.variantResults.size(), 112u);
    const unsigned m = static_cast<unsigned>(info.learnValues.size());
    const unsigned V = static_cast<unsigned>(info.validationValues.size());
    const doubleVector& series = run.analyzer->serieValues;
    const doubleVector learning(series.begin(), series.begin() + m);
    const doubleVector learningAndValidation(series.begin(), series.begin() + m + V);

    // The result file's forecast left the whole series in the best variant.
    const AnalyseInfo* best = info.bestEntry();
    EXPECT_EQ(values_of(*best->variant), series);
    // A variant that failed its validation was never given learning plus
    // validation.
    const double* learningCopy = nullptr;
    const double* secondCopy = nullptr;
    unsigned tested = 0;
    for (const AnalyseInfo& r : info.variantResults) {
        if (&r == best)
            continue;
        const bool second = c.testing > 0 && computed(r.validationError);
        tested += second;
        const double*& copy = second ? secondCopy : learningCopy;
        if (!copy)
            copy = storage(*r.variant);
        EXPECT_EQ(storage(*r.variant), copy) << r.predictorName();
        EXPECT_EQ(values_of(*r.variant), second ? learningAndValidation : learning) << r.predictorName();
        const auto composed = yasper::dynamic_ptr_cast<TrendSeasonSerie>(r.variant);
        ASSERT_TRUE(composed) << r.predictorName();
        // A variant that failed would prepare again.
        if (computed(r.validationError)) {
            EXPECT_EQ(storage(*composed->getTrend()), copy) << r.predictorName();
        }
    }
    EXPECT_EQ(tested > 0, c.testing > 0);
    EXPECT_NE(c.testing > 0 ? secondCopy : learningCopy, nullptr);
}

INSTANTIATE_TEST_SUITE_P(TestingPartAndThreads, KeptResults,
                         ::testing::Values(Case{0, 1}, Case{0, 4}, Case{6, 1}, Case{6, 4}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return "Testing" + std::to_string(info.param.testing) + "Threads" +
                                    std::to_string(info.param.threads);
                         });

namespace
{

// What the window asks of a variant it draws, in its order.
struct WindowSteps {
    doubleVector fit, forecast, trend;
    std::string description;
};

WindowSteps window_steps(const yasper::ptr<Predictor>& variant, const doubleVector& learning,
                         const doubleVector& series, unsigned F)
{
    const auto n = static_cast<unsigned>(series.size());
    WindowSteps s;
    variant->setValues(learning);
    s.fit = select_ptr(variant, 0, n, 1);
    s.description = variant->getDescription();
    variant->setValues(series);
    s.forecast = select_ptr(variant, n, n + F, 1);
    const auto composed = yasper::dynamic_ptr_cast<TrendSeasonSerie>(variant);
    s.trend = doubleVector(n + F);
    for (unsigned i = 0; i < n + F; ++i)
        s.trend[i] = composed->getTrend()->getTrendValue(i);
    return s;
}

bool same_bits(const doubleVector& a, const doubleVector& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

} // namespace

TEST(KeptResults, ServeTheWindowBitForBitAsFreshVariants)
{
    const Analysis run(240, 0, 4);
    const SerieInfo& info = run.analyzer->analysedSeries.at(0);
    const doubleVector& series = run.analyzer->serieValues;
    const auto F = static_cast<unsigned>(run.settings.nPrediction);

    // The same list, built anew and never analysed.
    forecast_test::QuietSettings settings;
    apply_small_defaults(settings);
    const StreamCapture log(std::clog);
    DataAnalyzer fresh(&settings, 12);
    std::map<std::string, yasper::ptr<Predictor>> byName;
    for (const AnalyseInfo& r : fresh.globalResults.variantResults)
        byName.emplace(r.predictorName(), r.variant);
    ASSERT_EQ(byName.size(), info.variantResults.size());

    // The window draws the best few; the others are there for a choice by
    // number, a save or a report.
    const std::size_t count = info.variantResults.size();
    for (const std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{2}, count / 2, count - 1}) {
        const AnalyseInfo& r = info.variantResults[i];
        const std::string name = r.predictorName();
        ASSERT_TRUE(computed(r.validationError)) << name;
        const WindowSteps kept = window_steps(r.variant, info.learnValues, series, F);
        const WindowSteps anew = window_steps(byName.at(name), info.learnValues, series, F);
        EXPECT_TRUE(same_bits(kept.fit, anew.fit)) << name;
        EXPECT_TRUE(same_bits(kept.forecast, anew.forecast)) << name;
        EXPECT_TRUE(same_bits(kept.trend, anew.trend)) << name;
        EXPECT_EQ(kept.description, anew.description) << name;
        EXPECT_EQ(kept.fit.size(), series.size());
        EXPECT_EQ(kept.forecast.size(), F);
    }
}
