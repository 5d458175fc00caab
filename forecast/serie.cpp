#include "forecast/serie.h"

#include <stdexcept>
#include <string>

#include "numeric/serie_helpers.h"

namespace wexal
{

Serie& Serie::operator=(const Serie& other)
{
    if (this != &other)
        setValues(other.valueArray);
    return *this;
}

void Serie::setValues(const doubleVector& v) { valueArray = v; }

double Serie::getValue(unsigned i)
{
    checkRange(i);
    return valueArray[i];
}

void Serie::setValue(unsigned i, double x)
{
    checkRange(i);
    valueArray[i] = x;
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

void Serie::readFromStream(std::istream& is) { load_all_data(is, valueArray); }

void Serie::writeToStream(std::ostream& os) const { os << valueArray; }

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
