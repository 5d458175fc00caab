#pragma once
// The earlier F-transform design, kept as operations of its own. Its array
// runs with the first index fastest, and an inner node belongs to the part on
// its right: both the opposite of FTransform and Partition.

#include <memory>
#include <vector>

class TPartition
{
  public:
    TPartition(const double& low, const double& high, const int& n);

    double partWidth() const { return (m_high - m_low) / m_n; }
    double bound(const double& x) const;
    // n for the upper end. A NaN throws std::domain_error "Value out of domain.".
    int getPart(double x) const;
    // The nearest node.
    int getNode(double x) const;
    double getValue(int i) const { return m_low + (m_high - m_low) * i / m_n; }

  private:
    double m_low;
    double m_high;
    int m_n;
};

enum TCoveringType : int {
    ctTriangular = 0,
    ctQuadratic = 1,
    ctSinusoidal = 2,
    ctFuzzyNumber = 3,
};

// A basis function over [low, high], 0 outside.
class TFuzzyCover
{
  public:
    TFuzzyCover(double low, double high);
    virtual ~TFuzzyCover() = default;

    virtual double getMebDeg(double x) const = 0;
    virtual const char* type() const = 0;

    // A new cover of the given kind, null for an unknown kind.
    static TFuzzyCover* Create(TCoveringType type, double low, double high);

  protected:
    static double sqr(double x) { return x * x; }

    double m_low;
    double m_high;
    double m_center;
};

class TFuzzyTriangCover : public TFuzzyCover
{
  public:
    using TFuzzyCover::TFuzzyCover;
    double getMebDeg(double x) const override;
    const char* type() const override { return "triangular"; }
};

class TFuzzyQuadraticCover : public TFuzzyCover
{
  public:
    using TFuzzyCover::TFuzzyCover;
    double getMebDeg(double x) const override;
    const char* type() const override { return "quadratic"; }
};

class TFuzzySinusCover : public TFuzzyCover
{
  public:
    using TFuzzyCover::TFuzzyCover;
    double getMebDeg(double x) const override;
    const char* type() const override { return "sinusoidal"; }
};

// Piecewise quadratic with a core: 1 inside the cut at level c, 0 from the
// cut at level a outwards, the pieces meeting at 0.5 on the cut at level b.
class TFuzzyNumberCover : public TFuzzyCover
{
  public:
    TFuzzyNumberCover(double low, double high);
    double getMebDeg(double x) const override;
    const char* type() const override { return "fuzzynumber"; }

    static double a, b, c, K1, K2;
    static void initConstants();

  private:
    struct Cut {
        double left;
        double right;
    };
    Cut cut(double level) const;

    Cut m_cutA;
    Cut m_cutB;
    Cut m_cutC;
};

struct TCoverInfo {
    double low;
    double high;
    int nodes;
    int type;
};

// nodes − 1 equal parts of [low, high]; basis function k is the cover over
// [−w, w] shifted onto node k, w the part width.
class TFuzzyCovering
{
  public:
    // An unknown cover kind throws std::invalid_argument.
    explicit TFuzzyCovering(TCoverInfo* info);

    double getMembDeg(int k, double x) const;
    double getNodeValue(int k) const;
    void initialize(double, double, int) {}

    const TCoverInfo& info() const { return m_info; }
    const TPartition& partition() const { return m_partition; }
    const TFuzzyCover& cover() const { return *m_cover; }

  private:
    TCoverInfo m_info;
    TPartition m_partition;
    std::unique_ptr<TFuzzyCover> m_cover;
};

// An n-dimensional array of doubles, the first index fastest, with an
// odometer iterator of its own.
class TNDimArray
{
  public:
    TNDimArray(int dims, int* extents);

    int dimension() const { return static_cast<int>(m_extents.size()); }
    int size() const { return static_cast<int>(m_data.size()); }
    int indexOf(int* idx) const;
    // A null tuple means the iterator's position.
    double value(int* idx) const;
    void setValue(int* idx, double v);
    void setZeros();

    void initIterator();
    void nextIterator();
    bool finished() const { return m_finished; }
    int* position() { return m_position.data(); }

  private:
    int flatIndex(int* idx) const;

    std::vector<int> m_extents;
    std::vector<double> m_data;
    std::vector<int> m_position;
    bool m_finished;
};

class TFTransform
{
  public:
    TFTransform(int dims, TCoverInfo* infos);
    virtual ~TFTransform() = default;
    TFTransform(const TFTransform&) = delete;
    TFTransform& operator=(const TFTransform&) = delete;

    virtual void beginComputation();
    // dims coordinates, then the value.
    virtual void computeData(double* point);
    virtual void endComputation();

    double inverseTransform(double* x);
    double getNodeValueOfCover(int dim, int k) const;

    // The coverings and every defined component; false when the file cannot
    // be opened.
    bool saveToFile(const char* path) const;

    int dimension() const { return m_dims; }
    const TNDimArray& sums() const { return m_sums; }
    const TNDimArray& weights() const { return m_weights; }
    const TNDimArray& values() const { return m_values; }
    const TNDimArray& defined() const { return m_defined; }

  protected:
    // The cells that can be nonzero at a point: per dimension the node at the
    // start of its part and the next one, if there is one.
    void initWalk(double* x);
    bool nextWalk();
    double walkWeight(double* x) const;

    int m_dims;
    double m_defaultValue;
    std::vector<std::unique_ptr<TFuzzyCovering>> m_coverings;
    TNDimArray m_sums;
    TNDimArray m_weights;
    TNDimArray m_values;
    TNDimArray m_defined;
    std::vector<int> m_first;
    std::vector<int> m_walk;
};
