#pragma once
// Forecasts a series from sliding windows of its own values: a rule base
// learned from every v consecutive values followed by the next one infers
// each next value from the last v, its own earlier forecasts included.

#include <memory>
#include <string>

#include "forecast/predictor.h"
#include "kit/vector/doublevector.h"
#include "rulebase/method_tables.h"

class CRuleBase;

namespace wexal
{

class RulePredictor : public Predictor
{
  public:
    explicit RulePredictor(unsigned v);
    ~RulePredictor() override;
    // The rule base is owned.
    RulePredictor(const RulePredictor&) = delete;
    RulePredictor& operator=(const RulePredictor&) = delete;
    using Predictor::operator=;

    // Also drops the forecasts.
    void setValues(SerieValues values) override;
    // The values and the forecasts cached so far.
    unsigned end() const override;
    std::string description() override;
    // Learns a new rule base from getData(). Throws std::invalid_argument
    // for a window of no value.
    void getReady() override;
    double doPredict(unsigned i) override;
    // See wexal::window_matrix: "No data to return." below v + 1 values.
    virtual doubleMatrix getData();

    unsigned nColumns() const { return v + 1; }
    // Throws std::logic_error before the first preparation.
    double predictValue(InfInput& in);
    // Null until the first preparation.
    const CRuleBase* getRuleBase() const { return ruleBase.get(); }

  private:
    unsigned v;
    std::unique_ptr<CRuleBase> ruleBase;
    // Entry j is the forecast of index n + j.
    doubleVector forecasts;
};

} // namespace wexal
