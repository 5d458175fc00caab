/*
 * Holds values in a SerieValues that several series may share, copying on the first write.
 * ownValues tells whether the held copy belongs to this series alone. setValues and sharedValues
 * clear it, getValues makes a private copy when it is clear, and readFromStream loads into a fresh
 * private copy.
 */
#include "forecast/serie.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "numeric/serie_helpers.h"

namespace wexal
{

Serie& Serie::operator=(const Serie& other)
{
    // A copy: the other series may change its values in place later.
    if (this != &other)
        setValues(other.values());
    return *this;
}

void Serie::setValues(SerieValues v)
{
    valueArray = std::move(v);
    ownValues = false;
}

doubleVector& Serie::getValues()
{
    if (!ownValues) {
        // Copying before handing out a writable reference keeps other holders of the same values
        // unchanged.
        valueArray = SerieValues(values());
        ownValues = true;
    }
    return valueArray.writable();
}

SerieValues Serie::sharedValues()
{
    // The handle given out shares these values, so the next write here must copy first.
    ownValues = false;
    return valueArray;
}

double Serie::getValue(unsigned i)
{
    checkRange(i);
    return values()[i];
}

void Serie::setValue(unsigned i, double x)
{
    checkRange(i);
    getValues()[i] = x;
}

double Serie::operator[](unsigned i) { return getValue(i); }

unsigned Serie::end() const { return size(); }

void Serie::checkRange(unsigned i) const
{
    const unsigned n = size();
    if (i >= n) {
        // With no values the upper bound wraps to the largest unsigned, as
        // callers of this text expect.
        throw std::out_of_range("Index " + std::to_string(i) + " out of range <0, " + std::to_string(n - 1u) +
                                ">");
    }
}

void Serie::readFromStream(std::istream& is)
{
    doubleVector read;
    load_all_data(is, read);
    valueArray = SerieValues(std::move(read));
    ownValues = true;
}

void Serie::writeToStream(std::ostream& os) const { os << values(); }

std::istream& operator>>(std::istream& is, Serie& s)
{
    s.readFromStream(is);
    return is;
}

std::ostream& operator<<(std::ostream& os, const Serie& s)
{
    s.writeToStream(os);
    return os;
}

} // namespace wexal
