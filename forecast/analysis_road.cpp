// The road of one analysis (load, judge every variant, write the best one's
// result file, keep the series) and the reports a batch run asks for.

#include <cmath>
#include <fstream>
#include <iostream>
#include <limits>
#include <locale>
#include <stdexcept>
#include <string>

#include "forecast/completes.h"
#include "forecast/data_analyzer.h"
#include "forecast/select.h"
#include "forecast/value_line.h"
#include "numeric/formatting.h"

namespace wexal
{

namespace
{

// Ends the line after the values, so each block of the result file stands on its own line.
void write_block(std::ostream& out, const doubleVector& values)
{
    write_value_line(out, values);
    out << '\n';
}

// True when every value equals the first, and for an empty vector; a NaN anywhere, the first
// included, makes it false, as NaN never compares equal.
bool constant(const doubleVector& v)
{
    for (double x : v)
        if (!(x == v[0]))
            return false;
    return true;
}

// What the first failing variant threw, with what it means where the text
// alone does not say it.
std::string failure_sentence(const std::string& failure, const doubleVector& series,
                             const doubleVector& learning)
{
    if (failure.empty())
        return "";
    std::string sentence = " The first variant failed: " + failure;
    // The learning's own text for a column that does not vary, or no row.
    if (failure == "Universe cannot be empty") {
        // The most specific cause is tried first: the whole series, then its learning part, then a
        // general sentence. For a series 5, 5, 5 the text gains "; the series has no variation".
        if (constant(series))
            sentence += "; the series has no variation";
        else if (constant(learning))
            sentence += "; the learning values of the series have no variation";
        else
            sentence += "; a value or difference it learns from does not vary, or no learning row is left";
    }
    return as_sentence(sentence);
}

} // namespace

// Taken when loadFromFile starts, so its split and the result file of the same analyze use the
// same counts.
void DataAnalyzer::takeRunSizes()
{
    run.testing = settings->nTesting;
    run.prediction = settings->nPrediction;
}

// The order matters: the load sets the sizes and values, currentResults restarts from the global
// list, the variants are judged, then the result file is written; when that throws, the series is
// not kept in analysedSeries.
void DataAnalyzer::analyze(std::string name)
{
    loadFromFile(name);
    currentResults = globalResults;
    currentResults.analyzeSerieOld(serieValues, threads);
    writeResults();
    analysedSeries.emplace_back(currentResults, serieName, Serie(serieValues));
    std::cout << std::endl;
}

void DataAnalyzer::loadFromFile(std::string name)
{
    takeRunSizes();
    fileName = name;
    // A file without a name or comment line must not inherit those of the
    // series analysed before.
    serieName.clear();
    serieComment.clear();
    std::clog << "\nreading data from file ...\n";
    Serie serie;
    // Reset first, so that if read_serie_file throws, fileRead stays false and no earlier file's
    // position remains.
    fileRead = false;
    fileReading = SerieFileReading();
    if (!name.empty()) {
        read_serie_file(name, serie, serieName, serieComment, fileReading);
        fileRead = true;
    } else
        serie = Serie(serieValues);
    std::clog << "serie name: " << serieName << "\n";
    std::clog << "comment: " << serieComment << "\n";
    serieValues = serie.getValues();
    const auto n = static_cast<unsigned>(serieValues.size());
    std::clog << n << " values have been read: ";
    write_value_line(std::clog, serieValues);

    // A testing part that does not fit is rejected by the split; here it
    // only must not reach past the values.
    unsigned kept = n;
    // Example: 100 values with a testing count of 12 keep 88; a count of 120 keeps none instead of
    // wrapping below zero.
    if (run.testing > 0)
        kept = static_cast<unsigned>(run.testing) < n ? n - static_cast<unsigned>(run.testing) : 0;
    valuesWithoutTest = select(serieValues, 0, kept, 1);
}

void DataAnalyzer::writeResults()
{
    const std::string path = fileName + "_best.txt";
    std::clog << "\nwriting resluts to file: " << path << "\n";

    const SerieAnalyzer& results = currentResults;
    if (results.variantResults.empty())
        throw std::logic_error("There are no analysed variants to write a result file for.");
    // The split of the analysis itself, not the settings as they are now.
    const auto m = static_cast<unsigned>(results.learnValues.size());
    const auto V = static_cast<unsigned>(results.validationValues.size());
    const auto T = static_cast<unsigned>(results.testValues.size());
    const unsigned n = m + V + T;
    // The parts of the analysis must add up to the series loaded last, and the values without
    // testing must be learning plus validation; otherwise the results belong to another load.
    if (n != serieValues.size() || valuesWithoutTest.size() != m + V)
        throw std::logic_error("The result file does not belong to the series last loaded.");

    // The order puts every entry whose steps all worked first, so the best
    // one failed a step only when all of them did.
    const AnalyseInfo* best = results.bestEntry();
    if (!computed(best->validationError) || (T > 0 && !computed(best->testingError))) {
        std::clog << "no variant could be computed on the series, no result file written\n";
        // The window analyses values without a name.
        const std::string which = serieName.empty() ? "" : " \"" + serieName + "\"";
        throw std::runtime_error("No variant could be computed on the series" + which +
                                 ": there is no result to write." +
                                 failure_sentence(results.firstFailure, serieValues, results.learnValues));
    }
    const yasper::ptr<Predictor> variant = best->variant;
    // The best variant gets learning plus validation only, so its forecasts from position n - T on
    // predict the testing part from the data before it.
    variant->setValues(valuesWithoutTest);

    std::ofstream out(path, std::ios::out | std::ios::trunc);
    // A file that cannot be created is only logged; the writes below then do nothing, and the
    // check at the end stays silent because the stream was never open.
    if (!out)
        std::clog << "cannot create the result file: " << path << "\n";
    // The classic locale keeps the output independent of the global locale; the value blocks below
    // switch to a decimal comma.
    out.imbue(std::locale::classic());
    out << serieName << ": \n";
    out << best->validationError << "(validation)";
    if (T > 0)
        out << ", " << best->testingError << "(testing)";
    out << '\n';
    // Example: 80 learning, 8 validation and 12 testing values give n = 100 and the 1-based ranges
    // 1 to 80, 81 to 88, 89 to 100, with forecasts from 101.
    out << "original data from 1 to " << m << ": \n";
    out << decimal_point(',');
    write_block(out, results.learnValues);
    out << "original validation data from " << m + 1 << " to " << m + V << ": \n";
    write_block(out, results.validationValues);
    if (T > 0) {
        out << "original testing data from " << n - T + 1 << " to " << n << ": \n";
        write_block(out, results.testValues);
        out << "predicted testing data from " << n - T + 1 << " to " << n << ": \n";
        write_block(out, select_ptr(variant, n - T, n, 1));
    }
    const int F = run.prediction;
    if (F > 0) {
        // Now the whole series, so the forecasts continue past all n values; for a cached
        // predictor this also empties the forecasts made from the shorter values.
        variant->setValues(serieValues);
        out << "predicted data from " << n + 1 << " to " << n + static_cast<unsigned>(F) << ": \n";
        write_block(out, select_ptr(variant, n, n + static_cast<unsigned>(F), 1));
    }
    out.flush();
    if (out.is_open() && !out)
        std::clog << "cannot write the result file: " << path << "\n";
}

// Aggregation runs first and rewrites the global list's validation errors; only the first analysed
// series is reported, and a stream that has already failed is logged but still written to.
void DataAnalyzer::report(std::ostream& out, const ReportProgress& progress)
{
    if (analysedSeries.empty())
        throw std::logic_error("No series has been analysed: there is nothing to report.");
    agregateResults();
    SerieInfo& first = analysedSeries.front();
    if (!out)
        std::clog << "cannot write the report of the serie " << first.serieName << "\n";
    out << "Serie: " << first.serieName << "\n";
    out << std::string(42, '-') << "\n";
    first.report(out, progress);
    out << "\n";
    out.flush();
    if (!out)
        std::clog << "the report of the serie " << first.serieName << " is incomplete\n";
}

void DataAnalyzer::writeStats(std::ostream& out)
{
    if (analysedSeries.empty() || analysedSeries.front().variantResults.empty())
        throw std::logic_error("No series has been analysed: there are no statistics to write.");
    const SerieInfo& first = analysedSeries.front();
    const AnalyseInfo* best = first.bestEntry();
    out << first.serieName << ": " << best->validationError << "(validation)";
    if (first.testValues.size() > 0)
        out << ", " << best->testingError << "(testing)";
    out << "\n";
}

void DataAnalyzer::writeBestPrediction(std::ostream& out)
{
    const int F = run.prediction;
    if (F < 1)
        return;
    for (SerieInfo& s : analysedSeries) {
        out << s.serieName << ": ";
        const yasper::ptr<Predictor> best = s.bestPredictor();
        best->setValues(s.serieData.getValues());
        const unsigned n = s.serieData.size();
        // The stored values and the forecasts on one line: n = 100 and F = 12 give 112 values. F
        // is the latest run's count, used for every series.
        const doubleVector values = select_ptr(best, 0, n + static_cast<unsigned>(F), 1);
        out << decimal_point(',');
        write_value_line(out, values);
    }
}

void DataAnalyzer::agregateResults()
{
    const double inf = std::numeric_limits<double>::infinity();
    // For each position i of the global list, the mean of that position's validation errors over
    // the series that have it, skipping +inf; errors 2, +inf and 4 give 3, and a position with
    // only +inf, or no series, becomes +inf.
    for (std::size_t i = 0; i < globalResults.variantResults.size(); ++i) {
        double sum = 0.0;
        unsigned count = 0;
        for (const SerieInfo& s : analysedSeries) {
            if (i >= s.variantResults.size())
                continue;
            const double e = s.variantResults[i].validationError;
            if (e == inf)
                continue;
            sum += e;
            ++count;
        }
        globalResults.variantResults[i].validationError = count > 0 ? sum / count : inf;
    }
}

} // namespace wexal
