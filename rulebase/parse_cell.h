#pragma once
// Reading a cell text as one evaluative expression where a malformed text is
// no error but simply not such an expression: the merge, the sharpness of
// rules and the analysis of a rule base all skip those cells.

class CBasicSettings;
class CSettings;
class CLingTerm;

// The record of the one evaluative expression that text stands for in the
// settings; false when it is none, also when the text is malformed (the
// syntax error is dropped).
bool parse_cell(CBasicSettings& settings, char* text, CLingTerm& record);
// The same through any settings; false for settings without a vocabulary.
bool parse_cell(CSettings* settings, char* text, CLingTerm& record);
