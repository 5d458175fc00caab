#pragma once
// Which results a redraw draws, in drawing order.

#include <vector>

#include "forecast/settings.h"

// 0-based result indexes out of count sorted results: the first nVisible in
// the default mode; with showSelected, each of the five chosen 1-based
// numbers that names a result, in their order, repeats kept, nVisible unused.
std::vector<int> results_to_draw(const wexal::Settings& settings, int count);
