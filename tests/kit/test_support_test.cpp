// The shared test support: a test that ends early must leave no stream
// pointing into its stack and no folder behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tests/support/stream_capture.h"
#include "tests/support/temp_folder.h"

namespace
{
// Only the decimal point differs from the classic locale, so captured text visibly shows which
// locale was in force when the number was written.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};
} // namespace

// The throw stands in for a failing assertion, so the capture's destructor runs during unwinding;
// afterwards the stream must again write into `before` with the classic locale, giving "2.5"
// rather than "2,5" or text lost in the capture.
TEST(StreamCapture, GivesTheStreamItsBufferAndLocaleBackWhenTheTestEndsEarly)
{
    std::ostringstream before;
    before.imbue(std::locale::classic());
    // The stream shares the buffer of `before`, so anything written after the capture lands in
    // before.str() and can be checked there.
    std::ostream stream(before.rdbuf());
    try {
        const StreamCapture capture(stream);
        stream.imbue(std::locale(std::locale::classic(), new CommaPunct));
        stream << 1.5;
        EXPECT_EQ(capture.text(), "1,5");
        throw std::runtime_error("an assertion ends the test here");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(stream.rdbuf(), before.rdbuf());
    stream << 2.5;
    EXPECT_EQ(before.str(), "2.5");
}

TEST(TempFolder, HoldsTheTestsFilesAndGoesWithThemWhenTheTestEndsEarly)
{
    std::filesystem::path kept;
    try {
        const TempFolder folder("kelvaro-support");
        kept = folder.path();
        // The content holds an embedded NUL and a CR LF, which a text-mode write or a C-string
        // copy would alter; the nested folder written next checks that removal reaches files below
        // the top level.
        const std::string file = folder.write("sub.txt", std::string("a\0b\r\n", 5));
        EXPECT_EQ(TempFolder::read(file), std::string("a\0b\r\n", 5));
        std::filesystem::create_directory(kept / "inner");
        folder.write("inner/x.txt", "x");
        throw std::runtime_error("an assertion ends the test here");
    } catch (const std::runtime_error&) {
    }
    // An empty path would make the exists check below pass without meaning anything.
    ASSERT_FALSE(kept.empty());
    EXPECT_FALSE(std::filesystem::exists(kept));
    const TempFolder a("kelvaro-support"), b("kelvaro-support");
    // Two folders made from the same prefix must still get distinct paths.
    EXPECT_NE(a.path(), b.path());
}

TEST(WorkingFolder, GivesTheOldWorkingFolderBackWhenTheTestEndsEarly)
{
    const std::filesystem::path before = std::filesystem::current_path();
    const TempFolder folder("kelvaro-support");
    try {
        const WorkingFolder working(folder.path());
        // The folder's path is compared in canonical form, since current_path may report a
        // resolved form of it.
        EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(folder.path()));
        throw std::runtime_error("an assertion ends the test here");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(std::filesystem::current_path(), before);
}
