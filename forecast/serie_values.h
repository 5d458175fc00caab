#pragma once
// The values of a series, held so that several series can share one copy. A
// trend-season variant hands its values on to its trend producer and its
// detrended values to its season producer, and the analysis hands one
// learning part to every variant: shared, the kept results hold one series
// per variant instead of four. A copy that is shared is never changed; a
// series that changes its values changes a copy of its own (see Serie).

#include <cstddef>
#include <initializer_list>
#include <memory>

#include "kit/vector/doublevector.h"

namespace wexal
{

class Serie;

class SerieValues
{
  public:
    // No values.
    SerieValues() = default;
    SerieValues(const SerieValues&) = default;
    SerieValues& operator=(const SerieValues&) = default;
    // What is moved from holds no values.
    SerieValues(SerieValues&& other) noexcept;
    SerieValues& operator=(SerieValues&& other) noexcept;
    // A copy of v. Not explicit, so that a plain vector can stand wherever
    // a series takes values.
    SerieValues(const doubleVector& v);
    // Takes v over.
    SerieValues(doubleVector&& v);
    SerieValues(std::initializer_list<double> v);

    const doubleVector& get() const { return *view; }
    operator const doubleVector&() const { return get(); }
    std::size_t size() const { return view->size(); }
    // Whether both hold the very same copy.
    bool sameCopy(const SerieValues& other) const { return data == other.data; }

  private:
    // Only the series that made this copy and never shared it writes to it.
    friend class Serie;
    doubleVector& writable() { return *data; }

    static const doubleVector& none();

    std::shared_ptr<doubleVector> data;
    // The held vector, or an empty one: every value a series reads goes
    // through here, so without a test for a missing copy.
    const doubleVector* view = &none();
};

} // namespace wexal
