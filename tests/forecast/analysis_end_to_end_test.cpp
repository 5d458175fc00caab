// One whole analysis with the window's defaults on a real series: the monthly
// international airline passenger totals 1949-1960.

#include "forecast/data_analyzer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "forecast/learned_rulebase_memo.h"
#include "numeric/formatting.h"
#include "numeric/serie_helpers.h"
#include "tests/forecast/result_lines.h"
#include "tests/forecast/window_defaults.h"
#include "tests/support/stream_capture.h"
#include "tests/support/temp_folder.h"

using namespace wexal;
using forecast_test::apply_window_defaults;
using forecast_test::comma_values;
using forecast_test::lines_of;
using forecast_test::QuietSettings;

TEST(AnalysisEndToEnd, AirlinePassengersWithWindowDefaults)
{
    const TempFolder dir("kelvaro-e2e");
    const std::string path = dir.file("airpassengers.txt");
    std::filesystem::copy_file(std::string(KELVARO_TEST_DATA) + "/airpassengers.txt", path);

    QuietSettings s;
    apply_window_defaults(s);
    DataAnalyzer a(&s, 12);
    ASSERT_EQ(a.globalResults.size(), 1568u);
    std::string log, dots;
    {
        const StreamCapture logCapture(std::clog);
        const StreamCapture dotsCapture(std::cout);
        a.analyze(path);
        log = logCapture.text();
        dots = dotsCapture.text();
    }

    ASSERT_EQ(a.analysedSeries.size(), 1u);
    const SerieInfo& info = a.analysedSeries[0];
    EXPECT_EQ(info.serieName, "AirPassengers");
    ASSERT_EQ(info.serieData.size(), 144u);
    ASSERT_EQ(info.variantResults.size(), 1568u);

    // Every computed error is finite and non-negative; a variant that failed
    // keeps -1 and sorts after all of them.
    unsigned computed = 0;
    bool failedSeen = false;
    for (const AnalyseInfo& r : info.variantResults) {
        EXPECT_EQ(r.testingError, -1.0);
        if (r.validationError == -1.0) {
            failedSeen = true;
            continue;
        }
        EXPECT_FALSE(failedSeen) << "a computed entry after a failed one";
        EXPECT_TRUE(std::isfinite(r.validationError)) << r.predictorName();
        EXPECT_GE(r.validationError, 0.0) << r.predictorName();
        ++computed;
    }
    EXPECT_GT(computed, 1568u / 2);

    // The seasonal-naive forecast of the 18 validation values repeats the
    // last season before them.
    const doubleVector& v = info.serieData.getValues();
    const unsigned m = 144 - 18;
    doubleVector naive(18), truth(18);
    for (unsigned h = 0; h < 18; ++h) {
        naive[h] = v[m - 12 + h % 12];
        truth[h] = v[m + h];
    }
    const double naiveError = relative_distance(truth, naive);
    EXPECT_NEAR(naiveError, 0.16, 0.005);
    const AnalyseInfo& best = info.variantResults[0];
    EXPECT_LT(best.validationError, naiveError) << best.predictorName();

    // The result file: name, error, learning and validation values, forecasts.
    const std::vector<std::string> lines = lines_of(path + "_best.txt");
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "AirPassengers: ");
    std::ostringstream error;
    error.imbue(std::locale::classic());
    error << best.validationError << "(validation)";
    EXPECT_EQ(lines[1], error.str());
    EXPECT_EQ(lines[2], "original data from 1 to 126: ");
    EXPECT_EQ(comma_values(lines[3]), doubleVector(v.begin(), v.begin() + 126));
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "original validation data from 127 to 144: ");
    EXPECT_EQ(comma_values(lines[6]), doubleVector(v.begin() + 126, v.end()));
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], "predicted data from 145 to 162: ");
    const doubleVector forecasts = comma_values(lines[9]);
    ASSERT_EQ(forecasts.size(), 18u);
    for (double f : forecasts)
        EXPECT_TRUE(std::isfinite(f) && f > 0.0) << lines[9];
    EXPECT_EQ(lines[10], "");

    EXPECT_NE(log.find("144 values have been read: 112 118 132"), std::string::npos);
    EXPECT_EQ(dots, std::string(1568, '.') + "\n");
}

// A batch reports every variant; the rule bases the analysis learned for
// them are not learned again for the descriptions. The report runs on the
// calling thread, so its learnings are counted here, after an analysis on
// several threads; the report is the one kept whole by the golden-file
// test.
TEST(AnalysisEndToEnd, TheReportLearnsNothingTheAnalysisLearned)
{
    const TempFolder dir("kelvaro-e2e");
    const std::string path = dir.file("airpassengers.txt");
    std::filesystem::copy_file(std::string(KELVARO_TEST_DATA) + "/airpassengers.txt", path);

    QuietSettings s;
    apply_window_defaults(s);
    s.maxValues = s.maxDiffs = s.maxDiffs2 = 1;
    s.minDimension = 1;
    s.maxDimension = 2;
    s.maxFreeSeasons = 2;
    DataAnalyzer a(&s, 12);
    a.threads = 4;
    const StreamCapture logCapture(std::clog);
    const StreamCapture dotsCapture(std::cout);
    a.analyze(path);

    std::ostringstream report;
    report.imbue(std::locale::classic());
    std::size_t calls = 0;
    const std::size_t before = rulebases_learned_here();
    a.report(report, [&](std::size_t done, std::size_t entries) {
        ++calls;
        EXPECT_EQ(done, calls);
        EXPECT_EQ(entries, 96u);
    });
    EXPECT_EQ(rulebases_learned_here(), before);
    EXPECT_EQ(calls, 96u);
    EXPECT_NE(report.str().find("Independent Linguistic[Linguistic[Rules count: "), std::string::npos);
}
