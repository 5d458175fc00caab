/*
 * Picks the 0-based result indexes a redraw draws, either the chosen numbers or the first
 * nVisible, each kept below count.
 */
#include "app/drawn_results.h"

std::vector<int> results_to_draw(const wexal::Settings& settings, int count)
{
    std::vector<int> drawn;
    if (settings.showSelected) {
        for (int number : settings.selectedPredictors) {
            // A chosen number of 0 becomes -1 and is skipped.
            const int k = number - 1;
            if (k >= 0 && k < count)
                drawn.push_back(k);
        }
        return drawn;
    }
    for (int k = 0; k < settings.nVisible && k < count; ++k)
        drawn.push_back(k);
    return drawn;
}
