#pragma once
// Owning contiguous vector of doubles, its views, and the row-major matrix.
// Element access is unchecked; resize discards the contents; element-wise
// arithmetic runs over the left operand's length.

#include <cstddef>
#include <iosfwd>
#include <vector>

class doubleVector;

// A view on a run of another vector's or matrix's storage; it owns nothing and
// must not outlive its owner.
class doubleSubVector
{
  public:
    doubleSubVector(double* data, std::size_t n) : m_data(data), m_size(n) {}

    std::size_t size() const { return m_size; }
    double& operator[](std::size_t i) { return m_data[i]; }
    const double& operator[](std::size_t i) const { return m_data[i]; }
    double* begin() { return m_data; }
    double* end() { return m_data + m_size; }
    const double* begin() const { return m_data; }
    const double* end() const { return m_data + m_size; }

    // Assigns element-wise over this view's length.
    doubleSubVector& operator=(const doubleVector& v);

  private:
    double* m_data;
    std::size_t m_size;
};

class doubleVector
{
  public:
    doubleVector() = default;
    // n zeros. Beware: braces, as in doubleVector{3}, hold the listed values.
    explicit doubleVector(std::size_t n) : m_data(n, 0.0) {}
    doubleVector(std::initializer_list<double> values) : m_data(values) {}
    doubleVector(const doubleSubVector& view) : m_data(view.begin(), view.end()) {}
    template <typename It> doubleVector(It first, It last) : m_data(first, last) {}

    std::size_t size() const { return m_data.size(); }
    double& operator[](std::size_t i) { return m_data[i]; }
    const double& operator[](std::size_t i) const { return m_data[i]; }

    // n zeros afterwards, whatever was held before.
    void resize(std::size_t n) { m_data.assign(n, 0.0); }

    double* begin() { return m_data.data(); }
    double* end() { return m_data.data() + m_data.size(); }
    const double* begin() const { return m_data.data(); }
    const double* end() const { return m_data.data() + m_data.size(); }
    double* data() { return m_data.data(); }
    const double* data() const { return m_data.data(); }

    // A view of n elements from position first.
    doubleSubVector sub(std::size_t first, std::size_t n) { return {m_data.data() + first, n}; }

    doubleVector& operator+=(const doubleVector& v);
    doubleVector& operator-=(const doubleVector& v);
    doubleVector& operator*=(const doubleVector& v);
    doubleVector& operator/=(const doubleVector& v);
    doubleVector& operator+=(double x);
    doubleVector& operator-=(double x);
    doubleVector& operator*=(double x);
    doubleVector& operator/=(double x);

    bool operator==(const doubleVector& v) const { return m_data == v.m_data; }
    bool operator!=(const doubleVector& v) const { return m_data != v.m_data; }

  private:
    std::vector<double> m_data;
};

doubleVector operator+(doubleVector a, const doubleVector& b);
doubleVector operator-(doubleVector a, const doubleVector& b);
doubleVector operator*(doubleVector a, const doubleVector& b);
doubleVector operator/(doubleVector a, const doubleVector& b);
doubleVector operator+(doubleVector a, double x);
doubleVector operator-(doubleVector a, double x);
doubleVector operator*(doubleVector a, double x);
doubleVector operator*(double x, doubleVector a);
doubleVector operator/(doubleVector a, double x);

double sum(const doubleVector& v);
// Over the left operand's length.
double dot(const doubleVector& a, const doubleVector& b);

// Row-major matrix of doubles, zeros at construction.
class doubleMatrix
{
  public:
    explicit doubleMatrix(std::size_t rows = 0, std::size_t cols = 0)
        : m_rows(rows), m_cols(cols), m_data(rows * cols, 0.0)
    {
    }

    std::size_t rows() const { return m_rows; }
    std::size_t cols() const { return m_cols; }
    double& operator()(std::size_t i, std::size_t j) { return m_data[i * m_cols + j]; }
    const double& operator()(std::size_t i, std::size_t j) const { return m_data[i * m_cols + j]; }

    // rows × cols zeros afterwards.
    void resize(std::size_t rows, std::size_t cols);

    doubleSubVector row(std::size_t i) { return {m_data.data() + i * m_cols, m_cols}; }
    // A copy of row i, for read-only callers.
    doubleVector row(std::size_t i) const;
    doubleVector column(std::size_t j) const;

  private:
    std::size_t m_rows;
    std::size_t m_cols;
    std::vector<double> m_data;
};

// Packed width of the text form: each element right-aligned in `width`
// characters, a line feed after every `count`-th element and after the last.
// It stays on the stream until another is given; without one a stream writes
// four elements to a line with a field width of 1.
struct packed_width {
    int width;
    int count;
};
inline packed_width setw(int width, int count) { return {width, count}; }
std::ostream& operator<<(std::ostream& os, packed_width pw);
packed_width get_packed_width(std::ostream& os);

// Elements separated by single blanks, in the stream's number format; an
// empty vector writes nothing.
std::ostream& operator<<(std::ostream& os, const doubleVector& v);
std::ostream& operator<<(std::ostream& os, const doubleMatrix& m);
