/*
 * Tests LinguisticPredictor, which turns a series into a learning matrix through its input
 * variables and its output variable. It learns a rule base at its first forecast, and each
 * forecast feeds the next. The tests rebuild the same rows by hand and learn them through the
 * rule_oracle helpers, so the forecasts must match that oracle to the last bit. They also cover
 * learning once per series, the name and description, failures while learning, and copies and
 * variables shared between predictors.
 */
#include "forecast/linguistic_predictor.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "forecast/predictor_variable.h"
#include "forecast/variable_array.h"
#include "rulebase/rulebase.h"
#include "tests/forecast/rule_oracle.h"

namespace
{

using forecast_test::expect_in_output_context;
using forecast_test::expect_matrix;
using forecast_test::infer;
using forecast_test::learn;
using forecast_test::Rows;
using wexal::DifferenceVar;
using wexal::LinguisticPredictor;
using wexal::PredictorVariable;
using wexal::ValueVar;
using wexal::VariableArray;

// c_0 .. c_7: rising with a zigzag, so that no column is constant.
const doubleVector eight = [] {
    doubleVector v(8);
    // The zigzag keeps both the values and their differences from being constant, which would make
    // learning throw as in LearningFailuresPassOnAndLeaveItUnprepared.
    const double c[] = {3, 5, 4, 7, 6, 9, 8, 11};
    for (std::size_t i = 0; i < 8; ++i)
        v[i] = c[i];
    return v;
}();

VariableArray value_inputs(int count)
{
    VariableArray a;
    for (int i = 0; i < count; ++i)
        a.addVariable(yasper::make_ptr<ValueVar>(-i));
    return a;
}

yasper::ptr<PredictorVariable> next_value() { return yasper::make_ptr<ValueVar>(1); }
yasper::ptr<PredictorVariable> next_difference() { return yasper::make_ptr<DifferenceVar>(1, 1u, 1u); }

TEST(LinguisticPredictor, NextValueLearnsSevenRowsAndChainsItsForecasts)
{
    LinguisticPredictor p(eight, value_inputs(1), next_value());
    Rows rows;
    // Seven rows for eight values: the last value has no successor to pair with.
    for (unsigned tau = 0; tau <= 6; ++tau)
        rows.push_back({eight[tau], eight[tau + 1]});
    expect_matrix(p.getLearningMatrix(), rows);

    // Reading past the data prepares the predictor; index 9 then needs the forecast at 8 as its
    // input.
    const double f0 = p[8];
    const double f1 = p[9];
    ASSERT_FALSE(p.getRuleBase().isNull());
    const CRuleBase& rb = *p.getRuleBase();
    EXPECT_EQ(rb.nAntVar(), 1);
    EXPECT_EQ(rb.nSucVar(), 1);
    EXPECT_GE(rb.nRules(), 1);
    // At most one rule per learning row.
    EXPECT_LE(rb.nRules(), 7);
    expect_in_output_context(rb, f0);
    expect_in_output_context(rb, f1);

    auto oracle = learn(rows);
    const double e0 = infer(*oracle, {eight[7]});
    EXPECT_DOUBLE_EQ(f0, e0);
    // The second forecast is inferred from the first forecast, not from a data value.
    EXPECT_DOUBLE_EQ(f1, infer(*oracle, {e0}));
    // Forecasts become part of the series: after reading index 9, end is 10.
    EXPECT_EQ(p.end(), 10u);
}

TEST(LinguisticPredictor, NextDifferenceLearnsSixRowsAndAddsToThePreviousValue)
{
    LinguisticPredictor p(eight, value_inputs(2), next_difference());
    Rows rows;
    // tau starts at 1 because S(t-1) needs a predecessor, and stops at 6 because the target
    // eight[tau + 1] must exist; that gives six rows.
    for (unsigned tau = 1; tau <= 6; ++tau)
        rows.push_back({eight[tau], eight[tau - 1], eight[tau + 1] - eight[tau]});
    expect_matrix(p.getLearningMatrix(), rows);

    const double f0 = p[8];
    const double f1 = p[9];
    const CRuleBase& rb = *p.getRuleBase();
    EXPECT_EQ(rb.nAntVar(), 2);
    // The rule base infers differences, so its output context bounds the step from the last value,
    // not the forecast itself.
    expect_in_output_context(rb, f0 - eight[7]);
    expect_in_output_context(rb, f1 - f0);

    auto oracle = learn(rows);
    const double e0 = eight[7] + infer(*oracle, {eight[7], eight[6]});
    EXPECT_DOUBLE_EQ(f0, e0);
    // The second step's inputs are the first forecast as S(t) and the last data value as S(t-1).
    EXPECT_DOUBLE_EQ(f1, e0 + infer(*oracle, {e0, eight[7]}));
}

TEST(LinguisticPredictor, LearnsOnceUntilTheValuesChange)
{
    LinguisticPredictor p(eight, value_inputs(1), next_value());
    p.predict(3);
    const CRuleBase* first = p.getRuleBase().get();
    // Further forecasts reuse the base learned by the first.
    p.predict(1);
    p.predict(5);
    EXPECT_EQ(p.getRuleBase().get(), first);

    doubleVector other(8);
    const double c[] = {10, 4, 9, 2, 8, 3, 7, 1};
    for (std::size_t i = 0; i < 8; ++i)
        other[i] = c[i];
    p.setValues(other);
    // New values drop earlier forecasts, so end falls back to the eight given values.
    EXPECT_EQ(p.end(), 8u);
    const double f0 = p[8];
    EXPECT_NE(p.getRuleBase().get(), first);
    Rows rows;
    for (unsigned tau = 0; tau <= 6; ++tau)
        rows.push_back({other[tau], other[tau + 1]});
    EXPECT_DOUBLE_EQ(f0, infer(*learn(rows), {other[7]}));
}

TEST(LinguisticPredictor, NamesNestTheSignature)
{
    struct Case {
        int inputs;
        bool difference;
        const char* name;
    };
    const Case cases[] = {
        {2, false, "Ling[S(t) & S(t-1) --> S(t+1)]"},
        {2, true, "Ling[S(t) & S(t-1) --> dS(t+1)]"},
        {1, false, "Ling[S(t) --> S(t+1)]"},
    };
    for (const Case& c : cases) {
        LinguisticPredictor p(value_inputs(c.inputs), c.difference ? next_difference() : next_value());
        EXPECT_EQ(p.getName(), c.name);
    }
}

TEST(LinguisticPredictor, DescriptionCountsAndListsTheRules)
{
    LinguisticPredictor p(eight, value_inputs(2), next_difference());
    // Before any forecast, description() shows the signature with an empty rule list. The
    // getDescription call below prepares the predictor, which the non-null rule base then
    // confirms.
    EXPECT_EQ(p.description(), "Linguistic[Signature: S(t) & S(t-1) --> dS(t+1){\n}]");

    const std::string text = p.getDescription();
    ASSERT_FALSE(p.getRuleBase().isNull());
    CRuleBase& rb = *p.getRuleBase();
    const std::string count = "Linguistic[Rules count: " + std::to_string(rb.nRules()) + ",\n";
    // rfind at position 0 checks that the text starts with the rule count.
    EXPECT_EQ(text.rfind(count, 0), 0u) << text;
    EXPECT_EQ(text, count + "Signature: S(t) & S(t-1) --> dS(t+1){\n" + rb.getRules() + "}]");
    EXPECT_NE(rb.getRules(), "");
}

// A report describes a component predictor once per variant built on it;
// the description made first serves until the rule base is learned anew,
// also by a copy or an assignment.
TEST(LinguisticPredictor, TheDescriptionFollowsEveryNewRuleBase)
{
    doubleVector other(8);
    const double c[] = {10, 4, 9, 2, 8, 3, 7, 1};
    for (std::size_t i = 0; i < 8; ++i)
        other[i] = c[i];
    const auto fresh = [](const doubleVector& values) {
        return LinguisticPredictor(values, value_inputs(2), next_difference()).getDescription();
    };
    // This guard makes sure the two series describe differently; otherwise a stale description
    // would pass every check below.
    ASSERT_NE(fresh(eight), fresh(other));

    LinguisticPredictor p(eight, value_inputs(2), next_difference());
    EXPECT_EQ(p.getDescription(), fresh(eight));
    EXPECT_EQ(p.getDescription(), fresh(eight));
    p.setValues(other);
    std::string appended = "x";
    // appendPreparedDescription adds to what the string holds rather than replacing it.
    p.appendPreparedDescription(appended);
    EXPECT_EQ(appended, "x" + fresh(other));
    EXPECT_EQ(p.getDescription(), fresh(other));

    LinguisticPredictor q(eight, value_inputs(2), next_difference());
    EXPECT_EQ(q.getDescription(), fresh(eight));
    // Assignment brings over the description of p's newer rule base, not the one q had made from
    // eight.
    q = p;
    EXPECT_EQ(q.getDescription(), fresh(other));
    const LinguisticPredictor copy(q);
    EXPECT_EQ(LinguisticPredictor(copy).getDescription(), fresh(other));
}

TEST(LinguisticPredictor, LearningFailuresPassOnAndLeaveItUnprepared)
{
    struct Case {
        const char* what;
        doubleVector values;
    };
    doubleVector constant(6);
    for (std::size_t i = 0; i < 6; ++i)
        constant[i] = 2.0;
    // A single zero value and six equal values both leave nothing to learn from.
    const Case cases[] = {{"one value", doubleVector(1)}, {"constant", constant}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LinguisticPredictor p(c.values, value_inputs(1), next_value());
        EXPECT_ANY_THROW(p.predict(0));
        EXPECT_TRUE(p.getRuleBase().isNull());
        // Throwing again shows the failure left no rule base behind that could be reused.
        EXPECT_ANY_THROW(p.predict(0));
    }
    LinguisticPredictor constantOne(constant, value_inputs(1), next_value());
    try {
        constantOne.predict(0);
        FAIL() << "no exception";
    } catch (const std::range_error& e) {
        // The constant case surfaces the rule base's own message unchanged.
        EXPECT_STREQ(e.what(), "Universe cannot be empty");
    }
    LinguisticPredictor noInput(eight, VariableArray(), next_value());
    // With no input variable, learning fails before any rule base is made.
    EXPECT_THROW(noInput.predict(0), std::invalid_argument);
}

// The caller's variable objects are shared by every predictor built from
// them; none of those predictors may leave them bound to itself.
TEST(LinguisticPredictor, SharedInputsNeverPointAtADestroyedPredictor)
{
    const VariableArray inputs = value_inputs(2);
    const yasper::ptr<PredictorVariable> out = next_difference();
    LinguisticPredictor alone(eight, inputs, out);
    const double expected[] = {alone[8], alone[9], alone[10]};

    // first, second and alone all use the same variable objects.
    auto first = std::make_unique<LinguisticPredictor>(eight, inputs, out);
    LinguisticPredictor second(eight, inputs, out);
    EXPECT_DOUBLE_EQ((*first)[8], expected[0]);
    EXPECT_DOUBLE_EQ(second[8], expected[0]);
    EXPECT_DOUBLE_EQ((*first)[9], expected[1]);
    // second keeps working after first is gone, so it never reads through bindings first left.
    first.reset();

    EXPECT_DOUBLE_EQ(second[9], expected[1]);
    EXPECT_DOUBLE_EQ(second[10], expected[2]);
    // alone and second are still alive here, yet the shared variables answer end() with
    // logic_error, so no predictor leaves them bound between its calls.
    for (unsigned i = 0; i < inputs.dimension(); ++i)
        EXPECT_THROW(inputs.getVariable(i)->end(), std::logic_error);
    EXPECT_THROW(out->end(), std::logic_error);
}

TEST(LinguisticPredictor, ACopyReadsItsOwnSeries)
{
    LinguisticPredictor reference(eight, value_inputs(1), next_value());
    const double expected[] = {reference[8], reference[9], reference[10], reference[11]};

    auto original = std::make_unique<LinguisticPredictor>(eight, value_inputs(1), next_value());
    (*original)[9];
    LinguisticPredictor copy(*original);
    // Its different series and signature must all be replaced by the assignment.
    LinguisticPredictor assigned(doubleVector(3), value_inputs(2), next_difference());
    assigned = *original;
    original.reset();

    for (LinguisticPredictor* p : {&copy, &assigned}) {
        EXPECT_EQ(p->getName(), "Ling[S(t) --> S(t+1)]");
        // Read without rebinding: the variables must already be this
        // object's.
        const doubleMatrix own = p->getVariables().getValues();
        ASSERT_EQ(own.rows(), p->end() - 1);
        EXPECT_EQ(own(0, 0), eight[0]);
        // Forecasts 2 and 3 are computed after the original is gone.
        for (unsigned a = 0; a < 4; ++a)
            EXPECT_DOUBLE_EQ((*p)[8 + a], expected[a]) << a;
        const doubleMatrix m = p->getLearningMatrix();
        // The matrix is rebuilt from the copy's own series: its seventh row still ends with the
        // last given value, as in the first test.
        ASSERT_GE(m.rows(), 7u);
        EXPECT_EQ(m(0, 0), eight[0]);
        EXPECT_EQ(m(6, 1), eight[7]);
    }
}

} // namespace
