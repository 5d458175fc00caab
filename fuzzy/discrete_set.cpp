/*
 * Implements the full-grid discrete set. The constructors copy the given counts and degrees, and
 * getMembDegI turns per-dimension indexes into the flat storage index. getMembDeg, the support
 * scans, the sums, the subset test and the text output read degrees through getMembDegI or the raw
 * array. Degrees move between sets by shallow take-over: operator= either takes a temporary's
 * storage or first builds a deep copy and takes that, then clears the donor so that deleting it
 * frees nothing. Compressed sets are expanded by full_degrees.
 */
#include "fuzzy/discrete_set.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <memory>
#include <ostream>
#include <vector>

#include "fuzzy/sample_position.h"

namespace
{

std::unique_ptr<double[]> copy_degrees(const double* degrees, int n)
{
    // Null stays null, which the constructors and setDegrees use for a set without degrees yet.
    if (!degrees)
        return nullptr;
    std::unique_ptr<double[]> copy(new double[n]);
    std::copy(degrees, degrees + n, copy.get());
    return copy;
}

// Every grid degree of f, whatever form f stores them in; null when a full
// grid set has no degrees yet.
std::unique_ptr<double[]> full_degrees(const CFuzzyDiscreteSet& f)
{
    if (f.holdsFullGrid())
        return copy_degrees(f.m_membDeg, f.m_totalMembNum);
    // Only one-dimensional sets store a part of their grid.
    std::unique_ptr<double[]> all(new double[f.m_totalMembNum]);
    for (int i = 0; i < f.m_totalMembNum; ++i)
        all[i] = f.getMembDegI(&i);
    return all;
}

} // namespace

CFuzzyDiscreteSet::CFuzzyDiscreteSet() = default;

CFuzzyDiscreteSet::CFuzzyDiscreteSet(int n, const double* degrees, double univLow, double univHigh)
{
    FUZZY_ASSERT(univLow < univHigh);
    // The arrays stay in unique_ptr until every allocation has succeeded, so a throw leaks nothing
    // and leaves the members null.
    std::unique_ptr<int[]> counts(new int[1]{n});
    std::unique_ptr<double[]> copied = copy_degrees(degrees, n);
    m_universe = new CUniverse(univLow, univHigh, 1);
    m_membNum = counts.release();
    m_membDeg = copied.release();
    m_totalMembNum = n;
}

CFuzzyDiscreteSet::CFuzzyDiscreteSet(const int* membNum, const double* degrees, const CUniverse& universe)
{
    const int dim = universe.m_dim;
    std::unique_ptr<int[]> counts(new int[dim]);
    std::copy(membNum, membNum + dim, counts.get());
    // Example: counts {3, 4} give 12 samples.
    int total = 1;
    for (int i = 0; i < dim; ++i)
        total *= membNum[i];
    std::unique_ptr<double[]> copied = copy_degrees(degrees, total);
    m_universe = new CUniverse(universe);
    m_membNum = counts.release();
    m_membDeg = copied.release();
    m_totalMembNum = total;
}

CFuzzyDiscreteSet::CFuzzyDiscreteSet(const CFuzzyDiscreteSet& f) : CFuzzySet(f), CTempBase(f)
{
    std::unique_ptr<int[]> counts;
    if (f.m_membNum) {
        counts.reset(new int[f.m_universe->m_dim]);
        std::copy(f.m_membNum, f.m_membNum + f.m_universe->m_dim, counts.get());
    }
    std::unique_ptr<double[]> degrees = full_degrees(f);
    m_membNum = counts.release();
    m_membDeg = degrees.release();
    m_totalMembNum = f.m_totalMembNum;
}

CFuzzyDiscreteSet::~CFuzzyDiscreteSet() { dealloc(); }

void CFuzzyDiscreteSet::dealloc()
{
    delete m_universe;
    delete[] m_membNum;
    delete[] m_membDeg;
    // Nulling after the deletes keeps a second dealloc or the destructor from freeing the same
    // arrays again.
    clear();
}

void CFuzzyDiscreteSet::clear()
{
    CFuzzySet::clear();
    m_membNum = nullptr;
    m_membDeg = nullptr;
    m_totalMembNum = 0;
}

double CFuzzyDiscreteSet::getMembDeg(const double* member) const
{
    const int dim = m_universe->m_dim;
    if (dim == 1) {
        FUZZY_ASSERT(m_universe->m_bounds->low <= *member && *member <= m_universe->m_bounds->high);
        const double low = m_universe->m_bounds->low;
        const double high = m_universe->m_bounds->high;
        const int n = m_membNum[0];
        const double p = sample_position(*member, low, high, n);
        // Example: p = 2.25 gives e = 2 and f = 0.25, so the degree is 0.75 of sample 2 plus 0.25
        // of sample 3. A p at or past n - 1 reads the last sample alone, since no sample follows
        // it.
        int e = static_cast<int>(std::floor(p));
        if (e >= n - 1) {
            e = n - 1;
            return getMembDegI(&e);
        }
        const double f = p - e;
        int next = e + 1;
        return (1 - f) * getMembDegI(&e) + f * getMembDegI(&next);
    }
    std::vector<int> index(dim);
    for (int j = 0; j < dim; ++j) {
        const TInterval& b = m_universe->m_bounds[j];
        // Off the grid by more than half a sample is the caller's error, which
        // the index check reports; the cast only needs a value near the grid.
        double position = grid_position(member[j], b.low, b.high, m_membNum[j]);
        position = position < -1 ? -1 : position > m_membNum[j] ? m_membNum[j] : position;
        // Rounds to the nearest sample: position 2.4 gives index 2, and 2.5 gives 3.
        index[j] = static_cast<int>(std::floor(position + 0.5));
    }
    return getMembDegI(index.data());
}

CAlphaCut CFuzzyDiscreteSet::getACut(double) const
{
    FUZZY_ASSERT(m_universe->m_dim == 1);
    return CAlphaCut(0.0, 1.0);
}

void CFuzzyDiscreteSet::setDegrees(const double* degrees)
{
    // The copy is made before the old array is freed, so a failing allocation keeps the old
    // degrees; a null argument leaves the set with none.
    std::unique_ptr<double[]> copied = copy_degrees(degrees, m_totalMembNum);
    delete[] m_membDeg;
    m_membDeg = copied.release();
}

double CFuzzyDiscreteSet::getMembDegI(const int* index) const
{
    FUZZY_ASSERT(m_membDeg != nullptr);
    const int dim = m_universe->m_dim;
    int flat = 0;
    int stride = 1;
    for (int i = 0; i < dim; ++i) {
        // A point below the universe in some dimension rounds to a negative index.
        FUZZY_ASSERT(index[i] >= 0);
        FUZZY_ASSERT(index[i] < m_membNum[i]);
        // Example: counts {3, 4} and indexes {2, 1} give flat index 2 + 1*3 = 5.
        flat += index[i] * stride;
        stride *= m_membNum[i];
    }
    return m_membDeg[flat];
}

int CFuzzyDiscreteSet::getLeftSuppI() const
{
    FUZZY_ASSERT(m_universe->m_dim == 1);
    if (m_membDeg)
        for (int i = 0; i < m_totalMembNum; ++i)
            if (m_membDeg[i] != 0)
                return i;
    return m_totalMembNum;
}

int CFuzzyDiscreteSet::getRightSuppI() const
{
    FUZZY_ASSERT(m_universe->m_dim == 1);
    if (m_membDeg)
        for (int i = m_totalMembNum - 1; i >= 0; --i)
            if (m_membDeg[i] != 0)
                return i;
    return -1;
}

int CFuzzyDiscreteSet::getNextI(int* index) const
{
    const int dim = m_universe->m_dim;
    for (int j = 0; j < dim; ++j) {
        // Counts like an odometer with dimension 0 fastest: with counts {3, 4}, {2, 0} steps to
        // {0, 1}, and {2, 3} wraps to {0, 0} and returns 0.
        if (++index[j] < m_membNum[j])
            return 1;
        index[j] = 0;
    }
    return 0;
}

CFuzzyDiscreteSet& CFuzzyDiscreteSet::operator=(CFuzzyDiscreteSet& f)
{
    if (&f == this)
        return *this;
    if (f.isTemp()) {
        // f's arrays pass to this set, then f is cleared so that deleting it frees nothing that
        // was taken; f must have been allocated with new.
        dealloc();
        copy(f);
        f.clear();
        delete &f;
    } else {
        // Built whole before anything of this set is freed.
        std::unique_ptr<CFuzzyDiscreteSet> duplicate(new CFuzzyDiscreteSet(f));
        dealloc();
        // copy is virtual, so a compressed target compresses the full-grid duplicate in place.
        // Clearing the duplicate afterwards keeps its deletion from freeing the storage now held
        // here.
        copy(*duplicate);
        duplicate->clear();
        clrTemp();
    }
    return *this;
}

void CFuzzyDiscreteSet::copy(CFuzzyDiscreteSet& f)
{
    if (&f == this)
        return;
    if (f.holdsFullGrid()) {
        // The array is shared, not copied: the caller clears f so that only this set frees it.
        m_membDeg = f.m_membDeg;
    } else {
        // A shorter array cannot serve a full grid: expand it and let f's go.
        m_membDeg = full_degrees(f).release();
        delete[] f.m_membDeg;
        f.m_membDeg = nullptr;
    }
    CFuzzySet::copy(f);
    m_membNum = f.m_membNum;
    m_totalMembNum = f.m_totalMembNum;
}

double CFuzzyDiscreteSet::getSigmaCount() const
{
    double sum = 0;
    if (m_membDeg)
        for (int i = 0; i < m_totalMembNum; ++i)
            sum += m_membDeg[i];
    return sum;
}

double CFuzzyDiscreteSet::getSquare() const
{
    double sum = 0;
    if (m_membDeg)
        for (int i = 0; i < m_totalMembNum; ++i)
            sum += m_membDeg[i] * m_membDeg[i];
    return sum;
}

int CFuzzyDiscreteSet::isFuzzySubset(CFuzzyDiscreteSet* other) const
{
    if (!m_universe || !other->m_universe || !(*m_universe == *other->m_universe) ||
        m_totalMembNum != other->m_totalMembNum)
        return -100;
    const int dim = m_universe->m_dim;
    for (int j = 0; j < dim; ++j)
        if (m_membNum[j] != other->m_membNum[j])
            return -100;

    std::vector<int> index(dim, 0);
    bool equal = true;
    do {
        // The equality pass comes first so that equal sets report 0 rather than 1.
        equal = getMembDegI(index.data()) == other->getMembDegI(index.data());
    } while (equal && getNextI(index.data()));
    if (equal)
        return 0;

    // Each pass stops at the first failing sample and leaves the index mid-grid, so it is reset
    // before the next pass.
    std::fill(index.begin(), index.end(), 0);
    bool subset = true;
    do {
        subset = getMembDegI(index.data()) <= other->getMembDegI(index.data());
    } while (subset && getNextI(index.data()));
    if (subset)
        return 1;

    std::fill(index.begin(), index.end(), 0);
    bool superset = true;
    do {
        superset = getMembDegI(index.data()) >= other->getMembDegI(index.data());
    } while (superset && getNextI(index.data()));
    return superset ? -1 : -100;
}

double* CFuzzyDiscreteSet::allocDegrees()
{
    FUZZY_ASSERT(holdsFullGrid());
    // The () value-initialises every degree to 0.
    double* degrees = new double[m_totalMembNum]();
    delete[] m_membDeg;
    m_membDeg = degrees;
    return degrees;
}

std::ostream& operator<<(std::ostream& os, const CFuzzyDiscreteSet& set)
{
    const bool oneDim = set.m_universe && set.m_universe->m_dim == 1;
    if (oneDim)
        os << "low = " << set.m_universe->m_bounds->low << "  high = " << set.m_universe->m_bounds->high
           << '\n';
    // A compressed set always prints, through getMembDegI; a full-grid set prints only once it has
    // degrees.
    if (!set.holdsFullGrid() || set.m_membDeg) {
        os << std::fixed << std::setprecision(3);
        for (int i = 0; i < set.m_totalMembNum; ++i) {
            // Only one-dimensional sets are compressed, so the direct array read is left to sets
            // of more dimensions, which hold the full grid.
            os << (oneDim ? set.getMembDegI(&i) : set.m_membDeg[i]) << ' ';
            if ((i + 1) % 10 == 0)
                os << '\n';
        }
    }
    os << '\n';
    // Puts the stream back to default notation and precision 6, not to the settings it had before.
    os.unsetf(std::ios_base::fixed);
    os.precision(6);
    return os;
}
