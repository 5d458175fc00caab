// The log redirection: the file is emptied at start, the stream writes into
// it while the redirector lives, and gets its own buffer back afterwards.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/stream_redirector.h"

namespace
{

std::string readAll(const std::string& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class TempDir : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/kelvaro_log_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override
    {
        std::remove((dir + "/log.txt").c_str());
        rmdir(dir.c_str());
    }
    std::string dir;
};

TEST_F(TempDir, AnOlderLogIsEmptiedAndTheLogStreamGoesIntoIt)
{
    const std::string path = dir + "/log.txt";
    {
        std::ofstream old(path);
        old << "an earlier run\n";
    }
    std::streambuf* own = std::clog.rdbuf();
    {
        StreamRedirector redirector(std::clog, path.c_str());
        EXPECT_EQ(readAll(path), "");
        std::clog << "progress 1/3" << std::endl;
        EXPECT_EQ(readAll(path), "progress 1/3\n");
        EXPECT_NE(std::clog.rdbuf(), own);
    }
    EXPECT_EQ(std::clog.rdbuf(), own);
    EXPECT_EQ(readAll(path), "progress 1/3\n");
}

TEST_F(TempDir, TheLogStaysWhereItWasOpenedWhenTheWorkingFolderChanges)
{
    char start[4096];
    ASSERT_NE(getcwd(start, sizeof start), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    std::ostringstream target;
    {
        StreamRedirector redirector(target, "log.txt");
        ASSERT_EQ(chdir("/tmp"), 0);
        target << "after the dialog" << std::flush;
    }
    ASSERT_EQ(chdir(start), 0);
    EXPECT_EQ(readAll(dir + "/log.txt"), "after the dialog");
    EXPECT_EQ(target.str(), "");
}

TEST_F(TempDir, AnUnwritableLogLosesTheLinesAndTheStreamRecovers)
{
    std::ostringstream target;
    {
        StreamRedirector redirector(target, (dir + "/no/such/folder/log.txt").c_str());
        target << "lost";
    }
    EXPECT_TRUE(target.good());
    target << "kept";
    EXPECT_EQ(target.str(), "kept");
}

} // namespace
