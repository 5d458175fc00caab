/*
 * Looks up parts for both partitions. The equidistant one finds the index by division, then
 * corrects it for nodes and rounding; the general one clamps x and scans its sorted nodes from the
 * left. Points neither can place throw std::domain_error through one helper.
 */
#include "numeric/partition.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>
#include <stdexcept>

#include "numeric/math_helpers.h"

namespace wexal
{

namespace
{
[[noreturn]] void out_of_domain() { throw std::domain_error("Value out of domain."); }
} // namespace

math::Interval Partition::getPartContaining(double x, bool clamp) const
{
    return getPart(getPartIndexContaining(x, clamp));
}

// A zero n gives a width that is not finite; getPartIndexContaining throws before using it.
EquidistantPartition::EquidistantPartition(const math::Interval& domain, unsigned n)
    : m_domain(domain), m_n(n), m_width(domain.width() / n)
{
}

math::Interval EquidistantPartition::getPart(unsigned index) const
{
    if (index >= m_n) {
        std::ostringstream s;
        // The classic locale keeps the message's numbers free of locale-specific formatting.
        s.imbue(std::locale::classic());
        s << "EquidistantPartition::getPart(index_t index): Index out of range. nParts: " << m_n
          << ", index: " << index << ", domain: [" << m_domain.low() << "; " << m_domain.high() << "]";
        throw std::out_of_range(s.str());
    }
    const double left = m_domain.low() + m_width * index;
    return math::Interval(left, left + m_width);
}

unsigned EquidistantPartition::getPartIndexContaining(double x, bool clamp) const
{
    if (std::isnan(x) || m_n == 0 || (!clamp && !m_domain.contains(x)))
        out_of_domain();
    x = m_domain.bound(x);
    const double low = m_domain.low();
    double k = std::floor((x - low) / m_width);
    // Example: domain [0, 4] in two parts of width 2; x = 2 gives k = 1, but it lies exactly on
    // the inner node, so it drops to part 0.
    if (low + m_width * k == x && x > low)
        k -= 1;
    // Rounding can put the upper end into part n, and a zero-width domain
    // gives 0/0; both belong to a real part.
    if (!(k >= 0))
        k = 0;
    if (k > m_n - 1)
        k = m_n - 1;
    return static_cast<unsigned>(k);
}

GeneralPartition::GeneralPartition(std::vector<double> nodes) : m_nodes(std::move(nodes))
{
    // Duplicate nodes are kept and give zero-width parts.
    std::sort(m_nodes.begin(), m_nodes.end());
}

unsigned GeneralPartition::nParts() const
{
    return m_nodes.size() < 2 ? 0 : static_cast<unsigned>(m_nodes.size() - 1);
}

math::Interval GeneralPartition::getPart(unsigned index) const
{
    if (index >= nParts())
        throw std::out_of_range("Index out of range.");
    return math::Interval(m_nodes[index], m_nodes[index + 1]);
}

unsigned GeneralPartition::getPartIndexContaining(double x, bool clamp) const
{
    const math::Interval domain = getDomain();
    if (!clamp && !domain.contains(x))
        out_of_domain();
    x = domain.bound(x);
    // The scan from part 0 returns the first part containing x, so a point on an inner node lands
    // in the part on its left.
    for (unsigned i = 0; i < nParts(); ++i)
        if (getPart(i).contains(x))
            return i;
    // Reached for a NaN x, or with fewer than two nodes.
    out_of_domain();
}

math::Interval GeneralPartition::getDomain() const
{
    if (m_nodes.empty())
        return math::Interval(math::real_nan, math::real_nan);
    return math::Interval(m_nodes.front(), m_nodes.back());
}

} // namespace wexal
