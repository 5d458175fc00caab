#pragma once
// Test doubles for the forecasting engine: a settings record that records its
// callbacks and can ask for a stop, and predictors with known forecasts.

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "forecast/predictor.h"
#include "forecast/settings.h"

namespace forecast_test
{

class RecordingSettings : public wexal::Settings
{
  public:
    // Asks for a stop inside the watchGUI() that follows the stopAt-th
    // setGauge call (1-based); 0 never stops.
    explicit RecordingSettings(int stopAt = 0) : stopAt(stopAt) {}

    void setGauge(int i, int n) override
    {
        gauges.emplace_back(i, n);
        events.push_back("gauge " + std::to_string(i));
    }
    void watchGUI() override
    {
        events.push_back("watch");
        if (stopAt > 0 && static_cast<int>(gauges.size()) == stopAt)
            stopRequested = true;
    }

    int stopAt;
    std::vector<std::pair<int, int>> gauges;
    std::vector<std::string> events;
};

// Forecasts factor * truth[index]: factor 1 is a perfect forecaster, and for
// positive values the relative error per element is |1 - f| / ((1 + f) / 2)
// whatever the values.
class StubPredictor : public wexal::Predictor
{
  public:
    StubPredictor(std::string name, doubleVector truth, double factor = 1.0)
        : name(std::move(name)), truth(std::move(truth)), factor(factor)
    {
    }

    std::string getName() override { return name; }
    std::string description() override { return "stub " + name; }
    void getReady() override
    {
        ++readyCalls;
        if (failWhenPreparedOn && size() == failWhenPreparedOn)
            throw std::runtime_error("learning failed");
    }
    double doPredict(unsigned j) override
    {
        asked.push_back(size() + j);
        return factor * truth[size() + j];
    }
    void setValues(wexal::SerieValues v) override
    {
        valuesSet.push_back(v);
        Predictor::setValues(std::move(v));
    }
    bool prepared() const { return isReady; }

    std::string name;
    doubleVector truth;
    double factor;
    // Preparing on this many values throws; 0 never.
    unsigned failWhenPreparedOn = 0;
    int readyCalls = 0;
    std::vector<unsigned> asked;
    std::vector<doubleVector> valuesSet;
};

inline doubleVector ramp(unsigned n, double first = 1.0)
{
    doubleVector v(n);
    for (unsigned i = 0; i < n; ++i)
        v[i] = first + i;
    return v;
}

} // namespace forecast_test
