/*
 * Implements the alpha-cut fuzzy set, stored as parallel vectors of levels and cuts. Membership
 * scans the cuts upward, and cut lookup scans the levels. The arithmetic and the distance pair the
 * cuts level by level. getFuzzyACutSet samples any set's cuts at chosen levels into a new set of
 * this kind.
 */
#include "fuzzy/acut_set.h"

#include <memory>

CFuzzyACutSet::CFuzzyACutSet(int n, const double* levels, const CAlphaCut* cuts, double univLow,
                             double univHigh)
    : m_aCutsN(n)
{
    m_universe = new CUniverse(univLow, univHigh, 1);
    m_levels.reserve(n);
    m_cuts.reserve(n);
    for (int i = 0; i < n; ++i) {
        // The default levels are evenly spaced up to 1, e.g. n = 4 gives 0.25, 0.5, 0.75 and 1.
        m_levels.push_back(levels ? levels[i] : (i + 1.0) / n);
        m_cuts.push_back(cuts ? cuts[i] : CAlphaCut(1, 1));
    }
}

double CFuzzyACutSet::getMembDegP(const double* member, int interpolation) const
{
    FUZZY_ASSERT(interpolation == 0);
    double degree = 0;
    // Stops at the first cut that misses the point, so with nested cuts the result is the highest
    // level whose cut holds it.
    for (int i = 0; i < m_aCutsN && m_cuts[i].isIn(member); ++i)
        degree = m_levels[i];
    return degree;
}

CAlphaCut CFuzzyACutSet::getACutI(int i) const { return m_cuts[i - 1]; }

CAlphaCut CFuzzyACutSet::getACutP(double level, int interpolation) const
{
    FUZZY_ASSERT(interpolation == 0);
    // With no levels, or a level below the lowest, the result is an empty box, which matches a
    // membership degree of 0.
    if (m_aCutsN == 0 || level < m_levels[0])
        return CAlphaCut(1, 1);
    int i = 0;
    // A linear scan that relies on increasing levels: with levels 0.25, 0.5, 0.75 and 1, level 0.6
    // stops at i = 1 and returns the 0.5 cut.
    while (i + 1 < m_aCutsN && m_levels[i + 1] <= level)
        ++i;
    return m_cuts[i];
}

int CFuzzyACutSet::isConvex() const
{
    for (const CAlphaCut& cut : m_cuts)
        if (cut.m_intervalsN != 1)
            return 0;
    return 1;
}

int CFuzzyACutSet::isConsistent() const
{
    for (int i = 0; i + 1 < m_aCutsN; ++i)
        if (!subsetOf(m_cuts[i + 1], m_cuts[i]))
            return 0;
    return 1;
}

namespace
{

template <class Op> CFuzzyACutSet levelwise(const CFuzzyACutSet& fS1, const CFuzzyACutSet& fS2, Op op)
{
    FUZZY_ASSERT(fS1.m_aCutsN == fS2.m_aCutsN);
    std::vector<CAlphaCut> cuts;
    cuts.reserve(fS1.m_aCutsN);
    for (int i = 0; i < fS1.m_aCutsN; ++i)
        cuts.push_back(op(fS1.m_cuts[i], fS2.m_cuts[i]));
    // Only the counts of levels are checked; fS2's level values are ignored.
    return CFuzzyACutSet(fS1.m_aCutsN, fS1.m_levels.data(), cuts.data(), 0.0, 1.0);
}

} // namespace

CFuzzyACutSet operator+(const CFuzzyACutSet& fS1, const CFuzzyACutSet& fS2)
{
    return levelwise(fS1, fS2, [](const CAlphaCut& a, const CAlphaCut& b) { return a + b; });
}

CFuzzyACutSet operator-(const CFuzzyACutSet& fS1, const CFuzzyACutSet& fS2)
{
    return levelwise(fS1, fS2, [](const CAlphaCut& a, const CAlphaCut& b) { return a - b; });
}

CFuzzyACutSet operator*(const CFuzzyACutSet& fS1, const CFuzzyACutSet& fS2)
{
    return levelwise(fS1, fS2, [](const CAlphaCut& a, const CAlphaCut& b) { return a * b; });
}

CFuzzyACutSet operator/(const CFuzzyACutSet& fS1, const CFuzzyACutSet& fS2)
{
    return levelwise(fS1, fS2, [](const CAlphaCut& a, const CAlphaCut& b) { return a / b; });
}

double haussdorffMetric(const CFuzzyACutSet& fS1, const CFuzzyACutSet& fS2)
{
    FUZZY_ASSERT(fS1.m_aCutsN == fS2.m_aCutsN);
    double largest = 0;
    for (int i = 0; i < fS1.m_aCutsN; ++i) {
        double d = haussdorffMetric(fS1.m_cuts[i], fS2.m_cuts[i]);
        if (d > largest)
            largest = d;
    }
    return largest;
}

CFuzzyACutSet* getFuzzyACutSet(const CFuzzySet& set, int n, const double* levels)
{
    const TInterval& bounds = set.m_universe->m_bounds[0];
    std::unique_ptr<CFuzzyACutSet> result(new CFuzzyACutSet(n, levels, nullptr, bounds.low, bounds.high));
    // The constructor has already filled the levels, defaults included, so each cut is sampled at
    // the level the set records.
    for (int i = 0; i < n; ++i)
        result->m_cuts[i] = set.getACut(result->m_levels[i]);
    // The unique_ptr frees the set if a getACut call throws; ownership passes to the caller only
    // here.
    return result.release();
}
