#pragma once
// The result of judging one variant on one series.

#include <string>

#include "forecast/predictor.h"
#include "kit/yasper/yasper.h"

namespace wexal
{

class AnalyseInfo
{
  public:
    AnalyseInfo(yasper::ptr<Predictor> p, double validationError, double testingError)
        : variant(p), validationError(validationError), testingError(testingError)
    {
    }

    // The order of results, used wherever a best variant is chosen: computed
    // errors ascending, then +inf, then NaN, then never computed (negative,
    // -1). A failed or unreached variant must never come out best, and NaN
    // would break a plain '<' as a sort order.
    bool operator<(const AnalyseInfo& other) const;

    std::string predictorName() const { return variant->getName(); }

    yasper::ptr<Predictor> variant;
    // -1.0 until computed.
    double validationError;
    // -1.0 until computed, and while there is no testing part.
    double testingError;
};

// The order of a result list. With a testing part, an entry whose testing
// step failed goes after every entry whose testing worked, whatever its
// validation error, so that the first entry is the best one for the result
// file, the reports and the window alike; otherwise operator<.
bool ranks_before(const AnalyseInfo& a, const AnalyseInfo& b, bool withTesting);

} // namespace wexal
