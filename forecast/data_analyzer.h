#pragma once
// The driver of the engine: builds the variant list from the settings record
// once, judges it on each series it is given, and writes the result files and
// reports of those analyses.

#include <ostream>
#include <string>
#include <vector>

#include "forecast/predictor.h"
#include "forecast/serie.h"
#include "forecast/serie_analyzer.h"
#include "forecast/serie_file.h"
#include "forecast/serie_info.h"
#include "forecast/settings.h"
#include "forecast/variable_array.h"
#include "kit/vector/doublevector.h"
#include "kit/yasper/yasper.h"

namespace wexal
{

// A predictor that continues the F-transform components of a series, with
// the name it is logged under. Copies share the predictor.
class ComponentPredictor
{
  public:
    ComponentPredictor(yasper::ptr<Predictor> component, std::string name, unsigned unit);

    std::string componentName;
    yasper::ptr<Predictor> component;
    // The variants of the component predictors of one unit are judged on one
    // thread: they share the predictor, and the predictors of one input
    // combination learn the same first rule base, which the thread's memo
    // of learnings then shares.
    unsigned unit;
};

class DataAnalyzer
{
  public:
    // The settings record is not owned and must outlive the analyser. The
    // second argument is not used.
    DataAnalyzer(Settings* settings, unsigned);
    // Copies would share the variant objects and fight over their values.
    DataAnalyzer(const DataAnalyzer&) = delete;
    DataAnalyzer& operator=(const DataAnalyzer&) = delete;

    static void LoadSerie(std::string fileName, Serie& serie, std::string& name, std::string& comment);

    // Analyses one series, "" meaning the values in serieValues, and writes
    // the best variant's result file. The numbers of validation, testing and
    // forecast values are read once, at the start. The variants are judged
    // on `threads` threads; the callbacks run on the calling thread.
    void analyze(std::string name);
    // The same with the variants that the trend-season optimizer chooses
    // instead of the variant list, which leaves out the predictors that
    // cannot be validated; nothing is written when none can. The optimizer
    // judges on `threads` threads; the callbacks run on the calling thread.
    void phaseAnalyze(std::string name);
    void loadFromFile(std::string name);

    // fileName + "_best.txt". Throws std::runtime_error when no variant
    // could be computed, with what the first of them threw.
    void writeResults();
    // The report of the first analysed series (SerieAnalyzer::report): the
    // variants' descriptions reuse what the analysis learned. progress, when
    // given, is called on the calling thread after each record and may turn
    // the caller's event loop, but nothing may use the analyser until the
    // report returns. It always runs to its end.
    void report(std::ostream& out, const ReportProgress& progress = nullptr);
    void writeStats(std::ostream& out);
    // Leaves a decimal comma on the stream.
    void writeBestPrediction(std::ostream& out);
    // The global list's validation errors become the means over the analysed
    // series, position by position in their sorted lists.
    void agregateResults();

    void initGlobalResults();
    void initComponentPredictors();
    void initRuleComponentPredictor();
    void initLinguisticComponentPredictor();
    void initSecondOrderInvTrComponentPredictor();
    void initSecondOrderAvgCmpComponentPredictor();
    // The variants go into the component's work unit.
    void addInvVariants(yasper::ptr<Predictor> component, std::string name, unsigned unit);
    void addAvgVariants(yasper::ptr<Predictor> component, std::string name, unsigned unit);

    Settings* settings;
    // The variant list as built, every error -1.
    SerieAnalyzer globalResults;
    // The analysis in progress or last done.
    SerieAnalyzer currentResults;
    // One entry per analyze; callers read the first.
    std::vector<SerieInfo> analysedSeries;
    std::vector<ComponentPredictor> componentPredictors;
    // The caller sets it before calling analyze with an empty name.
    doubleVector serieValues;
    doubleVector valuesWithoutTest;
    std::string fileName;
    std::string serieName;
    std::string serieComment;
    // Where the reading of the file analysed last ended; fileRead is false
    // until a file has been read (or when it could not be).
    SerieFileReading fileReading;
    bool fileRead = false;
    // The threads analyze and phaseAnalyze judge on: hardware_threads() when
    // the analyser is built. The results do not depend on it.
    unsigned threads;

  private:
    // The testing and forecast counts of the analysis in progress or last
    // done, taken once from the settings so that a refill during the run
    // cannot change what its files hold. The split itself reads the settings
    // when the loop starts, in the same call, and the result file takes its
    // sizes from that split.
    struct RunSizes {
        int testing = 0;
        int prediction = 0;
    };
    void takeRunSizes();

    RunSizes run;
};

} // namespace wexal
