/*
 * ComputeEndText builds the words shown when a run ends, from whether Stop was pressed, how many
 * variants were judged, the results and the validation set size. Each case feeds it results made
 * from a list of validation errors, where -1 marks a variant not computed. A stop is named only
 * when fewer variants were judged than listed. A validation set of 0 adds the sentence on list
 * order after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/compute_end_text.h"

namespace
{

std::vector<wexal::AnalyseInfo> Results(const std::vector<double>& validationErrors)
{
    std::vector<wexal::AnalyseInfo> results;
    for (double e : validationErrors)
        results.emplace_back(yasper::ptr<wexal::Predictor>(), e, wexal::notComputed, 0u);
    return results;
}

// The "N of M" count is of results not marked -1, not of judged ones: judged 3 with one failure
// still reads 2 of 4, and a NaN error counts as computed.
TEST(ComputeEndText, NamesAStopOnlyWhenItLeftVariantsUnjudged)
{
    const double nan = std::nan("");
    const struct {
        const char* name;
        bool stopped;
        std::size_t judged;
        std::vector<double> errors;
        int validation;
        std::string text;
    } cases[] = {
        {"a whole run", false, 4, {0.1, 0.2, 0.3, -1}, 18, ""},
        {"a Stop once every variant was judged", true, 4, {0.1, 0.2, 0.3, 0.4}, 18, ""},
        {"... a failed one among them", true, 4, {0.1, 0.2, 0.3, -1}, 18, ""},
        {"a Stop that cut the run short",
         true,
         2,
         {0.1, 0.2, -1, -1},
         18,
         "Stopped: 2 of 4 variants computed; the best of those are shown."},
        {"... where one judged variant failed",
         true,
         3,
         {0.1, 0.2, -1, -1},
         18,
         "Stopped: 2 of 4 variants computed; the best of those are shown."},
        {"no validation values",
         false,
         2,
         {nan, nan},
         0,
         "Validation set 0: with no validation values the variants are not ranked and are shown in list "
         "order."},
        {"a short Stop without validation values",
         true,
         1,
         {nan, -1},
         0,
         "Stopped: 1 of 2 variants computed; the best of those are shown. Validation set 0: with no "
         "validation values the variants are not ranked and are shown in list order."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComputeEndText(c.stopped, c.judged, Results(c.errors), c.validation), c.text) << c.name;
}

} // namespace
