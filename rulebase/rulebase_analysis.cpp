// Finding the inconsistent and redundant rules of a rule base, and cutting a
// sub-base of chosen rules and variables out of it.

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzzy/linc_settings.h"
#include "fuzzy/lingterm.h"
#include "fuzzy/linguistic_settings.h"
#include "fuzzy/settings.h"
#include "rulebase/parse_cell.h"
#include "rulebase/rule_groups.h"
#include "rulebase/rulebase.h"

namespace
{

// Hands the groups to the caller, or null when there is none.
RuleGroups* handOver(RuleGroupsPtr groups) { return groups->GetSize() ? groups.release() : nullptr; }

void addGroup(RuleGroups& groups, std::unique_ptr<RuleGroup> group)
{
    groups.Add(group.get());
    group.release();
}

// Compares antecedent cells as cmpExpressions does, parsing each pool value
// once: the groupings compare every pair of rules.
class AntecedentComparer
{
  public:
    explicit AntecedentComparer(const CRuleBase& rb) : m_rb(rb), m_cells(rb.m_pool.GetSize()) {}

    int cmpAntecedents(int a, int b)
    {
        bool different = false;
        bool narrower = false, broader = false;
        for (int k = 0; k < m_rb.nAntVar(); ++k) {
            const int c = compare(k, a, b);
            if (c == 100)
                return 100;
            narrower = narrower || c == 1;
            broader = broader || c == 2;
            different = different || c != 0;
        }
        if (!different)
            return 0;
        if (narrower && !broader)
            return 1;
        if (broader && !narrower)
            return 2;
        return 100;
    }

  private:
    struct Cell {
        bool known = false;
        bool parsed = false;
        CLingTerm record;
    };

    const Cell& cell(int k, int r)
    {
        const int p = m_rb.getFVar(k)->m_cells[r];
        Cell& c = m_cells[static_cast<std::size_t>(p)];
        if (!c.known) {
            c.parsed = parse_cell(m_rb.getVarSet(k), m_rb.m_pool[p]->m_expression, c.record);
            c.known = true;
        }
        return c;
    }

    // -1 when a cell is not one parsed expression, 100 for other terms, the
    // records' comparison for small, medium and big. Two other cells of the
    // same term are the same when their texts are; texts that differ are
    // neither narrower nor broader, so 100.
    int compare(int k, int a, int b)
    {
        const Cell& x = cell(k, a);
        const Cell& y = cell(k, b);
        if (!x.parsed || !y.parsed)
            return -1;
        if (x.record.m_term != y.record.m_term)
            return 100;
        if (isSideOrMedium(x.record.m_term))
            return x.record.cmpLingTerms(y.record);
        return std::strcmp(m_rb.getAntExpression(k, a), m_rb.getAntExpression(k, b)) == 0 ? 0 : 100;
    }

    const CRuleBase& m_rb;
    std::vector<Cell> m_cells;
};

// A heap copy released with free, as every text of a rule base.
char* copyText(const char* text)
{
    if (!text)
        return nullptr;
    char* copy = strdup(text);
    if (!copy)
        throw std::bad_alloc();
    return copy;
}

// New settings of the same kind on the same context, with copies of the user
// terms.
std::unique_ptr<CSettings> copySettings(CSettings* settings)
{
    const double low = settings->m_mainUniv.m_bounds[0].low;
    const double high = settings->m_mainUniv.m_bounds[0].high;
    if (auto* linguistic = dynamic_cast<CLinguisticSettings*>(settings)) {
        auto copy = std::make_unique<CLinguisticSettings>(low, high);
        ATBasePar par;
        linguistic->getATBasePar(par);
        copy->setATBasePar(par);
        copy->copyUserExpressions(linguistic);
        return copy;
    }
    if (auto* triang = dynamic_cast<CTriangSettings*>(settings)) {
        auto copy = std::make_unique<CTriangSettings>(low, high);
        // The copied user terms replace the constructor's triangles, which
        // the original holds already: the copy would have each one twice.
        for (int i = 0; i < copy->m_userTerms.GetSize(); ++i)
            delete copy->m_userTerms[i];
        copy->m_userTerms.RemoveAll();
        copy->copyUserExpressions(triang);
        return copy;
    }
    if (settings->isLinC())
        return std::make_unique<CLinCSettings>(low, high);
    char* name = settings->getName();
    const std::string kind = name ? name : "";
    std::free(name);
    throw std::invalid_argument("A variable with \"" + kind +
                                "\" settings cannot be copied into a sub-base: only linguistic, triang and "
                                "linear-combination settings can.");
}

} // namespace

int CRuleBase::cmpAntecedents(int a, int b) const { return AntecedentComparer(*this).cmpAntecedents(a, b); }

int CRuleBase::isInconsistent(int r) const
{
    for (int i = 0; i < nRules(); ++i)
        if (i != r && testSameness(i, r, 1) == 0)
            return 1;
    return 0;
}

int CRuleBase::isRedundantWRTAnt(int r) const
{
    if (nSucVar() == 0)
        return 0;
    AntecedentComparer comparer(*this);
    for (int i = 0; i < nRules(); ++i)
        if (i != r && std::strcmp(getSucExpression(0, i), getSucExpression(0, r)) == 0 &&
            testSameness(i, r, 0) != 0 && comparer.cmpAntecedents(r, i) == 1)
            return 1;
    return 0;
}

CTypedPtrArray<CPtrArray, CArray<int, int>*>* CRuleBase::findRedundantRulesFromExpreswrtAnt() const
{
    const int n = nRules();
    // Candidates: the rules after i with other antecedents and the same
    // succedents. A rule placed in one may join a later one as well.
    std::vector<std::vector<int>> candidates;
    std::vector<char> placed(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        if (placed[i])
            continue;
        std::vector<int> group{i};
        for (int j = i + 1; j < n; ++j)
            if (testSameness(i, j, 2) == 0) {
                group.push_back(j);
                placed[j] = 1;
            }
        if (group.size() > 1) {
            placed[i] = 1;
            candidates.push_back(std::move(group));
        }
    }

    AntecedentComparer comparer(*this);
    RuleGroupsPtr result(new RuleGroups);
    for (const std::vector<int>& candidate : candidates)
        for (int j : candidate) {
            auto group = std::make_unique<RuleGroup>();
            group->Add(j);
            for (int k : candidate)
                if (k != j && comparer.cmpAntecedents(j, k) == 1)
                    group->Add(k);
            if (group->GetSize() > 1)
                addGroup(*result, std::move(group));
        }
    return handOver(std::move(result));
}

CTypedPtrArray<CPtrArray, CArray<int, int>*>* CRuleBase::findRedundantRulesFromExpreswrtSucc() const
{
    RuleGroupsPtr groups(findIdenticalRules(1));
    if (!groups || nSucVar() == 0)
        return nullptr;
    std::vector<CLingTerm> records(static_cast<std::size_t>(nRules()));
    for (int r = 0; r < nRules(); ++r) {
        CLingTerm& record = records[static_cast<std::size_t>(r)];
        if (!parse_cell(getVarSet(-1), getSucExpression(0, r), record))
            record.m_term = TERM_UNPARSED;
    }

    RuleGroupsPtr result(new RuleGroups);
    for (int g = 0; g < groups->GetSize(); ++g) {
        RuleGroup& members = *(*groups)[g];
        while (members.GetSize() > 1) {
            const int m = members[0];
            members.RemoveAt(0);
            const CLingTerm& first = records[static_cast<std::size_t>(m)];
            if (!isSideOrMedium(first.m_term))
                continue;
            auto group = std::make_unique<RuleGroup>();
            group->Add(m);
            for (int i = 0; i < members.GetSize();) {
                const CLingTerm& other = records[static_cast<std::size_t>(members[i])];
                if (other.m_term == first.m_term && other.m_sign == first.m_sign) {
                    group->Add(members[i]);
                    members.RemoveAt(i);
                } else {
                    ++i;
                }
            }
            if (group->GetSize() >= 2)
                addGroup(*result, std::move(group));
        }
    }

    for (int g = 0; g < result->GetSize(); ++g) {
        RuleGroup& group = *(*result)[g];
        int sharpest = 0;
        for (int i = 1; i < group.GetSize(); ++i)
            if (records[static_cast<std::size_t>(group[i])].sharpness() <
                records[static_cast<std::size_t>(group[sharpest])].sharpness())
                sharpest = i;
        if (sharpest != 0)
            std::swap(group[0], group[sharpest]);
    }
    return handOver(std::move(result));
}

int CRuleBase::findRedundantRulesFromMeanings(int) const { return 0; }

CRuleBase* CRuleBase::createDescriptionFrom(int* rules, int* roles) const
{
    const int nAnt = nAntVar();
    const int nVars = nAnt + nSucVar();
    const int n = nRules();
    // Variable e of this base, antecedents first.
    auto variable = [nAnt](int e) { return e < nAnt ? e : CRuleBase::sucVarIndex(e - nAnt); };
    std::vector<int> role(static_cast<std::size_t>(nVars));
    for (int e = 0; e < nVars; ++e) {
        role[e] = roles ? roles[e] : (e < nAnt ? 1 : 2);
        if (role[e] < 0 || role[e] > 2)
            throw std::invalid_argument("The role of variable " + std::to_string(e + 1) + " is " +
                                        std::to_string(role[e]) + ": 0 leaves it out, 1 makes it an " +
                                        "antecedent and 2 a succedent.");
        // Its cells are linear combinations, which no antecedent can read.
        if (role[e] == 1 && getVarSet(variable(e))->isLinC())
            throw std::invalid_argument(
                "Variable " + std::to_string(e + 1) +
                " holds linear combinations and cannot be an antecedent of a sub-base.");
    }
    // Every copy is made before the new base takes any, so that a variable
    // that cannot be copied leaves nothing made.
    std::vector<std::unique_ptr<CSettings>> settings(static_cast<std::size_t>(nVars));
    for (int e = 0; e < nVars; ++e)
        if (role[e])
            settings[e] = copySettings(getVarSet(variable(e)));

    auto base = std::make_unique<CRuleBase>();
    base->m_typeOfBase = m_typeOfBase;
    base->m_description = copyText(m_description);
    base->m_infMethod = m_infMethod;
    base->m_defuzzMethod = m_defuzzMethod;
    for (int wanted : {1, 2})
        for (int e = 0; e < nVars; ++e)
            if (role[e] == wanted) {
                const int v = variable(e);
                base->appendVariable(getVarName(v), settings[e].release(), getVarDisc(v), wanted == 1);
            }

    // Rows of the active flag, the new antecedents' texts, the new succedents'.
    static char active[] = "1";
    std::vector<char*> table;
    int taken = 0;
    for (int r = 0; r < n; ++r) {
        if (rules && !rules[r])
            continue;
        ++taken;
        table.push_back(active);
        for (int wanted : {1, 2})
            for (int e = 0; e < nVars; ++e)
                if (role[e] == wanted)
                    table.push_back(e < nAnt ? getAntExpression(e, r) : getSucExpression(e - nAnt, r));
    }
    base->rebuildPool2(table.data(), taken);
    base->m_input = new double[base->nAntVar()]();
    return base.release();
}
