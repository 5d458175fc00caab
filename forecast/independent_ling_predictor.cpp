/*
 * Learns one temporary linguistic predictor per horizon and keeps only its forecast and its
 * description. describedHorizons holds the descriptions and clears them whenever the shared copy
 * of the values changes. computePrediction and appendDescription fill the same list in horizon
 * order, so index a always belongs to horizon a + 1.
 */
#include "forecast/independent_ling_predictor.h"

#include <stdexcept>

#include "forecast/linguistic_predictor.h"
#include "forecast/serie.h"

namespace wexal
{

IndependentLingPredictor::IndependentLingPredictor(const VariableArray& inputs) : inputs(inputs.clone()) {}

VariableArray IndependentLingPredictor::getVariables(unsigned a)
{
    // A fresh clone on each call, so binding it to data in computePrediction leaves inputs
    // unbound.
    VariableArray vars = inputs.clone();
    vars.addVariable(getOutputVariable(a));
    return vars;
}

std::string IndependentLingPredictor::getName()
{
    // Named after horizon 0's variables: the inputs and the output for a one-step forecast.
    return "Independent Ling[" + getVariables(0).signature() + "]";
}

void IndependentLingPredictor::setValues(SerieValues v)
{
    CachedPredictor::setValues(std::move(v));
    describedValues = SerieValues();
    horizonDescriptions.clear();
}

std::vector<std::string>& IndependentLingPredictor::describedHorizons()
{
    // A horizon's description depends on the values alone.
    const SerieValues now = sharedValues();
    if (!describedValues.sameCopy(now)) {
        horizonDescriptions.clear();
        describedValues = now;
    }
    return horizonDescriptions;
}

std::string IndependentLingPredictor::description()
{
    std::string text;
    appendDescription(text);
    return text;
}

void IndependentLingPredictor::appendDescription(std::string& text)
{
    std::vector<std::string>& described = describedHorizons();
    text += "Independent Linguistic[";
    for (unsigned a = 0; a < predictionArray.size(); ++a) {
        // A missing description is learned only when it is the next one in order. For example,
        // with 3 cached horizons and 1 kept description, horizons 2 and 3 are learned here.
        if (a == described.size())
            described.push_back(LinguisticPredictor(values(), inputs, getOutputVariable(a)).getDescription());
        text += described[a];
    }
    text += "]";
}

double IndependentLingPredictor::computePrediction(unsigned a)
{
    // Checked here so that a long horizon fails with a message that names
    // it, before anything is learned.
    Serie data(values());
    VariableArray vars = getVariables(a);
    vars.setData(&data);
    if (vars.size() <= 0)
        throw std::invalid_argument("No learning row for " + vars.signature() + ": " +
                                    std::to_string(size()) + " values are too few for the horizon " +
                                    std::to_string(a + 1) + ".");
    LinguisticPredictor horizon(values(), inputs, getOutputVariable(a));
    const double forecast = horizon.computePrediction(a);
    // Its rule base goes with it; the description of what it learned is
    // all a report needs of it.
    std::vector<std::string>& described = describedHorizons();
    // Kept only when it is the next in order, so a forecast computed out of order leaves no gap in
    // the list.
    if (described.size() == a)
        described.push_back(horizon.description());
    return forecast;
}

yasper::ptr<PredictorVariable> IndependentValueLingPredictor::getOutputVariable(unsigned a)
{
    // Horizon a + 1: for a = 0, the value one step ahead.
    return yasper::make_ptr<ValueVar>(static_cast<int>(a) + 1);
}

yasper::ptr<PredictorVariable> IndependentDiffLingPredictor::getOutputVariable(unsigned a)
{
    // For a = 2, the change over 3 steps.
    return yasper::make_ptr<DifferenceVar>(static_cast<int>(a) + 1, 1u, a + 1);
}

} // namespace wexal
