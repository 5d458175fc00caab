#pragma once
// The series-file reader, with where its reading of the values ended: it
// takes what it can read and ignores the rest, and a caller that shows the
// series tells the user when a file was not read to its end.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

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

    // The first value text that looks like a line of another format: one
    // that gave more than one number ("1949-01,112" gives 1949 and -1,112),
    // or one where the reading stopped at a ';' or ',' after its number
    // ("112;118"). mixedLine is 0 when there is none.
    unsigned mixedLine = 0;
    std::string mixedText;
    std::vector<double> mixedNumbers; // the numbers read from it
    char mixedSeparator = 0;          // the ';' or ',' in it where the reading stopped, else 0
};

// The reader's "No serie data" for a file that cannot be opened or read,
// with the system's reason ("Permission denied", "Is a directory"), so that
// a caller can tell the user why.
class SerieFileUnreadable : public std::runtime_error
{
  public:
    explicit SerieFileUnreadable(const std::string& reason);
    const std::string& reason() const { return why; }

  private:
    std::string why;
};

// What DataAnalyzer::LoadSerie reads, and where the reading ended. Throws
// std::runtime_error "No serie data" for a file without a token, as a
// SerieFileUnreadable when the file cannot be read.
void read_serie_file(const std::string& fileName, Serie& serie, std::string& name, std::string& comment,
                     SerieFileReading& reading);

} // namespace wexal
