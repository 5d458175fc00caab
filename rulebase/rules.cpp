/*
 * Rule holds a row of texts and a count. A Rules list built as unique folds an equal rule into the
 * first match by a linear scan, so inserting n rules costs on the order of n² comparisons.
 * writeToFile streams the list as one tab-separated line per rule.
 */
#include "rulebase/rules.h"

#include <fstream>
#include <stdexcept>

Rule::Rule(bool flag) : flag(flag), amount(1) {}

bool Rule::operator==(const Rule& other) const { return terms == other.terms; }

void Rule::incAmount() { ++amount; }

Rules::Rules(bool unique) : unique(unique) {}

// A list that is not unique appends every rule, duplicates included.
int Rules::insert(const Rule& rule)
{
    if (unique) {
        for (Rule& present : rules) {
            if (present == rule) {
                present.incAmount();
                return 0;
            }
        }
    }
    rules.push_back(rule);
    return 1;
}

void Rules::writeToFile(const char* path) const
{
    std::ofstream out(path, std::ios::out | std::ios::trunc);
    if (!out)
        throw std::runtime_error(std::string("Cannot open the file for writing: ") + path + ".");
    out << *this;
    out.close();
    // Closing flushes the buffered text, so a failed write shows in the stream state only here.
    if (!out)
        throw std::runtime_error(std::string("Cannot write the file: ") + path + ".");
}

std::ostream& operator<<(std::ostream& os, const Rule& rule)
{
    for (const std::string& text : rule.terms)
        os << text << '\t';
    // to_string keeps the count free of any digit grouping of the stream's locale.
    return os << std::to_string(rule.amount);
}

std::ostream& operator<<(std::ostream& os, const Rules& rules)
{
    for (const Rule& rule : rules.rules)
        os << rule << std::endl;
    return os;
}
