/*
 * Defines four parametric fuzzy sets on a one-dimensional universe and a factory for them. Each
 * shape keeps its parameters as double members and lists them in paramFields as member pointers
 * marked position or width, so getParams, setParams and carryParams handle every shape through
 * that one table. fsNameIndex turns a name into a type index, which newParamSet turns into a new
 * set. getMembDeg checks the member against the universe and evaluates the shape piecewise.
 */
#include "fuzzy/parametric_sets.h"

#include <cmath>
#include <cstring>

// The order here is the type index: newParamSet builds type j for the name at position j.
const char* const _FSNames[4] = {"triang", "trapezoid", "quadratic", "gaussian"};

int fsNameIndex(const char* name)
{
    // A name matches when it begins with a type name, so "triangle" also gives 0; the result is -1
    // when none matches.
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
    // Any other index, including the -1 of an unknown name, gives null.
    default:
        return nullptr;
    }
}

CFuzzyParamSet::CFuzzyParamSet(double univLow, double univHigh)
{
    m_universe = new CUniverse(univLow, univHigh, 1);
}

void CFuzzyParamSet::assertInUniverse(const double* member) const
{
    FUZZY_ASSERT(m_universe->m_bounds->low <= *member && *member <= m_universe->m_bounds->high);
}

void CFuzzyParamSet::getParams(double* params) const
{
    // Writes paramFields().count values in that table's order, so params must hold that many: six
    // for a quadratic set.
    const ParamList list = paramFields();
    for (int i = 0; i < list.count; ++i)
        params[i] = this->*list.params[i].field;
}

void CFuzzyParamSet::setParams(const double* params)
{
    const ParamList list = paramFields();
    for (int i = 0; i < list.count; ++i)
        this->*list.params[i].field = params[i];
}

void CFuzzyParamSet::changeLowUniv(double x)
{
    // The old bounds are taken before the base class changes them, so carryParams can map each
    // parameter from the old universe onto the new one.
    const double lo = getLowUniv(), hi = getHighUniv();
    CFuzzySet::changeLowUniv(x);
    carryParams(lo, hi);
}

void CFuzzyParamSet::changeHighUniv(double x)
{
    const double lo = getLowUniv(), hi = getHighUniv();
    CFuzzySet::changeHighUniv(x);
    carryParams(lo, hi);
}

void CFuzzyParamSet::carryParams(double lo, double hi)
{
    const double newLo = getLowUniv(), newHi = getHighUniv();
    const ParamList list = paramFields();
    for (int i = 0; i < list.count; ++i) {
        double& p = this->*list.params[i].field;
        // Positions keep their relative place and widths scale by the ratio of the lengths;
        // example: widening [0, 10] to [0, 20] moves a kernel at 5 to 10 and doubles a width of 2
        // to 4.
        p = list.params[i].width ? p * ((newHi - newLo) / (hi - lo))
                                 : newLo + (p - lo) * (newHi - newLo) / (hi - lo);
    }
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
        // Example: leftSupp 0, kernel 4 and x = 1 give 0.25.
        return (x - m_leftSupp) / (m_kernel - m_leftSupp);
    }
    if (x > m_rightSupp)
        return 0;
    // Here x equals the kernel, so 1 is returned without dividing by zero.
    if (m_rightSupp == m_kernel)
        return 1;
    return (m_rightSupp - x) / (m_rightSupp - m_kernel);
}

CAlphaCut CFuzzyTriangSet::getACut(double level) const
{
    // Linear between the support at level 0 and the kernel at level 1; example: the triangle 0, 4,
    // 8 at level 0.5 gives [2, 6].
    return CAlphaCut(m_leftSupp + level * (m_kernel - m_leftSupp),
                     m_rightSupp + level * (m_kernel - m_rightSupp));
}

CFuzzyParamSet::ParamList CFuzzyTriangSet::paramFields() const
{
    static constexpr Param list[] = {position(&CFuzzyTriangSet::m_leftSupp),
                                     position(&CFuzzyTriangSet::m_kernel),
                                     position(&CFuzzyTriangSet::m_rightSupp)};
    return list;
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
        // The <= also returns 0 for every x here when the left edge is vertical (leftSupp equal to
        // leftKernel), so the division below never has a zero width.
        if (x <= m_leftSupp)
            return 0;
        return (x - m_leftSupp) / (m_leftKernel - m_leftSupp);
    }
    if (x > m_rightSupp)
        return 0;
    // Past this test x exceeds rightKernel, so the right slope below has a nonzero width.
    if (x <= m_rightKernel)
        return 1;
    return (m_rightSupp - x) / (m_rightSupp - m_rightKernel);
}

CAlphaCut CFuzzyTrapezoidSet::getACut(double level) const
{
    return CAlphaCut(m_leftSupp + level * (m_leftKernel - m_leftSupp),
                     m_rightSupp + level * (m_rightKernel - m_rightSupp));
}

CFuzzyParamSet::ParamList CFuzzyTrapezoidSet::paramFields() const
{
    static constexpr Param list[] = {
        position(&CFuzzyTrapezoidSet::m_leftSupp), position(&CFuzzyTrapezoidSet::m_leftKernel),
        position(&CFuzzyTrapezoidSet::m_rightKernel), position(&CFuzzyTrapezoidSet::m_rightSupp)};
    return list;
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

CAlphaCut CFuzzyQuadraticSet::getACut(double level) const
{
    // The cut inverts the two quadratic arcs: s is 0 at level 0, giving the support, and 1 at
    // level 0.5, giving the equilibrium points. Example: leftSupp 0, leftEquilib 2 and level 0.125
    // give s = 0.5 and a left bound of 1.
    if (level <= 0.5) {
        double s = std::sqrt(2 * level);
        return CAlphaCut(m_leftSupp + s * (m_leftEquilib - m_leftSupp),
                         m_rightSupp - s * (m_rightSupp - m_rightEquilib));
    }
    // Here s falls from 1 at level 0.5 to 0 at level 1, moving the bounds from the equilibrium
    // points to the kernel; example: leftEquilib 2, leftKernel 4 and level 0.875 give s = 0.5 and
    // a left bound of 3.
    double s = std::sqrt(2 * (1 - level));
    return CAlphaCut(m_leftKernel - s * (m_leftKernel - m_leftEquilib),
                     m_rightKernel + s * (m_rightEquilib - m_rightKernel));
}

CFuzzyParamSet::ParamList CFuzzyQuadraticSet::paramFields() const
{
    static constexpr Param list[] = {
        position(&CFuzzyQuadraticSet::m_leftSupp),     position(&CFuzzyQuadraticSet::m_leftEquilib),
        position(&CFuzzyQuadraticSet::m_leftKernel),   position(&CFuzzyQuadraticSet::m_rightKernel),
        position(&CFuzzyQuadraticSet::m_rightEquilib), position(&CFuzzyQuadraticSet::m_rightSupp)};
    return list;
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
    // Each width divides the squared distance from the kernel and is not squared itself; between
    // the kernels the degree is 1.
    if (x < m_leftKernel)
        return std::exp(-(m_leftKernel - x) * (m_leftKernel - x) / m_leftWidth);
    if (x <= m_rightKernel)
        return 1;
    return std::exp(-(x - m_rightKernel) * (x - m_rightKernel) / m_rightWidth);
}

CAlphaCut CFuzzyGaussianSet::getACut(double /*level*/) const
{
    // The level is not used: every level gives the kernel interval.
    return CAlphaCut(m_leftKernel, m_rightKernel);
}

// The kernels are positions; the widths scale with the universe (by the
// ratio itself, not its square).
CFuzzyParamSet::ParamList CFuzzyGaussianSet::paramFields() const
{
    static constexpr Param list[] = {
        width(&CFuzzyGaussianSet::m_leftWidth), position(&CFuzzyGaussianSet::m_leftKernel),
        position(&CFuzzyGaussianSet::m_rightKernel), width(&CFuzzyGaussianSet::m_rightWidth)};
    return list;
}
