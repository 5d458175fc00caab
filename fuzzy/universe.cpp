/*
 * CUniverse owns an array of m_dim intervals, one per dimension. CAlphaCut owns m_intervalsN
 * boxes, each an array of m_dim intervals, and holds a point when any of its boxes holds it. New
 * storage is allocated before the old is given up, so a failed allocation leaves the object
 * unchanged; CAlphaCut::init is the exception, as it releases first. The arithmetic works on
 * single-box cuts by the rules of interval arithmetic.
 */
#include "fuzzy/universe.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "fuzzy/fassert.h"

CUniverse::CUniverse(double low, double high, int dim) { init(low, high, dim); }

CUniverse::CUniverse(const TInterval& interval, int dim) { init(interval.low, interval.high, dim); }

CUniverse::CUniverse(const TInterval* intervals, int dim) : m_dim(dim), m_bounds(new TInterval[dim])
{
    std::copy(intervals, intervals + dim, m_bounds);
}

CUniverse::CUniverse(const CUniverse& other) : CUniverse(other.m_bounds, other.m_dim) {}

CUniverse& CUniverse::operator=(const CUniverse& other)
{
    if (this != &other) {
        TInterval* bounds = new TInterval[other.m_dim];
        std::copy(other.m_bounds, other.m_bounds + other.m_dim, bounds);
        delete[] m_bounds;
        m_bounds = bounds;
        m_dim = other.m_dim;
    }
    return *this;
}

CUniverse::~CUniverse() { delete[] m_bounds; }

void CUniverse::init(double low, double high, int dim)
{
    TInterval* bounds = new TInterval[dim];
    std::fill(bounds, bounds + dim, TInterval{low, high});
    delete[] m_bounds;
    m_bounds = bounds;
    m_dim = dim;
}

// Bounds are compared byte for byte, so 0.0 and -0.0 differ; with no dimensions the arrays are not
// read.
bool CUniverse::operator==(const CUniverse& other) const
{
    return m_dim == other.m_dim &&
           (m_dim == 0 || std::memcmp(m_bounds, other.m_bounds, sizeof(TInterval) * m_dim) == 0);
}

CAlphaCut::CAlphaCut(double low, double high)
{
    init(1, 1);
    m_boxes[0][0] = {low, high};
}

CAlphaCut::CAlphaCut(double x) : CAlphaCut(x, x) {}

CAlphaCut::CAlphaCut(int n, int dim)
{
    init(n, dim);
    // Each interval starts as [1, -1], low above high, so a new cut is empty until its bounds are
    // set.
    for (int b = 0; b < n; ++b)
        std::fill(m_boxes[b], m_boxes[b] + dim, TInterval{1, -1});
}

CAlphaCut::CAlphaCut(const CAlphaCut& other)
{
    init(other.m_intervalsN, other.m_dim);
    for (int b = 0; b < m_intervalsN; ++b)
        std::copy(other.m_boxes[b], other.m_boxes[b] + m_dim, m_boxes[b]);
}

CAlphaCut& CAlphaCut::operator=(const CAlphaCut& other)
{
    if (this != &other) {
        CAlphaCut copy(other);
        std::swap(m_dim, copy.m_dim);
        std::swap(m_intervalsN, copy.m_intervalsN);
        std::swap(m_boxes, copy.m_boxes);
    }
    return *this;
}

CAlphaCut::~CAlphaCut() { release(); }

void CAlphaCut::release()
{
    for (int b = 0; b < m_intervalsN; ++b)
        delete[] m_boxes[b];
    delete[] m_boxes;
    // m_boxes and m_intervalsN are reset so that a second release, or the destructor after a
    // failed init, frees nothing twice; m_dim is kept.
    m_boxes = nullptr;
    m_intervalsN = 0;
}

void CAlphaCut::init(int n, int dim)
{
    release();
    // The pointers are zero-initialised so that the cleanup can delete every slot, allocated or
    // not. On failure the cut stays released, with no boxes.
    TInterval** boxes = new TInterval*[n]();
    try {
        for (int b = 0; b < n; ++b)
            boxes[b] = new TInterval[dim];
    } catch (...) {
        for (int b = 0; b < n; ++b)
            delete[] boxes[b];
        delete[] boxes;
        throw;
    }
    m_boxes = boxes;
    m_intervalsN = n;
    m_dim = dim;
}

int CAlphaCut::isIn(const double* point) const
{
    // The point needs m_dim coordinates. Bounds are closed, and a cut with no boxes holds nothing.
    for (int b = 0; b < m_intervalsN; ++b) {
        bool inside = true;
        for (int d = 0; d < m_dim && inside; ++d)
            inside = m_boxes[b][d].low <= point[d] && point[d] <= m_boxes[b][d].high;
        if (inside)
            return 1;
    }
    return 0;
}

int CAlphaCut::isEmpty() const
{
    // A box is empty when low exceeds high in some dimension. The cut is empty when all its boxes
    // are, and also when it has none.
    for (int b = 0; b < m_intervalsN; ++b) {
        bool nonEmpty = true;
        for (int d = 0; d < m_dim && nonEmpty; ++d)
            nonEmpty = m_boxes[b][d].low <= m_boxes[b][d].high;
        if (nonEmpty)
            return 0;
    }
    return 1;
}

// Several non-empty boxes count as non-convex, even if they overlap.
int CAlphaCut::isConvex() const { return m_intervalsN == 1 || isEmpty() ? 1 : 0; }

CAlphaCut operator+(const CAlphaCut& aCut1, const CAlphaCut& aCut2)
{
    FUZZY_ASSERT(aCut1.m_intervalsN == 1 && aCut2.m_intervalsN == 1);
    const TInterval& a = aCut1.intervalBounds(1, 1);
    const TInterval& b = aCut2.intervalBounds(1, 1);
    return CAlphaCut(a.low + b.low, a.high + b.high);
}

CAlphaCut operator-(const CAlphaCut& aCut1, const CAlphaCut& aCut2)
{
    FUZZY_ASSERT(aCut1.m_intervalsN == 1 && aCut2.m_intervalsN == 1);
    const TInterval& a = aCut1.intervalBounds(1, 1);
    const TInterval& b = aCut2.intervalBounds(1, 1);
    // Example: [1, 2] - [3, 5] = [1 - 5, 2 - 3] = [-4, -1].
    return CAlphaCut(a.low - b.high, a.high - b.low);
}

namespace
{

CAlphaCut hull(double p1, double p2, double p3, double p4)
{
    return CAlphaCut(std::min({p1, p2, p3, p4}), std::max({p1, p2, p3, p4}));
}

} // namespace

CAlphaCut operator*(const CAlphaCut& aCut1, const CAlphaCut& aCut2)
{
    FUZZY_ASSERT(aCut1.m_intervalsN == 1 && aCut2.m_intervalsN == 1);
    const TInterval& a = aCut1.intervalBounds(1, 1);
    const TInterval& b = aCut2.intervalBounds(1, 1);
    // The signs decide which products are extreme, so all four are taken: [-1, 2] * [3, 4] gives
    // -3, -4, 6 and 8, and so [-4, 8].
    return hull(a.low * b.low, a.low * b.high, a.high * b.low, a.high * b.high);
}

CAlphaCut operator/(const CAlphaCut& aCut1, const CAlphaCut& aCut2)
{
    // The origin of the divisor's space, one coordinate per dimension.
    std::vector<double> origin(static_cast<std::size_t>(std::max(1, aCut2.m_dim)), 0.0);
    // The origin vector has at least one entry, so isIn reads valid memory even for a cut of no
    // dimensions. Example: [1, 2] / [2, 4] gives [0.25, 1].
    FUZZY_ASSERT_TEXT(aCut1.m_intervalsN == 1 && aCut2.m_intervalsN == 1 && !aCut2.isIn(origin.data()),
                      "aCut1.m_intervalsN == 1 && aCut2.m_intervalsN == 1 && !(aCut2.isIn(0))");
    const TInterval& a = aCut1.intervalBounds(1, 1);
    const TInterval& b = aCut2.intervalBounds(1, 1);
    return hull(a.low / b.low, a.low / b.high, a.high / b.low, a.high / b.high);
}

bool subsetOf(const CAlphaCut& aCut1, const CAlphaCut& aCut2)
{
    // Only the first operand is asserted to be one box of one dimension.
    FUZZY_ASSERT(aCut1.m_dim == 1 && aCut1.m_intervalsN == 1);
    const TInterval& a = aCut1.intervalBounds(1, 1);
    const TInterval& b = aCut2.intervalBounds(1, 1);
    return a.low >= b.low && b.high >= a.high;
}

bool supersetOf(const CAlphaCut& aCut1, const CAlphaCut& aCut2) { return subsetOf(aCut2, aCut1); }

double haussdorffMetric(const CAlphaCut& aCut1, const CAlphaCut& aCut2)
{
    FUZZY_ASSERT(aCut1.m_intervalsN == 1 && aCut2.m_intervalsN == 1);
    const TInterval& a = aCut1.intervalBounds(1, 1);
    const TInterval& b = aCut2.intervalBounds(1, 1);
    // Example: [0, 2] and [1, 5] differ by 1 at the lows and by 3 at the highs, so the result is
    // 3.
    double highs = std::fabs(a.high - b.high);
    double lows = std::fabs(a.low - b.low);
    return lows > highs ? lows : highs;
}
