/*
 * Keeps a one-dimensional set as the degrees of its support run only. The constructors, setDegrees
 * and copy() cut that run out of a full grid; copy() does it in place, inside the handed-over
 * array. getMembDegI and the sums read the run and treat every other sample as 0. After copy() the
 * source still points at the taken storage and must be cleared, not freed.
 */
#include "fuzzy/compressed_set.h"

#include <algorithm>
#include <memory>

CCompressedFuzzyDiscreteSet::CCompressedFuzzyDiscreteSet(const CFuzzyDiscreteSet& f)
{
    FUZZY_ASSERT(f.m_universe->m_dim == 1);
    // f's own virtual overrides give the range, so a compressed source keeps its run; an all-zero
    // source gives right -1 and no stored array.
    const int left = f.getLeftSuppI();
    const int right = f.getRightSuppI();
    std::unique_ptr<int[]> counts(new int[1]{f.m_membNum[0]});
    std::unique_ptr<double[]> stored;
    if (right >= 0) {
        stored.reset(new double[right - left + 1]);
        for (int i = left; i <= right; ++i)
            stored[i - left] = f.getMembDegI(&i);
    }
    // The arrays stay in unique_ptr until the universe copy has succeeded, so a throw leaks
    // nothing.
    m_universe = new CUniverse(*f.m_universe);
    m_membNum = counts.release();
    m_membDeg = stored.release();
    m_totalMembNum = f.m_totalMembNum;
    m_leftSupp = left;
    m_rightSupp = right;
}

CCompressedFuzzyDiscreteSet::CCompressedFuzzyDiscreteSet(const CCompressedFuzzyDiscreteSet& f)
    : CCompressedFuzzyDiscreteSet(static_cast<const CFuzzyDiscreteSet&>(f))
{
}

double CCompressedFuzzyDiscreteSet::getMembDegI(const int* index) const
{
    FUZZY_ASSERT(m_universe->m_dim == 1);
    const int i = *index;
    // Example: with run 3..5, index 4 reads m_membDeg[1] and index 7 reads 0.
    return m_leftSupp <= i && i <= m_rightSupp ? m_membDeg[i - m_leftSupp] : 0.0;
}

namespace
{

// The support range [left, right] of n full-grid degrees; right is -1 when
// every degree is 0 (or there are none).
void support_of(const double* degrees, int n, int& left, int& right)
{
    // Example: degrees {0, 0.5, 1, 0} give left 1, right 2; all zeros leave left at n, so the
    // second loop never runs.
    left = n;
    right = -1;
    if (!degrees)
        return;
    for (int i = 0; i < n; ++i)
        if (degrees[i] != 0) {
            left = i;
            break;
        }
    for (int i = n - 1; i >= left; --i)
        if (degrees[i] != 0) {
            right = i;
            break;
        }
}

} // namespace

void CCompressedFuzzyDiscreteSet::setDegrees(const double* degrees)
{
    int left, right;
    support_of(degrees, m_totalMembNum, left, right);
    // The new array is built before the old one is freed, so a failing allocation keeps the old
    // degrees.
    std::unique_ptr<double[]> stored;
    if (right >= 0) {
        stored.reset(new double[right - left + 1]);
        std::copy(degrees + left, degrees + right + 1, stored.get());
    }
    delete[] m_membDeg;
    m_membDeg = stored.release();
    m_leftSupp = left;
    m_rightSupp = right;
}

void CCompressedFuzzyDiscreteSet::copy(CFuzzyDiscreteSet& f)
{
    if (&f == this)
        return;
    if (!f.holdsFullGrid()) {
        const auto& other = static_cast<const CCompressedFuzzyDiscreteSet&>(f);
        m_leftSupp = other.m_leftSupp;
        m_rightSupp = other.m_rightSupp;
        m_membDeg = f.m_membDeg;
    } else {
        FUZZY_ASSERT(f.m_universe == nullptr || f.m_universe->m_dim == 1);
        int left, right;
        // Example: the grid {0, 0.2, 1, 0.3, 0} gives run 1..3, which is moved to the front of the
        // array as {0.2, 1, 0.3}.
        support_of(f.m_membDeg, f.m_totalMembNum, left, right);
        if (right >= 0) {
            // The taken array is longer than needed; delete[] does not mind.
            std::copy(f.m_membDeg + left, f.m_membDeg + right + 1, f.m_membDeg);
            m_membDeg = f.m_membDeg;
        } else {
            delete[] f.m_membDeg;
            f.m_membDeg = nullptr;
            m_membDeg = nullptr;
        }
        m_leftSupp = left;
        m_rightSupp = right;
    }
    CFuzzySet::copy(f);
    m_membNum = f.m_membNum;
    m_totalMembNum = f.m_totalMembNum;
}

double CCompressedFuzzyDiscreteSet::getSigmaCount() const
{
    double sum = 0;
    // Outside the run every degree is 0, so these sums equal the full-grid ones; an empty set
    // never touches its null array.
    for (int i = 0; i < storedCount(); ++i)
        sum += m_membDeg[i];
    return sum;
}

double CCompressedFuzzyDiscreteSet::getSquare() const
{
    double sum = 0;
    for (int i = 0; i < storedCount(); ++i)
        sum += m_membDeg[i] * m_membDeg[i];
    return sum;
}
