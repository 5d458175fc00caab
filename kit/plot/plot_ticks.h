#pragma once
// Tick positions and tick labels of one axis. Plain computation: the caller
// measures the label texts, so that the choice of step can guarantee labels
// that never overlap.

#include <functional>
#include <string>
#include <vector>

struct wxPlotTicks {
    double step = 0.0;
    std::vector<double> values; // ascending, inside the axis range
    std::vector<std::string> labels;
    bool exponent = false; // labels use exponent notation
};

// The label of value on an axis whose ticks are step apart. Exponent
// notation reads like "1.5e6" or "-2e-5"; the text never depends on the
// process locale.
std::string FormatTickLabel(double value, double step, bool exponent);

// Ticks of the range [lo, hi] drawn over pixels pixels. The step is the
// smallest of 1, 2 or 5 times a power of ten for which neighbouring labels,
// each labelExtent(text) pixels long along the axis, stay at least gap
// pixels apart. Labels use exponent notation when a tick's magnitude reaches
// minExpValue (a value of 0 or less turns this off) or when the step is too
// fine for fixed notation. An empty or non-finite range gives no ticks.
wxPlotTicks ComputePlotTicks(double lo, double hi, int pixels, double minExpValue,
                             const std::function<int(const std::string&)>& labelExtent, int gap);
