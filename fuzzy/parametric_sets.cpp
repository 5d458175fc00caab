#include "fuzzy/parametric_sets.h"

#include <cmath>
#include <cstring>

const char* const _FSNames[4] = {"triang", "trapezoid", "quadratic", "gaussian"};

int fsNameIndex(const char* name)
{
    for (int j = 0; j < 4; ++j)
        if (std::strncmp(name, _FSNames[j], std::strlen(_FSNames[j])) == 0)
            return j;
    return -1;
}

CFuzzyParamSet* newParamSet(int typeIndex, double univLow, double univHigh)
{
    switch (typeIndex) {
    case 0:
        return new CFuzzyTriangSet(univLow, univHigh);
    case 1:
        return new CFuzzyTrapezoidSet(univLow, univHigh);
    case 2:
        return new CFuzzyQuadraticSet(univLow, univHigh);
    case 3:
        return new CFuzzyGaussianSet(univLow, univHigh);
    default:
        return nullptr;
    }
}

namespace
{

// The affine maps that carry a position along when one bound moves to x.
double movedLow(double p, double x, double lo, double hi) { return x + (p - lo) * (hi - x) / (hi - lo); }
double movedHigh(double p, double x, double lo, double hi) { return lo + (p - lo) * (x - lo) / (hi - lo); }

template <std::size_t N> void moveLow(double* (&params)[N], double x, double lo, double hi)
{
    for (double* p : params)
        *p = movedLow(*p, x, lo, hi);
}

template <std::size_t N> void moveHigh(double* (&params)[N], double x, double lo, double hi)
{
    for (double* p : params)
        *p = movedHigh(*p, x, lo, hi);
}

} // namespace

CFuzzyParamSet::CFuzzyParamSet(double univLow, double univHigh)
{
    m_universe = new CUniverse(univLow, univHigh, 1);
}

void CFuzzyParamSet::assertInUniverse(const double* member) const
{
    FUZZY_ASSERT(m_universe->m_bounds->low <= *member && *member <= m_universe->m_bounds->high);
}

// Triangle

CFuzzyTriangSet::CFuzzyTriangSet(double leftSupp, double kernel, double rightSupp, double univLow,
                                 double univHigh)
    : CFuzzyParamSet(univLow, univHigh), m_leftSupp(leftSupp), m_kernel(kernel), m_rightSupp(rightSupp)
{
    FUZZY_ASSERT(leftSupp <= kernel && kernel <= rightSupp);
    FUZZY_ASSERT(univLow <= leftSupp && univHigh >= rightSupp);
}

double CFuzzyTriangSet::getMembDeg(const double* member) const
{
    assertInUniverse(member);
    double x = *member;
    if (x < m_kernel) {
        if (x < m_leftSupp)
            return 0;
        if (m_leftSupp == m_kernel)
            return 1;
        return (x - m_leftSupp) / (m_kernel - m_leftSupp);
    }
    if (x > m_rightSupp)
        return 0;
    if (m_rightSupp == m_kernel)
        return 1;
    return (m_rightSupp - x) / (m_rightSupp - m_kernel);
}

void CFuzzyTriangSet::changeLowUniv(double x)
{
    double lo = lowBound(), hi = highBound();
    CFuzzyParamSet::changeLowUniv(x);
    double* params[] = {&m_leftSupp, &m_kernel, &m_rightSupp};
    moveLow(params, x, lo, hi);
}

void CFuzzyTriangSet::changeHighUniv(double x)
{
    double lo = lowBound(), hi = highBound();
    CFuzzyParamSet::changeHighUniv(x);
    double* params[] = {&m_leftSupp, &m_kernel, &m_rightSupp};
    moveHigh(params, x, lo, hi);
}

CAlphaCut CFuzzyTriangSet::getACut(double level) const
{
    return CAlphaCut(m_leftSupp + level * (m_kernel - m_leftSupp),
                     m_rightSupp + level * (m_kernel - m_rightSupp));
}

void CFuzzyTriangSet::getParams(double* params) const
{
    params[0] = m_leftSupp;
    params[1] = m_kernel;
    params[2] = m_rightSupp;
}

void CFuzzyTriangSet::setParams(const double* params)
{
    m_leftSupp = params[0];
    m_kernel = params[1];
    m_rightSupp = params[2];
}

// Trapezoid

CFuzzyTrapezoidSet::CFuzzyTrapezoidSet(double leftSupp, double leftKernel, double rightKernel,
                                       double rightSupp, double univLow, double univHigh)
    : CFuzzyParamSet(univLow, univHigh), m_leftSupp(leftSupp), m_leftKernel(leftKernel),
      m_rightKernel(rightKernel), m_rightSupp(rightSupp)
{
    FUZZY_ASSERT(leftSupp <= leftKernel && leftKernel <= rightKernel && rightKernel <= rightSupp);
    FUZZY_ASSERT(univLow <= leftSupp && univHigh >= rightSupp);
}

double CFuzzyTrapezoidSet::getMembDeg(const double* member) const
{
    assertInUniverse(member);
    double x = *member;
    if (x < m_leftKernel) {
        if (x <= m_leftSupp)
            return 0;
        return (x - m_leftSupp) / (m_leftKernel - m_leftSupp);
    }
    if (x > m_rightSupp)
        return 0;
    if (x <= m_rightKernel)
        return 1;
    return (m_rightSupp - x) / (m_rightSupp - m_rightKernel);
}

void CFuzzyTrapezoidSet::changeLowUniv(double x)
{
    double lo = lowBound(), hi = highBound();
    CFuzzyParamSet::changeLowUniv(x);
    double* params[] = {&m_leftSupp, &m_leftKernel, &m_rightKernel, &m_rightSupp};
    moveLow(params, x, lo, hi);
}

void CFuzzyTrapezoidSet::changeHighUniv(double x)
{
    double lo = lowBound(), hi = highBound();
    CFuzzyParamSet::changeHighUniv(x);
    double* params[] = {&m_leftSupp, &m_leftKernel, &m_rightKernel, &m_rightSupp};
    moveHigh(params, x, lo, hi);
}

CAlphaCut CFuzzyTrapezoidSet::getACut(double level) const
{
    return CAlphaCut(m_leftSupp + level * (m_leftKernel - m_leftSupp),
                     m_rightSupp + level * (m_rightKernel - m_rightSupp));
}

void CFuzzyTrapezoidSet::getParams(double* params) const
{
    params[0] = m_leftSupp;
    params[1] = m_leftKernel;
    params[2] = m_rightKernel;
    params[3] = m_rightSupp;
}

void CFuzzyTrapezoidSet::setParams(const double* params)
{
    m_leftSupp = params[0];
    m_leftKernel = params[1];
    m_rightKernel = params[2];
    m_rightSupp = params[3];
}

// Quadratic

CFuzzyQuadraticSet::CFuzzyQuadraticSet(double leftSupp, double leftEquilib, double leftKernel,
                                       double rightKernel, double rightEquilib, double rightSupp,
                                       double univLow, double univHigh)
    : CFuzzyParamSet(univLow, univHigh), m_leftSupp(leftSupp), m_leftEquilib(leftEquilib),
      m_leftKernel(leftKernel), m_rightKernel(rightKernel), m_rightEquilib(rightEquilib),
      m_rightSupp(rightSupp)
{
    FUZZY_ASSERT(leftSupp <= leftEquilib && leftEquilib <= leftKernel && leftKernel <= rightKernel &&
                 rightKernel <= rightEquilib && rightEquilib <= rightSupp);
    FUZZY_ASSERT(univLow <= leftSupp && univHigh >= rightSupp);
}

double CFuzzyQuadraticSet::getMembDeg(const double* member) const
{
    assertInUniverse(member);
    return degreeAt(*member);
}

void CFuzzyQuadraticSet::changeLowUniv(double x)
{
    double lo = lowBound(), hi = highBound();
    CFuzzyParamSet::changeLowUniv(x);
    double* params[] = {&m_leftSupp,    &m_leftEquilib,  &m_leftKernel,
                        &m_rightKernel, &m_rightEquilib, &m_rightSupp};
    moveLow(params, x, lo, hi);
}

void CFuzzyQuadraticSet::changeHighUniv(double x)
{
    double lo = lowBound(), hi = highBound();
    CFuzzyParamSet::changeHighUniv(x);
    double* params[] = {&m_leftSupp,    &m_leftEquilib,  &m_leftKernel,
                        &m_rightKernel, &m_rightEquilib, &m_rightSupp};
    moveHigh(params, x, lo, hi);
}

CAlphaCut CFuzzyQuadraticSet::getACut(double level) const
{
    if (level <= 0.5) {
        double s = std::sqrt(2 * level);
        return CAlphaCut(m_leftSupp + s * (m_leftEquilib - m_leftSupp),
                         m_rightSupp - s * (m_rightSupp - m_rightEquilib));
    }
    double s = std::sqrt(2 * (1 - level));
    return CAlphaCut(m_leftKernel - s * (m_leftKernel - m_leftEquilib),
                     m_rightKernel + s * (m_rightEquilib - m_rightKernel));
}

void CFuzzyQuadraticSet::getParams(double* params) const
{
    params[0] = m_leftSupp;
    params[1] = m_leftEquilib;
    params[2] = m_leftKernel;
    params[3] = m_rightKernel;
    params[4] = m_rightEquilib;
    params[5] = m_rightSupp;
}

void CFuzzyQuadraticSet::setParams(const double* params)
{
    m_leftSupp = params[0];
    m_leftEquilib = params[1];
    m_leftKernel = params[2];
    m_rightKernel = params[3];
    m_rightEquilib = params[4];
    m_rightSupp = params[5];
}

// Gaussian

CFuzzyGaussianSet::CFuzzyGaussianSet(double leftWidth, double leftKernel, double rightKernel,
                                     double rightWidth, double univLow, double univHigh)
    : CFuzzyParamSet(univLow, univHigh), m_leftWidth(leftWidth), m_leftKernel(leftKernel),
      m_rightKernel(rightKernel), m_rightWidth(rightWidth)
{
}

double CFuzzyGaussianSet::getMembDeg(const double* member) const
{
    assertInUniverse(member);
    double x = *member;
    if (x < m_leftKernel)
        return std::exp(-(m_leftKernel - x) * (m_leftKernel - x) / m_leftWidth);
    if (x <= m_rightKernel)
        return 1;
    return std::exp(-(x - m_rightKernel) * (x - m_rightKernel) / m_rightWidth);
}

void CFuzzyGaussianSet::changeLowUniv(double x)
{
    double lo = lowBound(), hi = highBound();
    CFuzzyParamSet::changeLowUniv(x);
    double* kernels[] = {&m_leftKernel, &m_rightKernel};
    moveLow(kernels, x, lo, hi);
    double ratio = (hi - x) / (hi - lo);
    m_leftWidth *= ratio;
    m_rightWidth *= ratio;
}

void CFuzzyGaussianSet::changeHighUniv(double x)
{
    double lo = lowBound(), hi = highBound();
    CFuzzyParamSet::changeHighUniv(x);
    double* kernels[] = {&m_leftKernel, &m_rightKernel};
    moveHigh(kernels, x, lo, hi);
    double ratio = (x - lo) / (hi - lo);
    m_leftWidth *= ratio;
    m_rightWidth *= ratio;
}

CAlphaCut CFuzzyGaussianSet::getACut(double /*level*/) const
{
    return CAlphaCut(m_leftKernel, m_rightKernel);
}

void CFuzzyGaussianSet::getParams(double* params) const
{
    params[0] = m_leftWidth;
    params[1] = m_leftKernel;
    params[2] = m_rightKernel;
    params[3] = m_rightWidth;
}

void CFuzzyGaussianSet::setParams(const double* params)
{
    m_leftWidth = params[0];
    m_leftKernel = params[1];
    m_rightKernel = params[2];
    m_rightWidth = params[3];
}
