/*
 * Checks that value_table lays a series out in rows of one season each. It covers the table's
 * shape, the order of its cells, and their text, which keeps a decimal comma without grouping
 * under any locale.
 */
#include "app/value_table.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/app/comma_locale.h"

namespace
{

// Gives 1, 2, ..., n, so each cell's text shows which value it holds.
doubleVector counting(std::size_t n)
{
    doubleVector v(n);
    for (std::size_t i = 0; i < n; ++i)
        v[i] = static_cast<double>(i + 1);
    return v;
}

} // namespace

TEST(ValueTable, ShapeBySeason)
{
    struct Case {
        std::size_t n;
        int season;
        int rows, cols;
    } cases[] = {
        {25, 12, 3, 12},
        {24, 12, 2, 12},
        {0, 12, 0, 12},
        {1, 2, 1, 2},
        {144, 12, 12, 12},
        {7, 100, 1, 100},
        // Never given by the window's control; no division by zero.
        {3, 0, 3, 1},
    };
    // Rows are the length divided by the season, rounded up: 25 by 12 gives 3, 24 gives 2; a
    // season of 0 yields one column.
    for (const Case& c : cases) {
        const ValueTable t = value_table(counting(c.n), c.season);
        EXPECT_EQ(t.rows, c.rows) << c.n << " by " << c.season;
        ASSERT_EQ(t.cols, c.cols) << c.n << " by " << c.season;
        ASSERT_EQ(t.cells.size(), static_cast<std::size_t>(c.rows) * c.cols);
        ASSERT_EQ(t.columnLabels.size(), static_cast<std::size_t>(c.cols));
        for (int col = 0; col < c.cols; ++col)
            EXPECT_EQ(t.columnLabels[col], std::to_string(col + 1));
    }
}

TEST(ValueTable, ValuesRowByRowThenEmptyCells)
{
    const ValueTable t = value_table(counting(25), 12);
    EXPECT_EQ(t.cell(0, 0), "1");
    EXPECT_EQ(t.cell(0, 11), "12");
    EXPECT_EQ(t.cell(1, 0), "13");
    EXPECT_EQ(t.cell(2, 0), "25");
    // Value 25 fills only the third row's first cell; the other 11 are empty.
    for (int col = 1; col < 12; ++col)
        EXPECT_EQ(t.cell(2, col), "") << col;
}

TEST(ValueTable, DecimalCommaWhateverTheLocale)
{
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0.5, "0,5"},
        {-1.0, "-1"},
        {112.0, "112"},
        {1234.5678, "1234,57"},
        {1234567.0, "1,23457e+06"},
        {0.000012345, "1,2345e-05"},
    };
    // Six significant digits: 1234.5678 becomes "1234,57", while 1234567 takes the exponent form.
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass under a locale with grouped thousands.
        std::unique_ptr<app_test::CommaLocale> comma;
        if (pass == 1)
            comma = std::make_unique<app_test::CommaLocale>();
        for (const Case& c : cases) {
            const ValueTable t = value_table(doubleVector{c.value}, 12);
            EXPECT_EQ(t.cell(0, 0), c.text) << c.value << " pass " << pass;
        }
    }
}
