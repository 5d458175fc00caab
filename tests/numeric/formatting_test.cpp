#include "numeric/formatting.h"

#include <gtest/gtest.h>

#include <clocale>
#include <sstream>

using namespace wexal;

TEST(DecimalPoint, WritesAndReadsWithComma)
{
    std::ostringstream os;
    os << decimal_point(',') << 2.5;
    os << " " << 1234567.0 << " " << 0.1;
    EXPECT_EQ(os.str(), "2,5 1,23457e+06 0,1");

    std::istringstream is("2,5 2.5");
    is >> decimal_point(',');
    double x = 0, y = 0, z = 0;
    is >> x;
    EXPECT_EQ(x, 2.5);
    is >> y >> z;
    EXPECT_EQ(y, 2);
    EXPECT_TRUE(is.fail());
}

TEST(DecimalPoint, DefaultIsTheGlobalSeparatorAtConstruction)
{
    char saved = decimal_separator();
    decimal_separator('.');
    decimal_point dp;
    decimal_separator(saved);
    std::ostringstream os;
    os << dp << 1.5;
    EXPECT_EQ(os.str(), "1.5");
    EXPECT_EQ(decimal_point().separator, saved);
}

TEST(DecimalPoint, IndependentOfProcessLocale)
{
    const char* old = std::setlocale(LC_ALL, nullptr);
    std::string saved = old ? old : "C";
    std::locale::global(std::locale::classic());
    std::ostringstream os;
    os << decimal_point('.') << 1234.5;
    EXPECT_EQ(os.str(), "1234.5");
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(RealToString, IntegersHaveNoSeparator) { EXPECT_EQ(real_to_string(12), "12"); }

TEST(Trim, Cases)
{
    struct Case {
        std::string in, l, r, both;
    } cases[] = {
        {"   ", "", "", ""},
        {" \t a b \r\n", "a b \r\n", " \t a b", "a b"},
        {"x", "x", "x", "x"},
        {"\xC3\xA9 ", "\xC3\xA9 ", "\xC3\xA9", "\xC3\xA9"},
    };
    for (const Case& c : cases) {
        std::string a = c.in, b = c.in, d = c.in;
        EXPECT_EQ(ltrim(a), c.l);
        EXPECT_EQ(rtrim(b), c.r);
        EXPECT_EQ(trim(d), c.both);
    }
}

TEST(Spaces, AppendAndRemove)
{
    EXPECT_EQ(append_spaces_to_width("abcde", 3), "abcde");
    EXPECT_EQ(append_spaces_to_width("ab", 4), "ab  ");
    EXPECT_EQ(remove_spaces(" a\tb c "), "a\tbc");
}
