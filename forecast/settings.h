#pragma once
// The record through which a caller configures and drives the forecasting
// engine. The engine keeps a pointer to it and never copies it: a caller
// that refills its record while a run goes on gives the run a copy of its
// own, so that nothing it writes reaches the run.

namespace wexal
{

class Settings
{
  public:
    virtual ~Settings() = default;

    int nVisible = 0;
    int nValidation = 0;
    int nTesting = 0;
    int nPrediction = 0;
    int baseWidth = 0;
    bool useLing = false;
    bool useIndepLing = false;
    bool useValues = false;
    bool useDiffs = false;
    bool useDiffs2 = false;
    int minValues = 0, maxValues = 0;
    int minDiffs = 0, maxDiffs = 0;
    int minDiffs2 = 0, maxDiffs2 = 0;
    int minDimension = 0, maxDimension = 0;
    int seasonSize = 0;
    int minFreeSeasons = 0, maxFreeSeasons = 0;
    bool useMultiplicative = false;
    bool useAdditive = false;
    // Set by the caller from inside watchGUI(); the engine only reads it.
    bool stopRequested = false;
    bool showSelected = false;
    // 1-based numbers of the chosen variants; 0 = none.
    int selectedPredictors[5] = {0, 0, 0, 0, 0};
    int nShown = 0;
    bool showTrendCycle = false;
    bool useInvTrend = false;
    bool useAvgTrend = false;
    bool useLinPred = false;
    bool useWinters = false;
    bool useSecondOrder = false;
    int minSecondOrderK = 0, maxSecondOrderK = 0;
    int minSecondOrderP = 0, maxSecondOrderP = 0;
    bool useIntRule = false;
    int minIntRuleV = 0, maxIntRuleV = 0;

    // Progress after variant i (0-based) of n.
    virtual void setGauge(int i, int n) = 0;
    // Lets the caller's event loop run; any of its handlers may run inside.
    virtual void watchGUI() = 0;
};

} // namespace wexal
