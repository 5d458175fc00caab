#pragma once
// A fresh folder of one test under the system's temporary folder, removed with
// everything in it when the object goes, also when an assertion ends the test
// early. Tests write their files here and nowhere else.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

class TempFolder
{
  public:
    explicit TempFolder(const std::string& prefix = "kelvaro")
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("Cannot make a temporary folder from " + pattern + ".");
        m_path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // The path of a file in the folder, which need not exist.
    std::string file(const std::string& name) const { return (m_path / name).string(); }
    // Writes the bytes as they are and gives the file's path.
    std::string write(const std::string& name, const std::string& content) const
    {
        const std::string p = file(name);
        std::ofstream out(p, std::ios::binary);
        out << content;
        if (!out.flush())
            throw std::runtime_error("Cannot write " + p + ".");
        return p;
    }
    // The whole content of a file, empty when it cannot be read.
    static std::string read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

  private:
    std::filesystem::path m_path;
};

// Makes a folder the working folder for the object's lifetime, and gives the
// old one back however the test ends.
class WorkingFolder
{
  public:
    explicit WorkingFolder(const std::filesystem::path& folder) : m_old(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder()
    {
        std::error_code ignored;
        std::filesystem::current_path(m_old, ignored);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

  private:
    std::filesystem::path m_old;
};
