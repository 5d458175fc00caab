/*
 * Checks that the resident set size is read from a statm-format file as its second number times
 * the system page size, and that missing or malformed files give 0. It also checks that the live
 * reading for the running process grows once a large block of memory has been written. The fixture
 * writes each case into a temporary folder and passes that path in.
 */
#include "kit/sysinfo/process_memory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/support/temp_folder.h"

namespace
{

class StatmFile : public ::testing::Test
{
  protected:
    // Writes the content to a file named statm in the temp folder and returns its path; each case
    // rewrites the same file.
    std::string write(const std::string& content) { return folder.write("statm", content); }

    TempFolder folder{"kelvaro-statm"};
    const std::filesystem::path dir = folder.path();
};

} // namespace

TEST_F(StatmFile, ResidentPagesTimesThePageSize)
{
    // Expectations use the machine's own page size; with 4096-byte pages, 1234 resident pages give
    // 5054464 bytes.
    const unsigned long long page = static_cast<unsigned long long>(sysconf(_SC_PAGESIZE));
    struct Case {
        const char* content;
        unsigned long long expected;
    } cases[] = {
        {"5000 1234 300 10 0 900 0\n", 1234 * page},
        {"5000 0 0 0 0 0 0\n", 0},
        // Only the first two numbers matter.
        {"7 3", 3 * page},
        // Unreadable contents give 0 rather than a guess.
        {"", 0},
        {"5000\n", 0},
        {"size resident\n", 0},
        {"5000 x 300\n", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sysinfo::resident_set_size(write(c.content)), c.expected) << '"' << c.content << '"';
}

TEST_F(StatmFile, MissingFileGivesZero)
{
    EXPECT_EQ(sysinfo::resident_set_size((dir / "absent").string()), 0u);
}

TEST(ProcessMemory, FollowsTouchedMemory)
{
    const unsigned long long before = sysinfo::resident_set_size();
    ASSERT_GT(before, 0u);
    // 64 MiB, far above the noise of other allocations.
    const std::size_t bytes = 64u << 20;
    // Every page is written, so all of it becomes resident.
    std::vector<char> block(bytes, 1);
    const unsigned long long during = sysinfo::resident_set_size();
    // Only half of the block is required, which leaves room for pages the system counts late.
    EXPECT_GE(during, before + bytes / 2);
    // Reading the last byte keeps the block in use until after the second reading.
    EXPECT_EQ(block[bytes - 1], 1);
}
