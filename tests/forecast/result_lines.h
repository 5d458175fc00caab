#pragma once
// Reading back what an analysis wrote: the lines of a file, and the numbers
// of a value line written with ',' as the decimal separator.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kit/vector/doublevector.h"
#include "numeric/formatting.h"
#include "numeric/serie_helpers.h"

namespace forecast_test
{

inline std::vector<std::string> lines_of(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

inline doubleVector comma_values(const std::string& line)
{
    std::istringstream in(line);
    in >> wexal::decimal_point(',');
    doubleVector v;
    wexal::load_all_data(in, v);
    return v;
}

} // namespace forecast_test
