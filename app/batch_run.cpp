/*
 * Runs one file of a batch without a window and words how a batch ended. AnalyseBatchFile takes a
 * fresh analyser through analysis, report and statistics, and turns each exception into a log line
 * and a BatchFailure through Fail. BatchSummary gathers what the caller records as files run, and
 * AddReadingNote sorts reading notes into it. BatchClosingText and BatchStatusText turn the
 * summary into the closing box and the final status line; both open with StopSentence when
 * StoppedEarly holds. BatchFileText and ReportStatusText give the status lines while a batch runs.
 */
#include "app/batch_run.h"

#include <exception>
#include <fstream>
#include <sstream>

#include "app/file_text.h"
#include "app/serie_file_note.h"
#include "forecast/serie_file.h"
#include "fuzzy/syntax_error.h"

namespace
{

void Fail(std::vector<BatchFailure>& failures, std::ostream& log, const std::string& f,
          const std::string& reason)
{
    // The log gets the reason unchanged and is flushed at once, so the line is there even if the
    // batch ends soon after; only the failure entry's reason goes through FileTextUtf8.
    log << "cannot analyse " << f << ": " << reason << "\n";
    log.flush();
    // A reason may hold the series' name as its file wrote it; the box that
    // lists the failures shows it.
    failures.push_back({f, FileTextUtf8(reason)});
}

} // namespace

bool AnalyseBatchFile(const std::function<wexal::DataAnalyzer&()>& freshAnalyzer, const std::string& f,
                      std::ostream& stats, std::ostream& log, std::vector<BatchFailure>& failures,
                      const wexal::ReportProgress& reportProgress)
{
    try {
        // The analyser is made inside the try, so a construction that throws counts as a failure
        // of this file.
        wexal::DataAnalyzer& analyzer = freshAnalyzer();
        analyzer.analyze(f);
        const std::string reportPath = f + ".out";
        std::ofstream report(reportPath, std::ios::out | std::ios::trunc);
        // A report file that cannot be opened adds a failure entry but does not make the call
        // return false: the statistics line still follows.
        if (report)
            analyzer.report(report, reportProgress);
        else {
            log << "cannot create " << reportPath << "\n";
            failures.push_back({reportPath, "cannot create the report file"});
        }
        // The line goes out only once everything of this file has worked, so
        // that a failure leaves no line for it.
        std::ostringstream line;
        // The buffer takes stats' locale, so numbers come out as they would if written to stats
        // directly.
        line.imbue(stats.getloc());
        analyzer.writeStats(line);
        // This can still throw after writeStats has filled the buffer; because stats receives the
        // line only afterwards, such a failure leaves no statistics line.
        analyzer.writeBestPrediction(log);
        stats << line.str();
        stats.flush();
        return true;
    } catch (ESyntax* e) {
        const std::string reason = e->m_message ? e->m_message : "syntax error";
        delete e;
        Fail(failures, log, f, reason);
    } catch (const wexal::SerieFileUnreadable& e) {
        Fail(failures, log, f, UnreadableFileReason(e.reason()));
    } catch (const std::exception& e) {
        Fail(failures, log, f, e.what());
    } catch (...) {
        Fail(failures, log, f, "unknown error");
    }
    return false;
}

std::string BatchFailureText(const std::vector<BatchFailure>& failures)
{
    // Gives, for example, "These files of the batch failed:\n\na.txt: cannot create the report
    // file", with one line per entry in failures order.
    std::string text = "These files of the batch failed:\n";
    for (const BatchFailure& b : failures)
        text += "\n" + b.file + ": " + b.reason;
    return text;
}

namespace
{

// Files(1) is "1 file"; Files(0) is "0 files".
std::string Files(std::size_t n) { return n == 1 ? "1 file" : std::to_string(n) + " files"; }

// The names, the first few of them when there are many.
std::string Named(const std::vector<std::string>& names)
{
    // With names a, b, c, d and e the text is "a, b, c and 2 more"; with exactly three names no
    // count is added.
    const std::size_t kNamed = 3;
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < kNamed; ++i)
        text += (i ? ", " : "") + names[i];
    if (names.size() > kNamed)
        text += " and " + std::to_string(names.size() - kNamed) + " more";
    return text;
}

std::string StopSentence(const BatchSummary& s)
{
    // With chosen 5, done 2 and lastFile b.txt this gives "The batch was stopped after file 2 of 5
    // (b.txt): 3 files were not analysed."; with done equal to chosen it ends with ".". left is
    // unsigned, so done must not exceed chosen.
    std::string text = "The batch was stopped after file " + std::to_string(s.done) + " of " +
                       std::to_string(s.chosen) + " (" + s.lastFile + ")";
    if (s.stoppedInPart)
        text += ", which was analysed in part";
    const std::size_t left = s.chosen - s.done;
    text += left == 0 ? "." : ": " + Files(left) + (left == 1 ? " was" : " were") + " not analysed.";
    return text;
}

} // namespace

void AddReadingNote(BatchSummary& s, const std::string& f, const wexal::SerieFileReading& reading)
{
    const std::string note = ReadingNote(f, reading);
    // An empty note is dropped. A reading that stopped goes to notes, and a whole reading with a
    // note goes to formatNotes.
    if (!note.empty())
        (reading.stopped ? s.notes : s.formatNotes).push_back(note);
}

// A Stop that came after the last file, with that file analysed whole, does not count as early.
bool StoppedEarly(const BatchSummary& s) { return s.stopped && (s.done < s.chosen || s.stoppedInPart); }

std::string BatchClosingText(const BatchSummary& s)
{
    // Empty when there is nothing to list, whether or not a Stop came.
    if (s.failures.empty() && s.notes.empty() && s.formatNotes.empty())
        return "";
    std::string text = StoppedEarly(s) ? StopSentence(s) : "";
    // Each section after the first is set off by a blank line, so the text never starts with a
    // blank line.
    if (!s.failures.empty())
        text += (text.empty() ? "" : "\n\n") + BatchFailureText(s.failures);
    if (!s.notes.empty()) {
        text += (text.empty() ? "" : "\n\n") + std::string("These files were not read to their end:\n");
        for (const std::string& note : s.notes)
            text += "\n" + note;
    }
    if (!s.formatNotes.empty()) {
        text += (text.empty() ? "" : "\n\n") +
                std::string("These files were read to their end but may be in another format:\n");
        for (const std::string& note : s.formatNotes)
            text += "\n" + note;
        // The format hint comes once, after all the format notes.
        text += "\n\n" + SerieFileFormatHint();
    }
    return text;
}

std::string BatchStatusText(const BatchSummary& s)
{
    // For example, "Batch done: 2 of 3 files analysed (a.txt, c.txt); their statistics are in
    // /dir/stats.txt."
    std::string text = StoppedEarly(s) ? StopSentence(s) + " " : "Batch done: ";
    const std::size_t n = s.analysed.size();
    if (n == 0)
        text += s.chosen == 1 ? std::string("the file was not analysed")
                              : "none of the " + Files(s.chosen) + " was analysed";
    else if (n < s.chosen)
        text += std::to_string(n) + " of " + Files(s.chosen) + " analysed (" + Named(s.analysed) + ")";
    else
        text += Files(n) + " analysed (" + Named(s.analysed) + ")";
    if (s.statsPath.empty())
        return text + "; stats.txt could not be created.";
    return text + (n == 0 ? "; " + s.statsPath + " holds no line."
                          : "; their statistics are in " + s.statsPath + ".");
}

std::string BatchFileText(std::size_t index, std::size_t count, const std::string& file)
{
    return "Batch, file " + std::to_string(index) + " of " + std::to_string(count) + ": analysing " + file +
           ".";
}

std::string ReportStatusText(const ReportState& r, bool stopping, bool closing)
{
    const std::string written = std::to_string(r.done) + " of " + std::to_string(r.entries) + " entries";
    // Closing takes precedence over stopping when both were asked for.
    if (closing || stopping)
        return std::string(closing ? "Closing" : "Stopping") + ": the batch ends once the report of " +
               r.file + " is written (" + written + ").";
    return "Writing the report of " + r.file + ": " + written + " (file " + std::to_string(r.index) + " of " +
           std::to_string(r.count) + ").";
}
