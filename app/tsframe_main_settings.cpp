/*
 * Moves the window's controls into the shared settings, freezes a copy of them for each run, and
 * flags in the status bar any edit that would not match what is running or shown. LoadSettings
 * fills *settings, and TakeRunSettings copies it into runSettings. runSettings holds the stop flag
 * that RequestStop and StopRequested dereference, so a run's copy must exist before either is
 * called. RunSettingChanged refills the settings on every control change and compares them with
 * the run's copy while running, and otherwise with the copy behind the drawn results.
 */
#include <wx/checkbox.h>
#include <wx/spinctrl.h>

#include "app/tsframe_main.h"

#include <string>

#include <wx/statusbr.h>

#include "app/run_settings_text.h"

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

    // Computed last, since it reads the fields filled above.
    s.nShown = shown_count(s);
    // The stop flag is the run's own (runSettings): no fill reaches it.
}

void TSFrameMain::TakeRunSettings()
{
    // The analyser points to the copy it was built on.
    analyzer.reset();
    runSettings.reset(new GUISettings(*settings));
    // A new run starts unstopped, whatever flag the copied settings carry.
    runSettings->stopRequested = false;
}

const wexal::Settings& TSFrameMain::ResultSettings() const
{
    // Results on screen were made with drawnSettings; without them the current settings stand in.
    return drawnSettings ? *drawnSettings : *settings;
}

void TSFrameMain::RequestStop() { runSettings->stopRequested = true; }

bool TSFrameMain::StopRequested() const { return runSettings->stopRequested; }

void TSFrameMain::RunSettingChanged(wxCommandEvent& event)
{
    // Lets the control's own handling of the event go on as well.
    event.Skip();
    LoadSettings();
    // Without a run in progress or results on screen there is nothing that
    // another value would contradict.
    const GUISettings* shown = running ? runSettings.get() : drawnSettings.get();
    // Empty when nothing is running or drawn, or when nothing differs, which takes the clearing
    // branch below.
    const std::string text = shown ? PendingSettingsText(ChangedRunSettings(*shown, *settings)) : "";
    if (text.empty()) {
        ClearStatusIf(pendingSettingsStatus);
        pendingSettingsStatus.clear();
        return;
    }
    // Kept so the notice can be cleared later.
    pendingSettingsStatus = wxString::FromUTF8(text);
    SetStatusText(pendingSettingsStatus);
}
