// Reading the operands of expression texts, and the records of one-term
// expressions that the rule base compares and merges.

#include "fuzzy/term_reading.h"

#include <memory>
#include <string>

#include "fuzzy/feparser.h"
#include "fuzzy/settings.h"
#include "fuzzy/strings.h"
#include "fuzzy/syntax_error.h"

int read_operand(CBasicSettings& settings, char*& cursor, const char* start, const char* errorText, int& mod,
                 int& sign)
{
    mod = -1;
    sign = 0;
    int term = settings.getTermI(cursor);
    if (term >= 0)
        return term;
    // One sign, as before a number: a '-' right after a '+' is the opposite
    // sign before the term, refused below like a '+' after a '-'.
    if (*cursor == '+') {
        sign = 1;
        ++cursor;
    } else if (*cursor == '-') {
        sign = -1;
        ++cursor;
    }
    if (*cursor == ' ')
        ++cursor;
    mod = settings.getModI(cursor);
    if ((*cursor == '+' && sign < 0) || (*cursor == '-' && sign > 0))
        throw new ESyntax("bad sign", static_cast<int>(cursor - start), errorText);
    if (*cursor != '+' && *cursor != '-' && sign != 0) {
        // The cursor moved past the sign at least, so the place before it is ours.
        *--cursor = sign < 0 ? '-' : '+';
    }
    return settings.getTermI(cursor);
}

int CBasicSettings::str2lingTerm(char* text, CLingTerm& record)
{
    record.m_sign = 0;
    int result = -1;
    std::unique_ptr<char[]> copy(spcComp(text));
    const std::string normalised(copy.get());
    char* cursor = copy.get();
    while (*cursor) {
        char* const before = cursor;
        int mod, sign;
        const int term = read_operand(*this, cursor, copy.get(), normalised.c_str(), mod, sign);
        // A user term whose name is empty matches without moving on.
        if (term < 0 || cursor == before)
            break;
        if (isBuiltinWord(term)) {
            record.m_term = builtinWordIndex(term);
            record.m_hedge = isBuiltinWord(mod) ? builtinWordIndex(mod) : HEDGE_NONE;
            result = 0;
        }
    }
    // A record that was not read keeps its own codes.
    if (result == 0) {
        // The signed forms of the twelve atomic terms fold onto the four plain ones.
        if (record.m_term >= atMinusSmall)
            record.m_sign = -1;
        record.m_term %= atZero + 1;
    }
    return result;
}

int CBasicSettings::getStructOfLingExpr(char* text, CLingTerm& record)
{
    record.m_term = TERM_UNPARSED;
    record.m_userIndex = -1;
    record.m_hedge = HEDGE_NONE;
    std::unique_ptr<ELingExpr> tree(m_parser->parse(text));
    if (!tree) {
        if (m_parser->m_lastKind == 0)
            record.m_hedge = m_parser->m_lastHedge;
        return 0;
    }
    tree->toLingTerm(record);
    return 1;
}
