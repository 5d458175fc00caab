/*
 * Fits the smoothing in a fixed order: getReady checks the size, findAlfa picks alpha from the
 * line of the first min_values values, then the line of all values sets a and b, initStats starts
 * S and S2 from it, and computeSSE runs them through the series, leaving the state that doPredict
 * extrapolates from.
 */
#include "forecast/smoothing_predictor.h"

#include <locale>
#include <sstream>
#include <stdexcept>

#include "numeric/serie_helpers.h"

namespace wexal
{

std::string Winters::description()
{
    std::ostringstream os;
    // The classic locale keeps a point as the decimal separator, whatever the global locale is.
    os.imbue(std::locale::classic());
    os << "Winters[alpha: " << alpha << ", S: " << S << ", S2: " << S2 << "]";
    return os.str();
}

void Winters::getReady()
{
    if (size() < min_values) {
        throw std::invalid_argument("Winters smoothing needs at least " + std::to_string(min_values) +
                                    " values, it has " + std::to_string(size()) + ".");
    }
    findAlfa(min_values);
    regression(size());
    initStats();
    computeSSE();
}

double Winters::doPredict(unsigned i)
{
    const double beta = 1.0 - alpha;
    // m is τ·(1 − alpha)/alpha: at i = 0 with alpha 0.8, m = 0.25, so the forecast is 2.25·S −
    // 1.25·S2.
    const double m = beta * (i + 1.0) / alpha;
    return (m + 2.0) * S - (m + 1.0) * S2;
}

void Winters::findAlfa(unsigned m)
{
    regression(m);
    // The candidates are reached by repeated addition, rounding and all
    // (0.82 is 0.8200000000000001 here); that gives 15 of them, the last
    // just above 0.98.
    double best = 0.0;
    double bestSSE = 0.0;
    bool first = true;
    for (alpha = 0.70; alpha < 1.0; alpha += 0.02) {
        initStats();
        const double sse = computeSSE();
        if (first || sse < bestSSE) {
            best = alpha;
            bestSSE = sse;
            first = false;
        }
    }
    alpha = best;
}

void Winters::regression(unsigned m)
{
    if (m > size()) {
        throw std::invalid_argument("Winters smoothing cannot fit a line to " + std::to_string(m) +
                                    " values of " + std::to_string(size()) + ".");
    }
    const doubleVector first(values().begin(), values().begin() + m);
    linear_regression(first, a, b);
}

void Winters::initStats()
{
    S = a - alpha * b / (1.0 - alpha);
    S2 = a - 2.0 * alpha * b / (1.0 - alpha);
}

double Winters::computeSSE()
{
    const double beta = 1.0 - alpha;
    const double r = beta / alpha;
    double sum = 0.0;
    for (const double x : values()) {
        // The forecast is taken before the update, so each error is a one-step-ahead error.
        const double f = (r + 2.0) * S - (r + 1.0) * S2;
        S = beta * x + alpha * S;
        S2 = beta * S + alpha * S2;
        sum += (x - f) * (x - f);
    }
    return sum;
}

} // namespace wexal
