/*
 * Compares the record the results were computed with against the controls' record, field by field
 * through member pointers, and phrases each difference with its new value. PendingSettingsText
 * joins those phrases into one status sentence.
 */
#include "app/run_settings_text.h"

#include <cstddef>

namespace
{

using wexal::Settings;

std::string Switch(bool on) { return on ? "on" : "off"; }

// A numeric setting, reported with its new number.
struct Count {
    const char* label;
    int Settings::*field;
};

// An on/off setting, reported as on or off.
struct Check {
    const char* label;
    bool Settings::*field;
};

// A pair of limits, reported together as "least to largest" when either one differs.
struct Range {
    const char* label;
    int Settings::*least;
    int Settings::*largest;
};

} // namespace

std::vector<std::string> ChangedRunSettings(const Settings& run, const Settings& controls)
{
    std::vector<std::string> changed;
    // Each lambda appends only when the two records differ, and the value it writes is always the
    // controls' value.
    const auto count = [&](const Count& c) {
        if (run.*c.field != controls.*c.field)
            changed.push_back(std::string(c.label) + " " + std::to_string(controls.*c.field));
    };
    const auto check = [&](const Check& c) {
        if (run.*c.field != controls.*c.field)
            changed.push_back(std::string(c.label) + " " + Switch(controls.*c.field));
    };
    const auto range = [&](const Range& r) {
        if (run.*r.least != controls.*r.least || run.*r.largest != controls.*r.largest)
            changed.push_back(std::string(r.label) + " " + std::to_string(controls.*r.least) + " to " +
                              std::to_string(controls.*r.largest));
    };
    // Page "Global"
    count({"Validation set", &Settings::nValidation});
    count({"Testing set", &Settings::nTesting});
    count({"Prediction values", &Settings::nPrediction});
    // Page "Trend Cycle"
    check({"Linguistic (standard)", &Settings::useLing});
    check({"Linguistic (independent)", &Settings::useIndepLing});
    count({"Base width", &Settings::baseWidth});
    // Page "Season"
    range({"Season dependency from", &Settings::minFreeSeasons, &Settings::maxFreeSeasons});
    check({"Additive decompostion", &Settings::useAdditive});
    check({"Multiplicative decompostion", &Settings::useMultiplicative});
    count({"Season size", &Settings::seasonSize});
    // Page "Linguistic independent"
    check({"Value", &Settings::useValues});
    range({"Value", &Settings::minValues, &Settings::maxValues});
    check({"Difference", &Settings::useDiffs});
    range({"Difference", &Settings::minDiffs, &Settings::maxDiffs});
    check({"2nd Diff.", &Settings::useDiffs2});
    range({"2nd Diff.", &Settings::minDiffs2, &Settings::maxDiffs2});
    range({"Total", &Settings::minDimension, &Settings::maxDimension});
    return changed;
}

std::string PendingSettingsText(const std::vector<std::string>& changed)
{
    if (changed.empty())
        return "";
    std::string text;
    // E.g. three phrases: the first has no prefix, the second follows ", " and the third follows "
    // and ".
    for (std::size_t i = 0; i < changed.size(); ++i)
        text += (i == 0 ? "" : i + 1 == changed.size() ? " and " : ", ") + changed[i];
    // A single phrase takes the singular verb.
    return text + (changed.size() == 1 ? " takes" : " take") + " effect at the next Compute.";
}
