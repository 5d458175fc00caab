#pragma once
// An independent road to the numbers a rule-based predictor must give: the
// test writes the learning rows out by hand, learns a rule base from them
// and infers from the inputs the predictor should read.

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "kit/vector/doublevector.h"
#include "rulebase/create_rulebase.h"
#include "rulebase/rulebase.h"

namespace forecast_test
{

using Rows = std::vector<std::vector<double>>;

inline doubleMatrix matrix_of(const Rows& rows)
{
    doubleMatrix m(rows.size(), rows.empty() ? 0 : rows.front().size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t j = 0; j < rows[r].size(); ++j)
            m(r, j) = rows[r][j];
    }
    return m;
}

inline std::unique_ptr<CRuleBase> learn(const Rows& rows)
{
    return std::unique_ptr<CRuleBase>(wexal::create_rulebase(matrix_of(rows)));
}

// Takes the inputs by value: inference clamps them in place.
inline double infer(CRuleBase& rb, std::vector<double> inputs) { return rb.doInference(inputs.data()); }

inline void expect_matrix(const doubleMatrix& m, const Rows& rows)
{
    ASSERT_EQ(m.rows(), rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        ASSERT_EQ(m.cols(), rows[r].size());
        for (std::size_t j = 0; j < rows[r].size(); ++j)
            EXPECT_DOUBLE_EQ(m(r, j), rows[r][j]) << "row " << r << ", column " << j;
    }
}

// A crisp output of a learned base lies in its succedent's context.
inline void expect_in_output_context(const CRuleBase& rb, double y)
{
    EXPECT_TRUE(std::isfinite(y)) << y;
    EXPECT_GE(y, rb.getVarContextLow(-1));
    EXPECT_LE(y, rb.getVarContextHigh(-1));
}

} // namespace forecast_test
