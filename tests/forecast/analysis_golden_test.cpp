// The outputs of the full default analysis and of the phased analysis, byte
// for byte, against files kept in tests/data/golden: the result file, the
// statistics line, the best forecast, every variant's validation error
// written with all its digits (the report's six digits would let a drift
// pass), and the report. The reports run to megabytes of rule listings, so
// their golden files hold one line per record instead: a 64-bit FNV-1a hash
// of the record's bytes, its line count and the start of its first line. The
// phased analysis logs every predictor it judges, so its log is kept too,
// with the temporary folder's path taken out.
// Any change of the engine that should leave results alone must keep them.
// Each series is analysed on one thread and on several: the outputs must not
// depend on the count.
//
// KELVARO_WRITE_GOLDEN=1 rewrites the kept files from the code as it is;
// only do that for a change that is meant to alter results.

#include "forecast/data_analyzer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/forecast/synthetic_series.h"
#include "tests/forecast/window_defaults.h"
#include "tests/support/stream_capture.h"
#include "tests/support/temp_folder.h"

using namespace wexal;

namespace
{

const std::string golden_dir = std::string(KELVARO_TEST_DATA) + "/golden";

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> split_lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Names the first line that differs instead of printing megabytes.
void expect_same_text(const std::string& expected, const std::string& actual, const std::string& what)
{
    if (expected == actual)
        return;
    const std::vector<std::string> e = split_lines(expected), a = split_lines(actual);
    std::size_t i = 0;
    while (i < e.size() && i < a.size() && e[i] == a[i])
        ++i;
    ADD_FAILURE() << what << " differs from its golden file at line " << i + 1 << " (expected " << e.size()
                  << " lines, got " << a.size() << ")\nexpected: " << (i < e.size() ? e[i] : "<end>")
                  << "\nactual:   " << (i < a.size() ? a[i] : "<end>");
}

std::uint64_t fnv1a(const std::string& text)
{
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// A record starts at each "validation error: " line; the title lines form
// the first one.
std::string report_digest(const std::string& report)
{
    std::vector<std::string> records(1);
    std::vector<std::size_t> lineCounts(1, 0);
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("validation error: ", 0) == 0) {
            records.emplace_back();
            lineCounts.push_back(0);
        }
        records.back() += line + "\n";
        ++lineCounts.back();
    }
    std::string digest;
    for (std::size_t i = 0; i < records.size(); ++i) {
        char head[40];
        std::snprintf(head, sizeof head, "%016llx %zu ", static_cast<unsigned long long>(fnv1a(records[i])),
                      lineCounts[i]);
        digest += head + records[i].substr(0, std::min<std::size_t>(records[i].find('\n'), 100)) + "\n";
    }
    return digest;
}

std::string full_digits(double x)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

struct Outputs {
    std::string best, report /* digest */, stats, prediction, errors;
    // Only kept for the phased analysis.
    std::string log;
};

enum class Road { full, phased };

std::string without(std::string text, const std::string& part)
{
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.replace(at, part.size(), "<folder>");
    return text;
}

Outputs analyse(const std::string& sourceFile, const std::string& fileName, unsigned threads,
                Road road = Road::full)
{
    const TempFolder folder("kelvaro-golden");
    const std::string path = folder.file(fileName);
    std::filesystem::copy_file(sourceFile, path);

    const StreamCapture log(std::clog);
    const StreamCapture dots(std::cout);
    forecast_test::QuietSettings s;
    forecast_test::apply_window_defaults(s);
    Outputs o;
    {
        DataAnalyzer a(&s, 12);
        a.threads = threads;
        if (road == Road::full)
            a.analyze(path);
        else
            a.phaseAnalyze(path);
        o.best = read_file(path + "_best.txt");

        // The streams a batch run hands over, with the separators it gives them.
        std::ostringstream report, stats, prediction;
        report.imbue(std::locale::classic());
        stats.imbue(std::locale::classic());
        prediction.imbue(std::locale::classic());
        a.report(report);
        a.writeStats(stats);
        a.writeBestPrediction(prediction);
        o.report = report_digest(report.str());
        o.stats = stats.str();
        o.prediction = prediction.str();

        std::string errors;
        for (const AnalyseInfo& r : a.analysedSeries.at(0).variantResults)
            errors += full_digits(r.validationError) + " " + r.predictorName() + "\n";
        o.errors = errors;
    }
    if (road == Road::phased)
        o.log = without(log.text(), folder.path().string());
    return o;
}

void check_against_golden(const std::string& series, const Outputs& o)
{
    std::vector<std::pair<std::string, const std::string*>> files = {
        {series + "_best.txt", &o.best},     {series + ".out.digest", &o.report},
        {series + "_stats.txt", &o.stats},   {series + "_prediction.txt", &o.prediction},
        {series + "_errors.txt", &o.errors},
    };
    if (!o.log.empty())
        files.emplace_back(series + "_log.txt", &o.log);
    const char* write = std::getenv("KELVARO_WRITE_GOLDEN");
    for (const auto& [name, text] : files) {
        const std::string path = golden_dir + "/" + name;
        if (write && std::string(write) == "1") {
            std::ofstream(path, std::ios::binary) << *text;
            continue;
        }
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        expect_same_text(read_file(path), *text, name);
    }
}

} // namespace

// One thread, and more threads than the machine may have, so that units
// wait for a worker and meet other units' leftovers on it.
class AnalysisGolden : public ::testing::TestWithParam<unsigned>
{
};

TEST_P(AnalysisGolden, AirlinePassengers)
{
    const Outputs o =
        analyse(std::string(KELVARO_TEST_DATA) + "/airpassengers.txt", "airpassengers.txt", GetParam());
    check_against_golden("airpassengers", o);
}

TEST_P(AnalysisGolden, SyntheticThousandValues)
{
    const std::string fixture = std::string(KELVARO_TEST_DATA) + "/synthetic1000.txt";
    // The benchmark generates this series; the fixture must be that series.
    ASSERT_EQ(read_file(fixture), forecast_test::synthetic_series_file(1000));
    const Outputs o = analyse(fixture, "synthetic1000.txt", GetParam());
    check_against_golden("synthetic1000", o);
}

// The phased analysis judges its predictors in units of its own: those over
// one input combination, and the season variants of one trend.
class PhasedAnalysisGolden : public ::testing::TestWithParam<unsigned>
{
};

TEST_P(PhasedAnalysisGolden, AirlinePassengers)
{
    const Outputs o = analyse(std::string(KELVARO_TEST_DATA) + "/airpassengers.txt", "airpassengers.txt",
                              GetParam(), Road::phased);
    check_against_golden("airpassengers_phased", o);
}

TEST_P(PhasedAnalysisGolden, SyntheticThousandValues)
{
    const Outputs o = analyse(std::string(KELVARO_TEST_DATA) + "/synthetic1000.txt", "synthetic1000.txt",
                              GetParam(), Road::phased);
    check_against_golden("synthetic1000_phased", o);
}

namespace
{

std::string thread_count_name(const ::testing::TestParamInfo<unsigned>& info)
{
    return std::to_string(info.param) + "Threads";
}

} // namespace

// The digests above would let a change pass that keeps every record's hash
// by chance; this report, of fewer variants, is kept whole. The inputs are
// at most two of S(t), dS(t), dS2(t) (six combinations, every kind of
// component predictor) and one or two preceding seasons, which leaves 96
// variants whose longest horizons have few learning rows.
class WholeReportGolden : public ::testing::TestWithParam<unsigned>
{
};

TEST_P(WholeReportGolden, AirlinePassengersWithFewVariants)
{
    const TempFolder folder("kelvaro-golden");
    const std::string path = folder.file("airpassengers.txt");
    std::filesystem::copy_file(std::string(KELVARO_TEST_DATA) + "/airpassengers.txt", path);

    const StreamCapture log(std::clog);
    const StreamCapture dots(std::cout);
    forecast_test::QuietSettings s;
    forecast_test::apply_window_defaults(s);
    s.maxValues = s.maxDiffs = s.maxDiffs2 = 1;
    s.minDimension = 1;
    s.maxDimension = 2;
    s.maxFreeSeasons = 2;
    DataAnalyzer a(&s, 12);
    ASSERT_EQ(a.globalResults.size(), 96u);
    a.threads = GetParam();
    a.analyze(path);
    std::ostringstream report;
    report.imbue(std::locale::classic());
    a.report(report);

    const std::string golden = golden_dir + "/airpassengers_few_variants.out";
    const char* write = std::getenv("KELVARO_WRITE_GOLDEN");
    if (write && std::string(write) == "1") {
        std::ofstream(golden, std::ios::binary) << report.str();
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(golden)) << golden;
    expect_same_text(read_file(golden), report.str(), "airpassengers_few_variants.out");
}

INSTANTIATE_TEST_SUITE_P(Threads, AnalysisGolden, ::testing::Values(1u, 5u, 12u), thread_count_name);
INSTANTIATE_TEST_SUITE_P(Threads, WholeReportGolden, ::testing::Values(1u, 5u, 12u), thread_count_name);
INSTANTIATE_TEST_SUITE_P(Threads, PhasedAnalysisGolden, ::testing::Values(1u, 5u, 12u), thread_count_name);
