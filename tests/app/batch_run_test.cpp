// The road of one batch file: its outputs, and a file that fails without
// ending the batch.

#include "app/batch_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <locale>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/serie_file_note.h"
#include "tests/forecast/window_defaults.h"
#include "tests/support/stream_capture.h"
#include "tests/support/temp_folder.h"

namespace
{

namespace fs = std::filesystem;

// Few variants, so that an analysis takes a moment.
void SmallSettings(wexal::Settings& s)
{
    // The window defaults come first; the lines after them narrow the search, so only a few
    // variants are built.
    forecast_test::apply_window_defaults(s);
    s.useIndepLing = false;
    s.maxValues = 1;
    s.maxDiffs = 1;
    s.maxDiffs2 = 0;
    s.minDimension = 1;
    s.maxDimension = 2;
    s.maxFreeSeasons = 1;
    s.useMultiplicative = false;
}

// The airline passengers twice, once only their first eight years under a
// name of their own, and an empty file.
struct BatchFolder : TempFolder {
    BatchFolder() : TempFolder("kelvaro-batch")
    {
        // KELVARO_TEST_DATA must name the folder that holds the test series.
        fs::copy_file(std::string(KELVARO_TEST_DATA) + "/airpassengers.txt", path() / "air.txt");
        write("empty.txt", "");
        std::ifstream in(std::string(KELVARO_TEST_DATA) + "/airpassengers.txt");
        std::ofstream out(path() / "short.dat");
        std::string line;
        // The first two lines of the source are dropped, and the name line "Short" is written
        // instead, followed by at most 96 data lines.
        std::getline(in, line);
        std::getline(in, line);
        out << "Short\n";
        for (int i = 0; i < 96 && std::getline(in, line); ++i)
            out << line << "\n";
    }
};

// Keeps the engine's progress lines out of the test's output.
struct QuietStreams {
    // Both streams stay captured for the test's lifetime and are restored when the members are
    // destroyed.
    StreamCapture log{std::clog};
    StreamCapture out{std::cout};
};

// One analyser per file, as the window makes them.
struct Fresh {
    // Copies of a Fresh share held through the shared_ptr, so the test can still reach the last
    // analyser even when AnalyseBatchFile works on a copy. Each call destroys the previous
    // analyser and builds a new one on the same settings.
    explicit Fresh(wexal::Settings& s) : settings(&s) {}
    wexal::DataAnalyzer& operator()() const
    {
        held->reset(new wexal::DataAnalyzer(settings, 12));
        return **held;
    }
    wexal::Settings* settings;
    std::shared_ptr<std::unique_ptr<wexal::DataAnalyzer>> held =
        std::make_shared<std::unique_ptr<wexal::DataAnalyzer>>();
};

// Settings the analyser cannot build its variant list from.
struct Refused {
    // Throws before any analyser exists, so the file fails with this message as its reason.
    wexal::DataAnalyzer& operator()() const { throw std::invalid_argument("bad settings"); }
};

} // namespace

TEST(BatchRun, AnAnalyserThatCannotBeBuiltFailsTheFile)
{
    QuietStreams quiet;
    std::ostringstream stats, log;
    std::vector<BatchFailure> failures;
    // A file that fails returns false, and the exception's message becomes both the log line and
    // the recorded reason.
    EXPECT_FALSE(AnalyseBatchFile(Refused(), "a.txt", stats, log, failures));
    EXPECT_EQ(log.str(), "cannot analyse a.txt: bad settings\n");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].reason, "bad settings");
}

TEST(BatchRun, TwoSeriesAndAnEmptyFile)
{
    // Expects the two series to produce their _best.txt and .out files and one stats line each,
    // and the empty file to produce none of these and one failure with "No serie data".
    BatchFolder folder;
    QuietStreams quiet;
    forecast_test::QuietSettings settings;
    SmallSettings(settings);
    std::ostringstream stats, log;
    // With the classic locale the stats use a decimal point, which the check for the absence of
    // ',' relies on.
    stats.imbue(std::locale::classic());
    std::vector<BatchFailure> failures;
    const struct {
        const char* name;
        bool analysed;
    } files[] = {{"air.txt", true}, {"empty.txt", false}, {"short.dat", true}};
    for (const auto& f : files) {
        const std::string path = (folder.path() / f.name).string();
        // A fresh analyser is built for each file.
        EXPECT_EQ(AnalyseBatchFile(Fresh(settings), path, stats, log, failures), f.analysed) << f.name;
        EXPECT_EQ(fs::exists(path + "_best.txt"), f.analysed) << f.name;
        EXPECT_EQ(fs::exists(path + ".out"), f.analysed) << f.name;
    }
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].file, (folder.path() / "empty.txt").string());
    EXPECT_EQ(failures[0].reason, "No serie data");

    std::istringstream lines(stats.str());
    std::string first, second, extra;
    ASSERT_TRUE(std::getline(lines, first));
    ASSERT_TRUE(std::getline(lines, second));
    // Exactly two lines: the empty file adds nothing to the stats.
    EXPECT_FALSE(std::getline(lines, extra));
    // Each stats line starts with the series name read from the file, not the file name.
    EXPECT_EQ(first.rfind("AirPassengers: ", 0), 0u) << first;
    EXPECT_EQ(second.rfind("Short: ", 0), 0u) << second;
    EXPECT_NE(first.find("(validation)"), std::string::npos);
    EXPECT_EQ(first.find(','), std::string::npos) << "stats use '.'";

    const std::string logText = log.str();
    EXPECT_NE(logText.find("cannot analyse " + (folder.path() / "empty.txt").string() + ": No serie data\n"),
              std::string::npos);
    // The forecasts of the log carry the decimal comma: 144 + 18 values.
    const std::size_t at = logText.find("Short: ");
    ASSERT_NE(at, std::string::npos);
    // Takes the log line that starts at "Short: ", up to its line end.
    const std::string forecast = logText.substr(at, logText.find('\n', at) - at);
    EXPECT_NE(forecast.find(','), std::string::npos) << forecast;
    // The report starts with the series' name line.
    EXPECT_EQ(TempFolder::read(folder.file("air.txt.out")).rfind("Serie: AirPassengers\n", 0), 0u);
}

TEST(BatchRun, AReportThatCannotBeCreatedIsListedAndTheStatsLineStays)
{
    BatchFolder folder;
    QuietStreams quiet;
    forecast_test::QuietSettings settings;
    SmallSettings(settings);
    const std::string path = (folder.path() / "short.dat").string();
    // A directory at the report's path makes creating the report fail.
    fs::create_directory(path + ".out");
    std::ostringstream stats, log;
    std::vector<BatchFailure> failures;
    // The analysis still counts as done: the function returns true and the stats line stays, while
    // the report path is listed as a failure.
    EXPECT_TRUE(AnalyseBatchFile(Fresh(settings), path, stats, log, failures));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].file, path + ".out");
    EXPECT_EQ(stats.str().rfind("Short: ", 0), 0u);
    EXPECT_EQ(BatchFailureText(failures),
              "These files of the batch failed:\n\n" + path + ".out: cannot create the report file");
}

TEST(BatchRun, AFileThatCannotBeReadFailsWithTheSystemsReason)
{
    BatchFolder folder;
    // A directory named like a data file cannot be read as one.
    fs::create_directory(folder.path() / "folder.txt");
    QuietStreams quiet;
    forecast_test::QuietSettings settings;
    SmallSettings(settings);
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {{"/nonexistent/kelvaro/none.txt", "cannot be read (No such file or directory)"},
                 {folder.file("folder.txt"), "cannot be read (Is a directory)"}};
    for (const auto& c : cases) {
        std::ostringstream stats, log;
        std::vector<BatchFailure> failures;
        EXPECT_FALSE(AnalyseBatchFile(Fresh(settings), c.path, stats, log, failures));
        // A file that cannot be read writes nothing to the stats.
        EXPECT_TRUE(stats.str().empty());
        EXPECT_EQ(log.str(), "cannot analyse " + c.path + ": " + c.reason + "\n");
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(BatchFailureText(failures),
                  "These files of the batch failed:\n\n" + c.path + ": " + c.reason);
    }
}

TEST(BatchRun, AReasonInLatin1IsListedInUtf8AndLoggedAsItCame)
{
    // What the analysis throws may hold a series' name as its file wrote it.
    struct Throws {
        wexal::DataAnalyzer& operator()() const
        {
            // The name holds the single byte \xe1, which is not valid UTF-8 on its own.
            throw std::runtime_error("No variant could be computed on the series \"N\xe1zev\"");
        }
    };
    QuietStreams quiet;
    std::ostringstream stats, log;
    std::vector<BatchFailure> failures;
    EXPECT_FALSE(AnalyseBatchFile(Throws(), "a.txt", stats, log, failures));
    // The log keeps the bytes exactly as they were thrown.
    EXPECT_EQ(log.str(), "cannot analyse a.txt: No variant could be computed on the series \"N\xe1zev\"\n");
    ASSERT_EQ(failures.size(), 1u);
    // The failure list holds the same byte converted to its two-byte UTF-8 form \xc3\xa1.
    EXPECT_EQ(failures[0].reason, "No variant could be computed on the series \"N\xc3\xa1zev\"");
}

TEST(BatchRun, ASeriesNamedInLatin1KeepsItsBytesInEveryFile)
{
    BatchFolder folder;
    fs::copy_file(std::string(KELVARO_TEST_DATA) + "/latin1.txt", folder.path() / "latin1.txt");
    QuietStreams quiet;
    forecast_test::QuietSettings settings;
    SmallSettings(settings);
    std::ostringstream stats, log;
    std::vector<BatchFailure> failures;
    const std::string path = folder.file("latin1.txt");
    // The name read from latin1.txt must keep its raw byte in the stats, in the .out report and in
    // the _best.txt file alike.
    ASSERT_TRUE(AnalyseBatchFile(Fresh(settings), path, stats, log, failures));
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(stats.str().rfind("N\xe1zev: ", 0), 0u) << stats.str();
    EXPECT_EQ(TempFolder::read(path + ".out").rfind("Serie: N\xe1zev\n", 0), 0u);
    EXPECT_EQ(TempFolder::read(path + "_best.txt").rfind("N\xe1zev: \n", 0), 0u);
}

// Fixes every field except failures and notes, so the closing text can vary only in those two.
BatchSummary Summary(const std::vector<BatchFailure>& failures, const std::vector<std::string>& notes)
{
    BatchSummary s;
    s.chosen = s.done = 3;
    s.analysed = {"x.txt", "y.txt"};
    s.lastFile = "b.txt";
    s.statsPath = "/d/stats.txt";
    s.failures = failures;
    s.notes = notes;
    return s;
}

TEST(BatchRun, TheClosingTextListsFailuresThenNotes)
{
    const std::vector<BatchFailure> none, failed = {{"a.txt", "No serie data"}};
    const std::vector<std::string> noNotes, notes = {"Only 1 value was read from \"b.txt\".", "N2."};
    // With neither failures nor notes the closing text is empty; with failures only, it equals
    // BatchFailureText.
    EXPECT_EQ(BatchClosingText(Summary(none, noNotes)), "");
    EXPECT_EQ(BatchClosingText(Summary(failed, noNotes)), BatchFailureText(failed));
    EXPECT_EQ(BatchClosingText(Summary(none, notes)),
              "These files were not read to their end:\n\nOnly 1 value was read from \"b.txt\".\nN2.");
    // Failures come first, then notes, separated by a blank line.
    EXPECT_EQ(BatchClosingText(Summary(failed, notes)),
              "These files of the batch failed:\n\na.txt: No serie data\n\n"
              "These files were not read to their end:\n\n"
              "Only 1 value was read from \"b.txt\".\nN2.");
}

TEST(BatchRun, AFileOfAnotherFormatIsNamedUnderAHeadingOfItsOwn)
{
    // whole is read to its end, inPart stops at a line, csv reads to its end but has a mixed line,
    // and csvInPart has both.
    wexal::SerieFileReading whole, inPart, csv, csvInPart;
    whole.values = inPart.values = 144;
    inPart.stopped = true;
    inPart.line = 146;
    inPart.text = "12.5";
    inPart.at = 2;
    csv.values = 288;
    csv.mixedLine = 2;
    csv.mixedText = "1949-01,112";
    csv.mixedNumbers = {1949, -1.112};
    csvInPart = csv;
    csvInPart.stopped = true;
    csvInPart.line = 90;
    csvInPart.text = "x";

    BatchSummary s = Summary({}, {});
    // whole adds no note, csv adds a format note only, and the two readings that stopped add
    // ordinary notes.
    for (const auto& [file, reading] : {std::pair{"whole.txt", whole}, std::pair{"csv.txt", csv},
                                        std::pair{"part.txt", inPart}, std::pair{"both.txt", csvInPart}})
        AddReadingNote(s, file, reading);
    // A file read in part has its note among those, whatever else it says.
    EXPECT_EQ(s.notes, (std::vector<std::string>{ReadingNote("part.txt", inPart),
                                                 ReadingNote("both.txt", csvInPart)}));
    EXPECT_EQ(s.formatNotes, std::vector<std::string>{ReadingNote("csv.txt", csv)});
    ASSERT_NE(s.formatNotes[0].find("\"csv.txt\" may be in another format"), std::string::npos);

    // The format part ends with the format hint, after a blank line.
    const std::string formatPart = "These files were read to their end but may be in another format:\n\n" +
                                   s.formatNotes[0] + "\n\n" + SerieFileFormatHint();
    EXPECT_EQ(BatchClosingText(s), "These files were not read to their end:\n\n" + s.notes[0] + "\n" +
                                       s.notes[1] + "\n\n" + formatPart);
    // With the notes removed, the format part stands alone; once a failure is added, it goes
    // before the format part.
    s.notes.clear();
    EXPECT_EQ(BatchClosingText(s), formatPart);
    s.failures = {{"a.txt", "No serie data"}};
    EXPECT_EQ(BatchClosingText(s),
              "These files of the batch failed:\n\na.txt: No serie data\n\n" + formatPart);
}

TEST(BatchRun, TheClosingWordsNameAStopAndTheStatusLineSaysHowTheBatchEnded)
{
    // The count of files not analysed is chosen minus done: 5 − 2 = 3.
    const std::string stop2of5 =
        "The batch was stopped after file 2 of 5 (b.txt): 3 files were not analysed.";
    const struct {
        const char* what;
        std::size_t chosen, done;
        std::vector<std::string> analysed;
        bool stopped, inPart;
        std::string statsPath;
        std::vector<std::string> notes;
        std::string box, status;
    } cases[] = {
        {"clean",
         3,
         3,
         {"a.txt", "b.txt", "c.txt"},
         false,
         false,
         "/d/stats.txt",
         {},
         "",
         "Batch done: 3 files analysed (a.txt, b.txt, c.txt); their statistics are in /d/stats.txt."},
        {"many files are named in part",
         5,
         5,
         {"a", "b", "c", "d", "e"},
         false,
         false,
         "/d/stats.txt",
         {},
         "",
         "Batch done: 5 files analysed (a, b, c and 2 more); their statistics are in /d/stats.txt."},
        {"one of two failed",
         2,
         2,
         {"a.txt"},
         false,
         false,
         "/d/stats.txt",
         {},
         "",
         "Batch done: 1 of 2 files analysed (a.txt); their statistics are in /d/stats.txt."},
        {"a stop with a reading note",
         5,
         2,
         {"a.txt", "b.txt"},
         true,
         false,
         "/d/stats.txt",
         {"Only 3 values."},
         stop2of5 + "\n\nThese files were not read to their end:\n\nOnly 3 values.",
         stop2of5 + " 2 of 5 files analysed (a.txt, b.txt); their statistics are in /d/stats.txt."},
        {"a stop that cut the file short",
         5,
         2,
         {"a.txt", "b.txt"},
         true,
         true,
         "/d/stats.txt",
         {},
         "",
         "The batch was stopped after file 2 of 5 (b.txt), which was analysed in part: 3 files were not "
         "analysed. 2 of 5 files analysed (a.txt, b.txt); their statistics are in /d/stats.txt."},
        {"one file left",
         2,
         1,
         {"a.txt"},
         true,
         false,
         "/d/stats.txt",
         {},
         "",
         "The batch was stopped after file 1 of 2 (b.txt): 1 file was not analysed. 1 of 2 files analysed "
         "(a.txt); their statistics are in /d/stats.txt."},
        {"a stop seen after the last file changes nothing",
         2,
         2,
         {"a.txt", "b.txt"},
         true,
         false,
         "/d/stats.txt",
         {},
         "",
         "Batch done: 2 files analysed (a.txt, b.txt); their statistics are in /d/stats.txt."},
        {"nothing analysed",
         3,
         3,
         {},
         false,
         false,
         "/d/stats.txt",
         {},
         "",
         "Batch done: none of the 3 files was analysed; /d/stats.txt holds no line."},
        {"the one file failed",
         1,
         1,
         {},
         false,
         false,
         "/d/stats.txt",
         {},
         "",
         "Batch done: the file was not analysed; /d/stats.txt holds no line."},
        {"no statistics file",
         1,
         1,
         {"a.txt"},
         false,
         false,
         "",
         {},
         "",
         "Batch done: 1 file analysed (a.txt); stats.txt could not be created."},
    };
    // Each case sets one summary and checks both texts. A box appears only when there are notes.
    // At most three analysed names are listed, then "and N more". A stop with done equal to chosen
    // reads as a normal end. An empty statsPath says that stats.txt could not be created.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BatchSummary s;
        s.chosen = c.chosen;
        s.done = c.done;
        s.analysed = c.analysed;
        s.stopped = c.stopped;
        s.stoppedInPart = c.inPart;
        s.lastFile = "b.txt";
        s.statsPath = c.statsPath;
        s.notes = c.notes;
        EXPECT_EQ(BatchClosingText(s), c.box);
        EXPECT_EQ(BatchStatusText(s), c.status);
    }
}

// The window shows how far a report is: it hears of each record of it.
TEST(BatchRun, TheReportTellsItsProgress)
{
    BatchFolder folder;
    QuietStreams quiet;
    forecast_test::QuietSettings settings;
    SmallSettings(settings);
    const std::string path = (folder.path() / "short.dat").string();
    std::ostringstream stats, log;
    std::vector<BatchFailure> failures;
    Fresh fresh(settings);
    std::vector<std::size_t> done;
    std::size_t entries = 0;
    // The callback gets the number of records done and the total. The test expects one call per
    // variant, counting 1, 2, … up to the total, with that total equal to the size of
    // globalResults.
    EXPECT_TRUE(AnalyseBatchFile(fresh, path, stats, log, failures, [&](std::size_t d, std::size_t n) {
        done.push_back(d);
        entries = n;
    }));
    // fresh was passed as an lvalue, and its shared held gives access to the analyser that ran.
    const std::size_t variants = (*fresh.held)->globalResults.size();
    ASSERT_GT(variants, 1u);
    EXPECT_EQ(entries, variants);
    ASSERT_EQ(done.size(), variants);
    for (std::size_t i = 0; i < done.size(); ++i)
        EXPECT_EQ(done[i], i + 1);
    const std::string report = TempFolder::read(path + ".out");
    std::size_t records = 0;
    // Each search starts one character past the last match, so every "validation error: " record
    // is counted once.
    for (std::size_t at = report.find("validation error: "); at != std::string::npos;
         at = report.find("validation error: ", at + 1))
        ++records;
    EXPECT_EQ(records, variants);
}

TEST(BatchRun, TheStatusLineNamesTheFileInProgressAndWhatTheBatchDoesWithIt)
{
    EXPECT_EQ(BatchFileText(2, 3, "b.txt"), "Batch, file 2 of 3: analysing b.txt.");
    // The fields give the file, its place 2 of 3, and 12000 of 25760 entries written, as the
    // expected texts show.
    const ReportState r{"b.txt", 2, 3, 12000, 25760};
    const struct {
        bool stopping, closing;
        std::string text;
    } cases[] = {
        {false, false, "Writing the report of b.txt: 12000 of 25760 entries (file 2 of 3)."},
        {true, false,
         "Stopping: the batch ends once the report of b.txt is written (12000 of 25760 entries)."},
        {true, true, "Closing: the batch ends once the report of b.txt is written (12000 of 25760 entries)."},
        {false, true,
         "Closing: the batch ends once the report of b.txt is written (12000 of 25760 entries)."},
    };
    // Closing takes precedence over stopping: when both are set the text says "Closing", stopping
    // alone says "Stopping", and neither gives the plain progress line.
    for (const auto& c : cases)
        EXPECT_EQ(ReportStatusText(r, c.stopping, c.closing), c.text) << c.stopping << c.closing;
}
