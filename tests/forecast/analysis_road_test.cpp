// The analysis road and its outputs over an injected list of variants with
// known forecasts, so that every number of the files is known in advance.

#include "forecast/data_analyzer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <locale>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "numeric/formatting.h"
#include "tests/forecast/forecast_test_support.h"
#include "tests/support/stream_capture.h"
#include "tests/support/temp_folder.h"

using namespace wexal;
using forecast_test::RecordingSettings;

namespace
{

// Forecasts from a table keyed by the number of values it was prepared on;
// without an entry for that number the preparation fails.
class TablePredictor : public Predictor
{
  public:
    // Stores the name and the table of forecasts, keyed by the number of values a preparation
    // sees.
    TablePredictor(std::string name, std::map<unsigned, doubleVector> table)
        : name(std::move(name)), table(std::move(table))
    {
    }

    std::string getName() override { return name; }
    std::string description() override { return " table of " + name; }
    // Fails the preparation when the table has no entry for the current size(), so the analysis
    // records the variant as failed at that size.
    void getReady() override
    {
        if (!table.count(size()))
            throw std::runtime_error("no forecasts for " + std::to_string(size()) + " values");
    }
    // Looks up the forecasts for the current size() again on each call and throws past their end,
    // so a list one forecast short fails like a missing entry.
    double doPredict(unsigned j) override
    {
        const doubleVector& f = table.at(size());
        if (j >= f.size())
            throw std::out_of_range("no forecast " + std::to_string(j));
        return f[j];
    }

    std::string name;
    std::map<unsigned, doubleVector> table;
};

// Builds a TablePredictor behind the shared pointer type that the variant lists take.
yasper::ptr<TablePredictor> table_predictor(std::string name, std::map<unsigned, doubleVector> table)
{
    return yasper::make_ptr<TablePredictor>(std::move(name), std::move(table));
}

// The settings record as the window refills it from inside watchGUI(): the
// sizes change halfway through the run.
class RefillingSettings : public RecordingSettings
{
  public:
    // Records the call first, then overwrites the three sizes, so a test can check that the
    // analysis kept the sizes it read before this call.
    void watchGUI() override
    {
        RecordingSettings::watchGUI();
        nValidation = 7;
        nTesting = 100;
        nPrediction = 5;
    }
};

// Eight values with decimal commas under the series name: split 2/2/2 they give learning 1..4,
// validation 5..6 and testing 7..8, with forecasts 9..10.
const char* const salesFile = "Sales\n1,5\n2\n2,5\n3\n3,5\n4\n4,5\n5\n";

class AnalysisRoad : public ::testing::Test
{
  protected:
    // Two validation values, two testing values and two forecasts, the split that goldenBest is
    // written for.
    void SetUp() override
    {
        settings.nValidation = 2;
        settings.nTesting = 2;
        settings.nPrediction = 2;
    }
    std::string writeSeries(const std::string& name, const std::string& text)
    {
        return folder.write(name, text);
    }
    static std::string read(const std::string& path) { return TempFolder::read(path); }
    // The window's variants of one input combination: two of them, each
    // learning from the values.
    void useOneWindowCombination()
    {
        // Sets each minimum and maximum to one value where the test needs a single combination;
        // with no testing part, 12 of the values are validation.
        settings.nTesting = 0;
        settings.nValidation = 12;
        settings.baseWidth = 12;
        settings.useLing = true;
        settings.useValues = true;
        settings.minValues = settings.maxValues = 2;
        settings.minDimension = 1;
        settings.maxDimension = 5;
        settings.seasonSize = 12;
        settings.minFreeSeasons = settings.maxFreeSeasons = 1;
        settings.useAdditive = true;
        settings.useInvTrend = true;
    }
    // good: the best; worse: a poorer one; failing: cannot be prepared.
    void addStandardVariants(DataAnalyzer& a)
    {
        // The table keys are the three sizes a variant is prepared on over the eight sales values:
        // 4 for validation, 6 for testing and 8 for the final forecasts.
        const yasper::ptr<TablePredictor> best =
            table_predictor("good", {{4, {3.5, 4.2}}, {6, {4.41, 4.87}}, {8, {5.52, 6.03}}});
        // A raw pointer is kept to inspect the variant later; the list still holds the shared
        // pointer, so it stays alive for the test.
        good = best.get();
        // Added in the order failing, worse, good, so the sorted results must differ from the
        // order of insertion.
        a.globalResults.addPredictor(table_predictor("failing", {}), "failing");
        a.globalResults.addPredictor(table_predictor("worse", {{4, {3, 3}}, {6, {4, 4}}, {8, {5, 5}}}),
                                     "worse");
        a.globalResults.addPredictor(best, "good");
    }

    TempFolder folder{"kelvaro-road"};
    // Declared after folder, so it is initialised from a folder that already exists.
    const std::filesystem::path& dir = folder.path();
    // The analyser's log and progress dots, with their streams' own buffers
    // and locales given back however the test ends.
    StreamCapture log{std::clog};
    StreamCapture out{std::cout};
    RecordingSettings settings;
    TablePredictor* good = nullptr;
};

// The expected figures agree with summing |actual - forecast| / (|actual| + |forecast|) over the
// two points: testing 0.09/8.91 + 0.13/9.87 = 0.0232722, validation 0 + 0.2/8.2 = 0.0243902.
const char* const goldenBest = "Sales: \n"
                               "0.0243902(validation), 0.0232722(testing)\n"
                               "original data from 1 to 4: \n"
                               "1,5 2 2,5 3\n"
                               "\n"
                               "original validation data from 5 to 6: \n"
                               "3,5 4\n"
                               "\n"
                               "original testing data from 7 to 8: \n"
                               "4,5 5\n"
                               "\n"
                               "predicted testing data from 7 to 8: \n"
                               "4,41 4,87\n"
                               "\n"
                               "predicted data from 9 to 10: \n"
                               "5,52 6,03\n"
                               "\n";

} // namespace

TEST_F(AnalysisRoad, BestFileOfEightValuesWithValidationTestingAndForecasts)
{
    DataAnalyzer a(&settings, 12);
    addStandardVariants(a);
    const std::string path = writeSeries("sales.txt", salesFile);
    a.analyze(path);

    // The result file sits beside the series file under the same path with "_best.txt" added.
    EXPECT_EQ(read(path + "_best.txt"), goldenBest);
    ASSERT_EQ(a.analysedSeries.size(), 1u);
    EXPECT_EQ(a.analysedSeries[0].serieName, "Sales");
    EXPECT_EQ(a.analysedSeries[0].variantResults[0].predictorName(), "good");
    // Index 2 is the last of the three variants, so the failing variant is sorted after the two
    // that worked.
    EXPECT_EQ(a.analysedSeries[0].variantResults[2].predictorName(), "failing");
    // The result file gave the best variant all values last.
    EXPECT_EQ(good->getValues(), doubleVector({1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5}));
    // Eight values less the two testing values leaves the first six.
    EXPECT_EQ(a.valuesWithoutTest, doubleVector({1.5, 2, 2.5, 3, 3.5, 4}));
    EXPECT_EQ(out.text(), "...\n");
}

TEST_F(AnalysisRoad, LogOfOneAnalysis)
{
    DataAnalyzer a(&settings, 12);
    addStandardVariants(a);
    // A line starting with '#' before the name is logged as the series comment without the '#' and
    // the space.
    const std::string path = writeSeries("sales.txt", "# from 1990\n" + std::string(salesFile));
    a.analyze(path);
    // The read values are logged with a decimal point, while the file holds decimal commas.
    EXPECT_EQ(log.text(), "Initialization of component predictors done\n"
                          "\nreading data from file ...\n"
                          "serie name: Sales\n"
                          "comment: from 1990\n"
                          "8 values have been read: 1.5 2 2.5 3 3.5 4 4.5 5\n"
                          "\nwriting resluts to file: " +
                              path + "_best.txt\n");
}

TEST_F(AnalysisRoad, BestFileWithoutTestingPartAndForecasts)
{
    // With no testing part the last two values become the validation part, so the validation error
    // 0.0232722 equals the testing error of the 2/2/2 split.
    settings.nTesting = 0;
    settings.nPrediction = 0;
    DataAnalyzer a(&settings, 12);
    addStandardVariants(a);
    const std::string path = writeSeries("sales.txt", salesFile);
    a.analyze(path);
    EXPECT_EQ(read(path + "_best.txt"), "Sales: \n"
                                        "0.0232722(validation)\n"
                                        "original data from 1 to 6: \n"
                                        "1,5 2 2,5 3 3,5 4\n"
                                        "\n"
                                        "original validation data from 7 to 8: \n"
                                        "4,5 5\n"
                                        "\n");
    // Without a testing part the values without it are all of them.
    EXPECT_EQ(good->getValues(), doubleVector({1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5}));
}

TEST_F(AnalysisRoad, BestFileWithoutValidationPart)
{
    settings.nValidation = 0;
    DataAnalyzer a(&settings, 12);
    addStandardVariants(a);
    const std::string path = writeSeries("sales.txt", salesFile);
    a.analyze(path);
    const std::string text = read(path + "_best.txt");
    // Cuts the file at its first two line ends, so the error line can be compared on its own.
    const std::size_t second = text.find('\n') + 1;
    const std::size_t third = text.find('\n', second) + 1;
    EXPECT_EQ(text.substr(0, second), "Sales: \n");
    // Every validation error is the relative error of two empty lists, so
    // they tie and the first variant that ran leads: worse.
    std::string errors = text.substr(second, third - second);
    // Drops a leading minus, so the comparison holds whether the NaN is printed with a sign or
    // without one.
    if (errors[0] == '-')
        errors.erase(0, 1);
    EXPECT_EQ(errors, "nan(validation), 0.169935(testing)\n");
    // With no validation values the validation range reads "from 7 to 6", an empty span, and its
    // value line is blank.
    EXPECT_EQ(text.substr(third), "original data from 1 to 6: \n"
                                  "1,5 2 2,5 3 3,5 4\n"
                                  "\n"
                                  "original validation data from 7 to 6: \n"
                                  "\n"
                                  "original testing data from 7 to 8: \n"
                                  "4,5 5\n"
                                  "\n"
                                  "predicted testing data from 7 to 8: \n"
                                  "4 4\n"
                                  "\n"
                                  "predicted data from 9 to 10: \n"
                                  "5 5\n"
                                  "\n");
}

TEST_F(AnalysisRoad, RefillDuringTheRunChangesNeitherSplitNorResultFile)
{
    // Sizes are given to the refilling settings directly because SetUp filled only the fixture's
    // own settings.
    RefillingSettings refilling;
    refilling.nValidation = 2;
    refilling.nTesting = 2;
    refilling.nPrediction = 2;
    DataAnalyzer a(&refilling, 12);
    addStandardVariants(a);
    const std::string path = writeSeries("sales.txt", salesFile);
    a.analyze(path);
    // Shows that watchGUI() ran during the analysis, so the refill happened mid-run.
    ASSERT_EQ(refilling.nTesting, 100);
    EXPECT_EQ(read(path + "_best.txt"), goldenBest);
    // Two testing values, not 100: the split keeps the sizes read before the refill.
    EXPECT_EQ(a.analysedSeries[0].testValues.size(), 2u);

    std::ostringstream stats;
    a.writeStats(stats);
    EXPECT_EQ(stats.str(), "Sales: 0.0243902(validation), 0.0232722(testing)\n");
    std::ostringstream best;
    a.writeBestPrediction(best);
    // All eight values followed by the two forecasts of the best variant, written with decimal
    // commas.
    EXPECT_EQ(best.str(), "Sales: 1,5 2 2,5 3 3,5 4 4,5 5 5,52 6,03\n");
}

TEST_F(AnalysisRoad, SeriesHandedOverWritesBestFileIntoWorkingDirectory)
{
    DataAnalyzer a(&settings, 12);
    addStandardVariants(a);
    // Values handed over directly; analyze("") then reads no file.
    a.serieValues = doubleVector({1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5});
    {
        // Scoped, so only the analysis runs in the temporary folder; the result file "_best.txt"
        // is written there with an empty path prefix.
        const WorkingFolder working(dir);
        a.analyze("");
    }

    std::string expected = goldenBest;
    // With no series name the first line of the file is just ": ".
    expected.replace(0, std::string("Sales").size(), "");
    EXPECT_EQ(read((dir / "_best.txt").string()), expected);
    EXPECT_EQ(a.analysedSeries.at(0).serieName, "");
    EXPECT_EQ(a.fileName, "");
}

TEST_F(AnalysisRoad, SecondAnalysisAppendsAndForgetsTheFirstSeriesName)
{
    DataAnalyzer a(&settings, 12);
    addStandardVariants(a);
    const std::string path = writeSeries("sales.txt", "# from 1990\n" + std::string(salesFile));
    a.analyze(path);
    // The second analysis takes the values handed over, not a file, so it has neither name nor
    // comment.
    a.serieValues = doubleVector({1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5});
    {
        const WorkingFolder working(dir);
        a.analyze("");
    }

    ASSERT_EQ(a.analysedSeries.size(), 2u);
    EXPECT_EQ(a.analysedSeries[0].serieName, "Sales");
    EXPECT_EQ(a.analysedSeries[1].serieName, "");
    // The comment of the first file is cleared, not carried into the second analysis.
    EXPECT_EQ(a.serieComment, "");
    // The first analysis keeps its own results.
    EXPECT_EQ(a.analysedSeries[0].variantResults[0].predictorName(), "good");
    // The log shows the empty name and comment of the second analysis.
    EXPECT_NE(log.text().find("serie name: \ncomment: \n"), std::string::npos);
}

TEST_F(AnalysisRoad, WhenNoVariantWorksTheCallerGetsAnError)
{
    DataAnalyzer a(&settings, 12);
    a.globalResults.addPredictor(table_predictor("a", {}), "a");
    // Fails otherwise: one forecast short.
    a.globalResults.addPredictor(table_predictor("b", {{4, {3.5}}}), "b");
    const std::string path = writeSeries("sales.txt", salesFile);
    // The analysis must throw; reaching the next line records a failure.
    try {
        a.analyze(path);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        // With the reason of the first variant in list order.
        EXPECT_STREQ(e.what(),
                     "No variant could be computed on the series \"Sales\": there is no result to write. "
                     "The first variant failed: no forecasts for 4 values.");
    }
    // A series with no working variant is not added to the analysed list, and no result file is
    // created.
    EXPECT_TRUE(a.analysedSeries.empty());
    EXPECT_FALSE(std::filesystem::exists(path + "_best.txt"));
    EXPECT_NE(log.text().find("no variant could be computed"), std::string::npos);
}

TEST_F(AnalysisRoad, WhenTheLearningCannotWorkTheMessageSaysWhatTheSeriesLacks)
{
    // The window's variants of one combination, on series they cannot learn.
    useOneWindowCombination();
    // The shared start of both expected messages; only the explanation after the semicolon differs
    // between the cases.
    const std::string head =
        "No variant could be computed on the series \"Flat\": there is no result to write. "
        "The first variant failed: Universe cannot be empty; ";
    // Each case is a label, a count of values, a generator of the value at time t, and the
    // explanation the message must end with.
    struct Case {
        const char* label;
        int values;
        double (*value)(int t);
        const char* meaning;
    } const cases[] = {
        {"a constant series", 60, [](int) { return 5.0; }, "the series has no variation."},
        {"constant learning values", 60, [](int t) { return t < 48 ? 5.0 : 5.0 + t; },
         "the learning values of the series have no variation."},
    };
    // Each case writes a fresh series file with decimal commas and analyses it with a new
    // analyser.
    for (const Case& c : cases) {
        std::ostringstream text;
        text << decimal_point(',') << "Flat\n";
        for (int t = 0; t < c.values; ++t)
            text << c.value(t) << "\n";
        DataAnalyzer a(&settings, 12);
        // The one combination set above yields exactly two variants in the list.
        ASSERT_EQ(a.globalResults.size(), 2u) << c.label;
        try {
            a.analyze(writeSeries("flat.txt", text.str()));
            ADD_FAILURE() << c.label << ": no error";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), head + c.meaning) << c.label;
        }
    }

    // On a series that varies, the learning failed on one of its columns.
    class ConstantColumn : public TablePredictor
    {
      public:
        // No table entries, but getReady() is overridden, so the table is never consulted.
        ConstantColumn() : TablePredictor("constant column", {}) {}
        // The same message the learning gives in the cases above, thrown on a series that varies.
        void getReady() override { throw std::range_error("Universe cannot be empty"); }
    };
    // The sales series has only eight values, so validation drops to two; testing stays 0 from
    // useOneWindowCombination.
    settings.nValidation = 2;
    DataAnalyzer a(&settings, 12);
    // The window variants are removed so that only the constant-column variant runs.
    a.globalResults.variantResults.clear();
    a.globalResults.addPredictor(yasper::make_ptr<ConstantColumn>(), "constant column");
    try {
        a.analyze(writeSeries("sales.txt", salesFile));
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        // Since the series varies, the message blames a learned value or difference, or a lack of
        // learning rows.
        EXPECT_STREQ(e.what(),
                     "No variant could be computed on the series \"Sales\": there is no result to write. "
                     "The first variant failed: Universe cannot be empty; a value or difference it "
                     "learns from does not vary, or no learning row is left.");
    }
}

TEST_F(AnalysisRoad, ASeriesWhoseRangeOverflowsIsRefusedAndOneOfHugeValuesIsAnalysed)
{
    // The window's variants of one combination, on series that alternate
    // between two values, damped by a seasonal wave that keeps both
    // extremes at its start.
    useOneWindowCombination();
    // The expected message when the distance from the smallest to the largest value does not fit
    // in a double.
    const std::string refusal = "The series' range is too wide to compute: its largest and smallest "
                                "values are more than the largest number apart.";
    // Low and high values of the alternating series, and whether the analysis must refuse it.
    struct Case {
        double low, high;
        bool refused;
    } const cases[] = {
        {-1.5e308, 1.5e308, true},
        {-9e307, 9e307, true}, // 1.8e308 is past the largest double
        {-std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), true},
        {-8.9e307, 8.9e307, false}, // 1.78e308 is not
        {-1e300, 1e300, false},
        {1e300, 2e300, false},
    };
    for (const Case& c : cases) {
        std::ostringstream text;
        // Seventeen digits let every value be read back as the same double, so a range just under
        // the limit stays under it.
        text.precision(17);
        text << decimal_point(',') << "Huge\n";
        for (int t = 0; t < 60; ++t)
            text << (t % 2 ? c.high : c.low) * (1 - (t % 12 / 2) / 100.0) << "\n";
        DataAnalyzer a(&settings, 12);
        ASSERT_EQ(a.globalResults.size(), 2u);
        std::ostringstream label;
        label << c.low << ".." << c.high;
        try {
            a.analyze(writeSeries("huge.txt", text.str()));
            // Only the cases that must be analysed reach this point without failing.
            EXPECT_FALSE(c.refused) << label.str() << ": analysed, not refused";
            ASSERT_EQ(a.analysedSeries.size(), 1u) << label.str();
            // Every variant was judged and the best one's error is a number.
            const SerieInfo& serie = a.analysedSeries.front();
            EXPECT_EQ(serie.judged, 2u) << label.str();
            EXPECT_TRUE(std::isfinite(serie.bestEntry()->validationError)) << label.str();
        } catch (const std::exception& e) {
            // A case that should not be refused fails here by comparing its message with "no
            // error", which puts the thrown message in the report.
            EXPECT_EQ(e.what(), c.refused ? refusal : "no error") << label.str();
            EXPECT_TRUE(a.analysedSeries.empty()) << label.str();
        }
    }
}

TEST_F(AnalysisRoad, KeepsWhereTheReadingOfItsFileEnded)
{
    DataAnalyzer a(&settings, 12);
    addStandardVariants(a);
    // Read in part: the values before the words are analysed.
    const std::string part = writeSeries("part.txt", std::string(salesFile) + "total\n6\n");
    // The reading stops at "total", and the 6 after it is never read.
    a.analyze(part);
    EXPECT_TRUE(a.fileRead);
    EXPECT_EQ(a.fileReading.values, 8u);
    EXPECT_TRUE(a.fileReading.stopped);
    EXPECT_EQ(a.fileReading.line, 10u);
    EXPECT_EQ(a.fileReading.text, "total");

    // A complete file resets the reading: it did not stop.
    a.analyze(writeSeries("sales.txt", salesFile));
    EXPECT_TRUE(a.fileRead);
    EXPECT_EQ(a.fileReading.values, 8u);
    EXPECT_FALSE(a.fileReading.stopped);

    // Values handed over, or a file that cannot be read, leave no reading.
    a.serieValues = doubleVector({1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5});
    {
        const WorkingFolder working(dir);
        // A reading from handed-over values leaves fileRead false.
        a.analyze("");
    }
    EXPECT_FALSE(a.fileRead);
    // A missing file throws and also leaves fileRead false.
    EXPECT_THROW(a.analyze((dir / "none.txt").string()), std::runtime_error);
    EXPECT_FALSE(a.fileRead);
}

TEST_F(AnalysisRoad, ASeriesWithoutValuesSaysSo)
{
    // No validation and no testing part, so no split rule rejects the series before the values are
    // counted.
    settings.nValidation = 0;
    settings.nTesting = 0;
    DataAnalyzer a(&settings, 12);
    addStandardVariants(a);
    // What the reader makes of a file that is not a series: a name, no value.
    const std::string path = writeSeries("words.txt", "These are\nwords only\n");
    try {
        a.analyze(path);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "No values were read from the series: there is nothing to analyse.");
    }
    EXPECT_TRUE(a.analysedSeries.empty());
    // The analysis stops before any variant is given values.
    EXPECT_EQ(good->getValues().size(), 0u);
}

TEST_F(AnalysisRoad, BestVariantWhoseTestingFailedIsPassedOverForTheFile)
{
    DataAnalyzer a(&settings, 12);
    // Perfect on validation, but it cannot forecast from six values.
    a.globalResults.addPredictor(table_predictor("brittle", {{4, {3.5, 4}}}), "brittle");
    addStandardVariants(a);
    const std::string path = writeSeries("sales.txt", salesFile);
    a.analyze(path);
    // The file still names good, the best variant that produced testing forecasts.
    EXPECT_EQ(read(path + "_best.txt"), goldenBest);
}

TEST_F(AnalysisRoad, EveryOutputNamesTheSameBestWhenTheBestValidationFailsItsTesting)
{
    DataAnalyzer a(&settings, 12);
    // Perfect on validation, but its testing refit on six values throws.
    a.globalResults.addPredictor(table_predictor("brittle", {{4, {3.5, 4}}}), "brittle");
    addStandardVariants(a);
    const std::string path = writeSeries("sales.txt", salesFile);
    a.analyze(path);

    // The window lists and numbers the variants in this order.
    std::vector<std::string> order;
    for (const AnalyseInfo& r : a.analysedSeries.at(0).variantResults)
        order.push_back(r.predictorName());
    // Brittle has the lowest validation error yet comes third, after the variants whose testing
    // worked and before the one that never ran.
    EXPECT_EQ(order, (std::vector<std::string>{"good", "worse", "brittle", "failing"}));
    // bestPredictor() returns the same object the fixture saved, not a copy.
    EXPECT_EQ(a.analysedSeries[0].bestPredictor().get(), good);
    EXPECT_EQ(read(path + "_best.txt"), goldenBest);

    std::ostringstream stats;
    a.writeStats(stats);
    EXPECT_EQ(stats.str(), "Sales: 0.0243902(validation), 0.0232722(testing)\n");
    std::ostringstream best;
    a.writeBestPrediction(best);
    EXPECT_EQ(best.str(), "Sales: 1,5 2 2,5 3 3,5 4 4,5 5 5,52 6,03\n");
    std::ostringstream report;
    a.report(report);
    const std::string head = "Serie: Sales\n"
                             "------------------------------------------\n"
                             "validation error: 0.0243902, testing error: 0.0232722, good table of good\n";
    // Only the first record of the report is checked; it names good.
    EXPECT_EQ(report.str().substr(0, head.size()), head);
}

TEST(ResultOrder, WithATestingPartAFailedTestingGoesAfterEveryWorkingOne)
{
    // Six entries: a -1 testing error marks a refit that failed, and a -1 validation error marks a
    // variant never computed.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Entry {
        const char* name;
        double validation, testing;
    } entries[] = {
        {"refit fails", 0.05, -1},  {"never computed", -1, -1}, {"second", 0.2, 0.1},
        {"not a number", nan, 0.3}, {"first", 0.1, 0.2},        {"infinite", inf, 0.4},
    };
    // T is the testing size; the same entries are sorted once with a testing part and once
    // without.
    struct Case {
        unsigned T;
        std::vector<std::string> order;
    } cases[] = {
        {2, {"first", "second", "infinite", "not a number", "refit fails", "never computed"}},
        {0, {"refit fails", "first", "second", "infinite", "not a number", "never computed"}},
    };
    for (const Case& c : cases) {
        RecordingSettings settings;
        settings.nValidation = 2;
        // With T = 2 failed testing counts against a variant; with T = 0 only validation is
        // compared, so "refit fails" at 0.05 comes first.
        settings.nTesting = static_cast<int>(c.T);
        SerieAnalyzer list(&settings);
        // Eight zero values are enough for the list to know its split before sorting.
        list.initializeData(doubleVector(8));
        for (const Entry& e : entries) {
            list.addPredictor(table_predictor(e.name, {}), e.name);
            // Errors are written straight into the entries, so sorting compares these figures
            // without running any variant.
            list.variantResults.back().validationError = e.validation;
            list.variantResults.back().testingError = e.testing;
        }
        list.sortResults();
        std::vector<std::string> order;
        for (const AnalyseInfo& r : list.variantResults)
            order.push_back(r.predictorName());
        // In both orders a finite error comes before infinity, infinity before NaN, and a never
        // computed entry comes last.
        EXPECT_EQ(order, c.order) << "T = " << c.T;
        EXPECT_EQ(list.bestPredictor()->getName(), c.order.front()) << "T = " << c.T;
    }
}

TEST_F(AnalysisRoad, EmptyVariantListIsRejected)
{
    DataAnalyzer a(&settings, 12);
    const std::string path = writeSeries("sales.txt", salesFile);
    // With no variant in the list, analyze() throws invalid_argument.
    EXPECT_THROW(a.analyze(path), std::invalid_argument);
    EXPECT_TRUE(a.analysedSeries.empty());
}

TEST_F(AnalysisRoad, SeriesTooShortForItsPartsIsRejected)
{
    // Two validation values plus seven testing values are more than eight, so the series is too
    // short.
    settings.nTesting = 7;
    DataAnalyzer a(&settings, 12);
    addStandardVariants(a);
    const std::string path = writeSeries("sales.txt", salesFile);
    EXPECT_THROW(a.analyze(path), std::invalid_argument);
    // valuesWithoutTest is already set before the check throws: 8 - 7 = 1.
    EXPECT_EQ(a.valuesWithoutTest.size(), 1u);
    settings.nTesting = 9;
    EXPECT_THROW(a.analyze(path), std::invalid_argument);
    // With nine testing values it is empty rather than negative: 8 - 9 clamps to 0.
    EXPECT_EQ(a.valuesWithoutTest.size(), 0u);
}

TEST_F(AnalysisRoad, ResultFileThatCannotBeCreatedIsLogged)
{
    DataAnalyzer a(&settings, 12);
    addStandardVariants(a);
    const std::string path = writeSeries("sales.txt", salesFile);
    // A folder at the result path keeps the file from being created.
    std::filesystem::create_directory(path + "_best.txt");
    a.analyze(path);
    EXPECT_NE(log.text().find("cannot create the result file: " + path + "_best.txt\n"), std::string::npos);
    // The analysis is still recorded, although its file could not be written.
    EXPECT_EQ(a.analysedSeries.size(), 1u);
}

TEST_F(AnalysisRoad, MissingSeriesFilePassesToTheCaller)
{
    DataAnalyzer a(&settings, 12);
    addStandardVariants(a);
    try {
        a.analyze((dir / "missing.txt").string());
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        // A series file that cannot be read throws runtime_error out of analyze().
        EXPECT_STREQ(e.what(), "No serie data");
    }
}

TEST_F(AnalysisRoad, ReportListsEveryVariantInOrder)
{
    DataAnalyzer a(&settings, 12);
    addStandardVariants(a);
    a.analyze(writeSeries("sales.txt", salesFile));
    std::ostringstream report;
    a.report(report);
    // The failing variant cannot be described: its line ends after the name.
    EXPECT_EQ(report.str(), "Serie: Sales\n"
                            "------------------------------------------\n"
                            "validation error: 0.0243902, testing error: 0.0232722, good table of good\n"
                            "validation error: 0.21978, testing error: 0.169935, worse table of worse\n"
                            "validation error: -1, testing error: -1, failing\n"
                            "\n");
}

TEST(SerieReport, OneRecordPerEntryInListOrderDescriptionsPreparingTheirVariants)
{
    RecordingSettings settings;
    SerieAnalyzer list(&settings);
    // The single table entry is for three values, and setValues gives it exactly three, so its
    // description can prepare it.
    const yasper::ptr<TablePredictor> table = table_predictor("table", {{3, {1}}});
    table->setValues({1, 2, 3});
    list.addPredictor(table, "table");
    // Cannot be prepared on its values: its record ends after the name.
    list.addPredictor(table_predictor("unready", {}), "unready");
    list.variantResults[0].validationError = 0.5;
    list.variantResults[0].testingError = 0.25;
    std::ostringstream out;
    list.report(out);
    // The unprepared entry's record ends after its name, without a description.
    EXPECT_EQ(out.str(), "validation error: 0.5, testing error: 0.25, table table of table\n"
                         "validation error: -1, testing error: -1, unready\n");
}

namespace
{

// What variants share and change as they are described, as a component
// predictor that a description prepares: the records show the order.
struct SharedPart {
    // Counts preparations and descriptions together across all the variants that share it.
    int described = 0;
};

class SharingPredictor : public Predictor
{
  public:
    SharingPredictor(std::string name, SharedPart& part, bool fails)
        : name(std::move(name)), part(part), fails(fails)
    {
    }

    std::string getName() override { return name; }
    // Numbers each description with the shared count after incrementing it, so a record shows how
    // many steps came before it.
    std::string description() override { return " #" + std::to_string(++part.described); }
    void getReady() override
    {
        // Counts the preparation before a failure can be thrown, so a failed entry still takes one
        // number.
        ++part.described;
        if (fails)
            throw std::runtime_error("cannot be prepared");
    }
    double doPredict(unsigned) override { return 0.0; }

    std::string name;
    SharedPart& part;
    bool fails;
};

// Every seventh entry cannot be prepared.
struct SharingList {
    // Entries v6, v13 and every seventh after them cannot be prepared; validation errors rise by
    // 1/8 per entry.
    explicit SharingList(std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) {
            list.addPredictor(yasper::make_ptr<SharingPredictor>("v" + std::to_string(i), part, i % 7 == 6),
                              "");
            list.variantResults.back().validationError = static_cast<double>(i) / 8;
        }
    }
    // One count per preparation and per description, in list order.
    std::string expected() const
    {
        // Replays the count: one step per preparation, plus one for each description that follows
        // a successful preparation.
        int described = 0;
        std::string text;
        for (std::size_t i = 0; i < list.variantResults.size(); ++i) {
            std::ostringstream record;
            record << "validation error: " << static_cast<double>(i) / 8 << ", testing error: -1, v" << i;
            ++described;
            // A failing entry gets no description, so its record ends at its name.
            if (i % 7 != 6)
                record << " #" << ++described;
            text += record.str() + "\n";
        }
        return text;
    }

    RecordingSettings settings;
    SerieAnalyzer list{&settings};
    SharedPart part;
    // The thread that built the list, for checking where progress is reported.
    std::thread::id thread = std::this_thread::get_id();
};

} // namespace

// The window turns its event loop in the progress call: once per record,
// in order, on the calling thread, and the records keep the order in which
// one description prepares what the next one reads.
TEST(SerieReport, ProgressAfterEveryRecordOnTheCallingThread)
{
    SharingList s(150);
    std::ostringstream out;
    std::vector<std::pair<std::size_t, std::size_t>> calls;
    // The callback receives the count of records written so far and the total count.
    s.list.report(out, [&](std::size_t done, std::size_t entries) {
        calls.emplace_back(done, entries);
        // Each call must run on the thread that built the list.
        EXPECT_EQ(std::this_thread::get_id(), s.thread);
    });
    ASSERT_EQ(calls.size(), 150u);
    for (std::size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(calls[i], std::make_pair(i + 1, std::size_t(150)));
    // Consecutive numbers in the records prove that each entry was prepared and described in list
    // order.
    EXPECT_EQ(out.str(), s.expected());

    // Without a progress call the records are the same.
    SharingList quiet(150);
    std::ostringstream plain;
    quiet.list.report(plain);
    // The same records without a callback, from a fresh list with its own counter.
    EXPECT_EQ(plain.str(), out.str());
}

// The errors are written in the number format the stream was given, as
// the window's saved report gives it a decimal point.
TEST(SerieReport, ErrorsInTheStreamsNumberFormat)
{
    RecordingSettings settings;
    SerieAnalyzer list(&settings);
    list.addPredictor(table_predictor("t", {}), "t");
    list.variantResults[0].validationError = 1.0 / 3;
    list.variantResults[0].testingError = 2.5;
    std::ostringstream out;
    // Decimal comma and three significant digits: 1/3 is written 0,333 and 2.5 as 2,5.
    out << decimal_point(',');
    out.precision(3);
    list.report(out);
    EXPECT_EQ(out.str(), "validation error: 0,333, testing error: 2,5, t\n");
}

TEST_F(AnalysisRoad, ReportIntoAStreamThatFailedIsLogged)
{
    DataAnalyzer a(&settings, 12);
    addStandardVariants(a);
    a.analyze(writeSeries("sales.txt", salesFile));
    // The parent folders do not exist, so the stream fails on opening.
    std::ofstream report((dir / "no" / "such" / "sales.txt.out").string());
    a.report(report);
    // The failed write is logged with the series name, and the report call does not throw.
    EXPECT_NE(log.text().find("cannot write the report of the serie Sales\n"), std::string::npos);
}

TEST_F(AnalysisRoad, ReportAndStatsNeedAnAnalysedSeries)
{
    DataAnalyzer a(&settings, 12);
    std::ostringstream s;
    // report() and writeStats() throw logic_error when there is no analysed series.
    EXPECT_THROW(a.report(s), std::logic_error);
    EXPECT_THROW(a.writeStats(s), std::logic_error);
    // writeBestPrediction() writes nothing and does not throw.
    a.writeBestPrediction(s);
    EXPECT_EQ(s.str(), "");
}

TEST_F(AnalysisRoad, StatsLineWithAndWithoutTesting)
{
    struct Case {
        int T;
        const char* expected;
    } cases[] = {
        {2, "Sales: 0.0243902(validation), 0.0232722(testing)\n"},
        {0, "Sales: 0.0232722(validation)\n"},
    };
    for (const Case& c : cases) {
        // Each case builds its own analyser after changing the shared settings.
        settings.nTesting = c.T;
        DataAnalyzer a(&settings, 12);
        addStandardVariants(a);
        a.analyze(writeSeries("sales.txt", salesFile));
        std::ostringstream stats;
        a.writeStats(stats);
        EXPECT_EQ(stats.str(), c.expected) << "T = " << c.T;
    }
}

TEST_F(AnalysisRoad, BestPredictionLeavesTheLogWithADecimalComma)
{
    DataAnalyzer a(&settings, 12);
    addStandardVariants(a);
    const std::string path = writeSeries("sales.txt", salesFile);
    a.analyze(path);
    // Writing the best prediction into clog leaves clog with a decimal comma afterwards.
    a.writeBestPrediction(std::clog);
    a.analyze(path);
    const std::string text = log.text();
    const std::string first = "8 values have been read: 1.5 2 2.5 3 3.5 4 4.5 5\n";
    const std::string best = "Sales: 1,5 2 2,5 3 3,5 4 4,5 5 5,52 6,03\n";
    const std::string later = "8 values have been read: 1,5 2 2,5 3 3,5 4 4,5 5\n";
    const std::size_t a1 = text.find(first);
    const std::size_t b1 = text.find(best);
    const std::size_t c1 = text.find(later);
    ASSERT_NE(a1, std::string::npos) << text;
    ASSERT_NE(b1, std::string::npos) << text;
    ASSERT_NE(c1, std::string::npos) << text;
    // The order proves that the first log used a decimal point, the best prediction came next, and
    // the second log used commas.
    EXPECT_LT(a1, b1);
    EXPECT_LT(b1, c1);
}

TEST_F(AnalysisRoad, BestPredictionOfEverySeriesAndNothingWithoutForecasts)
{
    DataAnalyzer a(&settings, 12);
    addStandardVariants(a);
    const std::string path = writeSeries("sales.txt", salesFile);
    a.analyze(path);
    a.analyze(path);
    std::ostringstream best;
    // One line for each analysed series, in the order they were analysed.
    a.writeBestPrediction(best);
    EXPECT_EQ(best.str(), "Sales: 1,5 2 2,5 3 3,5 4 4,5 5 5,52 6,03\n"
                          "Sales: 1,5 2 2,5 3 3,5 4 4,5 5 5,52 6,03\n");

    // With no forecasts now set, the output is empty for every series, including the two earlier
    // ones that had forecasts.
    settings.nPrediction = 0;
    a.analyze(path);
    std::ostringstream none;
    a.writeBestPrediction(none);
    EXPECT_EQ(none.str(), "");
}

TEST_F(AnalysisRoad, AggregationAveragesByPositionAndLeavesOutInfinity)
{
    DataAnalyzer a(&settings, 12);
    addStandardVariants(a);
    a.analyze(writeSeries("sales.txt", salesFile));
    a.analyze(writeSeries("sales.txt", salesFile));
    const double inf = std::numeric_limits<double>::infinity();
    // Entries are matched by position in the sorted lists, not by variant.
    a.analysedSeries[1].variantResults[0].validationError = 0.5;
    // Series 1's second entry is infinite and left out, so the mean is series 0's worse error
    // alone.
    a.analysedSeries[1].variantResults[1].validationError = inf;
    // Both third entries are infinite; with nothing left to average, the aggregate is infinity.
    a.analysedSeries[0].variantResults[2].validationError = inf;
    a.analysedSeries[1].variantResults[2].validationError = inf;
    a.agregateResults();
    const auto& g = a.globalResults.variantResults;
    ASSERT_EQ(g.size(), 3u);
    EXPECT_DOUBLE_EQ(g[0].validationError, (0.024390243902439025 + 0.5) / 2);
    EXPECT_DOUBLE_EQ(g[1].validationError, 0.21978021978021978);
    EXPECT_EQ(g[2].validationError, inf);

    // A NaN is counted, so it makes the mean NaN.
    a.analysedSeries[1].variantResults[0].validationError = std::nan("");
    a.agregateResults();
    EXPECT_TRUE(std::isnan(g[0].validationError));

    // The next analysis starts from -1 errors, whatever the aggregate said.
    a.analyze(writeSeries("sales.txt", salesFile));
    EXPECT_EQ(a.currentResults.variantResults[2].predictorName(), "failing");
    EXPECT_EQ(a.currentResults.variantResults[2].validationError, -1.0);
}
