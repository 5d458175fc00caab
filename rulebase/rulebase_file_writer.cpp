// The writer of the rule-base text file. It writes only what the reader
// (rulebase_file.cpp) gives back as it was: it runs the reader's own steps
// over what it would write, and refuses a base where they would not.

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fuzzy/classic_number.h"
#include "fuzzy/discrete_set.h"
#include "fuzzy/fassert.h"
#include "fuzzy/linc_settings.h"
#include "fuzzy/linguistic_settings.h"
#include "fuzzy/parametric_sets.h"
#include "fuzzy/settings.h"
#include "fuzzy/strings.h"
#include "fuzzy/syntax_error.h"
#include "fuzzy/universe.h"
#include "rulebase/create_rulebase.h"
#include "rulebase/method_tables.h"
#include "rulebase/rulebase.h"
#include "rulebase/rulebase_file_reading.h"

namespace rulebase_file
{

namespace
{

// A number that the reader takes in single precision, in six digits that
// read as a value whose six digits they are again: for every normal value,
// its own six digits. Below the normal range the reader holds another value
// than six digits of the double name (1e-40 reads as 9.99995e-41, 1e-107 as
// 0), and the digits of that value are written, so that a second writing is
// the same.
std::string single_text(double x)
{
    std::string text = classic_g(x);
    // The six digits of a value read give that value back, so the second
    // step at the latest ends where it began.
    for (int step = 0; step < 3; ++step) {
        double held = 0;
        if (real2buf(text.c_str(), &held, 1) != 1)
            break;
        const std::string again = classic_g(held);
        if (again == text)
            break;
        text = again;
    }
    return text;
}

// Numbers that the reader takes in single precision, each after before, in
// the first form that reads takes: the six digits of single_text, then
// those of the single precision values (which differ where a value lies at
// a six-digit rounding), then the single precision values in the nine
// digits that give them back exactly. A second writing of the values read
// takes the same form again. "" where none reads.
template <class Reads>
std::string numbers_that_read(const double* values, int n, const char* before, Reads reads)
{
    for (int form = 0; form < 3; ++form) {
        std::string out;
        for (int i = 0; i < n; ++i) {
            const float single = static_cast<float>(values[i]);
            out += before + (form == 0   ? single_text(values[i])
                             : form == 1 ? single_text(single)
                                         : classic_g(single, 9));
        }
        if (reads(out))
            return out;
    }
    return "";
}

// The bounds of a context as its block writes them, "low,high": six digits
// where they read back as a context (and, for linguistic settings, as a
// symmetric one exactly when it is, since that changes their terms), so
// that files keep the text they always had; else the digits that read back
// as the very bounds. "" when even those are no context.
// With exact, six digits only where they give the very bounds back.
std::string context_text(double low, double high, bool linguistic, bool exact = false)
{
    double l = 0, h = 0;
    const std::string six = classic_g(low) + "," + classic_g(high);
    if (readContext(six.c_str(), l, h) == ContextRead::ok && (!linguistic || (l == -h) == (low == -high)) &&
        (!exact || (l == low && h == high)))
        return six;
    const std::string all = classic_shortest(low) + "," + classic_shortest(high);
    if (readContext(all.c_str(), l, h) == ContextRead::ok)
        return all;
    return "";
}

// The value of "lingparams=", "" when it would not read back in order.
std::string base_params_text(const CLinguisticSettings& settings)
{
    const double params[4] = {settings.m_smc2, settings.m_mea1, settings.m_centOfTerms, settings.m_bic1};
    CLinguisticSettings scratch(0, 1);
    const std::string text = numbers_that_read(
        params, 4, " ", [&scratch](const std::string& t) { return readBaseParams(t.c_str(), scratch); });
    return text.empty() ? text : text.substr(1);
}

// The value of a user term's "parameters=", "" when it would not read back
// as a set of its type.
std::string term_params_text(const CUserTerm& term)
{
    const auto* set = dynamic_cast<const CFuzzyParamSet*>(term.m_element);
    if (!set || set->paramCnt() > 6)
        return "";
    const int type = fsNameIndex(set->getName());
    const int count = set->paramCnt();
    double params[6] = {};
    set->getParams(params);
    return numbers_that_read(params, count, " ", [type, count](const std::string& t) {
        double back[6];
        return readTermParams(t.c_str(), type, count, back);
    });
}

std::string userTermBlock(const CUserTerm& term)
{
    std::string out = " UserTerm\n  name=";
    for (char** name = term.m_names; name && *name; ++name) {
        if (name != term.m_names)
            out += ", ";
        out += *name;
    }
    out += "\n  type=";
    out += term.m_element->getName();
    out += "\n  parameters=";
    const std::string params = term_params_text(term);
    FUZZY_ASSERT(!params.empty());
    out += params;
    out += "\n End_UserTerm\n";
    return out;
}

bool written(std::FILE* f, const std::string& text) { return std::fputs(text.c_str(), f) >= 0; }

// Where the block of variable v stands in the file: the antecedents first,
// then the succedents, each in its own order.
int file_position(const CRuleBase& rb, int v) { return v >= 0 ? v : rb.nAntVar() + CRuleBase::sucNumber(v); }

// The variable whose block stands at position p of the file.
int variable_at(const CRuleBase& rb, int p)
{
    return p < rb.nAntVar() ? p : CRuleBase::sucVarIndex(p - rb.nAntVar());
}

// The variables in the order of their blocks in the file.
std::vector<int> file_order(const CRuleBase& rb)
{
    std::vector<int> order;
    for (int p = 0; p < rb.nAntVar() + rb.nSucVar(); ++p)
        order.push_back(variable_at(rb, p));
    return order;
}

// The name of variable v as the reader takes it from the block written for it.
std::string name_read_back(const CRuleBase& rb, int v)
{
    const std::string line = std::string(" name=") + rb.getVarName(v) + "\n settings=";
    return variableNameAt(line, valueAt(line, 1, "name="));
}

// The variable that an alias naming variable i points to when the block of v
// is read: the reader takes the name up to the first ')' and looks it up
// among the variables read before, in the search order.
int alias_read_back(const CRuleBase& rb, int i, int v)
{
    std::string name;
    const char* missing = nullptr;
    if (!aliasNameAt(std::string("alias(") + rb.getVarName(i) + ")\n", 0, name, missing))
        return CRuleBase::noVariable;
    for (int j = rb.minVarIndex(); j <= rb.maxVarIndex(); ++j)
        if (file_position(rb, j) < file_position(rb, v) && name_read_back(rb, j) == name)
            return j;
    return CRuleBase::noVariable;
}

// The variable whose settings the block of v names as its alias: the first in
// the search order that holds the same settings and as many samples, which
// the alias takes from it, whose block stands before v's, since the reader
// knows only the variables read so far, and whose name reads back as that
// very variable (a name may hold a ')', or be another's too). For every
// alias that could be read back this is the search order's own choice;
// without one the block is written in full.
int alias_in_file(const CRuleBase& rb, CSettings* settings, int v)
{
    for (int i = rb.minVarIndex(); i <= rb.maxVarIndex(); ++i)
        if (i != v && rb.getVarSet(i) == settings && rb.getVarDisc(i) == rb.getVarDisc(v) &&
            file_position(rb, i) < file_position(rb, v) && alias_read_back(rb, i, v) == i)
            return i;
    return CRuleBase::noVariable;
}

bool hasLineBreak(const char* text) { return std::strpbrk(text, "\r\n") != nullptr; }

// Why the reader would not give a description back, null when it would: it
// ends the comment at the first "!END_COMMENT!" and takes a carriage return
// next to the line breaks written around the text as part of them.
const char* description_fault(const char* text)
{
    if (std::strstr(text, "!END_COMMENT!"))
        return "holds \"!END_COMMENT!\"";
    if (text[0] == '\r')
        return "begins with a carriage return";
    if (text[std::strlen(text) - 1] == '\r')
        return "ends with a carriage return";
    return nullptr;
}

// Why the reader would not give a variable name back, null when it would: it
// skips the blanks after "name=" and ends the name at a ',' or a line break.
const char* variable_name_fault(const char* name)
{
    if (hasLineBreak(name))
        return "holds a line break";
    if (!name[0])
        return "is empty";
    if (isBlank(name[0]))
        return "begins with a blank";
    if (std::strchr(name, ','))
        return "holds a ','";
    return nullptr;
}

// Why the reader would not give name k of a user term's count names back,
// null when it would: it ends a name at a ',' or a line break, drops the
// blanks at its end and, after a ',', the blanks and commas before the next
// one. So an empty name survives only as the first of several.
const char* term_name_fault(const char* name, int k, int count)
{
    if (hasLineBreak(name))
        return "holds a line break";
    if (std::strchr(name, ','))
        return "holds a ','";
    if (!name[0])
        return k > 0 || count == 1 ? "is empty" : nullptr;
    if (isBlank(name[std::strlen(name) - 1]))
        return "ends with a blank";
    if (k > 0 && isBlank(name[0]))
        return "begins with a blank";
    return nullptr;
}

// Why the reader would not give a cell text back, null when it would: it
// takes the text between two double quotes, the second sought from the
// text's second character on, and the blocks' markers where lines begin.
const char* cell_fault(const char* text)
{
    if (!text || !text[0])
        return "is empty";
    if (std::strchr(text, '"'))
        return "holds a '\"'";
    if (hasLineBreak(text))
        return "holds a line break";
    return nullptr;
}

int name_count(const CUserTerm& term)
{
    int n = 0;
    while (term.m_names && term.m_names[n])
        ++n;
    return n;
}

bool same_term(const CUserTerm& a, const CUserTerm& b)
{
    const int n = name_count(a);
    if (name_count(b) != n)
        return false;
    for (int k = 0; k < n; ++k)
        if (std::strcmp(a.m_names[k], b.m_names[k]) != 0)
            return false;
    const auto* sa = dynamic_cast<const CFuzzyParamSet*>(a.m_element);
    const auto* sb = dynamic_cast<const CFuzzyParamSet*>(b.m_element);
    if (!sa || !sb || std::strcmp(sa->getName(), sb->getName()) != 0 || sa->paramCnt() != sb->paramCnt() ||
        sa->paramCnt() > 6)
        return false;
    double pa[6] = {}, pb[6] = {};
    sa->getParams(pa);
    sb->getParams(pb);
    return std::equal(pa, pa + sa->paramCnt(), pb);
}

// The index of the first user term that the block of settings of this kind
// writes. The reader builds triang settings with the triangles of their
// context, which come first since nothing removes a term, so their block
// writes the terms after those; -1 when the terms do not begin with them,
// and no block could read back as they are. Linguistic settings write every
// term, other kinds none.
int first_written_term(CSettings* settings, const std::string& kind)
{
    auto* basic = dynamic_cast<CBasicSettings*>(settings);
    if (!basic)
        return 0;
    if (kind == "linguistic")
        return 0;
    if (kind != "triang")
        return basic->m_userTerms.GetSize();
    const TInterval& context = settings->m_mainUniv.getUniverseBounds(0);
    CTriangSettings built(context.low, context.high);
    const int n = built.m_userTerms.GetSize();
    if (basic->m_userTerms.GetSize() < n)
        return -1;
    for (int t = 0; t < n; ++t)
        if (!same_term(*basic->m_userTerms[t], *built.m_userTerms[t]))
            return -1;
    return n;
}

std::string kind_of(CSettings* settings)
{
    char* text = settings->getName();
    const std::string kind(text);
    std::free(text);
    return kind;
}

// The samples that the reader gives the variable of a triang or linc block
// at v: those of the last block before it that sets some, in full for
// linguistic settings or as an alias; before any, the learning's.
int inherited_samples(const CRuleBase& rb, int v)
{
    for (int p = file_position(rb, v); p > 0;) {
        const int u = variable_at(rb, --p);
        CSettings* settings = rb.getVarSet(u);
        if (alias_in_file(rb, settings, u) != CRuleBase::noVariable || kind_of(settings) == "linguistic")
            return rb.getVarDisc(u);
    }
    return wexal::learning_samples;
}

std::string variable_label(int v)
{
    return v >= 0 ? "antecedent " + std::to_string(v + 1)
                  : "succedent " + std::to_string(CRuleBase::sucNumber(v) + 1);
}

[[noreturn]] void refuse(const std::string& what)
{
    throw std::invalid_argument("Cannot save the rule base: " + what + ".");
}

// Refuses the block of variable v when it would not read back as written:
// its name, its kind, context and samples, its base parameters, and the
// names and parameters of the user terms it writes.
void check_block(const CRuleBase& rb, int v)
{
    const std::string label = variable_label(v);
    const char* name = rb.getVarName(v);
    if (const char* fault = variable_name_fault(name ? name : ""))
        refuse("the name of " + label + " " + fault);
    CSettings* settings = rb.getVarSet(v);
    if (alias_in_file(rb, settings, v) != CRuleBase::noVariable) {
        // An alias takes the kind of the block it names, which for a
        // succedent of a Takagi-Sugeno or singleton base must be linear
        // combinations.
        if (v < 0 && rb.getTypeOfBase() != enums::linguistic && !settings->isLinC())
            refuse("the block of " + label +
                   " would not read back: wrong settings type for a given description type");
        return;
    }
    const std::string kind = kind_of(settings);
    if (kind != "linguistic" && kind != "triang" && kind != "linc")
        refuse("the settings of " + label + " are of the kind \"" + kind +
               "\", which the file has no block for");
    if (context_text(rb.getVarContextLow(v), rb.getVarContextHigh(v), kind == "linguistic").empty())
        refuse("the context of " + label + " is no interval of finite width");
    const int samples = rb.getVarDisc(v);
    if (kind == "linguistic") {
        if (samples < 2 || samples > maxSamples)
            refuse("the number of samples of " + label + ", " + std::to_string(samples) +
                   ", lies outside 2 to " + std::to_string(maxSamples));
        if (base_params_text(dynamic_cast<const CLinguisticSettings&>(*settings)).empty())
            refuse("the base parameters of " + label + " do not keep their order in single precision");
    } else if (samples != inherited_samples(rb, v)) {
        refuse(label + " has " + std::to_string(samples) + " samples, but its " + kind +
               " block would read back with " + std::to_string(inherited_samples(rb, v)));
    }
    const int first = first_written_term(settings, kind);
    if (first < 0)
        refuse("the user terms of " + label +
               " do not begin with the terms its triang settings are built with");
    auto* basic = dynamic_cast<CBasicSettings*>(settings);
    for (int t = first; basic && t < basic->m_userTerms.GetSize(); ++t) {
        const CUserTerm& term = *basic->m_userTerms[t];
        const std::string termLabel = "user term " + std::to_string(t + 1) + " of " + label;
        const int count = name_count(term);
        for (int k = 0; k < count; ++k)
            if (const char* fault = term_name_fault(term.m_names[k], k, count))
                refuse("name " + std::to_string(k + 1) + " of " + termLabel + " " + fault);
        if (term_params_text(term).empty())
            refuse("the parameters of " + termLabel + " do not read back in single precision");
    }
}

// The block of variable v; with exact, its context in the digits that give
// its bounds back exactly.
std::string block_text(const CRuleBase& rb, int v, bool exact)
{
    const bool antecedent = v >= 0;
    const std::string number = std::to_string(antecedent ? v + 1 : -v);
    std::string out = std::string(antecedent ? "AntVariable" : "SucVariable") + number + "\n";
    out += std::string(" name=") + rb.getVarName(v) + "\n";

    CSettings* settings = rb.getVarSet(v);
    const int alias = alias_in_file(rb, settings, v);
    if (alias != CRuleBase::noVariable) {
        out += std::string(" settings=alias(") + rb.getVarName(alias) + ")\n";
    } else {
        const std::string kind = kind_of(settings);
        out += " settings=" + kind + "\n";
        out += " context=<" +
               context_text(rb.getVarContextLow(v), rb.getVarContextHigh(v), kind == "linguistic", exact) +
               ">\n";
        if (kind == "linguistic") {
            auto* linguistic = dynamic_cast<CLinguisticSettings*>(settings);
            FUZZY_ASSERT(linguistic != nullptr);
            out += " discretization=" + std::to_string(rb.getVarDisc(v)) + "\n";
            out += " lingparams=" + base_params_text(*linguistic) + "\n";
        }
        if (auto* basic = dynamic_cast<CBasicSettings*>(settings))
            for (int t = first_written_term(settings, kind); t < basic->m_userTerms.GetSize(); ++t)
                out += userTermBlock(*basic->m_userTerms[t]);
    }
    out += std::string(antecedent ? "End_AntVariable" : "End_SucVariable") + number + "\n\n";
    return out;
}

char* cell_text(const CRuleBase& rb, int v, int r)
{
    return v >= 0 ? rb.getAntExpression(v, r) : rb.getSucExpression(CRuleBase::sucNumber(v), r);
}

// For each variable from minVarIndex on, the variable whose block holds the
// settings that it reads back with: its own, or the one its alias names,
// followed to a block that is no alias.
std::vector<int> settings_blocks(const CRuleBase& rb)
{
    std::vector<int> owners;
    for (int v = rb.minVarIndex(); v <= rb.maxVarIndex(); ++v) {
        int owner = v;
        for (int alias; (alias = alias_in_file(rb, rb.getVarSet(owner), owner)) != CRuleBase::noVariable;)
            owner = alias;
        owners.push_back(owner);
    }
    return owners;
}

// The settings that the reader builds from the block of variable v, a block
// that is no alias and that check_block lets through, read alone as the
// reader reads it; and which cell texts read in them.
class BlockReadBack
{
  public:
    BlockReadBack(const CRuleBase& rb, int v, bool exact) : m_exact(exact)
    {
        m_back.setTypeOfBase(rb.getTypeOfBase());
        const std::string text = block_text(rb, v, exact);
        const std::size_t marker = std::strlen("AntVariable");
        try {
            readVariableBlock(m_back, text.substr(marker, text.size() - marker - 2), v >= 0);
        } catch (ESyntax* e) {
            const std::unique_ptr<ESyntax> error(e);
            refuse("the block of " + variable_label(v) + " would not read back: " + message_of(*e));
        }
    }

    bool exact() const { return m_exact; }

    // Why text in a cell of variable u, whose settings the block holds,
    // would not read back, as the reader's meaning update reads it; "" when
    // it would. The answer depends on u too (its samples, and whether it is
    // a succedent), so it is kept for both.
    const std::string& fault(const CRuleBase& rb, int u, const char* text)
    {
        const std::pair<int, std::string> key(u, text ? text : "");
        const auto found = m_faults.find(key);
        if (found != m_faults.end())
            return found->second;
        CSettings* settings = m_back.getVarSet(m_back.nAntVar() > 0 ? 0 : -1);
        std::string copy = text ? text : "";
        std::string why;
        try {
            if (u < 0 && settings->isLinC()) {
                std::vector<double> coefs(static_cast<std::size_t>(rb.nAntVar()) + 1);
                dynamic_cast<CLinCSettings&>(*settings).getMeaning(copy.data(), coefs.data(), rb.nAntVar());
            } else {
                auto* basic = dynamic_cast<CBasicSettings*>(settings);
                FUZZY_ASSERT(basic != nullptr);
                const std::unique_ptr<CFuzzyDiscreteSet> meaning(
                    basic->getCompressedMeaning(copy.data(), rb.getVarDisc(u)));
            }
        } catch (ESyntax* e) {
            const std::unique_ptr<ESyntax> error(e);
            why = message_of(*e);
        }
        return m_faults.emplace(key, why).first->second;
    }

  private:
    static std::string message_of(const ESyntax& e)
    {
        return e.m_message && e.m_message[0] ? e.m_message : "syntax error";
    }

    CRuleBase m_back;
    bool m_exact;
    std::map<std::pair<int, std::string>, std::string> m_faults;
};

// The reading of the block of v, a block that is no alias: with its context
// in six digits where they keep every cell of the variables whose settings
// it holds (an "about x" near a bound may fall out of a rounded context),
// else in the digits that give the bounds back exactly.
std::unique_ptr<BlockReadBack> block_read_back(const CRuleBase& rb, int v, const std::vector<int>& owners)
{
    auto six = std::make_unique<BlockReadBack>(rb, v, false);
    const bool linguistic = kind_of(rb.getVarSet(v)) == "linguistic";
    const double low = rb.getVarContextLow(v), high = rb.getVarContextHigh(v);
    if (context_text(low, high, linguistic) == context_text(low, high, linguistic, true))
        return six;
    for (int u = rb.minVarIndex(); u <= rb.maxVarIndex(); ++u)
        if (owners[static_cast<std::size_t>(u - rb.minVarIndex())] == v)
            for (int r = 0; r < rb.nRules(); ++r)
                if (!six->fault(rb, u, cell_text(rb, u, r)).empty())
                    return std::make_unique<BlockReadBack>(rb, v, true);
    return six;
}

// The block of variable v as the file holds it. Refuses a block that would
// not read back, or that names one that would not.
std::string variable_block(const CRuleBase& rb, int v)
{
    check_block(rb, v);
    const std::vector<int> owners = settings_blocks(rb);
    const int owner = owners[static_cast<std::size_t>(v - rb.minVarIndex())];
    if (owner != v)
        check_block(rb, owner);
    return block_text(rb, v, block_read_back(rb, owner, owners)->exact());
}

// What the file of a base that reads back holds besides its cells.
struct CheckedBase {
    const char* inf;         // the key of the inference method
    const char* def;         // the key of the defuzzification method
    std::vector<int> order;  // the variables, in the order of their blocks
    std::vector<bool> exact; // per block in that order: whether its
                             // context is written in all its digits
};

// Refuses a base that would not read back as written, before anything is:
// its description and methods, its blocks, and then its cells, each read in
// the settings that the block of its variable gives.
CheckedBase check_base(const CRuleBase& rb)
{
    if (rb.m_description && rb.m_description[0])
        if (const char* fault = description_fault(rb.m_description))
            refuse(std::string("its description ") + fault);
    // The file names a method by the key of its table row; m_infMethod and
    // m_defuzzMethod are public, so a caller may have cleared them.
    CheckedBase base{
        CRuleBase::getInfName(rb.m_infMethod), CRuleBase::getDefName(rb.m_defuzzMethod), file_order(rb), {}};
    if (!base.inf[0])
        refuse(rb.m_infMethod ? "its inference method is in no row of the method table"
                              : "it has no inference method");
    if (!base.def[0])
        refuse(rb.m_defuzzMethod ? "its defuzzification method is in no row of the method table"
                                 : "it has no defuzzification method");
    // The reader takes the Takagi-Sugeno method for the bases of linear
    // combinations, and for those no other.
    FUZZY_ASSERT(rb.m_typeOfBase >= 0 && rb.m_typeOfBase < 3);
    const bool linear = rb.m_infMethod == CRuleBase::m_infSingleTable[0].function;
    if (linear != (rb.getTypeOfBase() != enums::linguistic))
        refuse(std::string("its inference method, \"") + base.inf + "\", does not fit a " +
               _BaseNames[rb.m_typeOfBase] + " base");
    for (int v : base.order)
        check_block(rb, v);

    const int first = rb.minVarIndex();
    const std::vector<int> owners = settings_blocks(rb);
    std::vector<std::unique_ptr<BlockReadBack>> readings(owners.size());
    for (int v = first; v <= rb.maxVarIndex(); ++v)
        if (owners[static_cast<std::size_t>(v - first)] == v)
            readings[static_cast<std::size_t>(v - first)] = block_read_back(rb, v, owners);
    const auto readingOf = [&](int v) -> BlockReadBack& {
        return *readings[static_cast<std::size_t>(owners[static_cast<std::size_t>(v - first)] - first)];
    };
    for (int r = 0; r < rb.nRules(); ++r)
        for (int v : base.order) {
            const char* cell = cell_text(rb, v, r);
            const std::string where =
                "the text of " + variable_label(v) + " in rule " + std::to_string(r + 1);
            if (const char* fault = cell_fault(cell))
                refuse(where + " " + fault);
            const std::string& fault = readingOf(v).fault(rb, v, cell);
            if (!fault.empty())
                refuse(where + ", \"" + cell + "\", would not read back: " + fault);
        }
    for (int v : base.order)
        base.exact.push_back(readingOf(v).exact());
    return base;
}

// The whole file, or a refusal of a base that would not read back as
// written.
std::string file_text(const CRuleBase& rb)
{
    const CheckedBase base = check_base(rb);
    std::string text;
    if (rb.m_description && rb.m_description[0]) {
        text += "!COMMENT!\n";
        text += rb.m_description;
        text += "\n!END_COMMENT!\n\n";
    }
    text += std::string("TypeOfDescription=") + _BaseNames[rb.m_typeOfBase] + "\n";
    text += std::string("InfMethod=") + base.inf + "\n";
    text += std::string("DefuzzMethod=") + base.def + "\n";
    text += std::string("UseFuzzyFilter=") + (rb.m_useFilter ? "true" : "false") + "\n\n";
    text += "NumberOfAntecedentVariables=" + std::to_string(rb.nAntVar()) + "\n";
    text += "NumberOfSuccedentVariables=" + std::to_string(rb.nSucVar()) + "\n";
    text += "NumberOfRules=" + std::to_string(rb.nRules()) + "\n\n";
    for (std::size_t k = 0; k < base.order.size(); ++k)
        text += block_text(rb, base.order[k], base.exact[k]);

    text += "RULES\n";
    for (int r = 0; r < rb.nRules(); ++r) {
        if (!rb.m_active[r])
            text += '#';
        for (int i = 0; i < rb.nAntVar(); ++i)
            text += std::string(" \"") + rb.getAntExpression(i, r) + "\"";
        text += " |";
        for (int j = 0; j < rb.nSucVar(); ++j)
            text += std::string(" \"") + rb.getSucExpression(j, r) + "\"";
        text += '\n';
    }
    text += "END_RULES\n";
    return text;
}

// Writes text to f and closes it: 0, or -1 when a write failed.
int written_and_closed(std::FILE* f, const std::string& text)
{
    bool ok = written(f, text);
    ok = std::fflush(f) == 0 && ok;
    ok = !std::ferror(f) && ok;
    ok = std::fclose(f) == 0 && ok;
    return ok ? 0 : -1;
}

int written_in_place(const char* path, const std::string& text)
{
    std::FILE* f = std::fopen(path, "w");
    return f ? written_and_closed(f, text) : -1;
}

// Puts text in place of the file at path: 0, or -1 with that file as it
// was. The text goes to a new file in the same folder, renamed over the
// file once it is whole. A symbolic link is followed, so that the link
// stays and its target is replaced; the file replaced gives its owner,
// group and permission bits, a new one gets those that fopen gives (the
// umask's). Where no such new file can stand in for the old one, it is
// written in place, as fopen writes it: no regular file (a device, a pipe)
// or a link to nothing, where no file stands to be cut; a file of several
// names, which a rename would part from the others; and a file whose
// folder takes no new file, whose owner the new file cannot take on, or
// that the folder lets no rename replace (sticky, or a file mounted on its
// own).
int replace_file(const char* path, const std::string& text)
{
    struct stat old;
    if (::stat(path, &old) != 0)
        old.st_mode = 0;
    struct stat link;
    const bool isLink = ::lstat(path, &link) == 0 && S_ISLNK(link.st_mode);
    if ((old.st_mode != 0 && !S_ISREG(old.st_mode)) || (isLink && old.st_mode == 0))
        return written_in_place(path, text);
    // fopen would refuse a file it may not write.
    if (old.st_mode != 0 && ::access(path, W_OK) != 0)
        return -1;
    if (old.st_mode != 0 && old.st_nlink > 1)
        return written_in_place(path, text);
    std::string target = path;
    if (isLink) {
        const std::unique_ptr<char, void (*)(void*)> real(::realpath(path, nullptr), std::free);
        if (!real)
            return -1;
        target = real.get();
    }

    const std::string::size_type slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    // A part of the name only, so that the temporary name stays short enough.
    const std::string name = target.substr(slash == std::string::npos ? 0 : slash + 1, 200);
    const mode_t mode = old.st_mode != 0 ? old.st_mode & 0777 : 0666;
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary =
            folder + "." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno == EACCES && old.st_mode != 0)
            return written_in_place(path, text);
        if (fd < 0 && errno != EEXIST)
            return -1;
    }
    if (fd < 0)
        return -1;
    const auto inPlace = [&] {
        ::unlink(temporary.c_str());
        return written_in_place(path, text);
    };
    if (old.st_mode != 0 && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        ::close(fd);
        return inPlace();
    }
    // The umask applied to the old file's bits, which it keeps.
    std::FILE* f = old.st_mode == 0 || ::fchmod(fd, mode) == 0 ? ::fdopen(fd, "w") : nullptr;
    if (!f)
        ::close(fd);
    if (!f || written_and_closed(f, text) != 0) {
        ::unlink(temporary.c_str());
        return -1;
    }
    if (std::rename(temporary.c_str(), target.c_str()) == 0)
        return 0;
    if (errno == EPERM || errno == EBUSY || errno == EXDEV)
        return inPlace();
    ::unlink(temporary.c_str());
    return -1;
}
} // namespace

} // namespace rulebase_file

const char* CRuleBase::getInfName(TInfMethod fn)
{
    for (int i = 0; i < infTableSize; ++i)
        if (m_infTable[i].function == fn)
            return m_infTable[i].key;
    return "";
}

const char* CRuleBase::getDefName(TDefuzzMethod fn)
{
    for (int i = 0; i < defTableSize; ++i)
        if (m_defTable[i].function == fn)
            return m_defTable[i].key;
    return "";
}

int CRuleBase::savetofile(char* path)
{
    // The whole text first, so that a refusal leaves the file as it was.
    return rulebase_file::replace_file(path, rulebase_file::file_text(*this));
}

int CRuleBase::save(std::FILE* f)
{
    FUZZY_ASSERT(f != nullptr);
    std::string text;
    try {
        text = rulebase_file::file_text(*this);
    } catch (...) {
        std::fclose(f);
        throw;
    }
    return rulebase_file::written_and_closed(f, text);
}

int CRuleBase::writeFVar(std::FILE* f, int side, int n)
{
    if (side != 0 && side != 1)
        throw std::out_of_range("A variable block is of side 0 or 1, not " + std::to_string(side) + ".");
    if (n < 0 || n >= (side == 0 ? nAntVar() : nSucVar()))
        throw std::out_of_range("The rule base has no " +
                                std::string(side == 0 ? "antecedent " : "succedent ") +
                                std::to_string(n + 1) + ".");
    // Flushed, so that a failure shows here and not in a later write.
    const bool ok =
        rulebase_file::written(f, rulebase_file::variable_block(*this, side == 0 ? n : sucVarIndex(n)));
    return ok && std::fflush(f) == 0 && !std::ferror(f) ? 0 : -1;
}
