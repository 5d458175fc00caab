#pragma once
// Rule lists of the learning road: one Rule per data row, collected in a Rules
// list that counts equal rules instead of repeating them. A list has a
// tab-separated text form: each text followed by a tab, then the count.

#include <deque>
#include <ostream>
#include <string>
#include <vector>

class Rule
{
  public:
    explicit Rule(bool flag);

    // Equal when the texts are; flag and amount do not take part.
    bool operator==(const Rule& other) const;
    bool operator!=(const Rule& other) const { return !(*this == other); }

    void incAmount();

    // Antecedent texts first, then the succedent texts.
    std::vector<std::string> terms;
    // Active state.
    bool flag;
    // Number of equal rules counted into this one.
    int amount;
};

class Rules
{
  public:
    explicit Rules(bool unique);

    // A unique list counts a rule equal to one already present (the first
    // from the front) and returns 0; otherwise it appends a copy and returns 1.
    int insert(const Rule& rule);

    // Creates or truncates the file. Throws std::runtime_error when the file
    // cannot be opened or written.
    void writeToFile(const char* path) const;

    std::deque<Rule> rules;
    bool unique;
};

// Each text followed by a tab, then the amount; no line end.
std::ostream& operator<<(std::ostream& os, const Rule& rule);
// Each rule followed by a line end.
std::ostream& operator<<(std::ostream& os, const Rules& rules);
