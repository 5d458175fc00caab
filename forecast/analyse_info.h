#pragma once
// The result of judging one variant on one series.

#include <string>

#include "forecast/predictor.h"
#include "kit/yasper/yasper.h"

namespace wexal
{

// The error of a variant that was not computed: it threw, or a stop came
// before the loop reached it.
constexpr double notComputed = -1.0;
// Whether an error was computed; NaN and infinity are results too.
inline bool computed(double error) { return !(error < 0.0); }

class AnalyseInfo
{
  public:
    AnalyseInfo(yasper::ptr<Predictor> p, double validationError, double testingError, unsigned unit = 0)
        : variant(p), validationError(validationError), testingError(testingError), unit(unit)
    {
    }

    // The order of results, used wherever a best variant is chosen: computed
    // errors ascending, then +inf, then NaN, then never computed. A failed or unreached variant must never
    // come out best, and NaN would break a plain '<' as a sort order.
    bool operator<(const AnalyseInfo& other) const;

    std::string predictorName() const { return variant->getName(); }

    yasper::ptr<Predictor> variant;
    // notComputed until computed.
    double validationError;
    // notComputed until computed, and while there is no testing part.
    double testingError;
    // Variants of one unit share mutable parts (a component predictor, the
    // rule bases its learnings share), so the analysis judges them one after
    // another on one thread.
    unsigned unit;
};

// The order of a result list. With a testing part, an entry whose testing
// step failed goes after every entry whose testing worked, whatever its
// validation error, so that the first entry is the best one for the result
// file, the reports and the window alike; otherwise operator<.
bool ranks_before(const AnalyseInfo& a, const AnalyseInfo& b, bool withTesting);

} // namespace wexal
