/*
 * Validates a suite's predictors and keeps the n best. Each predictor learns from the learning
 * data and forecasts the validation span, and its error is the relative distance between the two.
 * findOptimalPredictors fills the suite and takes each predictor's work unit. It judges the
 * predictors on worker threads into slots by index and reports them on the calling thread in
 * order, where a stop request ends the run. The linguistic suite takes its predictors and units
 * from the combination walk. The season suite builds trend-season variants that all share one
 * inverse-F-transform trend.
 */
#include "forecast/predictor_suite.h"

#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "forecast/completes.h"
#include "forecast/decomposer.h"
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
    // begin restarts the walk, so each call of ordered lists the suite from its first predictor.
    position = predictors.begin();
    return end() ? yasper::ptr<Predictor>() : *position;
}

yasper::ptr<Predictor> PredictorSuite::next()
{
    if (position != predictors.end())
        ++position;
    // Once past the last predictor, next keeps the position at the end and keeps returning an
    // empty pointer.
    return end() ? yasper::ptr<Predictor>() : *position;
}

bool PredictorSuite::end() { return position == predictors.end(); }

unsigned PredictorSuite::unitOf(std::size_t) const { return 0; }

std::vector<yasper::ptr<Predictor>> PredictorSuite::ordered()
{
    // Only an empty suite is filled, so repeated calls do not add duplicates.
    if (predictors.empty())
        initializePredictors();
    std::vector<yasper::ptr<Predictor>> list;
    for (yasper::ptr<Predictor> p = begin(); !end(); p = next())
        list.push_back(p);
    return list;
}

ValidationInfo PredictorSuite::validatePredictor(yasper::ptr<Predictor> p, const doubleVector& learn,
                                                 const doubleVector& valid)
{
    return validatePredictor(p, learn, valid, std::clog);
}

ValidationInfo PredictorSuite::validatePredictor(yasper::ptr<Predictor> p, const doubleVector& learn,
                                                 const doubleVector& valid, std::ostream& log)
{
    log << "validating " << p->getName();
    // Setting values marks p unprepared, so the first value selected from index L on, which lies
    // past the learning data, makes it learn from learn.
    p->setValues(learn);
    const auto L = static_cast<unsigned>(learn.size());
    const auto V = static_cast<unsigned>(valid.size());
    const double error = relative_distance(valid, select_ptr(p, L, L + V, 1));
    log << " validation error: " << error << '\n';
    return ValidationInfo(p, error);
}

Judgement PredictorSuite::judge(yasper::ptr<Predictor> p, unsigned unit, const doubleVector& learn,
                                const doubleVector& valid, const std::ios& format)
{
    Judgement judged;
    std::ostringstream log;
    // Each judgement writes into its own stream, so workers never share the log; report writes the
    // text later, in order.
    log.copyfmt(format);
    // A predictor that cannot learn from these values is left out, as the
    // variant loop leaves out a variant.
    judged.validated =
        completes([&] { judged.result = validatePredictor(p, learn, valid, log); }, judged.failure);
    if (!judged.validated)
        log << " cannot be validated: " << judged.failure << '\n';
    // The unit is set even when validation failed and result still holds an empty predictor.
    judged.result.unit = unit;
    judged.log = log.str();
    return judged;
}

void PredictorSuite::report(Settings& settings, const Judgement& judged, int i, int count, RunStop& run)
{
    std::clog << judged.log;
    settings.setGauge(i, count);
    settings.watchGUI();
    if (settings.stopRequested)
        run.stop();
}

ValidationSet PredictorSuite::keep(const std::vector<Judgement>& judged, int n)
{
    ValidationSet best(n);
    // Only the first failure is kept for the message; later ones are dropped.
    const Judgement* firstFailed = nullptr;
    bool anyValidated = false;
    for (const Judgement& j : judged) {
        if (j.validated) {
            best.insert(j.result);
            anyValidated = true;
        } else if (!firstFailed)
            firstFailed = &j;
    }
    // An empty list of judgements gives an empty set rather than an error; smallest throws for
    // that case.
    if (!anyValidated && firstFailed)
        throw std::invalid_argument(
            "None of the " + std::to_string(judged.size()) +
            " predictors could be validated; the first failed: " + as_sentence(firstFailed->failure));
    return best;
}

ValidationInfo PredictorSuite::smallest(const ValidationSet& set)
{
    if (set.empty())
        throw std::invalid_argument("The predictor suite holds no predictor, so it has no best one.");
    return set.min();
}

ValidationSet PredictorSuite::findOptimalPredictors(const doubleVector& learn, const doubleVector& valid,
                                                    int n, unsigned threads)
{
    const std::vector<yasper::ptr<Predictor>> list = ordered();
    const int total = count();
    std::vector<unsigned> units(list.size());
    // The units are read on the calling thread before any worker starts.
    for (std::size_t i = 0; i < list.size(); ++i)
        units[i] = unitOf(i);
    // The workers format their log text as the log is formatted now.
    std::ostringstream format;
    format.copyfmt(std::clog);
    std::vector<Judgement> judged(list.size());
    std::size_t reported = 0;
    // A stop asked for before the run leaves it the first predictor alone,
    // as on one thread.
    run_in_units(
        units, settings->stopRequested ? 1 : threads,
        [&](std::size_t i) { judged[i] = judge(list[i], units[i], learn, valid, format); },
        [&](std::size_t i, RunStop& run) {
            report(*settings, judged[i], static_cast<int>(i), total, run);
            // reported is one past the last index reported, so it is the length of the prefix that
            // survives a stop.
            reported = i + 1;
        });
    // What a worker judged after the stop's place stays out, as on one
    // thread.
    judged.resize(reported);
    // Resizing before keep drops every judgement after the stop, validated or not.
    return keep(judged, n);
}

ValidationInfo PredictorSuite::findBestPredictor(const doubleVector& learn, const doubleVector& valid)
{
    // With n = 1 the set holds at most the single best, and smallest throws if nothing was kept.
    return smallest(findOptimalPredictors(learn, valid, 1));
}

void LinguisticPredictorSuite::initializePredictors()
{
    std::clog << "\ninitializing linguistic predictors ..." << '\n';
    // Each predictor's unit is pushed beside it, so units[i] belongs to predictors[i].
    for (const ComponentPredictor& c : linguistic_component_predictors(*settings)) {
        predictors.push_back(c.component);
        units.push_back(c.unit);
    }
    // The position rests at the end until begin is called.
    position = predictors.end();
}

unsigned LinguisticPredictorSuite::unitOf(std::size_t i) const { return i < units.size() ? units[i] : 0; }

void SeasonPredictorSuite::initializePredictors()
{
    const Settings& s = *settings;
    // Every variant built here shares this trend. As the suite keeps the default unit 0, they are
    // judged one after another on one thread.
    yasper::ptr<TrendProducer> trend =
        yasper::make_ptr<InverseFTransformTrend>(component, static_cast<unsigned>(s.baseWidth));
    const auto period = static_cast<unsigned>(s.seasonSize);
    // Example: free seasons 1 to 3 with both decompositions on gives six variants, additive before
    // multiplicative for each count.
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
