// A number of the rule-cell language carries at most one sign. Each reader of
// numbers (the parser's scanner, the evaluator's "about x" and the coefficient
// of a linear combination) must refuse a second sign, or a sign cut off from
// its digits, in its own way, and still take every number with a single sign.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fuzzy/discrete_set.h"
#include "fuzzy/feparser.h"
#include "fuzzy/linc_settings.h"
#include "fuzzy/lingexpr.h"
#include "fuzzy/linguistic_settings.h"
#include "fuzzy/syntax_error.h"

namespace
{

const char* const accepted = "";

struct Case {
    const char* number;
    // The parser: "about <number>" on evaluative settings and the number
    // alone, a singleton, on linear-combination settings.
    bool parses;
    double parsedValue;
    // The evaluator on "about <number>": the message, or accepted with the
    // peak of the fuzzy number.
    const char* evaluation;
    double peak;
    // The coefficient of "x1 * <number>": the message, or accepted with it.
    const char* coefficient;
    double coefficientValue;
};

const Case cases[] = {
    {"--3", false, 0, "connective expected", 0, "real number expected", 0},
    {"+-3", false, 0, "connective expected", 0, "real number expected", 0},
    {"-+3", false, 0, "connective expected", 0, "real number expected", 0},
    {"- 3", false, 0, "connective expected", 0, "real number expected", 0},
    {"1e", false, 0, "connective expected", 0, accepted, 1},
    // One sign is a number.
    {"-3", true, -3, accepted, -3, accepted, -3},
    {"+3", true, 3, accepted, 3, accepted, 3},
    {"-2.5e-1", true, -0.25, accepted, -0.25, accepted, -0.25},
};

std::unique_ptr<ELingExpr> parse(CSettings& settings, const std::string& text)
{
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back(0);
    return std::unique_ptr<ELingExpr>(settings.m_parser->parse(buffer.data()));
}

std::string evaluationError(CBasicSettings& settings, const std::string& text)
{
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back(0);
    try {
        delete settings.getDiscreteMeaning(buffer.data(), 201);
    } catch (ESyntax* e) {
        std::unique_ptr<ESyntax> owned(e);
        return e->m_message ? e->m_message : "<no message>";
    }
    return accepted;
}

// The middle of the kernel of the meaning: where the fuzzy number peaks.
double peakOf(CBasicSettings& settings, const std::string& text)
{
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back(0);
    std::unique_ptr<CFuzzyDiscreteSet> set(settings.getDiscreteMeaning(buffer.data(), 201));
    int first = -1, last = -1;
    for (int i = 0; i < set->m_totalMembNum; ++i)
        if (set->m_membDeg[i] == 1) {
            if (first < 0)
                first = i;
            last = i;
        }
    const TInterval& context = set->m_universe->m_bounds[0];
    return context.low + (first + last) / 2.0 * (context.high - context.low) / (set->m_totalMembNum - 1);
}

} // namespace

TEST(NumberSign, EveryReaderTakesOneSignAndRefusesTwo)
{
    // Bipolar, so that both -3 and 3 lie inside and a sign that slipped
    // through would still give a set.
    CLinguisticSettings evaluative(-10, 10);
    CLinCSettings linc(-10, 10);
    for (const Case& c : cases) {
        const std::string about = std::string("about ") + c.number;

        std::unique_ptr<ELingExpr> number = parse(evaluative, about);
        EXPECT_EQ(number != nullptr, c.parses) << about;
        if (c.parses && number) {
            const auto* fuzzy = dynamic_cast<const EFuzzyNumber*>(number.get());
            ASSERT_NE(fuzzy, nullptr) << about;
            EXPECT_EQ(fuzzy->m_value, c.parsedValue) << about;
        }
        std::unique_ptr<ELingExpr> singleton = parse(linc, c.number);
        EXPECT_EQ(singleton != nullptr, c.parses) << c.number;
        if (c.parses && singleton) {
            const auto* single = dynamic_cast<const ESingletonExpr*>(singleton.get());
            ASSERT_NE(single, nullptr) << c.number;
            EXPECT_EQ(single->m_value, c.parsedValue) << c.number;
        }

        EXPECT_EQ(evaluationError(evaluative, about), c.evaluation) << about;
        if (std::strcmp(c.evaluation, accepted) == 0) {
            EXPECT_NEAR(peakOf(evaluative, about), c.peak, 0.1) << about;
        }

        const std::string combination = std::string("x1 * ") + c.number;
        std::vector<char> text(combination.begin(), combination.end());
        text.push_back(0);
        double coefs[2] = {7, 7};
        std::string message = accepted;
        try {
            linc.getMeaning(text.data(), coefs, 1);
        } catch (ESyntax* e) {
            std::unique_ptr<ESyntax> owned(e);
            message = e->m_message ? e->m_message : "<no message>";
        }
        EXPECT_EQ(message, c.coefficient) << combination;
        if (std::strcmp(c.coefficient, accepted) == 0) {
            EXPECT_EQ(coefs[0], 0) << combination;
            EXPECT_EQ(coefs[1], c.coefficientValue) << combination;
        }
    }
}
