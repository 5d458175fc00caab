#pragma once
// The series-file reader, with where its reading of the values ended: it
// takes what it can read and ignores the rest, and a caller that shows the
// series tells the user when a file was not read to its end.

#include <cstddef>
#include <string>

#include "forecast/serie.h"

namespace wexal
{

struct SerieFileReading {
    std::size_t values = 0; // the numbers read
    // The reading ended before the file's last value text: at a text that is
    // not a number, or once max_values numbers were read.
    bool stopped = false;
    bool atLimit = false;
    unsigned line = 0;  // the 1-based line of the value text where it ended
    std::string text;   // that value text
    std::size_t at = 0; // where in it: 0 at its start, else past the numbers taken from it
};

// What DataAnalyzer::LoadSerie reads, and where the reading ended.
void read_serie_file(const std::string& fileName, Serie& serie, std::string& name, std::string& comment,
                     SerieFileReading& reading);

} // namespace wexal
