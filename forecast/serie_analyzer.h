#pragma once
// Judging a list of variants on one series: each is fitted on the learning
// part and measured on the validation part, then refitted on learning plus
// validation and measured on the testing part, and the list is sorted.

#include <cstddef>
#include <functional>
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

// Called after each record of a report is written: the records written so
// far and how many the report has.
using ReportProgress = std::function<void(std::size_t entriesDone, std::size_t entries)>;

class SerieAnalyzer
{
  public:
    // The settings record is not owned; without one the owner sets it
    // before use.
    explicit SerieAnalyzer(Settings* settings) : settings(settings) {}
    SerieAnalyzer() = default;

    // The name is not kept: a variant's name is always asked of the variant.
    // The variant is a unit of its own: it shares nothing with the others.
    void addPredictor(yasper::ptr<Predictor> p, std::string name);
    // The same in the given unit, with the variants that share its parts.
    void addPredictor(yasper::ptr<Predictor> p, std::string name, unsigned unit);
    // Throws std::invalid_argument for a series without values, for one
    // whose largest and smallest values are further apart than the largest
    // double, and when the series cannot hold the validation and testing
    // parts.
    void initializeData(const doubleVector& v);
    // initializeData, then throws std::invalid_argument when no learning
    // values are left before the validation and testing parts.
    void initializeLearningData(const doubleVector& v);
    // Throws std::invalid_argument, before any variant is touched, when the
    // list is empty or no learning values are left. The units of variants
    // are judged on up to `threads` threads, with the same results as on
    // one; the progress callbacks, the stop flag and the progress dots stay
    // on the calling thread, in list order. After a stop a worker that
    // sees it starts no variant; those running finish and keep their errors.
    void analyzeSerieOld(const doubleVector& v, unsigned threads = 1);
    // The phased analysis: the trend-season optimizer's five best variants,
    // each judged on the testing part. Throws std::invalid_argument, before
    // any variant is built, when the series is too short, and when no
    // predictor can be validated; the ones that cannot are left out. The
    // optimizer judges on up to `threads` threads, with the same results,
    // log and progress as on one; after a stop it keeps what it judged
    // before it.
    void analyzeSerie(const doubleVector& v, unsigned threads = 1);
    // The results become the list's variants with their validation errors,
    // in list order; each is refitted on learning plus validation and judged
    // on the testing part when there is one. Throws std::invalid_argument
    // for an empty list. A variant whose testing fails keeps notComputed as
    // its testing error, as in analyzeSerieOld.
    void testPredictors(const std::vector<TrendSeasonValidationInfo>& list);
    // In the order of ranks_before, stable.
    void sortResults();
    // The first entry that no other ranks before (the first one after
    // sorting); null when the list is empty.
    const AnalyseInfo* bestEntry() const;
    // The variant of bestEntry(); empty when there is none.
    yasper::ptr<Predictor> bestPredictor() const;
    unsigned size() const { return static_cast<unsigned>(variantResults.size()); }
    // Per entry in list order its errors (in the stream's number format),
    // its name and its description, which prepares an unprepared variant and
    // is left out when that throws. The records reach the stream a piece of
    // about a megabyte at a time. progress, when given, is called after each
    // record. Everything runs on the calling thread, and the report always
    // runs to its end. progress must not use the variants: a forecast or a
    // description asked for in between could change the records still to
    // come.
    void report(std::ostream& out, const ReportProgress& progress = nullptr);

    Settings* settings = nullptr;
    doubleVector learnValues;
    doubleVector validationValues;
    doubleVector testValues;
    std::vector<AnalyseInfo> variantResults;
    // What the first variant in list order that failed a step of the last
    // analyzeSerieOld or testPredictors threw; empty when none failed.
    std::string firstFailure;
    // The variants the last analyzeSerieOld judged, those that failed
    // included: all of them unless a stop cut the run short. On several
    // threads it counts the variants workers finished after the stop too.
    std::size_t judged = 0;

  private:
    // Above every unit given so far.
    unsigned nextUnit = 0;
};

} // namespace wexal
