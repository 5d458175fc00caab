#pragma once
// What the status line says of the run settings changed since the results
// on screen were computed: they apply to the next Compute, and the results
// keep the settings they were computed with.

#include <string>
#include <vector>

#include "forecast/settings.h"

// The run settings in which the controls' record differs from the run's,
// each as its page names it with its new value ("Validation set 50",
// "Linguistic (independent) off", "Season dependency from 2 to 4"), in the
// pages' order. The view's own settings are not among them.
std::vector<std::string> ChangedRunSettings(const wexal::Settings& run, const wexal::Settings& controls);

// "<a> takes effect at the next Compute.", "<a> and <b> take effect ...",
// "<a>, <b> and <c> take effect ..."; empty when nothing changed.
std::string PendingSettingsText(const std::vector<std::string>& changed);
