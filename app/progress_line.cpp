#include "app/progress_line.h"

#include <cmath>
#include <ios>
#include <locale>
#include <sstream>

namespace
{

// A whole number of seconds; the classic locale keeps digit grouping out.
std::string whole(double x)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed;
    out.precision(0);
    out << x;
    return out.str();
}

} // namespace

ProgressLine progress_line(int i, int n, long elapsedMs, unsigned long long memoryBytes)
{
    ProgressLine line;
    {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << (static_cast<long long>(i) + 1) << '/' << n;
        line.count = out.str();
    }

    const float s = static_cast<float>(elapsedMs / 1000);
    double est = 0.0;
    // The engine counts i from 0; a caller with no variant done yet gets no estimate
    // instead of a division by zero.
    if (i >= 0) {
        const float product = static_cast<float>(static_cast<double>(n) / (i + 1.0) * s);
        est = std::floor(static_cast<double>(product));
        if (!std::isfinite(est))
            est = 0.0;
    }

    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << whole(s) << "s of " << whole(est) << "s (est.), "
        << "Mem: " << memoryBytes << " "
        << "Bytes.";
    line.time = out.str();
    return line;
}
