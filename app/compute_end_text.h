#pragma once
// What the status line says when a computation ends with results that are
// not what a whole, ranked run gives: a Stop cut it short, or there were no
// validation values to rank the variants by.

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
