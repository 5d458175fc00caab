#pragma once
// Cutting a stepped range of indexes out of a vector or a series. With a
// predictor as the source the range may reach past its data: that is how
// forecasts are asked for.

#include <stdexcept>

#include "kit/vector/doublevector.h"

namespace wexal
{

// source[a], source[a+s], ... for every index below b, through the source's
// own index operator (a series' is virtual and range-checked).
template <typename T> doubleVector select(T& source, unsigned a, unsigned b, unsigned s)
{
    if (s == 0)
        throw std::invalid_argument("select: the step must be at least 1.");
    if (b <= a)
        return doubleVector();
    // 64-bit count and index, so that a range ending near the largest
    // unsigned cannot wrap around.
    const unsigned long long count = (static_cast<unsigned long long>(b) - a + s - 1) / s;
    doubleVector out(static_cast<std::size_t>(count));
    unsigned long long i = a;
    for (std::size_t k = 0; k < out.size(); ++k, i += s)
        out[k] = source[static_cast<unsigned>(i)];
    return out;
}

// The same through a shared pointer; an empty pointer throws.
template <typename P> doubleVector select_ptr(P p, unsigned a, unsigned b, unsigned s)
{
    return select(*p, a, b, s);
}

// The values at 0 .. size-1, read through the series' index operator.
template <typename S> doubleVector vectorize(S& serie) { return select(serie, 0, serie.size(), 1); }

} // namespace wexal
