#pragma once
// Judging a list of variants on one series: each is fitted on the learning
// part and measured on the validation part, then refitted on learning plus
// validation and measured on the testing part, and the list is sorted.

#include <ostream>
#include <string>
#include <vector>

#include "forecast/analyse_info.h"
#include "forecast/predictor.h"
#include "forecast/settings.h"
#include "forecast/validation_info.h"
#include "kit/vector/doublevector.h"
#include "kit/yasper/yasper.h"

namespace wexal
{

class SerieAnalyzer
{
  public:
    // The settings record is not owned; without one the owner sets it
    // before use.
    explicit SerieAnalyzer(Settings* settings) : settings(settings) {}
    SerieAnalyzer() = default;

    // The name is not kept: a variant's name is always asked of the variant.
    void addPredictor(yasper::ptr<Predictor> p, std::string name);
    // Throws std::invalid_argument when the series cannot hold the
    // validation and testing parts.
    void initializeData(const doubleVector& v);
    // initializeData, then throws std::invalid_argument when no learning
    // values are left before the validation and testing parts.
    void initializeLearningData(const doubleVector& v);
    // Throws std::invalid_argument, before any variant is touched, when the
    // list is empty or no learning values are left.
    void analyzeSerieOld(const doubleVector& v);
    // The phased analysis: the trend-season optimizer's five best variants,
    // each judged on the testing part. Throws std::invalid_argument, before
    // any variant is built, when the series is too short, and passes on
    // whatever a variant throws.
    void analyzeSerie(const doubleVector& v);
    // The results become the list's variants with their validation errors,
    // in list order; each is refitted on learning plus validation and judged
    // on the testing part when there is one. Throws std::invalid_argument
    // for an empty list; a variant's failure passes on.
    void testPredictors(const std::vector<TrendSeasonValidationInfo>& list);
    // In the order of ranks_before, stable.
    void sortResults();
    // The first entry that no other ranks before (the first one after
    // sorting); null when the list is empty.
    const AnalyseInfo* bestEntry() const;
    // The variant of bestEntry(); empty when there is none.
    yasper::ptr<Predictor> bestPredictor() const;
    unsigned size() const { return static_cast<unsigned>(variantResults.size()); }
    // Per entry in list order its errors, its name and its description,
    // which prepares an unprepared variant and is left out when that throws.
    void report(std::ostream& out);

    Settings* settings = nullptr;
    doubleVector learnValues;
    doubleVector validationValues;
    doubleVector testValues;
    std::vector<AnalyseInfo> variantResults;
};

} // namespace wexal
