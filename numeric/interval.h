#pragma once
// A closed interval of doubles, and a box of them for several dimensions.

#include <ostream>
#include <vector>

#include "kit/vector/doublevector.h"

namespace wexal
{
namespace math
{

// Nothing keeps the lower end from exceeding the upper end.
class Interval
{
  public:
    Interval(double lo, double hi) : m_lo(lo), m_hi(hi) {}

    double low() const { return m_lo; }
    double high() const { return m_hi; }
    double width() const { return m_hi - m_lo; }
    // Both ends included; false for NaN.
    bool contains(double x) const { return m_lo <= x && x <= m_hi; }
    double bound(const double& x) const;
    // No guard against a zero width.
    double relative(const double& x) const { return (x - m_lo) / width(); }
    // Uniform over the whole interval, both ends reachable.
    double randomValue() const;

  private:
    double m_lo;
    double m_hi;
};

// Orders by the lower ends only.
bool operator<(Interval a, Interval b);
// "<lo; hi>" in the stream's number format.
std::ostream& operator<<(std::ostream& os, Interval i);

class DomainBox
{
  public:
    void addDimension(Interval i) { m_intervals.push_back(i); }
    unsigned dimension() const { return static_cast<unsigned>(m_intervals.size()); }
    const Interval& operator[](unsigned d) const { return m_intervals[d]; }

    // Both throw std::domain_error when v's size is not dimension().
    bool containsVector(doubleVector v) const;
    doubleVector bound(doubleVector v) const;

    doubleVector randomVector() const;

  private:
    void checkDimension(const doubleVector& v) const;

    std::vector<Interval> m_intervals;
};

} // namespace math
} // namespace wexal
