#pragma once
// The window-free road of one file of a batch, and the text that lists the
// files that failed or were read only in part.

#include <cstddef>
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
// reportProgress, when given, is called after each record of the report
// (wexal::DataAnalyzer::report), on the calling thread.
bool AnalyseBatchFile(const std::function<wexal::DataAnalyzer&()>& freshAnalyzer, const std::string& f,
                      std::ostream& stats, std::ostream& log, std::vector<BatchFailure>& failures,
                      const wexal::ReportProgress& reportProgress = nullptr);

// The message that ends a batch with failures: one line per failed file.
std::string BatchFailureText(const std::vector<BatchFailure>& failures);

// How a batch ended, for its closing words.
struct BatchSummary {
    std::size_t chosen = 0;            // the files chosen
    std::size_t done = 0;              // the files whose road ran, analysed or not
    std::vector<std::string> analysed; // the files analysed, in order
    bool stopped = false;              // a Stop ended it after file `done`
    bool stoppedInPart = false;        // ... and cut that file's analysis short
    std::string lastFile;              // file `done`
    std::string statsPath;             // "stats.txt" in full; empty when it could not be created
    std::vector<BatchFailure> failures;
    std::vector<std::string> notes; // of the files not read to their end (ReadingNote)
    // Of the files read to their end whose value texts look like lines of
    // another format ("1949-01,112"), as Open words them.
    std::vector<std::string> formatNotes;
};

// Keeps what the closing box says of file f, from the reading its analysis
// did: a file not read to its end among the notes, one read to its end
// that may be of another format among the format notes, nothing for one
// read whole.
void AddReadingNote(BatchSummary& s, const std::string& f, const wexal::SerieFileReading& reading);

// Whether a Stop left files of the batch out or cut one short.
bool StoppedEarly(const BatchSummary& s);

// The message box that ends a batch with failures, files not read to their
// end or files that may be of another format: a Stop that ended it, then
// its failures, the notes, and the format notes with the format of a series
// file; empty when there is none of these.
std::string BatchClosingText(const BatchSummary& s);

// The status line that ends every batch: how it ended, the files analysed
// and where their statistics are.
std::string BatchStatusText(const BatchSummary& s);

// The status line while the batch analyses file `index` (from 1) of
// `count`: "Batch, file 2 of 3: analysing b.txt."
std::string BatchFileText(std::size_t index, std::size_t count, const std::string& file);

// Where the batch's report of a file stands.
struct ReportState {
    std::string file;      // empty while no report is being written
    std::size_t index = 0; // the file's place in the batch, from 1
    std::size_t count = 0; // the files of the batch
    std::size_t done = 0;  // the entries written
    std::size_t entries = 0;
};

// The status line while a report is written: "Writing the report of b.txt:
// 12000 of 25760 entries (file 2 of 3)."; once a Stop or a close was asked
// for, which the batch takes after the report, "Stopping: the batch ends
// once the report of b.txt is written (12000 of 25760 entries)." or
// "Closing: ..." alike.
std::string ReportStatusText(const ReportState& r, bool stopping, bool closing);
