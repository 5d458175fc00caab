/*
 * Builds the linguistic component predictors with three nested walks over input counts: lagged
 * values outermost, then first differences, then second differences. Each walk adds one variable
 * per step to a copy of the outer level's inputs. The innermost body drops combinations whose
 * dimension is out of range. For each combination it keeps, it appends up to four predictors, all
 * tagged with the work unit of the first one added.
 */
#include "forecast/linguistic_combinations.h"

#include <iostream>
#include <string>

#include "forecast/independent_ling_predictor.h"
#include "forecast/linguistic_predictor.h"
#include "forecast/predictor_variable.h"
#include "forecast/variable_array.h"
#include "numeric/formatting.h"

namespace wexal
{

namespace
{

// Walks one level of inputs: the count starts at 0 and grows to the minimum
// before the first combination (a minimum below 0 adds nothing), then by one
// per pass while the level is on and the count stays within the maximum. The
// body sees a copy of the inputs so far and the count.
template <typename Body>
void walk_level(bool on, int minCount, int maxCount, const VariableArray& start,
                yasper::ptr<PredictorVariable> (*variable)(int lag), Body body)
{
    // The copy leaves the outer level's inputs untouched, so the next outer pass starts from the
    // same set.
    VariableArray inputs = start;
    int count = 0;
    if (on)
        for (; count < minCount; ++count)
            inputs.addVariable(variable(-count));
    // The body always runs once, so an off level adds no inputs and reports count 0. Example with
    // min 1 and max 2: lag 0 is added, then the body sees counts 1 and 2, with lag −1 added
    // between them.
    do {
        body(inputs, count);
        if (on) {
            // The lag is minus the count, so the first variable added reads lag 0, the second lag
            // −1, and so on; the variable added after the last pass is never seen.
            inputs.addVariable(variable(-count));
            ++count;
        }
    } while (on && count <= maxCount);
}

yasper::ptr<PredictorVariable> value_input(int lag) { return yasper::make_ptr<ValueVar>(lag); }

yasper::ptr<PredictorVariable> difference_input(int lag)
{
    return yasper::make_ptr<DifferenceVar>(lag, 1, 1);
}

yasper::ptr<PredictorVariable> second_difference_input(int lag)
{
    return yasper::make_ptr<DifferenceVar>(lag, 2, 1);
}

void add_components(const Settings& s, const VariableArray& inputs, int i, int j, int k,
                    std::vector<ComponentPredictor>& out)
{
    const int dimension = static_cast<int>(inputs.dimension());
    // Combinations outside the settings' dimension range add no predictors and are not logged.
    if (dimension < s.minDimension || dimension > s.maxDimension)
        return;
    const std::string label =
        "v(" + real_to_string(i) + "), d(" + real_to_string(j) + "), D(" + real_to_string(k) + ")";
    std::clog << "adding variant [" << label << "]\n";
    // The unit is the index the first predictor of this combination takes, so its predictors share
    // it and each later combination gets a larger one.
    const auto unit = static_cast<unsigned>(out.size());
    if (s.useLing) {
        // The output variables are the value and the first difference at lag 1, one step ahead of
        // the inputs.
        out.emplace_back(yasper::make_ptr<LinguisticPredictor>(inputs, value_input(1)), "Ling[" + label + "]",
                         unit);
        out.emplace_back(yasper::make_ptr<LinguisticPredictor>(inputs, difference_input(1)),
                         "LingD[" + label + "]", unit);
    }
    if (s.useIndepLing) {
        out.emplace_back(yasper::make_ptr<IndependentValueLingPredictor>(inputs), "Indep Ling[" + label + "]",
                         unit);
        out.emplace_back(yasper::make_ptr<IndependentDiffLingPredictor>(inputs), "Indep LingD[" + label + "]",
                         unit);
    }
}

} // namespace

std::vector<ComponentPredictor> linguistic_component_predictors(const Settings& s)
{
    std::vector<ComponentPredictor> out;
    walk_level(s.useValues, s.minValues, s.maxValues, VariableArray(), value_input,
               [&](const VariableArray& values, int i) {
                   walk_level(s.useDiffs, s.minDiffs, s.maxDiffs, values, difference_input,
                              [&](const VariableArray& diffs, int j) {
                                  walk_level(s.useDiffs2, s.minDiffs2, s.maxDiffs2, diffs,
                                             second_difference_input,
                                             [&](const VariableArray& inputs, int k) {
                                                 add_components(s, inputs, i, j, k, out);
                                             });
                              });
               });
    return out;
}

} // namespace wexal
