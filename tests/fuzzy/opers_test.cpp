/*
 * Tests the fuzzy operators in two layers. First the scalar degree functions (negation, modifier,
 * t-norms, t-conorm and Łukasiewicz implication) are checked against a table of values and then
 * for algebraic laws over a grid of degrees. Then the set-level operations are checked for their
 * element-by-element degrees, the universe they carry, and what they do with temporary operands.
 * WatchedSet raises a caller's flag when it is destroyed, so a test can see whether an operation
 * deleted a temporary operand. taken() expects each result to be temporary, clears the flag and
 * takes ownership. Death tests expect assertion failures for degrees outside [0, 1] and for
 * operands on different universes or grids.
 */
#include "fuzzy/opers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "fuzzy/compressed_set.h"
#include "fuzzy/discrete_set.h"
#include "tests/fuzzy/assert_text.h"
#include "tests/fuzzy/set_degrees.h"

namespace
{

// A set that reports its deletion.
class WatchedSet : public CFuzzyDiscreteSet
{
  public:
    // The degrees go to the base class as a 1-D set over [0, 1]; the caller's flag is bound by
    // reference.
    WatchedSet(std::vector<double> degrees, bool& deleted)
        : CFuzzyDiscreteSet(static_cast<int>(degrees.size()), degrees.data(), 0, 1), m_deleted(deleted)
    {
        // Resetting here lets a test reuse a flag that an earlier set already raised.
        m_deleted = false;
    }
    // The flag must outlive the set; in each test it is a local declared before the set it
    // watches.
    ~WatchedSet() override { m_deleted = true; }

  private:
    // A reference, so the flag stays readable after the object is gone.
    bool& m_deleted;
};

// The result of an operation is owned here once it is checked to be temporary.
std::unique_ptr<CFuzzyDiscreteSet> taken(CFuzzyDiscreteSet* result)
{
    EXPECT_TRUE(result->isTemp());
    // Clearing the flag stops the result from being consumed if it is passed to another operation
    // later, so the unique_ptr remains its only owner.
    result->clrTemp();
    return std::unique_ptr<CFuzzyDiscreteSet>(result);
}

// Fourteen degrees: 0 to 1 in tenths, plus 1/3, sqrt(0.5) and 1e-9, none of which sit on the
// tenths.
std::vector<double> gridOfDegrees()
{
    std::vector<double> grid;
    for (int i = 0; i <= 10; ++i)
        grid.push_back(i / 10.0);
    grid.push_back(1 / 3.0);
    grid.push_back(std::sqrt(0.5));
    grid.push_back(1e-9);
    return grid;
}

} // namespace

TEST(OpersDegrees, Table)
{
    CNegation negation;
    CModifier root(0.5), square(2);
    CMinTNorm minimum;
    CMaxTConorm maximum;
    CProductTNorm product;
    CLukasiewiczTNorm lukasiewicz;
    CLukasiewiczImplication implication;
    // Each case holds the operator as a C2ArgOper reference, so the call dispatches to the
    // concrete degree function.
    struct Case {
        C2ArgOper& op;
        double a, b, result;
    } binary[] = {
        {lukasiewicz, 0.3, 0.5, 0}, {lukasiewicz, 0.7, 0.6, 0.3}, {implication, 0.7, 0.2, 0.5},
        {implication, 0.2, 0.7, 1}, {implication, 1, 0, 0},       {minimum, 0.4, 0.4, 0.4},
        {maximum, 0.4, 0.4, 0.4},   {minimum, 0.2, 0.9, 0.2},     {maximum, 0.2, 0.9, 0.9},
        {product, 0.5, 0.4, 0.2},   {product, 1, 0.3, 0.3},       {lukasiewicz, 1, 1, 1},
        {implication, 0.4, 0.4, 1}, {minimum, 0, 1, 0},           {maximum, 0, 1, 1},
    };
    // Worked cases: Łukasiewicz (0.7, 0.6) gives max(0, 0.7 + 0.6 - 1) = 0.3, and the implication
    // (0.7, 0.2) gives min(1, 1 - 0.7 + 0.2) = 0.5. Neither is exact in binary, hence the
    // tolerance.
    for (const Case& c : binary)
        EXPECT_NEAR(c.op(c.a, c.b), c.result, 1e-12) << c.a << " " << c.b;
    EXPECT_EQ(negation(0.25), 0.75);
    EXPECT_EQ(negation(1), 0);
    // CModifier(e) raises the degree to the power e: 0.25^0.5 = 0.5.
    EXPECT_EQ(root(0.25), 0.5);
    EXPECT_EQ(square(0.5), 0.25);
    EXPECT_EQ(square.m_exponent, 2);
}

TEST(OpersLaws, TNormsAndConormOverAGrid)
{
    CMinTNorm minimum;
    CProductTNorm product;
    CLukasiewiczTNorm lukasiewicz;
    CMaxTConorm maximum;
    C2ArgOper* tnorms[] = {&minimum, &product, &lukasiewicz};
    const std::vector<double> grid = gridOfDegrees();
    for (double a : grid) {
        for (C2ArgOper* t : tnorms) {
            // 1 is neutral. The test uses NEAR because Łukasiewicz computes 1e-9 + 1 - 1, which is
            // not exactly 1e-9.
            EXPECT_NEAR((*t)(a, 1), a, 1e-15);
            EXPECT_EQ((*t)(1, a), (*t)(a, 1));
            // 0 absorbs every degree.
            EXPECT_EQ((*t)(a, 0), 0);
        }
        EXPECT_EQ(maximum(a, 0), a);
        EXPECT_EQ(maximum(a, 1), 1);
        for (double b : grid) {
            for (C2ArgOper* t : tnorms) {
                double ab = (*t)(a, b);
                EXPECT_EQ(ab, (*t)(b, a)) << a << " " << b;
                // A t-norm never exceeds the smaller argument; the 1e-15 allows for rounding.
                EXPECT_LE(ab, std::min(a, b) + 1e-15);
                EXPECT_GE(ab, 0);
                for (double c : grid) {
                    // Associativity. The two groupings round differently for product and
                    // Łukasiewicz, so a looser tolerance is used.
                    EXPECT_NEAR((*t)(ab, c), (*t)(a, (*t)(b, c)), 1e-12) << a << " " << b << " " << c;
                    // Monotonicity: raising the first argument from a to c cannot lower the
                    // result.
                    if (a <= c) {
                        EXPECT_LE(ab, (*t)(c, b) + 1e-15);
                    }
                }
            }
            double s = maximum(a, b);
            EXPECT_EQ(s, maximum(b, a));
            // The conorm is at least the larger argument.
            EXPECT_GE(s, std::max(a, b));
            for (double c : grid)
                EXPECT_EQ(maximum(s, c), maximum(a, maximum(b, c)));
            // De Morgan with the negation.
            CNegation negation;
            // max(a, b) = 1 - min(1 - a, 1 - b); 1 - (1 - a) can differ from a in the last bit.
            EXPECT_NEAR(s, negation(minimum(negation(a), negation(b))), 1e-15);
        }
    }
}

TEST(OpersLaws, LukasiewiczImplicationOverAGrid)
{
    CLukasiewiczImplication implication;
    CLukasiewiczTNorm lukasiewicz;
    const std::vector<double> grid = gridOfDegrees();
    for (double a : grid) {
        // A false antecedent or a true consequent makes the implication fully true; a true
        // antecedent yields the consequent.
        EXPECT_EQ(implication(0, a), 1);
        EXPECT_EQ(implication(a, 1), 1);
        EXPECT_NEAR(implication(1, a), a, 1e-15);
        for (double b : grid) {
            double i = implication(a, b);
            EXPECT_GE(i, 0);
            EXPECT_LE(i, 1);
            // Whenever a <= b, 1 - a + b >= 1, so the result caps at 1.
            if (a <= b) {
                EXPECT_NEAR(i, 1, 1e-15) << a << " " << b;
            }
            // Modus ponens never concludes more than the consequent.
            EXPECT_LE(lukasiewicz(a, i), b + 1e-12);
        }
    }
}

TEST(OpersDeath, DegreeOutsideTheUnitInterval)
{
    CMinTNorm minimum;
    CLukasiewiczImplication implication;
    // Each operand is checked against the unit interval. A NaN fails both comparisons, so it trips
    // the same assertion as 1.2.
    EXPECT_DEATH(minimum(1.2, 0.5), assertion_text("(a >= 0) && (a <= 1)"));
    EXPECT_DEATH(minimum(0.5, std::nan("")), assertion_text("(b >= 0) && (b <= 1)"));
    EXPECT_DEATH(implication(std::nan(""), 0.5), assertion_text("(a >= 0) && (a <= 1)"));
    EXPECT_DEATH(implication(0.5, -0.1), assertion_text("(b >= 0) && (b <= 1)"));
}

TEST(OpersSets, TemporaryOperandIsConsumedKeptOneStays)
{
    CMinTNorm minimum;
    bool deleted = false;
    // Allocated on the heap and never deleted here, because the operation is expected to delete a
    // temporary operand.
    WatchedSet* temporary = new WatchedSet({0.2, 0.8, 1}, deleted);
    temporary->setTemp();
    CFuzzyDiscreteSet kept(3, std::vector<double>{0.5, 0.5, 0.5}.data(), 0, 1);
    // Element-wise minimum: {min(0.2, 0.5), min(0.8, 0.5), min(1, 0.5)} = {0.2, 0.5, 0.5}.
    std::unique_ptr<CFuzzyDiscreteSet> result = taken(minimum.intersection(*temporary, kept));
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(kept.isTemp());
    EXPECT_EQ(degreesOf(kept), (std::vector<double>{0.5, 0.5, 0.5}));
    EXPECT_EQ(degreesOf(*result), (std::vector<double>{0.2, 0.5, 0.5}));
    // Universes are compared by value, not by pointer.
    EXPECT_TRUE(*result->m_universe == *kept.m_universe);

    // A set that is not temporary is left alone, in either position.
    bool deleted2 = false;
    // Lives on the stack, so deleting it inside the operation would show as a raised flag.
    WatchedSet watched({0.1, 0.2, 0.3}, deleted2);
    // Calling a t-norm on two sets gives their intersection, here {0.1, 0.2, 0.3}; the earlier
    // result is freed by the assignment.
    result = taken(minimum(kept, watched));
    EXPECT_FALSE(deleted2);
    EXPECT_EQ(degreesOf(*result), (std::vector<double>{0.1, 0.2, 0.3}));
}

TEST(OpersSets, UnaryOperatorsOnSets)
{
    CNegation negation;
    bool deleted = false;
    WatchedSet* temporary = new WatchedSet({0, 0.25, 1}, deleted);
    temporary->setTemp();
    // Negation maps each degree d to 1 - d.
    std::unique_ptr<CFuzzyDiscreteSet> result = taken(negation.negation(*temporary));
    EXPECT_TRUE(deleted);
    EXPECT_EQ(degreesOf(*result), (std::vector<double>{1, 0.75, 0}));
    EXPECT_EQ(result->m_totalMembNum, 3);

    CModifier square(2);
    // Universe [2, 4], which the modified set must keep.
    CFuzzyDiscreteSet set(3, std::vector<double>{0.5, 0.1, 1}.data(), 2, 4);
    result = taken(square(set));
    // 0.5 squared is 0.25; 0.1 squared is not exactly 0.01, hence NEAR.
    EXPECT_NEAR(result->m_membDeg[0], 0.25, 1e-15);
    EXPECT_NEAR(result->m_membDeg[1], 0.01, 1e-15);
    EXPECT_EQ(result->getLowUniv(), 2);
    EXPECT_EQ(result->getHighUniv(), 4);
    // The negation slot applies the overridden degree function too.
    result = taken(square.negation(set));
    EXPECT_NEAR(result->m_membDeg[0], 0.25, 1e-15);
}

TEST(OpersSets, CompressedOperandReadsZeroOutsideItsRange)
{
    CFuzzyDiscreteSet full(5, std::vector<double>{0, 0.4, 0.6, 0, 0}.data(), 0, 1);
    // The compressed copy is expected to read as 0 outside the nonzero span of the full set.
    CCompressedFuzzyDiscreteSet compressed(full);
    CNegation negation;
    std::unique_ptr<CFuzzyDiscreteSet> result = taken(negation(compressed));
    // The zeros at both ends negate to 1, so they must have been read as 0.
    EXPECT_EQ(degreesOf(*result), (std::vector<double>{1, 0.6, 0.4, 1, 1}));
    CMaxTConorm maximum;
    CFuzzyDiscreteSet other(5, std::vector<double>{0.1, 0.1, 0.1, 0.1, 0.1}.data(), 0, 1);
    // Union takes the element-wise maximum with 0.1 everywhere.
    result = taken(maximum.unionn(compressed, other));
    EXPECT_EQ(degreesOf(*result), (std::vector<double>{0.1, 0.4, 0.6, 0.1, 0.1}));
}

TEST(OpersSets, UnionImplicationDifferences)
{
    std::vector<double> a{0, 0.3, 0.7, 1}, b{0.5, 0.3, 0, 1};
    CFuzzyDiscreteSet sa(4, a.data(), 0, 1), sb(4, b.data(), 0, 1);
    CMaxTConorm maximum;
    CLukasiewiczImplication implication;
    CMinTNorm minimum;
    CNegation negation;
    std::unique_ptr<CFuzzyDiscreteSet> r = taken(maximum.unionn(sa, sb));
    EXPECT_EQ(degreesOf(*r), (std::vector<double>{0.5, 0.3, 0.7, 1}));
    // At index 2: min(1, 1 - 0.7 + 0) = 0.3. At index 0 the antecedent is 0, so the result is 1.
    r = taken(implication.implication(sa, sb));
    EXPECT_NEAR(r->m_membDeg[2], 0.3, 1e-15);
    EXPECT_EQ(r->m_membDeg[0], 1);
    // Per element: min(0, 0.5) = 0, min(0.3, 0.7) = 0.3, min(0.7, 1) = 0.7, min(1, 0) = 0.
    r = taken(minimum.difference(negation, sa, sb)); // min(a, 1 - b)
    EXPECT_EQ(degreesOf(*r), (std::vector<double>{0, 0.3, 0.7, 0}));
    // Equal degrees (0.3 and 0.3) give 0; 0.7 against 0 gives 0.7.
    r = taken(symmetricDifference(sa, sb));
    EXPECT_NEAR(r->m_membDeg[0], 0.5, 1e-15);
    EXPECT_EQ(r->m_membDeg[1], 0);
    EXPECT_NEAR(r->m_membDeg[2], 0.7, 1e-15);
    r = taken(difference1(sa, sb));
    EXPECT_EQ(degreesOf(*r), (std::vector<double>{0, 0, 0.7, 0}));
    r = taken(difference2(sa, sb)); // a where b is 0
    EXPECT_EQ(degreesOf(*r), (std::vector<double>{0, 0, 0.7, 0}));

    // Of a set with itself (not temporary, so it may be passed twice).
    for (auto f : {symmetricDifference, difference1}) {
        // A set is its own difference, so every degree is 0.
        r = taken(f(sa, sa));
        EXPECT_EQ(degreesOf(*r), (std::vector<double>(4, 0)));
    }
    r = taken(difference2(sa, sb));
    // Checks the rule itself: a's degree where b is 0, else 0.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(r->m_membDeg[i], b[i] == 0 ? a[i] : 0);
}

TEST(OpersSets, CartesianProduct)
{
    std::vector<double> a{0.2, 0.5, 1}, b{0.4, 0.9};
    CFuzzyDiscreteSet sa(3, a.data(), 0, 1), sb(2, b.data(), -2, 3);
    CMinTNorm minimum;
    // The product spans both universes: the first axis has sa's 3 samples over [0, 1], the second
    // sb's 2 samples over [-2, 3].
    std::unique_ptr<CFuzzyDiscreteSet> r = taken(minimum.cartesianProduct(sa, sb));
    ASSERT_EQ(r->m_universe->m_dim, 2);
    EXPECT_EQ(r->m_totalMembNum, 6);
    EXPECT_EQ(r->m_membNum[0], 3);
    EXPECT_EQ(r->m_membNum[1], 2);
    EXPECT_EQ(r->m_universe->m_bounds[1].low, -2);
    EXPECT_EQ(r->m_universe->m_bounds[1].high, 3);
    // Degrees are stored with the first axis varying fastest, so (i, j) is at i + 3j and holds
    // min(a[i], b[j]).
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(r->m_membDeg[i + 3 * j], std::min(a[i], b[j])) << i << " " << j;

    bool deleted1 = false, deleted2 = false;
    WatchedSet* t1 = new WatchedSet(a, deleted1);
    WatchedSet* t2 = new WatchedSet(b, deleted2);
    t1->setTemp();
    t2->setTemp();
    CProductTNorm product;
    // Both operands are temporary, so both are expected to be consumed.
    r = taken(product.cartesianProduct(*t1, *t2));
    EXPECT_TRUE(deleted1);
    EXPECT_TRUE(deleted2);
    // Index 5 is (i = 2, j = 1): 1 × 0.9 = 0.9.
    EXPECT_NEAR(r->m_membDeg[2 + 3], 0.9, 1e-15);
}

TEST(OpersDeath, OperandsOnDifferentUniversesOrGrids)
{
    CMinTNorm minimum;
    std::vector<double> three{0, 0.5, 1};
    CFuzzyDiscreteSet a(3, three.data(), 0, 1), b(3, three.data(), 0, 2);
    CFuzzyDiscreteSet c(4, std::vector<double>(4, 0.5).data(), 0, 1);
    // The universes differ, [0, 1] against [0, 2].
    EXPECT_DEATH(minimum.intersection(a, b), assertion_text("*(fs1.m_universe) == *(fs2.m_universe)"));
    // Same universe, but 3 samples against 4.
    EXPECT_DEATH(difference1(a, c), assertion_text("fs1.m_totalMembNum == fs2.m_totalMembNum"));
    CUniverse plane(0, 1, 2);
    int counts1[2] = {2, 3}, counts2[2] = {3, 2};
    std::vector<double> six(6, 0.5);
    // Same universe and the same 6 samples in total, but split 2×3 against 3×2. Only the per-axis
    // counts catch this.
    CFuzzyDiscreteSet p(counts1, six.data(), plane), q(counts2, six.data(), plane);
    EXPECT_DEATH(minimum(p, q),
                 assertion_text("!memcmp(fs1.m_membNum, fs2.m_membNum, fs1.m_universe->m_dim*sizeof(int))"));
}
