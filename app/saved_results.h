#pragma once
// The texts of the three files that "Save all" and "Save Selected" write: the
// report N (numbers with '.'), N + "_plain.txt" and N + "_table.txt" (numbers
// with ','). Plain data in, text out, so the exact bytes can be tested without
// a window.

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "forecast/analyse_info.h"

struct SavedPoint {
    double x;
    double y;
};

// One saved variant: its information and the points of its curves as the
// chart shows them. A curve the chart does not have leaves its list empty.
struct SavedVariant {
    int number = 0; // written after "Prediction No.:" or "selected prediction No.:"
    std::string name;
    double validationError = wexal::notComputed;
    double testingError = wexal::notComputed;
    std::string description;
    std::vector<SavedPoint> curve;
    std::vector<SavedPoint> trendCycle;
};

// The information of one result; a description that throws is left empty.
SavedVariant DescribeSavedVariant(wexal::AnalyseInfo& info, int number);

// "Save all": every drawn variant, in drawing order.
void WriteAllReport(std::ostream& out, const std::string& serieName,
                    const std::vector<SavedVariant>& variants, bool showTrendCycle);
void WriteAllPlain(std::ostream& out, const std::string& serieName,
                   const std::vector<SavedVariant>& variants);
void WriteAllTable(std::ostream& out, const std::string& serieName,
                   const std::vector<SavedVariant>& variants);

// "Save Selected": one variant, nothing after its last value.
void WriteSelectedReport(std::ostream& out, const std::string& serieName, const SavedVariant& variant,
                         bool showTrendCycle);
void WriteSelectedPlain(std::ostream& out, const std::string& serieName, const SavedVariant& variant);
void WriteSelectedTable(std::ostream& out, const std::string& serieName, const SavedVariant& variant);

// Writes the three files named from N (N, N + "_plain.txt", N + "_table.txt"),
// each in its own number format, overwriting what is there. A file that
// cannot be created or written is skipped; its path is returned so that the
// caller can say so, and the other files are still written.
std::vector<std::string> WriteSavedFiles(const std::string& N, const std::string& serieName,
                                         const std::vector<SavedVariant>& variants, bool selected,
                                         bool showTrendCycle);

// What the status line says once the files named from N were written, all
// but those in failed: the first file written, and, when they hold no
// variant (none was drawn), that they hold no values; empty when none was
// written.
std::string SavedFilesText(const std::string& N, const std::vector<std::string>& failed,
                           std::size_t variants);
