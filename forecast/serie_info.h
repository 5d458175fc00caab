#pragma once
// One analysed series: its sorted results with the parts it was split into,
// its name and its values.

#include <string>
#include <utility>

#include "forecast/serie.h"
#include "forecast/serie_analyzer.h"

namespace wexal
{

class SerieInfo : public SerieAnalyzer
{
  public:
    SerieInfo(const SerieAnalyzer& results, const std::string& name, Serie serie)
        : SerieAnalyzer(results), serieName(name), serieData(std::move(serie))
    {
    }

    std::string serieName;
    Serie serieData;
};

} // namespace wexal
