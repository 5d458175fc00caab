// Open, About, the two saves and the batch, driven through their handlers
// with the dialogs answered by the test.

#include "tests/app/main_frame_fixture.h"

#include <cstring>
#include <filesystem>
#include <functional>

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/gauge.h>
#include <wx/grid.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "app/about_text.h"
#include "app/run_state.h"
#include "app/ts_prediction_app.h"
#include "numeric/formatting.h"
#include "numeric/serie_helpers.h"

namespace
{

using frame_test::MainFrameTest;
using frame_test::ReadFile;

// Splits at newlines with getline: a closing newline adds no empty last line, so " : \n" gives the
// single line " : ".
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The numbers of a line, read with the given separator.
std::vector<double> Numbers(const std::string& line, char separator)
{
    // The stream's decimal point is set to separator, so "112,5" reads as 112.5 with ','. Reading
    // stops at the first token that does not parse, and anything after it is ignored.
    std::istringstream in(line);
    in >> wexal::decimal_point(separator);
    std::vector<double> v;
    for (double x; in >> x;)
        v.push_back(x);
    return v;
}

// One entry of a saved report: its first line, the rest of its information
// (a description may run over several lines), its values and trend-cycle
// values, and whether the closing rule follows.
struct ReportEntry {
    // The entry's first line, which starts with "Prediction No.:" or "selected prediction No.:".
    std::string head;
    std::string info; // every line before the values' rule
    std::vector<double> values;
    std::vector<double> trend;
    // True only when a line starting "TrendCycle: " follows the value line.
    bool hasTrendLine = false;
    // True when a rule follows the values, or the trend line if there is one. The last entry of a
    // Save Selected report has none.
    bool closed = false;
};

// The line that separates an entry's information from its values, and may also close the entry.
const char* const kRule = "-----------------";

// Walks the lines from index from. For each entry it takes the head, gathers the info up to the
// rule, steps over the rule, then reads the value line, an optional "TrendCycle: " line and an
// optional closing rule. For example head, rule, values, rule gives one closed entry with no
// trend. An entry whose rule is the last line is not pushed.
std::vector<ReportEntry> ParseReport(const std::vector<std::string>& lines, std::size_t from)
{
    std::vector<ReportEntry> entries;
    std::size_t i = from;
    while (i < lines.size()) {
        ReportEntry e;
        e.head = lines[i++];
        e.info = e.head;
        while (i < lines.size() && lines[i] != kRule)
            e.info += "\n" + lines[i++];
        // The increment steps over the rule. If no value line follows it, the unfinished entry is
        // dropped rather than parsed from missing lines.
        if (++i >= lines.size())
            break;
        const std::string valueLine = lines[i++];
        e.values = Numbers(valueLine, '.');
        // The report writes values with '.', so any comma in the value line is a formatting
        // failure.
        EXPECT_EQ(valueLine.find(','), std::string::npos) << "the report's values use '.'";
        if (i < lines.size() && lines[i].rfind("TrendCycle: ", 0) == 0) {
            e.hasTrendLine = true;
            // substr(12) drops the twelve characters of "TrendCycle: " before reading the numbers.
            e.trend = Numbers(lines[i++].substr(12), '.');
        }
        if (i < lines.size() && lines[i] == kRule) {
            e.closed = true;
            ++i;
        }
        entries.push_back(e);
    }
    return entries;
}

// The tolerance is relative: 1e-5 of the shown value, so a shown 0 must be written as exactly 0. A
// size mismatch ends the comparison before any element is read.
void ExpectSameValues(const std::vector<double>& written, const std::vector<double>& shown)
{
    ASSERT_EQ(written.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_NEAR(written[i], shown[i], 1e-5 * std::abs(shown[i])) << i;
}

// Gives an empty vector when GetDataCurve returns null, so comparisons against a curve that is not
// there fail on size instead of crashing.
std::vector<double> CurveY(const wxPlotCtrl* plot, int index)
{
    const wxPlotData* data = plot->GetDataCurve(index);
    return data ? data->GetYData() : std::vector<double>();
}

class FileCommandsTest : public MainFrameTest
{
  protected:
    // Opens the airline passengers and computes with few variants.
    void OpenAndCompute(bool trendCycle)
    {
        // CheckBox9 is set before Open and Compute, so the run draws each variant's trend-cycle
        // curve or not from the start.
        SmallSettings();
        frame->CheckBox9->SetValue(trendCycle);
        Open(SeriesFile("air.txt", "AirPassengers", 144));
        frame->Compute();
        wx_test::Yield();
        ASSERT_TRUE(frame->analyzer);
        ASSERT_FALSE(frame->analyzer->analysedSeries.empty());
        // Later indexes 0..2 into variantResults and expects three drawn variants, which needs at
        // least three results.
        ASSERT_GE(frame->analyzer->analysedSeries.front().variantResults.size(), 3u);
    }

    // k is 0-based, so a variant saved as number n is named by ResultName(n - 1).
    std::string ResultName(int k)
    {
        return frame->analyzer->analysedSeries.front()
            .variantResults[static_cast<std::size_t>(k)]
            .predictorName();
    }

    std::string Title() const { return frame->GetTitle().utf8_string(); }
};

TEST_F(FileCommandsTest, OpenShowsTheSeriesAndReplacesThePrevious)
{
    const struct {
        std::string file;
        std::string nameLine;
        int count;
        std::string title;
        int rows;
    } cases[] = {
        {"air.txt", "AirPassengers", 144, " - AirPassengers", 12},
        // Without a name line the series takes the file's name.
        {"nameless.dat", "", 30, " - nameless.dat", 3},
        {"short.txt", "Short", 25, " - Short", 3},
    };
    // Each Open replaces the previous series, so exactly one curve is drawn each time. Grid rows
    // match twelve values a row, rounded up: 144 gives 12, and 30 or 25 give 3.
    for (const auto& c : cases) {
        Open(SeriesFile(c.file, c.nameLine, c.count));
        EXPECT_EQ(Title(), APP_STR.utf8_string() + c.title);
        ASSERT_EQ(plot->GetCurveCount(), 1) << c.file;
        EXPECT_EQ(plot->GetDataCurve(0)->GetCount(), c.count);
        // Every file SeriesFile writes starts at 112, and the series curve's x runs from 1.
        EXPECT_EQ(plot->GetDataCurve(0)->GetXValue(0), 1.0);
        EXPECT_EQ(plot->GetDataCurve(0)->GetYValue(0), 112.0);
        ASSERT_NE(currentSerieValues, nullptr);
        EXPECT_EQ(currentSerieValues->size(), static_cast<std::size_t>(c.count));
        EXPECT_EQ(frame->Grid1->GetNumberRows(), c.rows);
        EXPECT_EQ(frame->Grid1->GetCellValue(0, 0), "112");
    }
    // None of these files carries a comment line, so the comment pane holds only its prefix.
    EXPECT_EQ(frame->TextCtrl3->GetValue(), "Comment: ");
    EXPECT_TRUE(dialogs.shown.empty());
    // files.titles records each file dialog's title in order, and front() is the first Open's.
    EXPECT_EQ(files.titles.front(), "Open file");
}

TEST_F(FileCommandsTest, ANameAndCommentInLatin1ShowAsLatin1)
{
    // "# Passagiere in Tausend, ab J\xe4nner 1949" and "N\xe1zev", in Latin-1.
    Open(std::string(KELVARO_TEST_DATA) + "/latin1.txt");
    // The Latin-1 bytes are decoded without any message box, and the name and comment show as
    // accented text.
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(frame->GetTitle(), APP_STR + wxString(L" - N\u00e1zev"));
    EXPECT_EQ(frame->TextCtrl3->GetValue(), wxString(L"Comment: Passagiere in Tausend, ab J\u00e4nner 1949"));
    EXPECT_EQ(plot->GetCurveCount(), 1);
    EXPECT_EQ(frame->Grid1->GetCellValue(0, 0), "112");
    // A name in UTF-8 stays as it is.
    std::ofstream(folder.file("utf8.txt")) << "# ab J\xc3\xa4nner\nN\xc3\xa1zev\n1\n2\n";
    // The same accented text written in UTF-8 gives the same title and comment, so valid UTF-8 is
    // not decoded as Latin-1.
    Open(folder.file("utf8.txt"));
    EXPECT_EQ(frame->GetTitle(), APP_STR + wxString(L" - N\u00e1zev"));
    EXPECT_EQ(frame->TextCtrl3->GetValue(), wxString(L"Comment: ab J\u00e4nner"));
}

TEST_F(FileCommandsTest, OpenReplacesTheResultsOnScreen)
{
    OpenAndCompute(true);
    ASSERT_GT(plot->GetCurveCount(), 1);
    Open(SeriesFile("short.txt", "Short", 25));
    // Opening a series drops the analyzer, together with its curves and the list and details
    // panes.
    EXPECT_FALSE(frame->analyzer) << "the results of the previous series are gone";
    EXPECT_EQ(plot->GetCurveCount(), 1);
    EXPECT_TRUE(frame->TextCtrl1->GetValue().empty());
    EXPECT_TRUE(frame->TextCtrl2->GetValue().empty());
    // "Save all" right after Open asks nothing and writes nothing.
    frame->SaveAll();
    // Only the two Opens asked for a file: Save all with no results raised no dialog.
    EXPECT_EQ(files.titles.size(), 2u);
}

TEST_F(FileCommandsTest, OpenClearsTheTextsOfTheResultsItReplaces)
{
    OpenAndCompute(true);
    // The click event is built by hand and passed to PlotPointDown with curve 1 active, as a click
    // on that curve would be. This fills the status line and the two labels that Open must clear.
    plot->SetActiveIndex(1, false);
    wxPlotCtrlEvent click(wxEVT_PLOTCTRL_POINT_CLICKED, TSFrame::ID_PLOTCTRL, plot);
    frame->PlotPointDown(click);
    ASSERT_NE(Status().find("Active curve index 1 "), std::string::npos) << Status();
    ASSERT_NE(frame->StaticText9->GetLabel(), "--");
    ASSERT_NE(frame->StaticText12->GetLabel(), "--");

    Open(SeriesFile("short.txt", "Short", 25));
    // Open resets the status line, the two labels to "--" and the gauge to 0.
    EXPECT_EQ(Status(), "");
    EXPECT_EQ(frame->StaticText9->GetLabel(), "--");
    EXPECT_EQ(frame->StaticText12->GetLabel(), "--");
    EXPECT_EQ(frame->Gauge1->GetValue(), 0);
}

TEST_F(FileCommandsTest, OpenShowsTheNewSeriesWholeWhateverTheViewBefore)
{
    Open(SeriesFile("air.txt", "AirPassengers", 144));
    // The user zooms in on the first series.
    wx_test::SendKey(plot->GetPlotArea(), wxEVT_CHAR, 'e');
    wx_test::Yield();
    // A width under 143 means the view no longer spans the whole x range 1..144.
    ASSERT_LT(plot->GetViewRect().m_width, 143);

    Open(SeriesFile("short.txt", "Short", 25));
    const wxRect2DDouble shown = plot->GetViewRect();
    // The new view covers x from 1 to 25 whatever the zoom was. A FitView(false) after it leaves
    // the view unchanged, which shows the view is already the new series' fit.
    EXPECT_LE(shown.m_x, 1);
    EXPECT_GE(shown.GetRight(), 25);
    plot->FitView(false);
    EXPECT_EQ(plot->GetViewRect(), shown) << "the view is the new series' fit";
}

TEST_F(FileCommandsTest, OpenShowsTheNewSeriesFromTheGridsFirstRow)
{
    wxGrid* grid = frame->Grid1;
    // Runs once with a second series of the same length (144) and once with a shorter one (40), so
    // the scroll reset does not depend on the row count changing.
    for (const int count : {144, 40}) {
        SCOPED_TRACE(count);
        Open(SeriesFile("air.txt", "AirPassengers", 144));
        // The user scrolls the grid down to the last year, and right.
        grid->MakeCellVisible(11, 11);
        wx_test::Yield();
        int x = 0, y = 0;
        grid->GetViewStart(&x, &y);
        ASSERT_GT(y, 0) << "the grid shows only some of its rows";

        Open(SeriesFile("other.txt", "Other", count));
        wx_test::Yield();
        grid->GetViewStart(&x, &y);
        // The grid is back at its top-left cell after Open.
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 0);
        EXPECT_TRUE(grid->IsVisible(0, 0, true));
    }
}

TEST_F(FileCommandsTest, ACancelledOrRejectedOpenKeepsEverything)
{
    OpenAndCompute(true);
    const int curves = plot->GetCurveCount();
    const std::string title = Title();
    const wxString list = frame->TextCtrl1->GetValue();
    // Pointers to the analyzer and the series are kept so that an unchanged state can be checked
    // by identity, not just by equal values.
    const wexal::DataAnalyzer* analyzer = frame->analyzer.get();
    const doubleVector* series = currentSerieValues;
    const std::string empty = folder.file("empty.txt");
    // The temporary stream creates an empty file and closes it at once.
    std::ofstream{empty};
    // A file that cannot be read is no empty file: the box says why.
    std::filesystem::create_directory(folder.file("folder.txt"));
    // An empty choice stands for a cancelled file dialog, which must show nothing. Each other
    // choice must show exactly one box with the given message.
    const struct {
        std::vector<std::string> choice;
        const char* message;
    } cases[] = {{{}, nullptr},
                 {{empty}, "No serie data"},
                 {{folder.file("missing.txt")}, "Cannot read \"missing.txt\": No such file or directory."},
                 {{folder.file("folder.txt")}, "Cannot read \"folder.txt\": Is a directory."}};
    for (const auto& c : cases) {
        dialogs.shown.clear();
        // The queued list is what the next file dialog answers.
        files.queue.push_back(c.choice);
        frame->OpenFile();
        EXPECT_EQ(frame->analyzer.get(), analyzer);
        EXPECT_EQ(currentSerieValues, series);
        EXPECT_EQ(plot->GetCurveCount(), curves);
        EXPECT_EQ(Title(), title);
        EXPECT_EQ(frame->TextCtrl1->GetValue(), list);
        if (c.message) {
            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_EQ(dialogs.shown[0].message, c.message);
        } else {
            EXPECT_TRUE(dialogs.shown.empty());
        }
    }
}

TEST_F(FileCommandsTest, OpenRefusesAFileWithoutValuesAndAsksBeforeOneReadInPartOrOfAnotherFormat)
{
    OpenAndCompute(false);
    // The first bytes of an executable.
    const std::string binary("\x7f"
                             "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0\x01\0\0\0\x40m\0\0\0\0\0\0\n"
                             "@\0\0\0\0\0\0\0\xe8\x23\x02\0\0\0\0\0\n\x88\x01\0\0\0\0\0\0",
                             58);
    // dots holds 60 lines of 112.5, so with a decimal comma only 112 is read before ".5" stops it.
    // many has 1001 value lines, one over the 1000 a series holds.
    std::string dots = "Dots\n", csv, many = "Many\n";
    for (int i = 0; i < 60; ++i)
        dots += "112.5\n";
    for (int month = 1; month <= 12; ++month)
        csv += "2020-" + std::string(month < 10 ? "0" : "") + std::to_string(month) + ";1.5\n";
    for (int i = 1; i <= 1001; ++i)
        many += std::to_string(i) + ",5\n";
    // Files a user may take for series: comma- and semicolon-separated
    // exports, and files of the series format that must open as they are.
    std::string passengers = "Month,Passengers\n", semicolons, decimals = "Sales\n", indexed, tabs;
    // Each loop turn adds one month's line to each of the five files, so each holds twelve data
    // lines.
    for (int month = 1; month <= 12; ++month) {
        const std::string m = (month < 10 ? "0" : "") + std::to_string(month);
        passengers += "1949-" + m + "," + std::to_string(100 + month) + "\n";
        semicolons += std::to_string(100 + month) + ";" + std::to_string(200 + month) + "\n";
        decimals += (month % 2 ? "-" : "") + std::to_string(month) + ",5\n";
        indexed += std::to_string(month) + " 1" + m + ",5\n";
        tabs += "1949-" + m + "\t" + std::to_string(100 + month) + "\n";
    }
    const std::string hint =
        "A series file holds one value a line, written with a decimal comma, such as 112,5.";
    const std::string kept = "The file was not opened.";
    // refused gives an error box and opens nothing. asked gives a Yes/No warning with No as
    // default, and opens only on Yes. whole opens with no box.
    enum Kind { refused, asked, whole };
    const struct {
        const char* file;
        std::string content;
        Kind kind;
        std::size_t values;
        // The exact text of the single box shown, or empty when no box is expected.
        std::string message; // empty: no message
    } cases[] = {
        {"ls", binary, refused, 0,
         "No value could be read from \"ls\": reading stopped on line 2, at \"@????????#??????\".\n" + kept +
             "\n\n" + hint},
        {"words.txt", "Sales\nJanuary\nFebruary\n", refused, 0,
         "No value could be read from \"words.txt\": reading stopped on line 2, at \"January\".\n" + kept +
             "\n\n" + hint},
        {"name.txt", "Sales\n", refused, 0,
         "No value could be read from \"name.txt\": it has no value lines.\n" + kept},
        {"dots.txt", dots, asked, 1,
         "Only 1 value was read from \"dots.txt\": reading stopped on line 2, at \".5\" in \"112.5\".\n\n" +
             hint + "\n\nOpen it anyway?"},
        {"sales.csv", csv, asked, 2,
         "Line 1, \"2020-01;1.5\", reads as two numbers (2020 and -1): \"sales.csv\" may be in another "
         "format. Only 2 values were read from \"sales.csv\": reading stopped on line 1, at \";1.5\" in "
         "\"2020-01;1.5\".\n\n" +
             hint + "\n\nOpen them anyway?"},
        // Read to its end, two numbers a line.
        {"passengers.csv", passengers, asked, 24,
         "Line 2, \"1949-01,101\", reads as two numbers (1949 and -1,101): \"passengers.csv\" may be in "
         "another format, and the 24 values read from it may not be its series.\n\n" +
             hint + "\n\nOpen it anyway?"},
        {"semicolons.csv", semicolons, asked, 1,
         "Line 1, \"101;201\", holds a \";\" after the number 101: \"semicolons.csv\" may be in another "
         "format. Only 1 value was read from \"semicolons.csv\": reading stopped on line 1, at \";201\" in "
         "\"101;201\".\n\n" +
             hint + "\n\nOpen it anyway?"},
        {"commas.csv", "Sales\n12,5;13,1\n14,5;15,1\n", asked, 1,
         "Line 2, \"12,5;13,1\", holds a \";\" after the number 12,5: \"commas.csv\" may be in another "
         "format. Only 1 value was read from \"commas.csv\": reading stopped on line 2, at \";13,1\" in "
         "\"12,5;13,1\".\n\n" +
             hint + "\n\nOpen it anyway?"},
        // Refused after a series without results: that series stays.
        {"words2.txt", "Sales\nJanuary\n", refused, 0,
         "No value could be read from \"words2.txt\": reading stopped on line 2, at \"January\".\n" + kept +
             "\n\n" + hint},
        {"many.txt", many, asked, 1000,
         "Only the first 1000 values of \"many.txt\" were read, the most a series holds: reading stopped on "
         "line 1002.\n\nOpen them anyway?"},
        {"good.txt", ReadFile(SeriesFile("good.txt", "Good", 144)), whole, 144, ""},
        {"decimals.txt", decimals, whole, 12, ""},
        {"indexed.txt", indexed, whole, 12, ""},
        {"tabs.txt", tabs, whole, 12, ""},
    };
    for (const auto& c : cases) {
        // A file read in part or of another format is asked about: "No"
        // (the default, and what a closed box gives) keeps everything, "Yes"
        // opens it.
        const std::vector<int> answers =
            c.kind == asked ? std::vector<int>{wxID_OK, wxID_NO, wxID_YES} : std::vector<int>{wxID_OK};
        // An asked file is tried three times: wxID_OK stands for a closed box, then No, then Yes.
        // Only Yes opens it. A refused or whole file is tried once.
        for (const int answer : answers) {
            SCOPED_TRACE(std::string(c.file) + " answered " + std::to_string(answer));
            // The state is recorded just before each Open, so the check compares against whatever
            // the previous case left open.
            const std::string path = folder.write(c.file, c.content);
            const wexal::DataAnalyzer* analyzer = frame->analyzer.get();
            const doubleVector* series = currentSerieValues;
            const std::vector<double> shown = CurveY(plot, 0);
            const int curves = plot->GetCurveCount();
            const std::string title = Title();
            dialogs.shown.clear();
            // The queued answer is handed to the next message box; clearing it afterwards keeps it
            // from reaching a later box.
            dialogs.answers = {answer};
            Open(path);
            dialogs.answers.clear();
            if (c.message.empty()) {
                EXPECT_TRUE(dialogs.shown.empty());
            } else {
                ASSERT_EQ(dialogs.shown.size(), 1u);
                EXPECT_EQ(dialogs.shown[0].message, c.message);
                // An error icon marks a refusal. An asked file needs a warning icon, Yes/No
                // buttons and No as the default.
                const long style = dialogs.shown[0].style;
                if (c.kind == refused) {
                    EXPECT_TRUE(style & wxICON_ERROR);
                } else {
                    EXPECT_TRUE(style & wxICON_WARNING);
                    EXPECT_TRUE(style & wxYES_NO);
                    EXPECT_TRUE(style & wxNO_DEFAULT);
                }
            }
            // A refusal, or any answer other than Yes, must leave the analyzer, series, shown
            // curve, curve count and title exactly as they were.
            if (c.kind == refused || (c.kind == asked && answer != wxID_YES)) {
                EXPECT_EQ(frame->analyzer.get(), analyzer);
                EXPECT_EQ(currentSerieValues, series);
                EXPECT_EQ(CurveY(plot, 0), shown);
                EXPECT_EQ(plot->GetCurveCount(), curves);
                EXPECT_EQ(Title(), title);
            } else {
                // An opened file is a new series without results, so the analyzer is gone and the
                // series holds exactly the values read.
                EXPECT_FALSE(frame->analyzer);
                ASSERT_NE(currentSerieValues, nullptr);
                EXPECT_EQ(currentSerieValues->size(), c.values);
                EXPECT_EQ(CurveY(plot, 0).size(), c.values);
            }
        }
    }
}

// A change of a run setting's control, as the control sends it.
void ChangeRunSetting(wxSpinCtrl* control, int value)
{
    // The wxEVT_SPINCTRL event is built with the control's id, object and position and processed
    // through the control's handler, so the frame reacts as to a user's change. The plain SetValue
    // calls elsewhere change values without this path.
    control->SetValue(value);
    wxSpinEvent changed(wxEVT_SPINCTRL, control->GetId());
    changed.SetEventObject(control);
    changed.SetPosition(value);
    control->GetEventHandler()->ProcessEvent(changed);
}

TEST_F(FileCommandsTest, ARunsResultsKeepTheSettingsTheyWereComputedWith)
{
    // What the run draws, lists and saves with the controls left alone.
    const auto saved = [&](const std::string& name) {
        // SaveAll appends ".txt" to the chosen name and writes the "_plain.txt" and "_table.txt"
        // files beside it. The three are joined with '|' so one comparison covers all of them.
        files.queue.push_back({folder.file(name)});
        frame->SaveAll();
        const std::string N = folder.file(name + ".txt");
        return ReadFile(N) + "|" + ReadFile(N + "_plain.txt") + "|" + ReadFile(N + "_table.txt");
    };
    OpenAndCompute(true);
    const std::string reference = saved("reference");
    const wxString referenceList = frame->TextCtrl1->GetValue();
    const int referenceRows = frame->Grid1->GetNumberRows();
    // Twelve grid rows for the reference run, against 21 once validation 40 is used by the next
    // run.
    ASSERT_EQ(referenceRows, 12);
    ASSERT_FALSE(referenceList.Contains("testing error"));

    // The same run, with validation, testing and season changed while it
    // runs: the hint's tick fills the controls' record in the run's turn of
    // the event loop.
    bool changedDuringTheRun = false;
    // CallAfter runs inside the event loop that Compute turns while the run is in progress, which
    // is why the first assertion checks that a run is going.
    frame->CallAfter([&] {
        ASSERT_TRUE(ComputationRunning(*frame));
        frame->SpinCtrl14->SetValue(50);
        frame->SpinCtrl15->SetValue(3);
        frame->SpinCtrl20->SetValue(7);
        // TimerHintText copies the controls into frame->settings (validation now 50). The run's
        // analyzer keeps its own settings with validation 18, testing 0 and season 12.
        frame->TimerHintText();
        EXPECT_EQ(frame->settings->nValidation, 50);
        // The run reads its own copy.
        EXPECT_EQ(frame->analyzer->settings->nValidation, 18);
        EXPECT_EQ(frame->analyzer->settings->nTesting, 0);
        EXPECT_EQ(frame->analyzer->settings->seasonSize, 12);
        changedDuringTheRun = true;
    });
    frame->Compute();
    ASSERT_TRUE(changedDuringTheRun);
    EXPECT_EQ(frame->TextCtrl1->GetValue(), referenceList);
    EXPECT_EQ(frame->Grid1->GetNumberRows(), referenceRows);
    // Lists, grid and all three saved files match the reference run, so the changes made during
    // the run had no effect on its results.
    EXPECT_EQ(saved("during"), reference);

    // Changed after it: the status line says when the change applies, and
    // says nothing once the controls are back at the run's values.
    ChangeRunSetting(frame->SpinCtrl14, 40);
    // All three controls now differ from the run's values (18, 0, 12), so all three are named.
    EXPECT_EQ(Status(),
              "Validation set 40, Testing set 3 and Season size 7 take effect at the next Compute.");
    // These calls set values without the change event. The next event then finds every control
    // back at the run's values, and the status line empties.
    frame->SpinCtrl15->SetValue(0);
    frame->SpinCtrl20->SetValue(12);
    ChangeRunSetting(frame->SpinCtrl14, 18);
    EXPECT_EQ(Status(), "");
    ChangeRunSetting(frame->SpinCtrl15, 3);
    // Only testing differs from the run now, so the message uses the singular.
    EXPECT_EQ(Status(), "Testing set 3 takes effect at the next Compute.");
    // The view still redraws at once, with the run's settings.
    frame->SpinCtrl14->SetValue(40);
    frame->SpinCtrl20->SetValue(7);
    frame->TimerHintText();
    // DisplaySetChange redraws at once, but with the run's settings, so list, rows and saves still
    // match the reference.
    frame->DisplaySetChange();
    EXPECT_EQ(frame->TextCtrl1->GetValue(), referenceList);
    EXPECT_EQ(frame->Grid1->GetNumberRows(), referenceRows);
    EXPECT_EQ(saved("after"), reference);

    // The next Compute takes them.
    frame->Compute();
    // Only the next Compute picks up the controls: validation 40 and 21 grid rows.
    EXPECT_EQ(frame->analyzer->settings->nValidation, 40);
    EXPECT_EQ(frame->Grid1->GetNumberRows(), 21);
    EXPECT_NE(saved("next"), reference);
}

TEST_F(FileCommandsTest, AfterABatchTheResultsOnTheChartKeepTheSettingsTheyWereComputedWith)
{
    // A batch draws nothing: the chart keeps the Compute's results, whose
    // grid has that Compute's season size, whatever the batch ran with.
    OpenAndCompute(false);
    // Activating curve 1 with the second argument true and yielding lets the grid show that
    // variant's values, whose column count is the season size. Curve -1 then leaves no curve
    // active.
    const auto columnsOfCurve1 = [&] {
        plot->SetActiveIndex(1, true);
        wx_test::Yield();
        const int columns = frame->Grid1->GetNumberCols();
        plot->SetActiveIndex(-1, true);
        return columns;
    };
    // Twelve columns: the Compute used season size 12.
    ASSERT_EQ(columnsOfCurve1(), 12);
    frame->SpinCtrl20->SetValue(7);
    files.queue.push_back({SeriesFile("batch.txt", "Batch", 96)});
    frame->BatchProcess();
    // The batch drops the analyzer but leaves the Compute's curves and their grid on the chart.
    ASSERT_FALSE(frame->analyzer);
    ASSERT_GT(plot->GetCurveCount(), 1);
    EXPECT_EQ(columnsOfCurve1(), 12);

    // A run setting changed now is compared with the results on screen.
    ChangeRunSetting(frame->SpinCtrl14, 40);
    // Validation 40 differs from 18 and season 7 from 12. Testing 0 matches the run and is not
    // named.
    EXPECT_EQ(Status(), "Validation set 40 and Season size 7 take effect at the next Compute.");

    // A new series has no results: its grid follows the controls.
    Open(SeriesFile("short.txt", "Short", 25));
    // With no results, the grid takes the season size from the controls, here 7.
    EXPECT_EQ(frame->Grid1->GetNumberCols(), 7);
    ChangeRunSetting(frame->SpinCtrl14, 30);
    // A new series has no results to compare with, so a change says nothing.
    EXPECT_EQ(Status(), "");
}

TEST_F(FileCommandsTest, FileCommandsAreRefusedWhileARunIsInProgress)
{
    OpenAndCompute(false);
    plot->SetActiveIndex(1, false);
    const wexal::DataAnalyzer* analyzer = frame->analyzer.get();
    const std::size_t asked = files.titles.size();
    // A save during a run would pair the running analysis with the chart of
    // the one before.
    const struct {
        const char* name;
        void (TSFrameMain::*command)();
    } commands[] = {
        {"Open", &TSFrameMain::OpenFile},
        {"Batch", &TSFrameMain::BatchProcess},
        {"Save all", &TSFrameMain::SaveAll},
        {"Save selected", &TSFrameMain::SaveSel},
    };
    // startComputation puts the frame in its running state for the loop, and endComputation ends
    // it.
    frame->startComputation();
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        // The status line is cleared before each command, so the expected text must come from that
        // command.
        frame->SetStatusText("");
        (frame->*c.command)();
        EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0),
                  "A computation is running: press Stop, or wait for it to end.");
        // No command may get as far as its file dialog while a run is going.
        EXPECT_EQ(files.titles.size(), asked) << "a dialog was asked for";
        EXPECT_EQ(frame->analyzer.get(), analyzer);
    }
    frame->endComputation();
}

TEST_F(FileCommandsTest, AboutShowsItsTextOnTop)
{
    frame->HelpAbout();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // AboutText builds the expected text from the application string and the OS description, as
    // the frame does.
    const std::string expected = AboutText(APP_STR.utf8_string(), wxGetOsDescription().utf8_string());
    EXPECT_EQ(dialogs.shown[0].message, expected);
    EXPECT_EQ(
        dialogs.shown[0].message.rfind("Welcome to Kelvaro v.1.4.10.11 build 1666!\n\n\n running under ", 0),
        0u);
    EXPECT_EQ(dialogs.shown[0].caption, APP_STR.utf8_string());
    EXPECT_TRUE(dialogs.shown[0].style & wxOK);
    EXPECT_TRUE(dialogs.shown[0].style & wxSTAY_ON_TOP);
}

TEST_F(FileCommandsTest, SaveAllWritesWhatTheChartShows)
{
    for (const bool trendCycle : {true, false}) {
        OpenAndCompute(trendCycle);
        // Each variant draws its curve, plus its trend-cycle curve when the switch is on. Three
        // variants and the series give 7 curves, or 4 without trend-cycles.
        const int perVariant = trendCycle ? 2 : 1;
        ASSERT_EQ(plot->GetCurveCount(), 1 + 3 * perVariant);
        files.queue.push_back({folder.file("out.txt")});
        frame->SaveAll();
        // The ".txt" is appended even to a name that already ends in ".txt", so "out.txt" is saved
        // as "out.txt.txt".
        const std::string N = folder.file("out.txt.txt");
        EXPECT_EQ(frame->fileName, N);
        EXPECT_EQ(files.styles.back(), wxFD_SAVE | wxFD_CHANGE_DIR);
        EXPECT_EQ(files.titles.back(), "Save file");

        const std::vector<std::string> report = Lines(ReadFile(N));
        const std::vector<std::string> plain = Lines(ReadFile(N + "_plain.txt"));
        const std::vector<std::string> table = Lines(ReadFile(N + "_table.txt"));
        // A computation from the window has no series name.
        ASSERT_FALSE(report.empty());
        EXPECT_EQ(report[0], " : ");
        const std::vector<ReportEntry> entries = ParseReport(report, 1);
        ASSERT_EQ(entries.size(), 3u);
        ASSERT_EQ(plain.size(), 3u);
        // The table has a header line, then for each of three variants 162 value lines plus an
        // empty line: 1 + 3 × 163 = 490.
        ASSERT_EQ(table.size(), 1 + 3 * (162u + 1));
        EXPECT_EQ(table[0], " ");
        for (int k = 0; k < 3; ++k) {
            const ReportEntry& e = entries[static_cast<std::size_t>(k)];
            const wexal::AnalyseInfo& info = frame->analyzer->analysedSeries.front().variantResults[k];
            std::ostringstream head;
            head.imbue(std::locale::classic());
            // The classic locale writes the validation error with '.', as the report does. The
            // testing error is -1 because no testing set was used.
            head << "Prediction No.:" << k + 1 << ", " << ResultName(k)
                 << ", validation error: " << info.validationError << ", testing error: -1, ";
            EXPECT_EQ(e.head.rfind(head.str(), 0), 0u) << e.head;
            EXPECT_TRUE(e.closed);
            // Variant k's own curve is at 1 + k × perVariant, so with trend-cycles on its
            // trend-cycle curve is the next one, 2 + 2k.
            const std::vector<double> y = CurveY(plot, 1 + k * perVariant);
            ASSERT_EQ(y.size(), 162u);
            ExpectSameValues(e.values, y);
            // The plain file holds the same numbers with ','.
            const std::string plainLine = k == 0 ? plain[0].substr(1) : plain[static_cast<std::size_t>(k)];
            EXPECT_NE(plainLine.find(','), std::string::npos);
            EXPECT_EQ(Numbers(plainLine, ','), e.values);
            EXPECT_EQ(e.hasTrendLine, trendCycle);
            if (trendCycle)
                ExpectSameValues(e.trend, CurveY(plot, 2 + 2 * k));
            // Table lines: x from 1, a tab, y with ','; an empty line after.
            const std::size_t row = 1 + static_cast<std::size_t>(k) * 163;
            EXPECT_EQ(table[row].substr(0, 2), "1\t");
            EXPECT_EQ(table[row + 161].substr(0, 4), "162\t");
            EXPECT_EQ(table[row + 162], "");
        }
    }
}

TEST_F(FileCommandsTest, UnderChosenNumbersTheSavesAndTheStatusLineCarryEachVariantsOwnNumber)
{
    const struct {
        const char* what;
        std::vector<int> chosen; // the View page's five numbers, 0 for none
        bool trendCycle;
        int deleted; // a drawn position deleted from the chart first, 0 for none
    } cases[] = {
        {"two", {3, 0, 1, 0, 0}, false, 0},           {"three with trend-cycles", {5, 1, 3, 0, 0}, true, 0},
        {"five", {2, 7, 1, 12, 4}, false, 0},         {"five with trend-cycles", {2, 7, 1, 12, 4}, true, 0},
        {"after a delete", {4, 2, 9, 0, 0}, true, 2},
    };
    // One Compute without trend-cycles serves every case. Each case only changes the view: the
    // trend-cycle switch, selected mode and the five numbers.
    OpenAndCompute(false);
    const std::vector<wexal::AnalyseInfo>& results = frame->analyzer->analysedSeries.front().variantResults;
    // The cases choose numbers up to 12, so at least twelve results are needed.
    ASSERT_GE(results.size(), 12u);
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frame->CheckBox9->SetValue(c.trendCycle);
        frame->CheckBox6->SetValue(true); // "Predictors (selected)"
        wxSpinCtrl* spins[] = {frame->SpinCtrl3, frame->SpinCtrl5, frame->SpinCtrl17, frame->SpinCtrl18,
                               frame->SpinCtrl19};
        std::vector<int> numbers;
        // A 0 among the chosen numbers draws nothing. The others are kept in their order as the
        // expected numbers of the drawn variants.
        for (std::size_t i = 0; i < 5; ++i) {
            spins[i]->SetValue(c.chosen[i]);
            if (c.chosen[i] != 0)
                numbers.push_back(c.chosen[i]);
        }
        frame->UpdatePreds();
        const int perVariant = c.trendCycle ? 2 : 1;
        // The active curve is the deleted position's own curve. For example, with trend-cycles and
        // position 2 it is curve 3, and {4, 2, 9} leaves {4, 9}.
        if (c.deleted) {
            plot->SetActiveIndex(1 + (c.deleted - 1) * perVariant, false);
            wx_test::SendKey(plot->GetPlotArea(), wxEVT_KEY_DOWN, WXK_DELETE);
            wx_test::Yield();
            numbers.erase(numbers.begin() + (c.deleted - 1));
        }
        ASSERT_EQ(plot->GetCurveCount(), 1 + perVariant * static_cast<int>(numbers.size()));

        const std::string all = folder.file("all" + std::to_string(n++));
        files.queue.push_back({all});
        frame->SaveAll();
        const std::vector<ReportEntry> entries = ParseReport(Lines(ReadFile(all + ".txt")), 1);
        ASSERT_EQ(entries.size(), numbers.size());
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            const int number = numbers[k];
            std::ostringstream head;
            head.imbue(std::locale::classic());
            // Each saved entry carries its chosen number and result number - 1, not its drawn
            // position.
            head << "Prediction No.:" << number << ", " << ResultName(number - 1)
                 << ", validation error: " << results[static_cast<std::size_t>(number - 1)].validationError
                 << ", testing error: -1, ";
            EXPECT_EQ(entries[k].head.rfind(head.str(), 0), 0u) << entries[k].head;
            const int curve = 1 + static_cast<int>(k) * perVariant;
            ExpectSameValues(entries[k].values, CurveY(plot, curve));
            if (c.trendCycle)
                ExpectSameValues(entries[k].trend, CurveY(plot, curve + 1));

            // Made active (here as by the Shift key), it names its number.
            plot->SetActiveIndex(-1, false);
            plot->SetActiveIndex(curve + perVariant - 1, true);
            EXPECT_NE(Status().find("Active curve index " + std::to_string(curve) +
                                    " , Predictor active number " + std::to_string(number) + " "),
                      std::string::npos)
                << Status();
            EXPECT_EQ(frame->TextCtrl1->GetStringSelection().utf8_string().rfind(
                          "No." + std::to_string(number) + " Predictor, ", 0),
                      0u);
            const std::string one = folder.file("one" + std::to_string(n++));
            files.queue.push_back({one});
            frame->SaveSel();
            const std::vector<ReportEntry> sel = ParseReport(Lines(ReadFile(one + ".txt")), 1);
            ASSERT_EQ(sel.size(), 1u);
            // The selected report's information equals the full report's, with "Prediction No.:"
            // replaced by "selected prediction No.:".
            EXPECT_EQ(sel[0].info,
                      "selected prediction No.:" + entries[k].info.substr(std::strlen("Prediction No.:")));
            EXPECT_EQ(sel[0].values, entries[k].values);
        }
    }
}

TEST_F(FileCommandsTest, ASaveThatWroteItsFilesSaysSo)
{
    OpenAndCompute(false);
    const std::string chosen = folder.file("out");
    files.queue.push_back({chosen});
    frame->SaveAll();
    // A save that wrote all three files names the report file and its two companions.
    EXPECT_EQ(Status(), "Saved \"" + chosen + ".txt\", with its \"_plain.txt\" and \"_table.txt\" files.");
    // Without trend-cycles, curve 2 is variant 2's own curve.
    plot->SetActiveIndex(2, false);
    // The plain file cannot be created: the others are written, and said so.
    std::filesystem::create_directory(chosen + "2.txt_plain.txt");
    files.queue.push_back({chosen + "2"});
    frame->SaveSel();
    EXPECT_EQ(Status(), "Saved \"" + chosen + "2.txt\" (2 of the 3 files).");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.shown[0].message.find("could not be written"), std::string::npos);
}

TEST_F(FileCommandsTest, SaveAllWithNoVariantDrawnSaysSo)
{
    OpenAndCompute(true);
    // Selected mode with every number 0 draws no variant.
    const std::function<void()> noneChosen = [this] {
        frame->CheckBox6->SetValue(true); // "Predictors (selected)", every number 0
        for (wxSpinCtrl* spin :
             {frame->SpinCtrl3, frame->SpinCtrl5, frame->SpinCtrl17, frame->SpinCtrl18, frame->SpinCtrl19})
            spin->SetValue(0);
        frame->UpdatePreds();
    };
    const std::function<void()> noneVisible = [this] {
        frame->CheckBox6->SetValue(false);
        frame->SpinCtrl1->SetValue(0);
        frame->DisplaySetChange();
    };
    const struct {
        const char* what;
        // The array holds references to the two function objects, which are declared before it and
        // so outlive it.
        const std::function<void()>& view;
    } cases[] = {{"no number chosen", noneChosen}, {"no predictor visible", noneVisible}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.view();
        ASSERT_EQ(plot->GetCurveCount(), 1);
        const std::string chosen = folder.file("none" + std::to_string(n++));
        files.queue.push_back({chosen});
        frame->SaveAll();
        const std::string N = chosen + ".txt";
        // What the files hold stays: the series name and nothing else.
        EXPECT_EQ(ReadFile(N), " : \n");
        EXPECT_EQ(ReadFile(N + "_plain.txt"), " ");
        EXPECT_EQ(ReadFile(N + "_table.txt"), " \n");
        EXPECT_EQ(Status(),
                  "Saved \"" + N +
                      "\", with its \"_plain.txt\" and \"_table.txt\" files: no variant was drawn, so "
                      "they hold no values.");

        // Save Selected has no variant to save: it says so and asks nothing.
        plot->SetActiveIndex(0, false);
        const std::size_t asked = files.titles.size();
        frame->SaveSel();
        EXPECT_EQ(files.titles.size(), asked);
        EXPECT_EQ(Status(), "Save Selected saves the active variant: no variant is drawn on the chart.");
    }
}

TEST_F(FileCommandsTest, SaveSelectedWritesTheActiveVariant)
{
    OpenAndCompute(true);
    const struct {
        int active;
        bool writes;
        int p;
    } cases[] = {{4, true, 2}, {5, true, 3}, {0, false, 0}, {-1, false, 0}};
    int n = 0;
    for (const auto& c : cases) {
        plot->SetActiveIndex(c.active, false);
        const std::string chosen = folder.file("sel" + std::to_string(n++));
        files.queue.push_back({chosen});
        frame->SaveSel();
        const std::string N = chosen + ".txt";
        ASSERT_EQ(std::filesystem::exists(N), c.writes) << c.active;
        if (!c.writes)
            continue;
        const std::string text = ReadFile(N);
        const std::vector<std::string> report = Lines(text);
        ASSERT_FALSE(report.empty());
        EXPECT_EQ(report[0], " ");
        const std::vector<ReportEntry> entries = ParseReport(report, 1);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].head.rfind("selected prediction No.:" + std::to_string(c.p) + ", " +
                                            ResultName(c.p - 1) + ", ",
                                        0),
                  0u)
            << entries[0].head;
        // The single entry has no closing rule, and the file ends on the space after the last
        // value.
        EXPECT_FALSE(entries[0].closed);
        EXPECT_EQ(text.back(), ' ') << "nothing follows the last value";
        // Position p's own curve is 2p - 1 and its trend-cycle curve 2p.
        const std::vector<double> y = CurveY(plot, 2 * c.p - 1);
        ExpectSameValues(entries[0].values, y);
        ExpectSameValues(entries[0].trend, CurveY(plot, 2 * c.p));
        const std::string plain = ReadFile(N + "_plain.txt");
        EXPECT_EQ(plain.find('\n'), std::string::npos);
        // One header line plus one line per value.
        EXPECT_EQ(Lines(ReadFile(N + "_table.txt")).size(), 1 + y.size());
    }
}

// The head is the first line of info, so equal info also means the variant kept its number. Only
// the closing rule is left unchecked.
void ExpectSameEntry(const ReportEntry& a, const ReportEntry& b)
{
    EXPECT_EQ(a.info, b.info);
    EXPECT_EQ(a.values, b.values);
    EXPECT_EQ(a.trend, b.trend);
    EXPECT_EQ(a.hasTrendLine, b.hasTrendLine);
}

TEST_F(FileCommandsTest, TheDeleteKeyTakesAVariantWholeOutOfTheChartThePanesAndTheSaves)
{
    // Variant 2 deleted through its curve (3) or its trend-cycle (4).
    for (const int deleted : {3, 4}) {
        SCOPED_TRACE(deleted);
        OpenAndCompute(true);
        ASSERT_EQ(plot->GetCurveCount(), 7);
        files.queue.push_back({folder.file("before")});
        frame->SaveAll();
        const std::vector<ReportEntry> before = ParseReport(Lines(ReadFile(folder.file("before.txt"))), 1);
        ASSERT_EQ(before.size(), 3u);

        // The grid shows variant 2's values after a cursor move on it.
        plot->SetActiveIndex(3, false);
        // The cursor on point 5 of curve 3 makes the grid show variant 2's 162 values: twelve a
        // row, rounded up, gives 14 rows.
        plot->SetCursorDataIndex(3, 5, true);
        ASSERT_EQ(frame->Grid1->GetNumberRows(), 14);
        plot->SetActiveIndex(deleted, false);
        wx_test::SendKey(plot->GetPlotArea(), wxEVT_KEY_DOWN, WXK_DELETE);
        wx_test::Yield();

        // Both curves of variant 2 go: 7 curves become 5, and the record keeps two variants.
        ASSERT_EQ(plot->GetCurveCount(), 5);
        ASSERT_EQ(frame->drawn.size(), 2u);
        EXPECT_EQ(frame->TextCtrl1->GetNumberOfLines(), 3);
        EXPECT_TRUE(frame->TextCtrl1->GetLineText(0).StartsWith("No.1 Predictor, "));
        EXPECT_TRUE(frame->TextCtrl1->GetLineText(1).StartsWith("No.3 Predictor, "));
        const wxString details = frame->TextCtrl2->GetValue();
        EXPECT_TRUE(details.StartsWith("No.1 Predictor, "));
        EXPECT_EQ(details.Find("No.2 Predictor"), wxNOT_FOUND);
        EXPECT_NE(details.Find("\n\nNo.3 Predictor, "), wxNOT_FOUND);
        EXPECT_TRUE(details.EndsWith("\n\n"));
        EXPECT_EQ(Status(), "No.2 Predictor deleted from the chart.");
        // The grid falls back to the series' twelve rows, since the variant it showed is gone.
        EXPECT_EQ(frame->Grid1->GetNumberRows(), 12) << "the grid shows the series";

        files.queue.push_back({folder.file("after")});
        frame->SaveAll();
        const std::vector<ReportEntry> after = ParseReport(Lines(ReadFile(folder.file("after.txt"))), 1);
        ASSERT_EQ(after.size(), 2u);
        ExpectSameEntry(after[0], before[0]);
        // Variant 3 is saved as before, number 3 included, even though it now sits second.
        ExpectSameEntry(after[1], before[2]);

        // Variant 3's curve is now curve 3, its trend-cycle curve 4.
        plot->SetActiveIndex(4, false);
        files.queue.push_back({folder.file("third")});
        frame->SaveSel();
        const std::vector<ReportEntry> third = ParseReport(Lines(ReadFile(folder.file("third.txt"))), 1);
        ASSERT_EQ(third.size(), 1u);
        const std::string number = "Prediction No.:3, ";
        ASSERT_EQ(before[2].info.rfind(number + ResultName(2) + ", ", 0), 0u);
        EXPECT_EQ(third[0].info, "selected prediction No.:3, " + before[2].info.substr(number.size()));
        EXPECT_EQ(third[0].values, before[2].values);
        EXPECT_EQ(third[0].trend, before[2].trend);
    }
}

TEST_F(FileCommandsTest, TheSeriesCurveCannotBeDeleted)
{
    OpenAndCompute(true);
    const std::vector<double> series = CurveY(plot, 0);
    plot->SetActiveIndex(0, false);
    wx_test::SendKey(plot->GetPlotArea(), wxEVT_KEY_DOWN, WXK_DELETE);
    wx_test::Yield();
    // The curves, the record and the list pane all stay as they were, and only the status line
    // explains why.
    EXPECT_EQ(plot->GetCurveCount(), 7);
    EXPECT_EQ(CurveY(plot, 0), series);
    EXPECT_EQ(frame->drawn.size(), 3u);
    EXPECT_EQ(frame->TextCtrl1->GetNumberOfLines(), 4);
    EXPECT_EQ(Status(), "The series stays on the chart: Delete takes a variant's curve away.");
}

TEST_F(FileCommandsTest, ASaveFileThatCannotBeCreatedIsNamed)
{
    OpenAndCompute(false);
    const std::string N = folder.file("r.txt");
    // A directory at the table file's path blocks only that file.
    std::filesystem::create_directory(N + "_table.txt");
    files.queue.push_back({folder.file("r")});
    frame->SaveAll();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // The message names the path that could not be created, and the report and plain files are
    // still written.
    EXPECT_NE(dialogs.shown[0].message.find(N + "_table.txt"), std::string::npos) << dialogs.shown[0].message;
    EXPECT_FALSE(ReadFile(N).empty());
    EXPECT_FALSE(ReadFile(N + "_plain.txt").empty());
}

TEST_F(FileCommandsTest, NothingToSaveAsksNothing)
{
    frame->SaveAll();
    frame->SaveSel();
    Open(SeriesFile("air.txt", "AirPassengers", 144));
    frame->SaveAll();
    // Neither save with nothing open, nor Save all after Open, showed a file dialog: the one title
    // is Open's.
    EXPECT_EQ(files.titles.size(), 1u) << "only Open asked";
}

TEST_F(FileCommandsTest, CommandsThatCannotActSayWhyBeforeAnyDialog)
{
    const std::function<void()> compute = [this] { frame->Compute(); };
    const std::function<void()> saveAll = [this] { frame->SaveAll(); };
    const std::function<void()> saveSel = [this] { frame->SaveSel(); };
    // Clears the status line, runs the command, then checks its message, that no file dialog was
    // counted and that no message box was shown.
    const auto says = [this](const char* state, const char* name, const std::function<void()>& command,
                             const std::string& text) {
        SCOPED_TRACE(std::string(state) + ", " + name);
        frame->SetStatusText("");
        const std::size_t asked = files.titles.size();
        command();
        EXPECT_EQ(Status(), text);
        EXPECT_EQ(files.titles.size(), asked) << "a file dialog was shown";
        EXPECT_TRUE(dialogs.shown.empty());
    };
    const std::string noSeries = "Nothing to save: open a series file and press Compute first.";
    const std::string noResults = "Nothing to save: press Compute first.";
    const std::string noVariant =
        "Save Selected saves the active variant: click its curve on the chart first.";
    const std::string afterBatch = "The results on the chart can no longer be saved: a batch has run since. "
                                   "Press Compute to compute them "
                                   "again.";

    says("no series", "Compute", compute, "Nothing to compute: open a series file first.");
    // Compute left an analyser without results.
    ASSERT_TRUE(frame->analyzer);
    says("no series", "Save all", saveAll, noSeries);
    says("no series", "Save selected", saveSel, noSeries);

    SmallSettings();
    Open(SeriesFile("air.txt", "AirPassengers", 144));
    says("opened", "Save all", saveAll, noResults);
    says("opened", "Save selected", saveSel, noResults);

    frame->Compute();
    ASSERT_GT(plot->GetCurveCount(), 1);
    // A successful Compute clears the earlier refusal from the status line.
    EXPECT_EQ(Status(), "") << "the refusal before the computation is stale";
    // Curve -1 (none active) and curve 0 (the series) both count as no active variant.
    for (const int a : {-1, 0}) {
        plot->SetActiveIndex(a, false);
        says("no active variant", "Save selected", saveSel, noVariant);
    }

    files.queue.push_back({SeriesFile("batch.txt", "Batch", 96)});
    frame->BatchProcess();
    // The batch leaves the Compute's curves drawn but its analyzer gone, so the saves refuse with
    // the batch message.
    ASSERT_GT(plot->GetCurveCount(), 1) << "the chart keeps the results of the computation";
    plot->SetActiveIndex(1, false);
    says("after a batch", "Save all", saveAll, afterBatch);
    says("after a batch", "Save selected", saveSel, afterBatch);
}

TEST_F(FileCommandsTest, EveryButtonAndMenuItemReachesItsCommand)
{
    OpenAndCompute(false);
    // "Save Selected" saves the active variant.
    plot->SetActiveIndex(1, false);
    files.titles.clear();
    const struct {
        wxEventType type;
        int id;
        const char* dialog;
    } cases[] = {
        {wxEVT_BUTTON, TSFrame::ID_BUTTON1, "Open file"},
        {wxEVT_MENU, TSFrame::ID_MENUITEMOPEN, "Open file"},
        {wxEVT_BUTTON, TSFrame::ID_BUTTON2, "Open files"},
        {wxEVT_MENU, TSFrame::ID_MENUITEMBATCH, "Open files"},
        {wxEVT_BUTTON, TSFrame::ID_BUTTON3, "Save file"},
        {wxEVT_MENU, TSFrame::ID_MENUITEMSAVEALL, "Save file"},
        {wxEVT_BUTTON, TSFrame::ID_BUTTON4, "Save file"},
        {wxEVT_MENU, TSFrame::ID_MENUITEMSAVESEL, "Save file"},
    };
    // Each event goes through the frame's own handler, and the title of the dialog it opened shows
    // which command it reached. The file queue is empty, so every dialog comes back cancelled.
    for (const auto& c : cases) {
        wxCommandEvent event(c.type, c.id);
        event.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(event);
        ASSERT_FALSE(files.titles.empty()) << c.dialog;
        EXPECT_EQ(files.titles.back(), c.dialog);
        files.titles.clear();
    }
    // About opens no file dialog, so it is checked through the message box it shows.
    wxCommandEvent about(wxEVT_MENU, TSFrame::ID_MENUITEMABOUT);
    frame->GetEventHandler()->ProcessEvent(about);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].message.rfind("Welcome to ", 0), 0u);
    // Every dialog was cancelled: the results are still there.
    EXPECT_TRUE(frame->analyzer);
}

} // namespace
