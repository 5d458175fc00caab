/*
 * Classifies a discrete output set by the shape of its degrees and turns each class into a crisp
 * value over a context. classifyEnds finds the floor and peak degrees and the support and kernel
 * indexes that both analyses share. findFSType and findFSTypeForSimpleDEE differ only in how
 * strictly they test monotony before naming a class. simpleDEEValue and DEEValue map the class to
 * a sample position, samplePoint places it on the context, and the result is bounded to the
 * context. All reads go through sampleDegree, which handles full and compressed storage alike.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "fuzzy/discrete_set.h"
#include "fuzzy/dmrc_math.h"
#include "fuzzy/sample_position.h"
#include "rulebase/defuzzification_methods.h"

namespace
{

// Out of the grid reads as NaN, so that a comparison with it fails instead
// of reading past the degrees.
double degreeOrNaN(const CFuzzyDiscreteSet& set, int i)
{
    if (i < 0 || i >= set.m_totalMembNum)
        return std::numeric_limits<double>::quiet_NaN();
    return sampleDegree(set, i);
}

// The value of the (whole or fractional) sample position g.
double samplePoint(double g, double lo, double hi, int n) { return grid_point(lo, hi, g, n - 1); }

// Halves round up: 2.5 gives 3 and -2.5 gives -2.
int roundHalfUp(double z) { return static_cast<int>(std::floor(z + 0.5)); }

// Steps 1 to 4 of both shape analyses; -1 when the shape is still open.
int classifyEnds(const CFuzzyDiscreteSet& set, double& mn, double& mx, int& ls, int& rs, int& lk, int& rk)
{
    // ls and lk start at 0 and rs and rk at n - 1, and keep those values unless a scan below moves
    // them.
    int n = set.m_totalMembNum;
    ls = lk = 0;
    rs = rk = n - 1;
    if (n < 1) {
        mn = mx = 0;
        return shapeConstant;
    }
    double least = sampleDegree(set, 0);
    double greatest = least;
    for (int i = 1; i < n; ++i) {
        double d = sampleDegree(set, i);
        if (d < least)
            least = d;
        if (d > greatest)
            greatest = d;
    }
    // The floor is capped at 1 and the peak is raised to at least 0. Degrees {0.2, 0.8, 0.2} give
    // mn 0.2 and mx 0.8, and all degrees equal give a constant shape.
    mn = least < 1 ? least : 1;
    mx = greatest > 0 ? greatest : 0;
    if (mn == mx)
        return shapeConstant;

    // ls and rs are the first and last samples above the floor, and lk and rk are the first and
    // last at the peak, each searched inward from them. Degrees {0, 0.5, 1, 1, 0.3, 0} give ls 1,
    // lk 2, rk 3, rs 4.
    for (int i = 0; i < n; ++i)
        if (sampleDegree(set, i) > mn) {
            ls = i;
            break;
        }
    for (int i = ls; i < n; ++i)
        if (sampleDegree(set, i) == mx) {
            lk = i;
            break;
        }
    for (int i = n - 1; i >= 0; --i)
        if (sampleDegree(set, i) > mn) {
            rs = i;
            break;
        }
    for (int i = rs; i >= 0; --i)
        if (sampleDegree(set, i) == mx) {
            rk = i;
            break;
        }
    if (ls == rs)
        return shapeSingleSample;
    return -1;
}

// Step 7 of both analyses.
int classifyPeak(const CFuzzyDiscreteSet& set, double mx, int lk)
{
    int n = set.m_totalMembNum;
    // The degrees must rise up to lk and fall after it. The example set above passes both tests
    // and is a single peak.
    if (degreeOrNaN(set, lk) == mx && isNonIncreasing(set, lk, n - 1) && isNonDecreasing(set, 0, lk))
        return shapeSinglePeak;
    return shapeOther;
}

} // namespace

double sampleDegree(const CFuzzyDiscreteSet& set, int i)
{
    // Full storage is indexed directly; otherwise getMembDegI supplies the degree.
    if (set.holdsFullGrid())
        return set.m_membDeg[i];
    return set.getMembDegI(&i);
}

double CenterOfGravity(const CFuzzyDiscreteSet& set, int a, int b)
{
    int first = a > 0 ? a : 0;
    // Samples outside the first dimension's grid are skipped. With no weight, (a + b) / 2 is
    // integer division, so a = 0, b = 5 gives 2.
    int last = b < set.m_membNum[0] - 1 ? b : set.m_membNum[0] - 1;
    double s = 0;
    double w = 0;
    for (int i = first; i <= last; ++i) {
        double d = set.getMembDegI(&i);
        s += i * d;
        w += d;
    }
    if (w == 0)
        return (a + b) / 2;
    return s / w;
}

bool isNonDecreasing(const CFuzzyDiscreteSet& set, int a, int b)
{
    // A NaN on either side fails the <= test, so a range that reaches outside the grid is never
    // monotone.
    for (int i = a + 1; i <= b; ++i)
        if (!(degreeOrNaN(set, i - 1) <= degreeOrNaN(set, i)))
            return false;
    return true;
}

bool isNonIncreasing(const CFuzzyDiscreteSet& set, int a, int b)
{
    for (int i = b - 1; i >= a; --i)
        if (!(degreeOrNaN(set, i + 1) <= degreeOrNaN(set, i)))
            return false;
    return true;
}

bool isConstant(const CFuzzyDiscreteSet& set, int a, int b)
{
    for (int i = b - 1; i >= a; --i)
        if (!(degreeOrNaN(set, i) == degreeOrNaN(set, i + 1)))
            return false;
    return true;
}

int findFSTypeForSimpleDEE(const CFuzzyDiscreteSet& set, int bipolar, int& ls, int& rs, int& lk, int& rk)
{
    double mn, mx;
    int shape = classifyEnds(set, mn, mx, ls, rs, lk, rk);
    if (shape >= 0)
        return shape;
    int n = set.m_totalMembNum;
    // For a bipolar set the middle sample counts as an end. On five samples, a peak at sample 2
    // with samples 0 and 1 equal reads as highest-left.
    int mid = n / 2;
    if (bipolar == 1) {
        if (degreeOrNaN(set, mid) == mx && isConstant(set, 0, mid - 1))
            return shapeHighestLeft;
        if (degreeOrNaN(set, mid) == mx && isConstant(set, mid + 1, n - 1))
            return shapeHighestRight;
    }
    // Without the bipolar test, a peak at an end decides, and the left end wins when both are at
    // the peak. The simple analysis asks for no monotony here.
    if (sampleDegree(set, 0) == mx)
        return shapeHighestLeft;
    if (sampleDegree(set, n - 1) == mx)
        return shapeHighestRight;
    return classifyPeak(set, mx, lk);
}

int findFSType(const CFuzzyDiscreteSet& set, int bipolar, int& ls, int& rs, int& lk, int& rk)
{
    double mn, mx;
    int shape = classifyEnds(set, mn, mx, ls, rs, lk, rk);
    if (shape >= 0)
        return shape;
    int n = set.m_totalMembNum;
    int mid = n / 2;
    if (bipolar == 1) {
        // The full analysis also needs the sample beside the middle to be at the floor, with
        // monotony on both sides of it.
        if (degreeOrNaN(set, mid) == mx && degreeOrNaN(set, mid - 1) == mn &&
            isNonIncreasing(set, mid, n - 1) && isNonDecreasing(set, 0, mid - 1))
            return shapeHighestLeft;
        if (degreeOrNaN(set, mid) == mx && degreeOrNaN(set, mid + 1) == mn && isNonDecreasing(set, 0, mid) &&
            isNonIncreasing(set, mid + 1, n - 1))
            return shapeHighestRight;
    }
    if (sampleDegree(set, 0) == mx && isNonIncreasing(set, 0, n - 1))
        return shapeHighestLeft;
    if (sampleDegree(set, n - 1) == mx && isNonDecreasing(set, 0, n - 1))
        return shapeHighestRight;
    return classifyPeak(set, mx, lk);
}

double MeanOfMaxima(const CFuzzyDiscreteSet& set, double lo, double hi, int n)
{
    // n is cut to the set's own count. With maxima at samples 3, 4, 5, 6, index 4 / 2 = 2 picks
    // sample 5.
    if (n > set.m_totalMembNum)
        n = set.m_totalMembNum;
    double mx = 0;
    for (int i = 0; i < n; ++i) {
        double d = sampleDegree(set, i);
        if (d > mx)
            mx = d;
    }
    std::vector<int> maxima;
    for (int i = 0; i < n; ++i)
        if (sampleDegree(set, i) == mx)
            maxima.push_back(i);
    // Only degrees that are not numbers leave no maximum.
    if (maxima.empty())
        return avg(lo, hi);
    return samplePoint(maxima[maxima.size() / 2], lo, hi, n);
}

double simpleDEEValue(const CFuzzyDiscreteSet& set, double lo, double hi, int bipolar, bool cogForMiddle)
{
    int ls, rs, lk, rk;
    int n = set.m_totalMembNum;
    double y;
    switch (findFSTypeForSimpleDEE(set, bipolar, ls, rs, lk, rk)) {
    case shapeHighestLeft:
        // Highest-left takes the right end of its kernel, and highest-right takes the left end.
        y = samplePoint(rk, lo, hi, n);
        break;
    case shapeSinglePeak:
        if (cogForMiddle)
            y = samplePoint(CenterOfGravity(set, 0, n - 1), lo, hi, n);
        else
            y = grid_point(lo, hi, lk + rk, 2.0 * n - 2);
        break;
    case shapeHighestRight:
        y = samplePoint(lk, lo, hi, n);
        break;
    case shapeSingleSample:
        y = samplePoint(ls, lo, hi, n);
        break;
    case shapeConstant:
        y = avg(lo, hi);
        break;
    default:
        if (cogForMiddle)
            y = samplePoint(CenterOfGravity(set, 0, n - 1), lo, hi, n);
        else
            y = MeanOfMaxima(set, lo, hi, n);
        break;
    }
    return bound(lo, y, hi);
}

double DEEValue(const CFuzzyDiscreteSet& set, double lo, double hi, int bipolar)
{
    const double c = 0.54;
    const double s = 0.577;
    int ls, rs, lk, rk;
    int n = set.m_totalMembNum;
    int half = n / 2;
    double y;
    switch (findFSType(set, bipolar, ls, rs, lk, rk)) {
    case shapeHighestLeft: {
        // a lies left of the right kernel end by the share s of the slope. Example: rk 2, rs 10,
        // not bipolar give a = roundHalfUp(2 - 4.616) = -3. That overshoots the limit 0 by 3, so
        // rs becomes roundHalfUp(10 - 1.62) = 8, the centre is taken over samples 0..8, and 3 ·
        // 0.46 = 1.38 is subtracted from it.
        int a = roundHalfUp(rk - s * (rs - rk));
        int limit = (bipolar == 1 && rk >= half) ? half : 0;
        if (a < limit)
            rs = roundHalfUp(rs - (limit - a) * c);
        double g = CenterOfGravity(set, a, rs);
        if (a < limit)
            g -= (limit - a) * (1 - c);
        y = samplePoint(g, lo, hi, n);
        break;
    }
    case shapeHighestRight: {
        // This is the mirror image. An overshoot past the last sample, or past the middle for a
        // bipolar set whose kernel starts below it, moves ls right by c per sample and adds 1 - c
        // per sample to the centre.
        int a = roundHalfUp(lk + s * (lk - ls));
        int limit = (bipolar == 1 && lk < half) ? half : n - 1;
        if (a > limit)
            ls = roundHalfUp(ls + (a - limit) * c);
        double g = CenterOfGravity(set, ls, a);
        if (a > limit)
            g += (a - limit) * (1 - c);
        y = samplePoint(g, lo, hi, n);
        break;
    }
    case shapeSinglePeak:
        // A single peak takes the centre of gravity over its support only.
        y = samplePoint(CenterOfGravity(set, ls, rs), lo, hi, n);
        break;
    case shapeSingleSample:
        y = samplePoint(ls, lo, hi, n);
        break;
    case shapeConstant:
        y = avg(lo, hi);
        break;
    default:
        y = samplePoint(CenterOfGravity(set, 0, n - 1), lo, hi, n);
        break;
    }
    return bound(lo, y, hi);
}

double centerOfGravityValue(const CFuzzyDiscreteSet& set, double lo, double hi)
{
    int n = set.m_totalMembNum;
    double s = 0;
    double w = 0;
    for (int i = 0; i < n; ++i) {
        double d = sampleDegree(set, i);
        s += i * d;
        w += d;
    }
    // When no sample has weight, the result is the middle of the context.
    if (w == 0)
        return avg(lo, hi);
    return samplePoint(s / w, lo, hi, n);
}

double modifiedCOGValue(const CFuzzyDiscreteSet& set, double lo, double hi)
{
    int n = set.m_totalMembNum;
    double least = n > 0 ? sampleDegree(set, 0) : 0;
    for (int i = 1; i < n; ++i)
        if (sampleDegree(set, i) < least)
            least = sampleDegree(set, i);
    // Samples at the floor are left out. Degrees {0.2, 0.2, 0.8, 0.5} weigh only samples 2 and 3,
    // giving position 3.1 / 1.3 ≈ 2.38.
    double floor = least < 1 ? least : 1;
    double s = 0;
    double w = 0;
    for (int i = 0; i < n; ++i) {
        double d = sampleDegree(set, i);
        if (d > floor) {
            s += i * d;
            w += d;
        }
    }
    if (w == 0)
        return avg(lo, hi);
    return samplePoint(s / w, lo, hi, n);
}
