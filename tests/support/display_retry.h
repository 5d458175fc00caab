#pragma once
// The private X server of a test run now and then refuses a test program
// that starts while many others do. Such a program runs itself again, a few
// times and after a growing pause, before it gives up: a display that never
// answers still fails the run.

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace wx_test
{

// Returns only when the retries are used up or the program cannot be run
// again; otherwise the program starts anew with the same arguments.
inline void RunAgainWhileTheDisplayRefuses()
{
    const char* const key = "KELVARO_TEST_DISPLAY_RETRIES";
    const char* done = std::getenv(key);
    const int tries = done ? std::atoi(done) : 0;
    if (tries >= 4)
        return;
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> args;
    for (std::size_t from = 0; from < all.size();) {
        const std::size_t end = all.find('\0', from);
        args.push_back(all.substr(from, end - from));
        from = end == std::string::npos ? all.size() : end + 1;
    }
    if (args.empty())
        return;
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    setenv(key, std::to_string(tries + 1).c_str(), 1);
    usleep(200000u * static_cast<unsigned>(tries + 1));
    execv("/proc/self/exe", argv.data());
}

} // namespace wx_test
