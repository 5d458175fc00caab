#include "forecast/trend_season_optimizer.h"

#include <iostream>
#include <stdexcept>
#include <string>

#include "forecast/failure_dropping.h"
#include "forecast/ftransform_serie.h"

namespace wexal
{

namespace
{

// The vector on one line, whatever packed width the log held before; that
// one is given back.
void log_vector(const doubleVector& v)
{
    const packed_width before = get_packed_width(std::clog);
    std::clog << ::setw(1, static_cast<int>(v.size())) << v << before;
}

doubleVector without_last(const doubleVector& v)
{
    return v.size() == 0 ? doubleVector() : doubleVector(v.begin(), v.end() - 1);
}

} // namespace

TrendSeasonOptimizer::TrendSeasonOptimizer(doubleVector& learn, doubleVector& valid, Settings* settings)
    : learnValues(learn), validationValues(valid), settings(settings)
{
}

std::vector<TrendSeasonValidationInfo> TrendSeasonOptimizer::findOptimalPredictors(int n)
{
    const ValidationSet trends = findOptimalTrends(n);
    return combineWithBestSeasons(trends);
}

ValidationSet TrendSeasonOptimizer::findOptimalTrends(int n)
{
    std::clog << "Optimizing trend-cycle ..." << '\n';
    const auto width = static_cast<unsigned>(settings->baseWidth);

    doubleVector all(learnValues.size() + validationValues.size());
    for (std::size_t i = 0; i < learnValues.size(); ++i)
        all[i] = learnValues[i];
    for (std::size_t i = 0; i < validationValues.size(); ++i)
        all[learnValues.size() + i] = validationValues[i];
    const doubleVector components = FTransformSerie(width).computeFT(all);
    std::clog << "\ntrend-cycle components [" << components.size() << "]: ";
    log_vector(components);

    const doubleVector regular = without_last(components);
    std::clog << "\nregular trend-cycle components [" << regular.size() << "]: ";
    log_vector(regular);

    const doubleVector learning = without_last(FTransformSerie(width).computeFT(learnValues));
    std::clog << "\nregular learning set components [" << learning.size() << "]: ";
    log_vector(learning);

    const std::size_t from = learning.size() < regular.size() ? learning.size() : regular.size();
    const doubleVector validation(regular.begin() + from, regular.end());
    std::clog << "\nregular learning set components [" << validation.size() << "]: ";
    log_vector(validation);

    std::clog << "\nforecasting trend-cycle... \n";
    LinguisticPredictorSuite suite(settings);
    suite.initializePredictors();
    std::clog << "\nnumber of component predictors: " << suite.count() << '\n';
    return suite.findOptimalPredictors(learning, validation, n);
}

std::vector<TrendSeasonValidationInfo> TrendSeasonOptimizer::combineWithBestSeasons(ValidationSet set)
{
    std::clog << "\noptimizing seasonal components of " << set.size() << " best trend predictors\n";
    std::vector<TrendSeasonValidationInfo> best;
    std::string firstFailure;
    int i = 1;
    for (const ValidationInfo& trend : set) {
        std::clog << "\n" << i++ << ":\toptimizing seasons for: " << trend.predictor->getName() << '\n';
        SeasonPredictorSuite suite(settings, trend.predictor);
        // A trend none of whose season variants works is left out.
        std::string failure;
        const bool found = completes(
            [&] {
                const ValidationInfo variant = suite.findBestPredictor(learnValues, validationValues);
                best.emplace_back(variant.predictor, variant.validationError, trend.validationError);
            },
            failure);
        if (!found) {
            std::clog << "no seasonal variant of it could be validated: " << failure << '\n';
            if (firstFailure.empty())
                firstFailure = failure;
        }
    }
    if (best.empty() && !set.empty())
        throw std::invalid_argument(
            "No seasonal variant of the " + std::to_string(set.size()) +
            " best trend predictors could be validated; the first failed: " + as_sentence(firstFailure));
    return best;
}

} // namespace wexal
