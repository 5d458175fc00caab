/*
 * Keeps a multimap from a hash of each rule's texts to its positions in the list, so that insert
 * compares only rules with a matching hash; the map is built from the list once and grows with
 * each appended rule.
 */
#include "rulebase/rule_inserter.h"

#include <functional>
#include <string>

RuleInserter::RuleInserter(Rules& rules) : m_rules(rules)
{
    for (std::size_t i = 0; i < rules.rules.size(); ++i)
        m_index.emplace(hash(rules.rules[i]), i);
}

int RuleInserter::insert(const Rule& rule)
{
    if (!m_rules.unique)
        return m_rules.insert(rule);
    const std::size_t h = hash(rule);
    // The equal rule nearest the front, as the scan of Rules::insert finds it.
    std::size_t first = m_rules.rules.size();
    const auto range = m_index.equal_range(h);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second < first && m_rules.rules[it->second] == rule)
            first = it->second;
    if (first < m_rules.rules.size()) {
        m_rules.rules[first].incAmount();
        return 0;
    }
    m_index.emplace(h, m_rules.rules.size());
    m_rules.rules.push_back(rule);
    return 1;
}

std::size_t RuleInserter::hash(const Rule& rule)
{
    // Seeding with the number of texts keeps rules of different lengths apart; rules of equal hash
    // are still compared with ==.
    std::size_t h = rule.terms.size();
    for (const std::string& text : rule.terms)
        h = h * 1000003u ^ std::hash<std::string>()(text);
    return h;
}
