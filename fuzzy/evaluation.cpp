// The evaluation of an expression text to its meaning: a direct left-to-right
// evaluator over the settings' word lookups, with a stack of operand sets and
// a stack of pending connectives, one entry per parenthesis level.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "fuzzy/classic_number.h"
#include "fuzzy/compressed_set.h"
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

// The first sample k of n whose point is at least a (above a, when
// strictly); n when there is none. The points rise with k.
int first_sample_not_below(const TInterval& bounds, double a, bool strictly, int n)
{
    int low = 0;
    int high = n;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        const double x = sample_point(bounds, mid, n);
        if (strictly ? x > a : x >= a)
            high = mid;
        else
            low = mid + 1;
    }
    return low;
}

class Evaluator
{
  public:
    Evaluator(CBasicSettings& settings, const char* text, int n)
        : m_settings(settings), m_n(n), m_copy(spcComp(text)), m_normalised(m_copy.get())
    {
    }

    CFuzzyDiscreteSet* run();
    // The meaning compressed to its support, built without the full grid,
    // when the text is a single evaluative term, fuzzy number or "undef"
    // without a connective and its meaning is not empty; null for any other
    // text. A text whose first operand fails throws as run() does.
    CFuzzyDiscreteSet* runCompressed();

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
        // The sample points rise with k, so the samples inside the support
        // form one run, found by bisection instead of visiting every sample.
        int first = 0;
        int last = m_n;
        if (bounds.high > bounds.low && set.m_leftSupp <= set.m_rightSupp) {
            first = first_sample_not_below(bounds, set.m_leftSupp, false, m_n);
            last = first_sample_not_below(bounds, set.m_rightSupp, true, m_n);
        }
        for (int k = first; k < last; ++k) {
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

    // The samples of a one-dimensional quadratic set over its support,
    // compressed, with the context as universe; null when the set is of
    // another kind or its meaning would be empty.
    CFuzzyDiscreteSet* sampledCompressed(const CFuzzyQuadraticSet& set) const;
    std::unique_ptr<CFuzzyQuadraticSet> builtInMeaning(int term, int hedge, const char* at) const;
    std::unique_ptr<CFuzzyQuadraticSet> fuzzyNumberMeaning(char*& cursor) const;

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

std::unique_ptr<CFuzzyQuadraticSet> Evaluator::builtInMeaning(int term, int hedge, const char* at) const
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
    return meaning;
}

SetPtr Evaluator::builtInTerm(int term, int hedge, const char* at) const
{
    return sampled(*builtInMeaning(term, hedge, at));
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

SetPtr Evaluator::fuzzyNumber(char*& cursor) const { return sampled(*fuzzyNumberMeaning(cursor)); }

std::unique_ptr<CFuzzyQuadraticSet> Evaluator::fuzzyNumberMeaning(char*& cursor) const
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
    cursor += end - cursor;
    if (end != afterWord && *cursor == ' ')
        ++cursor;
    return meaning;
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

namespace
{

// The nonzero run of the samples of a quadratic set: degrees of samples
// left .. right, none when right is -1.
struct SampledRun {
    int left = 0;
    int right = -1;
    std::vector<double> degrees;
};

// The run as sampled() gives the degrees, computed over the support only.
SampledRun sample_run(const CFuzzyQuadraticSet& set, int n)
{
    const TInterval& bounds = set.m_universe->m_bounds[0];
    const int first = first_sample_not_below(bounds, set.m_leftSupp, false, n);
    const int last = first_sample_not_below(bounds, set.m_rightSupp, true, n);
    std::vector<double> degrees(static_cast<std::size_t>(std::max(0, last - first)), 0.0);
    // Samples first .. last - 1 are those in the support, and among them the
    // kernel's form one run too, of degree 1 without a point to compute.
    const int kernelFirst = std::max(first, first_sample_not_below(bounds, set.m_leftKernel, false, n));
    const int kernelLast = std::min(last, first_sample_not_below(bounds, set.m_rightKernel, true, n));
    int left = last;
    int right = -1;
    auto slope = [&](int k) {
        const double x = sample_point(bounds, k, n);
        // On the slopes the formula; a sample point always lies in the
        // set's universe, which the membership function would check.
        const double degree = set.degreeAt(x);
        degrees[static_cast<std::size_t>(k - first)] = degree;
        if (degree != 0) {
            left = std::min(left, k);
            right = k;
        }
    };
    if (kernelFirst < kernelLast) {
        for (int k = first; k < kernelFirst; ++k)
            slope(k);
        std::fill(degrees.begin() + (kernelFirst - first), degrees.begin() + (kernelLast - first), 1.0);
        left = std::min(left, kernelFirst);
        right = std::max(right, kernelLast - 1);
        for (int k = kernelLast; k < last; ++k)
            slope(k);
    } else {
        for (int k = first; k < last; ++k)
            slope(k);
    }
    SampledRun run;
    if (right < 0)
        return run;
    run.left = left;
    run.right = right;
    run.degrees.assign(degrees.begin() + (left - first), degrees.begin() + (right - first + 1));
    return run;
}

// What a run depends on: the set's six parameters, its universe and the
// number of samples, bit for bit.
struct RunKey {
    double values[8];
    int n;
    bool operator==(const RunKey& other) const
    {
        return n == other.n && std::memcmp(values, other.values, sizeof values) == 0;
    }
};

struct RunKeyHash {
    std::size_t operator()(const RunKey& key) const
    {
        const auto* bytes = reinterpret_cast<const unsigned char*>(key.values);
        std::size_t h = 14695981039346656037ull ^ static_cast<std::size_t>(key.n);
        for (std::size_t i = 0; i < sizeof key.values; ++i)
            h = (h ^ bytes[i]) * 1099511628211ull;
        return h;
    }
};

// The runs sampled so far. Evaluative settings give every term the same set
// on the normalised context, so the same few dozen runs serve the cells of
// every rule base; the store is bounded all the same.
const SampledRun& remembered_run(const CFuzzyQuadraticSet& set, int n)
{
    static thread_local std::unordered_map<RunKey, SampledRun, RunKeyHash> runs;
    const TInterval& bounds = set.m_universe->m_bounds[0];
    const RunKey key{{set.m_leftSupp, set.m_leftEquilib, set.m_leftKernel, set.m_rightKernel,
                      set.m_rightEquilib, set.m_rightSupp, bounds.low, bounds.high},
                     n};
    const auto found = runs.find(key);
    if (found != runs.end())
        return found->second;
    if (runs.size() >= 4096)
        runs.clear();
    return runs.emplace(key, sample_run(set, n)).first->second;
}

} // namespace

CFuzzyDiscreteSet* Evaluator::sampledCompressed(const CFuzzyQuadraticSet& set) const
{
    if (typeid(set) != typeid(CFuzzyQuadraticSet) || set.m_universe->m_dim != 1)
        return nullptr;
    const TInterval& bounds = set.m_universe->m_bounds[0];
    if (!(bounds.high > bounds.low && set.m_leftSupp <= set.m_rightSupp))
        return nullptr;
    const SampledRun& run = remembered_run(set, m_n);
    // An empty meaning stays a full grid of zeros.
    if (run.right < 0)
        return nullptr;

    const TInterval& context = m_settings.m_mainUniv.m_bounds[0];
    std::unique_ptr<CCompressedFuzzyDiscreteSet> result(new CCompressedFuzzyDiscreteSet());
    result->m_universe = new CUniverse(context.low, context.high, 1);
    result->m_membNum = new int[1]{m_n};
    result->m_totalMembNum = m_n;
    result->m_membDeg = new double[run.degrees.size()];
    std::copy(run.degrees.begin(), run.degrees.end(), result->m_membDeg);
    result->m_leftSupp = run.left;
    result->m_rightSupp = run.right;
    return result.release();
}

CFuzzyDiscreteSet* Evaluator::runCompressed()
{
    char* cursor = m_copy.get();
    if (m_n >= 2 && *cursor != '(') {
        // The first operand is read as run() reads it, so a text that fails
        // there fails with the same error.
        char* const operandStart = cursor;
        int mod, sign;
        const int term = read_operand(m_settings, cursor, m_copy.get(), m_normalised.c_str(), mod, sign);
        const bool noOperator = mod < 0 || mod >= builtInCode;
        std::unique_ptr<CFuzzyQuadraticSet> meaning;
        if (term >= builtInCode) {
            const int atom = term - builtInCode;
            const int hedge = mod >= builtInCode ? mod - builtInCode : -1;
            // The settings may keep this very set ready.
            if (noOperator && !*cursor)
                if (const CFuzzyQuadraticSet* kept =
                        m_settings.keptMeaning(static_cast<atTerms>(atom), hedge))
                    return sampledCompressed(*kept);
            meaning = builtInMeaning(atom, hedge, operandStart);
        } else if (term < 0 && std::strncmp(cursor, "about", 5) == 0)
            meaning = fuzzyNumberMeaning(cursor);
        else if (term < 0 &&
                 (std::strncmp(cursor, "undef", 5) == 0 || std::strncmp(cursor, "ignor", 5) == 0)) {
            meaning.reset(new CFuzzyQuadraticSet(0, 0, 0, 1, 1, 1, 0, 1));
            cursor += 5;
            if (*cursor == ' ')
                ++cursor;
        }
        if (meaning && noOperator && !*cursor)
            return sampledCompressed(*meaning);
    }
    return nullptr;
}

} // namespace

CFuzzyDiscreteSet* CBasicSettings::getDiscreteMeaning(char* text, int n)
{
    return Evaluator(*this, text, n).run();
}

CFuzzyDiscreteSet* CBasicSettings::getCompressedMeaning(char* text, int n)
{
    if (CFuzzyDiscreteSet* set = Evaluator(*this, text, n).runCompressed())
        return set;
    // Anything else takes the general evaluation, from the text as given.
    std::unique_ptr<CFuzzyDiscreteSet> set(getDiscreteMeaning(text, n));
    set->clrTemp();
    if (set->getRightSuppI() == -1)
        return set.release();
    std::unique_ptr<CFuzzyDiscreteSet> compressed(new CCompressedFuzzyDiscreteSet());
    compressed->copy(*set);
    set->clear();
    return compressed.release();
}
