/*
 * Checks global_size and MultiArray, a row-major flat store reached through index lists or chained
 * iterator subscripts. Every wrong index count raises domain_error with one fixed message.
 */
#include "numeric/multi_array.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace wexal;

namespace
{
void expect_bad_indexes(const std::function<void()>& f)
{
    try {
        f();
        ADD_FAILURE() << "no exception";
    } catch (const std::domain_error& e) {
        // The message is compared verbatim, spelling included.
        EXPECT_STREQ(e.what(), "Incorectly specified indexes.");
    }
}
} // namespace

TEST(GlobalSize, Products)
{
    // No extents gives 0, not 1; any zero extent gives 0; 65536 · 65536 · 4 = 2^34 needs more than
    // 32 bits.
    EXPECT_EQ(global_size({}), 0u);
    EXPECT_EQ(global_size({3, 4}), 12u);
    EXPECT_EQ(global_size({5}), 5u);
    EXPECT_EQ(global_size({2, 0, 7}), 0u);
    EXPECT_EQ(global_size({65536, 65536, 4}), 17179869184ull);
    // The global ext and ind objects are expected to still hold no values after these calls.
    EXPECT_TRUE(ext.values.empty());
    EXPECT_TRUE(ind.values.empty());
}

TEST(MultiArray, RowMajorFlatPositions)
{
    MultiArray<int> a;
    a.resize({3, 4});
    EXPECT_EQ(a.size(), 12u);
    // Row-major: {2, 1} in 3 × 4 is 2·4 + 1 = 9; {1, 2, 3} in 2 × 3 × 4 is 1·12 + 2·4 + 3 = 23.
    EXPECT_EQ(a.getIterator({2, 1}).getGlobalIndex(), 9u);
    EXPECT_EQ(a.begin()[2][1].getGlobalIndex(), 9u);

    MultiArray<int> b;
    b.resize({2, 3, 4});
    EXPECT_EQ(b.getIterator({1, 2, 3}).getGlobalIndex(), 23u);
    EXPECT_EQ(b.getIterator({1, 0, 0}).getGlobalIndex(), 12u);
    EXPECT_EQ(b.getIterator({0, 1, 0}).getGlobalIndex(), 4u);
}

TEST(MultiArray, ValuesThroughIndexesAndFlatWalk)
{
    MultiArray<int> a;
    a.resize({3, 4});
    a.fill(7);
    a.getValue({2, 1}) = 42;
    int seen = 0;
    unsigned long long n = 0;
    for (auto it = a.begin(); it != a.end(); ++it, ++n) {
        if (*it == 42) {
            EXPECT_EQ(it.getGlobalIndex(), 9u);
            ++seen;
        } else {
            EXPECT_EQ(*it, 7);
        }
    }
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(n, 12u);
    EXPECT_EQ(a.element(9), 42);
}

TEST(MultiArray, ResizeValueInitialises)
{
    MultiArray<double> a;
    a.resize({2, 2});
    for (auto it = a.begin(); it != a.end(); ++it)
        EXPECT_EQ(*it, 0.0);
}

TEST(MultiArray, BadIndexes)
{
    MultiArray<int> a;
    a.resize({3, 4});
    // Too few indexes, too many, none, subscripting past the rank, and dereferencing a partly
    // indexed iterator all throw.
    expect_bad_indexes([&] { a.getIterator({1}); });
    expect_bad_indexes([&] { a.getIterator({1, 2, 0}); });
    expect_bad_indexes([&] { a.getValue({}); });
    expect_bad_indexes([&] { a.begin()[1][1][1]; });
    expect_bad_indexes([&] { *a.begin()[1]; });
}

TEST(MultiArray, IteratorsOfDifferentArraysDiffer)
{
    MultiArray<int> a, b;
    a.resize({2});
    b.resize({2});
    EXPECT_TRUE(a.begin() == a.begin());
    // Iterators at the same position of different arrays compare unequal.
    EXPECT_FALSE(a.begin() == b.begin());
    EXPECT_TRUE(a.begin() != a.end());
    auto it = a.begin();
    ++it;
    // Two steps through a two-element array reach end().
    ++it;
    EXPECT_TRUE(it == a.end());
}
