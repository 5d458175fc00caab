/*
 * Tests the parametric fuzzy sets (triangle, trapezoid, quadratic and Gaussian) on their degrees,
 * names, parameter round trips through the index-based factory, name lookup, alpha-cuts, rescaling
 * when the universe bounds move, and sampling. It then tests alpha-cut sets built from a
 * parametric set or from given cuts, their interval arithmetic and Hausdorff distance, and a set
 * defined by a function. degree() hands a single coordinate to getMembDeg as a 1-D point.
 * expectCut requires a one-interval, one-dimensional cut before comparing its bounds. Death tests
 * expect assertion failures for parameters out of order, parameters outside the universe, and
 * points outside it.
 */
#include "fuzzy/parametric_sets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "fuzzy/acut_set.h"
#include "fuzzy/discrete_set.h"
#include "fuzzy/funcdef_set.h"
#include "tests/fuzzy/assert_text.h"

namespace
{

double degree(const CFuzzySet& set, double x) { return set.getMembDeg(&x); }

// The ASSERTs return before intervalBounds is read on a cut of another shape; interval and
// dimension indices start at 1.
void expectCut(const CAlphaCut& cut, double low, double high)
{
    ASSERT_EQ(cut.m_intervalsN, 1);
    ASSERT_EQ(cut.m_dim, 1);
    EXPECT_NEAR(cut.intervalBounds(1, 1).low, low, 1e-12);
    EXPECT_NEAR(cut.intervalBounds(1, 1).high, high, 1e-12);
}

} // namespace

TEST(ParamSetShapes, DegreeTable)
{
    // Shape parameters come first, then the universe's low and high bounds.
    CFuzzyTriangSet triangle(0, 0.5, 1, 0, 1);
    CFuzzyTriangSet leftEdge(0, 0, 1, 0, 1);
    CFuzzyTrapezoidSet trapezoid(0, 0.2, 0.4, 1, 0, 1);
    // Worked degrees: at 0.1 it is 2·(0.1/0.4)² = 0.125, and at 0.3 it is 1 - 2·(0.1/0.4)² =
    // 0.875, so 0.2 and 0.8 are the 0.5 points.
    CFuzzyQuadraticSet quadratic(0, 0.2, 0.4, 0.6, 0.8, 1, 0, 1);
    // The right support equals the right equilibrium, so the degree still reads 0.5 at 0.8 but is
    // 0 beyond it.
    CFuzzyQuadraticSet flatFall(0, 0.2, 0.4, 0.6, 0.8, 0.8, 0, 1); // p4 = p5
    // Parameters are left width, left kernel, right kernel and right width. Outside the kernel the
    // degree is exp(-(x - kernel)² / width): at 0.3, 0.01/0.01 gives exp(-1); at 0, 0.16/0.01
    // gives exp(-16).
    CFuzzyGaussianSet gaussian(0.01, 0.4, 0.6, 0.04, 0, 1);
    struct Case {
        const CFuzzySet& set;
        double x, degree;
    } cases[] = {
        {triangle, 0.25, 0.5},
        {triangle, 0.5, 1},
        {triangle, 1, 0},
        {triangle, 0, 0},
        {triangle, 0.75, 0.5},
        {leftEdge, 0, 1},
        {leftEdge, 0.5, 0.5},
        {trapezoid, 0.2, 1},
        {trapezoid, 0.3, 1},
        {trapezoid, 0.4, 1},
        {trapezoid, 0.1, 0.5},
        {trapezoid, 0.7, 0.5},
        {trapezoid, 0, 0},
        {trapezoid, 1, 0},
        {quadratic, 0.2, 0.5},
        {quadratic, 0.8, 0.5},
        {quadratic, 0.1, 0.125},
        {quadratic, 0.3, 0.875},
        {quadratic, 0.4, 1},
        {quadratic, 0.5, 1},
        {quadratic, 0.6, 1},
        {quadratic, 0, 0},
        {quadratic, 1, 0},
        {quadratic, 0.7, 0.875},
        {quadratic, 0.9, 0.125},
        {flatFall, 0.8, 0.5},
        {flatFall, 0.9, 0},
        {flatFall, 0.7, 0.875},
        {gaussian, 0.3, std::exp(-1.0)},
        {gaussian, 0.8, std::exp(-1.0)},
        {gaussian, 0.5, 1},
        {gaussian, 0.4, 1},
        {gaussian, 0.6, 1},
        {gaussian, 0, std::exp(-16.0)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(degree(c.set, c.x), c.degree, 1e-12) << c.set.getName() << " at " << c.x;
}

TEST(ParamSetShapes, NamesAndParameters)
{
    CFuzzyTriangSet triangle(0.1, 0.5, 0.9, 0, 1);
    CFuzzyTrapezoidSet trapezoid(0, 0.2, 0.4, 1, 0, 1);
    CFuzzyQuadraticSet quadratic(0, 0.2, 0.4, 0.6, 0.8, 1, 0, 1);
    CFuzzyGaussianSet gaussian(0.01, 0.4, 0.6, 0.04, 0, 1);
    struct Case {
        CFuzzyParamSet& set;
        const char* name;
        int count;
        double params[6];
    } cases[] = {
        {triangle, "triang", 3, {0.1, 0.5, 0.9}},
        {trapezoid, "trapezoid", 4, {0, 0.2, 0.4, 1}},
        {quadratic, "quadratic", 6, {0, 0.2, 0.4, 0.6, 0.8, 1}},
        {gaussian, "gaussian", 4, {0.01, 0.4, 0.6, 0.04}},
    };
    for (int i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        EXPECT_STREQ(c.set.getName(), c.name);
        EXPECT_EQ(c.set.paramCnt(), c.count);
        // The name lookup returns the same index the factory takes.
        EXPECT_EQ(fsNameIndex(c.set.getName()), i);
        double out[6] = {};
        c.set.getParams(out);
        for (int j = 0; j < c.count; ++j)
            EXPECT_EQ(out[j], c.params[j]) << c.name << " " << j;

        // A set made from the bounds alone and given the parameters is the same shape.
        std::unique_ptr<CFuzzyParamSet> copy(newParamSet(i, 0, 1));
        ASSERT_TRUE(copy);
        EXPECT_STREQ(copy->getName(), c.name);
        // Prefilled with -1, so a getParams that wrote nothing would show.
        double zeros[6] = {-1, -1, -1, -1, -1, -1};
        copy->getParams(zeros);
        for (int j = 0; j < c.count; ++j)
            EXPECT_EQ(zeros[j], 0);
        copy->setParams(c.params);
        // Both sets use the same formula, so exact equality is expected; x accumulates 0.05 and
        // may stop just short of 1.
        for (double x = 0; x <= 1; x += 0.05)
            EXPECT_EQ(degree(*copy, x), degree(c.set, x));
    }
    // Only indices 0 to 3 name a shape.
    EXPECT_EQ(newParamSet(4, 0, 1), nullptr);
}

TEST(ParamSetShapes, TypeNameLookupByPrefix)
{
    EXPECT_EQ(fsNameIndex("triang"), 0);
    // A stored name that is a prefix of the argument matches, so "triangle" and "quadratic2"
    // resolve. "tri", which is shorter than any name, does not.
    EXPECT_EQ(fsNameIndex("triangle"), 0);
    EXPECT_EQ(fsNameIndex("trapezoid"), 1);
    EXPECT_EQ(fsNameIndex("quadratic2"), 2);
    EXPECT_EQ(fsNameIndex("gaussian"), 3);
    EXPECT_EQ(fsNameIndex("tri"), -1);
    EXPECT_EQ(fsNameIndex("discrete"), -1);
    EXPECT_EQ(fsNameIndex(""), -1);
}

TEST(ParamSetCuts, QuadraticTriangleTrapezoidGaussian)
{
    CFuzzyQuadraticSet quadratic(0, 0.2, 0.4, 0.6, 0.8, 1, 0, 1);
    expectCut(quadratic.getACut(0.5), 0.2, 0.8);
    expectCut(quadratic.getACut(1), 0.4, 0.6);
    expectCut(quadratic.getACut(0), 0, 1);
    // At level 0.125 the cut ends where the degree is 0.125: at 0.1 and 0.9.
    expectCut(quadratic.getACut(0.125), 0.1, 0.9);
    expectCut(quadratic.getACut(0.875), 0.3, 0.7);

    CFuzzyTriangSet triangle(0, 0.5, 1, 0, 1);
    expectCut(triangle.getACut(0.5), 0.25, 0.75);
    // A single-point kernel gives a degenerate interval.
    expectCut(triangle.getACut(1), 0.5, 0.5);
    CFuzzyTrapezoidSet trapezoid(0, 0.2, 0.4, 1, 0, 1);
    expectCut(trapezoid.getACut(0.5), 0.1, 0.7);
    CFuzzyGaussianSet gaussian(0.01, 0.4, 0.6, 0.04, 0, 1);
    // The expected cut is the kernel [0.4, 0.6] at both levels.
    expectCut(gaussian.getACut(0.1), 0.4, 0.6);
    expectCut(gaussian.getACut(0.9), 0.4, 0.6);
}

TEST(ParamSetCuts, CutEndsHaveTheLevelAsDegree)
{
    CFuzzyQuadraticSet quadratic(0.1, 0.25, 0.3, 0.5, 0.6, 0.95, 0, 1);
    // Levels 0.05, 0.15, … 0.95: each cut end evaluated back through the set must give its level.
    for (double level = 0.05; level < 1; level += 0.1) {
        CAlphaCut cut = quadratic.getACut(level);
        EXPECT_NEAR(degree(quadratic, cut.intervalBounds(1, 1).low), level, 1e-12);
        EXPECT_NEAR(degree(quadratic, cut.intervalBounds(1, 1).high), level, 1e-12);
    }
}

TEST(ParamSetUniverse, ChangeBoundsCarriesParameters)
{
    CFuzzyTriangSet triangle(0, 0.5, 1, 0, 1);
    // The parameters scale with the universe. [0, 1] to [0, 2] doubles each one, so the kernel 0.5
    // moves to 1.
    triangle.changeHighUniv(2);
    EXPECT_EQ(triangle.getLowUniv(), 0);
    EXPECT_EQ(triangle.getHighUniv(), 2);
    EXPECT_EQ(triangle.m_leftSupp, 0);
    EXPECT_EQ(triangle.m_kernel, 1);
    EXPECT_EQ(triangle.m_rightSupp, 2);

    CFuzzyTrapezoidSet trapezoid(0, 0.2, 0.4, 1, 0, 1);
    // Mapping [0, 1] onto [-1, 1] sends x to -1 + 2x: 0.2 → -0.6, 0.4 → -0.2, 1 → 1.
    trapezoid.changeLowUniv(-1);
    EXPECT_EQ(trapezoid.getLowUniv(), -1);
    EXPECT_NEAR(trapezoid.m_leftSupp, -1, 1e-12);
    EXPECT_NEAR(trapezoid.m_leftKernel, -0.6, 1e-12);
    EXPECT_NEAR(trapezoid.m_rightKernel, -0.2, 1e-12);
    EXPECT_NEAR(trapezoid.m_rightSupp, 1, 1e-12);

    CFuzzyQuadraticSet quadratic(0, 0.2, 0.4, 0.6, 0.8, 1, 0, 1);
    quadratic.changeHighUniv(10);
    double p[6];
    quadratic.getParams(p);
    const double expected[6] = {0, 2, 4, 6, 8, 10};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(p[i], expected[i], 1e-12);
    // 1 on the new scale is 0.1 on the old one, where the degree was 0.125.
    EXPECT_NEAR(degree(quadratic, 1), 0.125, 1e-12);

    // The Gaussian's kernels move; its widths scale by the ratio itself.
    CFuzzyGaussianSet gaussian(0.01, 0.4, 0.6, 0.04, 0, 1);
    gaussian.changeHighUniv(2);
    EXPECT_NEAR(gaussian.m_leftKernel, 0.8, 1e-12);
    EXPECT_NEAR(gaussian.m_rightKernel, 1.2, 1e-12);
    EXPECT_NEAR(gaussian.m_leftWidth, 0.02, 1e-12);
    EXPECT_NEAR(gaussian.m_rightWidth, 0.08, 1e-12);
    gaussian.changeLowUniv(1);
    // [0, 2] becomes [1, 2], a factor of 0.5: the kernel 0.8 → 1 + 0.4 = 1.4, and the widths halve
    // back to 0.01 and 0.04.
    EXPECT_NEAR(gaussian.m_leftKernel, 1.4, 1e-12);
    EXPECT_NEAR(gaussian.m_rightKernel, 1.6, 1e-12);
    EXPECT_NEAR(gaussian.m_leftWidth, 0.01, 1e-12);
    EXPECT_NEAR(gaussian.m_rightWidth, 0.04, 1e-12);
}

TEST(ParamSetUniverse, SamplingGivesTheDegrees)
{
    CFuzzyTriangSet triangle(0, 0.5, 1, 0, 1);
    int n = 5;
    // Five samples at 0, 0.25, 0.5, 0.75 and 1 read the triangle's degrees there.
    std::unique_ptr<CFuzzyDiscreteSet> discrete(triangle.getDiscretization(&n));
    const double expected[5] = {0, 0.5, 1, 0.5, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(discrete->m_membDeg[i], expected[i], 1e-12);
}

TEST(ParamSetDeath, ConstructorsAndMembershipAssert)
{
    EXPECT_DEATH(CFuzzyTriangSet(0.6, 0.5, 1, 0, 1),
                 assertion_text("leftSupp <= kernel && kernel <= rightSupp"));
    EXPECT_DEATH(CFuzzyTriangSet(0, 0.5, 1.5, 0, 1),
                 assertion_text("univLow <= leftSupp && univHigh >= rightSupp"));
    EXPECT_DEATH(
        CFuzzyTrapezoidSet(0, 0.5, 0.4, 1, 0, 1),
        assertion_text("leftSupp <= leftKernel && leftKernel <= rightKernel && rightKernel <= rightSupp"));
    EXPECT_DEATH(CFuzzyTrapezoidSet(-1, 0.2, 0.4, 1, 0, 1),
                 assertion_text("univLow <= leftSupp && univHigh >= rightSupp"));
    EXPECT_DEATH(
        CFuzzyQuadraticSet(0, 0.3, 0.2, 0.6, 0.8, 1, 0, 1),
        assertion_text("leftSupp <= leftEquilib && leftEquilib <= leftKernel && leftKernel <= rightKernel "
                       "&& rightKernel <= rightEquilib && rightEquilib <= rightSupp"));
    EXPECT_DEATH(CFuzzyQuadraticSet(0, 0.2, 0.4, 0.6, 0.8, 2, 0, 1),
                 assertion_text("univLow <= leftSupp && univHigh >= rightSupp"));
    const char* outside = "m_universe->m_bounds->low <= *member && *member <= m_universe->m_bounds->high";
    CFuzzyTriangSet triangle(0, 0.5, 1, 0, 1);
    CFuzzyGaussianSet gaussian(0.01, 0.4, 0.6, 0.04, 0, 1);
    // Points just outside either bound, or a NaN that fails both comparisons, trip the membership
    // assertion.
    EXPECT_DEATH(degree(triangle, 1.01), assertion_text(outside));
    EXPECT_DEATH(degree(gaussian, -0.01), assertion_text(outside));
    EXPECT_DEATH(degree(gaussian, std::nan("")), assertion_text(outside));
}

TEST(ACutSet, LevelsCutsAndMembership)
{
    CFuzzyTriangSet triangle(0, 0.5, 1, 0, 1);
    // With no levels given, 4 cuts are taken at the evenly spaced levels i/4.
    std::unique_ptr<CFuzzyACutSet> cuts(getFuzzyACutSet(triangle, 4, nullptr));
    EXPECT_STREQ(cuts->getName(), "alfacut");
    ASSERT_EQ(cuts->m_aCutsN, 4);
    const double levels[4] = {0.25, 0.5, 0.75, 1};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(cuts->m_levels[i], levels[i]);
    // getACutI counts from 1, so 2 is the level-0.5 cut.
    expectCut(cuts->getACutI(2), 0.25, 0.75);
    EXPECT_EQ(cuts->getLowUniv(), 0);
    EXPECT_EQ(cuts->getHighUniv(), 1);
    EXPECT_EQ(cuts->isConvex(), 1);
    EXPECT_EQ(cuts->isConsistent(), 1);

    // The degree is the level of the last cut that holds the point.
    EXPECT_EQ(degree(*cuts, 0.5), 1);
    // The triangle's degree at 0.3 is 0.6. The 0.5 cut [0.25, 0.75] holds 0.3, but the 0.75 cut
    // [0.375, 0.625] does not.
    EXPECT_EQ(degree(*cuts, 0.3), 0.5);
    EXPECT_EQ(degree(*cuts, 0.1), 0);
    // 0.125 is the end of the 0.25 cut and counts as inside it.
    EXPECT_EQ(degree(*cuts, 0.125), 0.25);
    // Below the lowest level the cut is empty; between levels the lower one's.
    EXPECT_EQ(cuts->getACut(0.1).isEmpty(), 1);
    expectCut(cuts->getACut(0.6), 0.25, 0.75);
    expectCut(cuts->getACut(2), 0.5, 0.5);

    const double given[2] = {0.3, 0.9};
    std::unique_ptr<CFuzzyACutSet> two(getFuzzyACutSet(triangle, 2, given));
    EXPECT_EQ(two->m_levels[0], 0.3);
    // The triangle reaches 0.9 at 0.45 and 0.55.
    expectCut(two->m_cuts[1], 0.45, 0.55);
}

TEST(ACutSet, DefaultsCopyAndConsistency)
{
    // With neither levels nor cuts, the levels default to 0.5 and 1 and every cut is empty, so
    // every degree is 0.
    CFuzzyACutSet empty(2, nullptr, nullptr, 0, 1);
    EXPECT_EQ(empty.m_levels[0], 0.5);
    EXPECT_EQ(empty.m_levels[1], 1);
    EXPECT_EQ(empty.m_cuts[0].isEmpty(), 1);
    EXPECT_EQ(degree(empty, 0.5), 0);

    const double levels[2] = {0.5, 1};
    CAlphaCut widerTop[2] = {CAlphaCut(0.2, 0.4), CAlphaCut(0.1, 0.5)};
    // The higher level has the wider cut, so the cuts are not nested.
    CFuzzyACutSet inconsistent(2, levels, widerTop, 0, 1);
    EXPECT_EQ(inconsistent.isConsistent(), 0);

    // Two intervals in one dimension; intervalBounds takes (interval, dimension).
    CAlphaCut split(2, 1);
    split.intervalBounds(1, 1) = {0.1, 0.2};
    split.intervalBounds(2, 1) = {0.6, 0.7};
    CAlphaCut twoBoxes[2] = {split, CAlphaCut(0.6, 0.65)};
    CFuzzyACutSet nonConvex(2, levels, twoBoxes, 0, 1);
    EXPECT_EQ(nonConvex.isConvex(), 0);
    // 0.65 is the right end of the top cut, which counts as inside, so the degree is 1.
    EXPECT_EQ(degree(nonConvex, 0.65), 1);
    EXPECT_EQ(degree(nonConvex, 0.15), 0.5);

    // The copy is deep: overwriting the original's cut leaves the copy's degrees alone, and the
    // universe is a separate object.
    CFuzzyACutSet copy(nonConvex);
    nonConvex.m_cuts[0] = CAlphaCut(1, 1);
    EXPECT_EQ(degree(copy, 0.15), 0.5);
    EXPECT_NE(copy.m_universe, nonConvex.m_universe);
}

TEST(ACutSet, ArithmeticAndDistance)
{
    const double levels[2] = {0.5, 1};
    CAlphaCut a[2] = {CAlphaCut(1.0, 2.0), CAlphaCut(1.5, 1.5)};
    CAlphaCut b[2] = {CAlphaCut(-3.0, 4.0), CAlphaCut(4.0, 8.0)};
    CFuzzyACutSet sa(2, levels, a, 0, 10), sb(2, levels, b, -5, 10);
    // Interval sums per level: [1, 2] + [-3, 4] = [-2, 6] and [1.5, 1.5] + [4, 8] = [5.5, 9.5].
    // The result's universe is [0, 1], not either operand's.
    CFuzzyACutSet sum = sa + sb;
    expectCut(sum.m_cuts[0], -2, 6);
    expectCut(sum.m_cuts[1], 5.5, 9.5);
    EXPECT_EQ(sum.getLowUniv(), 0);
    EXPECT_EQ(sum.getHighUniv(), 1);
    EXPECT_EQ(sum.m_levels[1], 1);
    // [1, 2] - [-3, 4] = [1 - 4, 2 + 3]. For the product the end products -3, 4, -6 and 8 bound
    // the result at [-6, 8].
    expectCut((sa - sb).m_cuts[0], -3, 5);
    expectCut((sa * sb).m_cuts[0], -6, 8);
    CAlphaCut c[2] = {CAlphaCut(2.0, 4.0), CAlphaCut(4.0, 8.0)};
    CFuzzyACutSet sc(2, levels, c, 0, 10);
    CFuzzyACutSet quotient = sa / sc;
    // [1, 2] / [2, 4] = [1/4, 2/2]; [1.5, 1.5] / [4, 8] = [1.5/8, 1.5/4].
    expectCut(quotient.m_cuts[0], 0.25, 1);
    expectCut(quotient.m_cuts[1], 1.5 / 8, 1.5 / 4);
    // Per level: 4 at 0.5 (|1 - (-3)|), 6.5 at 1 (|1.5 - 8|); the largest counts.
    EXPECT_EQ(haussdorffMetric(sa, sb), 6.5);
    EXPECT_EQ(haussdorffMetric(sa, sa), 0);

    CFuzzyACutSet three(3, nullptr, nullptr, 0, 1);
    // Operands with different numbers of cuts are refused.
    EXPECT_DEATH(sa + three, assertion_text("fS1.m_aCutsN == fS2.m_aCutsN"));
    EXPECT_DEATH(haussdorffMetric(sa, three), assertion_text("fS1.m_aCutsN == fS2.m_aCutsN"));
    double x = 0.5;
    // Passing a nonzero interpolation flag to getMembDegP trips an assertion.
    EXPECT_DEATH(sa.getMembDegP(&x, 1), assertion_text("interpolation == 0"));
}

namespace
{
// 4x(1 - x): 0 at both ends, 0.75 at 0.25 and 1 at 0.5.
double bump(const double* point) { return point[0] * (1 - point[0]) * 4; }
} // namespace

TEST(FuncDefSet, DegreesFromTheFunction)
{
    CUniverse universe(0, 1, 1);
    CFuzzyFuncDefSet set(bump, universe);
    EXPECT_STREQ(set.getName(), "funcdef");
    EXPECT_EQ(degree(set, 0.5), 1);
    EXPECT_EQ(degree(set, 0.25), 0.75);
    // The expected level-0.3 cut is the whole universe [0, 1].
    expectCut(set.getACut(0.3), 0, 1);
    // The set keeps its own copy of the universe.
    EXPECT_NE(set.m_universe, &universe);
    int n = 3;
    // Three samples land at 0, 0.5 and 1; the middle one is the peak.
    std::unique_ptr<CFuzzyDiscreteSet> discrete(set.getDiscretization(&n));
    EXPECT_EQ(discrete->m_membDeg[1], 1);

    CUniverse plane(0, 1, 2);
    CFuzzyFuncDefSet flat(bump, plane);
    // Cuts are only taken on one-dimensional universes.
    EXPECT_DEATH(flat.getACut(0.5), assertion_text("m_universe->m_dim == 1"));
}
