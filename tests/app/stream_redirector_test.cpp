// The log redirection: the file is emptied at start, the stream writes into
// it while the redirector lives, and gets its own buffer back afterwards.

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/stream_redirector.h"
#include "tests/support/temp_folder.h"

namespace
{

// Each test gets a fresh TempFolder. dir is declared after folder, so it is built from folder's
// path.
class TempDir : public ::testing::Test
{
  protected:
    TempFolder folder{"kelvaro_log"};
    const std::string dir = folder.path().string();
};

TEST_F(TempDir, AnOlderLogIsEmptiedAndTheLogStreamGoesIntoIt)
{
    const std::string path = dir + "/log.txt";
    {
        std::ofstream old(path);
        old << "an earlier run\n";
    }
    // The stream's own buffer is kept so the test can check it is swapped out while the redirector
    // lives and put back when it ends.
    std::streambuf* own = std::clog.rdbuf();
    {
        StreamRedirector redirector(std::clog, path.c_str());
        // The earlier text is gone as soon as the redirector is built, before anything is written.
        EXPECT_EQ(TempFolder::read(path), "");
        std::clog << "progress 1/3" << std::endl;
        // std::endl flushes, so the line reaches the file while the redirector still lives.
        EXPECT_EQ(TempFolder::read(path), "progress 1/3\n");
        EXPECT_NE(std::clog.rdbuf(), own);
    }
    EXPECT_EQ(std::clog.rdbuf(), own);
    EXPECT_EQ(TempFolder::read(path), "progress 1/3\n");
}

TEST_F(TempDir, TheLogStaysWhereItWasOpenedWhenTheWorkingFolderChanges)
{
    char start[4096];
    ASSERT_NE(getcwd(start, sizeof start), nullptr);
    // The relative name "log.txt" resolves inside the temporary folder. The working folder then
    // moves away before the write, and the text still lands in the file first opened.
    ASSERT_EQ(chdir(dir.c_str()), 0);
    std::ostringstream target;
    {
        StreamRedirector redirector(target, "log.txt");
        ASSERT_EQ(chdir("/tmp"), 0);
        target << "after the dialog" << std::flush;
    }
    ASSERT_EQ(chdir(start), 0);
    EXPECT_EQ(TempFolder::read(dir + "/log.txt"), "after the dialog");
    // Nothing reached target's own buffer while it was redirected.
    EXPECT_EQ(target.str(), "");
}

TEST_F(TempDir, AnUnwritableLogLosesTheLinesAndTheStreamRecovers)
{
    std::ostringstream target;
    {
        // The folder does not exist, so the log cannot open and the write is lost. Once the
        // redirector ends, the stream is still good and writes into its own buffer again.
        StreamRedirector redirector(target, (dir + "/no/such/folder/log.txt").c_str());
        target << "lost";
    }
    EXPECT_TRUE(target.good());
    target << "kept";
    EXPECT_EQ(target.str(), "kept");
}

} // namespace
