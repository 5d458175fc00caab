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
    virtual int paramCnt() const { return paramFields().count; }
    // Copies the parameters out, in the order of the constructor.
    virtual void getParams(double* params) const;
    // Sets the parameters in the same order; checks nothing, so the order
    // that the constructors assert must be kept by the caller.
    virtual void setParams(const double* params);
    // A moved bound carries every position along by the affine map of the
    // old universe onto the new one, and scales every width by the ratio of
    // the new width to the old.
    void changeLowUniv(double x) override;
    void changeHighUniv(double x) override;

  protected:
    // One parameter of a derived type: its field, and whether it is a width
    // rather than a position.
    struct Param {
        double CFuzzyParamSet::*field;
        bool width;
    };
    struct ParamList {
        ParamList() = default;
        template <int N> constexpr ParamList(const Param (&list)[N]) : params(list), count(N) {}
        const Param* params = nullptr;
        int count = 0;
    };
    template <class Set> static constexpr Param position(double Set::*field)
    {
        return {static_cast<double CFuzzyParamSet::*>(field), false};
    }
    template <class Set> static constexpr Param width(double Set::*field)
    {
        return {static_cast<double CFuzzyParamSet::*>(field), true};
    }
    // The parameters of the type in their order; the base has none. The
    // fields stay named members, which the engine reads by name.
    virtual ParamList paramFields() const { return {}; }

    // Asserts that member lies in the universe, both ends included.
    void assertInUniverse(const double* member) const;

  private:
    // Carries the parameters from the universe [lo, hi] to the current one.
    void carryParams(double lo, double hi);
};

class CFuzzyTriangSet : public CFuzzyParamSet
{
  public:
    CFuzzyTriangSet(double univLow, double univHigh) : CFuzzyParamSet(univLow, univHigh) {}
    CFuzzyTriangSet(double leftSupp, double kernel, double rightSupp, double univLow, double univHigh);

    const char* getName() const override { return "triang"; }
    double getMembDeg(const double* member) const override;
    CAlphaCut getACut(double level) const override;

    double m_leftSupp = 0;
    double m_kernel = 0;
    double m_rightSupp = 0;

  protected:
    ParamList paramFields() const override;
};

class CFuzzyTrapezoidSet : public CFuzzyParamSet
{
  public:
    CFuzzyTrapezoidSet(double univLow, double univHigh) : CFuzzyParamSet(univLow, univHigh) {}
    CFuzzyTrapezoidSet(double leftSupp, double leftKernel, double rightKernel, double rightSupp,
                       double univLow, double univHigh);

    const char* getName() const override { return "trapezoid"; }
    double getMembDeg(const double* member) const override;
    CAlphaCut getACut(double level) const override;

    double m_leftSupp = 0;
    double m_leftKernel = 0;
    double m_rightKernel = 0;
    double m_rightSupp = 0;

  protected:
    ParamList paramFields() const override;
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
    CAlphaCut getACut(double level) const override;

    double m_leftSupp = 0;
    double m_leftEquilib = 0;
    double m_leftKernel = 0;
    double m_rightKernel = 0;
    double m_rightEquilib = 0;
    double m_rightSupp = 0;

  protected:
    ParamList paramFields() const override;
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
    CAlphaCut getACut(double level) const override;

    double m_leftWidth = 0;
    double m_leftKernel = 0;
    double m_rightKernel = 0;
    double m_rightWidth = 0;

  protected:
    ParamList paramFields() const override;
};

// The parametric type names, by index: "triang", "trapezoid", "quadratic", "gaussian".
extern const char* const _FSNames[4];

// The index of the first entry of _FSNames that is a prefix of name, or -1.
int fsNameIndex(const char* name);

// A new set of the parametric type of that index on [univLow, univHigh], its
// parameters 0 for setParams; null for an index that names no type.
CFuzzyParamSet* newParamSet(int typeIndex, double univLow, double univHigh);
