#include "rulebase/create_rulebase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzzy/universe.h"
#include "rulebase/rulebase.h"

namespace
{

doubleMatrix matrix(const std::vector<std::vector<double>>& rows)
{
    doubleMatrix m(rows.size(), rows.empty() ? 0 : rows[0].size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows[i].size(); ++j)
            m(i, j) = rows[i][j];
    return m;
}

// Two columns: the values under test in column `column`, 0, 1, 2, ... in
// the other.
doubleMatrix column_matrix(const std::vector<double>& values, int column)
{
    doubleMatrix m(values.size(), 2);
    for (std::size_t i = 0; i < values.size(); ++i) {
        m(i, column) = values[i];
        m(i, 1 - column) = static_cast<double>(i);
    }
    return m;
}

// What create_rulebase builds before it learns: the variables, no rules.
std::unique_ptr<CRuleBase> learning_base(const doubleMatrix& data, std::vector<int>& kinds)
{
    std::unique_ptr<CUniverse> universe(wexal::create_universe(data));
    const unsigned int c = static_cast<unsigned int>(data.cols());
    kinds.assign(c, 0);
    kinds[c - 1] = 1;
    char** names = wexal::init_default_variable_names(c);
    std::unique_ptr<CRuleBase> rb(new CRuleBase(c - 1, 1, names, kinds.data(), universe.get(), 301));
    wexal::delete_variable_names(names, c);
    return rb;
}

template <typename Exception, typename F> std::string message_of(F f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.what();
    }
    return "<nothing thrown>";
}

} // namespace

TEST(LearningContext, FromTheColumnValues)
{
    struct Case {
        std::vector<double> values;
        int column; // 0: an antecedent, 1: the succedent
        double low, high;
    };
    const Case cases[] = {
        {{-2, 0, 3, 5}, 0, -5, 5},       // a negative minimum makes it symmetric
        {{-2, 0, 3, 5}, 1, -5.25, 5.25}, // the succedent widened by 5 % each way
        {{-7, 1, 2}, 0, -7, 7},
        {{2, 6, 10}, 0, 2, 10},
        {{2, 6, 10}, 1, 1.9, 10.5}, // a positive lower bound moves down
        {{0, 1, 4}, 0, 0, 4},
        {{0, 1, 4}, 1, 0, 4.2},
        {{-3, -3, -3}, 0, -3, 3}, // a constant negative column does not fail
        {{-3, -3, -3}, 1, -3.15, 3.15},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CUniverse> u(wexal::create_universe(column_matrix(c.values, c.column)));
        ASSERT_EQ(u->m_dim, 2);
        EXPECT_DOUBLE_EQ(u->getUniverseBounds(c.column).low, c.low) << "column " << c.column;
        EXPECT_DOUBLE_EQ(u->getUniverseBounds(c.column).high, c.high) << "column " << c.column;
    }
}

TEST(LearningContext, EmptyContextsFail)
{
    const doubleMatrix cases[] = {
        column_matrix({4, 4, 4}, 0), // constant input column
        column_matrix({0, 0, 0}, 1), // constant output column
        matrix({{1, 2, 3}}),         // a single row
        doubleMatrix(0, 3),          // no row at all
    };
    for (const doubleMatrix& data : cases) {
        EXPECT_EQ(message_of<std::range_error>([&] { delete wexal::create_universe(data); }),
                  "Universe cannot be empty");
        EXPECT_EQ(message_of<std::range_error>([&] { delete wexal::create_rulebase(data); }),
                  "Universe cannot be empty");
    }
}

TEST(LearningContext, NonFiniteValuesAreRejected)
{
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        doubleMatrix data = column_matrix({1, 2, 3, 4}, 0);
        data(2, 1) = bad;
        EXPECT_THROW(delete wexal::create_universe(data), std::domain_error);
        EXPECT_THROW(delete wexal::create_rulebase(data), std::domain_error);
    }
}

TEST(Learning, NeedsAnInputAndAnOutputColumn)
{
    EXPECT_THROW(delete wexal::create_rulebase(matrix({{1}, {2}})), std::invalid_argument);
}

TEST(Learning, VariablesAreNamedByColumn)
{
    std::unique_ptr<CRuleBase> rb(wexal::create_rulebase(matrix({{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 3, 1, 9}})));
    ASSERT_EQ(rb->nAntVar(), 3);
    ASSERT_EQ(rb->nSucVar(), 1);
    const char* names[] = {"var_0", "var_1", "var_2"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(rb->getVarName(i), names[i]);
        EXPECT_EQ(rb->getVarDisc(i), 301);
    }
    EXPECT_STREQ(rb->getVarName(-1), "var_3");
    EXPECT_EQ(rb->getVarDisc(-1), 301);
}

TEST(Learning, DefaultNames)
{
    char** names = wexal::init_default_variable_names(12);
    EXPECT_STREQ(names[0], "var_0");
    EXPECT_STREQ(names[11], "var_11");
    wexal::delete_variable_names(names, 12);
    wexal::delete_variable_names(nullptr, 3);
}

TEST(Learning, InputValuesBecomeTheirBestExpressions)
{
    // Distinct input expressions, so nothing merges and the order stays.
    std::unique_ptr<CRuleBase> rb(wexal::create_rulebase(matrix({{0, 0}, {1, 1}, {4, 2}, {8, 3}, {10, 4}})));
    const char* expected[] = {"ze", "sm", "me", "bi", "ex bi"};
    ASSERT_EQ(rb->nRules(), 5);
    for (int r = 0; r < 5; ++r)
        EXPECT_STREQ(rb->getAntExpression(0, r), expected[r]) << "rule " << r + 1;
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(rb->m_active[r], 1);
}

TEST(Learning, EqualRowsCountAsOneRule)
{
    const doubleMatrix data = matrix({{1, 2}, {9, 5}, {1, 2}, {3, 7}});
    std::vector<int> kinds;
    std::unique_ptr<CRuleBase> rb = learning_base(data, kinds);
    const Rules rules = wexal::learn_rules(*rb, data, kinds, 3);
    ASSERT_EQ(rules.rules.size(), 3u);
    EXPECT_EQ(rules.rules[0].amount, 2);
    EXPECT_EQ(rules.rules[1].amount, 1);
    EXPECT_EQ(rules.rules[2].amount, 1);
    EXPECT_TRUE(rules.unique);

    std::unique_ptr<CRuleBase> learned(wexal::create_rulebase(data));
    EXPECT_EQ(learned->nRules(), 3);
}

TEST(Learning, KindsMustMatchTheVariables)
{
    const doubleMatrix data = matrix({{1, 2}, {9, 5}});
    std::vector<int> kinds;
    std::unique_ptr<CRuleBase> rb = learning_base(data, kinds);
    const std::vector<int> wrong[] = {{0, 0}, {1, 1}, {0}, {0, 1, 1}};
    for (const std::vector<int>& k : wrong)
        EXPECT_THROW(wexal::learn_rules(*rb, data, k, 3), std::invalid_argument);
}

TEST(Learning, InconsistentRowsAreMerged)
{
    // Both rows of input 0 say "ze", their outputs differ.
    std::unique_ptr<CRuleBase> rb(wexal::create_rulebase(matrix({{0, 1}, {0, 9}, {10, 5}})));
    ASSERT_EQ(rb->nRules(), 2);
    EXPECT_STREQ(rb->getAntExpression(0, 0), "ze");
    EXPECT_EQ(std::string(rb->getSucExpression(0, 0)).rfind("about ", 0), 0u);
    EXPECT_STREQ(rb->getAntExpression(0, 1), "ex bi");
}

// Inference at the learning inputs of a smooth increasing relation comes back
// close to the learned outputs. The evaluative expressions are coarse (about
// twenty of them over a context) and perception-based deduction prefers the
// broadest of the rules that fire well enough, so the tolerance is a quarter
// of the output range at any input and a tenth of it on average.
TEST(Learning, InferenceReproducesASmoothMonotoneRelation)
{
    const int n = 41;
    doubleMatrix data(n, 2);
    for (int i = 0; i < n; ++i) {
        const double x = 0.25 * i;
        data(i, 0) = x;
        data(i, 1) = 2 + 3 * x + 0.2 * x * x;
    }
    std::unique_ptr<CRuleBase> rb(wexal::create_rulebase(data));
    const double range = data(n - 1, 1) - data(0, 1);
    double total = 0;
    for (int i = 0; i < n; ++i) {
        double x = data(i, 0);
        const double y = rb->doInference(&x);
        EXPECT_NEAR(y, data(i, 1), 0.25 * range) << "at x = " << data(i, 0);
        total += std::fabs(y - data(i, 1));
    }
    EXPECT_LT(total / n, 0.1 * range);
}

// An odd relation on symmetric contexts learns mirrored rules (the negative
// side written with "-"), so inference is odd too, to a sample of the output
// grid.
TEST(Learning, OddRelationOnBipolarContextsStaysOdd)
{
    const int n = 21;
    doubleMatrix data(n, 2);
    for (int i = 0; i < n; ++i) {
        data(i, 0) = -5 + 0.5 * i;
        data(i, 1) = 0.8 * data(i, 0);
    }
    std::unique_ptr<CRuleBase> rb(wexal::create_rulebase(data));
    EXPECT_DOUBLE_EQ(rb->getVarContextLow(0), -5);
    EXPECT_DOUBLE_EQ(rb->getVarContextHigh(-1), 4.2);
    ASSERT_EQ(rb->nRules(), n);
    for (int r = 0; r < n / 2; ++r) {
        EXPECT_EQ(std::string("-") + rb->getAntExpression(0, n - 1 - r), rb->getAntExpression(0, r));
        EXPECT_EQ(std::string("-") + rb->getSucExpression(0, n - 1 - r), rb->getSucExpression(0, r));
    }
    const double sample = 2 * 4.2 / 300;
    for (int i = 0; i < n; ++i) {
        double x = data(i, 0);
        double mirrored = -x;
        EXPECT_NEAR(rb->doInference(&x), -rb->doInference(&mirrored), sample + 1e-12)
            << "at x = " << data(i, 0);
    }
}
