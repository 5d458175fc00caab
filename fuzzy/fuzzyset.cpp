/*
 * Copies a set together with its own universe, and samples any set on a regular grid into a
 * discrete set by calling getMembDeg at each grid point.
 */
#include "fuzzy/fuzzyset.h"

#include <memory>
#include <vector>

#include "fuzzy/discrete_set.h"
#include "fuzzy/sample_position.h"

CFuzzySet::CFuzzySet(const CFuzzySet& other)
    : m_universe(other.m_universe ? new CUniverse(*other.m_universe) : nullptr)
{
}

namespace
{

// Sample k of n over [low, high]. Rounding may carry the last sample just
// above the bound; it is put back on it.
double sample_point(const TInterval& bounds, int k, int n)
{
    double width = bounds.high - bounds.low;
    double x = grid_point(bounds.low, bounds.high, k, n - 1);
    double step = width / (n - 1);
    // Only an overshoot smaller than half a step counts as rounding. With bounds [0, 1] and n = 5,
    // the step is 0.25.
    if (x > bounds.high && x - bounds.high < step / 2)
        x = bounds.high;
    return x;
}

} // namespace

CFuzzyDiscreteSet* CFuzzySet::getDiscretization(const int* membNum) const
{
    const int dim = m_universe->m_dim;
    for (int i = 0; i < dim; ++i)
        FUZZY_ASSERT(membNum[i] > 1);

    // Both buffers are freed if getMembDeg throws. The result goes to the caller only once its
    // degrees are set.
    std::unique_ptr<CFuzzyDiscreteSet> result(new CFuzzyDiscreteSet(membNum, nullptr, *m_universe));
    std::unique_ptr<double[]> degrees(new double[result->m_totalMembNum]);
    std::vector<int> index(dim, 0);
    std::vector<double> point(dim);
    int flat = 0;
    do {
        for (int j = 0; j < dim; ++j)
            point[j] = sample_point(m_universe->m_bounds[j], index[j], membNum[j]);
        degrees[flat++] = getMembDeg(point.data());
    } while (result->getNextI(index.data()));
    result->setDegrees(degrees.get());
    return result.release();
}
