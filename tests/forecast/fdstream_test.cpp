/*
 * Checks that fdistream reads a pipe's text in full across several buffers. It also checks that
 * four characters stay available for put-back when the buffer is refilled, and that an empty pipe
 * reports end of file.
 */
#include "forecast/fdstream.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <unistd.h>

namespace
{

// A pipe already holding text and closed for writing.
struct FilledPipe {
    // The whole text is written before any reader exists, so it must fit in the pipe. Closing the
    // write end lets reads reach end of file once the text is used up.
    explicit FilledPipe(const std::string& text)
    {
        EXPECT_EQ(::pipe(fds), 0);
        EXPECT_EQ(::write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
        ::close(fds[1]);
    }
    ~FilledPipe() { ::close(fds[0]); }
    int fds[2];
};

// Repeats a to z, so each position's expected character is known.
std::string pattern(std::size_t n)
{
    std::string s(n, ' ');
    for (std::size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>('a' + i % 26);
    return s;
}

TEST(FdIStream, ReadsEverythingAcrossManyBuffers)
{
    const std::string text = pattern(3000);
    FilledPipe pipe(text);
    boost::fdistream is(pipe.fds[0]);
    const std::string got(std::istreambuf_iterator<char>(is), {});
    EXPECT_EQ(got, text);
}

TEST(FdIStream, KeepsFourCharactersForPutBackAcrossARefill)
{
    const std::string text = pattern(2048);
    FilledPipe pipe(text);
    boost::fdistream is(pipe.fds[0]);
    for (int i = 0; i < 1024; ++i)
        ASSERT_EQ(is.get(), text[i]);
    EXPECT_EQ(is.peek(), text[1024]);
    // Four ungets step back to position 1020; a fifth would go past the kept characters and fails.
    for (int k = 1; k <= 4; ++k) {
        ASSERT_TRUE(is.unget()) << k;
        EXPECT_EQ(is.peek(), text[1024 - k]) << k;
    }
    EXPECT_FALSE(is.unget());
}

TEST(FdIStream, AnEmptyPipeIsAtEnd)
{
    FilledPipe pipe("");
    boost::fdistream is(pipe.fds[0]);
    EXPECT_EQ(is.get(), std::char_traits<char>::eof());
    EXPECT_TRUE(is.eof());
}

} // namespace
