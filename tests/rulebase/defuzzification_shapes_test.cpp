#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fuzzy/compressed_set.h"
#include "fuzzy/discrete_set.h"
#include "rulebase/defuzzification_methods.h"

namespace
{

// Sets of 301 samples on [0, 300]: sample i lies at i.
const int samples = 301;

std::vector<double> degreesBy(const std::function<double(int)>& f)
{
    std::vector<double> d(samples);
    for (int i = 0; i < samples; ++i)
        d[i] = f(i);
    return d;
}

// Linear from 0 at a to 1 at b (either order), 0 beyond a, 1 beyond b.
double ramp(int i, int a, int b)
{
    double t = static_cast<double>(i - a) / (b - a);
    return t < 0 ? 0 : t > 1 ? 1 : t;
}

std::vector<double> zeros() { return std::vector<double>(samples, 0.0); }
std::vector<double> constant() { return std::vector<double>(samples, 0.3); }
std::vector<double> kernel40to60()
{
    return degreesBy([](int i) { return i <= 50 ? ramp(i, 20, 40) : ramp(i, 80, 60); });
}
std::vector<double> single77()
{
    std::vector<double> d = zeros();
    d[77] = 0.7;
    return d;
}
std::vector<double> single77OverFloor()
{
    std::vector<double> d(samples, 0.2);
    d[77] = 0.9;
    return d;
}
std::vector<double> fourOnesOverHalf()
{
    std::vector<double> d(samples, 0.5);
    for (int i : {10, 20, 30, 40})
        d[i] = 1;
    return d;
}
// What logical deduction leaves for a "small"-like succedent: maximal from
// the lower end to 50, then falling to the floor.
std::vector<double> smallLike()
{
    return degreesBy([](int i) { return 0.4 + 0.6 * ramp(i, 100, 50); });
}
std::vector<double> bigLike()
{
    return degreesBy([](int i) { return 0.4 + 0.6 * ramp(i, 200, 250); });
}
// Maximal at the middle sample and on to 170, constant on the whole left half.
std::vector<double> middleFlatLeft()
{
    return degreesBy([](int i) { return i < 150 ? 0.4 : ramp(i, 200, 170); });
}
// Its mirror: maximal from 130 to the middle, constant on the right half.
std::vector<double> middleFlatRight()
{
    return degreesBy([](int i) { return i > 150 ? 0.4 : ramp(i, 100, 130); });
}
// Highest at 0, but rising again before it falls off.
std::vector<double> leftWithBump()
{
    return degreesBy([](int i) { return i < 20 ? 1 - ramp(i, 0, 20) * 0.5 : i < 40 ? 0.8 : 0.1; });
}

CFuzzyDiscreteSet setOf(const std::vector<double>& d) { return CFuzzyDiscreteSet(samples, d.data(), 0, 300); }

struct ShapeCase {
    const char* name;
    std::vector<double> degrees;
    int bipolar;
    int simpleShape;
    int fullShape;
    double simpleValue; // SimpDefuzDMRC on [0, 300]
};

} // namespace

TEST(DefuzzShape, TableOnThreeHundred)
{
    const ShapeCase cases[] = {
        {"all zero", zeros(), 0, shapeConstant, shapeConstant, 150},
        {"constant", constant(), 0, shapeConstant, shapeConstant, 150},
        {"kernel 40..60", kernel40to60(), 0, shapeSinglePeak, shapeSinglePeak, 50},
        {"single sample at 77", single77(), 0, shapeSingleSample, shapeSingleSample, 77},
        {"single sample over a floor", single77OverFloor(), 0, shapeSingleSample, shapeSingleSample, 77},
        // Maxima 10, 20, 30, 40: the upper middle one.
        {"four ones over 0.5", fourOnesOverHalf(), 0, shapeOther, shapeOther, 30},
        {"small-like", smallLike(), 0, shapeHighestLeft, shapeHighestLeft, 50},
        {"big-like", bigLike(), 0, shapeHighestRight, shapeHighestRight, 250},
        {"highest left with a bump", leftWithBump(), 0, shapeHighestLeft, shapeOther, 0},
        // The middle sample of a bipolar context counts as an end.
        {"bipolar, flat left half", middleFlatLeft(), 1, shapeHighestLeft, shapeSinglePeak, 170},
        {"not bipolar, flat left half", middleFlatLeft(), 0, shapeSinglePeak, shapeSinglePeak, 160},
        {"bipolar, flat right half", middleFlatRight(), 1, shapeHighestRight, shapeSinglePeak, 130},
        {"not bipolar, flat right half", middleFlatRight(), 0, shapeSinglePeak, shapeSinglePeak, 140},
        {"bipolar, kernel 40..60", kernel40to60(), 1, shapeSinglePeak, shapeSinglePeak, 50},
    };
    for (const ShapeCase& c : cases) {
        CFuzzyDiscreteSet set = setOf(c.degrees);
        int ls, rs, lk, rk;
        EXPECT_EQ(findFSTypeForSimpleDEE(set, c.bipolar, ls, rs, lk, rk), c.simpleShape) << c.name;
        EXPECT_EQ(findFSType(set, c.bipolar, ls, rs, lk, rk), c.fullShape) << c.name;
        EXPECT_NEAR(simpleDEEValue(set, 0, 300, c.bipolar, false), c.simpleValue, 1e-9) << c.name;
        // A compressed set reads as its full grid.
        if (set.getRightSuppI() != -1) {
            CCompressedFuzzyDiscreteSet compressed(set);
            EXPECT_EQ(findFSTypeForSimpleDEE(compressed, c.bipolar, ls, rs, lk, rk), c.simpleShape) << c.name;
            EXPECT_EQ(simpleDEEValue(compressed, 0, 300, c.bipolar, false),
                      simpleDEEValue(set, 0, 300, c.bipolar, false))
                << c.name;
        }
    }
}

TEST(DefuzzShape, SupportAndKernelIndexes)
{
    struct Case {
        const char* name;
        std::vector<double> degrees;
        int ls, rs, lk, rk;
    };
    const Case cases[] = {
        {"kernel 40..60", kernel40to60(), 21, 79, 40, 60},
        {"single sample", single77(), 77, 77, 77, 77},
        {"four ones", fourOnesOverHalf(), 10, 40, 10, 40},
        {"small-like", smallLike(), 0, 99, 0, 50},
        {"all zero", zeros(), 0, 300, 0, 300},
    };
    for (const Case& c : cases) {
        CFuzzyDiscreteSet set = setOf(c.degrees);
        int ls = -7, rs = -7, lk = -7, rk = -7;
        findFSTypeForSimpleDEE(set, 0, ls, rs, lk, rk);
        EXPECT_EQ(ls, c.ls) << c.name;
        EXPECT_EQ(rs, c.rs) << c.name;
        EXPECT_EQ(lk, c.lk) << c.name;
        EXPECT_EQ(rk, c.rk) << c.name;
    }
}

TEST(DefuzzShape, ValuesOfTheOtherMethods)
{
    // Four ones over 0.5: every sample weighs 0.5 and the four maxima 0.5
    // more, so S = 0.5 * (0 + ... + 300) + 0.5 * 100 = 22625 and
    // W = 0.5 * 301 + 2 = 152.5; above the floor only the four maxima count.
    CFuzzyDiscreteSet four = setOf(fourOnesOverHalf());
    EXPECT_NEAR(centerOfGravityValue(four, 0, 300), 22625 / 152.5, 1e-9);
    EXPECT_NEAR(modifiedCOGValue(four, 0, 300), 25, 1e-9);
    EXPECT_NEAR(MeanOfMaxima(four, 0, 300, samples), 30, 1e-9);
    EXPECT_NEAR(DEEValue(four, 0, 300, 0), 22625 / 152.5, 1e-9);
    EXPECT_NEAR(simpleDEEValue(four, 0, 300, 0, true), 22625 / 152.5, 1e-9);

    // All zero and constant: the middle, from every method (a constant set
    // has no sample above its floor).
    for (const std::vector<double>& d : {zeros(), constant()}) {
        CFuzzyDiscreteSet set = setOf(d);
        EXPECT_DOUBLE_EQ(simpleDEEValue(set, 0, 300, 0, false), 150);
        EXPECT_DOUBLE_EQ(simpleDEEValue(set, 0, 300, 0, true), 150);
        EXPECT_DOUBLE_EQ(DEEValue(set, 0, 300, 0), 150);
        EXPECT_DOUBLE_EQ(modifiedCOGValue(set, 0, 300), 150);
    }
    EXPECT_DOUBLE_EQ(centerOfGravityValue(setOf(zeros()), 0, 300), 150);
    EXPECT_NEAR(centerOfGravityValue(setOf(constant()), 0, 300), 150, 1e-9);

    // Symmetric about 50.
    CFuzzyDiscreteSet peak = setOf(kernel40to60());
    EXPECT_NEAR(DEEValue(peak, 0, 300, 0), 50, 1e-9);
    EXPECT_NEAR(simpleDEEValue(peak, 0, 300, 0, true), 50, 1e-9);
    EXPECT_NEAR(centerOfGravityValue(peak, 0, 300), 50, 1e-9);

    // The context scales the sample positions: the kernel middle of
    // [-150, 150] lies at 50 - 150.
    EXPECT_NEAR(simpleDEEValue(peak, -150, 150, 0, false), -100, 1e-9);
}

TEST(DefuzzShape, FullMethodAtTheEnds)
{
    // Rising from 290 to 1 at 300: ls 291, lk 300, so a = R(300 + 0.577 * 9)
    // = 305 passes the end by 5; ls moves to R(291 + 5 * 0.54) = 294, and the
    // centre of gravity of 294..300 (degrees 0.4 .. 1) is 1458.1 / 4.9, to
    // which 5 * 0.46 is added.
    CFuzzyDiscreteSet right = setOf(degreesBy([](int i) { return ramp(i, 290, 300); }));
    EXPECT_NEAR(DEEValue(right, 0, 300, 0), 1458.1 / 4.9 + 2.3, 1e-9);
    // Its mirror: 1 at 0 falling to 0 at 10; a = R(-0.577 * 9) = -5, rs moves
    // to R(9 - 2.7) = 6, the centre of 0..6 is 11.9 / 4.9, less 2.3.
    CFuzzyDiscreteSet left = setOf(degreesBy([](int i) { return ramp(i, 10, 0); }));
    EXPECT_NEAR(DEEValue(left, 0, 300, 0), 11.9 / 4.9 - 2.3, 1e-9);
    // Short of the end: 0.5, 1, 1 at 298..300, a = R(299.577) = 300, the
    // centre of 298..300.
    std::vector<double> d = zeros();
    d[298] = 0.5;
    d[299] = d[300] = 1;
    EXPECT_NEAR(DEEValue(setOf(d), 0, 300, 0), 748 / 2.5, 1e-9);
}

TEST(DefuzzShape, Helpers)
{
    CFuzzyDiscreteSet peak = setOf(kernel40to60());
    EXPECT_TRUE(isNonDecreasing(peak, 0, 60));
    EXPECT_FALSE(isNonDecreasing(peak, 0, 61));
    EXPECT_TRUE(isNonIncreasing(peak, 40, 300));
    EXPECT_FALSE(isNonIncreasing(peak, 39, 300));
    EXPECT_TRUE(isConstant(peak, 40, 60));
    EXPECT_FALSE(isConstant(peak, 40, 61));
    EXPECT_TRUE(isConstant(peak, 100, 300));
    // Empty ranges.
    EXPECT_TRUE(isNonDecreasing(peak, 70, 69));
    EXPECT_TRUE(isNonIncreasing(peak, 30, 29));
    EXPECT_TRUE(isConstant(peak, 30, 30));

    // Weighing nothing: the integer middle of the unclamped bounds.
    CFuzzyDiscreteSet none = setOf(zeros());
    EXPECT_DOUBLE_EQ(CenterOfGravity(none, 3, 8), 5);
    EXPECT_DOUBLE_EQ(CenterOfGravity(none, -5, 8), 1);
    EXPECT_DOUBLE_EQ(CenterOfGravity(none, 290, 313), 301);
    // Bounds outside the grid are clamped for the sums.
    EXPECT_NEAR(CenterOfGravity(peak, -20, 400), 50, 1e-9);
    std::vector<double> two = zeros();
    two[10] = 1;
    two[20] = 3;
    EXPECT_DOUBLE_EQ(CenterOfGravity(setOf(two), 0, 300), 17.5);
    EXPECT_DOUBLE_EQ(CenterOfGravity(setOf(two), 15, 300), 20);
}

TEST(DefuzzShape, MeanOfMaximaTakesTheUpperMiddle)
{
    struct Case {
        std::vector<int> maxima;
        double expected;
    };
    const Case cases[] = {{{10}, 10}, {{10, 20}, 20}, {{10, 20, 30}, 20}, {{10, 20, 30, 40}, 30}};
    for (const Case& c : cases) {
        std::vector<double> d(samples, 0.2);
        for (int i : c.maxima)
            d[i] = 0.9;
        EXPECT_DOUBLE_EQ(MeanOfMaxima(setOf(d), 0, 300, samples), c.expected);
        EXPECT_DOUBLE_EQ(MeanOfMaxima(setOf(d), 0, 600, samples), 2 * c.expected);
    }
    // Every sample maximal, even all zero: 151 of 301.
    EXPECT_DOUBLE_EQ(MeanOfMaxima(setOf(zeros()), 0, 300, samples), 150);
}
