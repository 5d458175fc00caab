#include "forecast/learned_rulebase_memo.h"

#include <cstring>
#include <deque>
#include <utility>

#include "rulebase/create_rulebase.h"
#include "rulebase/rulebase.h"

namespace wexal
{

namespace
{

struct Learned {
    doubleMatrix rows;
    yasper::ptr<CRuleBase> ruleBase;
};

// Newest first, one per thread: a rule base changes as it infers, so it is
// shared only by the predictors of one thread, and the analysis judges the
// predictors that learn alike on one thread.
std::deque<Learned>& memo()
{
    static thread_local std::deque<Learned> learned;
    return learned;
}

std::size_t& learnings()
{
    static thread_local std::size_t count = 0;
    return count;
}

bool same_bits(const doubleMatrix& a, const doubleMatrix& b)
{
    if (a.rows() != b.rows() || a.cols() != b.cols())
        return false;
    for (std::size_t i = 0; i < a.rows(); ++i)
        if (a.cols() > 0 && std::memcmp(&a(i, 0), &b(i, 0), a.cols() * sizeof(double)) != 0)
            return false;
    return true;
}

} // namespace

yasper::ptr<CRuleBase> learned_rulebase(const doubleMatrix& rows)
{
    std::deque<Learned>& learned = memo();
    for (const Learned& l : learned)
        if (same_bits(l.rows, rows))
            return l.ruleBase;
    yasper::ptr<CRuleBase> ruleBase(create_rulebase(rows));
    ++learnings();
    learned.push_front(Learned{rows, ruleBase});
    if (learned.size() > remembered_rulebases)
        learned.pop_back();
    return ruleBase;
}

void forget_learned_rulebases() { memo().clear(); }

std::size_t rulebases_learned_here() { return learnings(); }

} // namespace wexal
