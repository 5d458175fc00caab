#include "forecast/serie_analyzer.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "forecast/completes.h"
#include "forecast/select.h"
#include "forecast/serie_values.h"
#include "forecast/work_units.h"
#include "numeric/serie_helpers.h"

namespace wexal
{

namespace
{

// "The series of 1 value", "The series of 23 values".
std::string series_of(long long n)
{
    return "The series of " + std::to_string(n) + (n == 1 ? " value" : " values");
}

} // namespace

void SerieAnalyzer::addPredictor(yasper::ptr<Predictor> p, std::string name)
{
    addPredictor(p, std::move(name), nextUnit);
}

void SerieAnalyzer::addPredictor(yasper::ptr<Predictor> p, std::string, unsigned unit)
{
    variantResults.emplace_back(p, notComputed, notComputed, unit);
    nextUnit = std::max(nextUnit, unit + 1);
}

void SerieAnalyzer::initializeData(const doubleVector& v)
{
    if (!settings)
        throw std::logic_error("The series analyser has no settings.");
    const long long n = static_cast<long long>(v.size());
    const long long V = settings->nValidation;
    const long long T = settings->nTesting;
    if (n == 0)
        throw std::invalid_argument("No values were read from the series: there is nothing to analyse.");
    // The learning and the error measures work with differences of the
    // values: where the widest of them overflows, their results mean nothing.
    const auto range = std::minmax_element(v.begin(), v.end());
    if (!std::isfinite(*range.second - *range.first))
        throw std::invalid_argument("The series' range is too wide to compute: its largest and smallest "
                                    "values are more than the largest number apart.");
    if (V < 0 || T < 0)
        throw std::invalid_argument("The numbers of validation and testing values cannot be negative.");
    if (n < V + T)
        throw std::invalid_argument(series_of(n) + " is too short for " + std::to_string(V) +
                                    " validation and " + std::to_string(T) + " testing values.");
    const auto m = static_cast<std::size_t>(n - V - T);
    const auto mv = static_cast<std::size_t>(n - T);
    learnValues = doubleVector(v.begin(), v.begin() + m);
    validationValues = doubleVector(v.begin() + m, v.begin() + mv);
    testValues = doubleVector(v.begin() + mv, v.end());
}

void SerieAnalyzer::initializeLearningData(const doubleVector& v)
{
    initializeData(v);
    if (learnValues.size() == 0)
        throw std::invalid_argument(series_of(static_cast<long long>(v.size())) +
                                    " leaves no learning values before its " +
                                    std::to_string(validationValues.size()) + " validation and " +
                                    std::to_string(testValues.size()) + " testing values.");
}

void SerieAnalyzer::analyzeSerieOld(const doubleVector& v, unsigned threads)
{
    if (variantResults.empty())
        throw std::invalid_argument("There are no predictor variants to analyse.");
    initializeLearningData(v);

    const unsigned m = static_cast<unsigned>(learnValues.size());
    const unsigned V = static_cast<unsigned>(validationValues.size());
    const unsigned T = static_cast<unsigned>(testValues.size());
    // One copy of each part for every variant: the kept results share them.
    const SerieValues learning(learnValues);
    const SerieValues learningAndValidation(doubleVector(v.begin(), v.begin() + m + V));

    // A list copied from one that was aggregated over other series carries
    // their errors; a variant failing here must not keep them.
    for (AnalyseInfo& r : variantResults)
        r.validationError = r.testingError = notComputed;

    const std::size_t count = variantResults.size();
    std::vector<unsigned> units(count);
    for (std::size_t i = 0; i < count; ++i)
        units[i] = variantResults[i].unit;
    // Written by the thread that judges the variant, read once all have ended.
    std::vector<std::string> failures(count);
    std::vector<char> ran(count, 0);
    const auto judge = [&](std::size_t i) {
        ran[i] = 1;
        AnalyseInfo& r = variantResults[i];
        r.variant->setValues(learning);
        // A failing variant keeps notComputed in what it did not compute and
        // ends up after every evaluated one.
        completes(
            [&] {
                doubleVector forecasts = select_ptr(r.variant, m, m + V, 1);
                r.validationError = relative_distance(validationValues, forecasts);
                if (T > 0) {
                    r.variant->setValues(learningAndValidation);
                    forecasts = select_ptr(r.variant, m + V, m + V + T, 1);
                    r.testingError = relative_distance(testValues, forecasts);
                }
            },
            failures[i]);
    };
    const auto report = [&](std::size_t i, RunStop& run) {
        std::cout << ".";
        settings->setGauge(static_cast<int>(i), static_cast<int>(count));
        settings->watchGUI();
        if (settings->stopRequested)
            run.stop();
    };
    firstFailure.clear();
    // A stop asked for before the run leaves it the first variant alone, as
    // on one thread: no worker may start one after a stop it could see.
    run_in_units(units, settings->stopRequested ? 1 : threads, judge, report);
    judged = static_cast<std::size_t>(std::count(ran.begin(), ran.end(), 1));
    for (const std::string& f : failures)
        if (!f.empty()) {
            firstFailure = f;
            break;
        }
    sortResults();
}

void SerieAnalyzer::sortResults()
{
    const bool withTesting = testValues.size() > 0;
    std::stable_sort(variantResults.begin(), variantResults.end(),
                     [withTesting](const AnalyseInfo& a, const AnalyseInfo& b) {
                         return ranks_before(a, b, withTesting);
                     });
}

const AnalyseInfo* SerieAnalyzer::bestEntry() const
{
    if (variantResults.empty())
        return nullptr;
    const bool withTesting = testValues.size() > 0;
    return &*std::min_element(variantResults.begin(), variantResults.end(),
                              [withTesting](const AnalyseInfo& a, const AnalyseInfo& b) {
                                  return ranks_before(a, b, withTesting);
                              });
}

void SerieAnalyzer::report(std::ostream& out, const ReportProgress& progress)
{
    // A record runs to many kilobytes, which a file stream would write with a
    // system call of its own: the records go out a large piece at a time,
    // each description appended in place.
    constexpr std::size_t piece = std::size_t(1) << 20;
    std::string text;
    // The errors in the stream's own number format.
    std::ostringstream errors;
    errors.copyfmt(out);
    const std::size_t count = variantResults.size();
    for (std::size_t i = 0; i < count; ++i) {
        AnalyseInfo& r = variantResults[i];
        errors.str(std::string());
        errors << "validation error: " << r.validationError << ", testing error: " << r.testingError << ", ";
        text += errors.str();
        text += r.predictorName();
        // An entry that cannot be described still gets its line.
        const std::size_t described = text.size();
        if (!completes([&] { r.variant->appendPreparedDescription(text); }))
            text.resize(described);
        text += '\n';
        if (text.size() >= piece) {
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            text.clear();
        }
        if (progress)
            progress(i + 1, count);
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

yasper::ptr<Predictor> SerieAnalyzer::bestPredictor() const
{
    const AnalyseInfo* best = bestEntry();
    return best ? best->variant : yasper::ptr<Predictor>();
}

} // namespace wexal
