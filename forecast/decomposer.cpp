#include "forecast/decomposer.h"

#include <stdexcept>
#include <utility>

namespace wexal
{

Decomposer::Decomposer(unsigned offset) : offset(offset) {}

void Decomposer::setValues(SerieValues v)
{
    if (!trend)
        throw std::logic_error("The decomposer has no trend producer.");
    const doubleVector& series = v;
    // A series shorter than the offset leaves no detrended value.
    doubleVector detrended =
        series.size() > offset ? doubleVector(series.begin() + offset, series.end()) : doubleVector();
    trend->setValues(v);
    for (unsigned i = 0; i < detrended.size(); ++i)
        detrended[i] = decompose(detrended[i], (*trend)[i + offset]);
    Serie::setValues(std::move(detrended));
}

double Decomposer::getValue(unsigned i)
{
    // The range test is the detrended values' own; below the offset the
    // index wraps round and is out of range as well.
    return Serie::getValue(i - offset);
}

double AdditiveDecomposer::compose(double season, double trend) const { return trend + season; }

double AdditiveDecomposer::decompose(double value, double trend) const { return value - trend; }

std::string AdditiveDecomposer::getDescription() const { return "Additive"; }

std::string AdditiveDecomposer::getOperatorSymbol() const { return "+"; }

double MultiplicativeDecomposer::compose(double season, double trend) const { return trend * season; }

double MultiplicativeDecomposer::decompose(double value, double trend) const { return value / trend; }

std::string MultiplicativeDecomposer::getDescription() const { return "Multiplicative"; }

std::string MultiplicativeDecomposer::getOperatorSymbol() const { return "*"; }

} // namespace wexal
