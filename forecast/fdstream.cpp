#include "forecast/fdstream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace boost
{

fdinbuf::fdinbuf(int fd) : fd(fd)
{
    // Empty at first, so the first read goes to the descriptor.
    setg(buffer + putbackSize, buffer + putbackSize, buffer + putbackSize);
}

fdinbuf::int_type fdinbuf::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());

    // Keep up to the last putbackSize characters read, so they can be put back.
    const std::ptrdiff_t kept = std::min<std::ptrdiff_t>(gptr() - eback(), putbackSize);
    std::memmove(buffer + (putbackSize - kept), gptr() - kept, static_cast<std::size_t>(kept));

    ssize_t got;
    do {
        got = ::read(fd, buffer + putbackSize, bufferSize);
    } while (got < 0 && errno == EINTR);
    if (got < 1)
        return traits_type::eof();

    setg(buffer + (putbackSize - kept), buffer + putbackSize, buffer + putbackSize + got);
    return traits_type::to_int_type(*gptr());
}

fdistream::fdistream(int fd) : std::istream(nullptr), buf(fd) { rdbuf(&buf); }

} // namespace boost
