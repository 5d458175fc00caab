#include "numeric/ftransform_vector.h"

#include <vector>

#include "numeric/partition.h"

namespace wexal
{

FTransformVector::FTransformVector(unsigned period, double origin) : period(period), length(0), origin(origin)
{
}

doubleVector FTransformVector::computeFT(const doubleVector& series)
{
    // Checked before anything is allocated: n − 1 would wrap around, and a
    // zero period would ask for infinitely many parts.
    if (series.size() < 2)
        throw std::domain_error("The F-transform needs at least two values.");
    if (period == 0)
        throw std::domain_error("The F-transform needs a positive base width.");

    const unsigned n = static_cast<unsigned>(series.size());
    const double h = halfPeriod();
    const unsigned parts = static_cast<unsigned>(std::ceil((n - 1u) / h));
    length = n;

    // The one-dimensional case of the F-transform over a covering, done
    // directly: a point touches only the two basis functions of its part,
    // so its part is found once, not once per function and per step of the
    // general walk. The sums and their order are those of the general walk.
    const EquidistantPartition partition(math::Interval(origin, origin + h * parts), parts);
    const double low = partition.getDomain().low();
    const double high = partition.getDomain().high();
    const double width = partition.partWidth();
    std::vector<double> sum(parts + 1, 0.0), weight(parts + 1, 0.0);
    for (unsigned i = 0; i < n; ++i) {
        const double x = i;
        const double v = series[i];
        // The part as the partition's clamped search finds it, in the same
        // operations: a point on an inner node belongs to the part on its
        // left, one past the domain to the end part.
        const double bounded = low > x ? low : x > high ? high : x;
        double k = std::floor((bounded - low) / width);
        if (low + width * k == bounded && bounded > low)
            k -= 1;
        if (!(k >= 0))
            k = 0;
        if (k > parts - 1)
            k = parts - 1;
        const unsigned p = static_cast<unsigned>(k);
        // The part's ends as the partition gives them; x itself is not
        // clamped, so outside the domain both functions give 0.
        const double left = low + width * p;
        const math::Interval part(left, left + width);
        // Function p falls over its part, function p + 1 rises over it.
        const double falling = part.contains(x) ? 1 - part.relative(x) : 0.0;
        sum[p] += v * falling;
        weight[p] += falling;
        const double rising = part.contains(x) ? part.relative(x) : 0.0;
        sum[p + 1] += v * rising;
        weight[p + 1] += rising;
    }

    components.resize(parts + 1);
    for (unsigned j = 0; j <= parts; ++j)
        // A NaN weight counts as a weight; a component without one is 0.
        components[j] = weight[j] != 0 ? sum[j] / weight[j] : 0.0;
    return components;
}

double FTransformVector::inverse(double x) const
{
    if (std::isnan(x) || x < 0 || x > length)
        throw std::out_of_range("Value out of range");
    // Past the last node no component follows to interpolate towards.
    if (!(std::floor(x / halfPeriod()) + 1 < components.size()))
        throw std::out_of_range("Value out of range");
    return inverse_f_transform(components, period, x, origin);
}

} // namespace wexal
