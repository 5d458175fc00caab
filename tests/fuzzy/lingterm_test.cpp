#include "fuzzy/lingterm.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fuzzy/linguistic_settings.h"

namespace
{

CLingTerm record(int term, int hedge, int sign = 0)
{
    CLingTerm t(term, hedge, 0, 0);
    t.m_sign = sign;
    return t;
}

// A record from a short text such as "ve sm" or "me" (abbreviations only).
CLingTerm fromShortText(const std::string& text)
{
    std::string hedge, term = text;
    std::size_t blank = text.find(' ');
    if (blank != std::string::npos) {
        hedge = text.substr(0, blank);
        term = text.substr(blank + 1);
    }
    int h = -1, t = -1;
    for (int i = 0; i < CLingVocabulary::modifCount; ++i)
        if (hedge == CLingVocabulary::modifAbbrevs[i])
            h = i;
    for (int i = 0; i < 4; ++i)
        if (term == CLingVocabulary::atTermAbbrevs[i])
            t = i;
    EXPECT_GE(t, 0) << text;
    return record(t, h);
}

} // namespace

TEST(LingTermText, ShortTextTable)
{
    struct Case {
        int term, hedge, sign;
        const char* text;
        int result;
    } cases[] = {
        {0, -1, 0, "sm", 0},     {2, 2, 0, "ve bi", 0},        {0, 4, -1, "-ml sm", 0},
        {1, 8, 0, "no me", 0},   {0, 2, -1, "-ve sm", 0},      {-3, 5, -1, "user_ex", 0},
        {-4, -1, 0, "N/A", -1},  {3, -1, 1, "ze", 0},          {-2, -1, 0, "undef", 0},
        {0, 9, 0, "N/A sm", -1}, {-5, 10, -1, "-N/A N/A", -1}, {-2, 7, -1, "-vr undef", 0},
    };
    for (const Case& c : cases) {
        CLingTerm t = record(c.term, c.hedge, c.sign);
        char buf[CLingTerm::textSize];
        std::memset(buf, 'x', sizeof buf);
        EXPECT_EQ(t.lingTerm2str(buf), c.result) << c.text;
        EXPECT_STREQ(buf, c.text);
        std::string s;
        EXPECT_EQ(t.lingTerm2str(s), c.result);
        EXPECT_EQ(s, c.text);
    }
}

TEST(LingTermText, LongestTextFitsTheBuffer)
{
    // "-N/A undef" style texts are the longest the words allow.
    CLingTerm t = record(-2, 42, -1);
    char buf[CLingTerm::textSize + 4];
    std::memset(buf, '#', sizeof buf);
    t.lingTerm2str(buf);
    EXPECT_STREQ(buf, "-N/A undef");
    EXPECT_EQ(buf[CLingTerm::textSize], '#');
}

TEST(LingTermSharpness, SpotRowsAndOtherCodes)
{
    struct Case {
        int term, hedge, sharpness;
    } cases[] = {
        {0, 0, 12},  {2, 0, 12},  {0, 1, 17},    {2, 2, 18},  {0, 3, 20},  {2, 4, 22},   {0, 5, 24},
        {2, 6, 26},  {0, 7, 28},  {2, 8, 50},    {0, -1, 19}, {2, -1, 19}, {1, 0, -1},   {1, 3, -1},
        {1, 4, 32},  {1, 5, 34},  {1, 6, 36},    {1, 7, 38},  {1, 8, 45},  {1, -1, 29},  {3, 4, -1},
        {3, 5, 12},  {3, 6, -1},  {3, 8, 60},    {3, -1, 8},  {-2, 3, 65}, {-3, -1, 10}, {-4, 2, 30},
        {-5, 10, 8}, {-6, -1, 0}, {-10, -1, -1}, {4, -1, -1}, {0, 10, -1}, {0, 9, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(record(c.term, c.hedge).sharpness(), c.sharpness) << c.term << " " << c.hedge;
}

TEST(LingTermCompare, CmpLingTerms)
{
    struct Case {
        CLingTerm a, b;
        int result;
    } cases[] = {
        {record(0, 0), record(0, -1), 1},         // ex sm against sm
        {record(0, -1), record(0, 7), 1},         // sm against vr sm
        {record(0, 7), record(0, -1), 2},         // vr sm against sm
        {record(0, -1), record(1, -1), 100},      // sm against me
        {record(2, 2), record(2, 2), 0},          // equal
        {record(2, 2, -1), record(2, 3, 1), 100}, // different signs
        {record(1, 3), record(1, 8), 1},          // ra narrower than the negation
        {record(3, -1), record(3, 5), 100},       // zero is not compared by hedge
        {record(-5, 10), record(-5, -1), 100},    // fuzzy numbers neither
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.a.cmpLingTerms(c.b), c.result);
    // Equality ignores the user index and the coefficients.
    CLingTerm a = record(-3, -1), b = record(-3, -1);
    a.m_userIndex = 1;
    b.m_leftCoef = 3;
    EXPECT_EQ(a.cmpLingTerms(b), 0);
    EXPECT_TRUE(a == b);
}

TEST(LingTermOrder, TermSequenceIsIncreasing)
{
    for (int i = 0; i < 17; ++i) {
        CLingTerm a = fromShortText(_termSeq[i]);
        std::string text;
        EXPECT_EQ(a.lingTerm2str(text), 0);
        EXPECT_EQ(text, _termSeq[i]);
        EXPECT_FALSE(a < a) << _termSeq[i];
        for (int j = i + 1; j < 17; ++j) {
            CLingTerm b = fromShortText(_termSeq[j]);
            EXPECT_TRUE(a < b) << _termSeq[i] << " < " << _termSeq[j];
            EXPECT_FALSE(b < a) << _termSeq[j] << " < " << _termSeq[i];
        }
    }
}

TEST(LingTermOrder, SignsAndNegativeSide)
{
    EXPECT_TRUE(record(0, -1) < record(1, -1));
    EXPECT_TRUE(record(1, -1) < record(2, -1));
    EXPECT_TRUE(record(2, 7) < record(2, -1));  // vr bi < bi
    EXPECT_TRUE(record(2, -1) < record(3, -1)); // zero after big
    // The negative side runs mirrored: -ex bi < -bi < -vr bi < -me < -sm < -ex sm.
    EXPECT_TRUE(record(2, 0, -1) < record(2, -1, -1));
    EXPECT_TRUE(record(2, -1, -1) < record(2, 7, -1));
    EXPECT_TRUE(record(2, 7, -1) < record(1, -1, -1));
    EXPECT_TRUE(record(1, -1, -1) < record(0, -1, -1));
    EXPECT_TRUE(record(0, -1, -1) < record(0, 0, -1));
    // Any negative expression comes before any other.
    EXPECT_TRUE(record(0, 0, -1) < record(0, 0, 0));
    EXPECT_TRUE(record(2, 0, 0) < record(0, 0, 1));
    // Zero with different hedges: neither is before the other.
    EXPECT_FALSE(record(3, -1) < record(3, 5));
    EXPECT_FALSE(record(3, 5) < record(3, -1));
}

TEST(LingTermConstruction, FieldsStartAsGiven)
{
    CLingTerm empty;
    EXPECT_EQ(empty.m_term, 0);
    EXPECT_EQ(empty.m_userIndex, 0);
    EXPECT_EQ(empty.m_hedge, 0);
    EXPECT_EQ(empty.m_leftCoef, 0);
    EXPECT_EQ(empty.m_rightCoef, 0);
    EXPECT_EQ(empty.m_sign, 0);
    CLingTerm t(1, 4, 3.875, 4.5);
    EXPECT_EQ(t.m_term, 1);
    EXPECT_EQ(t.m_hedge, 4);
    EXPECT_EQ(t.m_leftCoef, 3.875);
    EXPECT_EQ(t.m_rightCoef, 4.5);
    EXPECT_EQ(t.m_userIndex, 0);
    EXPECT_EQ(t.m_sign, 0);
}

// The named codes are the indexes of the vocabulary tables, and the settings'
// lookups give a built-in word its code: a renumbered name would read every
// hedge and term of a rule cell as another one.
TEST(LingTermCodes, NamesAreTheIndexesTheLookupsGive)
{
    struct Case {
        const char* word;
        int code;
        bool hedge;
    };
    const Case cases[] = {
        {"ex", HEDGE_EX, true},       {"si", HEDGE_SI, true},    {"ve", HEDGE_VE, true},
        {"ra", HEDGE_RA, true},       {"ml", HEDGE_ML, true},    {"ro", HEDGE_RO, true},
        {"qr", HEDGE_QR, true},       {"vr", HEDGE_VR, true},    {"sm", atSmall, false},
        {"me", atMedium, false},      {"bi", atBig, false},      {"ze", atZero, false},
        {"-sm", atMinusSmall, false}, {"+bi", atPlusBig, false},
    };
    CLinguisticSettings settings(-1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        std::string text = c.word;
        char* cursor = &text[0];
        const int found = c.hedge ? settings.getModI(cursor) : settings.getTermI(cursor);
        ASSERT_TRUE(isBuiltinWord(found));
        EXPECT_EQ(builtinWordIndex(found), c.code);
        EXPECT_EQ(builtinWordCode(c.code), found);
        EXPECT_STREQ(c.hedge ? CLingVocabulary::modifAbbrevs[c.code] : CLingVocabulary::atTermAbbrevs[c.code],
                     c.word);
    }
    EXPECT_EQ(HEDGE_VR + 1, CLingVocabulary::modifCount);
    EXPECT_TRUE(isSideOrMedium(atSmall) && isSideOrMedium(atMedium) && isSideOrMedium(atBig));
    EXPECT_FALSE(isSideOrMedium(atZero) || isSideOrMedium(TERM_UNDEF) || isSideOrMedium(atPlusSmall));
}
