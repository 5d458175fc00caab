#pragma once
// Predictors that hand the series to an outside program through a data file
// and read its forecasts back from the program's standard output.

#include <ostream>
#include <string>
#include <vector>

#include "forecast/predictor.h"
#include "forecast/serie.h"

namespace wexal
{

// Runs the program itself, never a shell: the data file and any further
// arguments reach it as separate arguments, whatever characters they hold.
class FilePredictor : public Predictor
{
  public:
    // Creates a fresh data file in TMPDIR (or /tmp); throws
    // std::runtime_error when it cannot.
    explicit FilePredictor(std::string command);
    // Deletes the data file.
    ~FilePredictor() override;
    // The data file is owned: a copy would delete it under the original.
    FilePredictor(const FilePredictor&) = delete;
    FilePredictor& operator=(const FilePredictor&) = delete;
    using Predictor::operator=;

    // Writes the data file, runs the program with it and reads at most
    // wexal::max_values numbers from its output. A program that cannot be
    // started or that fails throws std::runtime_error naming it.
    void getReady() override;
    // Forecast i as printed; std::out_of_range beyond what was printed.
    double doPredict(unsigned i) override;

    // The display form of what runs, "\"command datafile\"".
    virtual std::string getCmdLine();
    // One value per line.
    virtual void saveData(std::ostream& os);
    // Writes the data file anew with 30 significant digits.
    virtual void saveValues();

    const std::string& getCommand() const { return command; }
    const std::string& getDataFileName() const { return dataFile; }

  protected:
    // What the program gets after its own name; the data file comes first.
    virtual std::vector<std::string> arguments();

    std::string command;
    std::string dataFile;
    Serie forecasts;
};

// The same with the windowed learning matrix of window length v as the data,
// and a further argument "8" to the program.
class ExtRulePredictor : public FilePredictor
{
  public:
    ExtRulePredictor(std::string command, unsigned v);

    std::string getCmdLine() override;
    // nColumns() on the first line, then one matrix row per line.
    void saveData(std::ostream& os) override;
    // See wexal::window_matrix: "No data to return." below v + 1 values.
    virtual doubleMatrix getData();

    unsigned nColumns() const { return v + 1; }

  protected:
    std::vector<std::string> arguments() override;

    unsigned v;
};

} // namespace wexal
