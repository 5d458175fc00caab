/*
 * Computes what a variable array offers by asking every variable in turn. begin and end bound the
 * times at which all variables give a value. The learning matrix fills one row per time across
 * that span. The signature joins the inputs with ampersands and points them at the output.
 */
#include "forecast/variable_array.h"

#include <algorithm>
#include <stdexcept>

namespace wexal
{

yasper::ptr<PredictorVariable> VariableArray::getOutputVariable() const
{
    if (variables.empty())
        throw std::out_of_range("The variable array has no output variable.");
    return variables.back();
}

VariableArray VariableArray::clone() const
{
    VariableArray copy;
    for (const auto& v : variables)
        copy.addVariable(v->clone());
    return copy;
}

void VariableArray::setData(Serie* s)
{
    for (const auto& v : variables)
        v->setData(s);
}

int VariableArray::begin() const
{
    // Starts at 0, so the span never begins before time 0; the latest begin among the variables
    // wins.
    int b = 0;
    for (const auto& v : variables)
        b = std::max(b, v->begin());
    return b;
}

int VariableArray::end() const
{
    if (variables.empty())
        return 0;
    // Seeded from the first variable rather than from a sentinel; the earliest end wins, e.g. ends
    // 10 and 8 give 8.
    int e = variables.front()->end();
    for (const auto& v : variables)
        e = std::min(e, v->end());
    return e;
}

doubleVector VariableArray::getValues(int tau) const
{
    doubleVector row(variables.size());
    for (std::size_t i = 0; i < variables.size(); ++i)
        row[i] = variables[i]->getValue(tau);
    return row;
}

doubleVector VariableArray::getInputValues(int tau) const
{
    // Every variable but the last, which is the output; an empty array gives an empty row instead
    // of wrapping size - 1 round.
    const std::size_t n = variables.empty() ? 0 : variables.size() - 1;
    doubleVector row(n);
    for (std::size_t i = 0; i < n; ++i)
        row[i] = variables[i]->getValue(tau);
    return row;
}

doubleMatrix VariableArray::getValues() const
{
    if (variables.size() < 2)
        throw std::invalid_argument(
            "The learning matrix needs at least one input variable besides the output.");
    const int b = begin();
    // Computed in long long so that the subtraction cannot overflow an int; e.g. begin 3 and end
    // 10 give 7 rows, times 3 to 9.
    const long long rows = static_cast<long long>(end()) - b;
    if (rows <= 0)
        throw std::invalid_argument("The series is too short to give a learning row for " + signature() +
                                    ".");
    doubleMatrix m(static_cast<std::size_t>(rows), variables.size());
    for (long long r = 0; r < rows; ++r) {
        const int tau = b + static_cast<int>(r);
        for (std::size_t j = 0; j < variables.size(); ++j)
            m(static_cast<std::size_t>(r), j) = variables[j]->getValue(tau);
    }
    return m;
}

std::string VariableArray::signature() const
{
    if (variables.empty())
        return "";
    std::string s = variables.front()->signature();
    for (std::size_t i = 1; i + 1 < variables.size(); ++i)
        s += " & " + variables[i]->signature();
    return s + " --> " + variables.back()->signature();
}

} // namespace wexal
