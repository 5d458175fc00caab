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
    if (!computed(e))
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
        const bool aTested = computed(a.testingError);
        const bool bTested = computed(b.testingError);
        if (aTested != bTested)
            return aTested;
    }
    return a < b;
}

} // namespace wexal
