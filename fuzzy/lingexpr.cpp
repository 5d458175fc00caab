/*
 * Implements the text form, term records and context handling of the expression-tree nodes. Each
 * node appends its own text to a shared string through appendText, and both print forms build on
 * it: one returns the string, the other copies a cut, terminated prefix into a caller buffer.
 * toLingTerm writes a node's kind, and for terms its hedge and sign, into a record the caller has
 * preset. Singletons and fuzzy numbers hold a value that they rescale when the context changes,
 * clamp with boundToContext and test with isInContext. check tests terms against the first
 * universe of their settings.
 */
#include "fuzzy/lingexpr.h"

#include <cstring>

#include "fuzzy/classic_number.h"
#include "fuzzy/dmrc_math.h"
#include "fuzzy/settings.h"
#include "fuzzy/syntax_error.h"

// ELingExpr

bool ELingExpr::appendText(std::string& /*out*/) const { return false; }

// The base node leaves the record as the caller preset it, so a node without an override keeps the
// unparsed codes.
void ELingExpr::toLingTerm(CLingTerm& /*record*/) {}

// A node without a value ignores context changes; in this file only singletons and fuzzy numbers
// override these two.
void ELingExpr::changeContext(double /*newLow*/, double /*newHigh*/, double /*oldLow*/, double /*oldHigh*/) {}

void ELingExpr::boundToContext(double /*low*/, double /*high*/) {}

std::string ELingExpr::print() const
{
    std::string text;
    appendText(text);
    return text;
}

// Returns buf untouched when the node has no text or size is 0, since a size of 0 leaves no room
// even for the terminator.
char* ELingExpr::print(char* buf, std::size_t size) const
{
    std::string text;
    if (!appendText(text) || size == 0)
        return buf;
    // Keeps at most size - 1 characters so that the terminator fits: with size 4 and the text
    // "undef", n is 3 and buf holds "und".
    std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(buf, text.data(), n);
    buf[n] = 0;
    return buf;
}

namespace
{

// Maps value linearly from [oldLow, oldHigh] onto [newLow, newHigh] and keeps its relative
// position: 5 in [0, 10] carried to [0, 100] becomes 50.
double carried(double value, double newLow, double newHigh, double oldLow, double oldHigh)
{
    return newLow + (value - oldLow) / (oldHigh - oldLow) * (newHigh - newLow);
}

} // namespace

// ESingletonExpr

ESingletonExpr::ESingletonExpr(double value) : m_value(value) { m_kind = KIND_SINGLETON; }

bool ESingletonExpr::appendText(std::string& out) const
{
    out += classic_g(m_value);
    return true;
}

void ESingletonExpr::changeContext(double newLow, double newHigh, double oldLow, double oldHigh)
{
    m_value = carried(m_value, newLow, newHigh, oldLow, oldHigh);
}

void ESingletonExpr::boundToContext(double low, double high) { m_value = bound(low, m_value, high); }

// Both ends are inclusive, and a NaN value is in no context, because every comparison with it is
// false.
int ESingletonExpr::isInContext(double low, double high) { return low <= m_value && m_value <= high; }

// EUndefExpr, EIgnorExpr

bool EUndefExpr::appendText(std::string& out) const
{
    out += "undef";
    return true;
}

void EUndefExpr::toLingTerm(CLingTerm& record) { record.m_term = TERM_UNDEF; }

bool EIgnorExpr::appendText(std::string& out) const
{
    out += "ignor";
    return true;
}

void EIgnorExpr::toLingTerm(CLingTerm& record) { record.m_term = TERM_IGNOR; }

// EBinaryExpr

EBinaryExpr::EBinaryExpr(ELingExpr* left, TOpIndex op, ELingExpr* right)
    : m_left(left), m_right(right), m_op(op)
{
    m_kind = KIND_BINARY;
}

// Deleting a binary node deletes the whole subtree below it; a null operand is skipped, since
// deleting null does nothing.
EBinaryExpr::~EBinaryExpr()
{
    delete m_left;
    delete m_right;
}

// Brackets are written only when the parser marked the node as bracketed. The operator word is
// "and" for 0, "or" for 1 and empty for any other code, and a null operand leaves only the blanks.
// The children's results are not checked, so this node returns true even when a child has no text.
bool EBinaryExpr::appendText(std::string& out) const
{
    if (m_inBrackets)
        out += '(';
    if (m_left)
        m_left->appendText(out);
    out += ' ';
    out += m_op == 0 ? "and" : m_op == 1 ? "or" : "";
    out += ' ';
    if (m_right)
        m_right->appendText(out);
    if (m_inBrackets)
        out += ')';
    return true;
}

// A binary node records only that it is compound; its hedge and sign stay as the caller preset
// them.
void EBinaryExpr::toLingTerm(CLingTerm& record) { record.m_term = TERM_COMPOUND; }

// EUserTerm

EUserTerm::EUserTerm(CBasicSettings* settings, int index) : ETerm(settings), m_userTerm(index)
{
    m_kind = KIND_USER_TERM;
}

// Returns false and appends nothing when there are no settings or the index lies outside the
// settings' user-term array; otherwise it appends that term's first name.
bool EUserTerm::appendText(std::string& out) const
{
    if (!m_langSettings || m_userTerm < 0 || m_userTerm >= m_langSettings->m_userTerms.GetSize())
        return false;
    out += m_langSettings->m_userTerms.GetAt(m_userTerm)->firstName();
    return true;
}

void EUserTerm::toLingTerm(CLingTerm& record)
{
    record.m_term = TERM_USER;
    record.m_userIndex = m_userTerm;
}

// EModifTerm

EModifTerm::EModifTerm(CBasicSettings* settings, TModifIndex hedge, TSign sign)
    : ETerm(settings), m_modif(hedge), m_termSign(sign)
{
    m_kind = KIND_MODIF_TERM;
}

// "about" and the negation have their own words outside the vocabulary table. Codes 0..7 index
// modifNames, and none (-1) or any other code gives an empty string.
std::string EModifTerm::hedgePart() const
{
    const char* word = nullptr;
    if (m_modif == HEDGE_ABOUT)
        word = "about";
    else if (m_modif == HEDGE_NEGATION)
        word = "no";
    else if (m_modif >= 0 && m_modif < CLingVocabulary::modifCount)
        word = CLingVocabulary::modifNames[m_modif];
    return word ? std::string(word) + ' ' : std::string();
}

// -1 gives "-" and +1 gives "+"; any other sign gives nothing.
std::string EModifTerm::signPart() const { return m_termSign == -1 ? "-" : m_termSign == 1 ? "+" : ""; }

bool EModifTerm::appendText(std::string& out) const
{
    out += hedgePart();
    return true;
}

// EFuzzyTerm

EFuzzyTerm::EFuzzyTerm(CBasicSettings* settings, TModifIndex hedge, TTermIndex term)
    : EModifTerm(settings, hedge), m_atTerm(term)
{
    m_kind = KIND_FUZZY_TERM;
}

EFuzzyTerm::EFuzzyTerm(CBasicSettings* settings, TSign sign, TModifIndex hedge, TTermIndex term)
    : EModifTerm(settings, hedge, sign), m_atTerm(term)
{
    m_kind = KIND_FUZZY_TERM;
}

bool EFuzzyTerm::appendText(std::string& out) const
{
    out += signPart();
    out += hedgePart();
    // The term name is written only for small, medium or big, so sign -1, hedge 2 and term 2 give
    // "-very big". Any other term code leaves only the sign and the hedge.
    if (isSideOrMedium(m_atTerm))
        out += CLingVocabulary::atTermNames[m_atTerm];
    return true;
}

void EFuzzyTerm::toLingTerm(CLingTerm& record)
{
    record.m_term = m_atTerm;
    record.m_hedge = m_modif;
    record.m_sign = m_termSign;
}

// A negative term is rejected when the settings' first universe starts at 0 or above, because such
// a context has no negative side. Without settings nothing is checked.
int EFuzzyTerm::check()
{
    if (m_termSign == -1 && m_langSettings && m_langSettings->m_mainUniv.m_bounds[0].low >= 0)
        throw new ESyntax("negative term is not allowed in this context", -2, nullptr);
    return 1;
}

// EFuzzyNumber

EFuzzyNumber::EFuzzyNumber(CBasicSettings* settings, TModifIndex hedge, double value)
    : EModifTerm(settings, hedge), m_value(value)
{
    m_kind = KIND_FUZZY_NUMBER;
}

bool EFuzzyNumber::appendText(std::string& out) const
{
    out += hedgePart();
    out += classic_g(m_value);
    return true;
}

void EFuzzyNumber::toLingTerm(CLingTerm& record) { record.m_term = TERM_FUZZY_NUMBER; }

// Without settings every value passes.
int EFuzzyNumber::check()
{
    if (m_langSettings) {
        const TInterval& context = m_langSettings->m_mainUniv.m_bounds[0];
        // Written so that a value that is not a number is out of context too.
        if (!(context.low <= m_value && m_value <= context.high))
            throw new ESyntax("fuzzy number out of context", -2, nullptr);
    }
    return 1;
}

void EFuzzyNumber::changeContext(double newLow, double newHigh, double oldLow, double oldHigh)
{
    m_value = carried(m_value, newLow, newHigh, oldLow, oldHigh);
}

void EFuzzyNumber::boundToContext(double low, double high) { m_value = bound(low, m_value, high); }

int EFuzzyNumber::isInContext(double low, double high) { return low <= m_value && m_value <= high; }

// EZeroTerm

EZeroTerm::EZeroTerm(TModifIndex hedge) : EModifTerm(nullptr, hedge) { m_kind = KIND_ZERO_TERM; }

bool EZeroTerm::appendText(std::string& out) const
{
    out += signPart();
    out += hedgePart();
    out += "zero";
    return true;
}

// Unlike the other terms, a zero term stores the fixed code atZero and not m_atTerm.
void EZeroTerm::toLingTerm(CLingTerm& record)
{
    record.m_term = atZero;
    record.m_hedge = m_modif;
    record.m_sign = m_termSign;
}
