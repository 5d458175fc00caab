#pragma once
// A series of doubles whose element access is range-checked; the base of
// every object of the engine that holds or produces a sequence of numbers.

#include <istream>
#include <ostream>

#include "kit/vector/doublevector.h"

namespace wexal
{

class Serie
{
  public:
    Serie() = default;
    explicit Serie(const doubleVector& v) : valueArray(v) {}
    Serie(const Serie& other) : valueArray(other.valueArray) {}
    // Goes through the target's setValues, so assigning into a predictor
    // also makes it unprepared.
    Serie& operator=(const Serie& other);
    virtual ~Serie() = default;

    virtual void setValues(const doubleVector& v);
    virtual double getValue(unsigned i);
    virtual void setValue(unsigned i, double x);
    virtual double operator[](unsigned i);
    virtual unsigned end() const;
    // Throws std::out_of_range "Index i out of range <0, n-1>".
    virtual void checkRange(unsigned i) const;

    doubleVector& getValues() { return valueArray; }
    const doubleVector& getValues() const { return valueArray; }
    unsigned size() const { return static_cast<unsigned>(valueArray.size()); }

    // At most wexal::max_values numbers; bypasses setValues.
    void readFromStream(std::istream& is);
    // In the stream's packed width (none: four values to a line).
    void writeToStream(std::ostream& os) const;

  protected:
    doubleVector valueArray;
};

std::istream& operator>>(std::istream& is, Serie& s);
std::ostream& operator<<(std::ostream& os, const Serie& s);

} // namespace wexal
