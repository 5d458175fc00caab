// The batch from the window: its files, the failure list, Stop in the
// middle, and what it leaves on screen.

#include "tests/app/main_frame_fixture.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/grid.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <streambuf>

#include "app/run_state.h"
#include "app/ts_prediction_app.h"

namespace
{

using frame_test::MainFrameTest;
using frame_test::ReadFile;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A log that runs each action once, when its text has been written to it.
class TriggerLog : public std::stringbuf
{
  public:
    TriggerLog(std::string trigger, std::function<void()> action)
    {
        Add(std::move(trigger), std::move(action));
    }
    void Add(std::string trigger, std::function<void()> action)
    {
        m_triggers.push_back({std::move(trigger), std::move(action)});
    }

  protected:
    int sync() override
    {
        Check();
        return 0;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        const std::streamsize written = std::stringbuf::xsputn(s, n);
        Check();
        return written;
    }
    int_type overflow(int_type c) override
    {
        const int_type r = std::stringbuf::overflow(c);
        Check();
        return r;
    }

  private:
    struct Trigger {
        std::string text;
        std::function<void()> action;
    };
    void Check()
    {
        for (Trigger& t : m_triggers)
            if (t.action && str().find(t.text) != std::string::npos) {
                auto action = std::move(t.action);
                t.action = nullptr;
                action();
            }
    }
    std::vector<Trigger> m_triggers;
};

class BatchWindowTest : public MainFrameTest
{
  protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        SmallSettings();
    }

    std::string Label() const { return frame->Button5->GetLabel().utf8_string(); }
};

TEST_F(BatchWindowTest, ThreeFilesOneOfThemEmpty)
{
    // A computation first: the batch leaves its chart as it is.
    Open(SeriesFile("shown.txt", "Shown", 144));
    frame->Compute();
    const int curves = plot->GetCurveCount();
    ASSERT_GT(curves, 1);

    const std::string air = SeriesFile("air.txt", "AirPassengers", 144);
    const std::string empty = folder.file("empty.txt");
    std::ofstream{empty};
    const std::string shortFile = SeriesFile("short.dat", "Short", 96);
    // Anywhere but the folder: the dialog moves the working directory there.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    files.queue.push_back({air, empty, shortFile});
    frame->BatchProcess();

    EXPECT_EQ(files.titles.back(), "Open files");
    EXPECT_EQ(files.styles.back(), wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE | wxFD_CHANGE_DIR);
    EXPECT_EQ(std::filesystem::current_path(), folder.path());
    const std::vector<std::string> stats = Lines(ReadFile(folder.file("stats.txt")));
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0].rfind("AirPassengers: ", 0), 0u) << stats[0];
    EXPECT_EQ(stats[1].rfind("Short: ", 0), 0u) << stats[1];
    const struct {
        const char* file;
        bool written;
    } outputs[] = {{"air.txt.out", true},        {"air.txt_best.txt", true}, {"short.dat.out", true},
                   {"short.dat_best.txt", true}, {"empty.txt.out", false},   {"empty.txt_best.txt", false}};
    for (const auto& o : outputs)
        EXPECT_EQ(std::filesystem::exists(folder.file(o.file)), o.written) << o.file;
    EXPECT_EQ(ReadFile(folder.file("short.dat.out")).rfind("Serie: Short\n", 0), 0u);

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].message, "These files of the batch failed:\n\nempty.txt: No serie data");
    const std::string log = engineLog.text();
    EXPECT_NE(log.find("cannot analyse empty.txt: No serie data\n"), std::string::npos);
    // The best forecasts in the log carry the decimal comma.
    const std::size_t at = log.find("Short: ");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(log.substr(at, log.find('\n', at) - at).find(','), std::string::npos);

    EXPECT_EQ(Label(), "Compute");
    EXPECT_FALSE(frame->StopRequested());
    EXPECT_FALSE(frame->analyzer);
    EXPECT_EQ(plot->GetCurveCount(), curves);
    // Nothing to save until the next computation.
    const std::size_t asked = files.titles.size();
    frame->SaveAll();
    EXPECT_EQ(files.titles.size(), asked);
}

TEST_F(BatchWindowTest, AFileThatCannotBeReadIsNamedWithWhyAndALatin1SeriesKeepsItsBytes)
{
    // Root reads a file of no permission: a folder cannot be read by anyone.
    const std::string unreadable = folder.file("noread.txt");
    std::filesystem::create_directory(unreadable);
    const std::string latin1 = folder.file("latin1.txt");
    std::filesystem::copy_file(std::string(KELVARO_TEST_DATA) + "/latin1.txt", latin1);
    files.queue.push_back({unreadable, latin1});
    frame->BatchProcess();

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].message,
              "These files of the batch failed:\n\nnoread.txt: cannot be read (Is a directory)");
    const std::vector<std::string> stats = Lines(ReadFile(folder.file("stats.txt")));
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0].rfind("N\xe1zev: ", 0), 0u) << stats[0];
    EXPECT_EQ(ReadFile(latin1 + ".out").rfind("Serie: N\xe1zev\n", 0), 0u);
}

// A click on the Compute button, now "Stop", as the toolkit queues it.
void QueueClick(wxButton* button)
{
    auto* event = new wxCommandEvent(wxEVT_BUTTON, button->GetId());
    event->SetEventObject(button);
    button->GetEventHandler()->QueueEvent(event);
}

TEST_F(BatchWindowTest, StopDuringTheSecondOfThreeFilesEndsTheBatchAfterIt)
{
    const std::string first = SeriesFile("first.txt", "First", 144);
    const std::string second = SeriesFile("second.txt", "Second", 120);
    const std::string third = SeriesFile("third.txt", "Third", 96);
    const struct {
        const char* when;
        // The log text at which "Stop" is pressed.
        const char* trigger;
        // Queued, it waits for the next turn of the event loop.
        bool queued;
        // Pressed before its variants, the second file is analysed in part.
        bool secondInPart;
    } cases[] = {
        {"pressed while the second file is read", "serie name: Second", false, true},
        // Its best forecast goes to the log after its analysis: the click
        // waits for the turn of the loop after the file.
        {"queued while the second file is written", "Second: ", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        TriggerLog trigger(c.trigger, [this, &c] {
            EXPECT_EQ(Label(), "Stop");
            if (c.queued)
                QueueClick(frame->Button5);
            else
                frame->Compute();
        });
        std::streambuf* before = std::clog.rdbuf(&trigger);
        files.queue.push_back({first, second, third});
        frame->BatchProcess();
        std::clog.rdbuf(before);

        const std::vector<std::string> stats = Lines(ReadFile(folder.file("stats.txt")));
        ASSERT_EQ(stats.size(), 2u);
        EXPECT_EQ(stats[1].rfind("Second: ", 0), 0u);
        EXPECT_EQ(trigger.str().find("serie name: Third"), std::string::npos);
        EXPECT_TRUE(std::filesystem::exists(folder.file("second.txt.out")));
        EXPECT_FALSE(std::filesystem::exists(folder.file("third.txt.out")));
        EXPECT_FALSE(std::filesystem::exists(folder.file("third.txt_best.txt")));
        // Partial results: the variants the stop came before keep -1.
        const std::string firstReport = ReadFile(folder.file("first.txt.out"));
        const std::string secondReport = ReadFile(folder.file("second.txt.out"));
        EXPECT_EQ(firstReport.find("validation error: -1,"), std::string::npos);
        EXPECT_EQ(secondReport.find("validation error: -1,") != std::string::npos, c.secondInPart);
        EXPECT_TRUE(dialogs.shown.empty());
        // The status line names the stop, where it came and what it left.
        EXPECT_EQ(Status(), std::string("The batch was stopped after file 2 of 3 (second.txt)") +
                                (c.secondInPart ? ", which was analysed in part" : "") +
                                ": 1 file was not analysed. 2 of 3 files analysed (first.txt, second.txt); "
                                "their statistics are in " +
                                folder.file("stats.txt") + ".");
        EXPECT_EQ(Label(), "Compute");
        EXPECT_FALSE(frame->StopRequested());
    }
}

TEST_F(BatchWindowTest, AStopOrACloseDuringAReportIsTakenAtOnceAndTheBatchEndsAfterThatReport)
{
    const std::string first = SeriesFile("first.txt", "First", 144);
    const std::string second = SeriesFile("second.txt", "Second", 120);
    const std::string third = SeriesFile("third.txt", "Third", 96);
    const struct {
        const char* what;
        bool close;
        std::string word;
    } cases[] = {
        {"a Stop", false, "Stopping: the batch ends once the report of second.txt is written (1 of "},
        {"a close", true, "Closing: the batch ends once the report of second.txt is written (1 of "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frame->closeAfterRun = false;
        // The second file's progress counts from its own start.
        wxStopWatch batch;
        long firstEnded = -1, secondAnalysisAt = -1, sinceSecondAnalysis = -1, secondReportAt = -1,
             sinceSecond = -1;
        std::string writing, asked, label;
        // The first file's best forecast is its last word in the log.
        TriggerLog trigger("First: ", [&] { firstEnded = batch.Time(); });
        trigger.Add("serie name: Second", [&] {
            // The second file's analysis's first turn of the event loop.
            frame->CallAfter([&] {
                secondAnalysisAt = frame->stopWatch.Time();
                sinceSecondAnalysis = batch.Time() - firstEnded;
            });
        });
        // Its best variant's file is written right before its report: the
        // report's first turn of the event loop runs what is queued now.
        trigger.Add("writing resluts to file: second.txt", [&] {
            frame->CallAfter([&] {
                secondReportAt = frame->stopWatch.Time();
                sinceSecond = batch.Time() - firstEnded;
                writing = Status();
                label = frame->StaticText9->GetLabel().utf8_string();
                if (c.close) {
                    auto* close = new wxCloseEvent(wxEVT_CLOSE_WINDOW, frame->GetId());
                    close->SetEventObject(frame);
                    close->SetCanVeto(true);
                    frame->GetEventHandler()->QueueEvent(close);
                } else {
                    QueueClick(frame->Button5);
                }
                frame->CallAfter([&] { asked = Status(); });
            });
        });
        std::streambuf* before = std::clog.rdbuf(&trigger);
        files.queue.push_back({first, second, third});
        frame->BatchProcess();
        std::clog.rdbuf(before);

        EXPECT_EQ(writing.rfind("Writing the report of second.txt: 1 of ", 0), 0u) << writing;
        EXPECT_NE(writing.find(" entries (file 2 of 3)."), std::string::npos) << writing;
        EXPECT_EQ(label.rfind("1/", 0), 0u) << label;
        EXPECT_EQ(asked.rfind(c.word, 0), 0u) << asked;
        // The frame's watch restarted with the file, and again with its
        // report; the batch's had run through the first file.
        EXPECT_GE(firstEnded, 0);
        ASSERT_GE(secondAnalysisAt, 0);
        EXPECT_LE(secondAnalysisAt, sinceSecondAnalysis);
        EXPECT_LE(secondReportAt, sinceSecond);
        // The report was written whole, and the batch ended after it.
        const std::string report = ReadFile(folder.file("second.txt.out"));
        EXPECT_EQ(report.find("validation error: -1,"), std::string::npos);
        EXPECT_EQ(Lines(ReadFile(folder.file("stats.txt"))).size(), 2u);
        EXPECT_FALSE(std::filesystem::exists(folder.file("third.txt_best.txt")));
        EXPECT_EQ(Label(), "Compute");
        if (!c.close)
            EXPECT_EQ(Status().rfind("The batch was stopped after file 2 of 3 (second.txt): 1 file was not "
                                     "analysed.",
                                     0),
                      0u)
                << Status();
        else
            EXPECT_TRUE(frame->closeAfterRun);
    }
    frame->closeAfterRun = false;
}

TEST_F(BatchWindowTest, AViewChangeDuringAReportLeavesTheReportAsItIs)
{
    const std::string air = SeriesFile("air.txt", "AirPassengers", 144);
    files.queue.push_back({air});
    frame->BatchProcess();
    const std::string reference = ReadFile(folder.file("air.txt.out"));
    ASSERT_FALSE(reference.empty());

    // The redraw would refit the variants the report reads.
    bool redrawn = false;
    TriggerLog trigger("writing resluts to file: air.txt", [&] {
        frame->CallAfter([&] {
            frame->SpinCtrl1->SetValue(5);
            frame->DisplaySetChange();
            redrawn = true;
        });
    });
    std::streambuf* before = std::clog.rdbuf(&trigger);
    files.queue.push_back({air});
    frame->BatchProcess();
    std::clog.rdbuf(before);
    ASSERT_TRUE(redrawn);
    EXPECT_TRUE(ReadFile(folder.file("air.txt.out")) == reference);
}

// What the chart, the grid and the panes show, to compare before and after.
struct Shown {
    std::vector<std::vector<double>> curves;
    std::string list, details, title;
    int rows = 0, cols = 0;
};

TEST_F(BatchWindowTest, AViewChangeDuringABatchLeavesTheChartAsItWasAndSaysWhy)
{
    const std::string opened = SeriesFile("shown.txt", "Shown", 144);
    const std::string batchFile = SeriesFile("short.dat", "Short", 96);
    const auto shown = [this] {
        Shown s;
        for (int i = 0; i < plot->GetCurveCount(); ++i)
            s.curves.push_back(plot->GetDataCurve(i)->GetYData());
        s.list = frame->TextCtrl1->GetValue().utf8_string();
        s.details = frame->TextCtrl2->GetValue().utf8_string();
        s.title = frame->GetTitle().utf8_string();
        s.rows = frame->Grid1->GetNumberRows();
        s.cols = frame->Grid1->GetNumberCols();
        return s;
    };
    const std::function<void()> visible = [this] {
        frame->SpinCtrl1->SetValue(5);
        frame->DisplaySetChange();
    };
    const std::function<void()> refresh = [this] { frame->GraphRefresh(); };
    const std::function<void()> trendCycle = [this] {
        frame->CheckBox9->SetValue(false);
        frame->DisplaySetChange();
    };
    const std::function<void()> selected = [this] {
        frame->CheckBox6->SetValue(true);
        frame->UpdatePreds();
    };
    const struct {
        const char* what;
        // The log text after which the change is queued: the next turn of
        // the event loop takes it.
        const char* trigger;
        bool reportBlocked;
        const std::function<void()>& change;
    } cases[] = {
        {"visible count, while the file is analysed", "serie name: Short", false, visible},
        // After its report, as its statistics and best forecast are written:
        // what came in the report's last interval waits for the turn after
        // the file.
        {"visible count, once its report is written", "Short: ", false, visible},
        {"Refresh, once its report is written", "Short: ", false, refresh},
        {"Predictors (selected), once its report is written", "Short: ", false, selected},
        {"TrendCycle, when its report cannot be created", "cannot create short.dat.out", true, trendCycle},
    };
    const std::string why = "The results on the chart can no longer be redrawn: a batch is running. Press "
                            "Compute once it has ended to compute them again.";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frame->SpinCtrl1->SetValue(3);
        frame->CheckBox6->SetValue(false);
        frame->CheckBox9->SetValue(true);
        frame->SpinCtrl14->SetValue(18);
        Open(opened);
        frame->Compute();
        const Shown before = shown();
        ASSERT_EQ(before.curves.size(), 7u);
        ASSERT_EQ(before.curves[0].size(), 144u);
        ASSERT_EQ(before.rows, 12);
        ASSERT_EQ(before.title, (APP_STR + " - Shown").utf8_string());
        // The batch runs with another validation set than the results shown.
        frame->SpinCtrl14->SetValue(30);
        std::filesystem::remove_all(folder.file("short.dat.out"));
        if (c.reportBlocked)
            std::filesystem::create_directory(folder.file("short.dat.out"));

        bool changed = false;
        std::string said;
        TriggerLog trigger(c.trigger, [&] {
            frame->CallAfter([&] {
                ASSERT_TRUE(ComputationRunning(*frame));
                c.change();
                said = Status();
                changed = true;
            });
        });
        std::streambuf* log = std::clog.rdbuf(&trigger);
        files.queue.push_back({batchFile});
        frame->BatchProcess();
        std::clog.rdbuf(log);
        dialogs.shown.clear();

        ASSERT_TRUE(changed);
        EXPECT_EQ(said, why);
        const Shown after = shown();
        EXPECT_EQ(after.curves.size(), before.curves.size());
        EXPECT_TRUE(after.curves == before.curves)
            << "curve 0 holds " << after.curves.at(0).size() << " points";
        EXPECT_TRUE(after.list == before.list) << "the list pane changed";
        EXPECT_TRUE(after.details == before.details) << "the details pane changed";
        EXPECT_EQ(after.rows, before.rows);
        EXPECT_EQ(after.cols, before.cols);
        EXPECT_EQ(after.title, before.title);
        EXPECT_EQ(Lines(ReadFile(folder.file("stats.txt"))).size(), 1u);
    }
}

TEST_F(BatchWindowTest, ACleanBatchEndsWithAStatusLineAndAStoppedOneSaysSoInItsMessage)
{
    const std::string air = SeriesFile("air.txt", "AirPassengers", 144);
    const std::string second = SeriesFile("second.txt", "Second", 120);
    files.queue.push_back({air, second});
    frame->BatchProcess();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(Status(), "Batch done: 2 files analysed (air.txt, second.txt); their statistics are in " +
                            folder.file("stats.txt") + ".");

    // Stopped while the file read in part is analysed: the message that
    // lists its note names the stop first.
    const std::string tail = SeriesFile("tail.txt", "Tail", 96);
    std::ofstream(tail, std::ios::app) << "12.5\n13,5\n";
    TriggerLog trigger("serie name: Tail", [this] { frame->Compute(); });
    std::streambuf* before = std::clog.rdbuf(&trigger);
    files.queue.push_back(
        {air, tail, second, SeriesFile("fourth.txt", "Fourth", 96), SeriesFile("fifth.txt", "Fifth", 96)});
    frame->BatchProcess();
    std::clog.rdbuf(before);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(
        dialogs.shown[0].message,
        "The batch was stopped after file 2 of 5 (tail.txt), which was analysed in part: 3 files were not "
        "analysed.\n\nThese files were not read to their end:\n\n"
        "Only 97 values were read from \"tail.txt\": reading stopped on line 98, at \".5\" in \"12.5\".");
    EXPECT_EQ(Status().rfind("The batch was stopped after file 2 of 5 (tail.txt)", 0), 0u) << Status();
}

TEST_F(BatchWindowTest, TheClosingMessageListsTheFilesReadInPartBesideTheFailures)
{
    const std::string air = SeriesFile("air.txt", "AirPassengers", 144);
    // A value with a decimal point near its end: 12 is read from it, and
    // the values up to there are analysed.
    const std::string tail = SeriesFile("tail.txt", "Tail", 96);
    std::ofstream(tail, std::ios::app) << "12.5\n13,5\n";
    const std::string empty = folder.file("empty.txt");
    std::ofstream{empty};
    // Read to its end, two numbers a line: analysed, and named as Open names
    // it, apart from the files read in part.
    std::string pairs = "Month,Passengers\n";
    for (int i = 0; i < 72; ++i)
        pairs += "1949-01," + std::to_string(100 + i) + "\n";
    const std::string csv = folder.write("pairs.csv", pairs);
    files.queue.push_back({air, tail, empty, csv});
    frame->BatchProcess();

    const std::vector<std::string> stats = Lines(ReadFile(folder.file("stats.txt")));
    ASSERT_EQ(stats.size(), 3u);
    EXPECT_EQ(stats[2].rfind("Month,Passengers: ", 0), 0u) << stats[2];
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const std::string otherFormat = "Line 2, \"1949-01,100\", reads as two numbers (1949 and -1,1): "
                                    "\"pairs.csv\" may be in another format, and the 144 values read from "
                                    "it may not be its series.";
    EXPECT_EQ(dialogs.shown[0].message,
              "These files of the batch failed:\n\nempty.txt: No serie data\n\n"
              "These files were not read to their end:\n\n"
              "Only 97 values were read from \"tail.txt\": reading stopped on line 98, "
              "at \".5\" in \"12.5\".\n\n"
              "These files were read to their end but may be in another format:\n\n" +
                  otherFormat +
                  "\n\nA series file holds one value a line, written with a decimal comma, such as 112,5.");

    // Open says the same of it.
    dialogs.answers.push_back(wxID_NO);
    Open(csv);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].message.rfind(otherFormat + "\n\n", 0), 0u) << dialogs.shown[1].message;
}

TEST_F(BatchWindowTest, AFileIsReadOnceAndItsNoteIsThatOfTheReadingAnalysed)
{
    const std::string tail = SeriesFile("tail.txt", "Tail", 96);
    std::ofstream(tail, std::ios::app) << "12.5\n13,5\n";
    // Once the analysis has read the file, it is made whole: a second
    // reading would find nothing to say.
    TriggerLog trigger("serie name: Tail", [&] { std::ofstream(tail) << "Tail\n1\n2\n"; });
    std::streambuf* before = std::clog.rdbuf(&trigger);
    files.queue.push_back({tail});
    frame->BatchProcess();
    std::clog.rdbuf(before);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].message, "These files were not read to their end:\n\n"
                                        "Only 97 values were read from \"tail.txt\": reading stopped on line "
                                        "98, at \".5\" in \"12.5\".");
}

TEST_F(BatchWindowTest, ASecondFolderGetsItsOwnStatistics)
{
    const std::filesystem::path a = folder.path() / "a", b = folder.path() / "b";
    std::filesystem::create_directory(a);
    std::filesystem::create_directory(b);
    const std::string source = SeriesFile("air.txt", "AirPassengers", 144);
    std::filesystem::copy_file(source, a / "air.txt");
    std::filesystem::copy_file(source, b / "air.txt");
    files.queue.push_back({(a / "air.txt").string()});
    frame->BatchProcess();
    const std::string firstStats = ReadFile((a / "stats.txt").string());
    ASSERT_EQ(Lines(firstStats).size(), 1u);
    files.queue.push_back({(b / "air.txt").string()});
    frame->BatchProcess();
    EXPECT_EQ(ReadFile((a / "stats.txt").string()), firstStats);
    EXPECT_EQ(Lines(ReadFile((b / "stats.txt").string())).size(), 1u);
    EXPECT_EQ(std::filesystem::current_path(), b);
}

TEST_F(BatchWindowTest, AStatisticsFileThatCannotBeCreatedIsListed)
{
    const std::string air = SeriesFile("air.txt", "AirPassengers", 144);
    std::filesystem::create_directory(folder.file("stats.txt"));
    files.queue.push_back({air});
    frame->BatchProcess();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].message,
              "These files of the batch failed:\n\nstats.txt: cannot create the statistics file");
    EXPECT_TRUE(std::filesystem::exists(folder.file("air.txt.out")));
    EXPECT_EQ(Label(), "Compute");
}

TEST_F(BatchWindowTest, AStatusLineLongerThanTheBarIsReadableWholeInItsTooltip)
{
    // A folder deep enough that the closing line does not fit the bar.
    const std::filesystem::path deep =
        std::filesystem::path(folder.path()) / std::string(60, 'a') / std::string(60, 'b') / "results";
    std::filesystem::create_directories(deep);
    std::filesystem::copy_file(SeriesFile("air.txt", "AirPassengers", 144), deep / "air.txt");
    files.queue.push_back({(deep / "air.txt").string()});
    frame->BatchProcess();
    const std::string whole = "Batch done: 1 file analysed (air.txt); their statistics are in " +
                              (deep / "stats.txt").string() + ".";
    ASSERT_EQ(Status(), whole);
    wxStatusBar* bar = frame->GetStatusBar();
    ASSERT_GT(bar->GetTextExtent(wxString::FromUTF8(whole)).x, bar->GetClientSize().x);
    // The bar shows it cut with an ellipsis, and its tooltip shows the
    // status text whole: the toolkit asks for it once the bar has drawn the
    // text cut (through GTK's tooltip query, which no call here can read).
    const auto cut = [bar] {
        bar->Refresh();
        bar->Update();
        return bar->GetField(0).IsEllipsized();
    };
    EXPECT_TRUE(wx_test::RunUntil(cut));
    EXPECT_TRUE(bar->HasFlag(wxSTB_SHOW_TIPS));
    // A text that fits has no tooltip.
    frame->SetStatusText("Saved.");
    EXPECT_TRUE(wx_test::RunUntil([&] { return !cut(); }));
}

TEST_F(BatchWindowTest, ACancelledBatchDoesNothing)
{
    frame->BatchProcess();
    EXPECT_EQ(files.titles.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(folder.file("stats.txt")));
    EXPECT_EQ(Label(), "Compute");
}

} // namespace
