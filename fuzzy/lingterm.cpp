/*
 * Implements CLingTerm, the record of one evaluative expression: its short text, equality, a
 * comparison of hedges by narrowness, an order on the scale and a sharpness score. hedgeRank
 * drives both cmpLingTerms and operator<. The sharpness tables give each atomic term and hedge a
 * fixed number, and the special term codes have constants of their own. The connective tables and
 * the sequence table declared in the header are defined here.
 */
#include "fuzzy/lingterm.h"

#include <cstring>

const char* const _OpNam[2] = {"shem ham and az", "fug ho or az"};
const char* const _OpAbb[2] = {"land", "lor"};
const char* const _termSeq[17] = {"ex sm", "si sm", "ve sm", "sm",    "ml sm", "ro sm",
                                  "qr sm", "vr sm", "me",    "vr bi", "qr bi", "ro bi",
                                  "ml bi", "bi",    "ve bi", "si bi", "ex bi"};

namespace
{

// Columns: ex si ve ra ml ro qr vr, then the negation, then no hedge.
const int sharpnessSmallBig[10] = {12, 17, 18, 20, 22, 24, 26, 28, 50, 19};
// Medium and zero take only some hedges; a -1 marks a hedge with no sharpness for that term, and
// sharpness() passes that -1 on.
const int sharpnessMedium[10] = {-1, -1, -1, -1, 32, 34, 36, 38, 45, 29};
const int sharpnessZero[10] = {-1, -1, -1, -1, -1, 12, -1, -1, 60, 8};

// Hedge codes 0..8 are table columns as they stand, none (-1) takes the last column, 9, and any
// other code, such as HEDGE_ABOUT (10), has no column.
int sharpnessColumn(int hedge)
{
    if (hedge >= HEDGE_EX && hedge <= HEDGE_NEGATION)
        return hedge;
    if (hedge == HEDGE_NONE)
        return 9;
    return -1;
}

} // namespace

CLingTerm::CLingTerm() : m_term(0), m_userIndex(0), m_hedge(0), m_leftCoef(0), m_rightCoef(0), m_sign(0) {}

CLingTerm::CLingTerm(int term, int hedge, double leftCoef, double rightCoef)
    : m_term(term), m_userIndex(0), m_hedge(hedge), m_leftCoef(leftCoef), m_rightCoef(rightCoef), m_sign(0)
{
}

// A user term is written as a fixed word and never fails. For other terms, "N/A" fills in for a
// term or hedge code that has no word, and the result is then -1. Sign -1, hedge 2 and term 2 give
// "-ve bi".
int CLingTerm::lingTerm2str(std::string& out) const
{
    out.clear();
    if (m_term == TERM_USER) {
        out = "user_ex";
        return 0;
    }
    bool missing = false;
    const char* termWord;
    if (m_term >= atSmall && m_term <= atZero)
        termWord = CLingVocabulary::atTermAbbrevs[m_term];
    else if (m_term == TERM_UNDEF)
        termWord = "undef";
    else {
        termWord = "N/A";
        missing = true;
    }
    const char* hedgeWord = nullptr;
    if (m_hedge >= HEDGE_EX && m_hedge < CLingVocabulary::modifCount)
        hedgeWord = CLingVocabulary::modifAbbrevs[m_hedge];
    else if (m_hedge == HEDGE_NEGATION)
        hedgeWord = "no";
    else if (m_hedge != HEDGE_NONE) {
        hedgeWord = "N/A";
        missing = true;
    }
    // Only a negative sign is written, so +1 and 0 give the same text.
    if (m_sign == -1)
        out += '-';
    if (hedgeWord) {
        out += hedgeWord;
        out += ' ';
    }
    out += termWord;
    return missing ? -1 : 0;
}

int CLingTerm::lingTerm2str(char* buf)
{
    std::string text;
    int result = lingTerm2str(text);
    // The longest text the words allow is 10 characters.
    std::size_t n = text.size() < textSize - 1 ? text.size() : textSize - 1;
    std::memcpy(buf, text.data(), n);
    buf[n] = 0;
    return result;
}

// Only hedge, sign and term are compared; the user index and both hedge coefficients are ignored.
bool CLingTerm::operator==(const CLingTerm& other) const
{
    return m_hedge == other.m_hedge && m_sign == other.m_sign && m_term == other.m_term;
}

// HEDGE_ABOUT and any other code outside -1..8 get -1, and cmpLingTerms treats that as not
// comparable.
int hedgeRank(int hedge)
{
    static const int ranks[9] = {0, 1, 2, 4, 5, 6, 7, 8, 9};
    if (hedge >= HEDGE_EX && hedge <= HEDGE_NEGATION)
        return ranks[hedge];
    if (hedge == HEDGE_NONE)
        return 3;
    return -1;
}

// Only small, medium or big with the same term and sign can be compared, and ranks that are equal
// or unknown give 100. For ex small against small the ranks are 0 and 3, so the result is 1.
int CLingTerm::cmpLingTerms(const CLingTerm& other) const
{
    if (*this == other)
        return 0;
    if (!isSideOrMedium(m_term) || m_term != other.m_term || m_sign != other.m_sign)
        return 100;
    int mine = hedgeRank(m_hedge);
    int theirs = hedgeRank(other.m_hedge);
    if (mine < 0 || theirs < 0 || mine == theirs)
        return 100;
    return mine < theirs ? 1 : 2;
}

// Orders by sign first, -1 before 0 before +1, then by term, with the term order reversed for
// negatives, then by hedge rank. Positive small and medium rise with the rank and big falls, and
// negatives do the opposite. For any other term, two records of the same term never compare less.
bool CLingTerm::operator<(const CLingTerm& other) const
{
    if (m_sign != other.m_sign)
        return m_sign < other.m_sign;
    if (m_term != other.m_term)
        return m_sign == -1 ? m_term > other.m_term : m_term < other.m_term;
    bool positive = m_sign == 0 || m_sign == 1;
    bool negative = m_sign == -1;
    bool increasing =
        ((m_term == atSmall || m_term == atMedium) && positive) || (m_term == atBig && negative);
    bool decreasing =
        (m_term == atBig && positive) || ((m_term == atSmall || m_term == atMedium) && negative);
    int mine = hedgeRank(m_hedge);
    int theirs = hedgeRank(other.m_hedge);
    if (increasing)
        return mine < theirs;
    if (decreasing)
        return mine > theirs;
    return false;
}

// The special codes return constants before the hedge is looked at. For atomic terms the hedge
// picks a column and the term picks a table: ve big reads column 2 of the small/big table, which
// holds 18. A hedge without a column, a -1 entry or any other term gives -1.
int CLingTerm::sharpness() const
{
    switch (m_term) {
    case TERM_UNDEF:
        return 65;
    case TERM_USER:
        return 10;
    case TERM_COMPOUND:
        return 30;
    case TERM_FUZZY_NUMBER:
        return 8;
    case TERM_IGNOR:
        return 0;
    default:
        break;
    }
    int column = sharpnessColumn(m_hedge);
    if (column < 0)
        return -1;
    switch (m_term) {
    case atSmall:
    case atBig:
        return sharpnessSmallBig[column];
    case atMedium:
        return sharpnessMedium[column];
    case atZero:
        return sharpnessZero[column];
    default:
        return -1;
    }
}
