/*
 * Lists the 0-based result indexes to draw, either the first nVisible or the chosen 1-based
 * numbers, each kept below count.
 */
#include "app/results_to_draw.h"

std::vector<int> first_results(int nVisible, int count)
{
    std::vector<int> drawn;
    for (int k = 0; k < nVisible && k < count; ++k)
        drawn.push_back(k);
    return drawn;
}

std::vector<int> chosen_results(const int (&numbers)[5], int count)
{
    std::vector<int> drawn;
    for (int number : numbers) {
        const int k = number - 1;
        if (k >= 0 && k < count)
            drawn.push_back(k);
    }
    return drawn;
}
