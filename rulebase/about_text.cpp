#include "rulebase/about_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace
{

// Room for 309 integer digits, the point and every decimal a double has.
const int maxDecimals = 340;

std::string fixed(double x, int decimals)
{
    char buf[720];
    const std::to_chars_result end =
        std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
    return end.ec == std::errc() ? std::string(buf, end.ptr) : std::string();
}

bool reads_inside(const std::string& text, double low, double high)
{
    double y = 0;
    const std::from_chars_result r = std::from_chars(text.data(), text.data() + text.size(), y);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && low <= y && y <= high;
}

} // namespace

std::string about_text(double x, double low, double high)
{
    const double bound = 1e-6 * (high - low);
    int decimals = 6;
    // Rounding to d decimals moves x by up to half of 10^-d.
    while (decimals < maxDecimals && 0.5 * std::pow(10.0, -decimals) >= bound)
        ++decimals;
    std::string number = fixed(x, decimals);
    if (!reads_inside(number, low, high)) {
        // Rounding carried it across a bound, or x itself lies a rounding
        // error outside: the shortest text of the nearest point inside reads
        // back as that point exactly.
        const double inside = x < low ? low : x > high ? high : x;
        char buf[720];
        const std::to_chars_result end =
            std::to_chars(buf, buf + sizeof buf, inside, std::chars_format::fixed);
        number.assign(buf, end.ptr);
    }
    return "about " + number;
}
