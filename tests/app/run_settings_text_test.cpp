/*
 * Checks how the settings that differ between the values a run used and the window's current
 * controls are named, and the sentence built from those names. Each case starts both records from
 * the window's starting values, changes only the controls' record, and compares the list from
 * ChangedRunSettings with the expected names, order included. The second test passes lists of zero
 * to three names to PendingSettingsText and checks the joined sentence.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/run_settings_text.h"
#include "tests/forecast/window_defaults.h"

namespace
{

using Record = forecast_test::QuietSettings;

// The window's starting values.
Record Defaults()
{
    // Both sides of every comparison come from apply_window_defaults, so they start equal and any
    // difference comes only from a case's change.
    Record s;
    forecast_test::apply_window_defaults(s);
    return s;
}

TEST(RunSettingsText, NamesEachChangedRunSettingAsItsPageDoes)
{
    const struct {
        const char* name;
        std::function<void(Record&)> change;
        std::vector<std::string> named;
    } cases[] = {
        {"nothing", [](Record&) {}, {}},
        {"the view's own settings",
         [](Record& s) {
             // These view fields all differ from the defaults yet must produce no names, so
             // ChangedRunSettings has to skip them.
             s.nVisible = 7;
             s.showSelected = true;
             s.selectedPredictors[2] = 5;
             s.showTrendCycle = false;
             s.nShown = 1;
             s.stopRequested = true;
         },
         {}},
        {"validation", [](Record& s) { s.nValidation = 50; }, {"Validation set 50"}},
        {"a switch", [](Record& s) { s.useIndepLing = false; }, {"Linguistic (independent) off"}},
        {"one end of a range", [](Record& s) { s.maxFreeSeasons = 2; }, {"Season dependency from 1 to 2"}},
        {"a group's switch and its range",
         [](Record& s) {
             // The switch and the lower end of the same group each give their own entry, the
             // switch first.
             s.useDiffs2 = false;
             s.minDiffs2 = 1;
         },
         {"2nd Diff. off", "2nd Diff. 1 to 4"}},
        {"across the pages, in their order",
         [](Record& s) {
             // The fields are set in one order but expected in the pages' order, so the order of
             // the list comes from ChangedRunSettings and not from the order of the assignments.
             s.maxDimension = 3;
             s.seasonSize = 7;
             s.nTesting = 6;
             s.useMultiplicative = false;
             s.baseWidth = 5;
             s.minValues = 1;
         },
         {"Testing set 6", "Base width 5", "Multiplicative decompostion off", "Season size 7", "Value 1 to 4",
          "Total 2 to 3"}},
    };
    // run keeps the defaults for every case; only controls receives a case's change.
    const Record run = Defaults();
    for (const auto& c : cases) {
        Record controls = Defaults();
        c.change(controls);
        EXPECT_EQ(ChangedRunSettings(run, controls), c.named) << c.name;
    }
}

TEST(RunSettingsText, SaysThatTheChangesTakeEffectAtTheNextCompute)
{
    // An empty list gives an empty string. One name takes "takes" and more take "take". Names are
    // joined with commas and a final " and ", with no comma before it.
    EXPECT_EQ(PendingSettingsText({}), "");
    EXPECT_EQ(PendingSettingsText({"Validation set 50"}),
              "Validation set 50 takes effect at the next Compute.");
    EXPECT_EQ(PendingSettingsText({"Testing set 6", "Season size 7"}),
              "Testing set 6 and Season size 7 take effect at the next Compute.");
    EXPECT_EQ(PendingSettingsText({"Testing set 6", "Base width 5", "Season size 7"}),
              "Testing set 6, Base width 5 and Season size 7 take effect at the next Compute.");
}

} // namespace
