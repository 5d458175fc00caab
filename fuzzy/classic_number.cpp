#include "fuzzy/classic_number.h"

#include <cctype>
#include <charconv>
#include <cstring>
#include <locale>
#include <sstream>
#include <strings.h>
#include <system_error>

std::string classic_g(double x, int digits)
{
    // The default float format of a stream at precision n is "%.ng".
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s.precision(digits);
    s << x;
    return s.str();
}

std::string classic_shortest(double x)
{
    // to_chars without a format gives the shortest text that reads back.
    char buffer[32];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, x);
    return std::string(buffer, r.ptr);
}

bool read_classic_number(const char*& p, double& value)
{
    const char* q = p;
    while (std::isspace(static_cast<unsigned char>(*q)))
        ++q;
    bool negative = false;
    if (*q == '+' || *q == '-') {
        negative = *q == '-';
        ++q;
        // from_chars takes a '-' of its own: a second sign would slip in.
        if (*q == '+' || *q == '-') {
            value = 0;
            return true;
        }
    }
    if (strncasecmp(q, "inf", 3) == 0 || strncasecmp(q, "nan", 3) == 0)
        return false;
    if (q[0] == '0' && (q[1] == 'x' || q[1] == 'X'))
        return false;
    double magnitude = 0;
    std::from_chars_result r = std::from_chars(q, q + std::strlen(q), magnitude, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range)
        return false;
    if (r.ec != std::errc()) {
        value = 0;
        return true;
    }
    value = negative ? -magnitude : magnitude;
    p = r.ptr;
    return true;
}
