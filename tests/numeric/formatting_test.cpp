/*
 * Tests wexal's number formatting: the decimal_point manipulator, which sets a stream's decimal
 * separator for both writing and reading, independent of the process locale and without digit
 * grouping; the global separator read and set through decimal_separator, which real_to_string and
 * a default-built decimal_point use; and the string helpers trim, append_spaces_to_width and
 * remove_spaces. Tests that change the global separator save it first and restore it, so later
 * tests start from the same value.
 */
#include "numeric/formatting.h"

#include <gtest/gtest.h>

#include <limits>
#include <locale>
#include <sstream>
#include <string>

using namespace wexal;

TEST(DecimalPoint, WritesAndReadsWithComma)
{
    std::ostringstream os;
    os << decimal_point(',') << 2.5;
    os << " " << 1234567.0 << " " << 0.1;
    // 1234567.0 keeps the default six-significant-digit form, so the manipulator changes only the
    // separator, not the notation.
    EXPECT_EQ(os.str(), "2,5 1,23457e+06 0,1");

    std::istringstream is("2,5 2.5");
    is >> decimal_point(',');
    double x = 0, y = 0, z = 0;
    is >> x;
    EXPECT_EQ(x, 2.5);
    is >> y >> z;
    // With ',' as separator the '.' in "2.5" ends the number, so y gets 2 and reading ".5" into z
    // fails.
    EXPECT_EQ(y, 2);
    EXPECT_TRUE(is.fail());
}

TEST(DecimalPoint, DefaultIsTheGlobalSeparatorAtConstruction)
{
    char saved = decimal_separator();
    decimal_separator('.');
    // dp takes '.' at construction; restoring the global separator afterwards must not change what
    // it writes.
    decimal_point dp;
    decimal_separator(saved);
    std::ostringstream os;
    os << dp << 1.5;
    EXPECT_EQ(os.str(), "1.5");
    EXPECT_EQ(decimal_point().separator, saved);
}

namespace
{
// Stands for a locale the toolkit might install: its own number writing and
// punctuation, with digit grouping.
struct OddNumPut : std::num_put<char> {
    // Writes "odd" for any double, so output that went through the global locale's num_put would
    // show it.
    iter_type do_put(iter_type out, std::ios_base&, char, double) const override
    {
        for (char c : std::string("odd"))
            *out++ = c;
        return out;
    }
};
struct GroupingPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ';'; }
    char do_thousands_sep() const override { return '\''; }
    std::string do_grouping() const override { return "\3"; }
};
} // namespace

TEST(DecimalPoint, IndependentOfProcessLocale)
{
    // Installs a global locale with its own num_put, ';' as decimal point and grouping by three;
    // the expectations allow none of these, so the manipulator and real_to_string must not inherit
    // them.
    std::locale odd(std::locale(std::locale::classic(), new OddNumPut), new GroupingPunct);
    const std::locale saved = std::locale::global(odd);
    std::ostringstream os;
    os << decimal_point('.') << 1234567.5 << " " << 1234.5;
    std::istringstream is("1234,5");
    is >> decimal_point(',');
    double x = 0;
    is >> x;
    const std::string viaString = real_to_string(1234);
    // The global locale is put back before any check, so the remaining tests run under the saved
    // one.
    std::locale::global(saved);

    EXPECT_EQ(os.str(), "1.23457e+06 1234.5");
    EXPECT_EQ(x, 1234.5);
    EXPECT_EQ(viaString, "1234");
}

// No digit grouping: a thousands separator is neither written nor accepted.
TEST(DecimalPoint, NoGrouping)
{
    std::ostringstream os;
    os << decimal_point(',') << 1234.5 << " " << 123456.0;
    EXPECT_EQ(os.str(), "1234,5 123456");

    std::istringstream is("1,234");
    is >> decimal_point('.');
    double x = 0, y = 0;
    is >> x;
    // With '.' as separator the ',' ends the number at 1, and the remaining ",234" cannot be read
    // as a double.
    EXPECT_EQ(x, 1);
    is >> y;
    EXPECT_TRUE(is.fail());
}

TEST(RealToString, UsesTheGlobalSeparator)
{
    const char saved = decimal_separator();
    struct Case {
        char separator;
        const char *integer, *real;
    } cases[] = {{',', "12", "2,5"}, {'.', "12", "2.5"}};
    for (const Case& c : cases) {
        decimal_separator(c.separator);
        EXPECT_EQ(real_to_string(12), c.integer) << c.separator;
        EXPECT_EQ(real_to_string(2.5), c.real) << c.separator;
    }
    decimal_separator(saved);
    // After restoring, the global separator must be ',', the starting value these tests expect.
    EXPECT_EQ(global_decimal_point, ',');
}

// Integers of every width give the text the separator's stream gives them.
TEST(RealToString, IntegersAsTheStreamWritesThem)
{
    // streamed writes through a default decimal_point, which takes the current global separator,
    // so each integer is compared with the stream's own text under both ',' and '.'; the extreme
    // values check that no digits are lost and no grouping is inserted.
    auto streamed = [](auto v) {
        std::ostringstream s;
        s << decimal_point() << v;
        return s.str();
    };
    const char saved = decimal_separator();
    for (char separator : {',', '.'}) {
        decimal_separator(separator);
        for (int v : {0, 7, -7, 1234567, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
            EXPECT_EQ(real_to_string(v), streamed(v)) << v;
        for (unsigned v : {0u, 12u, std::numeric_limits<unsigned>::max()})
            EXPECT_EQ(real_to_string(v), streamed(v)) << v;
        for (long v : {-1L, std::numeric_limits<long>::min(), std::numeric_limits<long>::max()})
            EXPECT_EQ(real_to_string(v), streamed(v)) << v;
        for (unsigned long v : {0UL, std::numeric_limits<unsigned long>::max()})
            EXPECT_EQ(real_to_string(v), streamed(v)) << v;
        for (long long v : {-42LL, std::numeric_limits<long long>::min()})
            EXPECT_EQ(real_to_string(v), streamed(v)) << v;
        for (unsigned long long v : {0ULL, std::numeric_limits<unsigned long long>::max()})
            EXPECT_EQ(real_to_string(v), streamed(v)) << v;
    }
    decimal_separator(saved);
}

TEST(Trim, Cases)
{
    // Each row gives an input and the results of ltrim, rtrim and trim; the two-byte UTF-8 letter
    // must survive, so bytes above 127 are not treated as whitespace.
    struct Case {
        std::string in, l, r, both;
    } cases[] = {
        {"   ", "", "", ""},
        {" \t a b \r\n", "a b \r\n", " \t a b", "a b"},
        {"x", "x", "x", "x"},
        {"\xC3\xA9 ", "\xC3\xA9 ", "\xC3\xA9", "\xC3\xA9"},
    };
    for (const Case& c : cases) {
        // Each function gets its own copy of the input, so one call's changes cannot affect
        // another's result.
        std::string a = c.in, b = c.in, d = c.in;
        EXPECT_EQ(ltrim(a), c.l);
        EXPECT_EQ(rtrim(b), c.r);
        EXPECT_EQ(trim(d), c.both);
    }
}

TEST(Spaces, AppendAndRemove)
{
    // A string already wider than the width comes back unchanged, not cut; remove_spaces drops
    // only ' ' and keeps the tab.
    EXPECT_EQ(append_spaces_to_width("abcde", 3), "abcde");
    EXPECT_EQ(append_spaces_to_width("ab", 4), "ab  ");
    EXPECT_EQ(remove_spaces(" a\tb c "), "a\tbc");
}
