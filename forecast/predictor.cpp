/*
 * Gives every predictor its lazy preparation. Setting values marks it unprepared. Each forecast or
 * prepared description first runs checkReady, which calls getReady once and rejects a preparation
 * that re-enters itself.
 */
#include "forecast/predictor.h"

#include <stdexcept>
#include <utility>

namespace wexal
{

void Predictor::setValues(SerieValues v)
{
    Serie::setValues(std::move(v));
    // New data invalidates whatever was fitted, so the next forecast prepares again.
    isReady = false;
}

void Predictor::setValue(unsigned i, double x)
{
    Serie::setValue(i, x);
    isReady = false;
}

double Predictor::operator[](unsigned i)
{
    const unsigned n = size();
    if (i < n)
        return getValue(i);
    return predict(i - n);
}

unsigned Predictor::end() const { return 0; }

std::string Predictor::getName() { return ""; }

std::string Predictor::description() { return ""; }

void Predictor::checkReady()
{
    if (isReady)
        return;
    if (preparing)
        throw std::logic_error("Predictor " + getName() +
                               " asked for its own forecast while it was being prepared.");
    // Both exits clear the flag, so a preparation that failed can be tried again.
    preparing = true;
    try {
        getReady();
    } catch (...) {
        preparing = false;
        throw;
    }
    preparing = false;
    isReady = true;
}

double Predictor::predict(unsigned j)
{
    checkReady();
    return doPredict(j);
}

void Predictor::appendDescription(std::string& text) { text += description(); }

std::string Predictor::getDescription()
{
    checkReady();
    return description();
}

void Predictor::appendPreparedDescription(std::string& text)
{
    checkReady();
    appendDescription(text);
}

} // namespace wexal
