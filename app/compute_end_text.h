#pragma once
// What the status line says when a computation ends with results that are
// not what a whole, ranked run gives: a Stop cut it short, or there were no
// validation values to rank the variants by.

#include <cstddef>
#include <string>
#include <vector>

#include "forecast/analyse_info.h"

// The results whose validation error was computed (a number, NaN or
// infinity): the variants judged before a Stop, less those that failed.
int computed_variants(const std::vector<wexal::AnalyseInfo>& results);

// "Stopped: <computed> of <total> variants computed; the best of those are
// shown."
std::string StoppedComputeText(int computed, int total);

// With a validation set of 0 every validation error is not a number.
std::string UnrankedText();

// Whether a Stop cut the analysis short: some variant was never judged.
// A Stop that came once every variant was judged leaves a whole run.
bool StoppedShort(bool stopped, std::size_t judged, std::size_t variants);

// What the status line says as a computation with these results ends: the
// Stop's words when it cut the analysis short, then the unranked words
// with no validation values; empty for a whole, ranked run.
std::string ComputeEndText(bool stopped, std::size_t judged, const std::vector<wexal::AnalyseInfo>& results,
                           int validation);
