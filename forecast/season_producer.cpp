#include "forecast/season_producer.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "numeric/linear_solve.h"

namespace wexal
{

SeasonProducer::SeasonProducer(unsigned k, unsigned P) : period(P), freeSeasons(k) {}

void SeasonProducer::checkPeriod() const
{
    if (period == 0)
        throw std::domain_error("The season period must be positive.");
}

doubleMatrix SeasonProducer::getSeasonMatrix() const
{
    checkPeriod();
    const doubleVector& v = values();
    const std::size_t R = size() / period;
    doubleMatrix M(R, period);
    for (std::size_t i = 0; i < R; ++i)
        for (std::size_t j = 0; j < period; ++j)
            M(i, j) = v[i * period + j];
    return M;
}

void SeasonProducer::computeCoeficients()
{
    // Weights of an earlier fit must not survive a failed one.
    coefficients = doubleVector();
    forecasts.clear();
    checkPeriod();
    const std::size_t k = freeSeasons;
    if (k == 0)
        return;
    // The season matrix M has R rows of P values, M(i, j) the value
    // i * P + j; it is read in place rather than built.
    const std::size_t P = period;
    const std::size_t R = size() / P;
    if (R < k + 2)
        throw std::invalid_argument("The season model with " + std::to_string(k) +
                                    " free seasons needs at least " + std::to_string(k + 2) +
                                    " complete seasons of " + std::to_string(period) +
                                    " values; the data hold " + std::to_string(R) + ".");

    // Equation (i, j) predicts M(k + i, j) from M(i, j) .. M(k − 1 + i, j);
    // A is built by columns, as the solve keeps it.
    const doubleVector& v = values();
    const std::size_t E = R - k - 1;
    const std::size_t rows = P * E;
    std::vector<double> A(rows * k);
    doubleVector y(rows);
    std::size_t row = 0;
    for (std::size_t i = 0; i < E; ++i)
        for (std::size_t j = 0; j < P; ++j, ++row) {
            y[row] = v[(k + i) * P + j];
            for (std::size_t l = 0; l < k; ++l)
                A[l * rows + row] = v[(l + i) * P + j];
        }
    coefficients = math::linear_LMS_solve_columns(std::move(A), rows, k, y);
}

std::string SeasonProducer::getName() { return "Stationary(" + std::to_string(freeSeasons) + ")"; }

std::string SeasonProducer::description()
{
    return "Stationary[Free Seasons: " + std::to_string(freeSeasons) + "]";
}

void SeasonProducer::getReady() { computeCoeficients(); }

void SeasonProducer::setValues(SerieValues v)
{
    Predictor::setValues(std::move(v));
    forecasts.clear();
}

void SeasonProducer::setValue(unsigned i, double x)
{
    Predictor::setValue(i, x);
    forecasts.clear();
}

double SeasonProducer::doPredict(unsigned a)
{
    if (coefficients.size() != freeSeasons)
        throw std::logic_error(
            "The season producer was asked for a forecast before its weights were fitted.");
    const unsigned long long n = size();
    const unsigned long long span = static_cast<unsigned long long>(freeSeasons) * period;
    // Every horizon up to a is kept, so the oldest input of the first one
    // must exist too.
    if (n < span)
        throw std::invalid_argument("Too few values for a seasonal forecast.");
    const doubleVector& v = values();
    while (forecasts.size() <= a) {
        const unsigned long long t = n + forecasts.size();
        double s = 0.0;
        for (unsigned l = 0; l < freeSeasons; ++l) {
            const unsigned long long index = t - static_cast<unsigned long long>(freeSeasons - l) * period;
            s += coefficients[l] * (index < n ? v[index] : forecasts[index - n]);
        }
        forecasts.push_back(s);
    }
    return forecasts[a];
}

} // namespace wexal
