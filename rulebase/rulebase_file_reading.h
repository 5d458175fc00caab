#pragma once
// The steps of the rule-base file's reader that its writer runs too: the
// writer refuses what these would not give back as it was, so both sides
// share one definition of each (rulebase_file.cpp).

#include <string>

class CLinguisticSettings;
class CRuleBase;

namespace rulebase_file
{

// The most samples that a linguistic block may set; the fewest are 2.
constexpr int maxSamples = 100000;

// Characters 1 to 32, line breaks included: what the reader skips.
bool isBlank(char c);

// Where the value of the key found at pos begins: past the key and the
// blanks after it.
std::string::size_type valueAt(const std::string& text, std::string::size_type pos, const char* key);

// A variable's name as read from its block: from pos, the first character
// after "name=" and its blanks, up to a ',' or the end of the line.
std::string variableNameAt(const std::string& block, std::string::size_type pos);

// The name that an alias value at pos names: between the first '(' and the
// first ')' after it, without blanks at either end. False when a parenthesis
// is missing, missing then telling which.
bool aliasNameAt(const std::string& block, std::string::size_type pos, std::string& name,
                 const char*& missing);

enum class ContextRead { ok, bad, noComma };

// The bounds of a context from p, the text after "context=<": a real, the
// first ',' after it and a second real, the first below the second with a
// width that does not overflow, which would make every sample position
// infinite.
ContextRead readContext(const char* p, double& low, double& high);

// The parameters of a user term of the type (the index of fsNameIndex) from
// text, count of them in single precision; false when they give no set of
// the type.
bool readTermParams(const char* text, int type, int count, double* params);

// The base parameters from text into settings, in single precision; false
// when they do not keep their order.
bool readBaseParams(const char* text, CLinguisticSettings& settings);

// Reads one variable block alone into rb, as the reader of the whole text
// reads it, appending the variable: block runs from behind its begin marker
// to the number of its end marker. An alias finds only the variables that
// rb holds. Throws ESyntax* as the reader does.
void readVariableBlock(CRuleBase& rb, const std::string& block, bool antecedent);

} // namespace rulebase_file
