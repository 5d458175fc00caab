#include "kit/plot/plot_ticks.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

namespace
{

// Steps finer than this, relative to the values, cannot be told apart in
// fixed notation without very long labels.
const double kFixedStepLimit = 1e-4;
// At most this many ticks are ever considered, whatever the pixel count.
const double kMaxTicks = 2000.0;

int Decimals(double step)
{
    // Steps are 1, 2 or 5 times a power of ten, so the power gives the digits.
    const int power = static_cast<int>(std::floor(std::log10(step) + 1e-9));
    return power < 0 ? -power : 0;
}

std::string Exponent(double value, double step)
{
    if (value == 0.0)
        return "0";
    const int valuePower = static_cast<int>(std::floor(std::log10(std::fabs(value)) + 1e-12));
    const int stepPower = static_cast<int>(std::floor(std::log10(step) + 1e-9));
    int digits = std::max(0, valuePower - stepPower);
    digits = std::min(digits, 15);
    double mantissa = value / std::pow(10.0, valuePower);
    int power = valuePower;
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(digits) << mantissa;
    std::string m = out.str();
    // Rounding may carry the mantissa to 10.
    if (m.rfind("10", 0) == 0 || m.rfind("-10", 0) == 0) {
        mantissa /= 10.0;
        ++power;
        std::ostringstream again;
        again.imbue(std::locale::classic());
        again << std::fixed << std::setprecision(digits) << mantissa;
        m = again.str();
    }
    if (m.find('.') != std::string::npos) {
        while (!m.empty() && m.back() == '0')
            m.pop_back();
        if (!m.empty() && m.back() == '.')
            m.pop_back();
    }
    return m + "e" + std::to_string(power);
}

} // namespace

std::string FormatTickLabel(double value, double step, bool exponent)
{
    if (!(step > 0.0) || !std::isfinite(step))
        step = 1.0;
    // Ticks computed as multiples of the step carry rounding noise near 0.
    if (std::fabs(value) < step * 1e-6)
        value = 0.0;
    if (exponent)
        return Exponent(value, step);
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(Decimals(step)) << value;
    std::string text = out.str();
    if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-')
        text.erase(0, 1); // no "-0"
    return text;
}

wxPlotTicks ComputePlotTicks(double lo, double hi, int pixels, double minExpValue,
                             const std::function<int(const std::string&)>& labelExtent, int gap)
{
    wxPlotTicks ticks;
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(hi > lo) || pixels <= 0)
        return ticks;
    const double range = hi - lo;
    const double pixelsPerUnit = pixels / range;
    // The finest step to try: ticks at least 4 pixels apart, and not so many
    // that the loop below would crawl.
    double minStep = std::max(range / (pixels / 4.0), range / kMaxTicks);
    double base = std::pow(10.0, std::floor(std::log10(minStep)));
    if (!(base > 0.0) || !std::isfinite(base))
        return ticks;
    static const double kMultipliers[] = {1.0, 2.0, 5.0};
    for (int round = 0; round < 40; ++round, base *= 10.0) {
        for (double m : kMultipliers) {
            const double step = m * base;
            if (step < minStep * (1 - 1e-9))
                continue;
            const double first = std::ceil(lo / step - 1e-9);
            const double last = std::floor(hi / step + 1e-9);
            std::vector<double> values;
            for (double k = first; k <= last; k += 1.0)
                values.push_back(k * step);
            double maxAbs = 0.0;
            for (double v : values)
                maxAbs = std::max(maxAbs, std::fabs(v));
            const bool exponent = (minExpValue > 0.0 && maxAbs >= minExpValue) ||
                                  (step < kFixedStepLimit && step < maxAbs * kFixedStepLimit) || step < 1e-9;
            std::vector<std::string> labels;
            int widest = 0;
            for (double v : values) {
                labels.push_back(FormatTickLabel(v, step, exponent));
                widest = std::max(widest, labelExtent(labels.back()));
            }
            // Neighbouring labels are centred step * pixelsPerUnit apart.
            if (values.size() <= 1 || step * pixelsPerUnit >= widest + gap) {
                ticks.step = step;
                ticks.values = std::move(values);
                ticks.labels = std::move(labels);
                ticks.exponent = exponent;
                return ticks;
            }
        }
    }
    return ticks;
}
