#include "forecast/independent_ling_predictor.h"

#include <stdexcept>

#include "forecast/linguistic_predictor.h"
#include "forecast/serie.h"

namespace wexal
{

IndependentLingPredictor::IndependentLingPredictor(const VariableArray& inputs) : inputs(inputs.clone()) {}

VariableArray IndependentLingPredictor::getVariables(unsigned a)
{
    VariableArray vars = inputs.clone();
    vars.addVariable(getOutputVariable(a));
    return vars;
}

std::string IndependentLingPredictor::getName()
{
    return "Independent Ling[" + getVariables(0).signature() + "]";
}

std::string IndependentLingPredictor::description()
{
    std::string text = "Independent Linguistic[";
    for (unsigned a = 0; a < predictionArray.size(); ++a)
        text += LinguisticPredictor(getValues(), inputs, getOutputVariable(a)).getDescription();
    return text + "]";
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
    return horizon.computePrediction(a);
}

yasper::ptr<PredictorVariable> IndependentValueLingPredictor::getOutputVariable(unsigned a)
{
    return yasper::make_ptr<ValueVar>(static_cast<int>(a) + 1);
}

yasper::ptr<PredictorVariable> IndependentDiffLingPredictor::getOutputVariable(unsigned a)
{
    return yasper::make_ptr<DifferenceVar>(static_cast<int>(a) + 1, 1u, a + 1);
}

} // namespace wexal
