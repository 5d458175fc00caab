/*
 * Clamps, draws random values, orders and prints intervals, and lets a box apply the matching
 * Interval operation to each coordinate after checking the vector's size.
 */
#include "numeric/interval.h"

#include <cstdlib>
#include <stdexcept>

#include "numeric/math_helpers.h"

namespace wexal
{
namespace math
{

double Interval::bound(const double& x) const { return math::bound(m_lo, x, m_hi); }

double Interval::randomValue() const
{
    // rand() reaches RAND_MAX, far beyond 32767 here.
    return m_lo + width() * (static_cast<double>(std::rand()) / RAND_MAX);
}

bool operator<(Interval a, Interval b) { return a.low() < b.low(); }

std::ostream& operator<<(std::ostream& os, Interval i)
{
    return os << "<" << i.low() << "; " << i.high() << ">";
}

void DomainBox::checkDimension(const doubleVector& v) const
{
    if (v.size() != m_intervals.size())
        throw std::domain_error("Vector has different dimension.");
}

bool DomainBox::containsVector(doubleVector v) const
{
    checkDimension(v);
    // Stops at the first coordinate outside its interval; a NaN coordinate counts as outside.
    for (std::size_t i = 0; i < v.size(); ++i)
        if (!m_intervals[i].contains(v[i]))
            return false;
    return true;
}

doubleVector DomainBox::bound(doubleVector v) const
{
    checkDimension(v);
    // Each coordinate is clamped into its own interval; the size was checked just before.
    doubleVector r(v.size());
    for (std::size_t i = 0; i < v.size(); ++i)
        r[i] = m_intervals[i].bound(v[i]);
    return r;
}

doubleVector DomainBox::randomVector() const
{
    // An empty box gives an empty vector.
    doubleVector r(m_intervals.size());
    for (std::size_t i = 0; i < m_intervals.size(); ++i)
        r[i] = m_intervals[i].randomValue();
    return r;
}

} // namespace math
} // namespace wexal
