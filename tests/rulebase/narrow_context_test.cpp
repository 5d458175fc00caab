// Merged rules on narrow succedent contexts: the "about x" text must keep x
// where the merge put it, to a millionth of the context's width, and inside
// the context, whatever the scale of the data.

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <memory>
#include <string>

#include "rulebase/about_text.h"
#include "rulebase/create_rulebase.h"
#include "rulebase/rulebase.h"

namespace
{

double number_of(const std::string& about)
{
    EXPECT_EQ(about.rfind("about ", 0), 0u) << about;
    const char* begin = about.c_str() + 6;
    double x = 0;
    const std::from_chars_result r = std::from_chars(begin, about.c_str() + about.size(), x);
    EXPECT_EQ(r.ptr, about.c_str() + about.size()) << about;
    return x;
}

int decimals_of(const std::string& about)
{
    const std::size_t point = about.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(about.size() - point - 1);
}

struct Merged {
    std::string text;
    double low, high;
};

// The inconsistent rows (1, 0.42210526), (1, 0.466) and (2, 1.62), their
// outputs scaled: the first two make one merged rule.
Merged merge_scaled(double scale)
{
    doubleMatrix data(3, 2);
    data(0, 0) = 1;
    data(0, 1) = 0.42210526 * scale;
    data(1, 0) = 1;
    data(1, 1) = 0.466 * scale;
    data(2, 0) = 2;
    data(2, 1) = 1.62 * scale;
    std::unique_ptr<CRuleBase> rb(wexal::create_rulebase(data));
    Merged m{rb->getSucExpression(0, 0), rb->getVarContextLow(-1), rb->getVarContextHigh(-1)};
    return m;
}

} // namespace

TEST(NarrowContext, MergedNumberKeepsItsPlaceAtEveryScale)
{
    // Six decimals on this wide context lose nothing that matters.
    const Merged wide = merge_scaled(1e6);
    const double reference = number_of(wide.text) / 1e6;
    struct Case {
        double scale;
        int decimals;
    } cases[] = {
        // The succedent context is 1.3178 times the scale wide: d decimals,
        // the fewest from six on with half of 10^-d below 1e-6 of the width.
        {1e-5, 11}, {1e-7, 13}, {1e-12, 18}, {1e-2, 8}, {1, 6}, {1e3, 6},
    };
    for (const Case& c : cases) {
        Merged m;
        try {
            m = merge_scaled(c.scale);
        } catch (ESyntaxRB* e) {
            delete e;
            ADD_FAILURE() << "the rows scaled by " << c.scale << " do not learn";
            continue;
        }
        const double width = m.high - m.low;
        const double x = number_of(m.text);
        EXPECT_NEAR(x, reference * c.scale, 1e-6 * width) << m.text << " at scale " << c.scale;
        EXPECT_TRUE(m.low <= x && x <= m.high) << m.text;
        EXPECT_EQ(decimals_of(m.text), c.decimals) << m.text;
    }
}

TEST(NarrowContext, AboutTextKeepsTheFixedFormOnWideContextsAndStaysInside)
{
    struct Case {
        double x, low, high;
        const char* text;
    } cases[] = {
        {0.5, 0, 1, "about 0.500000"},
        {-16.5253921, -40, 40, "about -16.525392"},
        {128.7852314, 98.8, 285.6, "about 128.785231"},
        // Width 1e-5: eleven decimals.
        {4.3e-6, 4e-6, 1.4e-5, "about 0.00000430000"},
        // Six decimals would round 1e-7 up to 0.000001, off the context.
        {1e-7, 0, 2e-7, "about 0.0000001000000"},
        // Rounding to the needed decimals would carry it above the bound.
        {0.99999989, 0, 0.9999999, "about 0.99999989"},
        // A rounding error outside that the six decimals take back in.
        {1.0000000000000002, 0, 1, "about 1.000000"},
        {-1e-300, 0, 1, "about -0.000000"},
        // One that they carry further out: the nearest bound.
        {0.3000000600000001, 0.1, 0.30000006, "about 0.30000006"},
    };
    for (const Case& c : cases) {
        const std::string text = about_text(c.x, c.low, c.high);
        EXPECT_EQ(text, c.text) << c.x << " on [" << c.low << ", " << c.high << "]";
        const double y = number_of(text);
        EXPECT_TRUE(c.low <= y && y <= c.high) << text;
    }
}
