/*
 * Defines the element-wise arithmetic of doubleVector, its sum and dot product, a few doubleMatrix
 * helpers, and stream output whose layout is stored in the stream itself. The compound operators
 * all go through the two each helpers; the binary operators take their left operand by value,
 * apply the compound form to that copy and return it. Output reads the width and per-line count
 * that operator<< with a packed_width left in the stream's iword slots, so one packed_width
 * written to a stream applies to every vector or matrix written to it later.
 */
#include "kit/vector/doublevector.h"

#include <iomanip>
#include <ostream>

doubleSubVector& doubleSubVector::operator=(const doubleVector& v)
{
    // Copies m_size elements, the sub-vector's length, from v, so v must hold at least that many.
    for (std::size_t i = 0; i < m_size; ++i)
        m_data[i] = v[i];
    return *this;
}

namespace
{
template <typename Op> doubleVector& each(doubleVector& a, const doubleVector& b, Op op)
{
    // Runs over a's length: b must be at least as long, and any extra elements of b are ignored.
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = op(a[i], b[i]);
    return a;
}
template <typename Op> doubleVector& each(doubleVector& a, double x, Op op)
{
    for (double& e : a)
        e = op(e, x);
    return a;
}
} // namespace

doubleVector& doubleVector::operator+=(const doubleVector& v)
{
    return each(*this, v, [](double a, double b) { return a + b; });
}
doubleVector& doubleVector::operator-=(const doubleVector& v)
{
    return each(*this, v, [](double a, double b) { return a - b; });
}
doubleVector& doubleVector::operator*=(const doubleVector& v)
{
    return each(*this, v, [](double a, double b) { return a * b; });
}
doubleVector& doubleVector::operator/=(const doubleVector& v)
{
    return each(*this, v, [](double a, double b) { return a / b; });
}
doubleVector& doubleVector::operator+=(double x)
{
    return each(*this, x, [](double a, double b) { return a + b; });
}
doubleVector& doubleVector::operator-=(double x)
{
    return each(*this, x, [](double a, double b) { return a - b; });
}
doubleVector& doubleVector::operator*=(double x)
{
    return each(*this, x, [](double a, double b) { return a * b; });
}
doubleVector& doubleVector::operator/=(double x)
{
    return each(*this, x, [](double a, double b) { return a / b; });
}

// a is a copy, so the caller's vector is left unchanged and the result can be moved out.
doubleVector operator+(doubleVector a, const doubleVector& b) { return a += b; }
doubleVector operator-(doubleVector a, const doubleVector& b) { return a -= b; }
doubleVector operator*(doubleVector a, const doubleVector& b) { return a *= b; }
doubleVector operator/(doubleVector a, const doubleVector& b) { return a /= b; }
doubleVector operator+(doubleVector a, double x) { return a += x; }
doubleVector operator-(doubleVector a, double x) { return a -= x; }
doubleVector operator*(doubleVector a, double x) { return a *= x; }
// The scalar comes first here, so 2.0 * v works as well as v * 2.0; no such form is declared for
// +, - or /.
doubleVector operator*(double x, doubleVector a) { return a *= x; }
doubleVector operator/(doubleVector a, double x) { return a /= x; }

double sum(const doubleVector& v)
{
    double s = 0.0;
    for (double e : v)
        s += e;
    return s;
}

// Runs over a's length, so b must be at least as long.
double dot(const doubleVector& a, const doubleVector& b)
{
    double s = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        s += a[i] * b[i];
    return s;
}

void doubleMatrix::resize(std::size_t rows, std::size_t cols)
{
    m_rows = rows;
    m_cols = cols;
    // assign sets every element to zero, so a resize discards the old contents even when the shape
    // stays the same.
    m_data.assign(rows * cols, 0.0);
}

doubleVector doubleMatrix::row(std::size_t i) const
{
    // Row-major storage: row i is the m_cols elements that start at i * m_cols.
    return doubleVector(m_data.begin() + static_cast<std::ptrdiff_t>(i * m_cols),
                        m_data.begin() + static_cast<std::ptrdiff_t>((i + 1) * m_cols));
}

doubleVector doubleMatrix::column(std::size_t j) const
{
    doubleVector c(m_rows);
    for (std::size_t i = 0; i < m_rows; ++i)
        c[i] = (*this)(i, j);
    return c;
}

namespace
{
// Stream slots holding the packed width; 0 means none was given.
int width_slot()
{
    // xalloc hands out a new stream slot index on each call; the function-local static makes every
    // call of width_slot return the same one.
    static const int slot = std::ios_base::xalloc();
    return slot;
}
int count_slot()
{
    static const int slot = std::ios_base::xalloc();
    return slot;
}
} // namespace

std::ostream& operator<<(std::ostream& os, packed_width pw)
{
    os.iword(width_slot()) = pw.width;
    os.iword(count_slot()) = pw.count;
    return os;
}

packed_width get_packed_width(std::ostream& os)
{
    long w = os.iword(width_slot());
    long c = os.iword(count_slot());
    // A slot never set reads as 0, which falls back to a width of 1 and 4 elements a line.
    return {w > 0 ? static_cast<int>(w) : 1, c > 0 ? static_cast<int>(c) : 4};
}

namespace
{
void write_elements(std::ostream& os, const double* first, std::size_t n, packed_width pw)
{
    // Elements are right-aligned whatever adjustment the caller left on the
    // stream, and that adjustment is given back afterwards.
    const std::ios_base::fmtflags adjust = os.flags() & std::ios_base::adjustfield;
    os.setf(std::ios_base::right, std::ios_base::adjustfield);
    for (std::size_t i = 0; i < n; ++i) {
        // setw applies to one insertion only, so it is set again for each element.
        os << std::setw(pw.width) << first[i];
        // A line ends after every count elements and after the last one: 10 elements with a count
        // of 4 give lines of 4, 4 and 2.
        bool line_end = (i + 1) % static_cast<std::size_t>(pw.count) == 0 || i + 1 == n;
        os << (line_end ? '\n' : ' ');
    }
    os.setf(adjust, std::ios_base::adjustfield);
}
} // namespace

std::ostream& operator<<(std::ostream& os, const doubleVector& v)
{
    write_elements(os, v.data(), v.size(), get_packed_width(os));
    return os;
}

std::ostream& operator<<(std::ostream& os, const doubleMatrix& m)
{
    packed_width pw = get_packed_width(os);
    for (std::size_t i = 0; i < m.rows(); ++i) {
        // Each row starts its own run of lines, so a row longer than count wraps and the next row
        // still begins on a new line.
        doubleVector r = m.row(i);
        write_elements(os, r.data(), r.size(), pw);
    }
    return os;
}
