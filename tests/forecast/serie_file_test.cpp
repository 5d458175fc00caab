/*
 * Tests reading a series file with DataAnalyzer::LoadSerie and read_serie_file. A file has an
 * optional comment line starting with '#' and a name taken from its first token or else from the
 * file name. Its values use decimal commas, with one value text per line and a cap of 1000 values.
 * read_serie_file also fills a SerieFileReading: how many values were read, where and why the
 * reading ended, and the first value text that looks like another format such as comma-separated
 * dates. A file that cannot be read or has no token throws "No serie data" and leaves the series
 * as it was.
 */
#include "forecast/data_analyzer.h"
#include "forecast/serie_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

using namespace wexal;
namespace fs = std::filesystem;

namespace
{

// Each test gets its own temporary folder. write puts a file in it and returns the file's path.
class SerieFile : public ::testing::Test
{
  protected:
    std::string write(const std::string& fileName, const std::string& content)
    {
        return folder.write(fileName, content);
    }

    TempFolder folder{"kelvaro-serie"};
    const fs::path& dir = folder.path();
};

struct Expected {
    const char* label;
    std::string content;
    const char* fileName;
    std::string name;
    std::string comment;
    std::vector<double> values;
};

// Writes a header "Big" followed by the lines "1,5", "2,5", … up to count, so line k + 1 holds
// value k + 0.5.
std::string numbered_lines(int count)
{
    std::string s = "Big\n";
    for (int i = 1; i <= count; ++i)
        s += std::to_string(i) + ",5\n";
    return s;
}

// The values numbered_lines writes: 1.5, 2.5, … up to count + 0.5.
std::vector<double> halves(int count)
{
    std::vector<double> v;
    for (int i = 1; i <= count; ++i)
        v.push_back(i + 0.5);
    return v;
}

} // namespace

TEST_F(SerieFile, ReadsNameCommentAndValues)
{
    const std::string longLine(100000, '9');
    const std::string longBlanks(100000, ' ');
    const std::string longName(100000, 'n');
    // A first token starting with a sign or a comma is a name. A numeric one is a value, and the
    // name falls back to the file name after the last slash or backslash. A line of several tokens
    // gives its second token. A number followed by other characters, as in 2,5a or 12.5, gives the
    // number and ends the values, and a value out of double range ends them before it. A token
    // glued to '#' is not part of the comment.
    const Expected cases[] = {
        {"name and values", "Sales\n1,5\n2,5\n3,5\n", "a.txt", "Sales", "", {1.5, 2.5, 3.5}},
        {"comment line", "# from 1990\nSales\n1,5\n", "a.txt", "Sales", "from 1990", {1.5}},
        {"comment glued to hash", "#monthly sales\nSales\n1,5\n", "a.txt", "Sales", "sales", {1.5}},
        {"name on the comment line's next token",
         "# c\n\n\n  Sales 1,5\n2,5\n",
         "a.txt",
         "Sales",
         "c",
         {1.5, 2.5}},
        {"no name: file name after backslash", "12,5\n13,5\n", "dir\\data.txt", "data.txt", "", {12.5, 13.5}},
        {"no name: file name after slash", "12,5\n13,5\n", "data.txt", "data.txt", "", {12.5, 13.5}},
        {"index and value", "1 12,5\n2 13,5\n", "idx.txt", "idx.txt", "", {12.5, 13.5}},
        {"single index and value", "1 12,5\n", "one.txt", "one.txt", "", {12.5}},
        {"second token of three", "S\n1 2 3\n4\n", "a.txt", "S", "", {2, 4}},
        {"blank line adds nothing", "S\n1,5\n   \t \n2,5\n", "a.txt", "S", "", {1.5, 2.5}},
        {"value on the name's line", "S 7\n8\n", "a.txt", "S", "", {7, 8}},
        {"name with a blank", "monthly sales\n1\n2\n", "a.txt", "monthly", "", {}},
        {"sign or comma begins a name", "-5\n1\n", "a.txt", "-5", "", {1}},
        {"comma begins a name", ",5\n1\n", "a.txt", ",5", "", {1}},
        {"number then letters ends the values", "S\n2,5a\n3\n", "a.txt", "S", "", {2.5}},
        {"decimal point ends the values", "S\n12.5\n13.5\n", "a.txt", "S", "", {12}},
        {"comment only", "# comment\n", "a.txt", "#", "comment", {}},
        {"comment only without text", "#\n", "a.txt", "#", "", {}},
        {"1200 lines give 1000 values", numbered_lines(1200), "a.txt", "Big", "", halves(1000)},
        {"carriage returns", "# c \r\nSales\r\n1,5\r\n2,5\r\n", "a.txt", "Sales", "c", {1.5, 2.5}},
        {"value out of double range", "S\n1,5\n1e999\n2,5\n", "a.txt", "S", "", {1.5}},
        {"negative value out of range", "S\n1,5\n-1e999\n2,5\n", "a.txt", "S", "", {1.5}},
        {"line of 100 000 digits", "S\n1,5\n" + longLine + "\n2,5\n", "a.txt", "S", "", {1.5}},
        {"line of 100 000 blanks", "S\n1,5\n" + longBlanks + "\n2,5\n", "a.txt", "S", "", {1.5, 2.5}},
        {"name of 100 000 characters", longName + "\n1\n", "a.txt", longName, "", {1}},
        {"binary bytes",
         std::string("\x01\x02\xff\x00"
                     "abc\n1,5\n\x80\x90 2,5\n\x00\n3\n",
                     23),
         "a.txt",
         std::string("\x01\x02\xff\x00"
                     "abc",
                     7),
         "",
         {1.5, 2.5}},
    };
    // Each case starts from a series holding 99 and from empty strings, so anything left over
    // would show.
    for (const Expected& c : cases) {
        const std::string path = write(c.fileName, c.content);
        Serie serie(doubleVector{99});
        std::string name, comment;
        ASSERT_NO_THROW(DataAnalyzer::LoadSerie(path, serie, name, comment)) << c.label;
        EXPECT_EQ(name, c.name) << c.label;
        EXPECT_EQ(comment, c.comment) << c.label;
        EXPECT_EQ(serie.getValues(), doubleVector(c.values.begin(), c.values.end())) << c.label;
    }
}

TEST_F(SerieFile, NoTokenOrNoFileIsNoSerieData)
{
    // A file that cannot be read says so beside the reader's text, with the
    // system's reason; an empty one does not. Root reads a file without read
    // permission, so that case runs only where the permission holds.
    const std::string locked = write("locked.txt", "Sales\n1,5\n");
    fs::permissions(locked, fs::perms::none);
    // lockHolds is true only when the permission change really keeps the file from opening.
    const bool lockHolds = !std::ifstream(locked).is_open();
    const struct {
        std::string path;
        const char* reason; // null: the file can be read
    } cases[] = {{write("empty.txt", ""), nullptr},
                 {write("blank.txt", " \n\t\r\n\f\v  \n"), nullptr},
                 {(dir / "missing.txt").string(), "No such file or directory"},
                 {dir.string(), "Is a directory"},
                 {locked, "Permission denied"}};
    for (const auto& c : cases) {
        if (c.path == locked && !lockHolds)
            continue;
        Serie serie(doubleVector{99});
        std::string name = "", comment = "";
        try {
            DataAnalyzer::LoadSerie(c.path, serie, name, comment);
            ADD_FAILURE() << c.path << ": no exception";
        } catch (const SerieFileUnreadable& e) {
            EXPECT_EQ(std::string(e.what()), "No serie data") << c.path;
            EXPECT_EQ(e.reason(), c.reason ? c.reason : "(readable)") << c.path;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "No serie data") << c.path;
            EXPECT_EQ(c.reason, nullptr) << c.path << ": no reason given";
        }
        // On failure the series keeps its 99.
        EXPECT_EQ(serie.getValues(), (doubleVector{99})) << c.path;
    }
    fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(SerieFile, CommentIsLeftAloneWithoutACommentLine)
{
    const std::string path = write("a.txt", "Sales\n1\n");
    Serie serie;
    std::string name, comment = "kept";
    DataAnalyzer::LoadSerie(path, serie, name, comment);
    EXPECT_EQ(comment, "kept");
}

TEST_F(SerieFile, ArbitraryBytesNeverCrash)
{
    // A fixed seed and a linear congruential step make the twenty files the same on every run.
    unsigned state = 12345;
    for (int file = 0; file < 20; ++file) {
        std::string content(4096, '\0');
        for (char& c : content) {
            state = state * 1103515245u + 12345u;
            // Bits 16 to 23 of the state become the byte.
            c = static_cast<char>(state >> 16);
        }
        // Some files lean on digits, commas and line ends, so values are read.
        if (file % 2 == 1)
            for (std::size_t i = 0; i < content.size(); ++i)
                if (i % 3 != 0)
                    content[i] = "0123456789,\n -e"[static_cast<unsigned char>(content[i]) % 15];
        // Every file is written under the same name, replacing the one before.
        const std::string path = write("random.txt", content);
        Serie serie;
        std::string name, comment;
        // Either outcome is allowed: a non-empty name with at most 1000 values, or the no-data
        // error.
        try {
            DataAnalyzer::LoadSerie(path, serie, name, comment);
            EXPECT_FALSE(name.empty());
            EXPECT_LE(serie.size(), 1000u);
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "No serie data");
        }
    }
}

TEST_F(SerieFile, TellsWhereTheReadingOfTheValuesEnded)
{
    const struct {
        const char* label;
        std::string content;
        std::size_t values;
        bool stopped;
        bool atLimit;
        unsigned line;
        std::string text;
        std::size_t at;
    } cases[] = {
        {"read to the end", "Sales\n1,5\n2,5\n", 2, false, false, 0, "", 0},
        {"further tokens of a line are no value texts", "S\n1 2 3\n4\n", 2, false, false, 0, "", 0},
        {"decimal points", "S\n12.5\n13.5\n", 1, true, false, 2, "12.5", 2},
        {"a name that is data", "12,5\n13.5\n", 2, true, false, 2, "13.5", 2},
        {"dates and semicolons", "2020-01;1,5\n2020-02;1,6\n", 2, true, false, 1, "2020-01;1,5", 7},
        {"words", "S\nJanuary\n", 0, true, false, 2, "January", 0},
        {"no value lines", "S\n", 0, false, false, 0, "", 0},
        {"comment only", "# comment\n", 0, false, false, 0, "", 0},
        {"lines counted across blank lines and the comment", "\n\n# c\n\nS 1\n\n2\nx\n", 2, true, false, 8,
         "x", 0},
        {"carriage returns", "S\r\n1,5\r\n2.5\r\n", 2, true, false, 3, "2.5", 1},
        {"out of range", "S\n1,5\n1e999\n2,5\n", 1, true, false, 3, "1e999", 0},
        {"binary bytes",
         std::string("\x01\x02\xff\x00"
                     "abc\n1,5\n\x80\x90 2,5\n\x00\n3\n",
                     23),
         2, true, false, 4, std::string("\0", 1), 0},
        {"exactly 1000 values", numbered_lines(1000), 1000, false, false, 0, "", 0},
        {"1001 values", numbered_lines(1001), 1000, true, true, 1002, "1001,5", 0},
        {"1200 values", numbered_lines(1200), 1000, true, true, 1002, "1001,5", 0},
        {"1000 values from fewer texts", "S\n1-2\n" + numbered_lines(999).substr(4), 1000, true, true, 1001,
         "999,5", 0},
    };
    for (const auto& c : cases) {
        const std::string path = write("a.txt", c.content);
        Serie serie;
        std::string name, comment;
        SerieFileReading r;
        // line is preset to 77 to show that read_serie_file overwrites it, with 0 when the reading
        // ran to the end.
        r.line = 77;
        read_serie_file(path, serie, name, comment, r);
        EXPECT_EQ(r.values, serie.size()) << c.label;
        EXPECT_EQ(r.values, c.values) << c.label;
        EXPECT_EQ(r.stopped, c.stopped) << c.label;
        EXPECT_EQ(r.atLimit, c.atLimit) << c.label;
        EXPECT_EQ(r.line, c.line) << c.label;
        EXPECT_EQ(r.text, c.text) << c.label;
        EXPECT_EQ(r.at, c.at) << c.label;
    }
}

TEST_F(SerieFile, NamesTheFirstValueTextOfAnotherFormat)
{
    // The mixed fields describe the first value text that gives more than one number, or that has
    // ';' or ',' right after a number. mixedNumbers holds the numbers repeated extraction takes
    // from that text, and mixedSeparator holds the separator, or 0. Worked example: 1949-01,112
    // gives 1949, then -01,112 read as -1.112.
    const struct {
        const char* label;
        std::string content;
        unsigned line;
        std::string text;
        std::vector<double> numbers;
        char separator;
    } cases[] = {
        {"comma-separated with a header and dates",
         "Month,Passengers\n1949-01,112\n1949-02,118\n",
         2,
         "1949-01,112",
         {1949, -1.112},
         0},
        {"dates with days", "S\n1949-01-01,112\n", 2, "1949-01-01,112", {1949, -1, -1.112}, 0},
        {"thousands separators", "S\n1,234,567\n", 2, "1,234,567", {1.234, 0.567}, 0},
        {"the first of several", "S\n1\n2-3\n4-5\n", 3, "2-3", {2, -3}, 0},
        {"semicolons", "112;118\n120;130\n", 1, "112;118", {112}, ';'},
        {"decimal commas and semicolons", "S\n12,5;13,1\n", 2, "12,5;13,1", {12.5}, ';'},
        {"dates and semicolons", "2020-01;1,5\n2020-02;1,6\n", 1, "2020-01;1,5", {2020, -1}, ';'},
        {"a comma after each value", "S\n112,5,\n113,5,\n", 2, "112,5,", {112.5}, ','},
        {"a later line", "S\n1,5\n2,5\n3-4\n", 4, "3-4", {3, -4}, 0},
        // Files of the series format, or that stop for another reason.
        {"decimal commas and signs", "S\n112,5\n-1,5\n+2\n,5\n", 0, "", {}, 0},
        {"index or date tokens", "1 112,5\n2 -1,5\n1949-03 3\n", 0, "", {}, 0},
        {"tab-separated dates", "1949-01\t112\n1949-02\t118\n", 0, "", {}, 0},
        {"further tokens of a line", "S\n1 2,5 3,5\n", 0, "", {}, 0},
        {"decimal points", "S\n12.5\n", 0, "", {}, 0},
        {"letters after a number", "S\n2,5a\n", 0, "", {}, 0},
        {"a separator that follows no number", "S\n1\n;2\n", 0, "", {}, 0},
        {"a sign that follows a number", "S\n5-\n", 0, "", {}, 0},
    };
    for (const auto& c : cases) {
        const std::string path = write("a.txt", c.content);
        Serie serie;
        std::string name, comment;
        SerieFileReading r;
        read_serie_file(path, serie, name, comment, r);
        EXPECT_EQ(r.mixedLine, c.line) << c.label;
        EXPECT_EQ(r.mixedText, c.text) << c.label;
        EXPECT_EQ(r.mixedNumbers, c.numbers) << c.label;
        EXPECT_EQ(r.mixedSeparator, c.separator) << c.label;
    }
}

TEST_F(SerieFile, ALineOfAnotherFormatChangesNoValue)
{
    // The reader's values stay those of repeated number extraction.
    const std::string path = write("a.csv", "Month,Passengers\n1949-01,112\n1949-02,118\n");
    Serie serie;
    std::string name, comment;
    SerieFileReading r;
    read_serie_file(path, serie, name, comment, r);
    EXPECT_EQ(name, "Month,Passengers");
    // Each data line gives two values: the year, then the month with the count as its decimal
    // digits. The header is one token and so is the whole name.
    EXPECT_EQ(serie.getValues(), (doubleVector{1949, -1.112, 1949, -2.118}));
    EXPECT_EQ(r.values, 4u);
    // Several numbers from one text do not end the reading; only the mixed fields record such a
    // line.
    EXPECT_FALSE(r.stopped);
}
