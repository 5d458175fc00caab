/*
 * Checks the triangular membership shape on its own and then FuzzyCovering, which pairs a shared
 * partition with a shared shape. A partition of n parts yields n + 1 basis functions, one per
 * node. Each function rises over the part on the left of its node and falls over the part on its
 * right. Both partition and shape are held through yasper::ptr, so several coverings can use one
 * instance.
 */
#include "numeric/fuzzy_cover.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace wexal;
using wexal::math::Interval;

namespace
{
FuzzyCovering covering_0_12()
{
    // Two equal parts of <0; 12> give the nodes 0, 6 and 12, so three triangles centred there.
    return FuzzyCovering(yasper::make_ptr<EquidistantPartition>(Interval(0, 12), 2),
                         yasper::make_ptr<FuzzyTriangCover>());
}
} // namespace

TEST(FuzzyTriangCover, HalvesAndWholeFunction)
{
    const FuzzyTriangCover t;
    EXPECT_STREQ(t.type(), "triangular");
    const Interval part(2, 6);
    // 3 lies a quarter of the way along <2; 6>, so the left half gives 0.25 and the right half
    // gives 1 − 0.25; values outside the part give 0.
    EXPECT_EQ(t.getLeftMembDeg(part, 3), 0.25);
    EXPECT_EQ(t.getRightMembDeg(part, 3), 0.75);
    EXPECT_EQ(t.getLeftMembDeg(part, 7), 0);
    EXPECT_EQ(t.getRightMembDeg(part, 1), 0);
    // Left node 0, centre 4, right node 12.
    EXPECT_EQ(t.getMembDeg(0, 4, 12, 2), 0.5);
    EXPECT_EQ(t.getMembDeg(0, 4, 12, 4), 1);
    // 10 is on the falling side from centre 4 to 12: (12 − 10) / 8 = 0.25; at 2 the rising side
    // gives (2 − 0) / 4 = 0.5.
    EXPECT_EQ(t.getMembDeg(0, 4, 12, 10), 0.25);
    EXPECT_EQ(t.getMembDeg(0, 4, 12, 13), 0);
}

TEST(FuzzyCovering, WorkedMemberships)
{
    const FuzzyCovering c = covering_0_12();
    EXPECT_EQ(c.nCovers(), 3u);
    struct Case {
        double x;
        double m[3];
    } cases[] = {
        {3, {0.5, 0.5, 0}}, {6, {0, 1, 0}},  {13, {0, 0, 0}},        {-1, {0, 0, 0}},
        {0, {1, 0, 0}},     {12, {0, 0, 1}}, {7.5, {0, 0.75, 0.25}},
    };
    // At 7.5 in part <6; 12> the relative position is 0.25, so node 6 keeps 0.75 and node 12 takes
    // 0.25; values outside <0; 12> give 0 everywhere.
    for (const Case& cs : cases)
        for (unsigned k = 0; k < 3; ++k)
            EXPECT_DOUBLE_EQ(c.getMembDeg(k, cs.x), cs.m[k]) << "x " << cs.x << " k " << k;
    // Unlike the membership lookups, the single-argument part lookup puts 13, beyond the domain,
    // into the last part instead of failing.
    EXPECT_EQ(c.getPartIndexContaining(13), 1u);
}

TEST(FuzzyCovering, MembershipsAddUpToOneInsideTheDomain)
{
    // Uneven nodes give four parts and five basis functions.
    const FuzzyCovering c(yasper::make_ptr<GeneralPartition>(std::vector<double>{0, 1, 4, 4.5, 10}),
                          yasper::make_ptr<FuzzyTriangCover>());
    ASSERT_EQ(c.nCovers(), 5u);
    // A step of 0.125 is exact in binary, so the loop reaches 10 itself.
    for (double x = 0; x <= 10; x += 0.125) {
        double s = 0;
        for (unsigned k = 0; k < c.nCovers(); ++k)
            s += c.getMembDeg(k, x);
        EXPECT_NEAR(s, 1, 1e-12) << x;
    }
    // Each basis function is 1 on its own node and 0 on the others.
    const double nodes[] = {0, 1, 4, 4.5, 10};
    for (unsigned k = 0; k < 5; ++k)
        for (unsigned j = 0; j < 5; ++j)
            EXPECT_EQ(c.getMembDeg(k, nodes[j]), k == j ? 1 : 0) << k << " at node " << j;
}

TEST(FuzzyCovering, SharesPartitionAndShape)
{
    yasper::ptr<Partition> p = yasper::make_ptr<EquidistantPartition>(Interval(0, 1), 4);
    yasper::ptr<FuzzyCover> s = yasper::make_ptr<FuzzyTriangCover>();
    {
        FuzzyCovering a(p, s), b(p, s);
        // Three owners: the local p plus one copy held by each covering; once both leave scope,
        // only p remains.
        EXPECT_EQ(p.use_count(), 3);
        EXPECT_EQ(a.getCover(), b.getCover());
    }
    EXPECT_EQ(p.use_count(), 1);
    EXPECT_EQ(s.use_count(), 1);
}
