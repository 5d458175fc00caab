#pragma once
// Insertion into a rule list with the result of Rules::insert, finding an
// equal rule through a hash of its texts instead of a scan from the front:
// learning inserts one rule per data row.

#include <cstddef>
#include <unordered_map>

#include "rulebase/rules.h"

class RuleInserter
{
  public:
    // Indexes the rules already in the list; of equal ones the first counts.
    // The list must outlive the inserter and change only through it.
    explicit RuleInserter(Rules& rules);

    // What rules.insert(rule) would do, with the same result.
    int insert(const Rule& rule);

  private:
    static std::size_t hash(const Rule& rule);

    Rules& m_rules;
    // Hash of the texts -> position in the list.
    std::unordered_multimap<std::size_t, std::size_t> m_index;
};
