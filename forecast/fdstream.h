#pragma once
// An input stream over a file descriptor, through which the external-command
// predictors read a program's output from a pipe.

#include <istream>
#include <streambuf>

namespace boost
{

class fdinbuf : public std::streambuf
{
  public:
    // Reads from fd; the descriptor stays open, its owner closes it.
    explicit fdinbuf(int fd);

  protected:
    int_type underflow() override;

  private:
    static constexpr int putbackSize = 4;
    static constexpr int bufferSize = 1024;

    int fd;
    char buffer[putbackSize + bufferSize];
};

class fdistream : public std::istream
{
  public:
    explicit fdistream(int fd);

  private:
    fdinbuf buf;
};

} // namespace boost
