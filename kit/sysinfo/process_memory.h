#pragma once
// How much memory the process holds: its resident set size in bytes.

#include <string>

namespace sysinfo
{

// The resident pages of /proc/self/statm times the page size; 0 when that
// cannot be read, so that a progress line never fails because of it.
unsigned long long resident_set_size();

// The same from a statm-formatted file at path (size, then resident pages).
unsigned long long resident_set_size(const std::string& statmPath);

} // namespace sysinfo
