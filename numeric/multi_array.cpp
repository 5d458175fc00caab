/*
 * Defines the two shared Extents holders and the product of a list of extents.
 */
#include "numeric/multi_array.h"

namespace wexal
{

Extents ext;
Extents ind;

unsigned long long global_size(const std::vector<unsigned>& extents)
{
    if (extents.empty())
        return 0;
    unsigned long long n = 1;
    for (unsigned e : extents)
        n *= e;
    return n;
}

} // namespace wexal
