// The variant list: component predictors first, each wrapped into
// trend-season variants, one per number of preceding seasons and per
// decomposition.

#include "forecast/data_analyzer.h"

#include <iostream>
#include <stdexcept>
#include <utility>

#include "forecast/average_predictor.h"
#include "forecast/component_trend.h"
#include "forecast/decomposer.h"
#include "forecast/inverse_ftransform_trend.h"
#include "forecast/linear_predictor.h"
#include "forecast/linguistic_combinations.h"
#include "forecast/predictor_variable.h"
#include "forecast/rule_predictor.h"
#include "forecast/season_producer.h"
#include "forecast/smoothing_predictor.h"
#include "forecast/trend_season_serie.h"
#include "forecast/variable_array.h"
#include "forecast/work_units.h"
#include "numeric/formatting.h"

namespace wexal
{

ComponentPredictor::ComponentPredictor(yasper::ptr<Predictor> component, std::string name, unsigned unit)
    : componentName(std::move(name)), component(component), unit(unit)
{
}

// The settings pointer is checked before initGlobalResults reads it; the unsigned argument is
// ignored and the thread count comes from hardware_threads().
DataAnalyzer::DataAnalyzer(Settings* settings, unsigned) : settings(settings), threads(hardware_threads())
{
    if (!settings)
        throw std::invalid_argument("The data analyser needs a settings record.");
    initGlobalResults();
}

void DataAnalyzer::initGlobalResults()
{
    // Both lists read the same settings record, which the analyser does not own.
    globalResults.settings = settings;
    currentResults.settings = settings;
    initComponentPredictors();
    std::clog << "Initialization of component predictors done\n";
    // Components are visited in the order they were added, each giving its inverse-trend variants
    // before its average-trend ones; both kinds wrap the component object itself and keep its
    // unit, so they are judged on one thread.
    for (const ComponentPredictor& c : componentPredictors) {
        if (settings->useInvTrend)
            addInvVariants(c.component, c.componentName, c.unit);
        if (settings->useAvgTrend)
            addAvgVariants(c.component, c.componentName, c.unit);
    }
}

namespace
{

// A unit number above those of the components so far.
unsigned next_unit(const std::vector<ComponentPredictor>& components)
{
    // Called before each emplace_back, so a component's unit is its index in the list: with
    // LinPred and Winters both on, they get 0 and 1.
    return static_cast<unsigned>(components.size());
}

} // namespace

void DataAnalyzer::initComponentPredictors()
{
    // Each enabled single predictor forms one component with a unit of its own.
    if (settings->useLinPred)
        componentPredictors.emplace_back(yasper::make_ptr<LinearPredictor>(), "LinPred",
                                         next_unit(componentPredictors));
    if (settings->useWinters)
        componentPredictors.emplace_back(yasper::make_ptr<Winters>(), "Winters",
                                         next_unit(componentPredictors));
    if (settings->useIntRule)
        initRuleComponentPredictor();
    if (settings->useLing || settings->useIndepLing)
        initLinguisticComponentPredictor();
    // Second-order components are built only when inverse trends are also selected, the averaged
    // ones included.
    if (settings->useSecondOrder && settings->useInvTrend) {
        initSecondOrderInvTrComponentPredictor();
        initSecondOrderAvgCmpComponentPredictor();
    }
}

void DataAnalyzer::initRuleComponentPredictor()
{
    // One rule predictor per v from minIntRuleV to maxIntRuleV inclusive, each in its own unit; a
    // minimum above the maximum adds none.
    for (int v = settings->minIntRuleV; v <= settings->maxIntRuleV; ++v)
        componentPredictors.emplace_back(yasper::make_ptr<RulePredictor>(static_cast<unsigned>(v)),
                                         "IntRule[v=" + real_to_string(v) + "]",
                                         next_unit(componentPredictors));
}

void DataAnalyzer::initLinguisticComponentPredictor()
{
    std::clog << "initializing global linguistic component predictors ...\n";
    // The linguistic predictors come with their own unit numbers; shifting them by the count so
    // far keeps them apart from the units already given, while those that share a unit keep
    // sharing it.
    const unsigned first = next_unit(componentPredictors);
    for (ComponentPredictor& c : linguistic_component_predictors(*settings)) {
        c.unit += first;
        componentPredictors.push_back(std::move(c));
    }
}

namespace
{

yasper::ptr<Decomposer> decomposer(bool multiplicative, unsigned offset)
{
    if (multiplicative)
        return yasper::make_ptr<MultiplicativeDecomposer>(offset);
    return yasper::make_ptr<AdditiveDecomposer>(offset);
}

// The season producer takes k and the period; the offset reaches only the decomposer.
yasper::ptr<Predictor> trend_season(yasper::ptr<TrendProducer> trend, unsigned k, unsigned period,
                                    bool multiplicative, unsigned offset)
{
    return yasper::make_ptr<TrendSeasonSerie>(trend, yasper::make_ptr<SeasonProducer>(k, period),
                                              decomposer(multiplicative, offset));
}

// The decompositions the settings select, additive first.
template <typename Body> void for_each_decomposition(const Settings& s, Body body)
{
    // With neither selected the body never runs and the caller adds no variants.
    if (s.useAdditive)
        body(false);
    if (s.useMultiplicative)
        body(true);
}

} // namespace

void DataAnalyzer::initSecondOrderInvTrComponentPredictor()
{
    const Settings& s = *settings;
    // p steps by 2 from the minimum, so 3 to 8 gives 3, 5 and 7. Each p, k and decomposition gets
    // a fresh linear predictor and its own unit, while both decompositions share one name.
    for (int p = s.minSecondOrderP; p <= s.maxSecondOrderP; p += 2)
        for (int k = s.minSecondOrderK; k <= s.maxSecondOrderK; ++k) {
            const std::string name = "Inv[k=" + real_to_string(k) + ", p=" + real_to_string(p) + " {Lin}]";
            const auto P = static_cast<unsigned>(p);
            for_each_decomposition(s, [&](bool multiplicative) {
                yasper::ptr<TrendProducer> trend =
                    yasper::make_ptr<InverseFTransformTrend>(yasper::make_ptr<LinearPredictor>(), P);
                componentPredictors.emplace_back(
                    trend_season(trend, static_cast<unsigned>(k), P, multiplicative, 0), name,
                    next_unit(componentPredictors));
            });
        }
}

void DataAnalyzer::initSecondOrderAvgCmpComponentPredictor()
{
    const Settings& s = *settings;
    for (int p = s.minSecondOrderP; p <= s.maxSecondOrderP; p += 2)
        for (int k = s.minSecondOrderK; k <= s.maxSecondOrderK; ++k) {
            const std::string name = "Avg[k=" + real_to_string(k) + ", p=" + real_to_string(p) + " {Lin}]";
            const auto P = static_cast<unsigned>(p);
            const auto K = static_cast<unsigned>(k);
            for_each_decomposition(s, [&](bool multiplicative) {
                // Even and odd trends get separate linear predictors; the odd one's season is
                // offset by P / 2 to match the half-period shift of OddComponentTrend, e.g. 6 for
                // P = 12.
                yasper::ptr<TrendProducer> even =
                    yasper::make_ptr<EvenComponentTrend>(yasper::make_ptr<LinearPredictor>(), P);
                yasper::ptr<TrendProducer> odd =
                    yasper::make_ptr<OddComponentTrend>(yasper::make_ptr<LinearPredictor>(), P);
                componentPredictors.emplace_back(
                    yasper::make_ptr<AvgSerie>(trend_season(even, K, P, multiplicative, 0),
                                               trend_season(odd, K, P, multiplicative, P / 2)),
                    name, next_unit(componentPredictors));
            });
        }
}

void DataAnalyzer::addInvVariants(yasper::ptr<Predictor> component, std::string name, unsigned unit)
{
    const Settings& s = *settings;
    const auto width = static_cast<unsigned>(s.baseWidth);
    const auto period = static_cast<unsigned>(s.seasonSize);
    // One variant per k from minFreeSeasons to maxFreeSeasons and per selected decomposition,
    // named alike for both decompositions.
    for (int k = s.minFreeSeasons; k <= s.maxFreeSeasons; ++k)
        for_each_decomposition(s, [&](bool multiplicative) {
            // Every trend wraps the same component object, which is why all these variants go into
            // the component's unit.
            yasper::ptr<TrendProducer> trend = yasper::make_ptr<InverseFTransformTrend>(component, width);
            globalResults.addPredictor(
                trend_season(trend, static_cast<unsigned>(k), period, multiplicative, 0),
                "InvTrend[k=" + real_to_string(k) + "] {" + name + "}", unit);
        });
}

void DataAnalyzer::addAvgVariants(yasper::ptr<Predictor> component, std::string name, unsigned unit)
{
    // Width and period 12 with an offset of 6, whatever the settings say.
    const Settings& s = *settings;
    for (int k = s.minFreeSeasons; k <= s.maxFreeSeasons; ++k)
        for_each_decomposition(s, [&](bool multiplicative) {
            const auto K = static_cast<unsigned>(k);
            // Even and odd trends share the component; each hands it the components of its own
            // values, and the odd season's offset of 6 is half of 12.
            yasper::ptr<TrendProducer> even = yasper::make_ptr<EvenComponentTrend>(component, 12u);
            yasper::ptr<TrendProducer> odd = yasper::make_ptr<OddComponentTrend>(component, 12u);
            globalResults.addPredictor(
                yasper::make_ptr<AvgSerie>(trend_season(even, K, 12, multiplicative, 0),
                                           trend_season(odd, K, 12, multiplicative, 6)),
                "AvgTrend[k=" + real_to_string(k) + "] {" + name + "}", unit);
        });
}

} // namespace wexal
