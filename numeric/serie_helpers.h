#pragma once
// Reading a bounded list of numbers, the error measures that judge every
// forecasting variant, and the least-squares regression line.

#include <istream>

#include "kit/vector/doublevector.h"

namespace wexal
{

// At most this many numbers are read from one stream.
constexpr unsigned max_values = 1000;

// Reads numbers with the stream's own number punctuation until max_values
// were read or an extraction fails; `out` becomes exactly the numbers read.
std::istream& load_all_data(std::istream& is, doubleVector& out);

// Throws std::domain_error "Sizes of vectors have to be equal." when they differ.
void check_distance(const doubleVector& a, const doubleVector& b);

// Mean of |(a_i - b_i) / ((a_i + b_i) / 2)|.
double relative_distance(const doubleVector& a, const doubleVector& b);
double max_difference(const doubleVector& a, const doubleVector& b);
double SSE(const doubleVector& a, const doubleVector& b);
double euclid_distance(const doubleVector& a, const doubleVector& b);
double digit_distance(double, double);

// Intercept a and slope b of the least-squares line y = a + b·x.
void linear_regression(const doubleVector& x, const doubleVector& y, double& a, double& b);
// The same with x = 1, 2, ..., n.
void linear_regression(const doubleVector& y, double& a, double& b);

} // namespace wexal
