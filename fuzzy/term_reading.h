#pragma once
// Reading one operand of an expression whose spacing has been normalised
// (spcComp): a term, or a sign, a unary word and a term. The evaluation of
// expressions and str2lingTerm read their operands this way.

class CBasicSettings;

// Reads one operand at cursor through the settings' lookups and returns the
// term code (a user term below BUILTIN_WORD, a built-in term BUILTIN_WORD + its index) or -1
// when no term follows. mod becomes the code of the unary word read (-1 for
// none) and sign the sign read (-1, +1, or 0 for none). A sign before the
// unary word is carried to just before the term by writing it into the text
// (so "- ve sm" and "-ve sm" both go on as "-sm"); start is where the
// writable text begins. Throws ESyntax "bad sign" when the opposite sign
// stands before the term, also right after the first ("+-sm"), with the
// position from start and errorText as its text.
int read_operand(CBasicSettings& settings, char*& cursor, const char* start, const char* errorText, int& mod,
                 int& sign);
