/*
 * Checks the numeric constants and small helpers: clamping, linear mapping, point reflection,
 * sizes and bounded random integers. It also covers press_any_key, whose console input is swapped
 * for a pipe and whose output is captured.
 */
#include "numeric/math_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

#include <unistd.h>

#include "tests/support/stream_capture.h"

using namespace wexal::math;

TEST(MathConstants, Values)
{
    // real_min is the smallest normalised double, not the smallest subnormal.
    EXPECT_EQ(real_min, 2.2250738585072014e-308);
    EXPECT_TRUE(std::isfinite(real_max));
    // Doubling real_max overflows, so it is the largest finite double.
    EXPECT_TRUE(std::isinf(real_max * 2));
    EXPECT_TRUE(std::isinf(real_inf) && real_inf > 0);
    EXPECT_TRUE(std::isnan(real_nan));
}

TEST(Bound, Cases)
{
    struct Case {
        double lo, x, hi, expected;
    } cases[] = {{0, 5, 3, 3}, {0, -1, 3, 0}, {0, 2, 3, 2}, {0, 0, 3, 0}, {0, 3, 3, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(bound(c.lo, c.x, c.hi), c.expected) << c.x;
    EXPECT_TRUE(std::isnan(bound(0, real_nan, 3)));
}

TEST(LinearMap, MapsEndsAndInside)
{
    EXPECT_DOUBLE_EQ(linear_map(5, 0, 10, 100, 200), 150);
    EXPECT_DOUBLE_EQ(linear_map(0, 0, 10, 100, 200), 100);
    // A reversed target range is allowed, so 10 maps to the second end, 100.
    EXPECT_DOUBLE_EQ(linear_map(10, 0, 10, 200, 100), 100);
    EXPECT_DOUBLE_EQ(avg(2, 7), 4.5);
}

TEST(Reflection, ThroughCentre)
{
    // Each element is 2c − x: 2·0 − 1 = −1, 2·2 − 2 = 2, 2·5 − 3 = 7.
    const doubleVector r = reflection({1, 2, 3}, {0, 2, 5});
    EXPECT_EQ(r, (doubleVector{-1, 2, 7}));
    // One element per element of c.
    EXPECT_EQ(reflection({1, 2, 3}, {4}), doubleVector{7});
}

TEST(Sizes, CountAndCompare)
{
    EXPECT_EQ(size(doubleVector(4)), 4u);
    EXPECT_TRUE(same_size(doubleVector(2), doubleVector{1, 2}));
    EXPECT_FALSE(same_size(doubleVector(2), doubleVector{3}));
}

TEST(Random, StaysBelowModulus)
{
    std::srand(7);
    bool seenHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const long r = random(10);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 10);
        seenHigh = seenHigh || r == 9;
    }
    EXPECT_TRUE(seenHigh);
}

// A pipe stands in for the console, so the wait ends on the byte written.
TEST(PressAnyKey, WritesPromptConsumesOneKeyAndClearsInput)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const int savedIn = dup(STDIN_FILENO);
    ASSERT_GE(savedIn, 0);
    ASSERT_EQ(dup2(fds[0], STDIN_FILENO), STDIN_FILENO);
    // Two bytes are queued and the write end is closed, so a read never blocks.
    ASSERT_EQ(write(fds[1], "xy", 2), 2);
    close(fds[1]);
    // cin starts in a failed state; the good() check below shows press_any_key clears it.
    std::cin.setstate(std::ios::failbit);

    std::string out;
    {
        const StreamCapture shown(std::cout);
        wexal::press_any_key();
        out = shown.text();
    }

    char rest[4];
    // Exactly one byte, 'y', is left, so the prompt consumed only 'x'.
    const ssize_t left = read(STDIN_FILENO, rest, sizeof rest);
    // stdin is restored before any assertion can return early.
    dup2(savedIn, STDIN_FILENO);
    close(savedIn);
    close(fds[0]);

    EXPECT_EQ(out, "\nPress any key to continue...\n\n");
    EXPECT_TRUE(std::cin.good());
    ASSERT_EQ(left, 1);
    EXPECT_EQ(rest[0], 'y');
}
