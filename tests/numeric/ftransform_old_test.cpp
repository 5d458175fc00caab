/*
 * Tests the older F-transform classes: the equal-part partition TPartition, the membership shapes
 * made by TFuzzyCover::Create, the static constants TFuzzyNumberCover sets, the per-node covering
 * TFuzzyCovering, the flat n-dimensional array TNDimArray with its iterator, and TFTransform,
 * which gathers points between beginComputation and endComputation and saves its components to a
 * text file. The one-dimensional example uses the same data as the current design's test, so both
 * must give the same weights and values. File output is compared byte for byte in temporary
 * folders.
 */
#include "numeric/ftransform_old.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <locale>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tests/support/temp_folder.h"

namespace
{
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};
} // namespace

TEST(TPartition, InnerNodeGoesRightAndUpperEndIsPartN)
{
    // Domain [0,12] in 2 parts gives width 6 and nodes 0, 6, 12; getNode sends the midpoint 3 to
    // node 1, x = 12 falls in part 2 rather than part 1, and points outside the domain clamp to
    // the first or last part and node.
    const TPartition p(0, 12, 2);
    EXPECT_EQ(p.partWidth(), 6);
    struct Case {
        double x;
        int part, node;
    } cases[] = {{0, 0, 0},  {2.9, 0, 0}, {3, 0, 1},  {6, 1, 1},
                 {11, 1, 2}, {12, 2, 2},  {-5, 0, 0}, {20, 2, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(p.getPart(c.x), c.part) << c.x;
        EXPECT_EQ(p.getNode(c.x), c.node) << c.x;
    }
    EXPECT_EQ(p.bound(-5), 0);
    EXPECT_EQ(p.bound(13), 12);
    EXPECT_EQ(p.getValue(1), 6);
}

TEST(TFuzzyCover, ShapesByKind)
{
    // Each shape spans [0,4] with its peak at 2 and is 0 just outside it. Quadratic rises as
    // 2(x/2)², so 0.5 gives 2·0.0625 = 0.125, and falls as 1 − 2(1 − x/2)², so 1.5 gives 0.875.
    // The fuzzy-number shape is 1 on [1.6, 2.4], 0.5 at 1 and 3, and 0 outside [0.4, 3.6], with
    // quadratic pieces between, so 1.3, which is 0.3 from the flat top, gives 1 − 0.09/0.72.
    struct Case {
        int kind;
        const char* type;
        double x, expected;
    } cases[] = {
        {0, "triangular", 1, 0.5},
        {0, "triangular", 3, 0.5},
        {0, "triangular", 2, 1},
        {1, "quadratic", 0.5, 0.125},
        {1, "quadratic", 1, 0.5},
        {1, "quadratic", 1.5, 0.875},
        {1, "quadratic", 2, 1},
        {1, "quadratic", 3.5, 0.125},
        {2, "sinusoidal", 1, 0.5},
        {2, "sinusoidal", 2, 1},
        {2, "sinusoidal", 0, 0},
        {3, "fuzzynumber", 2, 1},
        {3, "fuzzynumber", 1.6, 1},
        {3, "fuzzynumber", 1, 0.5},
        {3, "fuzzynumber", 1.3, 1 - 0.09 / 0.72},
        {3, "fuzzynumber", 0.6, 0.04 / 0.72},
        {3, "fuzzynumber", 3.4, 0.04 / 0.72},
        {3, "fuzzynumber", 0.4, 0},
        {3, "fuzzynumber", 2.4, 1},
        {3, "fuzzynumber", 2.7, 1 - 0.09 / 0.72},
        {3, "fuzzynumber", 3, 0.5},
        {3, "fuzzynumber", 3.6, 0},
        {3, "fuzzynumber", 3.7, 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TFuzzyCover> cover(TFuzzyCover::Create(static_cast<TCoveringType>(c.kind), 0, 4));
        ASSERT_TRUE(cover);
        EXPECT_STREQ(cover->type(), c.type);
        EXPECT_NEAR(cover->getMebDeg(c.x), c.expected, 1e-12) << c.type << " at " << c.x;
        EXPECT_EQ(cover->getMebDeg(-0.1), 0) << c.type;
        EXPECT_EQ(cover->getMebDeg(4.1), 0) << c.type;
    }
    // Kinds outside 0 to 3 name no shape and give a null pointer.
    EXPECT_EQ(TFuzzyCover::Create(static_cast<TCoveringType>(4), 0, 4), nullptr);
    EXPECT_EQ(TFuzzyCover::Create(static_cast<TCoveringType>(-1), 0, 4), nullptr);
}

TEST(TFuzzyNumberCover, ConstantsSetAtConstruction)
{
    // Setting a and K1 first shows that the constructor overwrites these statics with its own
    // values; being static, they are shared by every instance.
    TFuzzyNumberCover::a = 0.4;
    TFuzzyNumberCover::K1 = 9;
    const TFuzzyNumberCover cover(0, 4);
    EXPECT_DOUBLE_EQ(TFuzzyNumberCover::a, 0.2);
    EXPECT_DOUBLE_EQ(TFuzzyNumberCover::b, 0.5);
    EXPECT_DOUBLE_EQ(TFuzzyNumberCover::c, 0.8);
    EXPECT_NEAR(TFuzzyNumberCover::K1, 0.18, 1e-15);
    EXPECT_NEAR(TFuzzyNumberCover::K2, 0.18, 1e-15);
    // The pieces meet at 0.5 on both ends of the level-b cut.
    EXPECT_NEAR(cover.getMebDeg(1), 0.5, 1e-12);
    EXPECT_NEAR(cover.getMebDeg(3), 0.5, 1e-12);
}

TEST(TFuzzyCovering, ShiftedCoverPerNode)
{
    // Over [0,12] with 3 nodes (0, 6, 12), each node's triangle has half-width 6, so x = 3 has
    // membership 0.5 for nodes 0 and 1 and 0 for node 2.
    TCoverInfo info{0, 12, 3, 0};
    const TFuzzyCovering c(&info);
    EXPECT_EQ(c.getNodeValue(2), 12);
    EXPECT_DOUBLE_EQ(c.getMembDeg(0, 3), 0.5);
    EXPECT_DOUBLE_EQ(c.getMembDeg(1, 3), 0.5);
    EXPECT_EQ(c.getMembDeg(2, 3), 0);
    EXPECT_EQ(c.getMembDeg(1, 6), 1);
    EXPECT_EQ(c.getMembDeg(-1, 0), 0);
    EXPECT_EQ(c.getMembDeg(3, 12), 0);
    // The earlier design gives a point just outside the domain a membership.
    EXPECT_NEAR(c.getMembDeg(0, -1), 5.0 / 6, 1e-12);

    // Kind 9 names no shape, so the constructor throws instead of keeping a null cover.
    TCoverInfo bad{0, 12, 3, 9};
    EXPECT_THROW(TFuzzyCovering{&bad}, std::invalid_argument);
}

TEST(TNDimArray, FirstIndexFastest)
{
    // With extents {3,4} the first index varies fastest, so {2,1} sits at flat index 2 + 1·3 = 5;
    // the iterator visits flat indices 0 to 11 in order, and value(nullptr) reads the cell under
    // the iterator.
    int extents[] = {3, 4};
    TNDimArray a(2, extents);
    EXPECT_EQ(a.size(), 12);
    int idx[] = {2, 1};
    EXPECT_EQ(a.indexOf(idx), 5);
    a.setValue(idx, 7.5);
    EXPECT_EQ(a.value(idx), 7.5);

    int visited = 0;
    for (a.initIterator(); !a.finished(); a.nextIterator()) {
        EXPECT_EQ(a.indexOf(a.position()), visited);
        if (visited == 5) {
            EXPECT_EQ(a.value(nullptr), 7.5);
        }
        ++visited;
    }
    EXPECT_EQ(visited, 12);
    a.setZeros();
    EXPECT_EQ(a.value(idx), 0);

    // An extent of 0 makes the array empty, so the iterator must report finished at once instead
    // of visiting a cell.
    int none[] = {0, 4};
    TNDimArray empty(2, none);
    EXPECT_EQ(empty.size(), 0);
    empty.initIterator();
    EXPECT_TRUE(empty.finished());
}

namespace
{
struct OldWorked : testing::Test {
    // Over nodes 0, 6, 12, the point x = 3 gives membership 0.5 to nodes 0 and 1, and x = 6 gives
    // 1 to node 1. So the weights are 0.5, 1.5 and 0, the values are 10 and (0.5·10 + 1·4)/1.5 =
    // 6, and node 2 stays undefined.
    OldWorked() : ft(1, &info)
    {
        ft.beginComputation();
        double p1[] = {3, 10}, p2[] = {6, 4};
        ft.computeData(p1);
        ft.computeData(p2);
        ft.endComputation();
    }
    // info is declared before ft, so it is initialised before ft receives its address.
    TCoverInfo info{0, 12, 3, 0};
    TFTransform ft;
};
} // namespace

TEST_F(OldWorked, SameComponentsAsTheCurrentDesign)
{
    int i0[] = {0}, i1[] = {1}, i2[] = {2};
    EXPECT_DOUBLE_EQ(ft.weights().value(i0), 0.5);
    EXPECT_DOUBLE_EQ(ft.weights().value(i1), 1.5);
    EXPECT_EQ(ft.weights().value(i2), 0);
    EXPECT_DOUBLE_EQ(ft.values().value(i0), 10);
    EXPECT_DOUBLE_EQ(ft.values().value(i1), 6);
    EXPECT_EQ(ft.values().value(i2), 0);
    EXPECT_EQ(ft.defined().value(i1), 1);
    EXPECT_EQ(ft.defined().value(i2), 0);
    double x[] = {9};
    // At x = 9 nodes 1 and 2 each have membership 0.5, and the undefined node 2 counts as 0,
    // giving 0.5·6 = 3.
    EXPECT_DOUBLE_EQ(ft.inverseTransform(x), 3);
    EXPECT_EQ(ft.getNodeValueOfCover(0, 1), 6);
}

TEST_F(OldWorked, ComponentFile)
{
    const TempFolder folder("kelvaro-ft");
    const std::string file = folder.file("ft.txt");
    // The file's numbers keep their '.' whatever locale the process has.
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    const bool ok = ft.saveToFile(file.c_str());
    // Restored before ASSERT_TRUE, which would otherwise return early and leave the comma locale
    // global.
    std::locale::global(saved);
    ASSERT_TRUE(ok);
    EXPECT_EQ(TempFolder::read(file), "dimensions: 1\n\n"
                                      "dim 0:\n  low: 0\n  high: 12\n  nodes: 3\n  type: triangular\n\n"
                                      "0\t10.000000000000000000\n"
                                      "1\t6.000000000000000000\n"
                                      "\n");
    // Saving into a folder that does not exist must report failure by returning false.
    EXPECT_FALSE(ft.saveToFile(folder.file("no-such-folder/x/ft.txt").c_str()));
}

TEST(TFTransform, TwoDimensionalFileInArrayOrder)
{
    // The second dimension uses kind 2, written as sinusoidal; each point sits exactly on a node,
    // so only cells (0,1) and (1,2) hold data, and each line gives the cell's indices, dimension 0
    // first, then its component.
    TCoverInfo infos[] = {{0, 1, 2, 0}, {-0.5, 2.5, 4, 2}};
    TFTransform ft(2, infos);
    ft.beginComputation();
    double p1[] = {0, 0.5, 2}, p2[] = {1, 1.5, 0.25};
    ft.computeData(p1);
    ft.computeData(p2);
    ft.endComputation();

    const TempFolder folder("kelvaro-ft");
    const std::string file = folder.file("ft.txt");
    ASSERT_TRUE(ft.saveToFile(file.c_str()));
    EXPECT_EQ(TempFolder::read(file), "dimensions: 2\n\n"
                                      "dim 0:\n  low: 0\n  high: 1\n  nodes: 2\n  type: triangular\n\n"
                                      "dim 1:\n  low: -0.5\n  high: 2.5\n  nodes: 4\n  type: sinusoidal\n\n"
                                      "0\t1\t2.000000000000000000\n"
                                      "1\t2\t0.250000000000000000\n"
                                      "\n");
}

// The coverings' numbers are written as printf's %g (six significant digits)
// and the components as %.18f.
TEST(TFTransform, ComponentFileNumberFormats)
{
    // Under %g the low 0.1 and high 1234567 appear as 0.1 and 1.23457e+06; the single point sits
    // on node 0, so its component is 1/3, whose %.18f digits show the double's binary rounding.
    TCoverInfo info{0.1, 1234567, 2, 1};
    TFTransform ft(1, &info);
    ft.beginComputation();
    double p[] = {0.1, 1.0 / 3};
    ft.computeData(p);
    ft.endComputation();

    const TempFolder folder("kelvaro-ft");
    const std::string file = folder.file("ft.txt");
    ASSERT_TRUE(ft.saveToFile(file.c_str()));
    EXPECT_EQ(TempFolder::read(file),
              "dimensions: 1\n\n"
              "dim 0:\n  low: 0.1\n  high: 1.23457e+06\n  nodes: 2\n  type: quadratic\n\n"
              "0\t0.333333333333333315\n"
              "\n");
}
