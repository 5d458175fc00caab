#pragma once
// A deterministic monthly series of any length: a rising trend, a yearly
// season of period 12 and a small irregular part from a fixed linear
// congruential sequence, always positive. Its 1000-value text is the fixture
// tests/data/synthetic1000.txt, so the benchmark measures the series that the
// golden-file test guards.

#include <cmath>
#include <sstream>
#include <string>

#include "numeric/formatting.h"

namespace forecast_test
{

inline std::string synthetic_series_file(unsigned n)
{
    std::ostringstream out;
    out << wexal::decimal_point(',');
    out << "Synthetic\n";
    unsigned state = 12345;
    const double pi = std::acos(-1.0);
    for (unsigned t = 0; t < n; ++t) {
        state = state * 1103515245u + 12345u;
        const double noise = static_cast<double>((state >> 16) % 1000) / 1000.0 - 0.5;
        const double value = 100.0 + 0.5 * t + 12.0 * std::sin(2.0 * pi * t / 12.0) +
                             5.0 * std::cos(2.0 * pi * t / 6.0) + 3.0 * noise;
        out << value << "\n";
    }
    return out.str();
}

} // namespace forecast_test
