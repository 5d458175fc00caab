/*
 * Checks the independent linguistic predictors, which learn one rule base per horizon. Each learns
 * from rows pairing the latest inputs with the value, or the change, that many steps ahead.
 * Learning rows and forecasts are compared with a rule oracle, names and descriptions with fresh
 * linguistic predictors. Further cases confirm that a description reuses the rule bases the
 * forecasts learned, and check the error for a horizon without rows.
 */
#include "forecast/independent_ling_predictor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "forecast/learned_rulebase_memo.h"
#include "forecast/linguistic_predictor.h"
#include "forecast/predictor_variable.h"
#include "forecast/serie.h"
#include "forecast/variable_array.h"
#include "tests/forecast/rule_oracle.h"

namespace
{

using forecast_test::expect_matrix;
using forecast_test::infer;
using forecast_test::learn;
using forecast_test::Rows;
using wexal::IndependentDiffLingPredictor;
using wexal::IndependentLingPredictor;
using wexal::IndependentValueLingPredictor;
using wexal::ValueVar;
using wexal::VariableArray;

const doubleVector ten = [] {
    doubleVector v(10);
    const double c[] = {4, 7, 5, 9, 6, 11, 8, 12, 10, 14};
    for (std::size_t i = 0; i < 10; ++i)
        v[i] = c[i];
    return v;
}();

// Input i reads the value i steps back: S(t), S(t-1), and so on.
VariableArray value_inputs(int count)
{
    VariableArray a;
    for (int i = 0; i < count; ++i)
        a.addVariable(yasper::make_ptr<ValueVar>(-i));
    return a;
}

// The difference kind forecasts changes, the value kind values; both receive the values at once.
std::unique_ptr<IndependentLingPredictor> make(bool difference, int inputs, const doubleVector& values)
{
    std::unique_ptr<IndependentLingPredictor> p;
    if (difference)
        p = std::make_unique<IndependentDiffLingPredictor>(value_inputs(inputs));
    else
        p = std::make_unique<IndependentValueLingPredictor>(value_inputs(inputs));
    p->setValues(values);
    return p;
}

// Each horizon learns from its own rows and infers from the last values of
// the data, never from an earlier forecast.
TEST(IndependentLing, EveryHorizonLearnsItsOwnRowsAndStartsFromTheLastValues)
{
    struct Case {
        bool difference;
        int inputs; // S(t), S(t-1), ...
        unsigned h;
        unsigned firstTau;
        unsigned rows;
    };
    // Rows run from firstTau to n - 1 - h. A value predictor starts where its oldest input exists;
    // in these cases a difference predictor starts at tau = h. For example, difference with h 3
    // covers tau 3 to 6, four rows.
    const Case cases[] = {
        {false, 1, 1, 0, 9}, {false, 1, 2, 0, 8}, {false, 1, 3, 0, 7}, {false, 2, 1, 1, 8},
        {false, 2, 2, 1, 7}, {true, 1, 1, 1, 8},  {true, 1, 2, 2, 6},  {true, 1, 3, 3, 4},
        {true, 2, 1, 1, 8},  {true, 2, 2, 2, 6},
    };
    const unsigned n = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.difference ? "difference" : "value") << ", " << c.inputs << " inputs, h " << c.h);
        auto p = make(c.difference, c.inputs, ten);

        Rows rows;
        for (unsigned tau = c.firstTau; tau < c.firstTau + c.rows; ++tau) {
            std::vector<double> row;
            for (int i = 0; i < c.inputs; ++i)
                row.push_back(ten[tau - i]);
            // The target is the value h steps ahead, or for the difference kind its change over
            // those h steps.
            row.push_back(c.difference ? ten[tau + c.h] - ten[tau] : ten[tau + c.h]);
            rows.push_back(row);
        }
        wexal::Serie data(ten);
        // Variables are indexed from 0, so horizon h is index h - 1.
        VariableArray vars = p->getVariables(c.h - 1);
        vars.setData(&data);
        expect_matrix(vars.getValues(), rows);

        // Inference starts from the last data values, newest first.
        std::vector<double> last;
        for (int i = 0; i < c.inputs; ++i)
            last.push_back(ten[n - 1 - i]);
        auto oracle = learn(rows);
        const double d = infer(*oracle, last);
        forecast_test::expect_in_output_context(*oracle, d);
        // Index n + h - 1 is horizon h; the difference kind adds the inferred change to the last
        // value.
        EXPECT_DOUBLE_EQ((*p)[n + c.h - 1], c.difference ? ten[n - 1] + d : d);
    }
}

TEST(IndependentLing, OutputsAndNames)
{
    auto value = make(false, 2, ten);
    auto diff = make(true, 2, ten);
    EXPECT_EQ(value->getName(), "Independent Ling[S(t) & S(t-1) --> S(t+1)]");
    EXPECT_EQ(diff->getName(), "Independent Ling[S(t) & S(t-1) --> dS(t+1)]");
    const char* values[] = {"S(t+1)", "S(t+2)", "S(t+3)"};
    // The difference output of horizon a carries its order in the name: dS, dS2, dS3.
    const char* diffs[] = {"dS(t+1)", "dS2(t+2)", "dS3(t+3)"};
    for (unsigned a = 0; a < 3; ++a) {
        EXPECT_EQ(value->getOutputVariable(a)->signature(), values[a]);
        EXPECT_EQ(diff->getOutputVariable(a)->signature(), diffs[a]);
        EXPECT_EQ(diff->getVariables(a).signature(), std::string("S(t) & S(t-1) --> ") + diffs[a]);
    }
}

TEST(IndependentLing, DescriptionOfEveryCachedHorizonAsAFreshLinguisticPredictorGivesIt)
{
    auto p = make(false, 1, ten);
    // Nothing has been forecast yet, so the brackets are empty.
    EXPECT_EQ(p->getDescription(), "Independent Linguistic[]");

    p->predict(2);
    std::string expected = "Independent Linguistic[";
    for (int h = 1; h <= 3; ++h)
        expected +=
            wexal::LinguisticPredictor(ten, value_inputs(1), yasper::make_ptr<ValueVar>(h)).getDescription();
    expected += "]";
    const std::string text = p->getDescription();
    EXPECT_EQ(text, expected);

    const std::size_t s1 = text.find("Signature: S(t) --> S(t+1){");
    const std::size_t s2 = text.find("Signature: S(t) --> S(t+2){");
    const std::size_t s3 = text.find("Signature: S(t) --> S(t+3){");
    ASSERT_NE(s1, std::string::npos);
    ASSERT_NE(s2, std::string::npos);
    ASSERT_NE(s3, std::string::npos);
    EXPECT_LT(s1, s2);
    EXPECT_LT(s2, s3);
    EXPECT_EQ(text.find("S(t+4)"), std::string::npos);

    // New values drop the cached horizons and with them their descriptions.
    p->setValues(ten);
    EXPECT_EQ(p->getDescription(), "Independent Linguistic[]");
}

// What fresh linguistic predictors over the values say of the first
// `horizons` horizons.
std::string fresh_description(bool difference, const doubleVector& values, unsigned horizons)
{
    auto p = make(difference, 2, values);
    std::string text = "Independent Linguistic[";
    for (unsigned a = 0; a < horizons; ++a)
        text += wexal::LinguisticPredictor(values, value_inputs(2), p->getOutputVariable(a)).getDescription();
    return text + "]";
}

// A report describes one component predictor once per variant built on it:
// the rule bases its forecasts learned are not learned again, also when
// there are more horizons than the thread's memo of learned rule bases
// remembers, and a horizon whose values changed since is learned once.
TEST(IndependentLing, ADescriptionLearnsNothingTheForecastsLearned)
{
    doubleVector values(60);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = 10.0 + 0.5 * static_cast<double>(i) + 3.0 * std::sin(1.3 * static_cast<double>(i)) +
                    0.1 * static_cast<double>(i * i % 11);
    const unsigned horizons = static_cast<unsigned>(wexal::remembered_rulebases) + 5;
    for (bool difference : {false, true}) {
        auto p = make(difference, 2, values);
        p->predict(horizons - 1);
        // With the memo emptied, any rule base the description needed would have to be learned
        // anew, which the counter would show.
        wexal::forget_learned_rulebases();
        const std::size_t before = wexal::rulebases_learned_here();
        const std::string text = p->getDescription();
        std::string appended = "x";
        p->appendPreparedDescription(appended);
        EXPECT_EQ(appended, "x" + text) << difference;
        EXPECT_EQ(wexal::rulebases_learned_here(), before) << difference;
        EXPECT_EQ(text, fresh_description(difference, values, horizons)) << difference;

        // A single value set keeps the forecasts, not what they learned.
        doubleVector changed = values;
        changed[0] += 1.0;
        // One changed value keeps the forecasts, so end stays at values plus horizons. Each
        // horizon's description then learns its rule base once: exactly `horizons` in total, and
        // none more on the second call.
        p->setValue(0, changed[0]);
        ASSERT_EQ(p->end(), values.size() + horizons) << difference;
        const std::size_t unchanged = wexal::rulebases_learned_here();
        const std::string again = p->getDescription();
        EXPECT_EQ(wexal::rulebases_learned_here() - unchanged, horizons) << difference;
        EXPECT_EQ(p->getDescription(), again) << difference;
        EXPECT_EQ(wexal::rulebases_learned_here() - unchanged, horizons) << difference;
        EXPECT_EQ(again, fresh_description(difference, changed, horizons)) << difference;
        EXPECT_NE(again, text) << difference;

        // New values keep only what their own forecasts learn.
        p->setValues(values);
        p->predict(1);
        EXPECT_EQ(p->getDescription(), fresh_description(difference, values, 2)) << difference;
    }
}

TEST(IndependentLing, AHorizonWithoutLearningRowsFailsClearlyAndKeepsTheEarlierForecasts)
{
    // Negative values: a single row still gives every column a context.
    doubleVector four(4);
    const double c[] = {-3, -1, -4, -2};
    for (std::size_t i = 0; i < 4; ++i)
        four[i] = c[i];
    auto p = make(false, 1, four);
    // Four values give horizons 1 to 3 three, two and one rows; horizon 4 has none.
    for (unsigned a = 0; a < 3; ++a)
        EXPECT_TRUE(std::isfinite(p->predict(a))) << a;
    try {
        p->predict(3);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "No learning row for S(t) --> S(t+4): 4 values are too few for the horizon 4.");
    }
    // 7 is four values plus three forecasts: the failure kept the earlier ones.
    EXPECT_EQ(p->end(), 7u);

    // A single value gives the difference kind no row even for horizon 1.
    auto empty = make(true, 1, doubleVector(1));
    EXPECT_THROW(empty->predict(0), std::invalid_argument);
    EXPECT_EQ(empty->end(), 1u);
}

} // namespace
