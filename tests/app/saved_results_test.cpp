// The exact bytes of the three saved files, in both modes and with and
// without the trend-cycles.

#include "app/saved_results.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "forecast/predictor.h"
#include "fuzzy/syntax_error.h"
#include "numeric/formatting.h"
#include "tests/support/temp_folder.h"

namespace
{

// Two variants whose values exercise the formats: a negative testing error that prints as -1, a
// 12.5 that shows the decimal separator, and an empty description on B that leaves the header
// ending in ", ".
std::vector<SavedVariant> TwoVariants()
{
    SavedVariant a;
    a.number = 1;
    a.name = "A";
    a.validationError = 0.5;
    a.testingError = -1.0;
    a.description = "d1";
    a.curve = {{1, 10}, {2, 12.5}};
    a.trendCycle = {{1, 9.5}, {2, 11}};
    SavedVariant b;
    b.number = 2;
    b.name = "B";
    b.validationError = 1.25;
    b.testingError = 0.125;
    b.curve = {{1, 10}, {2, 13}};
    b.trendCycle = {{1, 9}, {2, 12}};
    return {a, b};
}

// Runs a writer on a string stream given decimal_point(separator), so the expected text depends
// only on the separator passed: '.' here for reports and ',' for the plain and table forms.
template <typename Write> std::string Text(char separator, Write write)
{
    std::ostringstream out;
    out << wexal::decimal_point(separator);
    write(out);
    return out.str();
}

} // namespace

// The report opens with the name, a space, the name again and ": ". Each variant then gets a
// header line, a dashed line, its curve's values each followed by a space, an optional TrendCycle
// line and a closing dashed line.
TEST(SavedResults, ReportOfAllWithAndWithoutTrendCycle)
{
    const auto v = TwoVariants();
    const struct {
        bool trendCycle;
        const char* expected;
    } cases[] = {
        {true, "S S: \n"
               "Prediction No.:1, A, validation error: 0.5, testing error: -1, d1\n"
               "-----------------\n"
               "10 12.5 \nTrendCycle: 9.5 11 \n-----------------\n"
               "Prediction No.:2, B, validation error: 1.25, testing error: 0.125, \n"
               "-----------------\n"
               "10 13 \nTrendCycle: 9 12 \n-----------------\n"},
        {false, "S S: \n"
                "Prediction No.:1, A, validation error: 0.5, testing error: -1, d1\n"
                "-----------------\n"
                "10 12.5 \n-----------------\n"
                "Prediction No.:2, B, validation error: 1.25, testing error: 0.125, \n"
                "-----------------\n"
                "10 13 \n-----------------\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text('.', [&](std::ostream& o) { WriteAllReport(o, "S", v, c.trendCycle); }), c.expected)
            << "trend-cycle " << c.trendCycle;
}

// The plain form writes the name and then one line of values per variant. The table writes each
// point as x, a tab and the value, with a blank line after each variant.
TEST(SavedResults, PlainAndTableOfAll)
{
    const auto v = TwoVariants();
    EXPECT_EQ(Text(',', [&](std::ostream& o) { WriteAllPlain(o, "S", v); }), "S 10 12,5 \n10 13 \n");
    EXPECT_EQ(Text(',', [&](std::ostream& o) { WriteAllTable(o, "S", v); }),
              "S \n1\t10\n2\t12,5\n\n1\t10\n2\t13\n\n");
}

// With no variants only the headers remain. The name keeps its following space or ": " even when
// it is empty.
TEST(SavedResults, EmptyNameAndNoVariants)
{
    const std::vector<SavedVariant> none;
    EXPECT_EQ(Text('.', [&](std::ostream& o) { WriteAllReport(o, "", none, true); }), " : \n");
    EXPECT_EQ(Text(',', [&](std::ostream& o) { WriteAllPlain(o, "", none); }), " ");
    EXPECT_EQ(Text(',', [&](std::ostream& o) { WriteAllTable(o, "", none); }), " \n");
}

// Unlike the all-variant writers, the selected writers end right after the last value's trailing
// space, with no final newline or dashed line.
TEST(SavedResults, SelectedEndsAfterTheLastValue)
{
    SavedVariant b = TwoVariants()[1];
    b.number = 2;
    const struct {
        bool trendCycle;
        const char* expected;
    } cases[] = {
        {true, "S \nselected prediction No.:2, B, validation error: 1.25, testing error: 0.125, \n"
               "-----------------\n10 13 \nTrendCycle: 9 12 "},
        {false, "S \nselected prediction No.:2, B, validation error: 1.25, testing error: 0.125, \n"
                "-----------------\n10 13 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text('.', [&](std::ostream& o) { WriteSelectedReport(o, "S", b, c.trendCycle); }),
                  c.expected)
            << "trend-cycle " << c.trendCycle;
    EXPECT_EQ(Text(',', [&](std::ostream& o) { WriteSelectedPlain(o, "S", b); }), "S 10 13 ");
    EXPECT_EQ(Text(',', [&](std::ostream& o) { WriteSelectedTable(o, "S", b); }), "S \n1\t10\n2\t13\n");
}

// When trend-cycles are asked for, an empty trend-cycle curve still prints the TrendCycle label,
// with nothing after it.
TEST(SavedResults, AMissingTrendCycleCurveContributesNoValues)
{
    SavedVariant a = TwoVariants()[0];
    a.trendCycle.clear();
    EXPECT_EQ(Text('.', [&](std::ostream& o) { WriteSelectedReport(o, "S", a, true); }),
              "S \nselected prediction No.:1, A, validation error: 0.5, testing error: -1, d1\n"
              "-----------------\n10 12.5 \nTrendCycle: ");
}

// The three files are N, N + "_plain.txt" and N + "_table.txt". Even with a comma locale set
// globally, the report keeps '.' while the plain and table files keep ','.
TEST(SavedResults, FilesTakeTheirSeparatorsWhateverTheGlobalLocale)
{
    const TempFolder dir("kelvaro-save");
    const std::string N = (dir.path() / "out.txt.txt").string();
    // A locale with a decimal comma must not reach the report.
    const std::locale before = std::locale::global(
        std::locale(std::locale::classic(), new wexal::custom_decimal_separator<char>(',', 0)));
    std::vector<SavedVariant> v = TwoVariants();
    v.resize(1);
    // Both flags false select the all-variant form without trend-cycles. The returned list holds
    // the paths that could not be written, and it is empty when all three succeed.
    const auto failed = WriteSavedFiles(N, "S", v, false, false);
    // The global locale is put back before any expectation runs, so a failing check cannot leave
    // the comma locale in place for later tests.
    std::locale::global(before);
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(TempFolder::read(N),
              "S S: \nPrediction No.:1, A, validation error: 0.5, testing error: -1, d1\n"
              "-----------------\n10 12.5 \n-----------------\n");
    EXPECT_EQ(TempFolder::read(N + "_plain.txt"), "S 10 12,5 \n");
    EXPECT_EQ(TempFolder::read(N + "_table.txt"), "S \n1\t10\n2\t12,5\n\n");
}

TEST(SavedResults, SelectedFilesAndOverwriting)
{
    const TempFolder dir("kelvaro-save");
    const std::string N = (dir.path() / "r.txt").string();
    // The file is filled first with longer text, so reading back exactly the new bytes shows the
    // file is truncated rather than partly overwritten.
    std::ofstream(N) << "older and much longer text than the new one\n";
    const std::vector<SavedVariant> v{TwoVariants()[0]};
    // Both flags true: the selected form, with its trend-cycle, for the single variant given.
    EXPECT_TRUE(WriteSavedFiles(N, "S", v, true, true).empty());
    EXPECT_EQ(TempFolder::read(N),
              "S \nselected prediction No.:1, A, validation error: 0.5, testing error: -1, d1\n"
              "-----------------\n10 12.5 \nTrendCycle: 9.5 11 ");
    EXPECT_EQ(TempFolder::read(N + "_plain.txt"), "S 10 12,5 ");
    EXPECT_EQ(TempFolder::read(N + "_table.txt"), "S \n1\t10\n2\t12,5\n");
}

TEST(SavedResults, AFileThatCannotBeCreatedIsReportedAndTheOthersAreWritten)
{
    const TempFolder dir("kelvaro-save");
    const std::string N = (dir.path() / "r.txt").string();
    // A folder in the place of the plain file.
    std::filesystem::create_directory(N + "_plain.txt");
    // A folder sits where the plain file would go, so only that path comes back. The report and
    // table files are still written in full, so one failure does not stop the others.
    const auto failed = WriteSavedFiles(N, "S", TwoVariants(), false, true);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0], N + "_plain.txt");
    EXPECT_FALSE(TempFolder::read(N).empty());
    EXPECT_EQ(TempFolder::read(N + "_table.txt"), "S \n1\t10\n2\t12,5\n\n1\t10\n2\t13\n\n");
}

namespace
{

// A predictor whose description can fail. Fault 1 throws a pointer to an ESyntax, fault 2 throws a
// std::runtime_error, and any other value returns text.
class Described : public wexal::Predictor
{
  public:
    explicit Described(int fault) : fault(fault) {}
    std::string getName() override { return "T(x)"; }
    std::string description() override
    {
        if (fault == 1)
            throw new ESyntax("bad cell", 0, "x");
        if (fault == 2)
            throw std::runtime_error("cannot describe");
        return "a description";
    }
    void getReady() override {}
    double doPredict(unsigned) override { return 0.0; }
    int fault;
};

} // namespace

TEST(SavedResults, ADescriptionThatThrowsIsLeftOut)
{
    const struct {
        int fault;
        const char* description;
    } cases[] = {{0, "a description"}, {1, ""}, {2, ""}};
    for (const auto& c : cases) {
        // The two numbers given to AnalyseInfo come back as the validation and testing errors, in
        // that order.
        wexal::AnalyseInfo info(yasper::make_ptr<Described>(c.fault), -1.0, 2.5);
        // Either kind of throw from description() becomes an empty description. The number, name
        // and errors are still filled in.
        const SavedVariant v = DescribeSavedVariant(info, 3);
        EXPECT_EQ(v.number, 3);
        EXPECT_EQ(v.name, "T(x)");
        EXPECT_EQ(v.validationError, -1.0);
        EXPECT_EQ(v.testingError, 2.5);
        EXPECT_EQ(v.description, c.description) << "fault " << c.fault;
    }
}

// The line names the main file, counts how many of the three files were written, and adds the
// no-variant clause when variants is 0. If only one file was written, the clause turns singular
// and the path shown is that file's own path. If all three failed, the text is empty.
TEST(SavedResults, TheStatusLineSaysWhatWasWrittenAndWhenNoVariantWasDrawn)
{
    // Used only as text; nothing is written to this path.
    const std::string N = "/d/r.txt";
    const std::string none = ": no variant was drawn, so they hold no values.";
    const struct {
        std::vector<std::string> failed;
        std::size_t variants;
        std::string text;
    } cases[] = {
        {{}, 2, "Saved \"/d/r.txt\", with its \"_plain.txt\" and \"_table.txt\" files."},
        {{}, 0, "Saved \"/d/r.txt\", with its \"_plain.txt\" and \"_table.txt\" files" + none},
        {{N + "_plain.txt"}, 1, "Saved \"/d/r.txt\" (2 of the 3 files)."},
        {{N + "_plain.txt"}, 0, "Saved \"/d/r.txt\" (2 of the 3 files)" + none},
        {{N, N + "_table.txt"},
         0,
         "Saved \"/d/r.txt_plain.txt\" (1 of the 3 files): no variant was drawn, so it holds no values."},
        {{N, N + "_plain.txt", N + "_table.txt"}, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SavedFilesText(N, c.failed, c.variants), c.text) << c.variants << " " << c.failed.size();
}
