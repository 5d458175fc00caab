#pragma once
// The user-term block of the rule-base text file. The writer and the reader
// of the whole file are members of CRuleBase (rulebase/rulebase.h).

class CBasicSettings;

// Reads one user-term block (the text between "UserTerm" and
// "End_UserTerm") and appends the term, a set on [low, high], to the
// settings' user terms. Its keys count where a line of the text begins,
// after blanks; the text's start is still the marker's line. The int
// argument is not used. Throws ESyntax* for a malformed block, the settings
// unchanged. Returns 0.
int addUserTerm(char* text, int, double low, double high, CBasicSettings* settings);
