// Checking an expression without evaluating it: through the parser and the
// tree, and through the hand-written recursive-descent checker that can also
// translate abbreviations into full names. Also the helpers that rewrite
// expression texts through their records, and the order of two expressions.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fuzzy/classic_number.h"
#include "fuzzy/feparser.h"
#include "fuzzy/lingexpr.h"
#include "fuzzy/linguistic_settings.h"
#include "fuzzy/settings.h"
#include "fuzzy/syntax_error.h"

namespace
{

// Deeper nesting than this is refused rather than risking the stack: each
// parenthesis costs two frames of the recursive descent.
constexpr int maxCheckDepth = 1000;

// The message of the error DepthGuard throws once maxCheckDepth is passed.
const char* const tooDeep = "expression nested too deeply";

bool isAsciiDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// A number of the language begins with a digit, or with a sign or a point
// before one; anything else (blanks, letters, "inf") is no number.
bool numberStartsAt(const char* p)
{
    // Example: at "-.5" the sign and the point are passed and '5' is a digit, so true; "+e" and
    // ".x" give false. Only the start is tested here; read_classic_number decides the rest.
    if (*p == '+' || *p == '-')
        ++p;
    if (*p == '.')
        ++p;
    return isAsciiDigit(static_cast<unsigned char>(*p));
}

// The tree's own check covers one node; a binary node has none, so its
// operands are visited here. Iterative: the parser allows deep trees.
void checkEveryNode(ELingExpr* root)
{
    // The right operand is pushed before the left, so the left is popped first and the leaves are
    // checked from left to right. A thrown ESyntax* leaves the loop at once. root must not be
    // null, which checkSyntax ensures.
    std::vector<ELingExpr*> pending{root};
    while (!pending.empty()) {
        ELingExpr* node = pending.back();
        pending.pop_back();
        if (node->m_kind == KIND_BINARY) {
            EBinaryExpr* binary = static_cast<EBinaryExpr*>(node);
            pending.push_back(binary->m_right);
            pending.push_back(binary->m_left);
        } else {
            node->check();
        }
    }
}

// Counts the nesting of one checker call; the count unwinds with the stack.
class DepthGuard
{
  public:
    DepthGuard(int& depth, int position, const char* text) : m_depth(depth)
    {
        // On passing the limit the count is put back before throwing, because no destructor runs
        // for a constructor that throws; otherwise the count would stay one too high for every
        // later check.
        if (++m_depth > maxCheckDepth) {
            --m_depth;
            throw new ESyntax(tooDeep, position, text);
        }
    }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    ~DepthGuard() { --m_depth; }

  private:
    int& m_depth;
};

} // namespace

// Checking through the parser

ESyntax* CSettings::checkSyntax(char* text)
{
    // The error is returned, not thrown, and the caller deletes it; null means no fault. The
    // unique_ptr deletes the tree on every path, also when a node check throws.
    std::unique_ptr<ELingExpr> tree(m_parser->parse(text));
    if (!tree) {
        const char* message =
            m_parser->m_status == 2 ? "negative term is not allowed in this context" : "parse error";
        return new ESyntax(message, m_parser->m_errorPos, text);
    }
    try {
        checkEveryNode(tree.get());
    } catch (ESyntax* e) {
        return e;
    }
    return nullptr;
}

// The hand-written checker

void CBasicSettings::prepareSyntaxAnalyser(char* text)
{
    // Null text is read as the empty string, so the scanner can index m_checkText without tests.
    // Starting with m_afterBlank true lets the first word pass the blank-before test; with no
    // record in m_checkTerm nothing is filled in.
    static char empty[] = "";
    m_checkPos = 0;
    m_checkText = text ? text : empty;
    m_afterBlank = true;
    m_translate = false;
    m_checkTerm = nullptr;
    m_checkDepth = 0;
}

bool CBasicSettings::isEnd()
{
    // Only ' ' is skipped, not other blanks; each skip sets m_afterBlank so that the next word
    // counts as preceded by a blank.
    while (m_checkText[m_checkPos] == ' ') {
        ++m_checkPos;
        m_afterBlank = true;
    }
    return m_checkText[m_checkPos] == 0;
}

// Example: in "sm or me", after "sm", testing "or" skips the blank to position 3 (setting
// m_afterBlank), matches, finds ' ' after it and moves to 5. The separator test keeps "sm" from
// matching inside "smx"; blankBefore refuses a word glued to the one before it, as in "sm-".
bool CBasicSettings::testStr(const char* word, bool blankBefore, bool separatorAfter, bool translate)
{
    // A word that is itself a blank must find that blank still there, so blanks are skipped only
    // before other words.
    if (word[0] != ' ')
        isEnd();
    if (blankBefore && !m_afterBlank)
        return false;
    const std::size_t length = std::strlen(word);
    // An empty name would match everywhere without moving on.
    if (length == 0)
        return false;
    const char* at = m_checkText + m_checkPos;
    if (std::strncmp(at, word, length) != 0)
        return false;
    if (separatorAfter) {
        const char after = at[length];
        if (after != 0 && after != ' ' && after != ')')
            return false;
    }
    m_checkPos += static_cast<int>(length);
    m_afterBlank = false;
    if (translate)
        addTranslation(const_cast<char*>(word), 0);
    return true;
}

void CBasicSettings::addTranslation(char* word, int k)
{
    // With k above 0 at most k characters are taken, which serves a number that lies inside the
    // checked text without its own terminator.
    const std::size_t length = k > 0 ? strnlen(word, static_cast<std::size_t>(k)) : std::strlen(word);
    if (length == 0)
        return;
    // Words are kept apart by one blank, except inside parentheses and
    // after a sign, so that the translation reads back as an expression.
    const char last = m_translationLength ? m_translation[m_translationLength - 1] : ' ';
    // Example: translating "(sm or me)" appends "(", then "sm" with no blank after '(', then "
    // or", " me", and ")" with none, which gives "(sm or me)" again.
    const bool blank = word[0] != ' ' && word[0] != ')' && !std::strchr(" (+-", last);
    // Room for an optional blank, the word and the terminator. The buffer grows to the largest of
    // that need, twice the capacity and 32: from 0 with a need of 5 it gets 32.
    const std::size_t needed = m_translationLength + (blank ? 1 : 0) + length + 1;
    if (needed > m_translationCapacity) {
        const std::size_t capacity = std::max({needed, m_translationCapacity * 2, std::size_t(32)});
        // The old text is copied before the old buffer is released, so a failed allocation leaves
        // the translation as it was.
        std::unique_ptr<char[]> grown(new char[capacity]);
        if (m_translationLength)
            std::memcpy(grown.get(), m_translation, m_translationLength);
        delete[] m_translation;
        m_translation = grown.release();
        m_translationCapacity = capacity;
    }
    if (blank)
        m_translation[m_translationLength++] = ' ';
    std::memcpy(m_translation + m_translationLength, word, length);
    m_translationLength += length;
    m_translation[m_translationLength] = 0;
}

// Runs the checker in translate mode. An error ends it quietly, so the result holds the
// translation of what was read up to the fault. The result is a new array released with delete[];
// m_translation keeps its buffer for the next call.
char* CBasicSettings::abbrevToName(char* text)
{
    prepareSyntaxAnalyser(text);
    m_translate = true;
    m_translationLength = 0;
    if (m_translation)
        m_translation[0] = 0;
    try {
        checkExpr();
    } catch (ESyntax* e) {
        delete e;
    }
    m_translate = false;
    char* result = new char[m_translationLength + 1];
    if (m_translationLength)
        std::memcpy(result, m_translation, m_translationLength);
    result[m_translationLength] = 0;
    return result;
}

// Reads a factor, then any number of connective and factor pairs. A connective marks the record
// compound, which stops later terms from overwriting its kind. False passes up a factor that
// failed without throwing.
bool CBasicSettings::checkExpr()
{
    DepthGuard depth(m_checkDepth, m_checkPos, m_checkText);
    if (!checkFactor())
        return false;
    while (checkOp()) {
        if (m_checkTerm)
            m_checkTerm->m_term = TERM_COMPOUND;
        if (!checkFactor())
            return false;
    }
    // A ')' belongs to the enclosing factor.
    if (isEnd() || m_checkText[m_checkPos] == ')')
        return true;
    throw new ESyntax("connective expected", m_checkPos, m_checkText);
}

bool CBasicSettings::checkFactor()
{
    if (testStr("(", true, false, m_translate)) {
        // Set so that a word right after the parenthesis passes the blank-before test; ')' itself
        // needs no blank before it.
        m_afterBlank = true;
        if (!checkExpr())
            return false;
        if (testStr(")", false, false, m_translate))
            return true;
        if (isEnd())
            throw new ESyntax("missing right parenthesis", m_checkPos, m_checkText);
        return false;
    }
    // A compound record keeps its kind. Exactly one space must follow "about"; it is matched as a
    // word so that isEnd does not swallow it, and any further blanks are skipped next.
    if (testStr("about", true, false, m_translate)) {
        if (m_checkTerm && m_checkTerm->m_term != TERM_COMPOUND)
            m_checkTerm->m_term = TERM_FUZZY_NUMBER;
        if (!testStr(" ", false, false, m_translate))
            throw new ESyntax("Space required", m_checkPos, m_checkText);
        isEnd();
        char* const start = m_checkText + m_checkPos;
        const char* end = start;
        double x = 0;
        // Read in the classic locale; infinities, NaNs, hexadecimal and
        // overflowing numbers are no numbers here.
        if (!numberStartsAt(start) || !read_classic_number(end, x) || end == start)
            throw new ESyntax("Number expected", m_checkPos, m_checkText);
        if (m_translate)
            addTranslation(start, static_cast<int>(end - start));
        m_checkPos += static_cast<int>(end - start);
        m_afterBlank = false;
        // Only the first dimension of the main universe bounds the number: with bounds [0, 10],
        // "about 12" fails, reported at the position just after the number.
        const TInterval& context = m_mainUniv.m_bounds[0];
        if (!(context.low <= x && x <= context.high))
            throw new ESyntax("fuzzy number out of context", m_checkPos, m_checkText);
        return true;
    }
    checkMod();
    return checkTerm();
}

bool CBasicSettings::checkMod()
{
    if (m_checkTerm) {
        // Sign and hedge are reset first so that the values of an earlier factor do not carry over
        // when this one has none.
        m_checkTerm->m_sign = 0;
        m_checkTerm->m_hedge = HEDGE_NONE;
    }
    // The '-' is matched without translation and added only once the context allows it, so a
    // refused sign never reaches the translation.
    if (testStr("-", true, false, false)) {
        if (m_checkTerm)
            m_checkTerm->m_sign = -1;
        m_afterBlank = true;
        // A negative sign needs a universe reaching below 0: with bounds [0, 10], "-sm" is
        // refused, and the position is stepped back onto the '-'.
        if (!(m_mainUniv.m_bounds[0].low < 0)) {
            --m_checkPos;
            throw new ESyntax("negative term is not allowed in this context", m_checkPos, m_checkText);
        }
        if (m_translate)
            addTranslation(const_cast<char*>("-"), 0);
    } else if (testStr("+", true, false, m_translate)) {
        if (m_checkTerm)
            m_checkTerm->m_sign = 1;
        m_afterBlank = true;
    }
    // The modifier is optional: its result is dropped, so checkMod always succeeds.
    checkFMod();
    return true;
}

bool CBasicSettings::checkFMod()
{
    // Name lists end in null. The first matching name in table order wins, and its operator's
    // index becomes the hedge.
    for (int i = 0; i < m_unaryOps.GetSize(); ++i)
        for (char** name = m_unaryOps[i]->m_names; name && *name; ++name)
            if (testStr(*name, true, true, m_translate)) {
                if (m_checkTerm)
                    m_checkTerm->m_hedge = i;
                return true;
            }
    return false;
}

bool CBasicSettings::checkOp()
{
    for (int i = 0; i < m_binaryOps.GetSize(); ++i)
        for (char** name = m_binaryOps[i]->m_names; name && *name; ++name)
            if (testStr(*name, true, true, m_translate))
                return true;
    return false;
}

bool CBasicSettings::checkTerm()
{
    // The error stands where the term should begin.
    isEnd();
    // When no term name matches, the check throws; so every factor that is neither parenthesised
    // nor "about" must end in a term.
    for (int i = 0; i < m_userTerms.GetSize(); ++i)
        for (char** name = m_userTerms[i]->m_names; name && *name; ++name)
            if (testStr(*name, true, true, m_translate)) {
                if (m_checkTerm && m_checkTerm->m_term != TERM_COMPOUND) {
                    m_checkTerm->m_term = TERM_USER;
                    m_checkTerm->m_userIndex = i;
                }
                return true;
            }
    throw new ESyntax("atomic term expected", m_checkPos, m_checkText);
}

bool CLinguisticSettings::checkFMod()
{
    // Built-in modifiers are tried, by full name or abbreviation, before the user's unary
    // operators. The match itself is not translated; the full name is written instead, so an
    // abbreviation reads back as the full name.
    for (int i = 0; i < modifCount; ++i)
        if (testStr(modifNames[i], true, true, false) || testStr(modifAbbrevs[i], true, true, false)) {
            if (m_translate) {
                addTranslation(const_cast<char*>(modifNames[i]), 0);
                addTranslation(const_cast<char*>(" "), 0);
            }
            if (m_checkTerm)
                m_checkTerm->m_hedge = i;
            return true;
        }
    return CBasicSettings::checkFMod();
}

bool CLinguisticSettings::checkOp()
{
    // The two built-in connectives, again written out in full in the translation; after them come
    // the user's binary operators.
    for (int i = 0; i < 2; ++i)
        if (testStr(_OpNam[i], true, true, false) || testStr(_OpAbb[i], true, true, false)) {
            if (m_translate)
                addTranslation(const_cast<char*>(_OpNam[i]), 0);
            return true;
        }
    return CBasicSettings::checkOp();
}

bool CLinguisticSettings::checkTerm()
{
    // The signed forms of the table are left out: the sign is the modifier's.
    for (int i = atSmall; i <= atZero; ++i)
        if (testStr(atTermNames[i], true, true, false) || testStr(atTermAbbrevs[i], true, true, false)) {
            if (m_translate)
                addTranslation(const_cast<char*>(atTermNames[i]), 0);
            if (m_checkTerm && m_checkTerm->m_term != TERM_COMPOUND)
                m_checkTerm->m_term = i;
            return true;
        }
    return CBasicSettings::checkTerm();
}

// Rewriting expression texts

std::string CBasicSettings::cLingTermToStr(CLingTerm& record)
{
    // A user term whose index lies within the table is written by its first name. Any other
    // record, including a user term with an index out of range, writes itself.
    std::string text;
    if (record.m_term == TERM_USER && record.m_userIndex >= 0 && record.m_userIndex < m_userTerms.GetSize())
        text = m_userTerms[record.m_userIndex]->firstName();
    else
        record.lingTerm2str(text);
    return text;
}

char* CBasicSettings::cLingTermToStr(CLingTerm& record, char* buf)
{
    // buf must hold the text and its terminator; no length is checked here.
    const std::string text = cLingTermToStr(record);
    std::memcpy(buf, text.c_str(), text.size() + 1);
    return buf;
}

namespace
{

std::string substituted(CBasicSettings& settings, char* text, char* token)
{
    // getStructOfLingExpr resets each record to unparsed before parsing, and an error is swallowed
    // here; when the text fails, the token is not read at all.
    CLingTerm record, tokenRecord;
    try {
        settings.getStructOfLingExpr(text, record);
        settings.getStructOfLingExpr(token, tokenRecord);
    } catch (ESyntax* e) {
        delete e;
    }
    // The token's term, user index and sign replace the text's when the token was read, and its
    // hedge does so when it has one; everything else stays the text's.
    if (tokenRecord.m_term != TERM_UNPARSED) {
        record.m_term = tokenRecord.m_term;
        record.m_userIndex = tokenRecord.m_userIndex;
        record.m_sign = tokenRecord.m_sign;
    }
    if (tokenRecord.m_hedge != HEDGE_NONE)
        record.m_hedge = tokenRecord.m_hedge;
    return settings.cLingTermToStr(record);
}

} // namespace

char* CBasicSettings::substToken(char* text, char* token)
{
    const std::string result = substituted(*this, text, token);
    std::memcpy(text, result.c_str(), result.size() + 1);
    return text;
}

char* CBasicSettings::substToken(char* text, std::size_t size, char* token)
{
    const std::string result = substituted(*this, text, token);
    // The result and its terminator must fit in size; otherwise the result is null and text is
    // left unchanged.
    if (result.size() >= size)
        return nullptr;
    std::memcpy(text, result.c_str(), result.size() + 1);
    return text;
}

// The order of two expressions

int CLinguisticSettings::isLess(char* a, char* b)
{
    // Returns -1 when either text fails the check or cannot be read, 1 when a comes before b, else
    // 0.
    for (char* text : {a, b})
        if (ESyntax* error = checkSyntax(text)) {
            delete error;
            return -1;
        }
    CLingTerm first, second;
    int read = -1;
    try {
        // Both texts must be read as built-in terms for the records to be compared; && skips b
        // once a fails.
        read = str2lingTerm(a, first) == 0 && str2lingTerm(b, second) == 0 ? 0 : -1;
    } catch (ESyntax* e) {
        delete e;
        return -1;
    }
    if (read == 0)
        return first < second ? 1 : 0;
    // Lower-case letters compare as capitals.
    auto folded = [](unsigned char c) { return c > '`' ? c - 32 : c; };
    // The texts are compared character by character. Codes above '`' drop by 32, so 'm' equals
    // 'M', and "Sm" against "me" compares 'S' (83) with 'M' (77), which gives 0. Reaching the end
    // of either text first, also for equal texts, gives -1.
    for (std::size_t i = 0;; ++i) {
        const unsigned char ca = static_cast<unsigned char>(a[i]);
        const unsigned char cb = static_cast<unsigned char>(b[i]);
        if (ca == 0 || cb == 0)
            return -1;
        if (folded(ca) != folded(cb))
            return folded(ca) < folded(cb) ? 1 : 0;
    }
}
