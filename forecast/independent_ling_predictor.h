#pragma once
// Forecasts every horizon directly: the forecast h steps past the data comes
// from a rule base learned for exactly that horizon and applied to the last
// row of the data, never from an earlier forecast.

#include <string>
#include <vector>

#include "forecast/cached_predictor.h"
#include "forecast/predictor_variable.h"
#include "forecast/variable_array.h"

namespace wexal
{

class IndependentLingPredictor : public CachedPredictor
{
  public:
    // Keeps its own copies of the inputs.
    explicit IndependentLingPredictor(const VariableArray& inputs);

    std::string getName() override;
    // The description of a linguistic predictor learned for every cached
    // horizon. A forecast keeps the description of the rule base it learned
    // while the values stay, so that a report, which describes a component
    // predictor once per variant built on it, learns nothing again; a
    // horizon without one is learned once to be described.
    std::string description() override;
    void appendDescription(std::string& text) override;
    void getReady() override {}
    // Also lets the kept descriptions go.
    void setValues(SerieValues v) override;
    // Learns a rule base for the horizon a + 1 on a temporary linguistic
    // predictor, infers from the last values and keeps the rule base's
    // description, not the rule base. Throws
    // std::invalid_argument when the series leaves no learning row for the
    // horizon.
    double computePrediction(unsigned a) override;

    // The output for forecast a.
    virtual yasper::ptr<PredictorVariable> getOutputVariable(unsigned a) = 0;
    // New variables, bound to no series: the inputs followed by
    // getOutputVariable(a).
    VariableArray getVariables(unsigned a);

  private:
    VariableArray inputs;
    // The kept descriptions, emptied first when the values are no longer
    // those they were learned from.
    std::vector<std::string>& describedHorizons();

    // The horizons described so far and the copy of the values they were
    // learned from, shared: a change of the values makes the series a copy
    // of its own, which tells.
    SerieValues describedValues;
    std::vector<std::string> horizonDescriptions;
};

// S(t+h).
class IndependentValueLingPredictor : public IndependentLingPredictor
{
  public:
    explicit IndependentValueLingPredictor(const VariableArray& inputs) : IndependentLingPredictor(inputs) {}

    yasper::ptr<PredictorVariable> getOutputVariable(unsigned a) override;
};

// The change over h steps, S[τ + h] − S[τ].
class IndependentDiffLingPredictor : public IndependentLingPredictor
{
  public:
    explicit IndependentDiffLingPredictor(const VariableArray& inputs) : IndependentLingPredictor(inputs) {}

    yasper::ptr<PredictorVariable> getOutputVariable(unsigned a) override;
};

} // namespace wexal
