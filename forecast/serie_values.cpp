#include "forecast/serie_values.h"

#include <utility>

namespace wexal
{

namespace
{
const doubleVector& no_values()
{
    static const doubleVector none;
    return none;
}
} // namespace

SerieValues::SerieValues(const doubleVector& v) : data(std::make_shared<doubleVector>(v)) {}

SerieValues::SerieValues(doubleVector&& v) : data(std::make_shared<doubleVector>(std::move(v))) {}

SerieValues::SerieValues(std::initializer_list<double> v) : data(std::make_shared<doubleVector>(v)) {}

const doubleVector& SerieValues::get() const { return data ? *data : no_values(); }

} // namespace wexal
