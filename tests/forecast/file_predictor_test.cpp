/*
 * Checks that FilePredictor writes the values to a data file, runs an external program on it and
 * reads the printed numbers as forecasts. ExtRulePredictor does the same with a window matrix and
 * an extra argument. A fixture points TMPDIR at a folder whose name is full of shell-special
 * characters, showing the data file reaches the program without a shell. Other cases cover error
 * texts, rerunning on new values, the output limit and removal of the data file.
 */
#include "forecast/file_predictor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "tests/forecast/forecast_test_support.h"
#include "tests/support/temp_folder.h"

namespace
{

const std::string data_dir = KELVARO_TEST_DATA;

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

std::string file_text(const std::string& path)
{
    std::ifstream is(path);
    return std::string(std::istreambuf_iterator<char>(is), std::istreambuf_iterator<char>());
}

// Returns the runtime_error text of the first forecast request, or "no exception"; other exception
// types escape to the test.
std::string error_of(wexal::Predictor& p)
{
    try {
        p.predict(0);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no exception";
}

// Points TMPDIR at a fresh folder whose name a shell would split and expand,
// so only a program started without a shell finds its data file.
class FilePredictorInOddFolder : public testing::Test
{
  protected:
    void SetUp() override
    {
        // If a shell ever parsed this name, the $(touch pwned) part would create a file, which the
        // test then looks for.
        folder = baseDir + "/odd dir; $(touch pwned) 'q\" `x`";
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
        if (const char* old = std::getenv("TMPDIR")) {
            oldTmp = old;
            hadTmp = true;
        }
        ::setenv("TMPDIR", folder.c_str(), 1);
    }
    void TearDown() override
    {
        if (hadTmp)
            ::setenv("TMPDIR", oldTmp.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        // rmdir fails on a non-empty folder, so this also catches a data file left behind.
        EXPECT_EQ(::rmdir(folder.c_str()), 0) << "a file was left in " << folder;
    }

    // base must be declared before baseDir, whose initialiser reads it.
    TempFolder base{"kelvaro-file-predictor"};
    const std::string baseDir = base.path().string();
    std::string folder;
    std::string oldTmp;
    bool hadTmp = false;
};

TEST(FilePredictor, ReadsTheForecastsTheProgramPrints)
{
    wexal::FilePredictor p(data_dir + "/print_forecasts.sh");
    p.setValues({1, 2, 3});
    // The helper prints three forecasts: horizons 0 and 1, then p[5], which is horizon 2 after
    // three values. p[2] is the third value itself, and horizon 3 lies beyond what was printed.
    EXPECT_DOUBLE_EQ(p.predict(0), 10.5);
    EXPECT_DOUBLE_EQ(p.predict(1), 11.25);
    EXPECT_DOUBLE_EQ(p[5], 12.0);
    EXPECT_DOUBLE_EQ(p[2], 3.0);
    EXPECT_THROW(p.predict(3), std::out_of_range);
    EXPECT_EQ(p.getName(), "");
}

TEST_F(FilePredictorInOddFolder, TheDataFileReachesTheProgramAsOneArgument)
{
    const doubleVector values{0.1, -2.5e-7, 1234567.890123, 1.0 / 3.0, 42};
    const std::string program = data_dir + "/echo_input.sh";
    {
        wexal::FilePredictor p(program);
        const std::string file = p.getDataFileName();
        // The data file exists from construction, inside the TMPDIR folder. The command line
        // quotes program and file together as one string.
        EXPECT_EQ(file.rfind(folder + "/", 0), 0u) << file;
        EXPECT_TRUE(exists(file));
        EXPECT_EQ(p.getCmdLine(), "\"" + program + " " + file + "\"");

        p.setValues(values);
        // Thirty digits bring every double back exactly.
        for (unsigned i = 0; i < values.size(); ++i)
            EXPECT_EQ(p.predict(i), values[i]) << i;
        EXPECT_THROW(p.predict(static_cast<unsigned>(values.size())), std::out_of_range);
        // No pwned file in either the base folder or the working directory shows that no shell
        // parsed the folder name.
        EXPECT_FALSE(exists(baseDir + "/pwned"));
        EXPECT_FALSE(exists("pwned"));
    }
    // The destructor took the data file away; TearDown checks the folder is empty.
}

TEST(FilePredictor, WritesOneValuePerLine)
{
    wexal::FilePredictor p(data_dir + "/print_forecasts.sh");
    p.setValues({1, 2.5, -3});
    p.predict(0);
    // One value per line, each followed by a newline, including the last.
    EXPECT_EQ(file_text(p.getDataFileName()), "1\n2.5\n-3\n");
}

TEST(FilePredictor, NewValuesRunTheProgramAgain)
{
    wexal::FilePredictor p(data_dir + "/echo_input.sh");
    p.setValues({1, 2});
    EXPECT_DOUBLE_EQ(p.predict(0), 1.0);
    p.setValues({5, 6, 7});
    // The script echoes the values back, so 5 and 7 show the program ran again on the new set.
    EXPECT_DOUBLE_EQ(p.predict(0), 5.0);
    EXPECT_DOUBLE_EQ(p.predict(2), 7.0);
}

TEST(FilePredictor, RemovesItsDataFile)
{
    std::string file;
    {
        wexal::FilePredictor p(data_dir + "/print_forecasts.sh");
        file = p.getDataFileName();
        p.setValues({1, 2, 3});
        p.predict(0);
        EXPECT_TRUE(exists(file));
    }
    EXPECT_FALSE(exists(file));
}

TEST(FilePredictor, AProgramThatCannotRunGivesAClearError)
{
    for (const std::string program : {"/nonexistent-kelvaro/no_such_program", "kelvaro-no-such-program"}) {
        wexal::FilePredictor p(program);
        p.setValues({1, 2, 3});
        // A path and a bare name both report the system's text for a missing file.
        EXPECT_EQ(error_of(p), "Cannot run the program \"" + program + "\": No such file or directory.");
        // Still unprepared: the next request tries again and fails the same way.
        EXPECT_THROW(p.predict(0), std::runtime_error);
    }
}

TEST(FilePredictor, AFailingProgramIsAnError)
{
    wexal::FilePredictor p("/bin/false");
    p.setValues({1, 2, 3});
    // A non-zero exit is reported with its status number.
    EXPECT_EQ(error_of(p), "The program \"/bin/false\" failed with exit status 1.");
}

TEST(FilePredictor, AProgramThatNeverStopsIsReadUpToTheLimit)
{
    wexal::FilePredictor p(data_dir + "/print_many.sh");
    p.setValues({1, 2, 3});
    // Only the first 1000 printed numbers are kept, so horizon 999 exists and 1000 is out of
    // range.
    EXPECT_DOUBLE_EQ(p.predict(0), 1.5);
    EXPECT_DOUBLE_EQ(p.predict(999), 1.5);
    EXPECT_THROW(p.predict(1000), std::out_of_range);
}

TEST(ExtRulePredictor, HandsTheProgramTheWindowMatrixAndEight)
{
    wexal::ExtRulePredictor p(data_dir + "/echo_input.sh", 3);
    // A window of 3 gives 4 columns, three inputs plus the target. The command line appends 8
    // after the quoted part.
    EXPECT_EQ(p.nColumns(), 4u);
    EXPECT_EQ(p.getCmdLine(), "\"" + data_dir + "/echo_input.sh " + p.getDataFileName() + "\" 8");
    p.setValues(forecast_test::ramp(6));

    // ramp(6) holds 1 to 6, giving three windows. The file starts with the column count 4, then
    // the rows, and echoed back with the trailing 8 that makes fourteen forecasts.
    const std::vector<double> expected{4, 1, 2, 3, 4, 2, 3, 4, 5, 3, 4, 5, 6, 8};
    for (unsigned i = 0; i < expected.size(); ++i)
        EXPECT_DOUBLE_EQ(p.predict(i), expected[i]) << i;
    EXPECT_THROW(p.predict(static_cast<unsigned>(expected.size())), std::out_of_range);
    EXPECT_EQ(file_text(p.getDataFileName()), "4\n1 2 3 4\n2 3 4 5\n3 4 5 6\n");
}

TEST(ExtRulePredictor, HasTheRowsOfTheWindowMatrix)
{
    wexal::ExtRulePredictor p(data_dir + "/print_forecasts.sh", 3);
    p.setValues(forecast_test::ramp(10, 0.0));
    const doubleMatrix m = p.getData();
    // Ten values with a window of 3 give 10 - 3 = 7 rows. Row r of a ramp starting at 0 holds r, r
    // + 1, r + 2, r + 3.
    ASSERT_EQ(m.rows(), 7u);
    ASSERT_EQ(m.cols(), 4u);
    for (std::size_t r = 0; r < m.rows(); ++r) {
        for (std::size_t j = 0; j < m.cols(); ++j)
            EXPECT_EQ(m(r, j), static_cast<double>(r + j));
    }
}

TEST(ExtRulePredictor, WithoutAFullWindowThereIsNoDataAndNoRun)
{
    wexal::ExtRulePredictor p("/nonexistent-kelvaro/no_such_program", 3);
    // Three values fill no window of three inputs plus a target. So the logic_error comes before
    // any attempt to run the missing program.
    p.setValues({1, 2, 3});
    try {
        p.predict(0);
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "No data to return.");
    }
}

} // namespace
