/*
 * Implements a predictor that learns a fuzzy rule base from the rows of its own input and output
 * variables and forecasts one step at a time by inference. Each instance owns cloned variables
 * bound to itself. It rebinds them after copy and assignment and before every read of its values.
 * Copies share the rule base. The description that includes the rule base is built on first
 * request and cached until the rule base is replaced.
 */
#include "forecast/linguistic_predictor.h"

#include <fstream>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "forecast/learned_rulebase_memo.h"
#include "rulebase/rulebase.h"

namespace wexal
{

namespace
{
VariableArray own_variables(const VariableArray& inputs, const yasper::ptr<PredictorVariable>& output)
{
    // Both the inputs and the output are cloned, so no caller-owned variable is ever bound to this
    // predictor.
    VariableArray vars = inputs.clone();
    vars.addVariable(output->clone());
    return vars;
}
} // namespace

LinguisticPredictor::LinguisticPredictor(const VariableArray& inputs, yasper::ptr<PredictorVariable> output)
    : variables(own_variables(inputs, output))
{
    variables.setData(this);
}

LinguisticPredictor::LinguisticPredictor(const doubleVector& values, const VariableArray& inputs,
                                         yasper::ptr<PredictorVariable> output)
    : CachedPredictor(values), variables(own_variables(inputs, output))
{
    variables.setData(this);
}

LinguisticPredictor::LinguisticPredictor(const LinguisticPredictor& other)
    : CachedPredictor(other), variables(other.variables.clone()), ruleBase(other.ruleBase)
{
    // Binds the clones to this copy so they read its values, not those of other.
    variables.setData(this);
}

LinguisticPredictor& LinguisticPredictor::operator=(const LinguisticPredictor& other)
{
    if (this != &other) {
        CachedPredictor::operator=(other);
        variables = other.variables.clone();
        variables.setData(this);
        ruleBase = other.ruleBase;
        // The cached text described the previous rule base, so it is dropped and rebuilt on the
        // next request.
        described.clear();
    }
    return *this;
}

std::string LinguisticPredictor::getName() { return "Ling[" + variables.signature() + "]"; }

std::string LinguisticPredictor::describe() const
{
    std::ostringstream os;
    os << "Linguistic[";
    if (ruleBase)
        os << "Rules count: " << ruleBase->nRules() << ",\n";
    os << "Signature: " << variables.signature() << "{\n";
    if (ruleBase)
        os << ruleBase->getRules();
    os << "}"
       << "]";
    return os.str();
}

const std::string& LinguisticPredictor::ruleBaseDescription()
{
    if (described.empty())
        described = describe();
    return described;
}

std::string LinguisticPredictor::description() { return ruleBase ? ruleBaseDescription() : describe(); }

void LinguisticPredictor::appendDescription(std::string& text)
{
    text += ruleBase ? ruleBaseDescription() : describe();
}

doubleMatrix LinguisticPredictor::getLearningMatrix()
{
    variables.setData(this);
    return variables.getValues();
}

void LinguisticPredictor::getReady()
{
    const doubleMatrix rows = getLearningMatrix();
    // If learning throws, the assignment and the clearing are both skipped, so the cached text
    // still matches the rule base that is kept.
    ruleBase = learned_rulebase(rows);
    described.clear();
}

void LinguisticPredictor::saveRuleBase(char* path)
{
    if (!ruleBase)
        return;
    // Any nonzero result of savetofile counts as a failure to write.
    if (ruleBase->savetofile(path) != 0)
        throw std::runtime_error("The rule base cannot be written to the file " + std::string(path) + ".");
    const doubleMatrix rows = getLearningMatrix();
    std::ofstream out("values.txt", std::ios::out | std::ios::trunc);
    out.imbue(std::locale::classic());
    // No packed width: four numbers to a line, each row ending its line.
    for (std::size_t r = 0; r < rows.rows(); ++r)
        out << static_cast<const doubleMatrix&>(rows).row(r);
    out.close();
    // Checking after close also catches a failure to flush the last buffered bytes.
    if (!out)
        throw std::runtime_error("The learning matrix cannot be written to the file values.txt.");
}

double LinguisticPredictor::computePrediction(unsigned a)
{
    checkReady();
    variables.setData(this);
    // The output variable maps the absolute index n + a to the row time tau whose inputs feed this
    // forecast.
    const int tau = variables.getOutputVariable()->getIndexOfTime(static_cast<int>(size() + a));
    const doubleVector row = variables.getInputValues(tau);
    // The rule base clamps the inputs in place.
    std::vector<double> in(row.begin(), row.end());
    const double d = ruleBase->doInference(in.data());
    // The inferred value is written back through the output variable at tau, and setValue's result
    // is what the forecast returns.
    return variables.getOutputVariable()->setValue(tau, d);
}

} // namespace wexal
