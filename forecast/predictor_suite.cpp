#include "forecast/predictor_suite.h"

#include <iostream>
#include <stdexcept>
#include <string>

#include "forecast/decomposer.h"
#include "forecast/failure_dropping.h"
#include "forecast/inverse_ftransform_trend.h"
#include "forecast/linguistic_combinations.h"
#include "forecast/season_producer.h"
#include "forecast/select.h"
#include "forecast/trend_season_serie.h"
#include "numeric/serie_helpers.h"

namespace wexal
{

yasper::ptr<Predictor> PredictorSuite::begin()
{
    position = predictors.begin();
    return end() ? yasper::ptr<Predictor>() : *position;
}

yasper::ptr<Predictor> PredictorSuite::next()
{
    if (position != predictors.end())
        ++position;
    return end() ? yasper::ptr<Predictor>() : *position;
}

bool PredictorSuite::end() { return position == predictors.end(); }

ValidationInfo PredictorSuite::validatePredictor(yasper::ptr<Predictor> p, const doubleVector& learn,
                                                 const doubleVector& valid)
{
    std::clog << "validating " << p->getName();
    p->setValues(learn);
    const auto L = static_cast<unsigned>(learn.size());
    const auto V = static_cast<unsigned>(valid.size());
    const double error = relative_distance(valid, select_ptr(p, L, L + V, 1));
    std::clog << " validation error: " << error << '\n';
    return ValidationInfo(p, error);
}

ValidationSet PredictorSuite::findOptimalPredictors(const doubleVector& learn, const doubleVector& valid,
                                                    int n)
{
    if (predictors.empty())
        initializePredictors();
    ValidationSet best(n);
    int i = 0;
    int validated = 0;
    std::string firstFailure;
    for (yasper::ptr<Predictor> p = begin(); !end(); p = next(), ++i) {
        settings->setGauge(i, count());
        settings->watchGUI();
        // A predictor that cannot learn from these values is left out, as
        // the variant loop leaves out a variant.
        std::string failure;
        if (completes([&] { best.insert(validatePredictor(p, learn, valid)); }, failure)) {
            ++validated;
            continue;
        }
        std::clog << " cannot be validated: " << failure << '\n';
        if (firstFailure.empty())
            firstFailure = failure;
    }
    if (validated == 0 && i > 0)
        throw std::invalid_argument(
            "None of the " + std::to_string(i) +
            " predictors could be validated; the first failed: " + as_sentence(firstFailure));
    return best;
}

ValidationInfo PredictorSuite::findBestPredictor(const doubleVector& learn, const doubleVector& valid)
{
    const ValidationSet best = findOptimalPredictors(learn, valid, 1);
    if (best.empty())
        throw std::invalid_argument("The predictor suite holds no predictor, so it has no best one.");
    return best.min();
}

void LinguisticPredictorSuite::initializePredictors()
{
    std::clog << "\ninitializing linguistic predictors ..." << '\n';
    for (const ComponentPredictor& c : linguistic_component_predictors(*settings))
        predictors.push_back(c.component);
    position = predictors.end();
}

void SeasonPredictorSuite::initializePredictors()
{
    const Settings& s = *settings;
    yasper::ptr<TrendProducer> trend =
        yasper::make_ptr<InverseFTransformTrend>(component, static_cast<unsigned>(s.baseWidth));
    const auto period = static_cast<unsigned>(s.seasonSize);
    for (int k = s.minFreeSeasons; k <= s.maxFreeSeasons; ++k) {
        const auto free = static_cast<unsigned>(k);
        if (s.useAdditive)
            predictors.emplace_back(
                yasper::make_ptr<TrendSeasonSerie>(trend, yasper::make_ptr<SeasonProducer>(free, period),
                                                   yasper::make_ptr<AdditiveDecomposer>(0)));
        if (s.useMultiplicative)
            predictors.emplace_back(
                yasper::make_ptr<TrendSeasonSerie>(trend, yasper::make_ptr<SeasonProducer>(free, period),
                                                   yasper::make_ptr<MultiplicativeDecomposer>(0)));
    }
    position = predictors.end();
}

} // namespace wexal
