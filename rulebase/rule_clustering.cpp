/*
 * Groups rules whose terms end in numbered indices into clusters of neighbouring rules, then
 * prints each cluster as one rule with range terms. Each term is reduced to the number after its
 * last '_', and to a variable number between its first character and that '_'. Two rules are near
 * when their last positions agree and their other positions differ by one step in at most one
 * place. A new rule joins every cluster it is near, merging them. When a cluster is printed, each
 * position whose indices vary becomes a term t_min_max, collected per variable in newTerms.
 */
#include "rulebase/rule_clustering.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <stdexcept>

#include "fuzzy/fassert.h"

namespace
{

// atoi without its undefined behaviour on overflow: out-of-range numbers clamp.
int to_int(const std::string& text)
{
    long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

IndexRule::IndexRule(const Rule& rule, const std::vector<int>& variables) : variables(variables)
{
    if (rule.terms.size() > variables.size())
        throw std::invalid_argument("The rule has more terms than there are variables.");
    index.reserve(rule.terms.size());
    for (const std::string& text : rule.terms)
        index.push_back(termToInt(text));
}

int IndexRule::termToInt(const std::string& text)
{
    std::string::size_type pos = text.rfind('_');
    // Example: "p3_7" gives 7. Text without '_' is read whole, and text that strtol cannot read
    // gives 0.
    return to_int(pos == std::string::npos ? text : text.substr(pos + 1));
}

bool IndexRule::isNear(const IndexRule& other) const
{
    if (other.index.empty() || index.size() != other.index.size())
        return false;
    std::size_t last = other.index.size() - 1;
    if (index[last] != other.index[last])
        return false;
    int differing = 0;
    for (std::size_t i = 0; i < last; ++i) {
        // The difference is taken in long long so that indices near the int limits cannot
        // overflow.
        long long step = static_cast<long long>(index[i]) - other.index[i];
        if (step > 1 || step < -1)
            return false;
        // Example: (2, 5, 1) is near (3, 5, 1), but not near (3, 6, 1) or (4, 5, 1).
        if (step != 0 && ++differing > 1)
            return false;
    }
    return true;
}

int IndexRule::print(std::ostream& os) const
{
    for (std::size_t i = 0; i < index.size(); ++i)
        os << "p" << std::to_string(variables[i]) << "_" << std::to_string(index[i]) << "\t";
    return static_cast<int>(index.size());
}

// newTerms is not owned; null means range terms are printed but not recorded.
IndexRules::IndexRules(const std::vector<int>& variables, std::vector<std::set<std::string>>* newTerms)
    : variables(variables), newTerms(newTerms)
{
}

void IndexRules::addRules(const Rules& rules)
{
    for (const Rule& rule : rules.rules)
        members.emplace_back(rule, variables);
}

bool IndexRules::isNear(const IndexRule& rule) const
{
    return std::any_of(members.begin(), members.end(),
                       [&rule](const IndexRule& member) { return member.isNear(rule); });
}

void IndexRules::print(std::ostream& os)
{
    std::size_t positions = members.empty() ? 0 : members.front().index.size();
    FUZZY_ASSERT(variables.size() >= positions);
    FUZZY_ASSERT(newTerms == nullptr || newTerms->size() >= positions);
    for (std::size_t i = 0; i < positions; ++i) {
        int mn = INT_MAX;
        int mx = INT_MIN;
        for (const IndexRule& member : members) {
            if (i < member.index.size()) {
                mn = std::min(mn, member.index[i]);
                mx = std::max(mx, member.index[i]);
            }
        }
        std::string text;
        // Example: members with 2 and 4 at position 0 print "t_2_4" there.
        if (mn == mx) {
            text = "p" + std::to_string(variables[i]) + "_" + std::to_string(mn);
        } else {
            text = "t_" + std::to_string(mn) + "_" + std::to_string(mx);
            if (newTerms != nullptr)
                (*newTerms)[i].insert(text);
        }
        os << "\"" << text << "\"\t";
    }
    os << std::endl;
}

ClusterIndexRules::ClusterIndexRules() : count(0) {}

int ClusterIndexRules::getCount(const std::string& text)
{
    std::string::size_type end = text.rfind('_');
    if (end == std::string::npos)
        end = text.size();
    // No characters lie between the first one and the '_', so "p_3" gives 0, while "p12_3" gives
    // 12.
    if (end <= 1)
        return 0;
    return to_int(text.substr(1, end - 1));
}

void ClusterIndexRules::getCounts(const Rule& rule)
{
    for (const std::string& text : rule.terms)
        variables.push_back(getCount(text));
}

void ClusterIndexRules::addRules(const Rules& rules)
{
    if (rules.rules.empty())
        return;
    const Rule& first = rules.rules.front();
    std::vector<int> before = variables;
    getCounts(first);
    // Build every index rule before anything else changes, so that a rule
    // that does not fit leaves the clustering as it was.
    IndexRules working(variables, &newTerms);
    try {
        working.addRules(rules);
    } catch (...) {
        // The variable numbers of the failed call are dropped before rethrowing.
        variables.swap(before);
        throw;
    }
    count = static_cast<int>(first.terms.size());
    // One set of new terms per term of the first rule, appended after the sets of earlier calls.
    newTerms.resize(newTerms.size() + first.terms.size());
    for (const IndexRule& rule : working.members)
        addIndexRule(rule);
}

void ClusterIndexRules::addIndexRule(const IndexRule& rule)
{
    if (rule.index.size() > variables.size())
        throw std::invalid_argument("The rule has more terms than there are variables.");
    IndexRules* target = nullptr;
    for (IndexRules& cluster : clusters) {
        if (!cluster.isNear(rule))
            continue;
        if (target == nullptr) {
            target = &cluster;
            target->members.push_back(rule);
        } else {
            // Later near clusters move into the first one and stay behind empty, and print skips
            // them.
            target->members.insert(target->members.end(), cluster.members.begin(), cluster.members.end());
            cluster.members.clear();
        }
    }
    if (target == nullptr) {
        clusters.emplace_back(variables, &newTerms);
        clusters.back().members.push_back(rule);
    }
}

void ClusterIndexRules::print(std::ostream& os)
{
    for (IndexRules& cluster : clusters) {
        if (cluster.members.empty())
            continue;
        cluster.print(os);
        os << std::endl;
    }
    os << "new terms:" << std::endl;
    // Only the first count variables are listed, count being the term count of the last rule set
    // added.
    for (int i = 0; i < count; ++i) {
        os << "var " << std::to_string(i) << ":\t";
        for (const std::string& text : newTerms[i])
            os << text << "\t";
        os << std::endl;
    }
}

std::ostream& operator<<(std::ostream& os, ClusterIndexRules& clustering)
{
    // Takes a non-const clustering because printing records range terms in newTerms.
    clustering.print(os);
    return os;
}
