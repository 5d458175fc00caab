#include "forecast/serie_analyzer.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "forecast/completes.h"
#include "forecast/select.h"
#include "forecast/work_units.h"
#include "numeric/serie_helpers.h"

namespace wexal
{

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
    if (V < 0 || T < 0)
        throw std::invalid_argument("The numbers of validation and testing values cannot be negative.");
    if (n < V + T)
        throw std::invalid_argument("The series of " + std::to_string(n) + " values is too short for " +
                                    std::to_string(V) + " validation and " + std::to_string(T) +
                                    " testing values.");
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
        throw std::invalid_argument("The series of " + std::to_string(v.size()) +
                                    " values leaves no learning values before its " +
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
    doubleVector learnAndValidation(v.begin(), v.begin() + m + V);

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
    const auto judge = [&](std::size_t i) {
        AnalyseInfo& r = variantResults[i];
        r.variant->setValues(learnValues);
        // A failing variant keeps notComputed in what it did not compute and
        // ends up after every evaluated one.
        completes(
            [&] {
                doubleVector forecasts = select_ptr(r.variant, m, m + V, 1);
                r.validationError = relative_distance(validationValues, forecasts);
                if (T > 0) {
                    r.variant->setValues(learnAndValidation);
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

namespace
{

// The entries first .. first + n - 1 by unit, each unit's in list order, the
// units with the most entries first, so that the last to be taken are short.
std::vector<std::vector<std::size_t>> by_unit(const std::vector<AnalyseInfo>& results, std::size_t first,
                                              std::size_t n)
{
    std::vector<std::vector<std::size_t>> groups;
    std::map<unsigned, std::size_t> position;
    for (std::size_t i = first; i < first + n; ++i) {
        const auto found = position.emplace(results[i].unit, groups.size());
        if (found.second)
            groups.emplace_back();
        groups[found.first->second].push_back(i);
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.size() > b.size(); });
    return groups;
}

} // namespace

void SerieAnalyzer::report(std::ostream& out, unsigned threads, const ReportProgress& progress)
{
    const std::size_t count = variantResults.size();
    // A unit's entries lie all over the sorted list, so the records are
    // described a block of the list at a time and wait there for their turn
    // to be written. One job per unit of the block: the threads meet once a
    // unit, not once a record, which is little work.
    const std::size_t block = std::max(1u, threads) * report_records_ahead;
    struct Text {
        std::string name, description;
    };
    std::vector<Text> texts;
    for (std::size_t first = 0; first < count; first += block) {
        const std::size_t n = std::min(block, count - first);
        const std::vector<std::vector<std::size_t>> groups = by_unit(variantResults, first, n);
        texts.assign(n, Text());
        const auto describe = [&](std::size_t g) {
            for (std::size_t i : groups[g]) {
                AnalyseInfo& r = variantResults[i];
                Text& t = texts[i - first];
                t.name = r.predictorName();
                // An entry that cannot be described still gets its line.
                t.description = description_or_empty(*r.variant);
            }
        };
        std::vector<unsigned> jobUnits(groups.size());
        std::iota(jobUnits.begin(), jobUnits.end(), 0u);
        run_in_units(jobUnits, threads, describe, [](std::size_t, RunStop&) {});
        for (std::size_t i = 0; i < n; ++i) {
            const AnalyseInfo& r = variantResults[first + i];
            out << "validation error: " << r.validationError << ", testing error: " << r.testingError << ", "
                << texts[i].name << texts[i].description << '\n';
            texts[i] = Text();
            if (progress)
                progress(first + i + 1, count);
        }
    }
}

yasper::ptr<Predictor> SerieAnalyzer::bestPredictor() const
{
    const AnalyseInfo* best = bestEntry();
    return best ? best->variant : yasper::ptr<Predictor>();
}

} // namespace wexal
