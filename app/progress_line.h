#pragma once
// The two progress labels shown after each analysed variant. Window-free, so
// that the figures can be checked without a display.

#include <string>

struct ProgressLine {
    std::string count; // "3/1568"
    std::string time;  // "12s of 400s (est.), Mem: 1234 Bytes."
};

// After variant i (0-based) of n, elapsedMs after the start of the run, with
// memoryBytes held by the process. The estimate scales the whole seconds
// passed by the share of variants done.
ProgressLine progress_line(int i, int n, long elapsedMs, unsigned long long memoryBytes);
