// A term of the rule-cell language carries at most one sign, as a number
// does. Two opposite signs right before a term ("+-", "-+") are refused by
// every reader: the parser and the checker through it, the evaluator and the
// reading of a one-term record with "bad sign" at the second sign. A single
// sign is read as the term's own.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fuzzy/discrete_set.h"
#include "fuzzy/feparser.h"
#include "fuzzy/lingexpr.h"
#include "fuzzy/linguistic_settings.h"
#include "fuzzy/settings.h"
#include "fuzzy/syntax_error.h"
#include "tests/fuzzy/set_degrees.h"

namespace
{

struct Refusal {
    std::string message;
    int position = -1;
};

template <class F> Refusal refusalOf(F f)
{
    Refusal out;
    try {
        f();
    } catch (ESyntax* e) {
        std::unique_ptr<ESyntax> owned(e);
        out.message = e->m_message ? e->m_message : "(no message)";
        out.position = e->m_position;
    }
    return out;
}

std::vector<double> meaningOf(CBasicSettings& s, std::string text)
{
    std::unique_ptr<CFuzzyDiscreteSet> set(s.getDiscreteMeaning(&text[0], 41));
    return degreesOf(*set);
}

} // namespace

TEST(TermSign, TwoSignsBeforeATermAreRefusedByEveryReader)
{
    // Both kinds have a negative small: the built-in "-sm" of a bipolar
    // context and the triangle user term "-sm"/"-small". A "+-" that slipped
    // through would read as it.
    CLinguisticSettings bipolar(-10, 10);
    CTriangSettings triang(-10, 10);
    for (CBasicSettings* s : {static_cast<CBasicSettings*>(&bipolar), static_cast<CBasicSettings*>(&triang)})
        for (const char* text : {"+- small", "-+ small", "+-sm", "+-ve sm", "-+sm"}) {
            const std::string where = std::string(text) + (s == &bipolar ? " (bipolar)" : " (triang)");
            std::string buffer = text;
            std::unique_ptr<ELingExpr> tree(s->m_parser->parse(&buffer[0]));
            EXPECT_EQ(tree, nullptr) << where;
            std::unique_ptr<ESyntax> checked(s->checkSyntax(&buffer[0]));
            EXPECT_NE(checked, nullptr) << where;

            const Refusal evaluated = refusalOf([&] { delete s->getDiscreteMeaning(&buffer[0], 41); });
            EXPECT_EQ(evaluated.message, "bad sign") << where;
            EXPECT_EQ(evaluated.position, 1) << where;

            CLingTerm record;
            const Refusal read = refusalOf([&] { s->str2lingTerm(&buffer[0], record); });
            EXPECT_EQ(read.message, "bad sign") << where;
            EXPECT_EQ(buffer, text) << where;
        }
}

TEST(TermSign, OneSignBeforeATermStillReads)
{
    CLinguisticSettings bipolar(-10, 10);
    CTriangSettings triang(-10, 10);
    for (CBasicSettings* s :
         {static_cast<CBasicSettings*>(&bipolar), static_cast<CBasicSettings*>(&triang)}) {
        const std::vector<double> negativeSmall = meaningOf(*s, "-small");
        EXPECT_EQ(meaningOf(*s, "- small"), negativeSmall);
        EXPECT_NE(meaningOf(*s, "+small"), negativeSmall);
        // The same sign before a hedge and before the term is one sign.
        EXPECT_EQ(meaningOf(*s, "-no -sm"), meaningOf(*s, "-no sm"));
        std::string text = "-small";
        EXPECT_NE(std::unique_ptr<ELingExpr>(s->m_parser->parse(&text[0])), nullptr);
    }
    CLingTerm record;
    std::string text = "- ve sm";
    EXPECT_EQ(bipolar.str2lingTerm(&text[0], record), 0);
    EXPECT_EQ(record.m_term, 0);
    EXPECT_EQ(record.m_hedge, 2);
    EXPECT_EQ(record.m_sign, -1);
}
