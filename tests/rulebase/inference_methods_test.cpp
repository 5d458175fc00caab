/*
 * Checks each inference method of a rule base against hand-worked tables. Most tests build a base
 * with makeBase, where every context is [0, 10] with 11 samples, and install rows with setRules. A
 * row is an active flag, the antecedent texts and a succedent text, and each rule also gets a
 * sharpness. The test then calls one method and compares the degrees of the returned set, the
 * per-rule fired flags, m_firedCount and the recorded input. Further tests compare the fuzzy-input
 * methods with the crisp ones, step the grid index, check the Takagi-Sugeno weighted mean, reject
 * non-finite input and pin the entries of the method and defuzzification tables.
 */
#include "rulebase/inference_methods.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "rulebase/defuzzification_methods.h"
#include "rulebase/rulebase.h"
#include "tests/rulebase/method_test_bases.h"

using namespace method_test;

namespace
{

// Every context is [0, 10] with 11 samples, so sample i stands for i and the
// degree at an integer input is the sample's own.
const TInterval ten = {0, 10};

// Antecedent L falls by 0.25 per sample from 1 at 0 to 0 at 4, M peaks at 5, and H rises from 7.
// W, C9, C6 and C4 are constant, so a rule's degree is 0.5, 0.875, 0.625 or 0.375 whatever the
// input. Succedent s holds 1 up to sample 2, b mirrors it, and e is 0 everywhere, so an
// implication into e can reach 0.
const Meanings meanings = {
    // antecedents
    {"L", {1, .75, .5, .25, 0, 0, 0, 0, 0, 0, 0}},
    {"M", {0, 0, .25, .5, .75, 1, .75, .5, .25, 0, 0}},
    {"H", {0, 0, 0, 0, 0, 0, 0, .25, .5, .75, 1}},
    {"W", std::vector<double>(11, .5)},
    {"C9", std::vector<double>(11, .875)},
    {"C6", std::vector<double>(11, .625)},
    {"C4", std::vector<double>(11, .375)},
    // succedents
    {"s", {1, 1, 1, .75, .5, .25, 0, 0, 0, 0, 0}},
    {"b", {0, 0, 0, 0, 0, .25, .5, .75, 1, 1, 1}},
    {"e", std::vector<double>(11, 0)},
};

// Eleven degrees per expected result, one per sample of the succedent context.
typedef std::vector<double> Degrees;
// The expected deduction and disjunctive result when no rule fires.
const Degrees zeros(11, 0.0);
// The expected conjunctive result when no rule fires, since that method only lowers samples from
// 1.
const Degrees ones(11, 1.0);

// One table row: the rules in order, one sharpness per rule, the crisp input, the 11 expected
// degrees and one 0/1 fired flag per rule in rule order.
struct InferenceCase {
    const char* name;
    std::vector<Row> rows;
    std::vector<unsigned short> sharpness;
    double x;
    Degrees expected;
    std::vector<int> fired;
};

// The ASSERT on the size returns from this helper alone, so a wrong size skips the per-sample
// checks instead of reading past the expected vector.
void expectDegrees(const CFuzzyDiscreteSet& set, const Degrees& expected, const char* name)
{
    ASSERT_EQ(set.m_totalMembNum, static_cast<int>(expected.size())) << name;
    for (std::size_t j = 0; j < expected.size(); ++j)
        EXPECT_NEAR(set.m_membDeg[j], expected[j], 1e-12) << name << ", sample " << j;
    // The result must keep the succedent context [0, 10], whatever the method did to the degrees.
    EXPECT_DOUBLE_EQ(set.getLowUniv(), 0) << name;
    EXPECT_DOUBLE_EQ(set.getHighUniv(), 10) << name;
}

// Flags are 0 or 1, so the sum is the number of fired rules, which m_firedCount must equal.
int countOf(const std::vector<int>& fired)
{
    int n = 0;
    for (int f : fired)
        n += f;
    return n;
}

// A fresh base per case keeps fired flags and the stored input of one case from leaking into the
// next.
void runCases(CFuzzyDiscreteSet* (*method)(CRuleBase&, InfInput), const std::vector<InferenceCase>& cases)
{
    for (const InferenceCase& c : cases) {
        std::unique_ptr<CRuleBase> rb = makeBase({ten}, ten, 11);
        setRules(*rb, c.rows, meanings, c.sharpness);
        // The method takes a pointer to its inputs, so the const case value is copied into a local
        // first.
        double x = c.x;
        std::unique_ptr<CFuzzyDiscreteSet> result = taken(method(*rb, &x));
        expectDegrees(*result, c.expected, c.name);
        EXPECT_EQ(firedOf(*rb), c.fired) << c.name;
        EXPECT_EQ(rb->m_firedCount, countOf(c.fired)) << c.name;
        // Crisp methods must record the input they were given in m_input.
        EXPECT_EQ(rb->m_input[0], c.x) << c.name;
    }
}

} // namespace

// Deduction selects the rules of maximal degree and gives min(1, 1 - d + B) per sample. One L rule
// at 1 has d = 0.75, so sample 4, where s is 0.5, gives 0.75 and samples from 6 give 0.25. At 1.5,
// L is interpolated to 0.625, so sample 4 gives 0.875. In these cases a smaller sharpness number
// counts as the sharper rule: of two W rules with sharpness 3 and 2, only the second fires.
TEST(InferenceDeduction, Table)
{
    // The virtual maximum is 0.8 at 0, 0.65 at 1 and 0.5 at 2; a selected rule
    // of degree d gives min(1, 1 - d + B) at each sample.
    const std::vector<InferenceCase> cases = {
        {"one rule of degree 0.75",
         {{"1", "L", "s"}},
         {3},
         1,
         {1, 1, 1, 1, .75, .5, .25, .25, .25, .25, .25},
         {1}},
        {"degree 1 gives the succedent itself", {{"1", "L", "s"}}, {3}, 0, meanings.at("s"), {1}},
        {"input between samples",
         {{"1", "L", "s"}},
         {3},
         1.5,
         {1, 1, 1, 1, .875, .625, .375, .375, .375, .375, .375},
         {1}},
        {"equal degree, the sharper rule",
         {{"1", "W", "s"}, {"1", "W", "b"}},
         {3, 2},
         0,
         {.5, .5, .5, .5, .5, .75, 1, 1, 1, 1, 1},
         {0, 1}},
        {"equal degree and sharpness: both",
         {{"1", "W", "s"}, {"1", "W", "b"}},
         {3, 3},
         0,
         {.5, .5, .5, .5, .5, .75, .5, .5, .5, .5, .5},
         {1, 1}},
        {"a higher degree wins whatever its sharpness",
         {{"1", "C4", "s"}, {"1", "C6", "b"}},
         {1, 9},
         0,
         {.375, .375, .375, .375, .375, .625, .875, 1, 1, 1, 1},
         {0, 1}},
        {"inactive rules take no part",
         {{"0", "L", "s"}, {"1", "M", "b"}},
         {1, 5},
         2,
         {.75, .75, .75, .75, .75, 1, 1, 1, 1, 1, 1},
         {0, 1}},
        {"nothing fires", {{"1", "H", "b"}, {"0", "L", "s"}}, {1, 1}, 1, zeros, {0, 0}},
        // Degree 1 into an empty succedent: 0 at once, the later rule is
        // never reached.
        {"a zero implication ends the sample", {{"1", "L", "e"}, {"1", "L", "s"}}, {2, 2}, 0, zeros, {1, 0}},
    };
    // In the inactive case, M at 2 is 0.25 and b is 0 at sample 0, so that sample gives 1 - 0.25 +
    // 0 = 0.75.
    runCases(LLogInfPreCrisp, cases);
}

// The C6 rule is kept, so the result is min(1, 0.375 + s): 0.875 at sample 4, where s is 0.5.
TEST(InferenceDeduction, AboveTheVirtualMaximumTheSharperRuleWins)
{
    // Bounds 0.5 and 0.5: a virtual maximum of 0.5 at every input. Degrees
    // 0.875 and 0.625 both count as maximal, the sharper 0.625 alone is kept;
    // 0.375 is passed over although it is the sharpest.
    std::unique_ptr<CRuleBase> rb = makeBase({ten}, ten, 11);
    // Sharpness 4, 2 and 1 for C9, C6 and C4.
    setRules(*rb, {{"1", "C9", "b"}, {"1", "C6", "s"}, {"1", "C4", "b"}}, meanings, {4, 2, 1});
    // Both bounds are set before inference, since the virtual maximum is taken from them at the
    // input.
    rb->m_virtMaxHigh = rb->m_virtMaxLow = 0.5;
    double x = 7;
    EXPECT_DOUBLE_EQ(setVirtualMax(*rb, &x), 0.5);
    std::unique_ptr<CFuzzyDiscreteSet> result = taken(LLogInfPreCrisp(*rb, &x));
    expectDegrees(*result, {1, 1, 1, 1, .875, .625, .375, .375, .375, .375, .375}, "virtual maximum 0.5");
    EXPECT_EQ(firedOf(*rb), (std::vector<int>{0, 1, 0}));
}

// With both bounds 0, C4 (0.375) and C6 (0.625) are both maximal, and C6 with sharpness 1 beats C4
// with 3.
TEST(InferenceDeduction, VirtualMaximumZeroStillSelects)
{
    // Bounds 0: every firing rule counts as maximal; the sharpest wins.
    std::unique_ptr<CRuleBase> rb = makeBase({ten}, ten, 11);
    setRules(*rb, {{"1", "C4", "b"}, {"1", "C6", "s"}}, meanings, {3, 1});
    rb->m_virtMaxHigh = rb->m_virtMaxLow = 0;
    double x = 7;
    std::unique_ptr<CFuzzyDiscreteSet> result = taken(LLogInfPreCrisp(*rb, &x));
    expectDegrees(*result, {1, 1, 1, 1, .875, .625, .375, .375, .375, .375, .375}, "virtual maximum 0");
    EXPECT_EQ(firedOf(*rb), (std::vector<int>{0, 1}));
}

// Rule 1 has degree min(L(1), M(3)) = min(0.75, 0.5) = 0.5, giving 0.5 + s, so 0.75 at sample 5.
TEST(InferenceDeduction, TwoAntecedentsTakeTheMinimum)
{
    std::unique_ptr<CRuleBase> rb = makeBase({ten, ten}, ten, 11);
    setRules(*rb, {{"1", "L", "M", "s"}, {"1", "H", "M", "b"}}, meanings, {2, 2});
    double x[] = {1, 3};
    std::unique_ptr<CFuzzyDiscreteSet> result = taken(LLogInfPreCrisp(*rb, x));
    // min(0.75, 0.5) for the first rule; H is 0 at 1.
    expectDegrees(*result, {1, 1, 1, 1, 1, .75, .5, .5, .5, .5, .5}, "two antecedents");
    EXPECT_EQ(firedOf(*rb), (std::vector<int>{1, 0}));
    // Every antecedent's input is recorded, not only the first.
    EXPECT_EQ(rb->m_input[1], 3);
}

// With no rules nothing fires, and deduction then gives all zeros.
TEST(InferenceDeduction, BaseWithoutRulesGivesTheEmptySet)
{
    std::unique_ptr<CRuleBase> rb = makeBase({ten}, ten, 11);
    double x = 3;
    std::unique_ptr<CFuzzyDiscreteSet> result = taken(LLogInfPreCrisp(*rb, &x));
    expectDegrees(*result, zeros, "no rules");
    EXPECT_EQ(rb->m_firedCount, 0);
}

// Only setVirtualMax is called, so no rules are needed; the succedent context is always ten.
TEST(InferenceDeduction, VirtualMaximumTable)
{
    struct Case {
        const char* name;
        std::vector<TInterval> contexts;
        std::vector<double> x;
        double expected;
    };
    const TInterval bipolar = {-10, 10};
    const Case cases[] = {
        {"both at the lower end", {ten, ten}, {0, 0}, 0.8},
        {"both at the upper end", {ten, ten}, {10, 10}, 0.8},
        {"one at 40 %", {ten, ten}, {4, 0}, 0.2},
        {"one at 40 %, the other", {ten, ten}, {10, 4}, 0.2},
        {"halfway on both sides", {ten, ten}, {2, 7}, 0.5},
        {"the smaller share", {ten, ten}, {1, 9}, 0.65},
        {"the smaller share, other order", {ten, ten}, {10, 6}, 0.4},
        {"bipolar, both at 0", {bipolar, bipolar}, {0, 0}, 0.8},
        {"bipolar, both ends", {bipolar, bipolar}, {10, -10}, 0.8},
        {"bipolar, at +-40 %", {bipolar, bipolar}, {4, -4}, 0.2},
        {"bipolar, halfway", {bipolar, bipolar}, {-2, 7}, 0.5},
        {"bipolar, halfway outside", {bipolar, bipolar}, {-7, 10}, 0.5},
        {"bipolar, near 0", {bipolar, bipolar}, {0, 2}, 0.5},
        {"mixed, 0 is an end of both", {ten, bipolar}, {0, 0}, 0.8},
        {"mixed, 40 % of the first", {ten, bipolar}, {4, 0}, 0.2},
        {"mixed, 40 % of the second", {ten, bipolar}, {0, 4}, 0.2},
        {"no antecedent", {}, {}, 1},
    };
    // The input is copied into a vector because data() of a const vector could not be passed as
    // mutable input.
    for (const Case& c : cases) {
        std::unique_ptr<CRuleBase> rb = makeBase(c.contexts, ten, 11);
        std::vector<double> x = c.x;
        EXPECT_NEAR(setVirtualMax(*rb, x.data()), c.expected, 1e-12) << c.name;
    }
}

// The conjunctive method takes, per sample, the minimum of min(1, 1 - d + B) over all active
// rules. In the C4/C6 case, sample 0 gives min(1, 0.375 + 0) = 0.375 from the b rule and sample 6
// gives 0.625 + 0 from the s rule. In the last case the C4 rule gives 0.625 + s, which is never
// below s, so it lowers no sample and stays unfired.
TEST(InferenceApproximation, ConjunctiveTable)
{
    const std::vector<InferenceCase> cases = {
        {"nothing fires", {{"1", "H", "b"}, {"0", "L", "s"}}, {1, 1}, 1, ones, {0, 0}},
        {"one rule", {{"1", "L", "s"}}, {3}, 1, {1, 1, 1, 1, .75, .5, .25, .25, .25, .25, .25}, {1}},
        {"two rules of equal degree",
         {{"1", "W", "s"}, {"1", "W", "b"}},
         {3, 2},
         0,
         {.5, .5, .5, .5, .5, .75, .5, .5, .5, .5, .5},
         {1, 1}},
        // Unlike the deduction, every active rule counts, whatever its degree.
        {"all rules, not a selection",
         {{"1", "C4", "s"}, {"1", "C6", "b"}},
         {1, 9},
         0,
         {.375, .375, .375, .375, .375, .625, .625, .625, .625, .625, .625},
         {1, 1}},
        {"a zero implication", {{"1", "L", "e"}}, {1}, 0, zeros, {1}},
        // The second rule never lowers a sample below the first one's value.
        {"fired only where a sample is lowered",
         {{"1", "L", "s"}, {"1", "C4", "s"}},
         {1, 1},
         0,
         meanings.at("s"),
         {1, 0}},
    };
    // Same table runner as the deduction, with only the method swapped.
    runCases(LLogInfCrisp, cases);
}

// The disjunctive method combines the degree with the succedent by the chosen kind and takes the
// maximum over rules. For d = 0.75 at sample 3, where s is 0.75, kind 0 gives min 0.75, kind 1
// gives 0.75 · 0.75 = 0.5625 and kind 2 gives max(0, 0.75 + 0.75 - 1) = 0.5.
TEST(InferenceApproximation, DisjunctiveTable)
{
    const std::vector<Row> one = {{"1", "L", "s"}};
    const std::vector<Row> two = {{"1", "W", "s"}, {"1", "W", "b"}};
    struct Kind {
        CFuzzyDiscreteSet* (*method)(CRuleBase&, InfInput);
        int kind;
        Degrees oneRule; // L -> s at 1: degree 0.75
    };
    const Kind kinds[] = {
        {LZadInfCrispMin, 0, {.75, .75, .75, .75, .5, .25, 0, 0, 0, 0, 0}},
        {LZadInfCrispProd, 1, {.75, .75, .75, .5625, .375, .1875, 0, 0, 0, 0, 0}},
        {LZadInfCrispLuk, 2, {.75, .75, .75, .5, .25, 0, 0, 0, 0, 0, 0}},
    };
    for (const Kind& k : kinds) {
        // name outlives each runCases call, so the c_str pointers stored in its cases stay valid.
        std::string name = "kind " + std::to_string(k.kind);
        runCases(k.method, {
                               {name.c_str(), one, {1}, 1, k.oneRule, {1}},
                               {name.c_str(), {{"1", "H", "b"}, {"0", "L", "s"}}, {1, 1}, 1, zeros, {0, 0}},
                           });
    }
    // Two W rules at sample 5 give max(min(0.5, 0.25), min(0.5, 0.25)) = 0.25.
    runCases(LZadInfCrispMin,
             {{"two rules", two, {1, 1}, 0, {.5, .5, .5, .5, .5, .25, .5, .5, .5, .5, .5}, {1, 1}},
              // Degree 1 into a succedent of 1: the first
              // rule settles the samples it covers.
              {"a full degree ends the sample",
               {{"1", "L", "s"}, {"1", "C9", "s"}},
               {1, 1},
               0,
               {1, 1, 1, .75, .5, .25, 0, 0, 0, 0, 0},
               {1, 0}}});

    // Any other kind is the minimum.
    std::unique_ptr<CRuleBase> rb = makeBase({ten}, ten, 11);
    setRules(*rb, one, meanings, {1});
    double x = 1;
    // Kind 7 is compared with kind 0 on the same base and input.
    std::unique_ptr<CFuzzyDiscreteSet> seven = taken(LZadInfCrisp(*rb, &x, 7));
    std::unique_ptr<CFuzzyDiscreteSet> minimum = taken(LZadInfCrisp(*rb, &x, 0));
    EXPECT_EQ(degreesOf(*seven), degreesOf(*minimum));
}

// For each sample k, a fuzzy input that is 1 at k and 0 elsewhere must give exactly what the crisp
// input k gives, for both the disjunctive and the implicative fuzzy method. The inactive third
// rule must stay out in both.
TEST(InferenceFuzzyInput, SingletonInputEqualsCrispInput)
{
    // A fuzzy input of degree 1 at one sample and 0 elsewhere is the crisp
    // input of that sample.
    std::unique_ptr<CRuleBase> rb = makeBase({ten}, ten, 11);
    setRules(*rb, {{"1", "W", "s"}, {"1", "M", "b"}, {"0", "H", "s"}}, meanings, {1, 1, 1});
    for (int k = 0; k <= 10; ++k) {
        Degrees singleton(11, 0.0);
        singleton[k] = 1;
        CFuzzyDiscreteSet input(11, singleton.data(), 0, 10);
        CFuzzyDiscreteSet* inputs[] = {&input};
        double x = k;
        std::unique_ptr<CFuzzyDiscreteSet> zad = taken(LZadInfFuz(*rb, inputs));
        std::unique_ptr<CFuzzyDiscreteSet> zadCrisp = taken(LZadInfCrispMin(*rb, &x));
        std::unique_ptr<CFuzzyDiscreteSet> log = taken(LLogInfFuz(*rb, inputs));
        std::unique_ptr<CFuzzyDiscreteSet> logCrisp = taken(LLogInfCrisp(*rb, &x));
        EXPECT_EQ(degreesOf(*zad), degreesOf(*zadCrisp)) << "sample " << k;
        EXPECT_EQ(degreesOf(*log), degreesOf(*logCrisp)) << "sample " << k;
    }
}

// Each input sample takes part with its degree, and samples of degree 0 add nothing.
TEST(InferenceFuzzyInput, TwoPointInput)
{
    // Degree 0.5 at 1 and 1 at 3: the disjunctive result is the larger of
    // min(0.5, result at 1) and the result at 3; the implicative one the
    // larger of max(0, result at 1 - 0.5) and the result at 3.
    std::unique_ptr<CRuleBase> rb = makeBase({ten}, ten, 11);
    setRules(*rb, {{"1", "L", "s"}, {"1", "M", "b"}}, meanings, {1, 1});
    Degrees degrees(11, 0.0);
    degrees[1] = .5;
    degrees[3] = 1;
    CFuzzyDiscreteSet input(11, degrees.data(), 0, 10);
    CFuzzyDiscreteSet* inputs[] = {&input};
    double one = 1, three = 3;
    Degrees zad1 = degreesOf(*taken(LZadInfCrispMin(*rb, &one)));
    Degrees zad3 = degreesOf(*taken(LZadInfCrispMin(*rb, &three)));
    Degrees log1 = degreesOf(*taken(LLogInfCrisp(*rb, &one)));
    Degrees log3 = degreesOf(*taken(LLogInfCrisp(*rb, &three)));

    // 42 and 17 are markers: the fuzzy-input methods must not overwrite them.
    rb->m_input[0] = 42;
    rb->m_firedCount = 17;
    Degrees zad = degreesOf(*taken(LZadInfFuz(*rb, inputs)));
    Degrees log = degreesOf(*taken(LLogInfFuz(*rb, inputs)));
    for (int j = 0; j < 11; ++j) {
        EXPECT_DOUBLE_EQ(zad[j], std::max(std::min(.5, zad1[j]), zad3[j])) << j;
        EXPECT_DOUBLE_EQ(log[j], std::max(std::max(0.0, log1[j] - .5), log3[j])) << j;
    }
    // The fuzzy-input methods leave the input buffer and the flags alone.
    EXPECT_EQ(rb->m_input[0], 42);
    EXPECT_EQ(rb->m_firedCount, 17);
}

// With two antecedents the fuzzy methods walk every pair of samples, and only (2, 6) has a nonzero
// input degree.
TEST(InferenceFuzzyInput, TwoAntecedentGrid)
{
    // Singleton inputs at (2, 6) on two antecedents: the grid walk meets the
    // crisp input (2, 6) once, every other point has degree 0.
    std::unique_ptr<CRuleBase> rb = makeBase({ten, ten}, ten, 11);
    setRules(*rb, {{"1", "M", "M", "s"}, {"1", "L", "H", "b"}}, meanings, {1, 1});
    Degrees at2(11, 0.0), at6(11, 0.0);
    at2[2] = 1;
    at6[6] = 1;
    CFuzzyDiscreteSet first(11, at2.data(), 0, 10), second(11, at6.data(), 0, 10);
    CFuzzyDiscreteSet* inputs[] = {&first, &second};
    double x[] = {2, 6};
    EXPECT_EQ(degreesOf(*taken(LZadInfFuz(*rb, inputs))), degreesOf(*taken(LZadInfCrispMin(*rb, x))));
    EXPECT_EQ(degreesOf(*taken(LLogInfFuz(*rb, inputs))), degreesOf(*taken(LLogInfCrisp(*rb, x))));
}

// The walk starts from {-1, 0}, so the first call yields {0, 0}. Position 0 runs fastest, giving
// the 2 · 3 = 6 pairs. After the last pair the call returns false with the index back at zeros,
// and a zero-length index returns 0 at once.
TEST(InferenceGrid, GetNextIndexVisitsTheFirstPositionFastest)
{
    const int sizes[] = {2, 3};
    int index[] = {-1, 0};
    std::vector<std::vector<int>> visited;
    while (GetNextIndex(2, sizes, index))
        visited.push_back({index[0], index[1]});
    EXPECT_EQ(visited, (std::vector<std::vector<int>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}));
    EXPECT_EQ(index[0], 0);
    EXPECT_EQ(index[1], 0);
    int none[] = {0};
    EXPECT_EQ(GetNextIndex(0, sizes, none), 0);
}

namespace
{

// A Takagi-Sugeno base: one antecedent on [0, 1] with 301 samples, rules
// "lo" (1 - x) -> 0.2 + 0.4 x and "hi" (x) -> 0.8.
std::unique_ptr<CRuleBase> takagiSugeno(enums::typeOfBase type, const char* firstFlag = "1")
{
    // A base constructed from its type alone, with the rules installed through setRules and the
    // meanings lo and hi passed in.
    std::unique_ptr<CRuleBase> rb(new CRuleBase(type));
    Degrees lo(301), hi(301);
    // hi rises by 1/300 per sample from 0 to 1, and lo is its complement, so the two degrees
    // always add up to 1.
    for (int k = 0; k < 301; ++k) {
        hi[k] = k / 300.0;
        lo[k] = 1 - hi[k];
    }
    // firstFlag lets a caller make the first rule inactive. The succedent texts become
    // linear-combination cells whose coefficients are written below.
    setRules(*rb, {{firstFlag, "lo", "c0"}, {"1", "hi", "c1"}}, {{"lo", lo}, {"hi", hi}}, {1, 1});
    // Rule 0 gives 0.2 + 0.4 x and rule 1 the constant 0.8.
    const double coefs[2][2] = {{0.2, 0.4}, {0.8, 0}};
    for (int r = 0; r < 2; ++r) {
        auto* cell = dynamic_cast<CLinCValue*>(rb->m_pool[rb->m_sucVars[0]->m_cells[r]]);
        EXPECT_NE(cell, nullptr);
        cell->m_coefs[0] = coefs[r][0];
        cell->m_coefs[1] = coefs[r][1];
    }
    return rb;
}

} // namespace

// At x = 0.25, rule 0 gives 0.2 + 0.4 · 0.25 = 0.3 with weight 0.75 and rule 1 gives 0.8 with
// weight 0.25. The weights sum to 1, so the mean is 0.225 + 0.2 = 0.425. At x = 0, hi is 0, so
// rule 1 weighs nothing and is not marked fired.
TEST(InferenceTakagiSugeno, WeightedMeanOfTheCombinations)
{
    // At 0.25 the weights are 0.75 and 0.25: 0.75 * 0.3 + 0.25 * 0.8.
    std::unique_ptr<CRuleBase> rb = takagiSugeno(enums::takagi_sugeno);
    double x = 0.25;
    EXPECT_NEAR(LLinCInfCrisp(*rb, &x), 0.425, 1e-12);
    EXPECT_EQ(firedOf(*rb), (std::vector<int>{1, 1}));
    EXPECT_EQ(rb->m_firedCount, 2);
    // At 0 only the first rule weighs.
    x = 0;
    EXPECT_NEAR(LLinCInfCrisp(*rb, &x), 0.2, 1e-12);
    EXPECT_EQ(firedOf(*rb), (std::vector<int>{1, 0}));

    // Singletons take the constants only: 0.75 * 0.2 + 0.25 * 0.8.
    std::unique_ptr<CRuleBase> singleton = takagiSugeno(enums::singleton);
    x = 0.25;
    EXPECT_NEAR(LLinCInfCrisp(*singleton, &x), 0.35, 1e-12);

    // A linguistic base has no such result.
    rb->setTypeOfBase(enums::linguistic);
    // For a linguistic base the method answers infinity instead of a value.
    EXPECT_EQ(LLinCInfCrisp(*rb, &x), std::numeric_limits<double>::infinity());

    // Nothing weighs: the middle of the succedent's context. At 1 the
    // first rule weighs 0 and the second is inactive.
    std::unique_ptr<CRuleBase> idle = takagiSugeno(enums::takagi_sugeno);
    // At x = 1, lo is 0 and rule 1 is switched off, so the sum of the weights is 0.
    idle->m_active[1] = 0;
    x = 1;
    EXPECT_DOUBLE_EQ(LLinCInfCrisp(*idle, &x), 0.5);
    EXPECT_EQ(idle->m_firedCount, 0);
}

// Declaring the base Takagi-Sugeno does not change its cells, and inference on linguistic cells
// throws logic_error.
TEST(InferenceTakagiSugeno, LinguisticSuccedentsAreRefused)
{
    // A base declared Takagi-Sugeno whose succedent cells are linguistic.
    std::unique_ptr<CRuleBase> rb = makeBase({ten}, ten, 11);
    setRules(*rb, {{"1", "L", "s"}}, meanings, {1});
    rb->setTypeOfBase(enums::takagi_sugeno);
    double x = 1;
    EXPECT_THROW(LLinCInfCrisp(*rb, &x), std::logic_error);
}

// A Takagi-Sugeno base starts with the set-returning method. It spreads the crisp 0.425 as 0.5 on
// each of the two neighbouring samples, so the degrees sum to 1. The default defuzzification of
// the base lands within 1/600, half of a 1/300 sample step, and SimpleCOG averages samples 127 and
// 128 back to 0.425.
TEST(InferenceTakagiSugeno, TableMethodCarriesTheValueThroughASet)
{
    std::unique_ptr<CRuleBase> rb = takagiSugeno(enums::takagi_sugeno);
    EXPECT_EQ(rb->m_infMethod, &LLinCInfCrispSet);
    double x = 0.25;
    std::unique_ptr<CFuzzyDiscreteSet> set = taken(LLinCInfCrispSet(*rb, &x));
    // 0.425 lies halfway between samples 127 and 128.
    EXPECT_NEAR(set->m_membDeg[127], 0.5, 1e-9);
    EXPECT_NEAR(set->m_membDeg[128], 0.5, 1e-9);
    EXPECT_NEAR(set->getSigmaCount(), 1, 1e-12);
    // The simple defuzzification gives a sample next to it.
    x = 0.25;
    EXPECT_NEAR(rb->doInference(&x), 0.425, 1.0 / 600 + 1e-12);
    rb->m_defuzzMethod = SimpleCOG;
    x = 0.25;
    EXPECT_NEAR(rb->doInference(&x), 0.425, 1e-9);
}

// A NaN or an infinite value in any input position makes every crisp method and doInference throw
// domain_error. The inputs are left exactly as given.
TEST(InferenceInput, NonFiniteInputIsRejected)
{
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    std::unique_ptr<CRuleBase> rb = makeBase({ten, ten}, ten, 11);
    setRules(*rb, {{"1", "L", "M", "s"}}, meanings, {1});
    // All five crisp methods that return a set, tried in turn on each bad value.
    CFuzzyDiscreteSet* (*methods[])(CRuleBase&, InfInput) = {LLogInfPreCrisp, LLogInfCrisp, LZadInfCrispMin,
                                                             LZadInfCrispProd, LZadInfCrispLuk};
    for (double v : bad) {
        double x[] = {1, v};
        for (auto method : methods)
            EXPECT_THROW(method(*rb, x), std::domain_error);
        EXPECT_THROW(rb->doInference(x), std::domain_error);
        // Nothing was clamped.
        EXPECT_EQ(x[0], 1);
        EXPECT_TRUE(!std::isfinite(x[1]));
    }
    std::unique_ptr<CRuleBase> ts = takagiSugeno(enums::takagi_sugeno);
    double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(LLinCInfCrisp(*ts, &nan), std::domain_error);
}

// Each row pins the key, function, code and title of a table entry. The code text can differ from
// the function: LZadInfCrispMin is listed as LZadInfCrisp and LLinCInfCrispSet as LLinCInfCrisp.
// The crisp table holds deduction first and the logical approximation second, the reverse of the
// general table.
TEST(MethodTables, Rows)
{
    struct InfRow {
        const TInfMethodRow& row;
        const char* key;
        TInfMethod function;
        const char* code;
        const char* title;
    };
    const InfRow rows[] = {
        {CRuleBase::m_infTable[0], "Fuzzy_Approximation-logical", LLogInfCrisp, "LLogInfCrisp",
         "Fuzzy Approximation (CNF)"},
        {CRuleBase::m_infTable[1], "Logical_Deduction", LLogInfPreCrisp, "LLogInfPreCrisp",
         "Perception-based Logical Deduction"},
        {CRuleBase::m_infTable[2], "LLogInfFuz", LLogInfFuz, "LLogInfFuz", "LLogInfFuz"},
        {CRuleBase::m_infTable[3], "Fuzzy_Approximation-functional", LZadInfCrispMin, "LZadInfCrisp",
         "Fuzzy Approximation (DNF) with Minimum"},
        {CRuleBase::m_infTable[4], "Fuzzy_Approximation-func_prod", LZadInfCrispProd, "LZadInfCrispProd",
         "Fuzzy Approximation (DNF) with Product"},
        {CRuleBase::m_infTable[5], "Fuzzy_Approximation-func_luk", LZadInfCrispLuk, "LZadInfCrispLuk",
         "Fuzzy Approximation (DNF) with Lukasiewicz"},
        {CRuleBase::m_infTable[6], "LZadInfFuz", LZadInfFuz, "LZadInfFuz", "LZadInfFuz"},
        {CRuleBase::m_infTable[7], "Takagi-Sugeno Inference", LLinCInfCrispSet, "LLinCInfCrisp",
         "Takagi-Sugeno Inference"},
        {CRuleBase::m_infCrispTable[0], "Logical_Deduction", LLogInfPreCrisp, "LLogInfPreCrisp",
         "Perception-based Logical Deduction"},
        {CRuleBase::m_infCrispTable[1], "Fuzzy_Approximation-logical", LLogInfCrisp, "LLogInfCrisp",
         "Fuzzy Approximation (CNF)"},
        {CRuleBase::m_infCrispTable[2], "Fuzzy_Approximation-functional", LZadInfCrispMin, "LZadInfCrisp",
         "Fuzzy Approximation (DNF) with Minimum"},
        {CRuleBase::m_infCrispTable[3], "Fuzzy_Approximation-func_prod", LZadInfCrispProd, "LZadInfCrispProd",
         "Fuzzy Approximation (DNF) with Product"},
        {CRuleBase::m_infCrispTable[4], "Fuzzy_Approximation-func_luk", LZadInfCrispLuk, "LZadInfCrispLuk",
         "Fuzzy Approximation (DNF) with Lukasiewicz"},
        {CRuleBase::m_infSingleTable[0], "Takagi-Sugeno Inference", LLinCInfCrispSet, "LLinCInfCrisp",
         "Takagi-Sugeno Inference"},
    };
    for (const InfRow& r : rows) {
        EXPECT_STREQ(r.row.key, r.key);
        EXPECT_EQ(r.row.function, r.function) << r.key;
        EXPECT_STREQ(r.row.code, r.code);
        EXPECT_STREQ(r.row.title, r.title);
    }

    struct DefRow {
        const char* key;
        TDefuzzMethod function;
        const char* code;
        const char* title;
    };
    // Exactly defTableSize defuzzification entries, in table order.
    const DefRow defRows[defTableSize] = {
        {"SimpleCenterOfGravity", SimpleCOG, "SimpleCOG", "Simple Center Of Gravity (COG)"},
        {"ModifiedCenterOfGravity", ModCOG, "ModCOG", "Modified Center Of Gravity"},
        {"SimpDefuzzLingExpression", SimpDefuzDMRC, "SimpDefuzzLingExpression",
         "Simple Defuzzification of Linguistic Expressions (DEE)"},
        {"SimpDefuzzLingExpression_COG", SimpDefuzDMRC_COG, "SimpDefuzzLingExpression_COG",
         "Simple DEE using COG"},
        {"DefuzzLingExpression", DefuzDMRC, "DefuzDMRC", "Defuzzification of Linguistic Expressions"},
        {"MeanOfMaxima", MOM, "MOM", "Mean Of Maxima (MOM)"},
        {"Smooth Deffuz Ling Expr", SmoothDeffuzLingExpr, "SmoothDeffuzLingExpr",
         "Smooth Deffuzification of Linguistic Expressions"},
    };
    for (int i = 0; i < defTableSize; ++i) {
        EXPECT_STREQ(CRuleBase::m_defTable[i].key, defRows[i].key);
        EXPECT_EQ(CRuleBase::m_defTable[i].function, defRows[i].function) << defRows[i].key;
        EXPECT_STREQ(CRuleBase::m_defTable[i].code, defRows[i].code);
        EXPECT_STREQ(CRuleBase::m_defTable[i].title, defRows[i].title);
    }

    // A new linguistic base: deduction with the simple defuzzification.
    std::unique_ptr<CRuleBase> rb = makeBase({ten}, ten, 11);
    // A new linguistic base defaults to deduction with the simple defuzzification of linguistic
    // expressions.
    EXPECT_EQ(rb->m_infMethod, &LLogInfPreCrisp);
    EXPECT_EQ(rb->m_defuzzMethod, &SimpDefuzDMRC);
}
