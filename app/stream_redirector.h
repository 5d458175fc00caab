#pragma once
// Sends everything written to a stream into a file for as long as the
// redirector lives, then gives the stream its own buffer back.

#include <fstream>
#include <ostream>
#include <streambuf>

class StreamRedirector
{
  public:
    // The file is created or truncated. When it cannot be, the stream is
    // still redirected and what is written to it is lost.
    StreamRedirector(std::ostream& target, const char* path);
    ~StreamRedirector();

    StreamRedirector(const StreamRedirector&) = delete;
    StreamRedirector& operator=(const StreamRedirector&) = delete;

  private:
    std::ofstream m_file;
    std::ostream* m_target;
    std::streambuf* m_saved;
};
