// The fill of the settings record from the controls: every control into its
// field, the fixed switches, the derived number of shown variants, and the
// stop flag that a fill during a run must keep.

#include <gtest/gtest.h>

#include "tests/support/wx_test_environment.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/spinctrl.h>

#include "app/tsframe_main.h"

namespace
{

// A frame that is constructed but never shown, deleted directly when the guard goes.
struct MainFrameGuard {
    TSFrameMain* frame = new TSFrameMain(nullptr);
    ~MainFrameGuard() { delete frame; }
};

// Pairs a spin control of the frame, through a member pointer of TSFrame, with the Settings field
// that LoadSettings copies it into, so one loop sets every control and another checks every field.
struct SpinRow {
    const char* field;
    wxSpinCtrl* TSFrame::*control;
    int value; // not the control's initial value
    int wexal::Settings::*target;
};

const SpinRow kSpins[] = {
    {"nVisible", &TSFrame::SpinCtrl1, 7, &wexal::Settings::nVisible},
    {"nValidation", &TSFrame::SpinCtrl14, 11, &wexal::Settings::nValidation},
    {"nTesting", &TSFrame::SpinCtrl15, 6, &wexal::Settings::nTesting},
    {"nPrediction", &TSFrame::SpinCtrl16, 24, &wexal::Settings::nPrediction},
    {"baseWidth", &TSFrame::SpinCtrl21, 5, &wexal::Settings::baseWidth},
    {"minValues", &TSFrame::SpinCtrl6, 1, &wexal::Settings::minValues},
    {"maxValues", &TSFrame::SpinCtrl2, 3, &wexal::Settings::maxValues},
    {"minDiffs", &TSFrame::SpinCtrl7, 2, &wexal::Settings::minDiffs},
    {"maxDiffs", &TSFrame::SpinCtrl8, 6, &wexal::Settings::maxDiffs},
    {"minDiffs2", &TSFrame::SpinCtrl10, 3, &wexal::Settings::minDiffs2},
    {"maxDiffs2", &TSFrame::SpinCtrl4, 8, &wexal::Settings::maxDiffs2},
    {"minDimension", &TSFrame::SpinCtrl11, 1, &wexal::Settings::minDimension},
    {"maxDimension", &TSFrame::SpinCtrl9, 9, &wexal::Settings::maxDimension},
    {"seasonSize", &TSFrame::SpinCtrl20, 4, &wexal::Settings::seasonSize},
    {"minFreeSeasons", &TSFrame::SpinCtrl12, 2, &wexal::Settings::minFreeSeasons},
    {"maxFreeSeasons", &TSFrame::SpinCtrl13, 7, &wexal::Settings::maxFreeSeasons},
};

// The same pairing for the check boxes, so a box that reaches the wrong field or none keeps its
// initial value and fails.
struct CheckRow {
    const char* field;
    wxCheckBox* TSFrame::*control;
    bool value; // the opposite of the initial state
    bool wexal::Settings::*target;
};

const CheckRow kChecks[] = {
    {"useLing", &TSFrame::CheckBox2, false, &wexal::Settings::useLing},
    {"useIndepLing", &TSFrame::CheckBox1, false, &wexal::Settings::useIndepLing},
    {"useValues", &TSFrame::CheckBox3, false, &wexal::Settings::useValues},
    {"useDiffs", &TSFrame::CheckBox4, false, &wexal::Settings::useDiffs},
    {"useDiffs2", &TSFrame::CheckBox5, false, &wexal::Settings::useDiffs2},
    {"useAdditive", &TSFrame::CheckBox7, false, &wexal::Settings::useAdditive},
    {"useMultiplicative", &TSFrame::CheckBox8, false, &wexal::Settings::useMultiplicative},
    {"showSelected", &TSFrame::CheckBox6, true, &wexal::Settings::showSelected},
    {"showTrendCycle", &TSFrame::CheckBox9, false, &wexal::Settings::showTrendCycle},
};

// The five spin controls of the chosen variant numbers, in the order of selectedPredictors[0] to
// [4].
wxSpinCtrl* TSFrame::*const kNumbers[5] = {&TSFrame::SpinCtrl3, &TSFrame::SpinCtrl5, &TSFrame::SpinCtrl17,
                                           &TSFrame::SpinCtrl18, &TSFrame::SpinCtrl19};

TEST(LoadSettings, TheFirstFillTakesTheInitialValues)
{
    MainFrameGuard g;
    // The constructor already fills the settings once, so these are the controls' initial values,
    // and the record points back at its frame; nShown is 3 because showSelected is off and
    // nVisible is 3.
    const GUISettings& s = *g.frame->settings;
    EXPECT_EQ(s.frame, g.frame);
    const struct {
        const char* field;
        int actual, expected;
    } initial[] = {
        {"nVisible", s.nVisible, 3},
        {"nValidation", s.nValidation, 18},
        {"nTesting", s.nTesting, 0},
        {"nPrediction", s.nPrediction, 18},
        {"baseWidth", s.baseWidth, 12},
        {"seasonSize", s.seasonSize, 12},
        {"minFreeSeasons", s.minFreeSeasons, 1},
        {"maxFreeSeasons", s.maxFreeSeasons, 4},
        {"minValues", s.minValues, 0},
        {"maxValues", s.maxValues, 4},
        {"minDimension", s.minDimension, 2},
        {"maxDimension", s.maxDimension, 5},
        {"nShown", s.nShown, 3},
    };
    for (const auto& f : initial)
        EXPECT_EQ(f.actual, f.expected) << f.field;
    EXPECT_TRUE(s.useLing && s.useIndepLing && s.useValues && s.useDiffs && s.useDiffs2);
    EXPECT_TRUE(s.useAdditive && s.useMultiplicative && s.showTrendCycle);
    EXPECT_FALSE(s.showSelected);
    EXPECT_FALSE(s.stopRequested);
}

TEST(LoadSettings, EveryControlReachesItsField)
{
    MainFrameGuard g;
    TSFrameMain& f = *g.frame;
    for (const SpinRow& row : kSpins)
        (f.*row.control)->SetValue(row.value);
    for (const CheckRow& row : kChecks)
        (f.*row.control)->SetValue(row.value);
    const int numbers[5] = {5, 17, 1, 99, 42};
    for (int i = 0; i < 5; ++i)
        (f.*kNumbers[i])->SetValue(numbers[i]);

    // A single fill after all controls changed, so every field has to come from this call.
    f.LoadSettings();

    const GUISettings& s = *f.settings;
    for (const SpinRow& row : kSpins)
        EXPECT_EQ(s.*row.target, row.value) << row.field;
    for (const CheckRow& row : kChecks)
        EXPECT_EQ(s.*row.target, row.value) << row.field;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(s.selectedPredictors[i], numbers[i]) << "selectedPredictors[" << i << "]";
}

TEST(LoadSettings, FixedSwitchesAreWrittenWhateverTheyHeld)
{
    MainFrameGuard g;
    GUISettings& s = *g.frame->settings;
    // Every fixed switch set against what the fill writes, and every bound to 9, so each is seen
    // overwritten: useInvTrend on, the other five off, all six bounds 1.
    s.useInvTrend = false;
    s.useAvgTrend = s.useLinPred = s.useWinters = s.useSecondOrder = s.useIntRule = true;
    s.minSecondOrderK = s.maxSecondOrderK = s.minSecondOrderP = s.maxSecondOrderP = 9;
    s.minIntRuleV = s.maxIntRuleV = 9;

    g.frame->LoadSettings();

    EXPECT_TRUE(s.useInvTrend);
    const bool off[] = {s.useAvgTrend, s.useLinPred, s.useWinters, s.useSecondOrder, s.useIntRule};
    for (bool b : off)
        EXPECT_FALSE(b);
    const int ones[] = {s.minSecondOrderK, s.maxSecondOrderK, s.minSecondOrderP,
                        s.maxSecondOrderP, s.minIntRuleV,     s.maxIntRuleV};
    for (int v : ones)
        EXPECT_EQ(v, 1);
}

TEST(LoadSettings, ShownCountFollowsTheChosenNumbersOrTheVisibleCount)
{
    // With showSelected, nShown counts the nonzero chosen numbers, so {4, 0, 2, 0, 9} gives 3
    // whatever the visible count; without it, nShown is the visible count, 7 or 0 here.
    const struct {
        bool selected;
        int numbers[5];
        int visible;
        int shown;
    } cases[] = {
        {true, {4, 0, 2, 0, 9}, 3, 3},  {false, {4, 0, 2, 0, 9}, 7, 7}, {true, {0, 0, 0, 0, 0}, 3, 0},
        {true, {3, 0, 3, 99, 1}, 0, 4}, // a repeat and a number past any result still count
        {true, {1, 2, 3, 4, 5}, 1, 5},  {false, {1, 2, 3, 4, 5}, 0, 0},
    };
    // One frame for all cases; each case sets every control that nShown depends on before its
    // fill.
    MainFrameGuard g;
    TSFrameMain& f = *g.frame;
    for (const auto& c : cases) {
        f.CheckBox6->SetValue(c.selected);
        for (int i = 0; i < 5; ++i)
            (f.*kNumbers[i])->SetValue(c.numbers[i]);
        f.SpinCtrl1->SetValue(c.visible);
        f.LoadSettings();
        EXPECT_EQ(f.settings->nShown, c.shown)
            << "selected " << c.selected << ", visible " << c.visible << ", first number " << c.numbers[0];
    }
}

TEST(LoadSettings, AFillNeverReachesTheRunsCopyNorItsStopFlag)
{
    const struct {
        bool running;
        bool stop;
    } cases[] = {
        {true, true},  // a fill inside the run's event loop keeps "Stop"
        {true, false}, // and sets nothing
        {false, true}, // nor does an idle one
        {false, false},
    };
    MainFrameGuard g;
    TSFrameMain& f = *g.frame;
    // runSettings is the copy a run reads; LoadSettings fills only settings, and the stop flag is
    // read from runSettings through StopRequested.
    f.TakeRunSettings();
    const int validation = f.runSettings->nValidation;
    for (const auto& c : cases) {
        f.running = c.running;
        // The button's label follows the state, never the other way round.
        f.Button5->SetLabel(c.running ? "Compute" : "Stop");
        f.runSettings->stopRequested = c.stop;
        // One step above the run's value, so settings must change while runSettings keeps the old
        // number.
        f.SpinCtrl14->SetValue(validation + 1);
        f.LoadSettings();
        EXPECT_EQ(f.StopRequested(), c.stop) << c.running << " " << c.stop;
        EXPECT_EQ(f.runSettings->nValidation, validation);
        EXPECT_EQ(f.settings->nValidation, validation + 1);
        // Put back, so each case starts from the same validation value.
        f.SpinCtrl14->SetValue(validation);
    }
    // Cleared so the guard deletes a frame that is not marked as running.
    f.running = false;
}

} // namespace
