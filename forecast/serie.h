#pragma once
// A series of doubles whose element access is range-checked; the base of
// every object of the engine that holds or produces a sequence of numbers.

#include <istream>
#include <ostream>

#include "forecast/serie_values.h"
#include "kit/vector/doublevector.h"

namespace wexal
{

class Serie
{
  public:
    Serie() = default;
    explicit Serie(const doubleVector& v) : valueArray(v), ownValues(true) {}
    Serie(const Serie& other) : valueArray(other.values()), ownValues(true) {}
    // Goes through the target's setValues, so assigning into a predictor
    // also makes it unprepared.
    Serie& operator=(const Serie& other);
    virtual ~Serie() = default;

    // The series holds v's copy, shared with whoever else holds it.
    virtual void setValues(SerieValues v);
    virtual double getValue(unsigned i);
    virtual void setValue(unsigned i, double x);
    virtual double operator[](unsigned i);
    virtual unsigned end() const;
    // Throws std::out_of_range "Index i out of range <0, n-1>".
    virtual void checkRange(unsigned i) const;

    // The value vector itself, made this series' own copy first when it is
    // shared, so that a change reaches no other series. Readers use the
    // constant form, which copies nothing.
    doubleVector& getValues();
    const doubleVector& getValues() const { return valueArray.get(); }
    // The values as a copy that other series may share. From then on this
    // series changes a copy of its own.
    SerieValues sharedValues();
    unsigned size() const { return static_cast<unsigned>(valueArray.size()); }

    // At most wexal::max_values numbers; bypasses setValues.
    void readFromStream(std::istream& is);
    // In the stream's packed width (none: four values to a line).
    void writeToStream(std::ostream& os) const;

  protected:
    const doubleVector& values() const { return valueArray.get(); }

  private:
    SerieValues valueArray;
    // The copy was made for this series and never shared, so it may be
    // changed in place.
    bool ownValues = false;
};

std::istream& operator>>(std::istream& is, Serie& s);
std::ostream& operator<<(std::ostream& os, const Serie& s);

} // namespace wexal
