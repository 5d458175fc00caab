#pragma once

#include <string>

#include "forecast/serie.h"

namespace wexal
{

class DataAnalyzer
{
  public:
    static void LoadSerie(std::string fileName, Serie& serie, std::string& name, std::string& comment);
};

} // namespace wexal
