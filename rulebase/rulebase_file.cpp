// The reader of the rule-base text file: a comment block, header keys, one
// block per variable and the rules between "RULES" and "END_RULES".
//
// The reader takes files from users and other programs, so every search
// stays inside the text it belongs to: each variable block and each
// user-term block is read from its own copy, and nothing that a file holds
// reaches an assertion. A key counts only where a line begins, after
// blanks, and never inside the comment block, so that free text (the
// description, a name, a cell) cannot pass for one. The writer
// (rulebase_file_writer.cpp) refuses what would read back otherwise.

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "fuzzy/classic_number.h"
#include "fuzzy/linc_settings.h"
#include "fuzzy/linguistic_settings.h"
#include "fuzzy/parametric_sets.h"
#include "fuzzy/settings.h"
#include "fuzzy/strings.h"
#include "fuzzy/syntax_error.h"
#include "rulebase/create_rulebase.h"
#include "rulebase/rulebase.h"
#include "rulebase/rulebase_file.h"
#include "rulebase/rulebase_file_reading.h"

namespace rulebase_file
{

namespace
{

const std::string::size_type npos = std::string::npos;

bool isLineBreak(char c) { return c == '\n' || c == '\r'; }

char* freeCopy(const char* text)
{
    char* copy = strdup(text);
    if (!copy)
        throw std::bad_alloc();
    return copy;
}

[[noreturn]] void fail(const char* message, const char* text = nullptr)
{
    throw new ESyntax(message, 0, text);
}

[[noreturn]] void failMissing(const char* what, const char* text = nullptr)
{
    fail((std::string("missing: ") + what).c_str(), text);
}

bool startsWithBom(const std::string& text) { return text.compare(0, 3, "\xEF\xBB\xBF") == 0; }

// A text in which keys are sought: only where a line begins, after blanks,
// and outside the comment block.
class KeyText
{
  public:
    // startsLine: whether the text's first character begins a line of the
    // file (a block's text begins behind its marker). [skipBegin, skipEnd):
    // the comment block in the text's own positions, if it has one.
    KeyText(const std::string& text, bool startsLine, std::string::size_type skipBegin = npos,
            std::string::size_type skipEnd = npos)
        : m_text(text), m_startsLine(startsLine), m_skipBegin(skipBegin), m_skipEnd(skipEnd)
    {
    }

    // The first key at or after from; npos for none.
    std::string::size_type find(const char* key, std::string::size_type from = 0) const
    {
        for (std::string::size_type at = m_text.find(key, from); at != npos; at = m_text.find(key, at + 1))
            if (!(at >= m_skipBegin && at < m_skipEnd) && beginsLine(at))
                return at;
        return npos;
    }

    // The position of the key's value; npos without the key.
    std::string::size_type findValue(const char* key) const
    {
        const std::string::size_type pos = find(key);
        return pos == npos ? npos : valueAt(m_text, pos, key);
    }

    // The same rule over part, the text's piece that begins at offset.
    KeyText inner(const std::string& part, std::string::size_type offset) const
    {
        if (m_skipBegin == npos || m_skipEnd <= offset || m_skipBegin >= offset + part.size())
            return KeyText(part, false);
        return KeyText(part, false, m_skipBegin > offset ? m_skipBegin - offset : 0, m_skipEnd - offset);
    }

  private:
    // Blanks run back from pos to a line break or to a start of a line. A
    // byte-order mark that an editor put before the file's first line is
    // no text of that line.
    bool beginsLine(std::string::size_type pos) const
    {
        const std::string::size_type first = m_startsLine && startsWithBom(m_text) ? 3 : 0;
        if (pos < first)
            return false;
        for (; pos > first; --pos) {
            const char c = m_text[pos - 1];
            if (isLineBreak(c))
                return true;
            if (!isBlank(c))
                return false;
        }
        return m_startsLine;
    }

    const std::string& m_text;
    bool m_startsLine;
    std::string::size_type m_skipBegin;
    std::string::size_type m_skipEnd;
};

// An integer as atoi reads it (no digits give 0); false when it does not fit
// an int.
bool readInt(const char* p, int& value)
{
    errno = 0;
    char* end = nullptr;
    const long read = std::strtol(p, &end, 10);
    if (errno == ERANGE || read < INT_MIN || read > INT_MAX)
        return false;
    value = static_cast<int>(read);
    return true;
}

bool startsWith(const std::string& text, std::string::size_type pos, const char* prefix)
{
    return text.compare(pos, std::strlen(prefix), prefix) == 0;
}

// The rest of the line at pos without its trailing blanks.
std::string lineAt(const std::string& text, std::string::size_type pos)
{
    std::string::size_type end = pos;
    while (end < text.size() && !isLineBreak(text[end]))
        ++end;
    while (end > pos && isBlank(text[end - 1]))
        --end;
    return text.substr(pos, end - pos);
}

// The row of a method table that the value at pos names. A value that is a
// row's key or code wins; only without one does the first row whose key or
// code is a prefix of the value count, so that a key which extends another
// ("SimpDefuzzLingExpression_COG") reads back as its own row. -1 for none.
template <class Row>
int methodRow(const Row* table, int rows, const std::string& text, std::string::size_type pos)
{
    const std::string value = lineAt(text, pos);
    for (int i = 0; i < rows; ++i)
        if (value == table[i].key || value == table[i].code)
            return i;
    for (int i = 0; i < rows; ++i)
        if (startsWith(text, pos, table[i].key) || startsWith(text, pos, table[i].code))
            return i;
    return -1;
}

enum SettingsKind { kindNone = -1, kindAlias, kindLinguistic, kindTriang, kindLinC };

SettingsKind settingsKind(const std::string& block, std::string::size_type pos)
{
    static const char* const names[] = {"alias", "linguistic", "triang", "linc"};
    for (int i = 0; i < 4; ++i)
        if (startsWith(block, pos, names[i]))
            return static_cast<SettingsKind>(i);
    return kindNone;
}

bool allFinite(const double* values, int n)
{
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(values[i]))
            return false;
    return true;
}

bool nonDecreasing(const double* values, int n)
{
    for (int i = 0; i + 1 < n; ++i)
        if (!(values[i] <= values[i + 1]))
            return false;
    return true;
}

// Whether parameters in constructor order give a set of the type.
bool validParams(int type, const double* p)
{
    switch (type) {
    case 0: // triang
        return nonDecreasing(p, 3);
    case 1: // trapezoid
        return nonDecreasing(p, 4);
    case 2: // quadratic
        return nonDecreasing(p, 6);
    case 3: // gaussian: the widths divide, the kernel is an interval
        return p[0] > 0 && p[3] > 0 && p[1] <= p[2];
    default:
        return false;
    }
}

// Whether the base parameters keep the order that the hedge constants
// assume and give every atomic term an ordered meaning on [0, 1].
bool validBaseParams(const CLinguisticSettings& settings)
{
    if (!(settings.m_smc2 < settings.m_mea1 && settings.m_mea1 < settings.m_centOfTerms &&
          settings.m_centOfTerms < settings.m_bic1))
        return false;
    for (int row = CLinguisticSettings::rowSmall; row <= CLinguisticSettings::rowBig; ++row) {
        const double* p = settings.m_atTermTable[row];
        if (!allFinite(p, 6) || !nonDecreasing(p, 6) || !(0 <= p[0] && p[5] <= 1))
            return false;
    }
    return true;
}

// Reads one user-term block, its keys sought as in keys.
void readUserTerm(const KeyText& keys, const std::string& block, double low, double high,
                  CBasicSettings* settings);

// Where the comment block of text lies: from the first "!COMMENT!" that
// begins a line to the end of the first "!END_COMMENT!" after it. npos for
// both without one, or without its end.
std::pair<std::string::size_type, std::string::size_type> commentBlock(const std::string& text)
{
    static const char begin[] = "!COMMENT!";
    static const char end[] = "!END_COMMENT!";
    const std::string::size_type at = KeyText(text, true).find(begin);
    if (at == npos)
        return {npos, npos};
    const std::string::size_type endAt = text.find(end, at + std::strlen(begin));
    if (endAt == npos)
        return {npos, npos};
    return {at, endAt + std::strlen(end)};
}

class FileReader
{
  public:
    FileReader(CRuleBase& rb, std::string text)
        : m_rb(rb), m_text(std::move(text)), m_comment(commentBlock(m_text)),
          m_keys(m_text, true, m_comment.first, m_comment.second)
    {
    }

    void read();
    // Reads one variable block, its keys sought as in keys, and appends the
    // variable.
    void readVariable(const KeyText& keys, const std::string& block, bool antecedent);

  private:
    int readSide(bool antecedents);
    void readUserTerms(const KeyText& keys, const std::string& block, CSettings* settings, double low,
                       double high);
    void readMethods();
    int requiredInt(const char* key, const char* missing, const char* bad);
    void readRules(int declared);

    CRuleBase& m_rb;
    const std::string m_text;
    const std::pair<std::string::size_type, std::string::size_type> m_comment;
    const KeyText m_keys;
    // The number of samples of the block read last that set one; before any
    // block sets one, the learning's count.
    int m_lastSamples = wexal::learning_samples;
};

void FileReader::read()
{
    if (m_keys.find("END_RULES") == npos)
        fail("bad file type");

    char* description = nullptr;
    if (m_comment.first != npos)
        newstrBetw(description, m_text.c_str() + m_comment.first, "!COMMENT!", "!END_COMMENT!", 0);
    m_rb.m_description = description;

    const std::string::size_type type = m_keys.findValue("TypeOfDescription=");
    m_rb.m_typeOfBase = enums::linguistic;
    if (type != npos) {
        int found = -1;
        for (int i = 0; i < 3 && found < 0; ++i)
            if (startsWith(m_text, type, _BaseNames[i]))
                found = i;
        if (found < 0)
            fail("unknown type of description ", m_text.c_str() + type);
        m_rb.m_typeOfBase = static_cast<enums::typeOfBase>(found);
    }

    const int nAnt = readSide(true);
    const int nSuc = readSide(false);

    readMethods();

    const std::string::size_type filter = m_keys.findValue("UseFuzzyFilter=");
    const bool useFilter = filter != npos && startsWith(m_text, filter, "true");

    static const char badAnt[] = "bad value of NumberOfAntecedentVariables";
    static const char badSuc[] = "bad value of NumberOfSuccedentVariables";
    if (requiredInt("NumberOfAntecedentVariables=", "NumberOfAntecedentVariables", badAnt) != nAnt)
        fail(badAnt);
    if (requiredInt("NumberOfSuccedentVariables=", "NumberOfSuccedentVariables", badSuc) != nSuc)
        fail(badSuc);
    const int declared = requiredInt("NumberOfRules=", "NumberOfRules", "bad value of NumberOfRules");
    if (declared <= 0)
        fail("bad value of NumberOfRules");

    readRules(declared);
    m_rb.updateMeanings();
    m_rb.setUseFilter(useFilter);
}

int FileReader::readSide(bool antecedents)
{
    const char* begin = antecedents ? "AntVariable" : "SucVariable";
    const char* end = antecedents ? "End_AntVariable" : "End_SucVariable";
    std::string::size_type from = 0;
    int k = 0;
    for (;; ++k) {
        const std::string::size_type at = m_keys.find(begin, from);
        if (at == npos)
            break;
        const std::string::size_type afterBegin = at + std::strlen(begin);
        const std::string::size_type endAt = m_keys.find(end, afterBegin);
        // The end marker of a later block does not close this one.
        if (endAt == npos || m_keys.find(begin, afterBegin) < endAt)
            failMissing(end, m_text.c_str() + at);
        int number = 0;
        if (!readInt(m_text.c_str() + afterBegin, number) || number != k + 1)
            fail("variables out of order", m_text.c_str() + at);
        const std::string::size_type afterEnd = endAt + std::strlen(end);
        if (!readInt(m_text.c_str() + afterEnd, number) || number != k + 1)
            fail("Variable dont match End_Variable", m_text.c_str() + at);
        const std::string block = m_text.substr(afterBegin, afterEnd - afterBegin);
        readVariable(m_keys.inner(block, afterBegin), block, antecedents);
        from = afterEnd;
    }
    return k;
}

void FileReader::readVariable(const KeyText& keys, const std::string& block, bool antecedent)
{
    const std::string::size_type nameAt = keys.findValue("name=");
    if (nameAt == npos)
        failMissing("name");
    const std::string name = variableNameAt(block, nameAt);

    const std::string::size_type settingsAt = keys.findValue("settings=");
    if (settingsAt == npos)
        failMissing("settings");
    const SettingsKind kind = settingsKind(block, settingsAt);

    double low = 0, high = 0;
    if (kind != kindAlias) {
        const std::string::size_type contextAt = keys.find("context=<");
        if (contextAt == npos)
            failMissing("context");
        const char* contextText = block.c_str() + contextAt;
        switch (readContext(contextText + std::strlen("context=<"), low, high)) {
        case ContextRead::ok:
            break;
        case ContextRead::noComma:
            failMissing(",", contextText);
        case ContextRead::bad:
            fail("bad context bounds", contextText);
        }
    }

    int samples = 0;
    if (kind == kindLinguistic) {
        const std::string::size_type discAt = keys.findValue("discretization=");
        if (discAt == npos)
            failMissing("discretization");
        if (!readInt(block.c_str() + discAt, samples) || samples < 2 || samples > maxSamples)
            fail("bad value of discretization");
    }

    const enums::typeOfBase type = m_rb.getTypeOfBase();
    if (kind == kindLinC && type == enums::linguistic)
        fail("wrong settings type for a given description type", block.c_str());
    if (!antecedent && (kind == kindLinguistic || kind == kindTriang) && type != enums::linguistic)
        fail("wrong settings type for a given description type", block.c_str());
    if (antecedent && kind == kindLinC)
        fail("Takagi-Sugeno or singleton type variable among antecedents", block.c_str());
    if (kind == kindNone)
        fail("unknown type of settings ", block.c_str() + settingsAt);

    std::unique_ptr<CSettings> owned;
    CSettings* settings = nullptr;
    switch (kind) {
    case kindAlias: {
        const char* valueText = block.c_str() + settingsAt;
        std::string targetName;
        const char* missing = nullptr;
        if (!aliasNameAt(block, settingsAt, targetName, missing))
            failMissing(missing, valueText);
        const int target = m_rb.indexByVarName(targetName.c_str());
        if (target == CRuleBase::noVariable)
            fail("alias to nonexistent variable ", valueText);
        settings = m_rb.getVarSet(target);
        // An alias takes its target's kind; a succedent of a Takagi-Sugeno
        // or singleton base must still have linear combinations.
        if (!antecedent && type != enums::linguistic && !settings->isLinC())
            fail("wrong settings type for a given description type", block.c_str());
        samples = m_rb.getVarDisc(target);
        low = m_rb.getVarContextLow(target);
        high = m_rb.getVarContextHigh(target);
        m_lastSamples = samples;
        break;
    }
    case kindLinguistic: {
        auto linguistic = std::make_unique<CLinguisticSettings>(low, high);
        const std::string::size_type paramsAt = keys.find("lingparams=");
        if (paramsAt != npos &&
            !readBaseParams(block.c_str() + paramsAt + std::strlen("lingparams="), *linguistic))
            fail("missing or bad parameter", block.c_str());
        owned = std::move(linguistic);
        m_lastSamples = samples;
        break;
    }
    case kindTriang:
        owned = std::make_unique<CTriangSettings>(low, high);
        samples = m_lastSamples;
        break;
    case kindLinC:
        owned = std::make_unique<CLinCSettings>(low, high);
        samples = m_lastSamples;
        break;
    case kindNone:
        break;
    }
    if (owned)
        settings = owned.get();

    // The variable holds no settings until it is in its array, so that a
    // failure on the way never frees settings that another variable shares.
    char* nameCopy = freeCopy(name.c_str());
    std::unique_ptr<CFuzzyVariable> var;
    try {
        var = std::make_unique<CFuzzyVariable>(nameCopy, nullptr, samples);
    } catch (...) {
        std::free(nameCopy);
        throw;
    }
    if (antecedent)
        m_rb.m_antVars.Add(var.get());
    else
        m_rb.m_sucVars.Add(var.get());
    var.release()->m_settings = owned ? owned.release() : settings;

    readUserTerms(keys, block, settings, low, high);
}

void FileReader::readUserTerms(const KeyText& keys, const std::string& block, CSettings* settings, double low,
                               double high)
{
    if (settings->isLinC())
        return;
    auto* basic = dynamic_cast<CBasicSettings*>(settings);
    FUZZY_ASSERT(basic != nullptr);
    static const char begin[] = "UserTerm";
    static const char end[] = "End_UserTerm";
    std::string::size_type from = 0;
    for (;;) {
        const std::string::size_type at = keys.find(begin, from);
        if (at == npos)
            break;
        const std::string::size_type textAt = at + std::strlen(begin);
        const std::string::size_type endAt = keys.find(end, textAt);
        if (endAt == npos)
            failMissing(end, block.c_str() + at);
        const std::string text = block.substr(textAt, endAt - textAt);
        readUserTerm(keys.inner(text, textAt), text, low, high, basic);
        from = endAt + std::strlen(end);
    }
}

void FileReader::readMethods()
{
    const std::string::size_type inf = m_keys.findValue("InfMethod=");
    if (inf == npos)
        failMissing("InfMethod");
    const int infRow = methodRow(CRuleBase::m_infTable, infTableSize, m_text, inf);
    if (infRow < 0)
        fail("unknown type of inference method ", m_text.c_str() + inf);
    // The Takagi-Sugeno method reads linear combinations, every other method
    // the meanings of linguistic succedents.
    const bool linear = CRuleBase::m_infTable[infRow].function == m_rb.m_infSingleTable[0].function;
    if (linear != (m_rb.getTypeOfBase() != enums::linguistic))
        fail("wrong inference method for a given description type", m_text.c_str() + inf);
    m_rb.m_infMethod = CRuleBase::m_infTable[infRow].function;

    const std::string::size_type def = m_keys.findValue("DefuzzMethod=");
    if (def == npos)
        failMissing("DefuzzMethod");
    const int defRow = methodRow(CRuleBase::m_defTable, defTableSize, m_text, def);
    if (defRow < 0)
        fail("unknown type of defuzzification method ", m_text.c_str() + def);
    m_rb.m_defuzzMethod = CRuleBase::m_defTable[defRow].function;
}

int FileReader::requiredInt(const char* key, const char* missing, const char* bad)
{
    const std::string::size_type at = m_keys.findValue(key);
    if (at == npos)
        failMissing(missing);
    int value = 0;
    if (!readInt(m_text.c_str() + at, value))
        fail(bad);
    return value;
}

void FileReader::readRules(int declared)
{
    const std::string::size_type rulesAt = m_keys.find("RULES");
    if (rulesAt == npos)
        failMissing("RULES");
    std::string::size_type p = valueAt(m_text, rulesAt, "RULES");

    const int nAnt = m_rb.nAntVar();
    const int nSuc = m_rb.nSucVar();
    // Row after row: the active flag, then the cell texts. The rules present
    // are read, never the declared count allocated in advance.
    std::vector<std::string> cells;
    int read = 0;
    auto skipBlanks = [&] {
        while (p < m_text.size() && isBlank(m_text[p]))
            ++p;
    };
    auto cell = [&] {
        const std::string::size_type open = m_text.find('"', p);
        if (open == npos || open + 1 >= m_text.size())
            fail("error in rules");
        const std::string::size_type close = m_text.find('"', open + 2);
        if (close == npos)
            fail("error in rules");
        cells.push_back(m_text.substr(open + 1, close - open - 1));
        p = close + 1;
    };
    while (read < declared) {
        while (p < m_text.size() && m_text[p] == ';') {
            while (p < m_text.size() && !isLineBreak(m_text[p]))
                ++p;
            skipBlanks();
        }
        bool active = true;
        if (p < m_text.size() && m_text[p] == '#') {
            active = false;
            ++p;
        }
        if (startsWith(m_text, p, "END_RULES"))
            break;
        cells.push_back(active ? "1" : "0");
        for (int k = 0; k < nAnt; ++k)
            cell();
        skipBlanks();
        if (p >= m_text.size() || m_text[p] != '|')
            fail("error in rules");
        ++p;
        for (int j = 0; j < nSuc; ++j)
            cell();
        while (p < m_text.size() && !isLineBreak(m_text[p]))
            ++p;
        skipBlanks();
        ++read;
    }
    if (read < declared)
        std::cout << "warning: bad value of NumberOfRules=" << declared
                  << ", new value NumberOfRules=" << read << "\n";

    std::vector<char*> table;
    table.reserve(cells.size());
    for (std::string& text : cells)
        table.push_back(&text[0]);
    m_rb.rebuildPool2(table.data(), read);
}

} // namespace

// The steps that the writer runs too, declared in rulebase_file_reading.h.

bool isBlank(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 32;
}

std::string::size_type valueAt(const std::string& text, std::string::size_type pos, const char* key)
{
    pos += std::strlen(key);
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    return pos;
}

std::string variableNameAt(const std::string& block, std::string::size_type pos)
{
    std::string::size_type end = pos;
    while (end < block.size() && block[end] != ',' && !isLineBreak(block[end]))
        ++end;
    return block.substr(pos, end - pos);
}

bool aliasNameAt(const std::string& block, std::string::size_type pos, std::string& name,
                 const char*& missing)
{
    const std::string::size_type open = block.find('(', pos);
    if (open == npos) {
        missing = "(";
        return false;
    }
    const std::string::size_type close = block.find(')', open + 1);
    if (close == npos) {
        missing = ")";
        return false;
    }
    std::string::size_type first = open + 1, last = close;
    while (first < last && isBlank(block[first]))
        ++first;
    while (last > first && isBlank(block[last - 1]))
        --last;
    name = block.substr(first, last - first);
    return true;
}

ContextRead readContext(const char* p, double& low, double& high)
{
    if (!read_classic_number(p, low))
        return ContextRead::bad;
    const char* comma = std::strchr(p, ',');
    if (!comma)
        return ContextRead::noComma;
    p = comma + 1;
    if (!read_classic_number(p, high) || !(low < high) || !std::isfinite(high - low))
        return ContextRead::bad;
    return ContextRead::ok;
}

bool readTermParams(const char* text, int type, int count, double* params)
{
    return real2buf(text, params, count) == count && allFinite(params, count) && validParams(type, params);
}

bool readBaseParams(const char* text, CLinguisticSettings& settings)
{
    double p[4];
    if (real2buf(text, p, 4) < 4 || !allFinite(p, 4))
        return false;
    ATBasePar par;
    par.m_smc2 = p[0];
    par.m_mea1 = p[1];
    par.m_centOfTerms = p[2];
    par.m_bic1 = p[3];
    settings.setATBasePar(par);
    return validBaseParams(settings);
}

void readVariableBlock(CRuleBase& rb, const std::string& block, bool antecedent)
{
    FileReader(rb, std::string()).readVariable(KeyText(block, false), block, antecedent);
}

namespace
{

void readUserTerm(const KeyText& keys, const std::string& block, double low, double high,
                  CBasicSettings* settings)
{
    const char* text = block.c_str();
    const std::string::size_type nameKey = keys.find("name=");
    if (nameKey == npos)
        failMissing("name", text);
    // The blanks right after the key belong to the first name.
    std::string::size_type p = nameKey + std::strlen("name=");
    std::vector<std::string> names;
    while (p < block.size() && !isLineBreak(block[p])) {
        std::string::size_type end = p;
        while (end < block.size() && block[end] != ',' && !isLineBreak(block[end]))
            ++end;
        std::string::size_type last = end;
        while (last > p && isBlank(block[last - 1]))
            --last;
        names.push_back(block.substr(p, last - p));
        p = end;
        while (p < block.size() && (block[p] == ',' || isBlank(block[p])) && !isLineBreak(block[p]))
            ++p;
    }

    const std::string::size_type typeAt = keys.findValue("type=");
    if (typeAt == npos)
        failMissing("type", text);
    const int type = fsNameIndex(block.c_str() + typeAt);
    if (type < 0)
        fail("unknown type of fuzzy set ", block.c_str() + typeAt);

    const std::string::size_type paramsKey = keys.find("parameters=");
    if (paramsKey == npos)
        failMissing("parameters", text);
    const char* paramsText = block.c_str() + paramsKey + std::strlen("parameters=");
    std::unique_ptr<CFuzzyParamSet> set(newParamSet(type, low, high));
    const int count = set->paramCnt();
    double params[6] = {};
    if (!readTermParams(paramsText, type, count, params))
        fail("missing or bad parameter", paramsText);
    set->setParams(params);

    struct NameList {
        char** names;
        ~NameList()
        {
            if (!names)
                return;
            for (char** name = names; *name; ++name)
                std::free(*name);
            delete[] names;
        }
    } list{new char*[names.size() + 1]()};
    for (std::size_t i = 0; i < names.size(); ++i)
        list.names[i] = freeCopy(names[i].c_str());
    auto term = std::make_unique<CUserTerm>(set.get(), list.names);
    set.release();
    list.names = nullptr;
    settings->m_userTerms.Add(term.get());
    term.release();
}

} // namespace

} // namespace rulebase_file

int addUserTerm(char* text, int, double low, double high, CBasicSettings* settings)
{
    const std::string block(text);
    // The text begins behind "UserTerm", on that marker's line.
    rulebase_file::readUserTerm(rulebase_file::KeyText(block, false), block, low, high, settings);
    return 0;
}

CRuleBase::CRuleBase(char* path) : m_typeOfBase(enums::linguistic), m_infMethod(nullptr)
{
    initialSettings();
    try {
        m_name = rulebase_file::freeCopy(path);
        char* buffer = nullptr;
        fread2buf(buffer, path);
        // Searches run over the text up to its first zero byte.
        const std::unique_ptr<char[]> owned(buffer);
        rulebase_file::FileReader(*this, std::string(buffer)).read();
    } catch (ESyntaxRB* e) {
        // The rule base goes with the failure; the error must not point at it.
        e->m_ruleBase = nullptr;
        destroy();
        throw;
    } catch (...) {
        destroy();
        throw;
    }
}
