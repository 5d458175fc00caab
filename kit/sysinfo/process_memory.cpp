/*
 * Reads the second number of a statm file, the resident page count, and multiplies it by the
 * system page size. A failed open, a failed parse, an unusable page size or a product that would
 * overflow each give 0.
 */
#include "kit/sysinfo/process_memory.h"

#include <fstream>
#include <limits>
#include <locale>

#include <unistd.h>

namespace sysinfo
{

unsigned long long resident_set_size() { return resident_set_size("/proc/self/statm"); }

unsigned long long resident_set_size(const std::string& statmPath)
{
    std::ifstream in(statmPath);
    if (!in)
        return 0;
    // The kernel writes plain decimal integers whatever the process locale.
    in.imbue(std::locale::classic());
    unsigned long long sizePages = 0, residentPages = 0;
    if (!(in >> sizePages >> residentPages))
        return 0;
    const long page = sysconf(_SC_PAGESIZE);
    if (page <= 0)
        return 0;
    const auto pageBytes = static_cast<unsigned long long>(page);
    // Checked by division so the product cannot wrap: with 4096-byte pages the count may be at
    // most max / 4096.
    if (residentPages > std::numeric_limits<unsigned long long>::max() / pageBytes)
        return 0;
    return residentPages * pageBytes;
}

} // namespace sysinfo
