/*
 * Turns rule-cell text into an expression tree. scan reads one token: user-term names first, then
 * the word table, then a number, and otherwise the single character. peek keeps that token in
 * m_lookahead until shift discards it. parseStart chooses between a lone number, undef or ignor,
 * and a compound expression that parseCompound builds from the terms that parseSimpleTerm and
 * parseTermBody return. Every new node enters m_nodes and joined takes operands out again, so the
 * list holds only the tops of the subtrees built so far; parseError deletes those. push and reduce
 * track the grammar's stack depth in m_depth.
 */
#include "fuzzy/feparser.h"

#include <cstring>
#include <vector>

#include "fuzzy/classic_number.h"
#include "fuzzy/settings.h"

// Order matters where one word begins another. For "small", the row "sm" fails because 'a' follows
// it, and "small" then matches; "no" yields to "not" the same way. The value column is the hedge
// or term index that the parse reads back from m_tokenValue.
const TToken _tokens[] = {
    {"sm", TOK_SMALL, 0},     {"small", TOK_SMALL, 0},
    {"me", TOK_MEDIUM, 1},    {"medium", TOK_MEDIUM, 1},
    {"bi", TOK_BIG, 2},       {"big", TOK_BIG, 2},
    {"ex", TOK_EX, 0},        {"extremely", TOK_EX, 0},
    {"si", TOK_SI, 1},        {"significantly", TOK_SI, 1},
    {"ve", TOK_VE, 2},        {"very", TOK_VE, 2},
    {"ra", TOK_RA, 3},        {"rather", TOK_RA, 3},
    {"ml", TOK_ML, 4},        {"more or less", TOK_ML, 4},
    {"ro", TOK_RO, 5},        {"roughly", TOK_RO, 5},
    {"qr", TOK_QR, 6},        {"quite roughly", TOK_QR, 6},
    {"vr", TOK_VR, 7},        {"very roughly", TOK_VR, 7},
    {"ze", TOK_ZERO, 0},      {"zero", TOK_ZERO, 0},
    {"and", TOK_AND, 0},      {"or", TOK_OR, 1},
    {"about", TOK_ABOUT, 10}, {"ignor", TOK_IGNOR, 0},
    {"undef", TOK_UNDEF, 0},  {"no", TOK_NOT, 8},
    {"not", TOK_NOT, 8},      {nullptr, 0, 0},
};

namespace
{

// ASCII only, so that no process locale changes what a word is.
bool isAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiAlnum(char c) { return isAsciiAlpha(c) || (c >= '0' && c <= '9'); }

} // namespace

// BaseParser

void BaseParser::init(char* text)
{
    m_pos = 0;
    m_parseText = text;
    m_status = 1;
}

void BaseParser::skipWSpaces()
{
    while (isWSpace(m_parseText[m_pos]))
        ++m_pos;
}

bool BaseParser::testStr(const char* s)
{
    const std::size_t length = std::strlen(s);
    const char* here = m_parseText + m_pos;
    // strncmp stops at the end of the text, so a shorter text never matches.
    if (std::strncmp(here, s, length) != 0 || isAsciiAlnum(here[length]))
        return false;
    m_pos += static_cast<int>(length);
    return true;
}

// CFEParser

CFEParser::CFEParser(CSettings* settings) : m_nodes(new List<ELingExpr>), m_boundSettings(settings) {}

CFEParser::~CFEParser() { delete m_nodes; }

void CFEParser::init(char* text)
{
    BaseParser::init(text);
    m_basicSettings = nullptr;
    // A settings object for which isLinC holds leaves m_basicSettings null, and so does a failed
    // dynamic_cast. The parse then accepts only a singleton.
    if (m_boundSettings && !m_boundSettings->isLinC())
        m_basicSettings = dynamic_cast<CBasicSettings*>(m_boundSettings);
    m_lastKind = -1;
    m_root = nullptr;
    m_nodes->clear();
}

// With no settings, both isLinguistic and isSingleton hold, so a number and a linguistic
// expression are both accepted.
bool CFEParser::isLinguistic() const { return !m_boundSettings || m_basicSettings; }

bool CFEParser::isSingleton() const { return !m_basicSettings; }

void CFEParser::parseError(const char* /*message*/)
{
    // m_root, when set, is one of these list entries, so it is cleared rather than left pointing
    // at a freed node.
    m_nodes->freeItems();
    m_root = nullptr;
    m_status = 0;
    m_errorPos = m_tokenStart;
}

int CFEParser::scan()
{
    skipWSpaces();
    m_tokenStart = m_pos;
    const char c = m_parseText[m_pos];
    if (c == 0)
        return 0;
    // User-term names come before the built-in words.
    if (m_basicSettings) {
        // Because these names are tried before the built-in words, a user term spelled like a
        // built-in word shadows it.
        for (int i = 0; i < m_basicSettings->m_userTerms.GetSize(); ++i)
            for (char** name = m_basicSettings->m_userTerms[i]->m_names; name && *name; ++name)
                if (testStr(*name)) {
                    m_tokenValue.index = i;
                    return TOK_USERTERM;
                }
    }
    for (const TToken* row = _tokens; row->text; ++row)
        if (testStr(row->text)) {
            m_tokenValue.index = row->value;
            return row->token;
        }
    // The check end != start rejects text from which no number was read. The letter test means
    // "3x" is no number: the scan falls through and returns '3' as a character token, which the
    // parse then rejects.
    const char* start = m_parseText + m_pos;
    const char* end = start;
    double number = 0;
    // Infinities, NaNs and hexadecimal numbers are not numbers of the language.
    if (read_classic_number(end, number) && end != start && !isAsciiAlpha(*end)) {
        m_pos += static_cast<int>(end - start);
        m_tokenValue.number = number;
        return TOK_NUMBER;
    }
    ++m_pos;
    // A byte above 127 comes out negative, which the parse takes as the end.
    return static_cast<signed char>(c);
}

int CFEParser::peek()
{
    if (m_lookahead == -2) {
        const int token = scan();
        m_lookahead = token < 0 ? 0 : token;
    }
    return m_lookahead;
}

bool CFEParser::push()
{
    // The bottom state and the symbols above it.
    if (m_depth + 2 >= maxDepth)
        return fail("parser stack overflow");
    ++m_depth;
    return true;
}

bool CFEParser::fail(const char* message)
{
    parseError(message);
    return false;
}

bool CFEParser::syntaxError()
{
    ++m_errorCount;
    return fail("parse error");
}

ELingExpr* CFEParser::added(ELingExpr* node) { return m_nodes->add(node); }

ELingExpr* CFEParser::joined(ELingExpr* left, int op, ELingExpr* right)
{
    ELingExpr* node = new EBinaryExpr(left, op, right);
    // Both operands leave the list, so for this subtree the list now holds only the new node.
    m_nodes->remove(right);
    m_nodes->remove(left);
    reduce(3);
    return added(node);
}

ELingExpr* CFEParser::parse(char* text)
{
    init(text);
    m_lookahead = -2;
    m_errorCount = 0;
    m_depth = 0;
    parseStart();
    return m_root;
}

bool CFEParser::parseStart()
{
    ELingExpr* top = nullptr;
    const int token = peek();
    // A bare number is a singleton and must stand alone: the trailing check below accepts only the
    // end of the input after it.
    if (token == TOK_NUMBER) {
        const double value = m_tokenValue.number;
        shift();
        if (!push())
            return false;
        if (!isSingleton())
            return fail("Singleton is allowed only in singleton variable.");
        top = added(new ESingletonExpr(value));
    } else if (token == TOK_UNDEF || token == TOK_IGNOR) {
        shift();
        if (!push())
            return false;
        top = added(token == TOK_UNDEF ? static_cast<ELingExpr*>(new EUndefExpr) : new EIgnorExpr);
        if (!isLinguistic())
            return fail("Linguistic expression is allowed only in linguistic variable.");
    } else {
        if (!parseCompound(top))
            return false;
        if (!isLinguistic())
            return fail("Linguistic expression is allowed only in linguistic variable.");
    }
    m_root = top;
    // Any token left over, such as a stray ')', is an error. m_root was set before this check, but
    // parseError clears it.
    if (peek() != 0)
        return syntaxError();
    return true;
}

bool CFEParser::parseCompound(ELingExpr*& out)
{
    // One entry per open parenthesis (and the outermost level): the left
    // operands still waiting for their right one.
    struct Level {
        ELingExpr* pendingOr;
        ELingExpr* pendingAnd;
        bool parenthesised;
    };
    std::vector<Level> levels{{nullptr, nullptr, false}};

    for (;;) {
        // Each '(' opens a level, and several can open before one operand.
        while (peek() == '(') {
            shift();
            if (!push())
                return false;
            levels.push_back({nullptr, nullptr, true});
        }
        ELingExpr* operand;
        if (!parseSimpleTerm(operand))
            return false;

        // Each operand first closes a pending AND, then a pending OR, which is what makes AND bind
        // tighter. For "a or b and c or d": a waits as pendingOr and b waits as pendingAnd. At the
        // second or, c completes b and c, which completes a or (b and c), now the pendingOr. At
        // the end, d completes ((a or (b and c)) or d).
        for (;;) {
            // The reference is fetched again on each pass because pop_back below invalidates it.
            // After a ')', the bracketed operand belongs to the outer level.
            Level& level = levels.back();
            const int token = peek();
            if (token == TOK_AND) {
                if (level.pendingAnd)
                    operand = joined(level.pendingAnd, 0, operand);
                level.pendingAnd = operand;
                shift();
                if (!push())
                    return false;
                break;
            }
            if (level.pendingAnd) {
                operand = joined(level.pendingAnd, 0, operand);
                level.pendingAnd = nullptr;
            }
            if (token == TOK_OR) {
                if (level.pendingOr)
                    operand = joined(level.pendingOr, 1, operand);
                level.pendingOr = operand;
                shift();
                if (!push())
                    return false;
                break;
            }
            if (level.pendingOr) {
                operand = joined(level.pendingOr, 1, operand);
                level.pendingOr = nullptr;
            }
            // At the outermost level any other token ends the expression, and parseStart checks
            // that this token is the end.
            if (!level.parenthesised) {
                out = operand;
                return true;
            }
            if (token != ')')
                return syntaxError();
            shift();
            if (!push())
                return false;
            reduce(3);
            operand->m_inBrackets = true;
            levels.pop_back();
        }
    }
}

bool CFEParser::parseSimpleTerm(ELingExpr*& out)
{
    const int token = peek();
    if (token == '+' || token == '-') {
        shift();
        if (!push())
            return false;
        // Without settings a minus is accepted. The sign has already been shifted, so the error
        // position is the start of the '-'. m_status 2 sets this failure apart from a syntax
        // error.
        if (token == '-' && m_basicSettings && !m_basicSettings->m_bipolar) {
            fail("Not allowed sign");
            m_status = 2;
            return false;
        }
        if (!parseTermBody(token == '-' ? -1 : 1, out))
            return false;
        reduce(2);
        return true;
    }
    if (token == TOK_ABOUT) {
        const int hedge = m_tokenValue.index;
        shift();
        if (!push())
            return false;
        // about takes only a number, so "about small" fails here, with the error at small.
        if (peek() != TOK_NUMBER)
            return syntaxError();
        const double value = m_tokenValue.number;
        shift();
        if (!push())
            return false;
        out = added(new EFuzzyNumber(m_basicSettings, hedge, value));
        reduce(2);
        return true;
    }
    if (token == TOK_USERTERM) {
        const int index = m_tokenValue.index;
        shift();
        if (!push())
            return false;
        out = added(new EUserTerm(m_basicSettings, index));
        // A user term is a single symbol, so no reduction follows, unlike the other branches.
        m_lastKind = 2;
        return true;
    }
    return parseTermBody(0, out);
}

bool CFEParser::parseTermBody(int sign, ELingExpr*& out)
{
    int token = peek();
    int hedge = HEDGE_NONE;
    auto recordHedge = [this, &hedge]() {
        m_lastKind = 0;
        m_lastHedge = hedge;
    };
    switch (token) {
    case TOK_SMALL:
    case TOK_BIG:
    case TOK_MEDIUM:
    case TOK_ZERO:
        // The empty hedge of the term's kind.
        if (!push())
            return false;
        break;
    case TOK_EX:
    case TOK_SI:
    case TOK_VE:
    case TOK_RA:
        // Hedges of small and big only: known at once.
        hedge = m_tokenValue.index;
        shift();
        if (!push())
            return false;
        recordHedge();
        token = peek();
        // These hedges take only small or big: "very medium" fails here, with the error position
        // at medium.
        if (token != TOK_SMALL && token != TOK_BIG)
            return syntaxError();
        break;
    case TOK_ML:
    case TOK_QR:
    case TOK_VR:
    case TOK_RO:
    case TOK_NOT:
        // Hedges that medium takes too: recorded once the next token shows
        // they are not medium's; ro and the negation also take zero.
        hedge = m_tokenValue.index;
        shift();
        if (!push())
            return false;
        token = peek();
        if (token == TOK_MEDIUM)
            break;
        recordHedge();
        // Of the hedges in this group, only ro and the negation take zero: "not zero" parses,
        // while "very roughly zero" reaches the check below and fails.
        if (token == TOK_ZERO && (hedge == HEDGE_RO || hedge == HEDGE_NEGATION))
            break;
        if (token != TOK_SMALL && token != TOK_BIG)
            return syntaxError();
        break;
    default:
        return syntaxError();
    }

    const int term = m_tokenValue.index;
    shift();
    if (!push())
        return false;
    EModifTerm* node;
    if (token == TOK_ZERO) {
        node = new EZeroTerm(hedge);
    } else {
        // Only small, medium and big set m_lastKind to 1. After zero, m_lastKind keeps whatever
        // value the hedge left.
        m_lastKind = 1;
        node = new EFuzzyTerm(m_basicSettings, hedge, term);
    }
    added(node);
    reduce(2);
    if (sign)
        node->m_termSign = sign;
    out = node;
    return true;
}
