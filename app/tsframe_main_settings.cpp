#include <wx/checkbox.h>
#include <wx/spinctrl.h>

#include "app/tsframe_main.h"

#include "app/run_state.h"

void TSFrameMain::LoadSettings()
{
    GUISettings& s = *settings;
    s.nVisible = SpinCtrl1->GetValue();
    s.nValidation = SpinCtrl14->GetValue();
    s.nTesting = SpinCtrl15->GetValue();
    s.nPrediction = SpinCtrl16->GetValue();
    s.baseWidth = SpinCtrl21->GetValue();
    s.useLing = CheckBox2->GetValue();
    s.useIndepLing = CheckBox1->GetValue();
    s.useValues = CheckBox3->GetValue();
    s.minValues = SpinCtrl6->GetValue();
    s.maxValues = SpinCtrl2->GetValue();
    s.useDiffs = CheckBox4->GetValue();
    s.minDiffs = SpinCtrl7->GetValue();
    s.maxDiffs = SpinCtrl8->GetValue();
    s.useDiffs2 = CheckBox5->GetValue();
    s.minDiffs2 = SpinCtrl10->GetValue();
    s.maxDiffs2 = SpinCtrl4->GetValue();
    s.minDimension = SpinCtrl11->GetValue();
    s.maxDimension = SpinCtrl9->GetValue();
    s.seasonSize = SpinCtrl20->GetValue();
    s.minFreeSeasons = SpinCtrl12->GetValue();
    s.maxFreeSeasons = SpinCtrl13->GetValue();
    s.useAdditive = CheckBox7->GetValue();
    s.useMultiplicative = CheckBox8->GetValue();
    s.showSelected = CheckBox6->GetValue();
    s.selectedPredictors[0] = SpinCtrl3->GetValue();
    s.selectedPredictors[1] = SpinCtrl5->GetValue();
    s.selectedPredictors[2] = SpinCtrl17->GetValue();
    s.selectedPredictors[3] = SpinCtrl18->GetValue();
    s.selectedPredictors[4] = SpinCtrl19->GetValue();
    s.showTrendCycle = CheckBox9->GetValue();

    // The families the window does not offer.
    s.useInvTrend = true;
    s.useAvgTrend = false;
    s.useLinPred = false;
    s.useWinters = false;
    s.useSecondOrder = false;
    s.useIntRule = false;
    s.minSecondOrderK = 1;
    s.maxSecondOrderK = 1;
    s.minSecondOrderP = 1;
    s.maxSecondOrderP = 1;
    s.minIntRuleV = 1;
    s.maxIntRuleV = 1;

    s.nShown = shown_count(s);

    // A fill made inside the event loop of a running computation (the hint
    // timer ticks there) must not take back a "Stop".
    if (!ComputationRunning(*this))
        s.stopRequested = false;
}
