/*
 * Implements the set forms of the pointwise operators. Each operation makes a result on the
 * operand's grid with newResult, walks every sample with a multi-index advanced by getNextI, and
 * stores the degree function's value for that sample. It then deletes the temporary operands and
 * passes the result on through hand_over_temporary. The two-argument operations and the free
 * differences share combine, which needs both operands on one universe and grid; the Cartesian
 * product builds a joint universe instead.
 */
#include "fuzzy/opers.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "fuzzy/discrete_set.h"
#include "fuzzy/temp_result.h"

namespace
{

// A new set on the grid membNum over the universe, with a degree array to fill.
std::unique_ptr<CFuzzyDiscreteSet> newResult(const int* membNum, const CUniverse& universe)
{
    std::unique_ptr<CFuzzyDiscreteSet> result(new CFuzzyDiscreteSet(membNum, nullptr, universe));
    result->allocDegrees();
    return result;
}

void deleteIfTemp(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2)
{
    // Recorded before any delete, so a set passed as both operands is deleted only once and its
    // address is not read after it is freed.
    bool same = &fs1 == &fs2;
    if (fs1.isTemp())
        delete &fs1;
    if (!same && fs2.isTemp())
        delete &fs2;
}

// Applies f(a, b) at every sample of two sets on one universe and grid.
template <class F> CFuzzyDiscreteSet* combine(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2, F f)
{
    FUZZY_ASSERT(*(fs1.m_universe) == *(fs2.m_universe));
    FUZZY_ASSERT(fs1.m_totalMembNum == fs2.m_totalMembNum);
    // clang-format off
    FUZZY_ASSERT(!memcmp(fs1.m_membNum, fs2.m_membNum, fs1.m_universe->m_dim*sizeof(int)));
    // clang-format on
    std::unique_ptr<CFuzzyDiscreteSet> result = newResult(fs1.m_membNum, *fs2.m_universe);
    // One index serves both sets: the asserts above make their grids equal, so advancing fs1's
    // index also steps through fs2.
    std::vector<int> index(fs1.m_universe->m_dim, 0);
    for (int i = 0; i < result->m_totalMembNum; ++i) {
        result->m_membDeg[i] = f(fs1.getMembDegI(index.data()), fs2.getMembDegI(index.data()));
        fs1.getNextI(index.data());
    }
    deleteIfTemp(fs1, fs2);
    return hand_over_temporary(std::move(result));
}

} // namespace

// C1ArgOper

CFuzzyDiscreteSet* C1ArgOper::operator()(CFuzzyDiscreteSet& fs)
{
    std::unique_ptr<CFuzzyDiscreteSet> result = newResult(fs.m_membNum, *fs.m_universe);
    std::vector<int> index(fs.m_universe->m_dim, 0);
    for (int i = 0; i < result->m_totalMembNum; ++i) {
        result->m_membDeg[i] = (*this)(fs.getMembDegI(index.data()));
        fs.getNextI(index.data());
    }
    if (fs.isTemp())
        delete &fs;
    return hand_over_temporary(std::move(result));
}

CFuzzyDiscreteSet* C1ArgOper::negation(CFuzzyDiscreteSet& fs) { return (*this)(fs); }

// C2ArgOper

CFuzzyDiscreteSet* C2ArgOper::operator()(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2)
{
    return intersection(fs1, fs2);
}

CFuzzyDiscreteSet* C2ArgOper::intersection(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2)
{
    // The lambda calls the virtual degree function, so the derived class, such as CMinTNorm,
    // decides every degree.
    return combine(fs1, fs2, [this](double a, double b) { return (*this)(a, b); });
}

CFuzzyDiscreteSet* C2ArgOper::unionn(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2)
{
    return intersection(fs1, fs2);
}

CFuzzyDiscreteSet* C2ArgOper::implication(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2)
{
    return intersection(fs1, fs2);
}

CFuzzyDiscreteSet* C2ArgOper::cartesianProduct(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2)
{
    const int dim1 = fs1.m_universe->m_dim;
    const int dim2 = fs2.m_universe->m_dim;
    std::vector<TInterval> bounds(fs1.m_universe->m_bounds, fs1.m_universe->m_bounds + dim1);
    bounds.insert(bounds.end(), fs2.m_universe->m_bounds, fs2.m_universe->m_bounds + dim2);
    std::vector<int> counts(fs1.m_membNum, fs1.m_membNum + dim1);
    counts.insert(counts.end(), fs2.m_membNum, fs2.m_membNum + dim2);
    CUniverse joint(bounds.data(), dim1 + dim2);

    // Example: fs1 with 3 samples on one dimension and fs2 with 4 gives a 3 by 4 joint grid of 12
    // samples; the first dim1 entries of the index address fs1, the rest fs2.
    std::unique_ptr<CFuzzyDiscreteSet> result = newResult(counts.data(), joint);
    std::vector<int> index(dim1 + dim2, 0);
    int flat = 0;
    // A do-while because the all-zero index is itself a sample; the loop ends when
    // result->getNextI reports no next index, and flat counts the samples in that visiting order.
    do {
        result->m_membDeg[flat++] =
            (*this)(fs1.getMembDegI(index.data()), fs2.getMembDegI(index.data() + dim1));
    } while (result->getNextI(index.data()));
    deleteIfTemp(fs1, fs2);
    return hand_over_temporary(std::move(result));
}

CFuzzyDiscreteSet* C2ArgOper::difference(C1ArgOper& neg, CFuzzyDiscreteSet& a, CFuzzyDiscreteSet& b)
{
    // The negation gives a new temporary set, which intersection deletes once it has read it.
    return intersection(a, *neg.negation(b));
}

// Free differences

CFuzzyDiscreteSet* symmetricDifference(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2)
{
    // Example: a = 0.7 and b = 0.4 give 0.3 here, 0.3 from difference1 and 0 from difference2;
    // none of the three checks that degrees lie in [0, 1].
    return combine(fs1, fs2, [](double a, double b) { return std::fabs(a - b); });
}

CFuzzyDiscreteSet* difference1(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2)
{
    return combine(fs1, fs2, [](double a, double b) { return a - b > 0 ? a - b : 0; });
}

CFuzzyDiscreteSet* difference2(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2)
{
    return combine(fs1, fs2, [](double a, double b) { return b > 0 ? 0 : a; });
}
