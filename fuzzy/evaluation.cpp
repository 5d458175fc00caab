// The evaluation of an expression text to its meaning: a direct left-to-right
// evaluator over the settings' word lookups, with a stack of operand sets and
// a stack of pending connectives, one entry per parenthesis level.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "fuzzy/classic_number.h"
#include "fuzzy/discrete_set.h"
#include "fuzzy/fassert.h"
#include "fuzzy/parametric_sets.h"
#include "fuzzy/sample_position.h"
#include "fuzzy/settings.h"
#include "fuzzy/strings.h"
#include "fuzzy/syntax_error.h"
#include "fuzzy/term_reading.h"

namespace
{

typedef std::unique_ptr<CFuzzyDiscreteSet> SetPtr;

const int noConnective = -1;
// Codes of the settings' own words start here; below are the base words.
const int builtInCode = 100;

// Sample k of n over [low, high], as CFuzzySet::getDiscretization places it:
// rounding may carry the last sample just above the bound; it is put back.
double sample_point(const TInterval& bounds, int k, int n)
{
    double width = bounds.high - bounds.low;
    double x = grid_point(bounds.low, bounds.high, k, n - 1);
    double step = width / (n - 1);
    if (x > bounds.high && x - bounds.high < step / 2)
        x = bounds.high;
    return x;
}

class Evaluator
{
  public:
    Evaluator(CBasicSettings& settings, const char* text, int n)
        : m_settings(settings), m_n(n), m_copy(spcComp(text)), m_normalised(m_copy.get())
    {
    }

    CFuzzyDiscreteSet* run();

  private:
    [[noreturn]] void fail(const char* message, const char* at) const
    {
        throw new ESyntax(message, static_cast<int>(at - m_copy.get()), m_normalised.c_str());
    }

    SetPtr sampled(const CFuzzySet& set) const
    {
        int counts[1] = {m_n};
        return SetPtr(set.getDiscretization(counts));
    }

    // Every evaluative term, fuzzy number and "undef" is a quadratic set:
    // sampled without a virtual call per sample, to the same degrees as
    // getDiscretization gives.
    SetPtr sampled(const CFuzzyQuadraticSet& set) const
    {
        if (typeid(set) != typeid(CFuzzyQuadraticSet) || set.m_universe->m_dim != 1)
            return sampled(static_cast<const CFuzzySet&>(set));
        int counts[1] = {m_n};
        SetPtr result(new CFuzzyDiscreteSet(counts, nullptr, *set.m_universe));
        double* degrees = result->allocDegrees();
        const TInterval& bounds = set.m_universe->m_bounds[0];
        for (int k = 0; k < m_n; ++k) {
            const double x = sample_point(bounds, k, m_n);
            // Outside the support the degree is the 0 already there, on the
            // kernel 1; only the slopes need the formula.
            if (x < set.m_leftSupp || x > set.m_rightSupp)
                continue;
            if (x >= set.m_leftKernel && x <= set.m_rightKernel)
                degrees[k] = 1;
            else
                degrees[k] = set.CFuzzyQuadraticSet::getMembDeg(&x);
        }
        return result;
    }

    SetPtr builtInTerm(int term, int hedge, const char* at) const;
    SetPtr userTerm(int index, const char* at) const;
    SetPtr fuzzyNumber(char*& cursor) const;
    SetPtr combine(int connective, SetPtr& first, SetPtr& second, const char* at) const;

    CBasicSettings& m_settings;
    const int m_n;
    // The working copy, into which signs are moved while reading; errors
    // quote the normalised text as it was.
    std::unique_ptr<char[]> m_copy;
    const std::string m_normalised;
};

SetPtr Evaluator::builtInTerm(int term, int hedge, const char* at) const
{
    std::unique_ptr<CFuzzyQuadraticSet> meaning;
    try {
        meaning.reset(m_settings.getMeaning(static_cast<atTerms>(term), hedge));
    } catch (ESyntax* e) {
        std::unique_ptr<ESyntax> error(e);
        fail(error->m_message ? error->m_message : "atomic term expected", at);
    }
    if (!meaning)
        fail("atomic term expected", at);
    return sampled(*meaning);
}

SetPtr Evaluator::userTerm(int index, const char* at) const
{
    SetPtr set = sampled(*m_settings.m_userTerms[index]->m_element);
    // A user term read from a file may have parameters out of order; its
    // degrees must still be degrees before a connective takes them.
    for (int i = 0; i < set->m_totalMembNum; ++i)
        if (!(set->m_membDeg[i] >= 0 && set->m_membDeg[i] <= 1))
            fail("degrees of the user term lie outside [0, 1]", at);
    return set;
}

SetPtr Evaluator::fuzzyNumber(char*& cursor) const
{
    const char* afterWord = cursor + 5;
    const char* end = afterWord;
    double x = 0;
    if (!read_classic_number(end, x))
        fail("finite number expected", afterWord);
    const TInterval& context = m_settings.m_mainUniv.m_bounds[0];
    if (!(context.low <= x && x <= context.high))
        fail("fuzzy number out of context", afterWord);
    std::unique_ptr<CFuzzyQuadraticSet> meaning;
    try {
        meaning.reset(m_settings.getFuzzyConst(x));
    } catch (ESyntax* e) {
        std::unique_ptr<ESyntax> error(e);
        fail(error->m_message ? error->m_message : "fuzzy number out of context", afterWord);
    }
    SetPtr set = sampled(*meaning);
    cursor += end - cursor;
    if (end != afterWord && *cursor == ' ')
        ++cursor;
    return set;
}

SetPtr Evaluator::combine(int connective, SetPtr& first, SetPtr& second, const char* at) const
{
    if (connective >= builtInCode)
        fail("no linguistic connective expected", at);
    FUZZY_ASSERT(first && second);
    // The operators assert equal universes and grids; "undef", "ignor" and
    // user terms need not lie where the built-in terms do.
    if (!(*first->m_universe == *second->m_universe) || first->m_totalMembNum != second->m_totalMembNum)
        fail("operands of a connective lie on different universes", at);
    C2ArgOper& op = *m_settings.m_binaryOps[connective]->m_element;
    // The operator consumes temporary operands; the slots give theirs up.
    first->setTemp();
    second->setTemp();
    CFuzzyDiscreteSet& a = *first.release();
    CFuzzyDiscreteSet& b = *second.release();
    return SetPtr(op(a, b));
}

CFuzzyDiscreteSet* Evaluator::run()
{
    char* const start = m_copy.get();
    char* cursor = start;
    if (m_n < 2)
        fail("at least two samples are needed", cursor);

    // Every '(' is a word, so the level never exceeds the word count + 1.
    const int words = static_cast<int>(std::count(m_normalised.begin(), m_normalised.end(), ' ')) + 1;
    std::vector<SetPtr> sets(words + 2);
    std::vector<int> ops(words + 2, noConnective);
    int level = 1;
    int lastMod = -1, lastSign = 0;

    while (*cursor) {
        while (*cursor == '(') {
            ops[++level] = noConnective;
            if (*++cursor == ' ')
                ++cursor;
        }

        char* const operandStart = cursor;
        int mod, sign;
        const int term = read_operand(m_settings, cursor, start, m_normalised.c_str(), mod, sign);
        const int place = ops[level] == noConnective ? level : 0;
        SetPtr set;
        if (term >= builtInCode)
            set = builtInTerm(term - builtInCode, mod >= builtInCode ? mod - builtInCode : -1, operandStart);
        else if (term >= 0)
            set = userTerm(term, operandStart);
        else if (std::strncmp(cursor, "about", 5) == 0)
            set = fuzzyNumber(cursor);
        else if (std::strncmp(cursor, "undef", 5) == 0 || std::strncmp(cursor, "ignor", 5) == 0) {
            set = sampled(CFuzzyQuadraticSet(0, 0, 0, 1, 1, 1, 0, 1));
            cursor += 5;
            if (*cursor == ' ')
                ++cursor;
        } else
            fail("atomic term expected", cursor);

        if (mod >= 0 && mod < builtInCode) {
            C1ArgOper& op = *m_settings.m_unaryOps[mod]->m_element;
            set->setTemp();
            set.reset(op(*set.release()));
        }
        sets[place] = std::move(set);
        lastMod = mod;
        lastSign = sign;

        while (*cursor == ')') {
            if (level < 2)
                fail("too much right parentheses", cursor);
            const int outer = ops[level - 1] == noConnective ? level - 1 : 0;
            if (ops[level] == noConnective)
                sets[outer] = std::move(sets[level]);
            else
                sets[outer] = combine(ops[level], sets[level], sets[0], cursor);
            --level;
            if (*++cursor == ' ')
                ++cursor;
        }

        if (!*cursor) {
            if (level > 1)
                fail("missing right parenthesis", cursor);
            break;
        }
        const int connective = m_settings.getOpI(cursor);
        if (connective < 0)
            fail("connective expected", cursor);
        if (ops[level] != noConnective)
            sets[level] = combine(ops[level], sets[level], sets[0], cursor);
        ops[level] = connective;
        if (!*cursor)
            fail("atomic term expected", cursor);
    }

    // The connective before the last operand is still waiting.
    if (ops[level] != noConnective)
        sets[level] = combine(ops[level], sets[level], sets[0], cursor);
    if (!sets[1])
        fail("atomic term expected", cursor);

    SetPtr result = std::move(sets[1]);
    if (lastMod == 0 && m_settings.m_bipolar) {
        // The negation of a bipolar term keeps to the side of its sign; the
        // middle sample (the point 0) belongs to the positive side.
        const int half = result->m_totalMembNum / 2;
        double* degrees = result->m_membDeg;
        if (lastSign < 0)
            std::fill(degrees + half, degrees + result->m_totalMembNum, 0.0);
        else
            std::fill(degrees, degrees + half, 0.0);
    }
    const TInterval& context = m_settings.m_mainUniv.m_bounds[0];
    delete result->m_universe;
    result->m_universe = nullptr;
    result->m_universe = new CUniverse(context.low, context.high, 1);
    result->clrTemp();
    return result.release();
}

} // namespace

CFuzzyDiscreteSet* CBasicSettings::getDiscreteMeaning(char* text, int n)
{
    return Evaluator(*this, text, n).run();
}
