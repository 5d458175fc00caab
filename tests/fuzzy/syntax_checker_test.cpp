// The two checkers of expression texts (through the parser, and the
// hand-written one with its translation into full names), the rewriting of
// texts through their records, and the order of two expressions.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fuzzy/discrete_set.h"
#include "fuzzy/linc_settings.h"
#include "fuzzy/linguistic_settings.h"
#include "fuzzy/parametric_sets.h"
#include "fuzzy/syntax_error.h"
#include "tests/fuzzy/expression_texts.h"

namespace
{

enum Kind { linguistic, triang, basic };

std::unique_ptr<CBasicSettings> make(Kind kind, double low, double high)
{
    switch (kind) {
    case linguistic:
        return std::make_unique<CLinguisticSettings>(low, high);
    case triang:
        return std::make_unique<CTriangSettings>(low, high);
    default:
        return std::make_unique<CBasicSettings>(low, high);
    }
}

struct Outcome {
    bool accepted;
    std::string message;
    int position;
};

// Builds a fresh copy of the text so that &text[0] hands checkSyntax a writable buffer.
// checkSyntax returns an owned error, or null for an accepted text; acceptance is reported with
// position 0 because the parser gives no position then. When the error has a null m_text, the
// check at the next step compares the input with itself and always passes.
Outcome viaParser(CSettings& s, std::string text)
{
    std::unique_ptr<ESyntax> error(s.checkSyntax(&text[0]));
    if (!error)
        return {true, "", 0};
    EXPECT_STREQ(error->m_text ? error->m_text : text.c_str(), text.c_str());
    return {false, error->m_message, error->m_position};
}

// Drives the hand-written checker: prepareSyntaxAnalyser loads the text first, then checkExpr
// runs. checkExpr can return false without throwing, and then the message is empty and the
// position is m_checkPos. Errors come thrown as heap pointers; the unique_ptr takes each one so it
// is deleted exactly once.
Outcome viaChecker(CBasicSettings& s, std::string text, CLingTerm* record = nullptr)
{
    s.prepareSyntaxAnalyser(&text[0]);
    // Assigned on every call, null included, because the same settings object is reused across
    // texts in the robustness test and the record from an earlier call must not be filled again.
    s.m_checkTerm = record;
    try {
        const bool accepted = s.checkExpr();
        // On success m_checkPos is where reading stopped, so an accepted text is expected to end
        // at its full length.
        return {accepted, "", s.m_checkPos};
    } catch (ESyntax* e) {
        std::unique_ptr<ESyntax> error(e);
        EXPECT_STREQ(error->m_text, text.c_str());
        return {false, error->m_message, error->m_position};
    }
}

// abbrevToName returns a new[] array that this function owns.
std::string translated(CBasicSettings& s, std::string text)
{
    std::unique_ptr<char[]> translation(s.abbrevToName(&text[0]));
    // The std::string is built from the array before the unique_ptr frees it at return.
    return translation.get();
}

} // namespace

TEST(SyntaxChecker, AcceptsOrNamesTheFaultAndItsPosition)
{
    enum Reader { parser, checker };
    struct Case {
        Reader reader;
        Kind kind;
        double low, high;
        const char* text;
        const char* message; // null: accepted
        int position;
    };
    // Parser rows come first and checker rows after; a null message means the text must be
    // accepted. For example, "sm bi" fails at position 3, the start of the second word, because a
    // connective or the end of the text was due there.
    const Case cases[] = {
        {parser, linguistic, 0, 1, "ve sm", nullptr, 0},
        {parser, linguistic, 0, 1, "(sm or ml me) and not bi", nullptr, 0},
        {parser, linguistic, 0, 1, "-sm", "negative term is not allowed in this context", 0},
        {parser, linguistic, 0, 1, "sm and -bi", "negative term is not allowed in this context", 7},
        {parser, linguistic, 0, 1, "sm bi", "parse error", 3},
        {parser, linguistic, 0, 1, "ve me", "parse error", 3},
        {parser, linguistic, 0, 1, "", "parse error", 0},
        {parser, linguistic, -1, 1, "-ve sm", nullptr, 0},
        // The tree's own check: its errors carry no position of the text.
        {parser, linguistic, 0, 1, "about 2", "fuzzy number out of context", -2},
        // ... also below a connective, which has no check of its own.
        {parser, linguistic, 0, 1, "sm or (bi and about 2)", "fuzzy number out of context", -2},
        {parser, linguistic, 0, 1, "about 1", nullptr, 0},

        {checker, linguistic, 0, 10, "(sm or bi", "missing right parenthesis", 9},
        {checker, linguistic, 0, 10, "about", "Space required", 5},
        {checker, linguistic, 0, 10, "aboutx", "Space required", 5},
        {checker, linguistic, 0, 10, "about x", "Number expected", 6},
        {checker, linguistic, 0, 10, "about inf", "Number expected", 6},
        {checker, linguistic, 0, 10, "about nan", "Number expected", 6},
        {checker, linguistic, 0, 10, "about 0x1", "Number expected", 6},
        {checker, linguistic, 0, 10, "about 1e999", "Number expected", 6},
        {checker, linguistic, 0, 10, "about 20", "fuzzy number out of context", 8},
        {checker, linguistic, 0, 10, "about -0.5", "fuzzy number out of context", 10},
        {checker, linguistic, 0, 10, "sm or about 10", nullptr, 0},
        {checker, linguistic, 0, 10, "sm bi", "connective expected", 3},
        {checker, linguistic, 0, 10, "(sm)or bi", "connective expected", 4},
        {checker, linguistic, 0, 10, "xyz", "atomic term expected", 0},
        {checker, linguistic, 0, 10, "vesm", "atomic term expected", 0},
        {checker, linguistic, 0, 10, "sm or", "atomic term expected", 5},
        {checker, linguistic, 0, 10, "-sm", "negative term is not allowed in this context", 0},
        {checker, linguistic, 0, 10, "sm or  -sm", "negative term is not allowed in this context", 7},
        {checker, linguistic, -1, 1, "-ve sm", nullptr, 0},
        {checker, linguistic, -1, 1, "- ve sm", nullptr, 0},
        {checker, linguistic, 0, 10, "((sm)) and (ml me or ex bi)", nullptr, 0},
        {checker, linguistic, 0, 10, "sm land bi", nullptr, 0},
        {checker, linguistic, 0, 10, "more or less me", nullptr, 0},
        {checker, linguistic, 0, 10, "not ze", nullptr, 0},
        // "very" is tried before "very roughly".
        {checker, linguistic, 0, 10, "very roughly sm", "atomic term expected", 5},
        {checker, triang, 0, 10, "very sm or roughly bi", nullptr, 0},
        {checker, triang, 0, 10, "ex sm", "atomic term expected", 0},
        {checker, basic, 0, 1, "not sm", "atomic term expected", 4},
    };
    // Each case builds its own settings on [low, high], so no state from the checker or parser
    // carries over between texts.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reader == parser ? "parser: " : "checker: ") + c.text);
        std::unique_ptr<CBasicSettings> s = make(c.kind, c.low, c.high);
        const Outcome got = c.reader == parser ? viaParser(*s, c.text) : viaChecker(*s, c.text);
        if (!c.message) {
            EXPECT_TRUE(got.accepted) << got.message;
            EXPECT_EQ(got.message, "");
            // Only the checker reports where it stopped on success. For example, "sm or about 10"
            // is 14 characters long, so its m_checkPos must be 14.
            if (c.reader == checker) {
                EXPECT_EQ(got.position, static_cast<int>(std::strlen(c.text)));
            }
        } else {
            // For a refused text the message and the position must both match exactly; -2 stands
            // for errors raised by the tree's own check, which has no place in the text.
            EXPECT_FALSE(got.accepted);
            EXPECT_EQ(got.message, c.message);
            EXPECT_EQ(got.position, c.position);
        }
    }
}

TEST(SyntaxChecker, SingletonNumbersOnLinearCombinationSettings)
{
    // The linear-combination settings on [0, 1] accept a bare number such as "0.5" but refuse a
    // word such as "sm" with the parser's generic message.
    CLinCSettings linc(0, 1);
    EXPECT_TRUE(viaParser(linc, "0.5").accepted);
    const Outcome word = viaParser(linc, "sm");
    EXPECT_FALSE(word.accepted);
    EXPECT_EQ(word.message, "parse error");
}

TEST(SyntaxChecker, NestingBeyondTheLimitIsAnErrorNotACrash)
{
    CLinguisticSettings s(0, 10);
    // 500 nested levels still pass, while 100000 levels must be refused with a message instead of
    // running out of stack.
    const std::string deepButFine = std::string(500, '(') + "sm" + std::string(500, ')');
    EXPECT_TRUE(viaChecker(s, deepButFine).accepted);
    const std::string tooDeep = std::string(100000, '(') + "sm" + std::string(100000, ')');
    const Outcome got = viaChecker(s, tooDeep);
    EXPECT_FALSE(got.accepted);
    EXPECT_EQ(got.message, "expression nested too deeply");
    // The translation stops there too; the settings stay usable.
    EXPECT_EQ(translated(s, tooDeep), std::string(1000, '('));
    // A short translation right after the failed one proves the settings work on.
    EXPECT_EQ(translated(s, "ve sm"), "very small");
}

// A record that starts as TERM_UNPARSED with m_userIndex -1 is attached through m_checkTerm, and
// the checker must write the term, hedge, sign and user index of what it read. For example, "-ex
// bi" on [-10, 10] gives term 2, hedge 0 and sign -1. A lone number gives TERM_FUZZY_NUMBER, any
// connective gives TERM_COMPOUND, and the user term "around3" gives TERM_USER with index 0.
TEST(SyntaxChecker, FillsTheAttachedRecord)
{
    struct Case {
        double low;
        const char* text;
        int term, hedge, sign, userIndex;
    };
    const Case cases[] = {
        {0, "ve sm", 0, 2, 0, -1},
        {0, "+ml me", 1, 4, 1, -1},
        {-10, "-ex bi", 2, 0, -1, -1},
        {0, "ro ze", 3, 5, 0, -1},
        {0, "about 3", TERM_FUZZY_NUMBER, -1, 0, -1},
        {0, "sm or bi", TERM_COMPOUND, -1, 0, -1},
        // Compound stays compound whatever the later operands are.
        {0, "sm and (around3 or about 3)", TERM_COMPOUND, -1, 0, -1},
        {0, "around3", TERM_USER, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case gets fresh settings with the case's lower end; a negative low lets a minus
        // sign pass. The user term "around3" is added first so it sits at index 0.
        CLinguisticSettings s(c.low, 10);
        s.m_userTerms.Add(new CUserTerm(new CFuzzyTriangSet(2, 3, 4, c.low, 10), "around3"));
        CLingTerm record(TERM_UNPARSED, -1, 0, 0);
        record.m_userIndex = -1;
        // An ASSERT leaves the whole test on failure, because the record of a refused text would
        // not be worth checking.
        ASSERT_TRUE(viaChecker(s, c.text, &record).accepted);
        EXPECT_EQ(record.m_term, c.term);
        EXPECT_EQ(record.m_hedge, c.hedge);
        EXPECT_EQ(record.m_sign, c.sign);
        EXPECT_EQ(record.m_userIndex, c.userIndex);
    }
}

TEST(SyntaxChecker, TranslatesAbbreviationsIntoFullNames)
{
    struct Case {
        Kind kind;
        double low;
        const char* text;
        const char* translation;
    };
    // The translation writes each abbreviation as its full name, keeps the text's spacing and
    // numbers as they stand, and keeps a sign directly before the name.
    const Case cases[] = {
        {linguistic, 0, "ve sm", "very small"},
        {linguistic, 0, "ex bi", "extremely big"},
        {linguistic, 0, "(sm  or bi) and ml me", "(small or big) and more or less medium"},
        {linguistic, 0, "very small", "very small"},
        {linguistic, 0, "sm land bi lor ze", "small shem ham and az big fug ho or az zero"},
        {linguistic, 0, "no ze or ro ze", "no zero or roughly zero"},
        {linguistic, 0, "about  5.50 or qr me", "about 5.50 or quite roughly medium"},
        {linguistic, -1, "-ve sm or +bi", "-very small or +big"},
        {linguistic, -1, "- sm", "-small"},
        // A faulty text gives the translation made up to the fault.
        {linguistic, 0, "ve sm bi", "very small"},
        {linguistic, 0, "sm or (vr bi", "small or (very roughly big"},
        {linguistic, 0, "ex xyz", "extremely "},
        {linguistic, 0, "about 20", "about 20"},
        {linguistic, 0, "-sm", ""},
        {linguistic, 0, "", ""},
        // Words of the basic settings stand as written.
        {triang, 0, "very sm and ro bi", "very sm and ro bi"},
        // A sign before a term is the modifier's: the triangles' signed
        // names are read only where no sign is, after a hedge.
        {triang, -6, "not +sm or (-me)", "not +sm or (-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Fresh settings of the case's kind on [low, 10], so a buffer reused inside the settings
        // holds nothing from earlier cases.
        std::unique_ptr<CBasicSettings> s = make(c.kind, c.low, 10);
        EXPECT_EQ(translated(*s, c.text), c.translation);
    }
}

TEST(SyntaxChecker, TranslationOfALongTextIsWhole)
{
    CLinguisticSettings s(0, 10);
    // 3000 repetitions make a text of about 27000 characters. The expected text grows alongside,
    // so any cut at a fixed size would show as a mismatch.
    std::string text = "ve sm", expected = "very small";
    for (int i = 0; i < 3000; ++i) {
        text += " or ex bi";
        expected += " or extremely big";
    }
    EXPECT_EQ(translated(s, text), expected);
    // The buffer is reused: a short text after a long one is not a tail of it.
    EXPECT_EQ(translated(s, "me"), "medium");
}

TEST(SyntaxChecker, EveryRecordAndItsSignedFormReadsBackFromItsTranslation)
{
    // The scale [-5, 5] has a negative end, so the signed form of each record is allowed as well.
    CLinguisticSettings s(-5, 5);
    // Checks the table size before indexing it by i up to lingTermCount.
    ASSERT_EQ(s.m_lingTerms.GetSize(), CLinguisticSettings::lingTermCount);
    for (int i = 0; i < CLinguisticSettings::lingTermCount; ++i)
        for (int sign : {0, -1}) {
            // A copy, so setting its sign leaves the settings' own table untouched.
            CLingTerm record = *s.m_lingTerms[i];
            record.m_sign = sign;
            std::string text;
            // lingTerm2str gives the abbreviated text of the record, and 0 means it succeeded.
            ASSERT_EQ(record.lingTerm2str(text), 0);
            SCOPED_TRACE(text);
            // The second viaParser call runs only to put the message into a failure report.
            EXPECT_TRUE(viaParser(s, text).accepted) << viaParser(s, text).message;

            const std::string translation = translated(s, text);
            // The full form is the sign, then the full hedge name and a space if the record has a
            // hedge, then the full term name.
            std::string expected = sign < 0 ? "-" : "";
            if (record.m_hedge >= 0)
                expected += std::string(CLinguisticSettings::modifNames[record.m_hedge]) + " ";
            expected += CLinguisticSettings::atTermNames[record.m_term];
            EXPECT_EQ(translation, expected);

            // Hedge 7 is the one whose full name the readers split into two hedges, so its
            // translation cannot be read back and its round trip stops here.
            if (record.m_hedge == 7) {
                // Every reader takes "very roughly" as "very" and then "roughly".
                EXPECT_EQ(viaParser(s, translation).message, "parse error");
                continue;
            }
            EXPECT_TRUE(viaParser(s, translation).accepted) << viaParser(s, translation).message;
            std::string buffer = translation;
            CLingTerm read;
            // str2lingTerm takes a writable char*, so the translation is copied into its own
            // buffer before it is read back into a record that must equal the original.
            ASSERT_EQ(s.str2lingTerm(&buffer[0], read), 0);
            EXPECT_TRUE(read == record) << read.m_term << " " << read.m_hedge << " " << read.m_sign;
        }
}

TEST(SyntaxChecker, RecordTextsAndSubstitution)
{
    CLinguisticSettings s(-1, 1);
    // On this bipolar scale a user term is registered under the short name "sm" and the long name
    // "small".
    s.m_userTerms.Add(new CUserTerm(new CFuzzyTriangSet(-1, 0, 1, -1, 1), "sm", "small"));
    CLingTerm user(TERM_USER, -1, 0, 0);
    user.m_userIndex = 0;
    char buf[32];
    // A user record prints as its user term's short name. The version that writes into a buffer
    // and the version that returns a string must agree.
    EXPECT_STREQ(s.cLingTermToStr(user, buf), "sm");
    EXPECT_EQ(s.cLingTermToStr(user), "sm");
    CLingTerm veryBig(2, 2, 0, 0);
    veryBig.m_sign = -1;
    EXPECT_STREQ(s.cLingTermToStr(veryBig, buf), "-ve bi");

    CLinguisticSettings plain(0, 10);
    plain.m_userTerms.Add(new CUserTerm(new CFuzzyTriangSet(2, 3, 4, 0, 10), "around3"));
    struct Case {
        const char* text;
        const char* token;
        const char* result;
    };
    // substToken puts the token's term in place of the text's term. It keeps the text's hedge
    // unless the token brings its own, so "ve sm" with "ex bi" gives "ex bi" and "ml me" with "sm"
    // gives "ml sm".
    const Case cases[] = {
        {"ve sm", "bi", "ve bi"},
        {"ve sm", "ex bi", "ex bi"},
        {"ml me", "sm", "ml sm"},
        {"sm", "around3", "around3"},
        // A token that does not parse gives nothing but a hedge it read.
        {"ve sm", "xyz", "ve sm"},
        {"sm", "ra xyz", "ra sm"},
        {"xyz", "bi", "bi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " <- " + c.token);
        char text[32];
        std::strcpy(text, c.text);
        std::string token = c.token;
        EXPECT_STREQ(plain.substToken(text, &token[0]), c.result);

        // The bounded form takes the buffer size. "ve bi" needs 6 bytes with its terminator, so a
        // size of 6 succeeds, while 5 must return nullptr and leave the text as it was.
        const std::size_t fits = std::strlen(c.result) + 1;
        std::vector<char> exact(c.text, c.text + std::strlen(c.text) + 1);
        // The vector is grown to at least the stated size, so the buffer really holds as many
        // bytes as it claims.
        exact.resize(std::max(exact.size(), fits));
        EXPECT_STREQ(plain.substToken(exact.data(), fits, &token[0]), c.result);
        // The text is restored first, because the successful call before this one overwrote the
        // buffer with the result.
        std::strcpy(exact.data(), c.text);
        EXPECT_EQ(plain.substToken(exact.data(), fits - 1, &token[0]), nullptr);
        EXPECT_STREQ(exact.data(), c.text);
    }
}

TEST(SyntaxChecker, IsLess)
{
    CLinguisticSettings s(0, 10);
    s.m_userTerms.Add(new CUserTerm(new CFuzzyTriangSet(2, 3, 4, 0, 10), "alpha"));
    s.m_userTerms.Add(new CUserTerm(new CFuzzyTriangSet(2, 3, 4, 0, 10), "Beta"));
    struct Case {
        const char* a;
        const char* b;
        int less;
    };
    // isLess answers 1 for less and 0 for not less. It answers -1 for an erroneous text, for
    // identical texts compared character by character, and for a text that is a prefix of the
    // other, as "about 5" and "about 50" show.
    const Case cases[] = {
        // Two records: their order on the scale.
        {"sm", "me", 1},
        {"me", "sm", 0},
        {"vr bi", "bi", 1},
        {"ex sm", "sm", 1},
        {"ex bi", "ve bi", 0},
        {"sm", "sm", 0},
        {"ve sm and bi", "ex sm", 0},
        // No record on one side: character by character, lower case as capitals.
        {"ignor", "undef", 1},
        {"undef", "ignor", 0},
        {"about 3", "about 5", 1},
        {"alpha", "Beta", 1},
        {"Beta", "alpha", 0},
        {"sm", "about 3", 0},
        {"about 5", "about 50", -1},
        {"undef", "undef", -1},
        // An erroneous text on either side.
        {"xyz", "sm", -1},
        {"sm", "sm bi", -1},
        {"-sm", "sm", -1},
        {"sm", "about 20", -1},
    };
    for (const Case& c : cases) {
        std::string a = c.a, b = c.b;
        EXPECT_EQ(s.isLess(&a[0], &b[0]), c.less) << c.a << " < " << c.b;
        // isLess takes char*, but it must leave both texts exactly as they were.
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
    }
}

TEST(SyntaxChecker, EveryRobustnessTextEndsInAnAnswer)
{
    using namespace expression_texts;
    // Four kinds of settings, with both positive and bipolar scales, so every text meets each
    // reader under different rules.
    CLinguisticSettings plain(0, 10), bipolar(-10, 10);
    CTriangSettings triang(-6, 6);
    CBasicSettings basic(0, 1);
    CBasicSettings* all[] = {&plain, &bipolar, &triang, &basic};
    Stream stream(robustnessSeed);
    int accepted = 0, faults = 0;
    for (int round = 0; round < robustnessRounds; ++round)
        for (const std::string& text : robustnessRound(stream))
            for (CBasicSettings* s : all) {
                const int length = static_cast<int>(text.size());
                const Outcome checked = viaChecker(*s, text);
                // Whether it accepts or refuses, the checker must stop inside the text: at a
                // position from 0 up to its length.
                EXPECT_GE(checked.position, 0) << text;
                EXPECT_LE(checked.position, length) << text;
                (checked.accepted ? accepted : faults)++;

                const Outcome parsed = viaParser(*s, text);
                // Tree errors carry -2 rather than a place in the text, so only the parser's other
                // refusals are held to the text's bounds.
                if (!parsed.accepted && parsed.position != -2) {
                    EXPECT_GE(parsed.position, 0) << text;
                    EXPECT_LE(parsed.position, length) << text;
                }
                // Read for the sanitizers: the translation of any text stays
                // within its buffer.
                translated(*s, text);
            }
    // Requiring over 1000 of each outcome ensures the generated texts exercise both the accepting
    // and the refusing paths.
    EXPECT_GT(accepted, 1000);
    EXPECT_GT(faults, 1000);
}
