#pragma once
// Continues a series recursively with a fuzzy rule base learned from its own
// values: one rule per row of the learning matrix of its variables, one
// inference per forecast, each forecast reading the earlier ones.

#include <string>

#include "forecast/cached_predictor.h"
#include "forecast/predictor_variable.h"
#include "forecast/variable_array.h"
#include "kit/vector/doublevector.h"
#include "kit/yasper/yasper.h"

class CRuleBase;

namespace wexal
{

class LinguisticPredictor : public CachedPredictor
{
  public:
    // The predictor keeps its own copies of the inputs and the output, bound
    // to itself for its whole life: the caller's variable objects are never
    // bound, so predictors built from one input array cannot leave each
    // other's variables pointing at a destroyed series.
    LinguisticPredictor(const VariableArray& inputs, yasper::ptr<PredictorVariable> output);
    LinguisticPredictor(const doubleVector& values, const VariableArray& inputs,
                        yasper::ptr<PredictorVariable> output);
    // A copy binds copies of the variables to itself and shares the rule
    // base.
    LinguisticPredictor(const LinguisticPredictor& other);
    LinguisticPredictor& operator=(const LinguisticPredictor& other);
    using Predictor::operator=;

    std::string getName() override;
    std::string description() override;
    void appendDescription(std::string& text) override;
    // Learns a new rule base from getLearningMatrix(). Learning failures
    // pass on and leave the previous rule base in place.
    void getReady() override;
    double computePrediction(unsigned a) override;

    // Rows τ = begin .. end − 1 of the variables over this predictor: inputs
    // first, the output last. Before any forecast is cached these are the
    // rows that getReady learns from.
    doubleMatrix getLearningMatrix();
    // The inputs followed by the output; bound to this predictor.
    const VariableArray& getVariables() const { return variables; }
    // Writes the rule base to path and the learning matrix to "values.txt"
    // in the working directory; without a rule base does nothing. Throws
    // std::runtime_error when either file cannot be written.
    void saveRuleBase(char* path);
    // Empty until the first preparation.
    yasper::ptr<CRuleBase> getRuleBase() const { return ruleBase; }

  private:
    std::string describe() const;
    // describe() with a rule base, made on the first request: a report asks
    // for it once per variant built on this predictor.
    const std::string& ruleBaseDescription();

    VariableArray variables;
    yasper::ptr<CRuleBase> ruleBase;
    // Emptied whenever ruleBase is replaced.
    std::string described;
};

} // namespace wexal
