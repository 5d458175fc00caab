/*
 * Recomputes the meanings of the rule base's pool values, gathers every failing cell into one
 * ESyntaxRB that prints a rule-by-rule error grid, and derives a sharpness per rule from its
 * antecedent cells. A SettingsStamp is a snapshot of one settings object as numbers and pointers.
 * updateMeanings compares the current stamps with those stored at the previous update, so it can
 * skip carried meanings whose settings are unchanged. It then stores the new stamps and passes
 * them to computeSharpness. keepReadingsFor drops the cache of parsed cells whenever the stamps it
 * is given differ from those it was filled under.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "fuzzy/discrete_set.h"
#include "fuzzy/lingterm.h"
#include "fuzzy/linguistic_settings.h"
#include "fuzzy/settings.h"
#include "rulebase/parse_cell.h"
#include "rulebase/rulebase.h"

namespace
{

// Shared by the base exception and the header line that display prints.
const char* const rbSyntaxMessage = "syntax error in rulebase term(s):";

} // namespace

// Takes ownership of both arrays, which the destructor frees with delete[]. The arrays are laid
// out rule by rule, so the cell of rule r and antecedent k is errAnt[r * nAnt + k]. A null rb
// gives zero sizes.
ESyntaxRB::ESyntaxRB(CRuleBase* rb, char* errAnt, char* errSuc)
    : ESyntax(rbSyntaxMessage, 0, nullptr), m_errAnt(errAnt), m_errSuc(errSuc), m_ruleBase(rb),
      m_nRules(rb ? rb->nRules() : 0), m_nAnt(rb ? rb->nAntVar() : 0), m_nSuc(rb ? rb->nSucVar() : 0)
{
}

// The non-const copy moves ownership: the source is left with null arrays and zero sizes, so each
// array is freed only once.
ESyntaxRB::ESyntaxRB(ESyntaxRB& other)
    : ESyntax(other), m_errAnt(other.m_errAnt), m_errSuc(other.m_errSuc), m_ruleBase(other.m_ruleBase),
      m_nRules(other.m_nRules), m_nAnt(other.m_nAnt), m_nSuc(other.m_nSuc)
{
    other.m_errAnt = nullptr;
    other.m_errSuc = nullptr;
    other.m_ruleBase = nullptr;
    other.m_nRules = other.m_nAnt = other.m_nSuc = 0;
}

ESyntaxRB::~ESyntaxRB()
{
    delete[] m_errAnt;
    delete[] m_errSuc;
}

// Prints one line per rule, with 'x' for a cell that failed and '.' otherwise, antecedents before
// '|' and succedents after. For example, with 2 rules, 2 antecedents and 1 succedent, and an error
// only in rule 1, antecedent 0, the lines are "..|." and "x.|.".
void ESyntaxRB::display()
{
    std::string out = rbSyntaxMessage;
    out += '\n';
    // An object emptied by the copy constructor prints only the header.
    if (m_ruleBase && m_errAnt && m_errSuc) {
        for (int r = 0; r < m_nRules; ++r) {
            for (int k = 0; k < m_nAnt; ++k)
                out += m_errAnt[r * m_nAnt + k] ? 'x' : '.';
            out += '|';
            for (int j = 0; j < m_nSuc; ++j)
                out += m_errSuc[r * m_nSuc + j] ? 'x' : '.';
            out += '\n';
        }
    }
    std::cout << out << std::flush;
}

namespace
{

// Records the word count as a number and, for each word, three pointers: the word itself, its
// m_element and its m_names. A replaced object therefore changes the stamp, while an edit made in
// place behind the same pointers does not.
template <class Array>
void stampWords(const Array& words, std::vector<double>& numbers, std::vector<const void*>& parts)
{
    numbers.push_back(words.GetSize());
    for (int i = 0; i < words.GetSize(); ++i) {
        parts.push_back(words[i]);
        parts.push_back(words[i]->m_element);
        parts.push_back(words[i]->m_names);
    }
}

} // namespace

// Builds the numbers in a fixed order: the dimension, then low and high for each bound; for basic
// settings the bipolar flag and three word arrays; for evaluative settings m_centOfTerms, the
// whole term table, the record count and four fields per record. For example, a one-dimensional
// context on [0, 1] starts the list with 1, 0, 1.
CRuleBase::SettingsStamp CRuleBase::stampOf(const CSettings* settings)
{
    SettingsStamp stamp;
    stamp.settings = settings;
    std::vector<double>& numbers = stamp.numbers;
    // Room for the default evaluative settings, so that they grow no storage.
    numbers.reserve(192);
    stamp.parts.reserve(32);
    // settings must not be null; it is dereferenced here.
    const CUniverse& context = settings->m_mainUniv;
    numbers.push_back(context.m_dim);
    for (int i = 0; i < context.m_dim; ++i) {
        numbers.push_back(context.m_bounds[i].low);
        numbers.push_back(context.m_bounds[i].high);
    }
    // Each block adds data only when its dynamic_cast succeeds.
    if (const auto* basic = dynamic_cast<const CBasicSettings*>(settings)) {
        numbers.push_back(basic->m_bipolar);
        stampWords(basic->m_userTerms, numbers, stamp.parts);
        stampWords(basic->m_unaryOps, numbers, stamp.parts);
        stampWords(basic->m_binaryOps, numbers, stamp.parts);
    }
    if (const auto* evaluative = dynamic_cast<const CLinguisticSettings*>(settings)) {
        numbers.push_back(evaluative->m_centOfTerms);
        for (const auto& row : evaluative->m_atTermTable)
            numbers.insert(numbers.end(), std::begin(row), std::end(row));
        const auto& records = evaluative->m_lingTerms;
        numbers.push_back(records.GetSize());
        for (int i = 0; i < records.GetSize(); ++i) {
            numbers.push_back(records[i]->m_term);
            numbers.push_back(records[i]->m_hedge);
            numbers.push_back(records[i]->m_leftCoef);
            numbers.push_back(records[i]->m_rightCoef);
        }
    }
    return stamp;
}

// Gives one stamp per distinct non-null settings object across every variable index, in order of
// first use. Variables that share a settings object give a single stamp.
std::vector<CRuleBase::SettingsStamp> CRuleBase::currentStamps() const
{
    std::vector<SettingsStamp> stamps;
    for (int v = minVarIndex(); v <= maxVarIndex(); ++v) {
        const CSettings* settings = getVarSet(v);
        bool seen = false;
        for (const SettingsStamp& stamp : stamps)
            seen = seen || stamp.settings == settings;
        if (settings && !seen)
            stamps.push_back(stampOf(settings));
    }
    return stamps;
}

// Lists the settings whose current stamp equals some stamp stored at the last update. Before any
// update m_meaningStamps is empty, so no settings are unchanged.
std::vector<const CSettings*> CRuleBase::unchangedSettings(const std::vector<SettingsStamp>& current) const
{
    std::vector<const CSettings*> unchanged;
    for (const SettingsStamp& now : current)
        for (const SettingsStamp& then : m_meaningStamps)
            if (then == now) {
                unchanged.push_back(now.settings);
                break;
            }
    return unchanged;
}

// Updates each non-null pool value, except carried ones that still match their settings. An
// ESyntax* thrown by update is deleted, and every rule and variable cell that refers to that pool
// index is marked. The new stamps are stored even when errors occurred. After that, either one
// ESyntaxRB carrying the marks is thrown, or the sharpness is recomputed and the input buffer is
// reset.
void CRuleBase::updateMeanings()
{
    const int n = nRules();
    const int nAnt = nAntVar();
    const int nSuc = nSucVar();
    std::unique_ptr<char[]> errAnt;
    std::unique_ptr<char[]> errSuc;
    std::vector<SettingsStamp> stamps = currentStamps();
    const std::vector<const CSettings*> unchanged = unchangedSettings(stamps);

    for (int p = 0; p < m_pool.GetSize(); ++p) {
        CValue* value = m_pool[p];
        if (!value)
            continue;
        // A meaning taken over from the replaced rules is what the update
        // would compute, as long as the variable still holds the settings it
        // was made with, with the same samples, and they have not changed.
        const bool carried = static_cast<std::size_t>(p) < m_carried.size() && m_carried[p];
        // All three checks must hold: the meaning was built with the variable's current settings,
        // its member count equals the variable's m_disc, and those settings are unchanged.
        if (carried && value->m_fuzzy && value->m_fuzzy->m_meaning) {
            const CFuzzyVariable* var = getFVar(value->m_varIndex);
            const CFuzValue& fuzzy = *value->m_fuzzy;
            if (fuzzy.m_meaningSettings == var->m_settings &&
                fuzzy.m_meaning->m_totalMembNum == var->m_disc &&
                std::find(unchanged.begin(), unchanged.end(), var->m_settings) != unchanged.end())
                continue;
        }
        try {
            value->update(this);
        } catch (ESyntax* e) {
            delete e;
            // The arrays are allocated only on the first error, and the trailing () zero-fills
            // them so unmarked cells read as no error.
            if (!errAnt) {
                errAnt.reset(new char[static_cast<std::size_t>(n) * nAnt]());
                errSuc.reset(new char[static_cast<std::size_t>(n) * nSuc]());
            }
            for (int k = 0; k < nAnt; ++k) {
                const CArray<int, int>& cells = m_antVars[k]->m_cells;
                // The bound on cells.GetSize() keeps a cell array shorter than nRules() from being
                // read past its end.
                for (int r = 0; r < n && r < cells.GetSize(); ++r)
                    if (cells[r] == p)
                        errAnt[r * nAnt + k] = 1;
            }
            for (int j = 0; j < nSuc; ++j) {
                const CArray<int, int>& cells = m_sucVars[j]->m_cells;
                for (int r = 0; r < n && r < cells.GetSize(); ++r)
                    if (cells[r] == p)
                        errSuc[r * nSuc + j] = 1;
            }
        }
    }

    // The carried flags are cleared even when an error is about to be thrown, so a later call
    // updates every value.
    m_carried.clear();
    m_meaningStamps = std::move(stamps);

    if (errAnt) {
        // The unique_ptrs release the arrays only after the exception is built; if new throws,
        // they still free them.
        auto* error = new ESyntaxRB(this, errAnt.get(), errSuc.get());
        errAnt.release();
        errSuc.release();
        throw error;
    }

    // Uses the stamps just stored, so the cache of parsed cells is checked against the same
    // snapshot.
    computeSharpness(m_meaningStamps);
    delete[] m_input;
    // Cleared before allocating, so m_input does not dangle if new throws; the new buffer holds
    // nAnt zeros.
    m_input = nullptr;
    m_input = new double[nAnt]();
}

// Parsed cells stay valid only for one set of stamps; any difference empties the cache and records
// the new stamps.
void CRuleBase::keepReadingsFor(const std::vector<SettingsStamp>& stamps) const
{
    if (stamps == m_parsedStamps)
        return;
    m_parsedCells.clear();
    m_parsedStamps = stamps;
}

// The key is the raw bytes of the settings pointer followed by the text, so the same text under
// two settings objects is cached twice. Failed parses are cached too, with parsed false, so each
// failing text is read only once.
const CRuleBase::ParsedCell& CRuleBase::parsedCell(CSettings* settings, const char* text) const
{
    std::string key(reinterpret_cast<const char*>(&settings), sizeof settings);
    key += text;
    const auto found = m_parsedCells.find(key);
    if (found != m_parsedCells.end())
        return found->second;

    ParsedCell cell;
    // The reader works on its own copy of the text.
    std::string copy = text;
    CLingTerm record;
    cell.parsed = parse_cell(settings, copy.data(), record);
    if (cell.parsed) {
        cell.term = record.m_term;
        cell.hedge = record.m_hedge;
        cell.sign = record.m_sign;
        cell.sharpness = record.sharpness();
    }
    return m_parsedCells.emplace(std::move(key), cell).first->second;
}

// Takes fresh stamps, since no update has supplied any; always returns 0.
int CRuleBase::computeSharpness()
{
    computeSharpness(currentStamps());
    return 0;
}

// For each rule, sums the sharpness of the parsed antecedent cells whose settings are named
// "linguistic"; any one of them with sharpness 0 makes the rule's value 0. For example, 2 and 3
// give 5, while 2 and 0 give 0. A rule with no such cells gets 0.
void CRuleBase::computeSharpness(const std::vector<SettingsStamp>& stamps)
{
    keepReadingsFor(stamps);
    const int n = nRules();
    const int nAnt = nAntVar();
    // m_sharpness must already hold one slot per rule whenever rules exist.
    FUZZY_ASSERT(n == 0 || m_sharpness != nullptr);

    // Only antecedents of evaluative settings take part.
    std::unique_ptr<CBasicSettings*[]> linguistic(new CBasicSettings*[nAnt]());
    for (int k = 0; k < nAnt; ++k) {
        // getName's result is released with free(). A null name, or a dynamic_cast that fails,
        // leaves the slot null, and the variable is skipped.
        char* name = m_antVars[k]->m_settings->getName();
        if (name && std::strcmp(name, "linguistic") == 0)
            linguistic[k] = dynamic_cast<CBasicSettings*>(m_antVars[k]->m_settings);
        free(name);
    }

    // A pool value serves only cells of one settings object, so its reading
    // is looked up once, whatever the number of rules that use it.
    std::vector<const ParsedCell*> readings(static_cast<std::size_t>(m_pool.GetSize()), nullptr);
    for (int r = 0; r < n; ++r) {
        unsigned short sum = 0;
        bool zero = false;
        for (int k = 0; k < nAnt; ++k) {
            if (!linguistic[k])
                continue;
            // Indexed by pool value. The reference to the slot means a lookup fills the cache for
            // every later rule that uses the same value.
            const ParsedCell*& reading = readings[static_cast<std::size_t>(m_antVars[k]->m_cells[r])];
            if (!reading)
                reading = &parsedCell(linguistic[k], getAntExpression(k, r));
            const ParsedCell& value = *reading;
            if (!value.parsed)
                continue;
            const int s = value.sharpness;
            // The sum is kept in an unsigned short, so a total above 65535 wraps.
            sum = static_cast<unsigned short>(sum + s);
            if (s == 0)
                zero = true;
        }
        m_sharpness[r] = zero ? 0 : sum;
    }
}
