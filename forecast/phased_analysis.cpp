// The phased analysis: the trend-season optimizer chooses the variants, which
// are then judged on the testing part and written like analyze's.

#include <iostream>
#include <stdexcept>
#include <string>

#include "forecast/completes.h"
#include "forecast/data_analyzer.h"
#include "forecast/select.h"
#include "forecast/serie_analyzer.h"
#include "forecast/trend_season_optimizer.h"
#include "numeric/serie_helpers.h"

namespace wexal
{

namespace
{

// The number of variants the phased analysis keeps.
constexpr int phasedVariants = 5;

} // namespace

void SerieAnalyzer::analyzeSerie(const doubleVector& v, unsigned threads)
{
    initializeLearningData(v);
    TrendSeasonOptimizer optimizer(learnValues, validationValues, settings, threads);
    testPredictors(optimizer.findOptimalPredictors(phasedVariants));
}

void SerieAnalyzer::testPredictors(const std::vector<TrendSeasonValidationInfo>& list)
{
    variantResults.clear();
    if (list.empty())
        throw std::invalid_argument("There are no predictor variants to test.");
    const auto m = static_cast<unsigned>(learnValues.size());
    const auto V = static_cast<unsigned>(validationValues.size());
    const auto T = static_cast<unsigned>(testValues.size());
    doubleVector learnAndValidation(m + V);
    for (unsigned i = 0; i < m; ++i)
        learnAndValidation[i] = learnValues[i];
    for (unsigned i = 0; i < V; ++i)
        learnAndValidation[m + i] = validationValues[i];

    if (T > 0)
        std::clog << '\n';
    firstFailure.clear();
    for (const TrendSeasonValidationInfo& item : list) {
        AnalyseInfo entry(item.predictor, item.validationError, notComputed);
        if (T > 0) {
            std::clog << "testing " << item.predictor->getName();
            // The testing part follows the validation part: the variant
            // learns from both, as in the one-phase analysis. A variant
            // whose testing fails keeps its validation error, as there.
            std::string failure;
            if (completes(
                    [&] {
                        item.predictor->setValues(learnAndValidation);
                        entry.testingError =
                            relative_distance(testValues, select_ptr(item.predictor, m + V, m + V + T, 1));
                    },
                    failure))
                std::clog << " testing error: " << entry.testingError << '\n';
            else {
                std::clog << " cannot be tested: " << failure << '\n';
                if (firstFailure.empty())
                    firstFailure = failure;
            }
        }
        variantResults.push_back(entry);
    }
    // The optimizer lists its variants by their trends' errors; the results
    // are kept in the order of the one-phase analysis, so that the first
    // entry is the best one that the result file and the best forecast take.
    sortResults();
}

void DataAnalyzer::phaseAnalyze(std::string name)
{
    loadFromFile(name);
    currentResults = SerieAnalyzer(settings);
    currentResults.analyzeSerie(serieValues, threads);
    writeResults();
    analysedSeries.emplace_back(currentResults, serieName, Serie(serieValues));
    std::cout << std::endl;
}

} // namespace wexal
