#include "forecast/analyse_info.h"

#include <cmath>

namespace wexal
{

namespace
{
int error_rank(double e)
{
    if (std::isnan(e))
        return 2;
    if (e < 0.0)
        return 3;
    if (std::isinf(e))
        return 1;
    return 0;
}
} // namespace

bool AnalyseInfo::operator<(const AnalyseInfo& other) const
{
    const int ra = error_rank(validationError);
    const int rb = error_rank(other.validationError);
    if (ra != rb)
        return ra < rb;
    return ra == 0 && validationError < other.validationError;
}

bool ranks_before(const AnalyseInfo& a, const AnalyseInfo& b, bool withTesting)
{
    if (withTesting) {
        // A failed or unreached step keeps its negative error; NaN and
        // infinity are results.
        const bool aTested = !(a.testingError < 0.0);
        const bool bTested = !(b.testingError < 0.0);
        if (aTested != bTested)
            return aTested;
    }
    return a < b;
}

} // namespace wexal
