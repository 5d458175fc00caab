/*
 * Reads series values at a signed offset from a time tau. A value variable reads S[tau + lag]
 * directly. A difference variable of order n subtracts the inner value step times earlier from the
 * inner value at tau, recursing through lower orders down to one value variable. Each level moves
 * begin() forward by step, while end() passes through to the bottom.
 */
#include "forecast/predictor_variable.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace wexal
{

namespace
{
// "", "+L" or "-L".
std::string lag_text(int L)
{
    if (L == 0)
        return "";
    return (L > 0 ? "+" : "") + std::to_string(L);
}
} // namespace

// A negative lag needs tau >= -lag so that tau + lag is not below 0: lag -3 gives begin 3, lag 2
// gives 0.
int ValueVar::begin() { return std::max(0, -lag); }

int ValueVar::end()
{
    if (!data)
        throw std::logic_error("Variable " + signature() + " has no data.");
    // Signed: a lag beyond the series gives an end below 0, never a wrapped
    // one that would let rows read past the data.
    const long long E = data->end();
    // A positive lag moves the end back: with 10 values and lag 2, tau 7 reads index 9, so end is
    // 8.
    const long long e = lag <= 0 ? E : E - lag;
    return static_cast<int>(
        std::clamp<long long>(e, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double ValueVar::getValue(int tau)
{
    const int b = begin();
    const int e = end();
    if (tau < b || tau >= e)
        throw std::out_of_range("Index " + std::to_string(tau) + " out of range <" + std::to_string(b) +
                                ", " + std::to_string(static_cast<long long>(e) - 1) + ">");
    // After the range check tau + lag lies in 0 .. E-1, so the cast index is never negative.
    return (*data)[static_cast<unsigned>(tau + lag)];
}

double ValueVar::setValue(int, double x) { return x; }

std::string ValueVar::signature() { return "S(t" + lag_text(lag) + ")"; }

yasper::ptr<PredictorVariable> ValueVar::clone() const { return yasper::make_ptr<ValueVar>(lag); }

DifferenceVar::DifferenceVar(int L, unsigned order, unsigned step) : lag(L), order(order), step(step)
{
    if (order == 0)
        throw std::invalid_argument("A difference variable needs an order of at least 1.");
    // Order 2 with step 1 reads (S(t)-S(t-1)) - (S(t-1)-S(t-2)); lag and step pass unchanged to
    // every level.
    if (order == 1)
        inner = yasper::make_ptr<ValueVar>(L);
    else
        inner = yasper::make_ptr<DifferenceVar>(L, order - 1, step);
}

// Each level also reads tau - step through its inner level: lag 0, order 2, step 3 gives begin 6.
int DifferenceVar::begin() { return inner->begin() + static_cast<int>(step); }

double DifferenceVar::getValue(int tau)
{
    // The operands of '-' have no fixed order; when both reads fail, the
    // first one decides the range text.
    const double now = inner->getValue(tau);
    const double before = inner->getValue(tau - static_cast<int>(step));
    return now - before;
}

double DifferenceVar::setValue(int tau, double x)
{
    // Adds back the inner value step times earlier to undo one difference, then lets the inner
    // level undo its own, down to the series value.
    return inner->setValue(tau, inner->getValue(tau - static_cast<int>(step)) + x);
}

yasper::ptr<PredictorVariable> DifferenceVar::clone() const
{
    return yasper::make_ptr<DifferenceVar>(lag, order, step);
}

std::string DifferenceVar::signature()
{
    std::string s = "d";
    if (order > 1)
        s += std::to_string(order);
    s += "S";
    if (step > 1)
        s += std::to_string(step);
    return s + "(t" + lag_text(lag) + ")";
}

} // namespace wexal
