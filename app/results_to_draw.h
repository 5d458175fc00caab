#pragma once
// Which results a redraw draws, in drawing order: 0-based indexes out of
// count sorted results.

#include <vector>

// The first nVisible.
std::vector<int> first_results(int nVisible, int count);

// Each of the five chosen 1-based numbers that names a result, in their
// order, repeats kept; 0 and numbers past the results are skipped.
std::vector<int> chosen_results(const int (&numbers)[5], int count);
