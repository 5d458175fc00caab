// Every test program starts in an empty folder of its own under the system's
// temporary folder, so that a file written where the program stands (the
// analysis writes "_best.txt" into the working folder) lands neither in the
// checkout nor in the build tree. A test that leaves a file there has not
// chosen its folder (WorkingFolder): the program fails and names the file.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/temp_folder.h"

namespace
{

class StartFolder : public ::testing::Environment
{
  public:
    void SetUp() override
    {
        m_folder = std::make_unique<TempFolder>("kelvaro-start");
        m_working = std::make_unique<WorkingFolder>(m_folder->path());
    }
    void TearDown() override
    {
        std::string left;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder->path()))
            left += " \"" + entry.path().filename().string() + "\"";
        EXPECT_TRUE(left.empty()) << "a test wrote into the working folder it did not choose:" << left;
        m_working.reset();
        m_folder.reset();
    }

  private:
    std::unique_ptr<TempFolder> m_folder;
    std::unique_ptr<WorkingFolder> m_working;
};

::testing::Environment* const kStartFolder = ::testing::AddGlobalTestEnvironment(new StartFolder);

} // namespace
