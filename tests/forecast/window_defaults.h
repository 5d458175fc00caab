#pragma once
// The settings the window starts with (its initial control values and the
// families it fixes), shared by the variant-list tests, the end-to-end test
// and the analysis benchmark.

#include "forecast/settings.h"

namespace forecast_test
{

inline void apply_window_defaults(wexal::Settings& s)
{
    s.nVisible = 3;
    s.nValidation = 18;
    s.nTesting = 0;
    s.nPrediction = 18;
    s.baseWidth = 12;
    s.useLing = true;
    s.useIndepLing = true;
    s.useValues = s.useDiffs = s.useDiffs2 = true;
    s.minValues = s.minDiffs = s.minDiffs2 = 0;
    s.maxValues = s.maxDiffs = s.maxDiffs2 = 4;
    s.minDimension = 2;
    s.maxDimension = 5;
    s.seasonSize = 12;
    s.minFreeSeasons = 1;
    s.maxFreeSeasons = 4;
    s.useAdditive = s.useMultiplicative = true;
    s.stopRequested = false;
    s.showSelected = false;
    s.showTrendCycle = true;
    s.nShown = s.nVisible;
    s.useInvTrend = true;
    s.useAvgTrend = s.useLinPred = s.useWinters = s.useSecondOrder = s.useIntRule = false;
    s.minSecondOrderK = s.maxSecondOrderK = s.minSecondOrderP = s.maxSecondOrderP = 1;
    s.minIntRuleV = s.maxIntRuleV = 1;
}

// A record whose callbacks do nothing.
class QuietSettings : public wexal::Settings
{
  public:
    void setGauge(int, int) override {}
    void watchGUI() override {}
};

} // namespace forecast_test
