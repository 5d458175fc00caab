/*
 * Builds, fills and tears down a rule base. rebuildPool2 turns a row-major table of an active flag
 * and cell texts into a pool of values, and each variable's cells hold pool indices. Cells share
 * one value when text, settings object and sample count match; incInstance and decInstance keep a
 * per-value count, and a value whose count drops to zero is freed. On a rebuild, old meanings move
 * to new values of the same key while their settings are unchanged. doInference checks the base
 * and its input before running the chosen inference and defuzzification methods.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "fuzzy/discrete_set.h"
#include "fuzzy/linc_settings.h"
#include "fuzzy/linguistic_settings.h"
#include "fuzzy/universe.h"
#include "rulebase/create_rulebase.h"
#include "rulebase/inference_methods.h"
#include "rulebase/rulebase.h"
#include "rulebase/rules.h"

namespace
{

// A heap copy released with free, as every text of a rule base.
char* copy_text(const char* text)
{
    // A null text becomes an empty copy, so callers may pass null and every stored text is a real
    // string.
    char* copy = strdup(text ? text : "");
    if (!copy)
        throw std::bad_alloc();
    return copy;
}

// Only a missing cell or one starting with '0' is inactive: "1" and "yes" are active, while "0",
// "0.5" and "01" are not.
bool flag_is_active(const char* cell) { return cell && cell[0] != '0'; }

// What makes two cells share a pool value: the text, the settings object and
// the number of samples.
struct CellKey {
    // A view, not a copy: rebuildPool2 points it at the pool value's own text, which lives as long
    // as the value does.
    std::string_view text;
    const CSettings* settings;
    int disc;
    bool operator==(const CellKey& other) const
    {
        return text == other.text && settings == other.settings && disc == other.disc;
    }
};

struct CellKeyHash {
    std::size_t operator()(const CellKey& key) const
    {
        std::size_t h = std::hash<std::string_view>()(key.text);
        // Mixes each field's hash into the running one with shifts, so the same three fields in
        // another order give another hash.
        h ^= std::hash<const void*>()(key.settings) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        h ^= std::hash<int>()(key.disc) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        return h;
    }
};

} // namespace

// Only kinds 0 (antecedent) and 1 (succedent) make a variable. The bounds come from universe
// dimension e even after skipped kinds, so kinds {2, 0} take the second dimension for the one
// variable made.
CRuleBase::CRuleBase(int nAnt, int nSuc, char** names, int* kinds, CUniverse* universe, int disc)
    : m_typeOfBase(enums::linguistic), m_infMethod(nullptr)
{
    // Runs before the try block so that destroy, on failure, sees null for every member not yet
    // set.
    initialSettings();
    try {
        m_description = copy_text("Ahoj");
        for (int e = 0; e < nAnt + nSuc; ++e) {
            if (kinds[e] != 0 && kinds[e] != 1)
                continue;
            FUZZY_ASSERT(e < universe->m_dim);
            const TInterval& context = universe->getUniverseBounds(e);
            appendVariable(names[e], new CLinguisticSettings(context.low, context.high), disc, kinds[e] == 0);
        }
        m_infMethod = m_infCrispTable[0].function;
        m_defuzzMethod = m_defTable[defDefaultRow].function;
        allocRuleArrays(nRules(), nullptr);
        m_input = new double[nAntVar()]();
        m_name = copy_text("Default name");
    } catch (...) {
        // A constructor that throws never reaches the destructor, so whatever was made so far is
        // released here before rethrowing.
        destroy();
        throw;
    }
}

// The starting base has one rule. X is "me", and Y is "me" under a crisp linguistic method or
// "0.5" under a singleton method on linear-combination settings.
CRuleBase::CRuleBase(enums::typeOfBase type) : m_typeOfBase(type), m_infMethod(nullptr)
{
    initialSettings();
    try {
        m_description = copy_text("Enter your description of the rulebase here.");
        m_name = copy_text("Default name");
        appendVariable("X", new CLinguisticSettings(0, 1), wexal::learning_samples, true);
        Rules rules(false);
        Rule rule(true);
        rule.terms.push_back("me");
        if (type == enums::linguistic) {
            appendVariable("Y", new CLinguisticSettings(0, 1), wexal::learning_samples, false);
            rule.terms.push_back("me");
            m_infMethod = m_infCrispTable[0].function;
        } else {
            appendVariable("Y", new CLinCSettings(0, 1), wexal::learning_samples, false);
            rule.terms.push_back("0.5");
            m_infMethod = m_infSingleTable[0].function;
        }
        rules.insert(rule);
        setRules(rules);
    } catch (...) {
        destroy();
        throw;
    }
}

// Leaves the base with no variables, texts or rule arrays; the caller must add them.
CRuleBase::CRuleBase() : m_typeOfBase(enums::linguistic), m_infMethod(nullptr) { initialSettings(); }

void CRuleBase::initialSettings()
{
    m_description = nullptr;
    m_name = nullptr;
    m_defuzzMethod = m_defTable[defDefaultRow].function;
    m_sharpness = nullptr;
    m_fired = nullptr;
    m_active = nullptr;
    m_input = nullptr;
    m_firedCount = -1;
    m_useFilter = false;
    m_smoothGrid = 100;
    m_virtMaxHigh = 0.8;
    m_virtMaxLow = 0.2;
}

CRuleBase::~CRuleBase() { destroy(); }

// Releases the rule arrays and input before the variables. Each deleteFVar call releases that
// variable's cells from the pool and renumbers the values left.
void CRuleBase::destroy()
{
    free(m_description);
    m_description = nullptr;
    free(m_name);
    m_name = nullptr;
    freeRuleArrays();
    delete[] m_input;
    m_input = nullptr;
    // Always deletes antecedent 0, then succedent -1, because each deletion shifts the remaining
    // variables into those places.
    while (nAntVar() > 0)
        deleteFVar(0);
    while (nSucVar() > 0)
        deleteFVar(-1);
    // Every cell has been released, so the pool is empty unless its counts
    // went wrong; free what may be left all the same.
    clearPool();
}

// Ownership of settings is taken at once, so a failing name copy or allocation still frees it. The
// variable is released only after Add has stored it.
void CRuleBase::appendVariable(const char* name, CSettings* settings, int disc, bool antecedent)
{
    std::unique_ptr<CSettings> owned(settings);
    char* copy = copy_text(name);
    auto var = std::make_unique<CFuzzyVariable>(copy, owned.release(), disc);
    if (antecedent)
        m_antVars.Add(var.get());
    else
        m_sucVars.Add(var.get());
    var.release();
}

// Each array is built before any member is set, so a failing allocation leaves the members null
// rather than half replaced. Sharpness and fired start at zero; active copies flags, or is 1 for
// every rule when flags is null.
void CRuleBase::allocRuleArrays(int n, const char* flags)
{
    freeRuleArrays();
    std::unique_ptr<unsigned short[]> sharpness(new unsigned short[n]());
    std::unique_ptr<char[]> fired(new char[n]());
    std::unique_ptr<char[]> active(new char[n]);
    for (int r = 0; r < n; ++r)
        active[r] = flags ? flags[r] : 1;
    m_sharpness = sharpness.release();
    m_fired = fired.release();
    m_active = active.release();
}

void CRuleBase::freeRuleArrays()
{
    delete[] m_sharpness;
    m_sharpness = nullptr;
    delete[] m_fired;
    m_fired = nullptr;
    delete[] m_active;
    m_active = nullptr;
}

// The columns are emptied as well, because their cells index pool slots that no longer exist.
void CRuleBase::clearPool()
{
    for (int p = 0; p < m_pool.GetSize(); ++p) {
        delete m_pool[p];
        m_pool[p] = nullptr;
    }
    m_pool.RemoveAll();
    m_carried.clear();
    for (int i = 0; i < nAntVar(); ++i)
        m_antVars[i]->m_cells.RemoveAll();
    for (int j = 0; j < nSucVar(); ++j)
        m_sucVars[j]->m_cells.RemoveAll();
}

// Reuses a value by linear search when the text matches and its owner variable has the same
// settings object and sample count, raising its count. Otherwise a new value is appended.
int CRuleBase::indexOf(const char* text, int v)
{
    const CFuzzyVariable* var = getFVar(v);
    for (int p = 0; p < m_pool.GetSize(); ++p) {
        CValue* value = m_pool[p];
        if (!value || std::strcmp(value->m_expression, text) != 0)
            continue;
        const CFuzzyVariable* owner = getFVar(value->m_varIndex);
        if (owner->m_settings == var->m_settings && owner->m_disc == var->m_disc) {
            value->incInstance();
            return p;
        }
    }
    return appendValue(text, v);
}

int CRuleBase::appendValue(const char* text, int v)
{
    const CFuzzyVariable* var = getFVar(v);
    std::unique_ptr<CValue> value;
    char* copy = copy_text(text);
    // A succedent (negative index) on linear-combination settings gets zeroed coefficients, one
    // more than the antecedents: two antecedents give three.
    if (v < 0 && var->m_settings->isLinC()) {
        double* coefs = new (std::nothrow) double[nAntVar() + 1]();
        if (!coefs) {
            free(copy);
            throw std::bad_alloc();
        }
        value = std::make_unique<CLinCValue>(copy, v, coefs);
    } else {
        value = std::make_unique<CFuzValue>(copy, v);
    }
    const int p = m_pool.Add(value.get());
    // The pool takes ownership first; the value's count then starts from its first use.
    value.release()->incInstance();
    return p;
}

// Every width is checked before anything changes, so a bad rule leaves the base as it was.
void CRuleBase::setRules(const Rules& rules)
{
    const std::size_t width = static_cast<std::size_t>(nAntVar() + nSucVar());
    for (const Rule& rule : rules.rules)
        if (rule.terms.size() != width)
            throw std::invalid_argument("A rule of " + std::to_string(rule.terms.size()) +
                                        " texts cannot go into a rule base of " + std::to_string(width) +
                                        " variables.");

    const int n = static_cast<int>(rules.rules.size());
    std::vector<std::string> cells;
    cells.reserve(static_cast<std::size_t>(n) * (width + 1));
    // Each row is the flag then the terms. With one antecedent and one succedent, an active rule
    // of "me", "me" becomes "1", "me", "me".
    for (const Rule& rule : rules.rules) {
        cells.push_back(rule.flag ? "1" : "0");
        cells.insert(cells.end(), rule.terms.begin(), rule.terms.end());
    }
    std::vector<char*> table;
    table.reserve(cells.size());
    for (std::string& cell : cells)
        table.push_back(cell.data());

    // The strings in cells outlive this call, so the table's pointers stay valid throughout.
    rebuildPool2(table.data(), n);
    updateMeanings();
}

// Row r starts at r * width with its flag, followed by the antecedent cells and then the succedent
// cells.
void CRuleBase::rebuildPool2(char** table, int n)
{
    const int nAnt = nAntVar();
    const int nSuc = nSucVar();
    const int width = 1 + nAnt + nSuc;

    freeRuleArrays();
    // The old values are freed once the new pool stands, so that their
    // meanings can move over to new values of the same text, settings and
    // samples first.
    std::vector<std::unique_ptr<CValue>> old;
    old.reserve(static_cast<std::size_t>(m_pool.GetSize()));
    for (int p = 0; p < m_pool.GetSize(); ++p)
        if (m_pool[p]) {
            // Ownership moves to old, and the slot is nulled so that clearPool cannot free the
            // value.
            old.emplace_back(m_pool[p]);
            m_pool[p] = nullptr;
        }
    clearPool();

    std::unique_ptr<char[]> flags(new char[n]);
    for (int r = 0; r < n; ++r)
        flags[r] = flag_is_active(table[r * width]) ? 1 : 0;

    // The pool is empty at the start, so the one value of a key is the first
    // that indexOf would find.
    std::unordered_map<CellKey, int, CellKeyHash> values;
    auto cellValue = [&](const char* text, int v) {
        if (!text)
            text = "";
        const CFuzzyVariable* var = getFVar(v);
        const auto found = values.find(CellKey{text, var->m_settings, var->m_disc});
        if (found != values.end()) {
            m_pool[found->second]->incInstance();
            return found->second;
        }
        const int p = appendValue(text, v);
        // The key is made from the stored copy, not the caller's text, because the table may be
        // freed once this returns.
        values.emplace(CellKey{m_pool[p]->m_expression, var->m_settings, var->m_disc}, p);
        return p;
    };
    // Each column is sized once, not grown cell by cell.
    for (int k = 0; k < nAnt; ++k) {
        CArray<int, int>& cells = m_antVars[k]->m_cells;
        cells.SetSize(n);
        for (int r = 0; r < n; ++r)
            cells[r] = cellValue(table[r * width + 1 + k], k);
    }
    for (int j = 0; j < nSuc; ++j) {
        CArray<int, int>& cells = m_sucVars[j]->m_cells;
        cells.SetSize(n);
        for (int r = 0; r < n; ++r)
            cells[r] = cellValue(table[r * width + 1 + nAnt + j], sucVarIndex(j));
    }

    if (!old.empty()) {
        const std::vector<const CSettings*> unchanged = unchangedSettings(currentStamps());
        // Marks the new values that receive a carried meaning; values that do not stay 0.
        m_carried.assign(static_cast<std::size_t>(m_pool.GetSize()), 0);
        for (const std::unique_ptr<CValue>& value : old) {
            CFuzValue* from = value->m_fuzzy;
            if (!from || !from->m_meaning)
                continue;
            // The settings the meaning was made with, not those its variable
            // holds now: a variable may have been given other settings since.
            // Settings that no variable holds any more are not among the
            // unchanged ones, so a freed object is never looked at.
            const CSettings* madeWith = from->m_meaningSettings;
            if (std::find(unchanged.begin(), unchanged.end(), madeWith) == unchanged.end())
                continue;
            // Matches new values whose sample count equals the meaning's member count.
            const auto found =
                values.find(CellKey{value->m_expression, madeWith, from->m_meaning->m_totalMembNum});
            if (found == values.end())
                continue;
            CFuzValue* to = m_pool[found->second]->m_fuzzy;
            // A value that already holds a meaning, perhaps carried from an earlier old value of
            // the same key, keeps it; the later one is freed with old.
            if (!to || to->m_meaning)
                continue;
            to->m_meaning = from->m_meaning;
            to->m_meaningSettings = madeWith;
            from->m_meaning = nullptr;
            m_carried[static_cast<std::size_t>(found->second)] = 1;
        }
    }
    // Allocated last because freeRuleArrays ran at the start; the flags come from the table's
    // first column.
    allocRuleArrays(n, flags.get());
}

// Takes a column-major table: cell (r, c) is at c * n + r. With n = 2, row 1, column 2 is
// table[5]. The table is transposed into rows for rebuildPool2.
void CRuleBase::rebuildPool(char** table, int n)
{
    const int width = 1 + nAntVar() + nSucVar();
    std::vector<char*> rows(static_cast<std::size_t>(n) * width);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < width; ++c)
            rows[static_cast<std::size_t>(r) * width + c] = table[c * n + r];
    rebuildPool2(rows.data(), n);
}

// Returns the lowest index before v whose variable holds the very same settings object, or
// noVariable when there is none.
int CRuleBase::aliasBase(CSettings* settings, int v) const
{
    for (int i = minVarIndex(); i < v && i <= maxVarIndex(); ++i)
        if (getVarSet(i) == settings)
            return i;
    return noVariable;
}

int CRuleBase::indexByVarName(const char* name) const
{
    for (int i = minVarIndex(); i <= maxVarIndex(); ++i)
        if (std::strcmp(getVarName(i), name) == 0)
            return i;
    return noVariable;
}

// Appends var as a new antecedent whose cells repeat the texts of variable from. Values are looked
// up under the new index k, so they are shared only with variables of the same settings and
// samples.
int CRuleBase::addFVar(CFuzzyVariable* var, int from)
{
    const int n = nRules();
    const int k = m_antVars.Add(var);
    for (int r = 0; r < n; ++r) {
        const char* text = m_pool[getFVar(from)->m_cells[r]]->m_expression;
        var->m_cells.Add(indexOf(text, k));
    }
    // Renewed here as well as by the meaning update: a failing update must
    // not leave a buffer one input short.
    double* input = new double[nAntVar()]();
    delete[] m_input;
    m_input = input;
    updateMeanings();
    return 0;
}

// Settings shared with another variable are detached before the delete, so the other holder keeps
// a live object.
int CRuleBase::deleteFVar(int v)
{
    CFuzzyVariable* var = getFVar(v);
    for (int i = minVarIndex(); i <= maxVarIndex(); ++i)
        if (i != v && getVarSet(i) == var->m_settings) {
            // The other holder frees it; detached, the variable leaves it be.
            var->m_settings = nullptr;
            break;
        }
    for (int r = 0; r < var->m_cells.GetSize(); ++r) {
        const int p = var->m_cells[r];
        CValue* value = m_pool[p];
        // Each cell gives back one count; a value left with none is freed and its slot nulled,
        // while its index stays taken.
        if (value && value->decInstance() <= 0) {
            delete value;
            m_pool[p] = nullptr;
        }
    }
    if (v >= 0)
        m_antVars.RemoveAt(v);
    else
        m_sucVars.RemoveAt(sucNumber(v));
    delete var;
    // A later settings object may take the freed one's address.
    m_parsedCells.clear();
    m_parsedStamps.clear();
    reindexPool(v);
    return 0;
}

// Removing antecedent 1 moves values of antecedent 2 to 1. Removing succedent -1 moves values of
// -2 to -1. Values that named the removed index are handled below.
void CRuleBase::reindexPool(int removed)
{
    std::vector<int> orphans;
    for (int p = 0; p < m_pool.GetSize(); ++p) {
        CValue* value = m_pool[p];
        if (!value)
            continue;
        int& index = value->m_varIndex;
        if (index == removed)
            orphans.push_back(p);
        else if (removed >= 0 && index > removed)
            --index;
        else if (removed < 0 && index < removed)
            ++index;
    }
    // A value still in use after its variable went is shared with another
    // variable of the same settings and samples: it now belongs to that one.
    for (int p : orphans) {
        int owner = noVariable;
        // The first variable, in index order, whose column references the slot becomes the value's
        // owner.
        for (int i = minVarIndex(); i <= maxVarIndex() && owner == noVariable; ++i) {
            const CArray<int, int>& cells = getFVar(i)->m_cells;
            for (int r = 0; r < cells.GetSize(); ++r)
                if (cells[r] == p) {
                    owner = i;
                    break;
                }
        }
        if (owner != noVariable) {
            m_pool[p]->m_varIndex = owner;
        } else {
            // No cell uses it any more.
            delete m_pool[p];
            m_pool[p] = nullptr;
        }
    }
}

double CRuleBase::doInference(InfInput in)
{
    if (nAntVar() == 0)
        throw std::logic_error("The rule base has no antecedent variable to infer from.");
    if (nSucVar() == 0)
        throw std::logic_error("The rule base has no succedent variable to infer.");
    if (!m_infMethod || !m_defuzzMethod)
        throw std::logic_error("The rule base has no inference or defuzzification method.");
    // A file may name a method for fuzzy input; this entry has crisp input.
    if (m_infMethod == LLogInfFuz || m_infMethod == LZadInfFuz)
        throw std::logic_error("The inference method of the rule base takes fuzzy input, not crisp values.");
    for (int i = 0; i < nAntVar(); ++i)
        if (!std::isfinite(in[i]))
            throw std::domain_error("Input " + std::to_string(i + 1) +
                                    " of the rule base is not a finite number.");

    boundInput(in);
    CFuzzyDiscreteSet* set = m_infMethod(*this, in);
    // With one succedent the method writes a single output into y. With more, each succedent gets
    // a slot, and only the first is returned.
    if (nSucVar() == 1) {
        double y = 0;
        m_defuzzMethod(*this, set, &y);
        return y;
    }
    // The methods write one output per succedent.
    std::vector<double> out(static_cast<std::size_t>(nSucVar()));
    m_defuzzMethod(*this, set, out.data());
    return out[0];
}

// Each input is passed to the bound of its own antecedent before the inference method sees it.
void CRuleBase::boundInput(InfInput in)
{
    for (int i = 0; i < nAntVar(); ++i)
        m_antVars[i]->bound(in[i]);
}

void CRuleBase::setUseFilter(bool on)
{
    // Setting the same state again does nothing. The filter is rebuilt only when switched on;
    // switching it off leaves it as it is.
    if (on == m_useFilter)
        return;
    m_useFilter = on;
    if (on)
        updateFilter();
}

double CRuleBase::filteredInference(InfInput*) { return std::numeric_limits<double>::quiet_NaN(); }
