/*
 * Tests the current FTransform over shared FuzzyCovering objects built from an equidistant
 * partition and a triangular cover. Points arrive between beginComputation and endComputation as
 * their coordinates followed by a value. Each component keeps a weight (the sum of memberships), a
 * sum (membership times value), a value (sum over weight) and a defined flag. The tests cover the
 * worked example, rejection of wrongly sized input without changing state, the inverse, table
 * input, the flat order in two dimensions, shared coverings and how the sums accumulate.
 */
#include "numeric/ftransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace wexal;
using wexal::math::Interval;

namespace
{
// Splits [lo,hi] into the given number of equal parts, which gives parts + 1 nodes and as many
// components.
yasper::ptr<FuzzyCovering> triangular(double lo, double hi, unsigned parts)
{
    return yasper::make_ptr<FuzzyCovering>(yasper::make_ptr<EquidistantPartition>(Interval(lo, hi), parts),
                                           yasper::make_ptr<FuzzyTriangCover>());
}

struct FTransformWorked : testing::Test {
    FTransformWorked() : ft({triangular(0, 12, 2)})
    {
        ft.beginComputation();
        ft.computeData({3, 10});
        ft.computeData({6, 4});
        ft.endComputation();
    }
    const FTransform::ArrayElement& at(unsigned j) const { return ft.components().element(j); }

    FTransform ft;
};
} // namespace

TEST_F(FTransformWorked, WeightsSumsAndValues)
{
    ASSERT_EQ(ft.components().size(), 3u);
    EXPECT_DOUBLE_EQ(at(0).weight, 0.5);
    EXPECT_DOUBLE_EQ(at(0).sum, 5);
    EXPECT_DOUBLE_EQ(at(1).weight, 1.5);
    EXPECT_DOUBLE_EQ(at(1).sum, 9);
    EXPECT_EQ(at(2).weight, 0);
    EXPECT_DOUBLE_EQ(at(0).value, 10);
    EXPECT_DOUBLE_EQ(at(1).value, 6);
    EXPECT_EQ(at(2).value, 0.0);
    EXPECT_TRUE(at(0).defined);
    EXPECT_TRUE(at(1).defined);
    EXPECT_FALSE(at(2).defined);
}

TEST_F(FTransformWorked, BadDataDimensionLeavesComponents)
{
    // Three numbers or one are both wrong for one coordinate plus a value; each must throw with
    // exactly this message.
    for (const std::vector<double>& p : {std::vector<double>{3, 1, 2}, std::vector<double>{3}}) {
        try {
            ft.computeData(p);
            ADD_FAILURE() << p.size();
        } catch (const std::range_error& e) {
            EXPECT_STREQ(e.what(), "Bad data dimension.");
        }
    }
    EXPECT_THROW(ft.computeVectorData({1, 2, 3}), std::range_error);
    // A table of 3 columns has one column too many for one coordinate plus a value.
    EXPECT_THROW(ft.computeTableData(doubleMatrix(4, 3)), std::range_error);
    // inverseTransform takes coordinates only, so two numbers are one too many; after all these
    // throws the fixture's sums, values and weights must be unchanged.
    EXPECT_THROW(ft.inverseTransform({1, 2}), std::range_error);
    EXPECT_DOUBLE_EQ(at(1).sum, 9);
    EXPECT_DOUBLE_EQ(at(1).value, 6);
    EXPECT_DOUBLE_EQ(at(0).weight, 0.5);
}

TEST_F(FTransformWorked, InverseUsesDefaultForUndefined)
{
    EXPECT_DOUBLE_EQ(ft.inverseTransform({3}), 8); // 0.5·10 + 0.5·6
    EXPECT_DOUBLE_EQ(ft.inverseTransform({9}), 3); // 0.5·6 + 0.5·0
    EXPECT_DOUBLE_EQ(ft.inverseTransform({6}), 6);
    // 13 lies outside [0,12], so no node has any membership and the result is 0.
    EXPECT_EQ(ft.inverseTransform({13}), 0);
}

TEST_F(FTransformWorked, BeginComputationStartsAfresh)
{
    // A new beginComputation discards earlier data: only (6,4) remains, so node 0 gets no weight
    // and node 1's value is 4.
    ft.beginComputation();
    ft.computeVectorData({6, 4});
    ft.endComputation();
    EXPECT_EQ(at(0).weight, 0);
    EXPECT_FALSE(at(0).defined);
    EXPECT_DOUBLE_EQ(at(1).value, 4);
}

TEST(FTransform, TableDataMatchesPointByPoint)
{
    doubleMatrix table(3, 2);
    const double rows[3][2] = {{3, 10}, {6, 4}, {10, -2}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            table(i, j) = rows[i][j];
    FTransform a({triangular(0, 12, 2)}), b({triangular(0, 12, 2)});
    // computeTableData is called without begin or end and must give bitwise the same values and
    // weights as feeding the rows one by one; the row at x = 10 gives node 2 a membership of 2/3,
    // so it is defined.
    a.computeTableData(table);
    b.beginComputation();
    for (const auto& r : rows)
        b.computeData({r[0], r[1]});
    b.endComputation();
    for (unsigned j = 0; j < 3; ++j) {
        EXPECT_EQ(a.components().element(j).value, b.components().element(j).value);
        EXPECT_EQ(a.components().element(j).weight, b.components().element(j).weight);
    }
    EXPECT_TRUE(a.components().element(2).defined);
}

// Weights are products of the memberships, and the first covering's index
// is the most significant in flat order.
TEST(FTransform, TwoDimensionsRowMajor)
{
    FTransform ft({triangular(0, 12, 2), triangular(0, 1, 1)});
    ASSERT_EQ(ft.components().size(), 6u);
    ft.beginComputation();
    ft.computeData({3, 0.25, 8});
    ft.endComputation();
    // For x = 3 the memberships are 0.5, 0.5 and 0 on the first covering, and for 0.25 they are
    // 0.75 and 0.25 on the second; cell (i,k) sits at 2i + k, giving 0.375, 0.125, 0.375, 0.125, 0
    // and 0.
    const double expected[6] = {0.375, 0.125, 0.375, 0.125, 0, 0};
    for (unsigned j = 0; j < 6; ++j) {
        EXPECT_DOUBLE_EQ(ft.components().element(j).weight, expected[j]) << j;
        EXPECT_EQ(ft.components().element(j).defined, expected[j] != 0) << j;
    }
    EXPECT_DOUBLE_EQ(ft.components().element(1).value, 8);
    // Every defined component holds the single value 8, so the inverse at the point gives 8.
    EXPECT_DOUBLE_EQ(ft.inverseTransform({3, 0.25}), 8);
}

TEST(FTransform, SharesCoverings)
{
    auto c = triangular(0, 1, 2);
    {
        FTransform ft({c});
        // The transform holds a second reference to the covering and drops it when destroyed.
        EXPECT_EQ(c.use_count(), 2);
    }
    EXPECT_EQ(c.use_count(), 1);
}

// The series F-transform's transform: the points (i, i), i = 0..12, over
// [0, 12] and over [−0.5, 11.5], each in 2 parts. The value 12 lies outside
// the second domain and adds nothing.
TEST(FTransform, SeriesWeights)
{
    // Over [0,12], node 0 gives point i the membership 1 − i/6 for i ≤ 6. Its weight is therefore
    // (6+5+…+0)/6 = 3.5, and its sum is (0+5+8+9+8+5+0)/6 = 35/6.
    struct Case {
        double lo, hi;
        double weight[3], sum[3];
    } cases[] = {
        {0, 12, {3.5, 6, 3.5}, {35.0 / 6, 36, 217.0 / 6}},
        {-0.5, 11.5, {3, 6, 3}, {55.0 / 12, 33, 341.0 / 12}},
    };
    for (const Case& c : cases) {
        FTransform ft({triangular(c.lo, c.hi, 2)});
        ft.beginComputation();
        for (int i = 0; i <= 12; ++i)
            ft.computeData({double(i), double(i)});
        ft.endComputation();
        for (unsigned j = 0; j < 3; ++j) {
            EXPECT_NEAR(ft.components().element(j).weight, c.weight[j], 1e-12) << c.lo << " " << j;
            EXPECT_NEAR(ft.components().element(j).sum, c.sum[j], 1e-12) << c.lo << " " << j;
        }
    }
}

// Both cells of the walk receive the additions, also where w is 0: an
// infinite value on node 1 turns the sum of component 0 into NaN, while
// component 2, outside the walk, is untouched.
TEST(FTransform, ZeroWeightCellsStillReceiveTheAdditions)
{
    FTransform ft({triangular(0, 12, 2)});
    ft.beginComputation();
    ft.computeData({6, std::numeric_limits<double>::infinity()});
    ft.endComputation();
    EXPECT_TRUE(std::isnan(ft.components().element(0).sum));
    EXPECT_EQ(ft.components().element(0).weight, 0);
    EXPECT_FALSE(ft.components().element(0).defined);
    EXPECT_EQ(ft.components().element(1).weight, 1);
    EXPECT_EQ(ft.components().element(2).sum, 0);
}
