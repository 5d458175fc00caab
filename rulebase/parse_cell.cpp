/*
 * Turns a thrown syntax error, caught by pointer and deleted, into a plain false result.
 */
#include "rulebase/parse_cell.h"

#include "fuzzy/settings.h"
#include "fuzzy/syntax_error.h"

bool parse_cell(CBasicSettings& settings, char* text, CLingTerm& record)
{
    try {
        return settings.getStructOfLingExpr(text, record) != 0;
    } catch (ESyntax* e) {
        delete e;
        return false;
    }
}

bool parse_cell(CSettings* settings, char* text, CLingTerm& record)
{
    // Null or non-basic settings give false without parsing.
    auto* basic = dynamic_cast<CBasicSettings*>(settings);
    return basic && parse_cell(*basic, text, record);
}
