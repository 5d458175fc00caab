// The rule-base text file: a comment block, header keys, one block per
// variable and the rules between "RULES" and "END_RULES".
//
// The reader takes files from users and other programs, so every search
// stays inside the text it belongs to: each variable block and each
// user-term block is read from its own copy, and nothing that a file holds
// reaches an assertion. A key counts only where a line begins, after
// blanks, and never inside the comment block, so that free text (the
// description, a name, a cell) cannot pass for one. The writer refuses
// what would read back otherwise.

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fuzzy/classic_number.h"
#include "fuzzy/discrete_set.h"
#include "fuzzy/linc_settings.h"
#include "fuzzy/linguistic_settings.h"
#include "fuzzy/parametric_sets.h"
#include "fuzzy/settings.h"
#include "fuzzy/strings.h"
#include "fuzzy/syntax_error.h"
#include "rulebase/create_rulebase.h"
#include "rulebase/rulebase.h"
#include "rulebase/rulebase_file.h"

namespace
{

using std::string;

constexpr int maxSamples = 100000;

const string::size_type npos = string::npos;

bool isBlank(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 32;
}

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
    fail((string("missing: ") + what).c_str(), text);
}

// Where the value of the key found at pos begins: past the key and the
// blanks after it.
string::size_type valueAt(const string& text, string::size_type pos, const char* key)
{
    pos += std::strlen(key);
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    return pos;
}

bool startsWithBom(const string& text) { return text.compare(0, 3, "\xEF\xBB\xBF") == 0; }

// A text in which keys are sought: only where a line begins, after blanks,
// and outside the comment block.
class KeyText
{
  public:
    // startsLine: whether the text's first character begins a line of the
    // file (a block's text begins behind its marker). [skipBegin, skipEnd):
    // the comment block in the text's own positions, if it has one.
    KeyText(const string& text, bool startsLine, string::size_type skipBegin = npos,
            string::size_type skipEnd = npos)
        : m_text(text), m_startsLine(startsLine), m_skipBegin(skipBegin), m_skipEnd(skipEnd)
    {
    }

    // The first key at or after from; npos for none.
    string::size_type find(const char* key, string::size_type from = 0) const
    {
        for (string::size_type at = m_text.find(key, from); at != npos; at = m_text.find(key, at + 1))
            if (!(at >= m_skipBegin && at < m_skipEnd) && beginsLine(at))
                return at;
        return npos;
    }

    // The position of the key's value; npos without the key.
    string::size_type findValue(const char* key) const
    {
        const string::size_type pos = find(key);
        return pos == npos ? npos : valueAt(m_text, pos, key);
    }

    // The same rule over part, the text's piece that begins at offset.
    KeyText inner(const string& part, string::size_type offset) const
    {
        if (m_skipBegin == npos || m_skipEnd <= offset || m_skipBegin >= offset + part.size())
            return KeyText(part, false);
        return KeyText(part, false, m_skipBegin > offset ? m_skipBegin - offset : 0, m_skipEnd - offset);
    }

  private:
    // Blanks run back from pos to a line break or to a start of a line. A
    // byte-order mark that an editor put before the file's first line is
    // no text of that line.
    bool beginsLine(string::size_type pos) const
    {
        const string::size_type first = m_startsLine && startsWithBom(m_text) ? 3 : 0;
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

    const string& m_text;
    bool m_startsLine;
    string::size_type m_skipBegin;
    string::size_type m_skipEnd;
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

bool startsWith(const string& text, string::size_type pos, const char* prefix)
{
    return text.compare(pos, std::strlen(prefix), prefix) == 0;
}

// The rest of the line at pos without its trailing blanks.
string lineAt(const string& text, string::size_type pos)
{
    string::size_type end = pos;
    while (end < text.size() && !isLineBreak(text[end]))
        ++end;
    while (end > pos && isBlank(text[end - 1]))
        --end;
    return text.substr(pos, end - pos);
}

// A variable's name as read from its block: from pos, the first character
// after "name=" and its blanks, up to a ',' or the end of the line.
string variableNameAt(const string& block, string::size_type pos)
{
    string::size_type end = pos;
    while (end < block.size() && block[end] != ',' && !isLineBreak(block[end]))
        ++end;
    return block.substr(pos, end - pos);
}

// The name that an alias value at pos names: between the first '(' and the
// first ')' after it, without blanks at either end. False when a parenthesis
// is missing, missing then telling which.
bool aliasNameAt(const string& block, string::size_type pos, string& name, const char*& missing)
{
    const string::size_type open = block.find('(', pos);
    if (open == npos) {
        missing = "(";
        return false;
    }
    const string::size_type close = block.find(')', open + 1);
    if (close == npos) {
        missing = ")";
        return false;
    }
    string::size_type first = open + 1, last = close;
    while (first < last && isBlank(block[first]))
        ++first;
    while (last > first && isBlank(block[last - 1]))
        --last;
    name = block.substr(first, last - first);
    return true;
}

// The row of a method table that the value at pos names. A value that is a
// row's key or code wins; only without one does the first row whose key or
// code is a prefix of the value count, so that a key which extends another
// ("SimpDefuzzLingExpression_COG") reads back as its own row. -1 for none.
template <class Row> int methodRow(const Row* table, int rows, const string& text, string::size_type pos)
{
    const string value = lineAt(text, pos);
    for (int i = 0; i < rows; ++i)
        if (value == table[i].key || value == table[i].code)
            return i;
    for (int i = 0; i < rows; ++i)
        if (startsWith(text, pos, table[i].key) || startsWith(text, pos, table[i].code))
            return i;
    return -1;
}

enum SettingsKind { kindNone = -1, kindAlias, kindLinguistic, kindTriang, kindLinC };

SettingsKind settingsKind(const string& block, string::size_type pos)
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

enum class ContextRead { ok, bad, noComma };

// The bounds of a context from p, the text after "context=<": a real, the
// first ',' after it and a second real, the first below the second with a
// width that does not overflow, which would make every sample position
// infinite.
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

// The parameters of a user term of the type from text, count of them in
// single precision; false when they give no set of the type.
bool readTermParams(const char* text, int type, int count, double* params)
{
    return real2buf(text, params, count) == count && allFinite(params, count) && validParams(type, params);
}

// The base parameters from text into settings, in single precision; false
// when they do not keep their order.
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

// Reads one user-term block, its keys sought as in keys.
void readUserTerm(const KeyText& keys, const string& block, double low, double high,
                  CBasicSettings* settings);

// Where the comment block of text lies: from the first "!COMMENT!" that
// begins a line to the end of the first "!END_COMMENT!" after it. npos for
// both without one, or without its end.
std::pair<string::size_type, string::size_type> commentBlock(const string& text)
{
    static const char begin[] = "!COMMENT!";
    static const char end[] = "!END_COMMENT!";
    const string::size_type at = KeyText(text, true).find(begin);
    if (at == npos)
        return {npos, npos};
    const string::size_type endAt = text.find(end, at + std::strlen(begin));
    if (endAt == npos)
        return {npos, npos};
    return {at, endAt + std::strlen(end)};
}

class FileReader
{
  public:
    FileReader(CRuleBase& rb, string text)
        : m_rb(rb), m_text(std::move(text)), m_comment(commentBlock(m_text)),
          m_keys(m_text, true, m_comment.first, m_comment.second)
    {
    }

    void read();
    // Reads one variable block alone, as the reader of the whole text reads
    // it: block runs from behind its begin marker to the number of its end
    // marker. An alias block finds no variable.
    void readBlock(const string& block, bool antecedent)
    {
        readVariable(KeyText(block, false), block, antecedent);
    }

  private:
    int readSide(bool antecedents);
    void readVariable(const KeyText& keys, const string& block, bool antecedent);
    void readUserTerms(const KeyText& keys, const string& block, CSettings* settings, double low,
                       double high);
    void readMethods();
    int requiredInt(const char* key, const char* missing, const char* bad);
    void readRules(int declared);

    CRuleBase& m_rb;
    const string m_text;
    const std::pair<string::size_type, string::size_type> m_comment;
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

    const string::size_type type = m_keys.findValue("TypeOfDescription=");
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

    const string::size_type filter = m_keys.findValue("UseFuzzyFilter=");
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
    string::size_type from = 0;
    int k = 0;
    for (;; ++k) {
        const string::size_type at = m_keys.find(begin, from);
        if (at == npos)
            break;
        const string::size_type afterBegin = at + std::strlen(begin);
        const string::size_type endAt = m_keys.find(end, afterBegin);
        // The end marker of a later block does not close this one.
        if (endAt == npos || m_keys.find(begin, afterBegin) < endAt)
            failMissing(end, m_text.c_str() + at);
        int number = 0;
        if (!readInt(m_text.c_str() + afterBegin, number) || number != k + 1)
            fail("variables out of order", m_text.c_str() + at);
        const string::size_type afterEnd = endAt + std::strlen(end);
        if (!readInt(m_text.c_str() + afterEnd, number) || number != k + 1)
            fail("Variable dont match End_Variable", m_text.c_str() + at);
        const string block = m_text.substr(afterBegin, afterEnd - afterBegin);
        readVariable(m_keys.inner(block, afterBegin), block, antecedents);
        from = afterEnd;
    }
    return k;
}

void FileReader::readVariable(const KeyText& keys, const string& block, bool antecedent)
{
    const string::size_type nameAt = keys.findValue("name=");
    if (nameAt == npos)
        failMissing("name");
    const string name = variableNameAt(block, nameAt);

    const string::size_type settingsAt = keys.findValue("settings=");
    if (settingsAt == npos)
        failMissing("settings");
    const SettingsKind kind = settingsKind(block, settingsAt);

    double low = 0, high = 0;
    if (kind != kindAlias) {
        const string::size_type contextAt = keys.find("context=<");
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
        const string::size_type discAt = keys.findValue("discretization=");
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
        string targetName;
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
        const string::size_type paramsAt = keys.find("lingparams=");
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

void FileReader::readUserTerms(const KeyText& keys, const string& block, CSettings* settings, double low,
                               double high)
{
    if (settings->isLinC())
        return;
    auto* basic = dynamic_cast<CBasicSettings*>(settings);
    FUZZY_ASSERT(basic != nullptr);
    static const char begin[] = "UserTerm";
    static const char end[] = "End_UserTerm";
    string::size_type from = 0;
    for (;;) {
        const string::size_type at = keys.find(begin, from);
        if (at == npos)
            break;
        const string::size_type textAt = at + std::strlen(begin);
        const string::size_type endAt = keys.find(end, textAt);
        if (endAt == npos)
            failMissing(end, block.c_str() + at);
        const string text = block.substr(textAt, endAt - textAt);
        readUserTerm(keys.inner(text, textAt), text, low, high, basic);
        from = endAt + std::strlen(end);
    }
}

void FileReader::readMethods()
{
    const string::size_type inf = m_keys.findValue("InfMethod=");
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

    const string::size_type def = m_keys.findValue("DefuzzMethod=");
    if (def == npos)
        failMissing("DefuzzMethod");
    const int defRow = methodRow(CRuleBase::m_defTable, defTableSize, m_text, def);
    if (defRow < 0)
        fail("unknown type of defuzzification method ", m_text.c_str() + def);
    m_rb.m_defuzzMethod = CRuleBase::m_defTable[defRow].function;
}

int FileReader::requiredInt(const char* key, const char* missing, const char* bad)
{
    const string::size_type at = m_keys.findValue(key);
    if (at == npos)
        failMissing(missing);
    int value = 0;
    if (!readInt(m_text.c_str() + at, value))
        fail(bad);
    return value;
}

void FileReader::readRules(int declared)
{
    const string::size_type rulesAt = m_keys.find("RULES");
    if (rulesAt == npos)
        failMissing("RULES");
    string::size_type p = valueAt(m_text, rulesAt, "RULES");

    const int nAnt = m_rb.nAntVar();
    const int nSuc = m_rb.nSucVar();
    // Row after row: the active flag, then the cell texts. The rules present
    // are read, never the declared count allocated in advance.
    std::vector<string> cells;
    int read = 0;
    auto skipBlanks = [&] {
        while (p < m_text.size() && isBlank(m_text[p]))
            ++p;
    };
    auto cell = [&] {
        const string::size_type open = m_text.find('"', p);
        if (open == npos || open + 1 >= m_text.size())
            fail("error in rules");
        const string::size_type close = m_text.find('"', open + 2);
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
    for (string& text : cells)
        table.push_back(&text[0]);
    m_rb.rebuildPool2(table.data(), read);
}

// A number that the reader takes in single precision, in six digits that
// read as a value whose six digits they are again: for every normal value,
// its own six digits. Below the normal range the reader holds another value
// than six digits of the double name (1e-40 reads as 9.99995e-41, 1e-107 as
// 0), and the digits of that value are written, so that a second writing is
// the same.
string single_text(double x)
{
    string text = classic_g(x);
    // The six digits of a value read give that value back, so the second
    // step at the latest ends where it began.
    for (int step = 0; step < 3; ++step) {
        double held = 0;
        if (real2buf(text.c_str(), &held, 1) != 1)
            break;
        const string again = classic_g(held);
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
template <class Reads> string numbers_that_read(const double* values, int n, const char* before, Reads reads)
{
    for (int form = 0; form < 3; ++form) {
        string out;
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
string context_text(double low, double high, bool linguistic, bool exact = false)
{
    double l = 0, h = 0;
    const string six = classic_g(low) + "," + classic_g(high);
    if (readContext(six.c_str(), l, h) == ContextRead::ok && (!linguistic || (l == -h) == (low == -high)) &&
        (!exact || (l == low && h == high)))
        return six;
    const string all = classic_shortest(low) + "," + classic_shortest(high);
    if (readContext(all.c_str(), l, h) == ContextRead::ok)
        return all;
    return "";
}

// The value of "lingparams=", "" when it would not read back in order.
string base_params_text(const CLinguisticSettings& settings)
{
    const double params[4] = {settings.m_smc2, settings.m_mea1, settings.m_centOfTerms, settings.m_bic1};
    CLinguisticSettings scratch(0, 1);
    const string text = numbers_that_read(
        params, 4, " ", [&scratch](const string& t) { return readBaseParams(t.c_str(), scratch); });
    return text.empty() ? text : text.substr(1);
}

// The value of a user term's "parameters=", "" when it would not read back
// as a set of its type.
string term_params_text(const CUserTerm& term)
{
    const auto* set = dynamic_cast<const CFuzzyParamSet*>(term.m_element);
    if (!set || set->paramCnt() > 6)
        return "";
    const int type = fsNameIndex(set->getName());
    const int count = set->paramCnt();
    double params[6] = {};
    set->getParams(params);
    return numbers_that_read(params, count, " ", [type, count](const string& t) {
        double back[6];
        return readTermParams(t.c_str(), type, count, back);
    });
}

string userTermBlock(const CUserTerm& term)
{
    string out = " UserTerm\n  name=";
    for (char** name = term.m_names; name && *name; ++name) {
        if (name != term.m_names)
            out += ", ";
        out += *name;
    }
    out += "\n  type=";
    out += term.m_element->getName();
    out += "\n  parameters=";
    const string params = term_params_text(term);
    FUZZY_ASSERT(!params.empty());
    out += params;
    out += "\n End_UserTerm\n";
    return out;
}

bool written(std::FILE* f, const string& text) { return std::fputs(text.c_str(), f) >= 0; }

// Where a variable's block stands in the file: the antecedents first, then
// the succedents, each in its own order.
int file_position(const CRuleBase& rb, int v) { return v >= 0 ? v : rb.nAntVar() + (-1 - v); }

// The name of variable v as the reader takes it from the block written for it.
string name_read_back(const CRuleBase& rb, int v)
{
    const string line = string(" name=") + rb.getVarName(v) + "\n settings=";
    return variableNameAt(line, valueAt(line, 1, "name="));
}

// The variable that an alias naming variable i points to when the block of v
// is read: the reader takes the name up to the first ')' and looks it up
// among the variables read before, in the search order.
int alias_read_back(const CRuleBase& rb, int i, int v)
{
    string name;
    const char* missing = nullptr;
    if (!aliasNameAt(string("alias(") + rb.getVarName(i) + ")\n", 0, name, missing))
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
int first_written_term(CSettings* settings, const string& kind)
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

string kind_of(CSettings* settings)
{
    char* text = settings->getName();
    const string kind(text);
    std::free(text);
    return kind;
}

// The samples that the reader gives the variable of a triang or linc block
// at v: those of the last block before it that sets some, in full for
// linguistic settings or as an alias; before any, the learning's.
int inherited_samples(const CRuleBase& rb, int v)
{
    for (int p = file_position(rb, v) - 1; p >= 0; --p) {
        const int u = p < rb.nAntVar() ? p : CRuleBase::sucVarIndex(p - rb.nAntVar());
        CSettings* settings = rb.getVarSet(u);
        if (alias_in_file(rb, settings, u) != CRuleBase::noVariable || kind_of(settings) == "linguistic")
            return rb.getVarDisc(u);
    }
    return wexal::learning_samples;
}

string variable_label(int v)
{
    return v >= 0 ? "antecedent " + std::to_string(v + 1)
                  : "succedent " + std::to_string(CRuleBase::sucNumber(v) + 1);
}

[[noreturn]] void refuse(const string& what)
{
    throw std::invalid_argument("Cannot save the rule base: " + what + ".");
}

// Refuses the block of variable v when it would not read back as written:
// its name, its kind, context and samples, its base parameters, and the
// names and parameters of the user terms it writes.
void check_block(const CRuleBase& rb, int v)
{
    const string label = variable_label(v);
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
    const string kind = kind_of(settings);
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
        const string termLabel = "user term " + std::to_string(t + 1) + " of " + label;
        const int count = name_count(term);
        for (int k = 0; k < count; ++k)
            if (const char* fault = term_name_fault(term.m_names[k], k, count))
                refuse("name " + std::to_string(k + 1) + " of " + termLabel + " " + fault);
        if (term_params_text(term).empty())
            refuse("the parameters of " + termLabel + " do not read back in single precision");
    }
}

// Refuses a base that would not read back as written, before anything is.
void check_base(const CRuleBase& rb)
{
    if (rb.m_description && rb.m_description[0])
        if (const char* fault = description_fault(rb.m_description))
            refuse(string("its description ") + fault);
    // The file names a method by the key of its table row; m_infMethod and
    // m_defuzzMethod are public, so a caller may have cleared them.
    const char* inf = CRuleBase::getInfName(rb.m_infMethod);
    if (!inf[0])
        refuse(rb.m_infMethod ? "its inference method is in no row of the method table"
                              : "it has no inference method");
    if (!CRuleBase::getDefName(rb.m_defuzzMethod)[0])
        refuse(rb.m_defuzzMethod ? "its defuzzification method is in no row of the method table"
                                 : "it has no defuzzification method");
    // The reader takes the Takagi-Sugeno method for the bases of linear
    // combinations, and for those no other.
    FUZZY_ASSERT(rb.m_typeOfBase >= 0 && rb.m_typeOfBase < 3);
    const bool linear = rb.m_infMethod == CRuleBase::m_infSingleTable[0].function;
    if (linear != (rb.getTypeOfBase() != enums::linguistic))
        refuse(string("its inference method, \"") + inf + "\", does not fit a " +
               _BaseNames[rb.m_typeOfBase] + " base");
    for (int i = 0; i < rb.nAntVar(); ++i)
        check_block(rb, i);
    for (int j = 0; j < rb.nSucVar(); ++j)
        check_block(rb, CRuleBase::sucVarIndex(j));
    for (int r = 0; r < rb.nRules(); ++r) {
        for (int i = 0; i < rb.nAntVar(); ++i)
            if (const char* fault = cell_fault(rb.getAntExpression(i, r)))
                refuse("the text of " + variable_label(i) + " in rule " + std::to_string(r + 1) + " " +
                       fault);
        for (int j = 0; j < rb.nSucVar(); ++j)
            if (const char* fault = cell_fault(rb.getSucExpression(j, r)))
                refuse("the text of " + variable_label(CRuleBase::sucVarIndex(j)) + " in rule " +
                       std::to_string(r + 1) + " " + fault);
    }
}

// The block of variable v; with exact, its context in the digits that give
// its bounds back exactly.
string block_text(const CRuleBase& rb, int v, bool exact)
{
    const bool antecedent = v >= 0;
    const string number = std::to_string(antecedent ? v + 1 : -v);
    string out = string(antecedent ? "AntVariable" : "SucVariable") + number + "\n";
    out += string(" name=") + rb.getVarName(v) + "\n";

    CSettings* settings = rb.getVarSet(v);
    const int alias = alias_in_file(rb, settings, v);
    if (alias != CRuleBase::noVariable) {
        out += string(" settings=alias(") + rb.getVarName(alias) + ")\n";
    } else {
        const string kind = kind_of(settings);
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
    out += string(antecedent ? "End_AntVariable" : "End_SucVariable") + number + "\n\n";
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
        const string text = block_text(rb, v, exact);
        const std::size_t marker = std::strlen("AntVariable");
        try {
            FileReader(m_back, string()).readBlock(text.substr(marker, text.size() - marker - 2), v >= 0);
        } catch (ESyntax* e) {
            const std::unique_ptr<ESyntax> error(e);
            refuse("the block of " + variable_label(v) + " would not read back: " + message_of(*e));
        }
    }

    bool exact() const { return m_exact; }

    // Why text in a cell of variable u, whose settings the block holds,
    // would not read back, as the reader's meaning update reads it; "" when
    // it would.
    const string& fault(const CRuleBase& rb, int u, const char* text)
    {
        const auto found = m_faults.find(text);
        if (found != m_faults.end())
            return found->second;
        CSettings* settings = m_back.getVarSet(m_back.nAntVar() > 0 ? 0 : -1);
        string copy = text;
        string why;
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
        return m_faults.emplace(text, why).first->second;
    }

  private:
    static string message_of(const ESyntax& e)
    {
        return e.m_message && e.m_message[0] ? e.m_message : "syntax error";
    }

    CRuleBase m_back;
    bool m_exact;
    std::map<string, string> m_faults;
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
string variable_block(const CRuleBase& rb, int v)
{
    check_block(rb, v);
    const std::vector<int> owners = settings_blocks(rb);
    const int owner = owners[static_cast<std::size_t>(v - rb.minVarIndex())];
    if (owner != v)
        check_block(rb, owner);
    return block_text(rb, v, block_read_back(rb, owner, owners)->exact());
}

// The whole file. Refuses a base that would not read back as written: its
// blocks, and then its cells, each read in the settings that the block of
// its variable gives.
string file_text(const CRuleBase& rb)
{
    check_base(rb);
    const char* inf = CRuleBase::getInfName(rb.m_infMethod);
    const char* def = CRuleBase::getDefName(rb.m_defuzzMethod);
    FUZZY_ASSERT(inf[0] != '\0');
    FUZZY_ASSERT(def[0] != '\0');
    FUZZY_ASSERT(rb.m_typeOfBase >= 0 && rb.m_typeOfBase < 3);

    const int first = rb.minVarIndex();
    const std::vector<int> owners = settings_blocks(rb);
    std::vector<std::unique_ptr<BlockReadBack>> readings(owners.size());
    for (int v = first; v <= rb.maxVarIndex(); ++v)
        if (owners[static_cast<std::size_t>(v - first)] == v)
            readings[static_cast<std::size_t>(v - first)] = block_read_back(rb, v, owners);
    const auto readingOf = [&](int v) -> BlockReadBack& {
        return *readings[static_cast<std::size_t>(owners[static_cast<std::size_t>(v - first)] - first)];
    };
    std::vector<int> order; // the blocks' order in the file
    for (int i = 0; i < rb.nAntVar(); ++i)
        order.push_back(i);
    for (int j = 0; j < rb.nSucVar(); ++j)
        order.push_back(CRuleBase::sucVarIndex(j));
    for (int r = 0; r < rb.nRules(); ++r)
        for (int v : order) {
            const char* cell = cell_text(rb, v, r);
            const string& fault = readingOf(v).fault(rb, v, cell);
            if (!fault.empty())
                refuse("the text of " + variable_label(v) + " in rule " + std::to_string(r + 1) + ", \"" +
                       cell + "\", would not read back: " + fault);
        }

    string text;
    if (rb.m_description && rb.m_description[0]) {
        text += "!COMMENT!\n";
        text += rb.m_description;
        text += "\n!END_COMMENT!\n\n";
    }
    text += string("TypeOfDescription=") + _BaseNames[rb.m_typeOfBase] + "\n";
    text += string("InfMethod=") + inf + "\n";
    text += string("DefuzzMethod=") + def + "\n";
    text += string("UseFuzzyFilter=") + (rb.m_useFilter ? "true" : "false") + "\n\n";
    text += "NumberOfAntecedentVariables=" + std::to_string(rb.nAntVar()) + "\n";
    text += "NumberOfSuccedentVariables=" + std::to_string(rb.nSucVar()) + "\n";
    text += "NumberOfRules=" + std::to_string(rb.nRules()) + "\n\n";
    for (int v : order)
        text += block_text(rb, v, readingOf(v).exact());

    text += "RULES\n";
    for (int r = 0; r < rb.nRules(); ++r) {
        if (!rb.m_active[r])
            text += '#';
        for (int i = 0; i < rb.nAntVar(); ++i)
            text += string(" \"") + rb.getAntExpression(i, r) + "\"";
        text += " |";
        for (int j = 0; j < rb.nSucVar(); ++j)
            text += string(" \"") + rb.getSucExpression(j, r) + "\"";
        text += '\n';
    }
    text += "END_RULES\n";
    return text;
}

// Writes text to f and closes it: 0, or -1 when a write failed.
int written_and_closed(std::FILE* f, const string& text)
{
    bool ok = written(f, text);
    ok = std::fflush(f) == 0 && ok;
    ok = !std::ferror(f) && ok;
    ok = std::fclose(f) == 0 && ok;
    return ok ? 0 : -1;
}

int written_in_place(const char* path, const string& text)
{
    std::FILE* f = std::fopen(path, "w");
    return f ? written_and_closed(f, text) : -1;
}

// Puts text in place of the file at path: 0, or -1 with that file as it
// was. The text goes to a new file in the same folder, renamed over the
// file once it is whole. A symbolic link is followed, so that the link
// stays and its target is replaced; the file replaced gives its permission
// bits, a new one gets those that fopen gives (the umask's). What is no
// regular file (a device, a pipe), or a link to nothing, is written in
// place: no file stands there to be cut.
int replace_file(const char* path, const string& text)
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
    string target = path;
    if (isLink) {
        const std::unique_ptr<char, void (*)(void*)> real(::realpath(path, nullptr), std::free);
        if (!real)
            return -1;
        target = real.get();
    }

    const string::size_type slash = target.rfind('/');
    const string folder = slash == npos ? string() : target.substr(0, slash + 1);
    // A part of the name only, so that the temporary name stays short enough.
    const string name = target.substr(slash == npos ? 0 : slash + 1, 200);
    const mode_t mode = old.st_mode != 0 ? old.st_mode & 0777 : 0666;
    string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary =
            folder + "." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST)
            return -1;
    }
    if (fd < 0)
        return -1;
    // The umask applied to the old file's bits, which it keeps.
    bool ok = old.st_mode == 0 || ::fchmod(fd, mode) == 0;
    std::FILE* f = ok ? ::fdopen(fd, "w") : nullptr;
    if (!f)
        ::close(fd);
    ok = f && written_and_closed(f, text) == 0 && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok)
        ::unlink(temporary.c_str());
    return ok ? 0 : -1;
}

} // namespace

namespace
{

void readUserTerm(const KeyText& keys, const string& block, double low, double high, CBasicSettings* settings)
{
    const char* text = block.c_str();
    const string::size_type nameKey = keys.find("name=");
    if (nameKey == npos)
        failMissing("name", text);
    // The blanks right after the key belong to the first name.
    string::size_type p = nameKey + std::strlen("name=");
    std::vector<string> names;
    while (p < block.size() && !isLineBreak(block[p])) {
        string::size_type end = p;
        while (end < block.size() && block[end] != ',' && !isLineBreak(block[end]))
            ++end;
        string::size_type last = end;
        while (last > p && isBlank(block[last - 1]))
            --last;
        names.push_back(block.substr(p, last - p));
        p = end;
        while (p < block.size() && (block[p] == ',' || isBlank(block[p])) && !isLineBreak(block[p]))
            ++p;
    }

    const string::size_type typeAt = keys.findValue("type=");
    if (typeAt == npos)
        failMissing("type", text);
    const int type = fsNameIndex(block.c_str() + typeAt);
    if (type < 0)
        fail("unknown type of fuzzy set ", block.c_str() + typeAt);

    const string::size_type paramsKey = keys.find("parameters=");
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

int addUserTerm(char* text, int, double low, double high, CBasicSettings* settings)
{
    const string block(text);
    // The text begins behind "UserTerm", on that marker's line.
    readUserTerm(KeyText(block, false), block, low, high, settings);
    return 0;
}

CRuleBase::CRuleBase(char* path) : m_typeOfBase(enums::linguistic), m_infMethod(nullptr)
{
    initialSettings();
    try {
        m_name = freeCopy(path);
        char* buffer = nullptr;
        fread2buf(buffer, path);
        // Searches run over the text up to its first zero byte.
        const std::unique_ptr<char[]> owned(buffer);
        FileReader(*this, string(buffer)).read();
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
    return replace_file(path, file_text(*this));
}

int CRuleBase::save(std::FILE* f)
{
    FUZZY_ASSERT(f != nullptr);
    string text;
    try {
        text = file_text(*this);
    } catch (...) {
        std::fclose(f);
        throw;
    }
    return written_and_closed(f, text);
}

int CRuleBase::writeFVar(std::FILE* f, int side, int n)
{
    if (side != 0 && side != 1)
        throw std::out_of_range("A variable block is of side 0 or 1, not " + std::to_string(side) + ".");
    if (n < 0 || n >= (side == 0 ? nAntVar() : nSucVar()))
        throw std::out_of_range("The rule base has no " + string(side == 0 ? "antecedent " : "succedent ") +
                                std::to_string(n + 1) + ".");
    // Flushed, so that a failure shows here and not in a later write.
    const bool ok = written(f, variable_block(*this, side == 0 ? n : sucVarIndex(n)));
    return ok && std::fflush(f) == 0 && !std::ferror(f) ? 0 : -1;
}
