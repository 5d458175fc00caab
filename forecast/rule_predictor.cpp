/*
 * Learns a rule base from windows of v consecutive values and forecasts past the data one index at
 * a time, each forecast becoming an input of later ones. Forecasts are cached and dropped when the
 * values are replaced. getReady must run before a forecast can be inferred.
 */
#include "forecast/rule_predictor.h"

#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "forecast/cached_predictor.h"
#include "forecast/window_matrix.h"
#include "rulebase/create_rulebase.h"
#include "rulebase/rulebase.h"

namespace wexal
{

RulePredictor::RulePredictor(unsigned v) : v(v) {}

RulePredictor::~RulePredictor() = default;

void RulePredictor::setValues(SerieValues values)
{
    Predictor::setValues(std::move(values));
    // The cached forecasts were inferred from the old values.
    forecasts = doubleVector();
}

// Counting cached forecasts lets indexes from n upward reach them.
unsigned RulePredictor::end() const { return size() + static_cast<unsigned>(forecasts.size()); }

std::string RulePredictor::description()
{
    std::ostringstream os;
    os << "Rule[";
    if (ruleBase)
        os << "Rules count: " << ruleBase->nRules() << ", ";
    os << "Input Variables: " << v << "]";
    return os.str();
}

doubleMatrix RulePredictor::getData() { return window_matrix(values(), v); }

void RulePredictor::getReady()
{
    // The window length comes from the settings; a rule base without
    // antecedents could not infer anything.
    if (v == 0)
        throw std::invalid_argument("A rule predictor needs a window of at least one value.");
    // If getData or create_rulebase throws, the earlier rule base stays in place.
    std::unique_ptr<CRuleBase> learned(create_rulebase(getData()));
    ruleBase = std::move(learned);
}

double RulePredictor::predictValue(InfInput& in)
{
    if (!ruleBase)
        throw std::logic_error("The rule predictor has no rule base yet.");
    return ruleBase->doInference(in);
}

double RulePredictor::doPredict(unsigned i)
{
    if (i < forecasts.size())
        return forecasts[i];
    check_forecast_horizon(i);
    // Widened so that the sum of the values and cached forecasts cannot wrap.
    if (static_cast<unsigned long long>(size()) + forecasts.size() < v)
        throw std::logic_error("No data to return.");
    const unsigned n = size();
    std::vector<double> window(v);
    // With n = 10 and v = 3, forecast j = 0 reads indexes 7, 8, 9, and j = 1 reads 8, 9, 10, index
    // 10 being forecast 0.
    return grow_forecasts(forecasts, i, [&](unsigned j) {
        const unsigned t = n + j;
        for (unsigned k = 0; k < v; ++k)
            window[k] = (*this)[t - v + k];
        // The one window buffer is refilled for each j and passed by raw pointer.
        InfInput in(window.data());
        return predictValue(in);
    });
}

} // namespace wexal
