// The series-file reader on arbitrary bytes: it reads a series or refuses a
// file without data with std::runtime_error, nothing else, and says where a
// reading that ended early ended and which value text looks like another
// format.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "forecast/serie.h"
#include "forecast/serie_file.h"
#include "tests/fuzz/temp_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    wexal::Serie serie;
    std::string name, comment;
    wexal::SerieFileReading reading;
    try {
        wexal::read_serie_file(write_temp_input(data, size), serie, name, comment, reading);
    } catch (const std::runtime_error&) {
        return 0;
    }
    if (serie.size() > 1000 || reading.values != serie.size())
        __builtin_trap();
    if (reading.stopped && (reading.line == 0 || reading.text.empty() || reading.at >= reading.text.size()))
        __builtin_trap();
    if (reading.atLimit && (!reading.stopped || serie.size() != 1000))
        __builtin_trap();
    if (reading.mixedLine != 0 && (reading.mixedText.empty() || reading.mixedNumbers.empty() ||
                                   reading.mixedNumbers.size() > serie.size() ||
                                   (reading.mixedNumbers.size() == 1 && reading.mixedSeparator == 0)))
        __builtin_trap();
    return 0;
}
