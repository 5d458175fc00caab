#include "app/batch_run.h"

#include <exception>
#include <fstream>
#include <sstream>

#include "fuzzy/syntax_error.h"

namespace
{

void Fail(std::vector<BatchFailure>& failures, std::ostream& log, const std::string& f,
          const std::string& reason)
{
    log << "cannot analyse " << f << ": " << reason << "\n";
    log.flush();
    failures.push_back({f, reason});
}

} // namespace

bool AnalyseBatchFile(const std::function<wexal::DataAnalyzer&()>& freshAnalyzer, const std::string& f,
                      std::ostream& stats, std::ostream& log, std::vector<BatchFailure>& failures)
{
    try {
        wexal::DataAnalyzer& analyzer = freshAnalyzer();
        analyzer.analyze(f);
        const std::string reportPath = f + ".out";
        std::ofstream report(reportPath, std::ios::out | std::ios::trunc);
        if (report)
            analyzer.report(report);
        else {
            log << "cannot create " << reportPath << "\n";
            failures.push_back({reportPath, "cannot create the report file"});
        }
        // The line goes out only once everything of this file has worked, so
        // that a failure leaves no line for it.
        std::ostringstream line;
        line.imbue(stats.getloc());
        analyzer.writeStats(line);
        analyzer.writeBestPrediction(log);
        stats << line.str();
        stats.flush();
        return true;
    } catch (ESyntax* e) {
        const std::string reason = e->m_message ? e->m_message : "syntax error";
        delete e;
        Fail(failures, log, f, reason);
    } catch (const std::exception& e) {
        Fail(failures, log, f, e.what());
    } catch (...) {
        Fail(failures, log, f, "unknown error");
    }
    return false;
}

std::string BatchFailureText(const std::vector<BatchFailure>& failures)
{
    std::string text = "These files of the batch failed:\n";
    for (const BatchFailure& b : failures)
        text += "\n" + b.file + ": " + b.reason;
    return text;
}

std::string BatchClosingText(const std::vector<BatchFailure>& failures, const std::vector<std::string>& notes)
{
    std::string text = failures.empty() ? "" : BatchFailureText(failures);
    if (notes.empty())
        return text;
    if (!text.empty())
        text += "\n\n";
    text += "These files were not read to their end:\n";
    for (const std::string& note : notes)
        text += "\n" + note;
    return text;
}
