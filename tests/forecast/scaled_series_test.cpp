// The airline passengers series analysed at the ends of the number range. The
// errors are relative and every context is taken from the data, so a scaled
// series must analyse as the series itself does: no variant lost to a narrow
// context, no overflow at a huge one.

#include "forecast/data_analyzer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "tests/forecast/window_defaults.h"

using namespace wexal;
using forecast_test::apply_window_defaults;
using forecast_test::QuietSettings;

namespace
{

struct Outcome {
    double bestValidation = -1;
    unsigned computed = 0;
    unsigned variants = 0;
};

// One analysis with the window's defaults of the series times scale, handed
// over as the window hands it; the result file goes into a temporary folder.
Outcome analyse_scaled(double scale)
{
    Serie serie;
    std::string name, comment;
    DataAnalyzer::LoadSerie(std::string(KELVARO_TEST_DATA) + "/airpassengers.txt", serie, name, comment);
    doubleVector values = serie.getValues();
    for (double& x : values)
        x *= scale;

    std::string pattern = (std::filesystem::temp_directory_path() / "kelvaro-scaled-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary folder");
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(pattern);
    std::ostringstream log, dots;
    std::streambuf* oldLog = std::clog.rdbuf(log.rdbuf());
    std::streambuf* oldCout = std::cout.rdbuf(dots.rdbuf());
    Outcome out;
    try {
        QuietSettings s;
        apply_window_defaults(s);
        DataAnalyzer a(&s, 12);
        a.serieValues = values;
        a.analyze("");
        const SerieAnalyzer& results = a.analysedSeries.at(0);
        out.bestValidation = results.variantResults.at(0).validationError;
        out.variants = results.size();
        for (const AnalyseInfo& r : results.variantResults)
            out.computed += r.validationError >= 0;
    } catch (...) {
        std::clog.rdbuf(oldLog);
        std::cout.rdbuf(oldCout);
        std::filesystem::current_path(before);
        std::filesystem::remove_all(pattern);
        throw;
    }
    std::clog.rdbuf(oldLog);
    std::cout.rdbuf(oldCout);
    std::filesystem::current_path(before);
    std::filesystem::remove_all(pattern);
    return out;
}

} // namespace

TEST(ScaledSeries, HugeAndTinyValuesAnalyseAsTheSeriesItself)
{
    const Outcome plain = analyse_scaled(1);
    ASSERT_EQ(plain.variants, 1568u);
    for (double scale : {1e304, 1e-6}) {
        const Outcome scaled = analyse_scaled(scale);
        EXPECT_EQ(scaled.variants, plain.variants) << scale;
        EXPECT_EQ(scaled.computed, plain.computed) << "variants lost at scale " << scale;
        EXPECT_NEAR(scaled.bestValidation, plain.bestValidation, 1e-6) << scale;
    }
}
