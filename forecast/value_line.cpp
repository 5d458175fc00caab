/*
 * Writes a non-empty vector as one value line through the kit's two-argument setw manipulator.
 */
#include "forecast/value_line.h"

namespace wexal
{

std::ostream& write_value_line(std::ostream& os, const doubleVector& v)
{
    if (v.size() == 0)
        return os;
    return os << ::setw(1, static_cast<int>(v.size()) + 1) << v;
}

} // namespace wexal
