// Comparing cells and rules of a rule base, merging the rules whose
// antecedents agree while their succedents differ, and listing the rules.

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "fuzzy/lingterm.h"
#include "fuzzy/linguistic_settings.h"
#include "fuzzy/settings.h"
#include "fuzzy/syntax_error.h"
#include "rulebase/about_text.h"
#include "rulebase/parse_cell.h"
#include "rulebase/rule_groups.h"
#include "rulebase/rule_inserter.h"
#include "rulebase/rulebase.h"
#include "rulebase/rules.h"

namespace
{

// The comparison of two parsed cells.
int compare_parsed(const CLingTerm& a, const char* textA, const CLingTerm& b, const char* textB)
{
    if (a.m_term != b.m_term)
        return 100;
    if (isSideOrMedium(a.m_term))
        return a.cmpLingTerms(b);
    return std::strcmp(textA, textB);
}

constexpr int unparsedCell = -1;

// Sorts the cells of a rule base into classes, so that two cells of one
// variable are the same for cmpExpressions exactly when their classes are
// equal and not unparsedCell. Each pool value's text is classified once: the
// grouping compares every pair of rules, and a pool value stands for one
// text in one settings object wherever it is used. read(settings, text)
// gives the rule base's reading of a cell text.
template <class Read> class CellClasses
{
  public:
    CellClasses(const CRuleBase& rb, Read read)
        : m_rb(rb), m_read(std::move(read)), m_ofValue(rb.m_pool.GetSize(), unknown)
    {
    }

    int of(int v, int r)
    {
        const int p = m_rb.getFVar(v)->m_cells[r];
        int& c = m_ofValue[p];
        if (c == unknown)
            c = classify(p, v);
        return c;
    }

    // The classes of every cell, rule by rule: the antecedents, then the
    // succedents.
    std::vector<int> ofAllCells()
    {
        const int n = m_rb.nRules();
        const int nAnt = m_rb.nAntVar();
        const int nSuc = m_rb.nSucVar();
        std::vector<int> classes(static_cast<std::size_t>(n) * (nAnt + nSuc));
        std::size_t i = 0;
        for (int r = 0; r < n; ++r) {
            for (int k = 0; k < nAnt; ++k)
                classes[i++] = of(k, r);
            for (int j = 0; j < nSuc; ++j)
                classes[i++] = of(CRuleBase::sucVarIndex(j), r);
        }
        return classes;
    }

  private:
    static constexpr int unknown = -2;

    int classify(int p, int v)
    {
        const char* text = m_rb.m_pool[p]->m_expression;
        const auto& cell = m_read(m_rb.getVarSet(v), text);
        if (!cell.parsed)
            return unparsedCell;
        // Small, medium and big compare by their records, the rest by text.
        const std::string key = isSideOrMedium(cell.term)
                                    ? "r" + std::to_string(cell.term) + "," + std::to_string(cell.hedge) +
                                          "," + std::to_string(cell.sign)
                                    : std::string("t") + text;
        return m_classes.emplace(key, static_cast<int>(m_classes.size())).first->second;
    }

    const CRuleBase& m_rb;
    Read m_read;
    std::vector<int> m_ofValue;
    std::unordered_map<std::string, int> m_classes;
};

template <class Read> CellClasses<Read> cell_classes(const CRuleBase& rb, Read read)
{
    return CellClasses<Read>(rb, std::move(read));
}

bool same_class(int a, int b) { return a == b && a != unparsedCell; }

// Whether the relation of type holds for rules whose antecedents and
// succedents are, or are not, the same.
bool relation_holds(int type, bool antDiffer, bool sucDiffer)
{
    switch (type) {
    case 0:
        return !antDiffer && !sucDiffer;
    case 1:
        return !antDiffer && sucDiffer;
    case 2:
        return antDiffer && !sucDiffer;
    case -1:
        return antDiffer && sucDiffer;
    default:
        return true;
    }
}

// Whether the relation of type holds for two rules, given the classes of
// their cells by position: the antecedents first, then the succedents. The
// succedents are not looked at when the antecedents already decide.
template <class ClassA, class ClassB>
bool rules_related(int type, int nAnt, int width, ClassA classA, ClassB classB)
{
    bool antDiffer = false;
    for (int e = 0; e < nAnt && !antDiffer; ++e)
        antDiffer = !same_class(classA(e), classB(e));
    bool sucDiffer = false;
    if (!(type == 0 && antDiffer))
        for (int e = nAnt; e < width && !sucDiffer; ++e)
            sucDiffer = !same_class(classA(e), classB(e));
    return relation_holds(type, antDiffer, sucDiffer);
}

// The typical value of an evaluative succedent text on the normalised
// context, negated on the negative side.
double signed_typical_value(CLinguisticSettings& settings, char* text)
{
    CLingTerm record;
    int read;
    double value;
    try {
        read = settings.str2lingTerm(text, record);
        value = read == 0 ? settings.getTypicalValue(record) : 0;
    } catch (ESyntax* e) {
        std::unique_ptr<ESyntax> error(e);
        throw std::invalid_argument(std::string("Cannot merge rules with the succedent \"") + text +
                                    "\": " + (e->m_message ? e->m_message : "syntax error") + ".");
    }
    if (read != 0)
        throw std::invalid_argument(std::string("Cannot merge rules with the succedent \"") + text +
                                    "\": it is no evaluative expression.");
    return record.m_sign == -1 ? -value : value;
}

} // namespace

int CRuleBase::cmpExpressions(int vA, int rA, int vB, int rB) const
{
    char* textA = vA >= 0 ? getAntExpression(vA, rA) : getSucExpression(sucNumber(vA), rA);
    char* textB = vB >= 0 ? getAntExpression(vB, rB) : getSucExpression(sucNumber(vB), rB);
    CLingTerm a;
    CLingTerm b;
    if (!parse_cell(getVarSet(vA), textA, a) || !parse_cell(getVarSet(vB), textB, b))
        return -1;
    return compare_parsed(a, textA, b, textB);
}

int CRuleBase::testSameness(int a, int b, int type) const
{
    keepReadingsFor(currentStamps());
    auto classes = cell_classes(*this, [this](CSettings* settings, const char* text) -> const ParsedCell& {
        return parsedCell(settings, text);
    });
    const int nAnt = nAntVar();
    auto variable = [nAnt](int e) { return e < nAnt ? e : sucVarIndex(e - nAnt); };
    const bool related = rules_related(
        type, nAnt, nAnt + nSucVar(), [&](int e) { return classes.of(variable(e), a); },
        [&](int e) { return classes.of(variable(e), b); });
    return related ? 0 : -1;
}

CTypedPtrArray<CPtrArray, CArray<int, int>*>* CRuleBase::findIdenticalRules(int type) const
{
    const int n = nRules();
    const int nAnt = nAntVar();
    const int width = nAnt + nSucVar();
    keepReadingsFor(currentStamps());
    const std::vector<int> classes =
        cell_classes(*this, [this](CSettings* settings, const char* text) -> const ParsedCell& {
            return parsedCell(settings, text);
        }).ofAllCells();
    // The relation of rules i and j from their cell classes.
    auto sameness = [&](int i, int j) {
        const int* a = classes.data() + static_cast<std::size_t>(i) * width;
        const int* b = classes.data() + static_cast<std::size_t>(j) * width;
        return rules_related(
            type, nAnt, width, [a](int e) { return a[e]; }, [b](int e) { return b[e]; });
    };

    // Types 0 and 1 relate only rules with the same antecedents, so each
    // rule need only be compared with the later rules of its antecedent
    // class: next[j] is the next such rule after j, n for none. The other
    // types, and bases too small to gain from the classes, compare every
    // later rule.
    const int bucketedRules = 32;
    std::vector<int> next(n);
    if ((type == 0 || type == 1) && n > bucketedRules) {
        std::unordered_map<std::string, int> lastOfClass;
        std::string key;
        for (int j = n - 1; j >= 0; --j) {
            const int* a = classes.data() + static_cast<std::size_t>(j) * width;
            bool parsed = true;
            key.assign(reinterpret_cast<const char*>(a), sizeof(int) * nAnt);
            for (int k = 0; k < nAnt; ++k)
                parsed = parsed && a[k] != unparsedCell;
            // A rule with an unparsed antecedent is the same as none.
            if (!parsed) {
                next[j] = n;
                continue;
            }
            auto found = lastOfClass.emplace(key, j);
            next[j] = found.second ? n : found.first->second;
            found.first->second = j;
        }
    } else {
        for (int j = 0; j < n; ++j)
            next[j] = j + 1;
    }

    std::vector<char> taken(n, 0);
    RuleGroupsPtr groups(new RuleGroups);
    for (int i = 0; i < n; ++i) {
        if (taken[i])
            continue;
        std::unique_ptr<CArray<int, int>> group;
        for (int j = next[i]; j < n; j = next[j]) {
            if (taken[j] || !sameness(i, j))
                continue;
            if (!group) {
                group.reset(new CArray<int, int>);
                group->Add(i);
                taken[i] = 1;
            }
            group->Add(j);
            taken[j] = 1;
        }
        if (group) {
            groups->Add(group.get());
            group.release();
        }
    }
    if (groups->GetSize() == 0)
        return nullptr;
    return groups.release();
}

int CRuleBase::mergeInconsistentRules(int)
{
    // A typical value exists for evaluative expressions only, and the merged
    // rule is built for one succedent.
    if (nSucVar() != 1 || nAntVar() == 0)
        return 0;
    auto* succedent = dynamic_cast<CLinguisticSettings*>(getVarSet(-1));
    if (!succedent)
        return 0;
    RuleGroupsPtr groups(findIdenticalRules(1));
    if (!groups)
        return 0;

    const int n = nRules();
    const int nAnt = nAntVar();
    const double low = getVarContextLow(-1);
    const double high = getVarContextHigh(-1);
    std::vector<char> merged(n, 0);
    Rules rules(true);
    RuleInserter inserter(rules);
    for (int g = 0; g < groups->GetSize(); ++g) {
        const CArray<int, int>& members = *(*groups)[g];
        double sum = 0;
        for (int m = 0; m < members.GetSize(); ++m) {
            sum += signed_typical_value(*succedent, getSucExpression(0, members[m]));
            merged[members[m]] = 1;
        }
        const double mean = sum / members.GetSize();
        const double x = succedent->m_bipolar ? high * mean : low + (high - low) * mean;

        Rule rule(true);
        rule.terms.reserve(nAnt + 1);
        const int last = members[members.GetSize() - 1];
        for (int k = 0; k < nAnt; ++k)
            rule.terms.emplace_back(getAntExpression(k, last));
        rule.terms.push_back(about_text(x, low, high));
        inserter.insert(rule);
    }
    for (int r = 0; r < n; ++r) {
        if (merged[r])
            continue;
        Rule rule(true);
        rule.terms.reserve(nAnt + 1);
        for (int k = 0; k < nAnt; ++k)
            rule.terms.emplace_back(getAntExpression(k, r));
        rule.terms.emplace_back(getSucExpression(0, r));
        inserter.insert(rule);
    }
    setRules(rules);
    return 1;
}

std::string CRuleBase::getRules() const
{
    static const char* const separator = "\t&\t";
    std::string out;
    for (int r = 0; r < nRules(); ++r) {
        out += '\t';
        out += std::to_string(r + 1);
        out += separator;
        if (!m_active[r])
            out += '#';
        for (int k = 0; k < nAntVar(); ++k) {
            if (k > 0)
                out += separator;
            out += getAntExpression(k, r);
        }
        out += "\t&\t$\\longrightarrow$\t&\t";
        for (int j = 0; j < nSucVar(); ++j) {
            if (j > 0)
                out += separator;
            out += getSucExpression(j, r);
        }
        out += "\\\\\n";
    }
    return out;
}

int CRuleBase::rule2str(int r, char* dst) const
{
    std::string line;
    for (int k = 0; k < nAntVar(); ++k) {
        if (k > 0)
            line += " | ";
        line += getAntExpression(k, r);
    }
    line += " => ";
    for (int j = 0; j < nSucVar(); ++j) {
        if (j > 0)
            line += " | ";
        line += getSucExpression(j, r);
    }
    std::memcpy(dst, line.c_str(), line.size() + 1);
    return 0;
}
