#pragma once
// The synthetic series of the analysis benchmarks as a series file in a
// temporary folder of its own, which goes with the object.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/forecast/synthetic_series.h"

class SyntheticSeriesFile
{
  public:
    explicit SyntheticSeriesFile(unsigned n)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvaro-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            return;
        dir = pattern;
        path = (dir / "synthetic.txt").string();
        std::ofstream(path) << forecast_test::synthetic_series_file(n);
    }
    ~SyntheticSeriesFile()
    {
        if (!dir.empty())
            std::filesystem::remove_all(dir);
    }
    SyntheticSeriesFile(const SyntheticSeriesFile&) = delete;
    SyntheticSeriesFile& operator=(const SyntheticSeriesFile&) = delete;

    // False when no temporary folder could be made.
    bool made() const { return !dir.empty(); }
    const std::string& file() const { return path; }

  private:
    std::filesystem::path dir;
    std::string path;
};
