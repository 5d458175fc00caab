#include "numeric/ftransform_vector.h"

#include <vector>

#include "numeric/ftransform.h"
#include "numeric/fuzzy_cover.h"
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

    yasper::ptr<Partition> partition(
        new EquidistantPartition(math::Interval(origin, origin + h * parts), parts));
    yasper::ptr<FuzzyCover> shape(new FuzzyTriangCover);
    FTransform ft({yasper::make_ptr<FuzzyCovering>(partition, shape)});

    ft.beginComputation();
    std::vector<double> point(2);
    for (unsigned i = 0; i < n; ++i) {
        point[0] = i;
        point[1] = series[i];
        ft.computeData(point);
    }
    ft.endComputation();

    const auto& c = ft.components();
    components.resize(c.size());
    for (unsigned long long j = 0; j < c.size(); ++j)
        components[j] = c.element(j).value;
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
