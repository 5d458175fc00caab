#pragma once
// The record of one evaluative expression (term, hedge, sign, hedge constants),
// the index conventions shared by the term records, the expression tree, the
// parser and the settings, and the fixed vocabulary of evaluative expressions.

#include <cstddef>
#include <string>

// Connective: 0 "and", 1 "or".
typedef int TOpIndex;
// Sign: -1 negative, 0 none, +1 positive.
typedef int TSign;
// Hedge: 0 ex, 1 si, 2 ve, 3 ra, 4 ml, 5 ro, 6 qr, 7 vr, 8 negation, 10 "about", -1 none.
typedef int TModifIndex;
// Atomic term: 0 small, 1 medium, 2 big.
typedef int TTermIndex;

enum {
    HEDGE_NONE = -1,
    HEDGE_EX = 0,
    HEDGE_SI,
    HEDGE_VE,
    HEDGE_RA,
    HEDGE_ML,
    HEDGE_RO,
    HEDGE_QR,
    HEDGE_VR,
    HEDGE_NEGATION = 8,
    HEDGE_ABOUT = 10
};

// The word lookups of the settings give a settings' own word a code below
// BUILTIN_WORD and a word of the built-in evaluative vocabulary BUILTIN_WORD
// plus its index in the vocabulary tables.
enum { BUILTIN_WORD = 100 };
inline bool isBuiltinWord(int code) { return code >= BUILTIN_WORD; }
inline int builtinWordIndex(int code) { return code - BUILTIN_WORD; }
inline int builtinWordCode(int index) { return BUILTIN_WORD + index; }

// Term codes of a record besides the atomic terms 0..3.
enum {
    TERM_UNDEF = -2,
    TERM_USER = -3,
    TERM_COMPOUND = -4,
    TERM_FUZZY_NUMBER = -5,
    TERM_IGNOR = -6,
    TERM_UNPARSED = -10
};

// The twelve atomic term indexes of the evaluative language (the meanings of
// the linguistic settings are asked for by these).
enum atTerms {
    atSmall = 0,
    atMedium,
    atBig,
    atZero,
    atPlusSmall,
    atPlusMedium,
    atPlusBig,
    atPlusZero,
    atMinusSmall,
    atMinusMedium,
    atMinusBig,
    atMinusZero
};

// small, medium or big: the atomic terms whose hedged forms are ordered.
inline bool isSideOrMedium(int term) { return term >= atSmall && term <= atBig; }

// The vocabulary tables. The linguistic settings derive from this so that the
// tables read as CLinguisticSettings::atTermNames and so on.
struct CLingVocabulary {
    static constexpr int atTermCount = 12;
    static constexpr int modifCount = 8;
    static constexpr const char* atTermNames[atTermCount] = {"small",  "medium",  "big",  "zero",
                                                             "+small", "+medium", "+big", "+zero",
                                                             "-small", "-medium", "-big", "-zero"};
    static constexpr const char* atTermAbbrevs[atTermCount] = {"sm",  "me",  "bi",  "ze",  "+sm", "+me",
                                                               "+bi", "+ze", "-sm", "-me", "-bi", "-ze"};
    static constexpr const char* modifNames[modifCount] = {"extremely",     "significantly", "very",
                                                           "rather",        "more or less",  "roughly",
                                                           "quite roughly", "very roughly"};
    static constexpr const char* modifAbbrevs[modifCount] = {"ex", "si", "ve", "ra", "ml", "ro", "qr", "vr"};
};

// The two linguistic connectives: recognised by the lookups, rejected by the evaluation.
extern const char* const _OpNam[2];
extern const char* const _OpAbb[2];
// Seventeen expressions in increasing order on a scale that is not bipolar
// (the order that CLingTerm::operator< gives).
extern const char* const _termSeq[17];

class CLingTerm
{
  public:
    // lingTerm2str never writes more than this many bytes, terminator included.
    static constexpr std::size_t textSize = 11;

    int m_term;
    int m_userIndex;
    int m_hedge;
    double m_leftCoef;
    double m_rightCoef;
    int m_sign;

    CLingTerm();
    CLingTerm(int term, int hedge, double leftCoef, double rightCoef);
    virtual ~CLingTerm() = default;

    // The short text of the record into buf, which holds at least textSize
    // bytes; 0, or -1 when the term or the hedge has no word.
    virtual int lingTerm2str(char* buf);
    // The same text as a string; same result code.
    int lingTerm2str(std::string& out) const;

    bool operator==(const CLingTerm& other) const;
    // 0 equal; 1 this is the narrower hedge of the same term and sign; 2 the
    // other is; 100 not comparable.
    int cmpLingTerms(const CLingTerm& other) const;
    // The order on the scale.
    bool operator<(const CLingTerm& other) const;
    // Smaller for a narrower expression.
    int sharpness() const;
};

// Rank of a hedge by narrowness: ex 0, si 1, ve 2, none 3, ra 4, ml 5, ro 6,
// qr 7, vr 8, negation 9; -1 for a code that has none.
int hedgeRank(int hedge);
