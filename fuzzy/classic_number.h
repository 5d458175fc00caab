#pragma once
// Number text of the expression language, always in the classic "C" locale:
// the toolkit may change the process locale, the cell texts must not change.

#include <string>

// The "%g" form of x, or "%.<digits>g".
std::string classic_g(double x, int digits = 6);

// The shortest text that read_classic_number reads as x again.
std::string classic_shortest(double x);

// Reads a number at p as atof would (leading white space, an optional sign,
// a decimal number with an optional exponent) and sets p past it; without a
// number (a second sign is none) the result is 0 and p is unchanged. Returns false, p unchanged, for
// what must not become a number: "inf", "nan", hexadecimal floats and values
// that overflow.
bool read_classic_number(const char*& p, double& value);
