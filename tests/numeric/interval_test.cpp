/*
 * Checks Interval, a closed range of doubles with clamping, ordering and random draws, and
 * DomainBox, a list of intervals that acts on vectors coordinate by coordinate. Random checks seed
 * std::srand first so that the draws repeat.
 */
#include "numeric/interval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

using wexal::math::DomainBox;
using wexal::math::Interval;

TEST(Interval, WorkedExample)
{
    const Interval i(1, 3);
    EXPECT_EQ(i.width(), 2);
    // (2 − 1) / width 2 = 0.5.
    EXPECT_EQ(i.relative(2), 0.5);
    // bound clamps to the nearer end: 7 goes to 3 and −7 goes to 1.
    EXPECT_EQ(i.bound(7), 3);
    EXPECT_EQ(i.bound(-7), 1);
    std::ostringstream os;
    os << i;
    EXPECT_EQ(os.str(), "<1; 3>");
}

TEST(Interval, ContainsBothEndsButNotNaN)
{
    const Interval i(1, 3);
    EXPECT_TRUE(i.contains(1));
    EXPECT_TRUE(i.contains(3));
    EXPECT_FALSE(i.contains(3.0000001));
    EXPECT_FALSE(i.contains(std::numeric_limits<double>::quiet_NaN()));
    // NaN is neither contained nor clamped; bound passes it through.
    EXPECT_TRUE(std::isnan(i.bound(std::numeric_limits<double>::quiet_NaN())));
}

TEST(Interval, OrdersByLowerEndOnly)
{
    // Only lower ends are compared, so <0; 10> sorts first and equal lower ends are never less.
    EXPECT_TRUE(Interval(0, 10) < Interval(1, 2));
    EXPECT_FALSE(Interval(1, 2) < Interval(0, 10));
    EXPECT_FALSE(Interval(1, 2) < Interval(1, 5));
}

TEST(Interval, RandomValueCoversTheInterval)
{
    std::srand(3);
    const Interval i(-2, 6);
    double lo = 6, hi = -2;
    for (int k = 0; k < 5000; ++k) {
        const double v = i.randomValue();
        ASSERT_TRUE(i.contains(v)) << v;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // With 5000 draws over a width of 8, both ends should be approached to within 0.1.
    EXPECT_LT(lo, -1.9);
    EXPECT_GT(hi, 5.9);
}

TEST(DomainBox, ContainsBoundsAndDraws)
{
    DomainBox box;
    box.addDimension(Interval(0, 1));
    box.addDimension(Interval(10, 20));
    EXPECT_EQ(box.dimension(), 2u);
    EXPECT_TRUE(box.containsVector({0.5, 20}));
    EXPECT_FALSE(box.containsVector({0.5, 21}));
    // Each coordinate is clamped to its own interval: −1 goes to 0 and 15 stays; 2 goes to 1 and 5
    // goes to 10.
    EXPECT_EQ(box.bound({-1, 15}), (doubleVector{0, 15}));
    EXPECT_EQ(box.bound({2, 5}), (doubleVector{1, 10}));
    std::srand(1);
    for (int k = 0; k < 100; ++k)
        ASSERT_TRUE(box.containsVector(box.randomVector()));
}

TEST(DomainBox, OtherDimensionThrows)
{
    DomainBox box;
    box.addDimension(Interval(0, 1));
    // Against a one-dimensional box, both a shorter and a longer vector raise domain_error from
    // containsVector and from bound.
    for (const doubleVector& v : {doubleVector{}, doubleVector{1, 2}}) {
        try {
            box.containsVector(v);
            ADD_FAILURE() << "containsVector accepted " << v.size();
        } catch (const std::domain_error& e) {
            EXPECT_STREQ(e.what(), "Vector has different dimension.");
        }
        EXPECT_THROW(box.bound(v), std::domain_error);
    }
}
