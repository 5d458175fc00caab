/*
 * Provides scalar and vector helpers for the math namespace, and a console pause. The pause puts a
 * terminal into non-canonical, no-echo mode for one byte and then restores its settings.
 */
#include "numeric/math_helpers.h"

#include <cerrno>
#include <cstdlib>
#include <iostream>

#include <termios.h>
#include <unistd.h>

namespace wexal
{
namespace math
{

double avg(const double& a, const double& b) { return (a + b) / 2; }

double linear_map(const double& x, const double& a, const double& b, const double& c, const double& d)
{
    // Example: x = 2 mapped from [0, 4] onto [10, 20] gives 2 / 4 · 10 + 10 = 15; a = b divides by
    // zero.
    return (x - a) / (b - a) * (d - c) + c;
}

double bound(const double& lo, const double& x, const double& hi)
{
    if (lo > x)
        return lo;
    if (x > hi)
        return hi;
    return x;
}

long random(long n) { return std::rand() % n; }

unsigned size(const doubleVector& v) { return static_cast<unsigned>(v.size()); }

bool same_size(const doubleVector& a, const doubleVector& b) { return a.size() == b.size(); }

doubleVector reflection(doubleVector x, doubleVector c)
{
    doubleVector r(c.size());
    for (std::size_t i = 0; i < c.size(); ++i)
        r[i] = 2 * c[i] - x[i];
    return r;
}

} // namespace math

void press_any_key()
{
    std::cout << "\nPress any key to continue..." << std::flush;

    // Without a terminal (a pipe, a file) one byte is read as it comes.
    termios saved{};
    // The settings are changed, and later restored, only when they could be read.
    const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios raw = saved;
        raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }
    char c;
    // A read interrupted by a signal is retried; end of input or any other error ends the wait.
    while (read(STDIN_FILENO, &c, 1) < 0 && errno == EINTR) {
    }
    if (terminal)
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);

    std::cout << "\n\n" << std::flush;
    std::cin.clear();
}

} // namespace wexal
