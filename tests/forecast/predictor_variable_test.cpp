/*
 * Checks how a predictor variable maps a time tau to a series index. It covers the text signature,
 * the tau range [begin, end) the variable can read, the values it returns and the out_of_range
 * messages it throws. Variable arrays are checked too: they stack several variables over one
 * series into a learning matrix whose last column is the output. A variable is read only after
 * setData binds it to a Serie or a predictor.
 */
#include "forecast/predictor_variable.h"
#include "forecast/variable_array.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "forecast/cached_predictor.h"
#include "forecast/serie.h"

using namespace wexal;

namespace
{

// Returns the message of the out_of_range that getValue(tau) throws, or "no exception" when the
// read succeeds; any other exception type passes on to the test.
std::string range_error(PredictorVariable& v, int tau)
{
    try {
        v.getValue(tau);
    } catch (const std::out_of_range& e) {
        return e.what();
    }
    return "no exception";
}

// Each raw pointer is wrapped in a yasper::ptr, so the array becomes its owner and callers must
// not delete it.
VariableArray array_of(std::initializer_list<PredictorVariable*> vars)
{
    VariableArray a;
    for (PredictorVariable* v : vars)
        a.addVariable(yasper::ptr<PredictorVariable>(v));
    return a;
}

} // namespace

TEST(PredictorVariable, Signatures)
{
    struct Case {
        PredictorVariable* var;
        const char* text;
    } cases[] = {
        {new ValueVar(0), "S(t)"},
        {new ValueVar(-2), "S(t-2)"},
        {new ValueVar(1), "S(t+1)"},
        {new DifferenceVar(0, 1, 1), "dS(t)"},
        {new DifferenceVar(-1, 1, 1), "dS(t-1)"},
        {new DifferenceVar(0, 2, 1), "d2S(t)"},
        {new DifferenceVar(1, 1, 1), "dS(t+1)"},
        {new DifferenceVar(3, 1, 3), "dS3(t+3)"},
        {new DifferenceVar(2, 1, 2), "dS2(t+2)"},
    };
    for (const Case& c : cases) {
        // Owning each case's variable for one iteration frees it after its check. The table shows
        // the text format: d, then the order when above 1, then S, then the last argument when
        // above 1, then the offset from t.
        yasper::ptr<PredictorVariable> owned(c.var);
        EXPECT_EQ(owned->signature(), c.text);
    }
    // A difference of order zero is refused when it is constructed.
    EXPECT_THROW(DifferenceVar(0, 0, 1), std::invalid_argument);
}

TEST(PredictorVariable, SecondDifferenceOfSquares)
{
    Serie s(doubleVector{1, 4, 9, 16});
    DifferenceVar d2(0, 2, 1);
    d2.setData(&s);
    // The second difference at tau reads index tau - 2, so over four values tau runs from 2 up to
    // but not including 4. For the squares at tau 3 it is 16 - 2·9 + 4 = 2.
    EXPECT_EQ(d2.begin(), 2);
    EXPECT_EQ(d2.end(), 4);
    EXPECT_EQ(d2.getValue(2), 2.0);
    EXPECT_EQ(d2.getValue(3), 2.0);
    // At tau 1 the read reaches series index -1, and the message gives that index against the
    // series bounds <0, 3>, not against the tau range.
    EXPECT_EQ(range_error(d2, 1), "Index -1 out of range <0, 3>");
    EXPECT_EQ(d2.getIndexOfTime(3), 3);
}

// D(tau) is read before D(tau - d): when both lie outside the range the
// failure names tau itself.
TEST(PredictorVariable, DifferenceReadsTheLaterValueFirst)
{
    Serie s(doubleVector{1, 4, 9, 16});
    DifferenceVar d(0, 1, 1);
    d.setData(&s);
    EXPECT_EQ(range_error(d, -1), "Index -1 out of range <0, 3>");
    EXPECT_EQ(range_error(d, 5), "Index 5 out of range <0, 3>");
    DifferenceVar wide(0, 1, 3);
    wide.setData(&s);
    // With a step of 3, the difference at tau 3 is S(3) - S(0) = 16 - 1 = 15.
    EXPECT_EQ(wide.getValue(3), 15.0);
}

TEST(PredictorVariable, SetValueOfANextDifferenceGivesTheSeriesValue)
{
    Serie s(doubleVector{1, 4, 9, 16});
    DifferenceVar d(1, 1, 1);
    d.setData(&s);
    // For dS(t+1), setting the difference 5 at tau 3 gives the series value at index 4: S(3) + 5 =
    // 16 + 5 = 21. A ValueVar returns the given value unchanged.
    EXPECT_EQ(d.setValue(3, 5.0), 21.0);
    ValueVar v(0);
    EXPECT_EQ(v.setValue(3, 5.0), 5.0);
    // With offset +1, time 5 maps to index 5 - 1 = 4.
    EXPECT_EQ(d.getIndexOfTime(5), 4);
}

TEST(PredictorVariable, ValueRangeAndItsText)
{
    Serie s(doubleVector{1, 2, 3, 4});
    ValueVar next(1);
    next.setData(&s);
    // For S(t+1) over four values, tau runs over [0, 3) so that tau + 1 stays within index 3; the
    // message shows this as the inclusive range <0, 2>.
    EXPECT_EQ(next.begin(), 0);
    EXPECT_EQ(next.end(), 3);
    EXPECT_EQ(next.getValue(2), 4.0);
    EXPECT_EQ(range_error(next, 3), "Index 3 out of range <0, 2>");

    Serie six(doubleVector{1, 2, 3, 4, 5, 6});
    ValueVar back(-1);
    back.setData(&six);
    // S(t-1) over six values starts at tau 1 and ends before 6, shown as <1, 5>; getValue(1) reads
    // index 0.
    EXPECT_EQ(range_error(back, 7), "Index 7 out of range <1, 5>");
    EXPECT_EQ(back.getValue(1), 1.0);
}

TEST(PredictorVariable, LagBeyondTheSeriesGivesANegativeEndNotAWrappedOne)
{
    Serie s(doubleVector{1, 2, 3});
    ValueVar far(5);
    far.setData(&s);
    // end is signed: 3 values minus offset 5 gives -2, and the inclusive upper bound shown in the
    // message is end - 1 = -3.
    EXPECT_EQ(far.end(), -2);
    EXPECT_EQ(range_error(far, 0), "Index 0 out of range <0, -3>");
    ValueVar unbound(1);
    // Without setData there is no data to measure, so end throws logic_error.
    EXPECT_THROW(unbound.end(), std::logic_error);
}

TEST(PredictorVariable, EndOfACachedPredictorCountsItsForecasts)
{
    struct Doubling : CachedPredictor {
        void getReady() override {}
        double computePrediction(unsigned t) override { return 100.0 + t; }
    } p;
    p.setValues(doubleVector{1, 2, 3});
    ValueVar v(1);
    v.setData(&p);
    // The variable's end follows the predictor's current length. Three values give end 2; after
    // predict(1), end is 4, and getValue(3) reads index 4, which is a forecast from
    // computePrediction rather than data.
    EXPECT_EQ(v.end(), 2);
    p.predict(1);
    EXPECT_EQ(v.end(), 4);
    EXPECT_EQ(v.getValue(3), 101.0);
}

TEST(VariableArray, WorkedLearningMatrix)
{
    const unsigned n = 12;
    doubleVector values(n);
    for (unsigned i = 0; i < n; ++i)
        values[i] = (i + 1.0) * (i + 1.0);
    Serie s(values);
    VariableArray a =
        array_of({new ValueVar(0), new ValueVar(-1), new DifferenceVar(-1, 1, 1), new ValueVar(1)});
    a.setData(&s);
    // Inputs are joined by " & ", and the last variable added is the output, written after " -->
    // ".
    EXPECT_EQ(a.signature(), "S(t) & S(t-1) & dS(t-1) --> S(t+1)");
    // dS(t-1) needs index tau - 2, so rows start at tau 2. S(t+1) needs tau + 1 ≤ 11, so rows end
    // before tau 11, which leaves 11 - 2 = 9 rows.
    EXPECT_EQ(a.begin(), 2);
    EXPECT_EQ(a.end(), static_cast<int>(n) - 1);
    EXPECT_EQ(a.size(), static_cast<int>(n) - 3);
    const doubleMatrix m = a.getValues();
    ASSERT_EQ(m.rows(), n - 3);
    ASSERT_EQ(m.cols(), 4u);
    for (unsigned r = 0; r < m.rows(); ++r) {
        // Row r holds tau r + 2, so row 0 for the squares is {9, 4, 4 - 1 = 3, 16}.
        const unsigned tau = r + 2;
        EXPECT_EQ(m.row(r), (doubleVector{values[tau], values[tau - 1], values[tau - 1] - values[tau - 2],
                                          values[tau + 1]}))
            << "tau " << tau;
    }
    // getInputValues leaves out the output column.
    EXPECT_EQ(a.getInputValues(2), (doubleVector{values[2], values[1], values[1] - values[0]}));
    EXPECT_EQ(a.getValues(2), m.row(0));
    EXPECT_EQ(a.dimension(), 4u);
    EXPECT_EQ(a.getOutputVariable()->signature(), "S(t+1)");
    EXPECT_EQ(a.getVariable(2)->signature(), "dS(t-1)");
}

TEST(VariableArray, OneInputOverTenValues)
{
    Serie s(doubleVector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    VariableArray a = array_of({new ValueVar(0), new ValueVar(1)});
    a.setData(&s);
    EXPECT_EQ(a.signature(), "S(t) --> S(t+1)");
    const doubleMatrix m = a.getValues();
    ASSERT_EQ(m.rows(), 9u);
    EXPECT_EQ(m.row(0), (doubleVector{1, 2}));
    EXPECT_EQ(m.row(8), (doubleVector{9, 10}));

    VariableArray copy = a;
    // Copying the array shares the same variable objects instead of cloning them.
    EXPECT_EQ(copy.getVariable(0).get(), a.getVariable(0).get());
}

TEST(VariableArray, SignatureOfTwoInputsAndOfOnlyAnOutput)
{
    EXPECT_EQ(array_of({new ValueVar(0), new ValueVar(-1), new ValueVar(1)}).signature(),
              "S(t) & S(t-1) --> S(t+1)");
    // A single variable is printed on both sides of the arrow.
    EXPECT_EQ(array_of({new ValueVar(1)}).signature(), "S(t+1) --> S(t+1)");
    EXPECT_EQ(array_of({new DifferenceVar(0, 1, 1), new DifferenceVar(1, 1, 1)}).signature(),
              "dS(t) --> dS(t+1)");
}

TEST(VariableArray, LearningMatrixWithoutRowsOrInputsThrows)
{
    struct Case {
        const char* label;
        doubleVector values;
        VariableArray array;
    } cases[] = {
        {"lag past the data", {1, 2, 3}, array_of({new ValueVar(0), new ValueVar(5)})},
        {"exactly no row", {1, 2}, array_of({new ValueVar(-1), new ValueVar(1)})},
        {"differences longer than the data", {1, 2}, array_of({new DifferenceVar(0, 2, 1), new ValueVar(1)})},
        {"empty series", {}, array_of({new ValueVar(0), new ValueVar(1)})},
        {"output only", {1, 2, 3, 4}, array_of({new ValueVar(1)})},
        {"no variable", {1, 2, 3, 4}, VariableArray()},
    };
    for (Case& c : cases) {
        Serie s(c.values);
        c.array.setData(&s);
        // Each case has either no row or fewer than two variables, so the product of the row count
        // and the two-variable flag is never positive, and getValues refuses such an array.
        EXPECT_LE(c.array.size() * (c.array.dimension() >= 2 ? 1 : 0), 0) << c.label;
        EXPECT_THROW(c.array.getValues(), std::invalid_argument) << c.label;
    }
    VariableArray empty;
    // With no variable there is no output to return.
    EXPECT_THROW(empty.getOutputVariable(), std::out_of_range);
}
