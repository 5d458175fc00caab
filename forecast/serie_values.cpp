/*
 * Each constructor from values puts them in a new shared copy and points the view at it; a move
 * hands both copy and view over.
 */
#include "forecast/serie_values.h"

#include <utility>

namespace wexal
{

const doubleVector& SerieValues::none()
{
    static const doubleVector empty;
    return empty;
}

SerieValues::SerieValues(const doubleVector& v) : data(std::make_shared<doubleVector>(v)), view(data.get()) {}

SerieValues::SerieValues(doubleVector&& v)
    : data(std::make_shared<doubleVector>(std::move(v))), view(data.get())
{
}

SerieValues::SerieValues(std::initializer_list<double> v)
    : data(std::make_shared<doubleVector>(v)), view(data.get())
{
}

SerieValues::SerieValues(SerieValues&& other) noexcept : data(std::move(other.data)), view(other.view)
{
    // Points the source back at the empty vector, so its reads still need no test for a missing
    // copy.
    other.view = &none();
}

SerieValues& SerieValues::operator=(SerieValues&& other) noexcept
{
    if (this != &other) {
        data = std::move(other.data);
        view = other.view;
        other.view = &none();
    }
    return *this;
}

} // namespace wexal
