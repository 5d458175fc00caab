// The series-file reader on arbitrary bytes: it reads a series or refuses a
// file without data with std::runtime_error, nothing else.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "forecast/data_analyzer.h"
#include "forecast/serie.h"
#include "tests/fuzz/temp_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    wexal::Serie serie;
    std::string name, comment;
    try {
        wexal::DataAnalyzer::LoadSerie(write_temp_input(data, size), serie, name, comment);
    } catch (const std::runtime_error&) {
        return 0;
    }
    if (serie.size() > 1000)
        __builtin_trap();
    return 0;
}
