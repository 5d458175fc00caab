#pragma once
// One-dimensional fuzzy sets given by a few parameters: triangular,
// trapezoidal, quadratic (the shape of every evaluative expression) and
// Gaussian, and the table of their type names.

#include "fuzzy/fuzzyset.h"

class CFuzzyParamSet : public CFuzzySet
{
  public:
    // The one-dimensional universe [univLow, univHigh].
    CFuzzyParamSet(double univLow, double univHigh);

    // The number of parameters.
    virtual int paramCnt() const { return 0; }
    // Copies the parameters out, in the order of the constructor.
    virtual void getParams(double* /*params*/) const {}
    // Sets the parameters in the same order; checks nothing, so the order
    // that the constructors assert must be kept by the caller.
    virtual void setParams(const double* /*params*/) {}

  protected:
    // Asserts that member lies in the universe, both ends included.
    void assertInUniverse(const double* member) const;
    // The old universe bounds, before a change.
    double lowBound() const { return m_universe->m_bounds[0].low; }
    double highBound() const { return m_universe->m_bounds[0].high; }
};

class CFuzzyTriangSet : public CFuzzyParamSet
{
  public:
    CFuzzyTriangSet(double univLow, double univHigh) : CFuzzyParamSet(univLow, univHigh) {}
    CFuzzyTriangSet(double leftSupp, double kernel, double rightSupp, double univLow, double univHigh);

    const char* getName() const override { return "triang"; }
    double getMembDeg(const double* member) const override;
    void changeLowUniv(double x) override;
    void changeHighUniv(double x) override;
    CAlphaCut getACut(double level) const override;
    int paramCnt() const override { return 3; }
    void getParams(double* params) const override;
    void setParams(const double* params) override;

    double m_leftSupp = 0;
    double m_kernel = 0;
    double m_rightSupp = 0;
};

class CFuzzyTrapezoidSet : public CFuzzyParamSet
{
  public:
    CFuzzyTrapezoidSet(double univLow, double univHigh) : CFuzzyParamSet(univLow, univHigh) {}
    CFuzzyTrapezoidSet(double leftSupp, double leftKernel, double rightKernel, double rightSupp,
                       double univLow, double univHigh);

    const char* getName() const override { return "trapezoid"; }
    double getMembDeg(const double* member) const override;
    void changeLowUniv(double x) override;
    void changeHighUniv(double x) override;
    CAlphaCut getACut(double level) const override;
    int paramCnt() const override { return 4; }
    void getParams(double* params) const override;
    void setParams(const double* params) override;

    double m_leftSupp = 0;
    double m_leftKernel = 0;
    double m_rightKernel = 0;
    double m_rightSupp = 0;
};

// S-shaped rise, flat kernel, Z-shaped fall; degree 0.5 at both equilibria.
class CFuzzyQuadraticSet : public CFuzzyParamSet
{
  public:
    CFuzzyQuadraticSet(double univLow, double univHigh) : CFuzzyParamSet(univLow, univHigh) {}
    CFuzzyQuadraticSet(double leftSupp, double leftEquilib, double leftKernel, double rightKernel,
                       double rightEquilib, double rightSupp, double univLow, double univHigh);

    const char* getName() const override { return "quadratic"; }
    double getMembDeg(const double* member) const override;
    // The degree at x, which the caller has checked to lie in the universe.
    double degreeAt(double x) const
    {
        double t;
        if (x < m_leftKernel) {
            if (x < m_leftSupp)
                return 0;
            if (x < m_leftEquilib) {
                t = (x - m_leftSupp) / (m_leftEquilib - m_leftSupp);
                return t * (t * 0.5);
            }
            t = (x - m_leftKernel) / (m_leftKernel - m_leftEquilib);
            return 1 - t * (t * 0.5);
        }
        if (x > m_rightSupp)
            return 0;
        if (x <= m_rightKernel)
            return 1;
        if (x < m_rightEquilib) {
            t = (x - m_rightKernel) / (m_rightEquilib - m_rightKernel);
            return 1 - t * (t * 0.5);
        }
        if (m_rightSupp == m_rightEquilib)
            return 0.5;
        t = (x - m_rightSupp) / (m_rightSupp - m_rightEquilib);
        return t * (t * 0.5);
    }
    void changeLowUniv(double x) override;
    void changeHighUniv(double x) override;
    CAlphaCut getACut(double level) const override;
    int paramCnt() const override { return 6; }
    void getParams(double* params) const override;
    void setParams(const double* params) override;

    double m_leftSupp = 0;
    double m_leftEquilib = 0;
    double m_leftKernel = 0;
    double m_rightKernel = 0;
    double m_rightEquilib = 0;
    double m_rightSupp = 0;
};

// The widths divide the squared distance from the kernel directly.
class CFuzzyGaussianSet : public CFuzzyParamSet
{
  public:
    CFuzzyGaussianSet(double univLow, double univHigh) : CFuzzyParamSet(univLow, univHigh) {}
    CFuzzyGaussianSet(double leftWidth, double leftKernel, double rightKernel, double rightWidth,
                      double univLow, double univHigh);

    const char* getName() const override { return "gaussian"; }
    double getMembDeg(const double* member) const override;
    void changeLowUniv(double x) override;
    void changeHighUniv(double x) override;
    CAlphaCut getACut(double level) const override;
    int paramCnt() const override { return 4; }
    void getParams(double* params) const override;
    void setParams(const double* params) override;

    double m_leftWidth = 0;
    double m_leftKernel = 0;
    double m_rightKernel = 0;
    double m_rightWidth = 0;
};

// The parametric type names, by index: "triang", "trapezoid", "quadratic", "gaussian".
extern const char* const _FSNames[4];

// The index of the first entry of _FSNames that is a prefix of name, or -1.
int fsNameIndex(const char* name);

// A new set of the parametric type of that index on [univLow, univHigh], its
// parameters 0 for setParams; null for an index that names no type.
CFuzzyParamSet* newParamSet(int typeIndex, double univLow, double univHigh);
