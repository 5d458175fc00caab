#include "app/tsframe_main.h"

#include <fstream>
#include <iostream>
#include <locale>
#include <vector>

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "app/batch_run.h"
#include "app/file_choice.h"
#include "app/run_state.h"
#include "app/user_message.h"

void TSFrameMain::BatchProcess()
{
    // The running analyser is never discarded: a batch waits for its end.
    if (RefuseWhileRunning(*this))
        return;
    wxArrayString paths;
    if (!ChooseFiles(this, "Open files", wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE | wxFD_CHANGE_DIR,
                     paths))
        return;
    // The dialog made their folder the working directory; the reports and
    // "stats.txt" go there.
    std::vector<std::string> names;
    for (const wxString& path : paths)
        names.push_back(std::string(wxFileName(path).GetFullName().fn_str()));

    LoadSettings();
    // The batch's files are all analysed with the settings it started with.
    // Taking them discards the results on screen, as the batch does: the
    // chart, the grid and the panes keep what they show, and no redraw or
    // save reads them again.
    TakeRunSettings();
    SetStatusText(wxEmptyString);
    BatchSummary summary;
    summary.chosen = names.size();
    std::ofstream stats("stats.txt", std::ios::out | std::ios::trunc);
    stats.imbue(std::locale::classic());
    if (stats) {
        summary.statsPath = std::string(wxFileName(wxGetCwd(), "stats.txt").GetFullPath().fn_str());
    } else {
        std::clog << "cannot create stats.txt\n";
        summary.failures.push_back({"stats.txt", "cannot create the statistics file"});
    }
    startComputation();
    batchRunning = true;
    // The analyser of the file in progress: the batch's alone, never the
    // results on screen.
    std::unique_ptr<wexal::DataAnalyzer> fileAnalyzer;
    for (const std::string& f : names) {
        fileName = f;
        // The progress and its estimate are the file's own.
        ClearProgress();
        stopWatch.Start(0);
        progress.restart(0);
        SetStatusText(wxString::FromUTF8(BatchFileText(summary.done + 1, names.size(), f)));
        auto fresh = [this, &fileAnalyzer]() -> wexal::DataAnalyzer& {
            fileAnalyzer.reset();
            fileAnalyzer.reset(new wexal::DataAnalyzer(runSettings.get(), 12));
            return *fileAnalyzer;
        };
        batchReport = ReportState{"", summary.done + 1, names.size(), 0, 0};
        const auto reportProgress = [this, &f](std::size_t done, std::size_t entries) {
            const bool first = batchReport.file.empty();
            if (first) {
                // The report's progress and estimate are its own too.
                batchReport.file = f;
                stopWatch.Start(0);
                progress.restart(0);
            }
            batchReport.done = done;
            batchReport.entries = entries;
            const long now = stopWatch.Time();
            // Its first record says at once what the batch does now.
            if (progress.variantDone(now, static_cast<int>(done) - 1, static_cast<int>(entries)) || first) {
                const bool grew =
                    ShowProgress(static_cast<int>(done) - 1, static_cast<int>(entries), now, false);
                SetStatusText(
                    wxString::FromUTF8(ReportStatusText(batchReport, StopRequested(), closeAfterRun)));
                if (!grew)
                    Update();
            }
            // The window stays alive: a Stop or a close is taken at once,
            // and the batch ends after this report.
            runSettings->watchGUI();
        };
        const bool analysed = AnalyseBatchFile(fresh, f, stats, std::clog, summary.failures, reportProgress);
        batchReport = ReportState();
        if (analysed)
            summary.analysed.push_back(f);
        ++summary.done;
        summary.lastFile = f;
        // The note comes from the analyser's own reading of the file; the
        // batch lists the files not read to their end, and those that may be
        // of another format.
        if (fileAnalyzer && fileAnalyzer->fileRead)
            AddReadingNote(summary, f, fileAnalyzer->fileReading);
        if (StopRequested() && fileAnalyzer) {
            summary.stoppedInPart = StoppedInPart(*fileAnalyzer);
            ShowStoppedCount(*fileAnalyzer);
        }
        std::clog.flush();
        runSettings->turnEventLoop();
        if (StopRequested()) {
            summary.stopped = true;
            break;
        }
    }
    fileAnalyzer.reset();
    batchRunning = false;
    endComputation();
    stats.close();
    if (closeAfterRun) {
        QuitProc();
        return;
    }
    SetStatusText(wxString::FromUTF8(BatchStatusText(summary)));
    const std::string closing = BatchClosingText(summary);
    if (!closing.empty())
        ShowWarning(this, wxString::FromUTF8(closing));
}
