// Properties that tie the three readers of an expression text together: the
// short text of a record, the parser, and the evaluator.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "fuzzy/discrete_set.h"
#include "fuzzy/feparser.h"
#include "fuzzy/linc_settings.h"
#include "fuzzy/linguistic_settings.h"
#include "fuzzy/parametric_sets.h"
#include "fuzzy/strings.h"
#include "fuzzy/syntax_error.h"
#include "tests/fuzzy/expression_texts.h"

namespace
{

// Copies the degrees so whole vectors can be compared exactly.
std::vector<double> degreesOf(const CFuzzyDiscreteSet& set)
{
    return std::vector<double>(set.m_membDeg, set.m_membDeg + set.m_totalMembNum);
}

// Reference degrees for a term code and hedge, sampled the same way as the evaluator's result so
// that exact equality can hold.
std::vector<double> sampledMeaning(CLinguisticSettings& s, int code, int hedge, int n)
{
    std::unique_ptr<CFuzzyQuadraticSet> m(s.getMeaning(static_cast<atTerms>(code), hedge));
    int counts[1] = {n};
    std::unique_ptr<CFuzzyDiscreteSet> d(m->getDiscretization(counts));
    return degreesOf(*d);
}

std::string shortText(const CLingTerm& record)
{
    std::string text;
    // lingTerm2str returns 0 on success; a nonzero result fails the test, but the text written so
    // far is still returned.
    EXPECT_EQ(record.lingTerm2str(text), 0);
    return text;
}

// Reads text back with the parser and checks the record it gives.
void expectParsedAs(CLinguisticSettings& s, std::string text, const CLingTerm& want)
{
    // Parsing starts from an unparsed record, so a stale value cannot pass for a parsed one.
    CLingTerm parsed(TERM_UNPARSED, -1, 0, 0);
    // getStructOfLingExpr returns 1 when the whole text reads as a single record.
    ASSERT_EQ(s.getStructOfLingExpr(&text[0], parsed), 1) << text;
    // Field-by-field checks name the field that differs before operator== compares the whole
    // record.
    EXPECT_EQ(parsed.m_term, want.m_term) << text;
    EXPECT_EQ(parsed.m_hedge, want.m_hedge) << text;
    EXPECT_EQ(parsed.m_sign, want.m_sign) << text;
    EXPECT_TRUE(parsed == want) << text;
}

void expectEvaluatesTo(CLinguisticSettings& s, std::string text, const std::vector<double>& want)
{
    std::unique_ptr<CFuzzyDiscreteSet> set(s.getDiscreteMeaning(&text[0], static_cast<int>(want.size())));
    EXPECT_EQ(set->m_universe->m_bounds[0].low, s.m_mainUniv.m_bounds[0].low) << text;
    EXPECT_EQ(set->m_universe->m_bounds[0].high, s.m_mainUniv.m_bounds[0].high) << text;
    // The degrees must be exactly equal, not merely near, to the sampled meaning.
    EXPECT_EQ(degreesOf(*set), want) << text;
}

} // namespace

TEST(ExpressionRoundTrip, EveryRecordAndItsSignedFormOnABipolarContext)
{
    CLinguisticSettings s(-5, 5);
    // The context [-5, 5] must count as bipolar, with 25 stored records.
    ASSERT_EQ(s.m_bipolar, 1);
    ASSERT_EQ(s.m_lingTerms.GetSize(), 25);
    for (int i = 0; i < 25; ++i) {
        for (int sign : {0, -1}) {
            CLingTerm record = *s.m_lingTerms[i];
            record.m_sign = sign;
            const std::string text = shortText(record);
            SCOPED_TRACE(text);
            expectParsedAs(s, text, record);
            // A minus sign shifts the term code by 8, as in the evaluation tests.
            const int code = record.m_term + (sign < 0 ? 8 : 0);
            expectEvaluatesTo(s, text, sampledMeaning(s, code, record.m_hedge, 301));

            // The full names that the tree prints read back the same way,
            // except "very roughly", which both readers take as "very" and
            // then "roughly".
            std::string buffer = text;
            // parse returns null on failure, so the check below stops this record before print is
            // called on it.
            std::unique_ptr<ELingExpr> tree(s.m_parser->parse(&buffer[0]));
            ASSERT_NE(tree, nullptr);
            if (record.m_hedge != 7) {
                expectParsedAs(s, tree->print(), record);
                expectEvaluatesTo(s, tree->print(), sampledMeaning(s, code, record.m_hedge, 301));
            } else {
                buffer = tree->print();
                CLingTerm parsed;
                // The printed form of hedge 7 does not read back as one record, so
                // getStructOfLingExpr gives 0.
                EXPECT_EQ(s.getStructOfLingExpr(&buffer[0], parsed), 0);
            }

            // A plus sign names the positive side, which the plain form means too.
            if (sign == 0) {
                CLingTerm plus = record;
                plus.m_sign = 1;
                expectParsedAs(s, "+" + text, plus);
                // A plus sign shifts the term code by 4.
                expectEvaluatesTo(s, "+" + text, sampledMeaning(s, record.m_term + 4, record.m_hedge, 301));
            }
        }
    }
}

TEST(ExpressionRoundTrip, EveryRecordOnAContextThatIsNotBipolar)
{
    // The context [2, 7] is not bipolar, so no sign appears and the code is the record's own term.
    CLinguisticSettings s(2, 7);
    for (int i = 0; i < 25; ++i) {
        const CLingTerm& record = *s.m_lingTerms[i];
        const std::string text = shortText(record);
        SCOPED_TRACE(text);
        expectParsedAs(s, text, record);
        expectEvaluatesTo(s, text, sampledMeaning(s, record.m_term, record.m_hedge, 301));
    }
}

TEST(ExpressionRoundTrip, LearnedCellsReadBackAsTheirRecord)
{
    // What the learning writes: the best term of a value, as its short text.
    for (double low : {0.0, -10.0}) {
        CLinguisticSettings s(low, 10);
        // The step 0.25 is exact in binary, so x reaches 10 exactly and the last value is tested.
        for (double x = low; x <= 10; x += 0.25) {
            CLingTerm record(TERM_UNPARSED, -1, 0, 0);
            s.findSuitableTerm(x, &record, 3);
            const std::string text = shortText(record);
            CLingTerm parsed(TERM_UNPARSED, -1, 0, 0);
            std::string buffer = text;
            ASSERT_EQ(s.getStructOfLingExpr(&buffer[0], parsed), 1) << text;
            EXPECT_EQ(parsed.m_term, record.m_term) << text;
            EXPECT_EQ(parsed.m_hedge, record.m_hedge) << text;
            // A positive sign is not written, so it reads back as none.
            EXPECT_EQ(parsed.m_sign, record.m_sign < 0 ? -1 : 0) << text;
            CLingTerm read;
            buffer = text;
            // str2lingTerm returns 0 when the text reads as a record, and must give back the same
            // term and hedge.
            ASSERT_EQ(s.str2lingTerm(&buffer[0], read), 0) << text;
            EXPECT_EQ(read.m_term, record.m_term) << text;
            EXPECT_EQ(read.m_hedge, record.m_hedge) << text;
        }
    }
}

namespace
{

using namespace expression_texts;

// Counts outcomes across the stream, to prove that both branches of each reader ran.
struct Checked {
    int parsed = 0;
    int evaluated = 0;
    int evaluationErrors = 0;
};

// Runs every reader over text on s: each gives a result or an ESyntax.
void exercise(CSettings& s, const std::string& text, Checked& count)
{
    std::string buffer = text;
    CFEParser& parser = *s.m_parser;
    std::unique_ptr<ELingExpr> tree(parser.parse(&buffer[0]));
    ASSERT_EQ(buffer, text);
    if (tree) {
        ++count.parsed;
        // After a parse, m_status is 1. On failure it is 0 or 2, the error position lies within
        // the text, and no nodes remain counted in m_nodes.
        EXPECT_EQ(parser.m_status, 1) << text;
        CLingTerm record(TERM_UNPARSED, -1, 0, 0);
        // toLingTerm and print must only run without crashing; check may throw an ESyntax, which
        // is deleted.
        tree->toLingTerm(record);
        tree->print();
        try {
            tree->check();
        } catch (ESyntax* e) {
            delete e;
        }
    } else {
        EXPECT_TRUE(parser.m_status == 0 || parser.m_status == 2) << text;
        EXPECT_GE(parser.m_errorPos, 0) << text;
        EXPECT_LE(parser.m_errorPos, static_cast<int>(text.size())) << text;
        EXPECT_EQ(parser.m_nodes->m_count, 0) << text;
    }

    // Only CBasicSettings and classes derived from it evaluate texts; any other settings object
    // stops after parsing.
    CBasicSettings* basic = dynamic_cast<CBasicSettings*>(&s);
    if (!basic)
        return;
    // spcComp gives the normalised text as a char array that is freed here. Error positions are
    // bounded by its length, and the error's text must equal it.
    const std::unique_ptr<char[]> normalised(spcComp(text.c_str()));
    const int length = static_cast<int>(std::strlen(normalised.get()));
    const int n = 31;
    try {
        std::unique_ptr<CFuzzyDiscreteSet> set(basic->getDiscreteMeaning(&buffer[0], n));
        ++count.evaluated;
        EXPECT_EQ(set->m_totalMembNum, n) << text;
        EXPECT_EQ(set->isTemp(), 0) << text;
        // Whatever the text, every degree of a result must lie in [0, 1].
        for (int i = 0; i < n; ++i)
            EXPECT_TRUE(set->m_membDeg[i] >= 0 && set->m_membDeg[i] <= 1) << text << " sample " << i;
    } catch (ESyntax* e) {
        std::unique_ptr<ESyntax> owned(e);
        ++count.evaluationErrors;
        EXPECT_NE(e->m_message, nullptr) << text;
        EXPECT_GE(e->m_position, 0) << text;
        EXPECT_LE(e->m_position, length) << text;
        EXPECT_STREQ(e->m_text, normalised.get()) << text;
    }
    ASSERT_EQ(buffer, text);

    try {
        CLingTerm record;
        const int result = basic->str2lingTerm(&buffer[0], record);
        // str2lingTerm gives 0 or -1. A record it reads has a term from 0 to 3, and the only
        // exception allowed is "bad sign".
        EXPECT_TRUE(result == 0 || result == -1) << text;
        if (result == 0) {
            EXPECT_GE(record.m_term, 0) << text;
            EXPECT_LE(record.m_term, 3) << text;
        }
    } catch (ESyntax* e) {
        EXPECT_STREQ(e->m_message, "bad sign") << text;
        delete e;
    }
    CLingTerm record;
    // The result is ignored; the call must only leave the buffer as it was.
    basic->getStructOfLingExpr(&buffer[0], record);
    ASSERT_EQ(buffer, text);
}

} // namespace

TEST(ExpressionRobustness, RandomAndMutatedCellTexts)
{
    // Six contexts, covering each settings class and the three linguistic variants.
    CLinguisticSettings plain(0, 10), bipolar(-10, 10), withUser(0, 10);
    withUser.m_userTerms.Add(new CUserTerm(new CFuzzyTriangSet(2, 3, 4, 0, 10), "around3"));
    CTriangSettings triang(-6, 6);
    CBasicSettings basic(0, 1);
    CLinCSettings linc(0, 1);
    CSettings* all[] = {&plain, &bipolar, &withUser, &triang, &basic, &linc};

    Stream stream(robustnessSeed);
    Checked count;
    for (int round = 0; round < robustnessRounds; ++round) {
        const std::vector<std::string> texts = robustnessRound(stream);
        for (const std::string& text : texts)
            for (CSettings* s : all)
                exercise(*s, text, count);
        // A fatal failure inside exercise returns only from that helper, so the loop checks for
        // one and stops.
        if (::testing::Test::HasFatalFailure())
            return;
    }
    // The stream reaches both outcomes of every reader.
    EXPECT_GT(count.parsed, 2000);
    EXPECT_GT(count.evaluated, 2000);
    EXPECT_GT(count.evaluationErrors, 500);
}

TEST(ExpressionRobustness, WhatTheParserAcceptsTheEvaluatorAccepts)
{
    // Texts of whole words between single blanks, the form in which both
    // readers see the same words.
    CLinguisticSettings plain(0, 10), bipolar(-10, 10);
    // Each text is up to six words from cleanWords; every one the parser accepts must evaluate on
    // both contexts without an ESyntax.
    Stream stream(7u);
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        const std::string text = joined(stream, cleanWords, sizeof cleanWords / sizeof *cleanWords, 6, true);
        for (CLinguisticSettings* s : {&plain, &bipolar}) {
            std::string buffer = text;
            std::unique_ptr<ELingExpr> tree(s->m_parser->parse(&buffer[0]));
            if (!tree)
                continue;
            ++accepted;
            try {
                delete s->getDiscreteMeaning(&buffer[0], 21);
            } catch (ESyntax* e) {
                ADD_FAILURE() << "\"" << text << "\" parses but does not evaluate: " << e->m_message;
                delete e;
            }
        }
    }
    // At least 200 acceptances, so the property is not met only because nothing parsed.
    EXPECT_GT(accepted, 200);
}
