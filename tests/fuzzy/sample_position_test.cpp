// Where a value falls on a sample grid, also at the ends of the doubles: the
// position of x on n samples over [low, high] must not overflow to infinity or
// become NaN, and a set's degree at a point must not depend on the scale of
// its universe.

#include "fuzzy/sample_position.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

#include "fuzzy/discrete_set.h"
#include "fuzzy/universe.h"

namespace
{
const double big = std::numeric_limits<double>::max();
const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();
} // namespace

TEST(SamplePosition, OrdinaryAndExtremeScales)
{
    struct Case {
        double x, low, high;
        int n;
        double position;
    } cases[] = {
        {0.5, 0, 1, 301, 150},
        {2.5, 0, 10, 11, 2.5},
        {-5, -10, 10, 21, 5},
        // x - low times n - 1 passes the largest double.
        {1e306, 0, 1e306, 301, 300},
        {0.5e306, 0, 1e306, 301, 150},
        // The width itself passes it.
        {0, -1e308, 1e308, 301, 150},
        {big, -big, big, 301, 300},
        {-big, -big, big, 301, 0},
        {big / 2, -big, big, 5, 3},
        // Outside the grid: clamped to its ends.
        {-1, 0, 1, 301, 0},
        {2, 0, 1, 301, 300},
        {big, 0, 1, 301, 300},
        {-big, 0, 1, 301, 0},
        {inf, 0, 1, 11, 10},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(sample_position(c.x, c.low, c.high, c.n), c.position)
            << c.x << " on [" << c.low << ", " << c.high << "] of " << c.n;
}

TEST(SamplePosition, NearTheLowEndOfAnOverflowingWidth)
{
    // x - low times 300 is finite here, the width is not: dividing by an
    // infinite width would put the value on sample 0.
    const double low = -big;
    const double x = low + 5e305;
    EXPECT_NEAR(sample_position(x, low, big, 301), (x / 2 - low / 2) / big * 300, 1e-12);
    EXPECT_GT(sample_position(x, low, big, 301), 0.4);
}

TEST(GridPoint, SamplePointsAtOrdinaryAndExtremeScales)
{
    struct Case {
        double low, high, k, d, point;
    } cases[] = {
        {0, 10, 3, 10, 3},
        {-10, 10, 15, 20, 5},
        {0, 1e306, 300, 300, 1e306},
        {0, 1e306, 150, 300, 0.5e306},
        {-big, big, 0, 300, -big},
        {-big, big, 150, 300, 0},
        {-big, big, 225, 300, big / 2},
        {-big, big, 300, 300, big},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(grid_point(c.low, c.high, c.k, c.d), c.point)
            << c.k << "/" << c.d << " of [" << c.low << ", " << c.high << "]";
}

TEST(GridPoint, PositionOfEverySamplePointIsItsIndex)
{
    struct Context {
        double low, high;
    } contexts[] = {{0, 1}, {-3, 7}, {0, 1e306}, {1e300, 1e307}, {-big, big}};
    for (const Context& c : contexts)
        for (int k = 0; k <= 300; ++k)
            EXPECT_NEAR(grid_position(grid_point(c.low, c.high, k, 300), c.low, c.high, 301), k, 1e-9)
                << k << " on [" << c.low << ", " << c.high << "]";
}

TEST(SamplePosition, NotANumberIsRefused)
{
    struct Case {
        double x, low, high;
    } cases[] = {{nan, 0, 1}, {1, 1, 1}, {0, nan, 1}, {inf, -inf, inf}};
    for (const Case& c : cases)
        EXPECT_THROW(sample_position(c.x, c.low, c.high, 301), std::domain_error) << c.x;
}

TEST(DiscreteSetScale, OneDimensionalDegreesDoNotDependOnTheUniverse)
{
    // A ramp over 301 samples: the degree is the relative place in the
    // universe.
    std::vector<double> ramp(301);
    for (int i = 0; i < 301; ++i)
        ramp[i] = i / 300.0;
    struct Universe {
        double low, high;
    } universes[] = {{0, 3}, {0, 1e306}, {1e300, 1e307}, {-1e308, 1e308}, {-big, big}};
    const double places[] = {0, 0.25, 1.0 / 3, 0.5, 0.999, 1};
    for (const Universe& u : universes) {
        CFuzzyDiscreteSet set(301, ramp.data(), u.low, u.high);
        for (double place : places) {
            // low + place * (high - low) without overflowing the width.
            const double half = place * (u.high / 2 - u.low / 2);
            const double x = place == 1 ? u.high : u.low + half + half;
            EXPECT_NEAR(set.getMembDeg(&x), place, 1e-12)
                << place << " of [" << u.low << ", " << u.high << "]";
        }
    }
}

TEST(DiscreteSetScale, SeveralDimensionsTakeTheNearestSampleAtAnyScale)
{
    int counts[] = {3, 2};
    const double degrees[] = {0, 0.1, 0.2, 0.3, 0.4, 0.5};
    struct Case {
        double x, y, degree;
    } cases[] = {{0, 0, 0}, {0.24, 0.49, 0}, {0.26, 0.51, 0.4}, {1, 1, 0.5}, {0.74, 0, 0.1}};
    for (double scale : {1.0, 1e306, big}) {
        CUniverse universe(-scale, scale, 2);
        CFuzzyDiscreteSet set(counts, degrees, universe);
        for (const Case& c : cases) {
            // The place in [0, 1] mapped onto [-scale, scale].
            const double point[] = {(2 * c.x - 1) * scale, (2 * c.y - 1) * scale};
            EXPECT_EQ(set.getMembDeg(point), c.degree) << c.x << ", " << c.y << " at scale " << scale;
        }
    }
}
