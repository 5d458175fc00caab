/*
 * Tests doubleVector and doubleMatrix. It covers zero fill and truncating resize, element-wise
 * arithmetic that runs over the left operand's length, and row and sub-vector views that write
 * into their owner. It also covers the text written by operator<<. setw(width, count) sets each
 * element's field width and how many elements go on a line. That setting stays on the stream for
 * later writes, and a fresh stream reads as width 1 with four to a line.
 */
#include "kit/vector/doublevector.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <locale>
#include <sstream>

TEST(DoubleVector, HoldsZerosAndResizeDiscards)
{
    doubleVector v(3);
    ASSERT_EQ(v.size(), 3u);
    v[1] = 5;
    // Shrinking keeps the leading elements, so the 5 at index 1 is dropped.
    v.resize(2);
    EXPECT_EQ(v, doubleVector({0, 0}));
}

TEST(DoubleVector, ArithmeticRunsOverLeftLength)
{
    doubleVector a{1, 2, 3};
    doubleVector b{10, 20, 30, 40};
    // a has three elements, so the sum stops there and b's 40 is dropped. dot(a, b) = 10 + 40 + 90
    // = 140.
    EXPECT_EQ(a + b, doubleVector({11, 22, 33}));
    EXPECT_EQ(b - doubleVector({1, 1, 1, 1}), doubleVector({9, 19, 29, 39}));
    EXPECT_EQ(a * 2.0, doubleVector({2, 4, 6}));
    EXPECT_DOUBLE_EQ(dot(a, b), 140.0);
    EXPECT_DOUBLE_EQ(sum(b), 100.0);
}

TEST(DoubleVector, SubVectorSharesStorage)
{
    doubleMatrix m(2, 3);
    m.row(1)[2] = 7;
    EXPECT_EQ(m(1, 2), 7);
    doubleVector v{1, 2, 3, 4};
    // sub(1, 2) is a view starting at v[1], so writing its element 0 writes v[1].
    v.sub(1, 2)[0] = 9;
    EXPECT_EQ(v[1], 9);
}

TEST(DoubleVector, TextForm)
{
    struct Case {
        doubleVector v;
        int width, count; // 0: no packed width given
        const char* text;
    } cases[] = {
        {{1.5, 2, 2.5}, 1, 4, "1.5 2 2.5\n"},
        {{}, 1, 1, ""},
        {{1, 2, 3, 4, 5}, 0, 0, "1 2 3 4\n5\n"},
        {{1, 2, 3}, 1, 1, "1\n2\n3\n"},
        {{1, 2}, 3, 4, "  1   2\n"},
        {{0.1, 12.345678, 1e6}, 1, 4, "0.1 12.3457 1e+06\n"},
    };
    // With no packed width, the default of width 1 and four to a line wraps five values after the
    // fourth. Values use six significant digits, so 12.345678 prints as 12.3457 and 1e6 as 1e+06.
    // An empty vector writes nothing, not even a newline.
    for (const Case& c : cases) {
        std::ostringstream os;
        if (c.width)
            os << setw(c.width, c.count);
        os << c.v;
        EXPECT_EQ(os.str(), c.text);
    }
}

TEST(DoubleMatrix, RowPerLine)
{
    doubleMatrix m(2, 2);
    m(0, 0) = 1;
    m(1, 1) = 4;
    std::ostringstream os;
    // Each matrix row ends with its own newline.
    os << setw(1, 2) << m;
    EXPECT_EQ(os.str(), "1 0\n0 4\n");
    EXPECT_EQ(m.column(1), doubleVector({0, 4}));
}

namespace
{
struct CommaPunct : std::numpunct<char> {
    // A comma decimal point shows whether the output follows the stream's locale.
    char do_decimal_point() const override { return ','; }
};
} // namespace

// The value line of the result files: packed width 1 with room for one more
// element than the list holds, so everything stays on one line.
TEST(DoubleVector, ValueLine)
{
    const doubleVector v{0.1, 12.345678, 2, 1e6, 123456, 0.0001, 0.00001, -3.25, 7};
    std::ostringstream os;
    os.imbue(std::locale(std::locale::classic(), new CommaPunct));
    os << setw(1, static_cast<int>(v.size()) + 1) << v;
    // 0.0001 stays in fixed form while 0.00001 switches to exponent form, and every fraction uses
    // the imbued comma.
    EXPECT_EQ(os.str(), "0,1 12,3457 2 1e+06 123456 0,0001 1e-05 -3,25 7\n");
}

TEST(DoubleVector, PackedWidthStaysOnTheStream)
{
    std::ostringstream os;
    os << setw(2, 2) << doubleVector{1, 2, 3};
    os << doubleVector{4, 5};
    // A count of 2 wraps after two values. The second vector, written without a new setw, keeps
    // width 2 and count 2 and starts on a fresh line.
    EXPECT_EQ(os.str(), " 1  2\n 3\n 4  5\n");
    const packed_width pw = get_packed_width(os);
    EXPECT_EQ(pw.width, 2);
    EXPECT_EQ(pw.count, 2);

    std::ostringstream fresh;
    EXPECT_EQ(get_packed_width(fresh).width, 1);
    EXPECT_EQ(get_packed_width(fresh).count, 4);
}

TEST(DoubleVector, FormattingAfterwardsAsBefore)
{
    // An empty list writes nothing and leaves a pending field width alone.
    std::ostringstream empty;
    empty << std::setw(4) << doubleVector{} << 7;
    EXPECT_EQ(empty.str(), "   7");

    // Right-aligned even on a stream set to the left, which stays so.
    std::ostringstream left;
    left << std::left << setw(3, 4) << doubleVector{1, 2};
    left << std::setw(3) << 5 << "|";
    EXPECT_EQ(left.str(), "  1   2\n5  |");
}
