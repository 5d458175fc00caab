/*
 * Checks EquidistantPartition and GeneralPartition, which split a domain interval into parts at
 * nodes and map a value to the index of its part. Inner nodes belong to the part on their left,
 * and the upper end belongs to the last part. Values outside the domain throw unless clamping is
 * asked for, while NaN throws either way.
 */
#include "numeric/partition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace wexal;
using wexal::math::Interval;

namespace
{
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();
}

TEST(EquidistantPartition, WorkedPartIndexes)
{
    const EquidistantPartition p(Interval(0, 12), 2);
    EXPECT_EQ(p.nParts(), 2u);
    EXPECT_EQ(p.partWidth(), 6);
    struct Case {
        double x;
        bool clamp;
        unsigned part;
    } cases[] = {{0, false, 0}, {6, false, 0}, {6.5, false, 1}, {12, false, 1},
                 {-1, true, 0}, {13, true, 1}, {3, true, 0},    {11.999, false, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(p.getPartIndexContaining(c.x, c.clamp), c.part) << c.x;
    EXPECT_EQ(p.getPartContaining(6.5, false).low(), 6);
    EXPECT_EQ(p.getPartContaining(6.5, false).high(), 12);
}

TEST(EquidistantPartition, OutsideWithoutClampThrows)
{
    const EquidistantPartition p(Interval(0, 12), 2);
    for (double x : {13.0, -0.5, not_a_number}) {
        try {
            p.getPartIndexContaining(x, false);
            ADD_FAILURE() << x;
        } catch (const std::domain_error& e) {
            EXPECT_STREQ(e.what(), "Value out of domain.");
        }
    }
    // Clamping does not rescue NaN.
    EXPECT_THROW(p.getPartIndexContaining(not_a_number, true), std::domain_error);
}

TEST(EquidistantPartition, GetPartOutOfRangeText)
{
    const EquidistantPartition p(Interval(0, 12), 2);
    try {
        p.getPart(2);
        FAIL();
    } catch (const std::out_of_range& e) {
        // The message lists the part count, the index and the domain written as [0; 12].
        EXPECT_STREQ(e.what(), "EquidistantPartition::getPart(index_t index): Index out of range. nParts: 2, "
                               "index: 2, domain: [0; 12]");
    }
    EXPECT_EQ(p.getPart(1).low(), 6);
    EXPECT_EQ(p.getPart(1).high(), 12);
}

// Widths that do not divide exactly: the upper end must still lie in the
// last part, and every inner node in the part on its left.
TEST(EquidistantPartition, UpperEndAlwaysInLastPart)
{
    // Widths like 0.3 + 0.5 over up to 60 parts do not divide exactly, yet rounding must not push
    // hi past the last part or a node into the part on its right.
    for (unsigned n = 1; n <= 60; ++n)
        for (double hi : {0.3, 1.0, 7.1, 1e-3, 123.456}) {
            const EquidistantPartition p(Interval(-0.5, hi), n);
            ASSERT_EQ(p.getPartIndexContaining(hi, false), n - 1) << n << " " << hi;
            ASSERT_EQ(p.getPartIndexContaining(-0.5, false), 0u);
            for (unsigned k = 1; k < n; ++k) {
                const double node = p.getPart(k).low();
                ASSERT_EQ(p.getPartIndexContaining(node, false), k - 1) << n << " " << k;
            }
        }
}

TEST(GeneralPartition, SortsNodes)
{
    // The nodes are sorted to 0, 2 and 5, giving the domain <0; 5> with two parts.
    const GeneralPartition p({5, 0, 2});
    EXPECT_EQ(p.nParts(), 2u);
    EXPECT_EQ(p.getDomain().low(), 0);
    EXPECT_EQ(p.getDomain().high(), 5);
    EXPECT_EQ(p.getPartIndexContaining(2, false), 0u);
    EXPECT_EQ(p.getPartIndexContaining(2.5, false), 1u);
    EXPECT_EQ(p.getPartIndexContaining(5, false), 1u);
    EXPECT_EQ(p.getPartIndexContaining(-3, true), 0u);
    EXPECT_EQ(p.getPartIndexContaining(9, true), 1u);
    EXPECT_EQ(p.getPart(1).low(), 2);
    EXPECT_EQ(p.getPart(1).high(), 5);
}

TEST(GeneralPartition, Failures)
{
    const GeneralPartition p({5, 0, 2});
    try {
        p.getPart(2);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Index out of range.");
    }
    EXPECT_THROW(p.getPartIndexContaining(5.5, false), std::domain_error);
    EXPECT_THROW(p.getPartIndexContaining(not_a_number, true), std::domain_error);

    // An empty node list gives no parts; every lookup throws, even with clamping.
    const GeneralPartition empty({});
    EXPECT_EQ(empty.nParts(), 0u);
    EXPECT_THROW(empty.getPart(0), std::out_of_range);
    EXPECT_THROW(empty.getPartIndexContaining(1, true), std::domain_error);
}
