#include "forecast/trend_season_optimizer.h"

#include <cstddef>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "forecast/completes.h"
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

TrendSeasonOptimizer::TrendSeasonOptimizer(doubleVector& learn, doubleVector& valid, Settings* settings,
                                           unsigned threads)
    : learnValues(learn), validationValues(valid), settings(settings), threads(threads)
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
    return suite.findOptimalPredictors(learning, validation, n, threads);
}

namespace
{

// One trend of the set with the season variants its suite holds.
struct SeasonedTrend {
    const ValidationInfo* trend;
    std::string name;
    std::vector<yasper::ptr<Predictor>> variants;
    // Why its suite could not be filled; empty when it was.
    std::string failure;
    // The place of its first variant among all the trends' variants.
    std::size_t first;
    std::vector<Judgement> judged;
    // Its variants reported so far, in order.
    std::size_t reported = 0;
};

} // namespace

std::vector<TrendSeasonValidationInfo> TrendSeasonOptimizer::combineWithBestSeasons(ValidationSet set)
{
    std::clog << "\noptimizing seasonal components of " << set.size() << " best trend predictors\n";
    // The variants of all the trends are judged as one list, each trend's
    // after the one before, so that progress and the log follow the order
    // of one thread.
    std::vector<SeasonedTrend> trends;
    std::vector<unsigned> units;
    std::vector<std::size_t> trendOf;
    for (const ValidationInfo& trend : set) {
        SeasonedTrend t{&trend, trend.predictor->getName(), {}, {}, units.size(), {}};
        SeasonPredictorSuite suite(settings, trend.predictor);
        completes([&] { t.variants = suite.ordered(); }, t.failure);
        t.judged.resize(t.variants.size());
        // The variants share the trend and its component predictor.
        units.insert(units.end(), t.variants.size(), trend.unit);
        trendOf.insert(trendOf.end(), t.variants.size(), trends.size());
        trends.push_back(std::move(t));
    }

    std::vector<TrendSeasonValidationInfo> best;
    std::string firstFailure;
    // The trends whose lines are all in the log.
    std::size_t written = 0;
    const auto head = [&](std::size_t i) {
        std::clog << "\n" << i + 1 << ":\toptimizing seasons for: " << trends[i].name << '\n';
    };
    // A trend none of whose season variants works is left out.
    const auto conclude = [&](std::size_t i) {
        SeasonedTrend& t = trends[i];
        std::string failure = t.failure;
        const bool found =
            failure.empty() &&
            completes(
                [&] {
                    const std::vector<Judgement> judged(t.judged.begin(), t.judged.begin() + t.reported);
                    const ValidationInfo variant = PredictorSuite::smallest(PredictorSuite::keep(judged, 1));
                    best.emplace_back(variant.predictor, variant.validationError, t.trend->validationError,
                                      t.trend->unit);
                },
                failure);
        if (!found) {
            std::clog << "no seasonal variant of it could be validated: " << failure << '\n';
            if (firstFailure.empty())
                firstFailure = failure;
        }
        written = i + 1;
    };
    // The trends before i, which have no variant to report.
    const auto catchUp = [&](std::size_t i) {
        while (written < i) {
            head(written);
            conclude(written);
        }
    };

    std::ostringstream format;
    format.copyfmt(std::clog);
    std::size_t reported = 0;
    run_in_units(
        units, settings->stopRequested ? 1 : threads,
        [&](std::size_t j) {
            SeasonedTrend& t = trends[trendOf[j]];
            t.judged[j - t.first] = PredictorSuite::judge(t.variants[j - t.first], units[j], learnValues,
                                                          validationValues, format);
        },
        [&](std::size_t j, RunStop& run) {
            const std::size_t i = trendOf[j];
            SeasonedTrend& t = trends[i];
            catchUp(i);
            if (t.reported == 0)
                head(i);
            PredictorSuite::report(*settings, t.judged[t.reported], static_cast<int>(t.reported),
                                   static_cast<int>(t.variants.size()), run);
            ++reported;
            if (++t.reported == t.variants.size())
                conclude(i);
        });
    if (reported == units.size())
        catchUp(trends.size());
    else if (written < trends.size() && trends[written].reported > 0)
        // A stop: the trend it came in keeps what was judged of it, the
        // ones after it are left out.
        conclude(written);

    if (best.empty() && !set.empty())
        throw std::invalid_argument(
            "No seasonal variant of the " + std::to_string(set.size()) +
            " best trend predictors could be validated; the first failed: " + as_sentence(firstFailure));
    return best;
}

} // namespace wexal
