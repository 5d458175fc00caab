/*
 * Builds the status line for the end of a computation. The stop wording and the unranked wording
 * are joined by a space when both apply.
 */
#include "app/compute_end_text.h"

#include <algorithm>

int computed_variants(const std::vector<wexal::AnalyseInfo>& results)
{
    // Counts the results for which wexal::computed holds on validationError; this can be fewer
    // than judged, because variants that failed are left out.
    return static_cast<int>(std::count_if(results.begin(), results.end(), [](const wexal::AnalyseInfo& r) {
        return wexal::computed(r.validationError);
    }));
}

std::string StoppedComputeText(int computed, int total)
{
    return "Stopped: " + std::to_string(computed) + " of " + std::to_string(total) +
           " variants computed; the best of those are shown.";
}

std::string UnrankedText()
{
    return "Validation set 0: with no validation values the variants are not ranked and are shown in list "
           "order.";
}

bool StoppedShort(bool stopped, std::size_t judged, std::size_t variants)
{
    return stopped && judged < variants;
}

std::string ComputeEndText(bool stopped, std::size_t judged, const std::vector<wexal::AnalyseInfo>& results,
                           int validation)
{
    std::string text;
    // Stopped with 40 of 100 judged and 35 computed gives "Stopped: 35 of 100 variants computed;
    // the best of those are shown."
    if (StoppedShort(stopped, judged, results.size()))
        text = StoppedComputeText(computed_variants(results), static_cast<int>(results.size()));
    if (validation == 0)
        text += (text.empty() ? "" : " ") + UnrankedText();
    return text;
}
