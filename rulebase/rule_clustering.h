#pragma once
// Clustering of rules whose texts are numbered terms: a one-letter prefix, the
// variable number, "_" and the term number (p3_5). Rules become rows of term
// numbers, neighbouring rows are grouped (single linkage) and each group is
// printed as one rule whose terms may span a range of term numbers.

#include <deque>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "rulebase/rules.h"

class IndexRule
{
  public:
    // Throws std::invalid_argument when the rule has more texts than there are
    // variable numbers.
    IndexRule(const Rule& rule, const std::vector<int>& variables);

    // The number after the last "_", or of the whole text when it has none.
    static int termToInt(const std::string& text);

    // Same last (succedent) term and at most one earlier term that differs, by
    // one step. Rules of different lengths are never near.
    bool isNear(const IndexRule& other) const;

    // "p<variable>_<term>" and a tab per position; returns the number of positions.
    int print(std::ostream& os) const;

    std::vector<int> index;
    std::vector<int> variables;
};

// One cluster. The new-terms sets belong to the owning clustering.
class IndexRules
{
  public:
    IndexRules(const std::vector<int>& variables, std::vector<std::set<std::string>>* newTerms);

    void addRules(const Rules& rules);
    bool isNear(const IndexRule& rule) const;

    // One quoted text and a tab per position, then a line end; a range of term
    // numbers is written t_<min>_<max> and recorded among the new terms.
    void print(std::ostream& os);

    std::deque<IndexRule> members;
    std::vector<int> variables;
    std::vector<std::set<std::string>>* newTerms;
};

class ClusterIndexRules
{
  public:
    ClusterIndexRules();
    // The clusters point at this object's own new-terms sets.
    ClusterIndexRules(const ClusterIndexRules&) = delete;
    ClusterIndexRules& operator=(const ClusterIndexRules&) = delete;

    // The variable number of a numbered term: 3 for p3_5.
    static int getCount(const std::string& text);
    void getCounts(const Rule& rule);

    // Takes the variable numbers from the first rule. Throws
    // std::invalid_argument, leaving the clustering as it was, when a rule has
    // more texts than there are variable numbers.
    void addRules(const Rules& rules);
    // Throws std::invalid_argument when the rule has more positions than the
    // clustering has variable numbers.
    void addIndexRule(const IndexRule& rule);

    // Fills the new-terms sets while it prints the clusters.
    void print(std::ostream& os);

    int count;
    std::deque<IndexRules> clusters;
    std::vector<int> variables;
    std::vector<std::set<std::string>> newTerms;
};

std::ostream& operator<<(std::ostream& os, ClusterIndexRules& clustering);
