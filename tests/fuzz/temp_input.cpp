/*
 * Keeps one temporary file per process, made on first use by a function-local static and deleted
 * by its destructor at exit. write_temp_input truncates it, writes each input and aborts on any
 * failure; both functions return the same path, which stays valid for the process's life.
 */
#include "tests/fuzz/temp_input.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace
{

struct TempFile {
    TempFile()
    {
        const char* dir = std::getenv("TMPDIR");
        path = std::string(dir && *dir ? dir : "/tmp") + "/kelvaro-fuzz-XXXXXX";
        // mkstemp replaces the trailing six X's of the buffer in place, so path must be writable
        // and keep that suffix.
        const int fd = mkstemp(path.data());
        if (fd < 0) {
            std::perror("mkstemp");
            std::abort();
        }
        close(fd);
    }
    ~TempFile() { std::remove(path.c_str()); }
    std::string path;
};

TempFile& tempFile()
{
    static TempFile file;
    return file;
}

} // namespace

const char* temp_input_path() { return tempFile().path.c_str(); }

const char* write_temp_input(const std::uint8_t* data, std::size_t size)
{
    TempFile& file = tempFile();
    std::FILE* f = std::fopen(file.path.c_str(), "wb");
    if (!f || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0) {
        std::perror("writing the fuzz input");
        std::abort();
    }
    return file.path.c_str();
}
