#pragma once
// Universes of discourse (a box of one closed interval per dimension) and
// alpha-cuts (a union of such boxes).

struct TInterval {
    double low;
    double high; // empty when low > high
};

class CUniverse
{
  public:
    // No dimension; for holders that set the bounds later (init, assignment).
    CUniverse() = default;
    CUniverse(double low, double high, int dim);
    CUniverse(const TInterval& interval, int dim);
    CUniverse(const TInterval* intervals, int dim);
    CUniverse(const CUniverse& other);
    CUniverse& operator=(const CUniverse& other);
    ~CUniverse();

    // dim dimensions, each [low, high]; replaces the bounds.
    void init(double low, double high, int dim);

    // Dimension i, counted from 0.
    TInterval& getUniverseBounds(int i) { return m_bounds[i]; }
    const TInterval& getUniverseBounds(int i) const { return m_bounds[i]; }

    // Equal dimension counts and bit-identical bounds: -0.0 differs from 0.0
    // and a NaN bound equals the same NaN.
    bool operator==(const CUniverse& other) const;
    bool operator!=(const CUniverse& other) const { return !(*this == other); }

    int m_dim = 0;
    TInterval* m_bounds = nullptr; // m_dim intervals, released with delete[]
};

class CAlphaCut
{
  public:
    // No box at all (an empty cut); lets arrays of cuts be allocated.
    CAlphaCut() = default;
    // Mind the literals: CAlphaCut(0, 1) is the int form below, no box at all.
    CAlphaCut(double low, double high);
    CAlphaCut(double x);
    // n boxes of dim dimensions, every interval empty (low 1, high -1).
    CAlphaCut(int n, int dim);
    CAlphaCut(const CAlphaCut& other);
    CAlphaCut& operator=(const CAlphaCut& other);
    ~CAlphaCut();

    // Replaces the boxes by n boxes of dim intervals whose bounds are unset.
    void init(int n, int dim);

    // 1 when some box holds the point (one coordinate per dimension), both
    // ends included.
    int isIn(const double* point) const;
    int isEmpty() const;
    int isConvex() const;

    // Box and dimension both counted from 1.
    TInterval& intervalBounds(int box, int dim) { return m_boxes[box - 1][dim - 1]; }
    const TInterval& intervalBounds(int box, int dim) const { return m_boxes[box - 1][dim - 1]; }

    int m_dim = 0;
    int m_intervalsN = 0;
    TInterval** m_boxes = nullptr; // m_intervalsN boxes of m_dim intervals, each released with delete[]

  private:
    void release();
};

// Interval arithmetic on one-box cuts (first dimension only); each gives a
// one-box, one-dimensional cut.
CAlphaCut operator+(const CAlphaCut& aCut1, const CAlphaCut& aCut2);
CAlphaCut operator-(const CAlphaCut& aCut1, const CAlphaCut& aCut2);
CAlphaCut operator*(const CAlphaCut& aCut1, const CAlphaCut& aCut2);
// The divisor must not contain 0.
CAlphaCut operator/(const CAlphaCut& aCut1, const CAlphaCut& aCut2);

// Whether the one interval of aCut1 lies within the first interval of aCut2.
bool subsetOf(const CAlphaCut& aCut1, const CAlphaCut& aCut2);
bool supersetOf(const CAlphaCut& aCut1, const CAlphaCut& aCut2);
// Hausdorff distance of the first intervals of two one-box cuts.
double haussdorffMetric(const CAlphaCut& aCut1, const CAlphaCut& aCut2);
