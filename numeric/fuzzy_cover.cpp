/*
 * Gives the triangular shape's membership degrees and looks up basis functions in a covering.
 * FuzzyCovering finds the clamped part of x, then asks the cover for the falling half of function
 * k when k is that part and the rising half when k is the next one. Any other k gives 0.
 */
#include "numeric/fuzzy_cover.h"

namespace wexal
{

double FuzzyCover::getMembDeg(double a, double b, double c, double x) const
{
    // A point exactly on the centre b takes the right half; for the triangular shape that gives 1.
    if (b > x)
        return getLeftMembDeg(math::Interval(a, b), x);
    return getRightMembDeg(math::Interval(b, c), x);
}

double FuzzyTriangCover::getLeftMembDeg(const math::Interval& part, double x) const
{
    return part.contains(x) ? part.relative(x) : 0.0;
}

double FuzzyTriangCover::getRightMembDeg(const math::Interval& part, double x) const
{
    return part.contains(x) ? 1 - part.relative(x) : 0.0;
}

FuzzyCovering::FuzzyCovering(yasper::ptr<Partition> partition, yasper::ptr<FuzzyCover> cover)
    : m_partition(std::move(partition)), m_cover(std::move(cover))
{
}

double FuzzyCovering::getMembDeg(const unsigned& k, double x) const
{
    const unsigned p = m_partition->getPartIndexContaining(x, true);
    const math::Interval part = m_partition->getPart(p);
    if (k == p)
        return m_cover->getRightMembDeg(part, x);
    if (k == p + 1)
        return m_cover->getLeftMembDeg(part, x);
    return 0.0;
}

} // namespace wexal
