#include "forecast/rule_predictor.h"

#include <algorithm>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "forecast/window_matrix.h"
#include "rulebase/create_rulebase.h"
#include "rulebase/rulebase.h"

namespace wexal
{

RulePredictor::RulePredictor(unsigned v) : v(v) {}

RulePredictor::~RulePredictor() = default;

void RulePredictor::setValues(const doubleVector& values)
{
    Predictor::setValues(values);
    forecasts = doubleVector();
}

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

doubleMatrix RulePredictor::getData() { return window_matrix(getValues(), v); }

void RulePredictor::getReady()
{
    // The window length comes from the settings; a rule base without
    // antecedents could not infer anything.
    if (v == 0)
        throw std::invalid_argument("A rule predictor needs a window of at least one value.");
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
    const std::size_t c = forecasts.size();
    if (i >= c) {
        if (i == std::numeric_limits<unsigned>::max())
            throw std::length_error("Forecast horizon out of range.");
        const unsigned n = size();
        if (static_cast<unsigned long long>(n) + c < v)
            throw std::logic_error("No data to return.");
        doubleVector grown(static_cast<std::size_t>(i) + 1);
        std::copy(forecasts.begin(), forecasts.end(), grown.begin());
        forecasts = grown;
        std::vector<double> window(v);
        for (std::size_t j = c; j <= i; ++j) {
            try {
                const unsigned t = n + static_cast<unsigned>(j);
                for (unsigned k = 0; k < v; ++k)
                    window[k] = (*this)[t - v + k];
                InfInput in(window.data());
                const double x = predictValue(in);
                if (forecasts.size() <= j)
                    throw std::logic_error("The forecasts were reset while they were being computed.");
                forecasts[j] = x;
            } catch (...) {
                // Keep only the forecasts actually computed.
                if (forecasts.size() > j)
                    forecasts = doubleVector(forecasts.begin(), forecasts.begin() + j);
                throw;
            }
        }
    }
    return forecasts[i];
}

} // namespace wexal
