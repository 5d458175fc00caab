/*
 * Hands the series to an outside program and reads its forecasts back. getReady first writes the
 * data file through saveValues, whose saveData subclasses replace, then runs the command with the
 * arguments from arguments() and a pipe on its standard output. It parses what the program prints
 * into forecasts, and doPredict then looks values up there. The data file is created once, in the
 * constructor, rewritten on each getReady and removed by the destructor.
 */
#include "forecast/file_predictor.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <locale>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

#include "forecast/fdstream.h"
#include "forecast/window_matrix.h"

extern char** environ;

namespace wexal
{

namespace
{

// TMPDIR is used only when it is set and not empty.
std::string temporary_folder()
{
    const char* dir = std::getenv("TMPDIR");
    return dir && *dir ? dir : "/tmp";
}

std::string error_text(int code) { return std::strerror(code); }

// Closes the read end and reaps the child on every way out of getReady, so
// an exception leaves neither a descriptor nor a zombie behind.
struct ChildPipe {
    // -1 in either field means there is nothing left to close or reap.
    int readEnd = -1;
    pid_t pid = -1;

    void closeRead()
    {
        if (readEnd >= 0)
            ::close(readEnd);
        readEnd = -1;
    }
    int wait()
    {
        int status = 0;
        pid_t r;
        do {
            // waitpid is retried when a signal interrupts it, and pid is reset afterwards so the
            // destructor does not wait a second time.
            r = ::waitpid(pid, &status, 0);
        } while (r < 0 && errno == EINTR);
        pid = -1;
        return status;
    }
    ~ChildPipe()
    {
        closeRead();
        // pid is positive only after a successful spawn; getReady resets it when spawning fails.
        if (pid > 0)
            wait();
    }
};

// Starts the program with its standard output on outFd. A broken pipe must
// end it even when this process ignores SIGPIPE, which children inherit;
// otherwise a program printing more than is read would loop forever.
int spawn(const std::string& program, std::vector<char*>& argv, int outFd, pid_t& pid)
{
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    // Each initialised object is destroyed on every path out, including early failures.
    int rc = ::posix_spawn_file_actions_init(&actions);
    if (rc != 0)
        return rc;
    rc = ::posix_spawnattr_init(&attributes);
    if (rc != 0) {
        ::posix_spawn_file_actions_destroy(&actions);
        return rc;
    }
    // defaults holds only SIGPIPE, whose action the child gets back at its default. The empty mask
    // unblocks every signal, since a child also inherits the parent's blocked signals.
    sigset_t defaults;
    sigset_t none;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigemptyset(&none);
    // Both pipe ends close on exec; only the copy on standard output stays.
    rc = ::posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    if (rc == 0)
        rc = ::posix_spawnattr_setsigdefault(&attributes, &defaults);
    if (rc == 0)
        rc = ::posix_spawnattr_setsigmask(&attributes, &none);
    if (rc == 0)
        rc = ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    if (rc == 0)
        rc = ::posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
    return rc;
}

} // namespace

FilePredictor::FilePredictor(std::string command) : command(std::move(command))
{
    const std::string folder = temporary_folder();
    std::string name = folder + "/kelvaro-data-XXXXXX";
    // mkstemp replaces the X's in place and creates the file. Closing it at once keeps only the
    // name, which stays reserved because the file exists.
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        throw std::runtime_error("Cannot create a data file in " + folder + ": " + error_text(errno) + ".");
    ::close(fd);
    dataFile = name;
}

FilePredictor::~FilePredictor() { std::remove(dataFile.c_str()); }

std::string FilePredictor::getCmdLine() { return "\"" + command + " " + dataFile + "\""; }

void FilePredictor::saveData(std::ostream& os) { os << ::setw(1, 1) << values(); }

void FilePredictor::saveValues()
{
    std::ofstream os(dataFile, std::ios::out | std::ios::trunc);
    if (!os)
        throw std::runtime_error("Cannot open the data file " + dataFile + " for writing.");
    // The program reads '.' decimals whatever locale the process runs in.
    os.imbue(std::locale::classic());
    // 30 significant digits is more than the 17 a double needs, so every value reaches the program
    // exactly.
    os.precision(30);
    saveData(os);
    os.close();
    // Closing flushes the buffer, so write errors such as a full disk show up only in this check.
    if (!os)
        throw std::runtime_error("Cannot write the data file " + dataFile + ".");
}

std::vector<std::string> FilePredictor::arguments() { return {dataFile}; }

void FilePredictor::getReady()
{
    // Cleared first, so that if any later step throws, doPredict finds no forecasts from an
    // earlier run.
    forecasts.setValues(doubleVector());
    saveValues();

    std::vector<std::string> args = arguments();
    // argv[0] is the command itself, which posix_spawnp looks up on PATH. argv points into args,
    // which outlives the spawn.
    args.insert(args.begin(), command);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("Cannot open a pipe for the program \"" + command +
                                 "\": " + error_text(errno) + ".");
    ChildPipe child;
    child.readEnd = fds[0];

    // The parent's copy of the write end is closed straight away. Otherwise the reader would never
    // see end of file, and the read would block even after the program exits.
    int rc = spawn(command, argv, fds[1], child.pid);
    ::close(fds[1]);
    if (rc != 0) {
        child.pid = -1;
        throw std::runtime_error("Cannot run the program \"" + command + "\": " + error_text(rc) + ".");
    }

    {
        // The stream does not own the descriptor, and its scope ends before closeRead.
        boost::fdistream is(child.readEnd);
        is.imbue(std::locale::classic());
        is >> forecasts;
    }
    // A program that prints more than is read stops on a broken pipe
    // instead of blocking the wait below.
    child.closeRead();
    const int status = child.wait();

    // Death by SIGPIPE is expected after the read end is closed early, so it is not a failure.
    if (WIFSIGNALED(status) && WTERMSIG(status) != SIGPIPE) {
        throw std::runtime_error("The program \"" + command + "\" was ended by signal " +
                                 std::to_string(WTERMSIG(status)) + ".");
    }
    // Forecasts already read stay in forecasts when this throws.
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        throw std::runtime_error("The program \"" + command + "\" failed with exit status " +
                                 std::to_string(WEXITSTATUS(status)) + ".");
    }
}

double FilePredictor::doPredict(unsigned i) { return forecasts.getValue(i); }

ExtRulePredictor::ExtRulePredictor(std::string command, unsigned v) : FilePredictor(std::move(command)), v(v)
{
}

std::string ExtRulePredictor::getCmdLine() { return FilePredictor::getCmdLine() + " 8"; }

void ExtRulePredictor::saveData(std::ostream& os)
{
    const doubleMatrix data = getData();
    // For v = 3 the first line is 4, then 4 numbers per row.
    os << nColumns() << '\n' << ::setw(1, static_cast<int>(nColumns())) << data;
}

doubleMatrix ExtRulePredictor::getData() { return window_matrix(values(), v); }

std::vector<std::string> ExtRulePredictor::arguments()
{
    std::vector<std::string> args = FilePredictor::arguments();
    // The program is called as "command datafile 8".
    args.push_back("8");
    return args;
}

} // namespace wexal
