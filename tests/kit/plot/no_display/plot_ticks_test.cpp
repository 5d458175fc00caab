/*
 * Tests FormatTickLabel and ComputePlotTicks. FormatTickLabel writes a tick value either with as
 * many decimals as its step needs or in mantissa-e-exponent form. ComputePlotTicks picks a step,
 * the tick values inside a range, their labels and whether exponents are used. It measures labels
 * through a width callback and keeps them a given gap apart. FixedWidth makes label widths exact,
 * so the spacing checks can be precise.
 */
#include "kit/plot/plot_ticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <string>

namespace
{

// Seven pixels a character, as a fixed-width font would give.
int FixedWidth(const std::string& s) { return static_cast<int>(s.size()) * 7; }

// Cases: the step alone sets the decimals, so 1.0 at step 0.001 prints "1.000". A tiny negative at
// zero prints unsigned. A mantissa that rounds up to 10 carries into the exponent, giving "1e7".
TEST(FormatTickLabelTest, FixedAndExponentTexts)
{
    struct Case {
        double value, step;
        bool exponent;
        const char* text;
    } cases[] = {
        {0.0, 1.0, false, "0"},
        {20.0, 10.0, false, "20"},
        {-5.0, 5.0, false, "-5"},
        {0.2, 0.2, false, "0.2"},
        {0.35, 0.05, false, "0.35"},
        {1.0, 0.001, false, "1.000"},
        {-1e-17, 0.1, false, "0.0"}, // rounding noise of a tick at zero
        {-0.0001, 1.0, false, "0"},  // no "-0"
        {1500000.0, 500000.0, true, "1.5e6"},
        {2000000.0, 1000000.0, true, "2e6"},
        {-3e-5, 1e-5, true, "-3e-5"},
        {0.0, 1e6, true, "0"},
        {9999999.0, 1.0, true, "9.999999e6"},
        {9.9999e6, 1e6, true, "1e7"}, // the mantissa rounds up to 10
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatTickLabel(c.value, c.step, c.exponent), c.text) << c.value << " step " << c.step;
}

// A numpunct facet with a decimal comma and dot thousands separators in groups of three.
// Formatting that followed the global locale would give "0,5" and "12.000".
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(FormatTickLabelTest, IgnoresTheGlobalLocale)
{
    // The toolkit may switch the program to a locale with a decimal comma
    // and digit grouping.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    EXPECT_EQ(FormatTickLabel(0.5, 0.1, false), "0.5");
    EXPECT_EQ(FormatTickLabel(12000.0, 1000.0, false), "12000");
    EXPECT_EQ(FormatTickLabel(2500000.0, 500000.0, true), "2.5e6");
    std::locale::global(before);
}

TEST(ComputePlotTicksTest, StepsAreOneTwoOrFiveTimesAPowerOfTenAndTicksLieInTheRange)
{
    struct Case {
        double lo, hi;
        int pixels;
    } cases[] = {{0, 1, 500},      {-3.7, 12.2, 300},    {1, 144, 800},  {1e6, 1e6 + 3, 400},
                 {-1e9, 1e9, 120}, {0.001, 0.0011, 600}, {100, 1000, 37}};
    for (const Case& c : cases) {
        // The arguments are the range, the axis length in pixels, the exponent threshold (0 here,
        // which turns exponents off), the width callback and a 10 pixel gap.
        const wxPlotTicks t = ComputePlotTicks(c.lo, c.hi, c.pixels, 0, FixedWidth, 10);
        ASSERT_GT(t.step, 0) << c.lo << ".." << c.hi;
        // Worked: for a step of 0.2, log10 is about -0.699, its floor is -1, and 0.2 / 0.1 gives
        // 2. The 1e-9 keeps a step such as 1000, whose log10 may fall just under 3, from flooring
        // to 2 and reading as 10.
        const double mantissa = t.step / std::pow(10.0, std::floor(std::log10(t.step) + 1e-9));
        EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-6 || std::fabs(mantissa - 2) < 1e-6 ||
                    std::fabs(mantissa - 5) < 1e-6)
            << "step " << t.step;
        ASSERT_EQ(t.values.size(), t.labels.size());
        for (std::size_t i = 0; i < t.values.size(); ++i) {
            // A millionth of a step allows for rounding in the computed tick values.
            EXPECT_GE(t.values[i], c.lo - t.step * 1e-6);
            EXPECT_LE(t.values[i], c.hi + t.step * 1e-6);
            if (i > 0) {
                EXPECT_NEAR(t.values[i] - t.values[i - 1], t.step, t.step * 1e-6);
            }
        }
    }
}

TEST(ComputePlotTicksTest, NeighbouringLabelsNeverOverlapAtAnySize)
{
    const double ranges[][2] = {{0, 1}, {1, 150}, {-2.5e7, 3.5e7}, {99.99, 100.02}, {-1e-6, 1e-6}, {0, 1e12}};
    for (const auto& r : ranges) {
        // Pixels run 1, 8, ... 99 in steps of 7, then 106, 203, ... in steps of 97 up to 1600.
        // This covers the crowded small sizes closely.
        for (int pixels = 1; pixels <= 1600; pixels += pixels < 100 ? 7 : 97) {
            const int gap = 10;
            // An exponent threshold of 1e6 lets the widest ranges switch to exponent labels, whose
            // widths differ from fixed ones.
            const wxPlotTicks t = ComputePlotTicks(r[0], r[1], pixels, 1e6, FixedWidth, gap);
            const double perUnit = pixels / (r[1] - r[0]);
            for (std::size_t i = 1; i < t.values.size(); ++i) {
                // Worked: ticks 0 and 0.2 over 500 pixels of the range 0 to 1 are 100 pixels
                // apart. Half of "0" and "0.2" is (7 + 21) / 2 = 14, plus the gap makes 24, which
                // fits.
                const double centres = (t.values[i] - t.values[i - 1]) * perUnit;
                const double halfWidths = (FixedWidth(t.labels[i]) + FixedWidth(t.labels[i - 1])) / 2.0;
                EXPECT_GE(centres, halfWidths + gap - 1e-6)
                    << r[0] << ".." << r[1] << " over " << pixels << ": " << t.labels[i - 1] << " / "
                    << t.labels[i];
            }
        }
    }
}

TEST(ComputePlotTicksTest, ExponentNotationFromTheMinimumMagnitude)
{
    struct Case {
        double lo, hi, minExp;
        bool exponent;
    } cases[] = {
        {0, 999999, 1e6, false}, // below the magnitude
        {0, 2e6, 1e6, true},     // a tick reaches it
        {-3e6, 0, 1e6, true},    // magnitude, not value
        {0, 2e6, 0, false},      // 0 turns exponents off
        {0, 200, 100, true},
    };
    for (const Case& c : cases) {
        // Cases: exponents start once a tick's magnitude reaches the threshold, so -3e6 counts as
        // much as 3e6. Values below the threshold, and a threshold of 0, keep fixed labels.
        const wxPlotTicks t = ComputePlotTicks(c.lo, c.hi, 600, c.minExp, FixedWidth, 10);
        ASSERT_FALSE(t.values.empty());
        EXPECT_EQ(t.exponent, c.exponent) << c.lo << ".." << c.hi << " from " << c.minExp;
        for (const std::string& l : t.labels)
            EXPECT_EQ(l.find('e') != std::string::npos, c.exponent && l != "0") << l;
    }
}

TEST(ComputePlotTicksTest, NoTicksForAnEmptyOrBrokenRange)
{
    // An empty range, a reversed range, a NaN or infinite end and a zero pixel length each give no
    // ticks.
    EXPECT_TRUE(ComputePlotTicks(1, 1, 500, 0, FixedWidth, 10).values.empty());
    EXPECT_TRUE(ComputePlotTicks(2, 1, 500, 0, FixedWidth, 10).values.empty());
    EXPECT_TRUE(ComputePlotTicks(0, NAN, 500, 0, FixedWidth, 10).values.empty());
    EXPECT_TRUE(ComputePlotTicks(0, INFINITY, 500, 0, FixedWidth, 10).values.empty());
    EXPECT_TRUE(ComputePlotTicks(0, 1, 0, 0, FixedWidth, 10).values.empty());
}

} // namespace
