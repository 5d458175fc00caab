#pragma once
// The window-free road of one file of a batch, and the text that lists the
// files that failed or were read only in part.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "forecast/data_analyzer.h"

struct BatchFailure {
    std::string file;
    std::string reason;
};

// Analyses the series file f with the analyser that freshAnalyzer makes (its
// construction counts as part of the file's road; its analysis writes
// f + "_best.txt"), writes its report to f + ".out", its statistics line to
// stats and its best forecast to log. A file that cannot be analysed gets the
// log line "cannot analyse <f>: <message>", no statistics line, and an entry
// in failures; so does a report file that cannot be created, whose series
// still gets its statistics line. Returns whether the file was analysed.
bool AnalyseBatchFile(const std::function<wexal::DataAnalyzer&()>& freshAnalyzer, const std::string& f,
                      std::ostream& stats, std::ostream& log, std::vector<BatchFailure>& failures);

// The message that ends a batch with failures: one line per failed file.
std::string BatchFailureText(const std::vector<BatchFailure>& failures);

// The message that ends a batch: its failures, and the notes of the files
// that were not read to their end (ReadingNote); empty when there is neither.
std::string BatchClosingText(const std::vector<BatchFailure>& failures,
                             const std::vector<std::string>& notes);
