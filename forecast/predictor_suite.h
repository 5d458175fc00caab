#pragma once
// A set of predictors that are validated one by one and kept in a bounded
// set of the best: the linguistic component predictors of the settings, or
// the trend-season variants over one component predictor.

#include <cstddef>
#include <ios>
#include <ostream>
#include <string>
#include <vector>

#include "forecast/limited_set.h"
#include "forecast/predictor.h"
#include "forecast/settings.h"
#include "forecast/validation_info.h"
#include "forecast/work_units.h"
#include "kit/vector/doublevector.h"
#include "kit/yasper/yasper.h"

namespace wexal
{

typedef limited_set<ValidationInfo, ValidationErrorComparator> ValidationSet;

// One predictor validated as a job of a run on several threads: what the
// validation gave, or what it threw, and the log text it wrote, which the
// calling thread writes to the log in list order.
struct Judgement {
    ValidationInfo result{yasper::ptr<Predictor>(), 0.0};
    bool validated = false;
    std::string failure;
    std::string log;
};

class PredictorSuite
{
  public:
    // The settings are not owned.
    explicit PredictorSuite(Settings* settings) : settings(settings) { position = predictors.end(); }
    PredictorSuite(const PredictorSuite&) = delete;
    PredictorSuite& operator=(const PredictorSuite&) = delete;
    virtual ~PredictorSuite() = default;

    virtual int count() { return static_cast<int>(predictors.size()); }
    virtual void initializePredictors() = 0;
    // The work unit of the i-th predictor in the suite's order. Predictors
    // of one unit share mutable parts and are judged one after another on
    // one thread; unless a suite knows better, all of them share one.
    virtual unsigned unitOf(std::size_t i) const;
    // The first predictor; empty, with end() true, when there is none.
    virtual yasper::ptr<Predictor> begin();
    // The next predictor; empty once the position has passed the last.
    virtual yasper::ptr<Predictor> next();
    virtual bool end();

    // The predictors in the suite's order, filling it first when it is empty.
    std::vector<yasper::ptr<Predictor>> ordered();

    // p learns from learn and forecasts as many values as valid holds; the
    // error is their relative distance. Logged.
    ValidationInfo validatePredictor(yasper::ptr<Predictor> p, const doubleVector& learn,
                                     const doubleVector& valid);
    // The same, logged to log.
    static ValidationInfo validatePredictor(yasper::ptr<Predictor> p, const doubleVector& learn,
                                            const doubleVector& valid, std::ostream& log);
    // The n best, filling the suite first when it is empty. A predictor that
    // cannot be validated is left out, and logged; throws
    // std::invalid_argument when none of the suite's predictors can be.
    // The units are judged on up to `threads` threads with the same results
    // as on one. The log lines, the progress after each predictor and the
    // stop flag stay on the calling thread, in the suite's order; after a
    // stop the predictors not yet reported are left out, as is every one
    // after them.
    ValidationSet findOptimalPredictors(const doubleVector& learn, const doubleVector& valid, int n,
                                        unsigned threads = 1);
    // Throws std::invalid_argument when the suite holds no predictor.
    ValidationInfo findBestPredictor(const doubleVector& learn, const doubleVector& valid);

    // The steps of findOptimalPredictors, for a run that judges the
    // predictors of several suites at once.
    //
    // Validates p on a worker: its log text formatted as format, which no
    // thread may change meanwhile, and what it throws kept as its failure.
    static Judgement judge(yasper::ptr<Predictor> p, unsigned unit, const doubleVector& learn,
                           const doubleVector& valid, const std::ios& format);
    // On the calling thread: writes the judgement's log text, reports it as
    // the i-th of count and stops the run when the settings ask for it.
    static void report(Settings& settings, const Judgement& judged, int i, int count, RunStop& run);
    // The n best of the judgements, in the order of their errors, the first
    // judged first among equal ones. Throws std::invalid_argument when there
    // are judgements and none validated.
    static ValidationSet keep(const std::vector<Judgement>& judged, int n);
    // The smallest of the set; throws std::invalid_argument when it is empty.
    static ValidationInfo smallest(const ValidationSet& set);

    const std::vector<yasper::ptr<Predictor>>& getPredictors() const { return predictors; }

  protected:
    Settings* settings;
    std::vector<yasper::ptr<Predictor>>::iterator position;
    std::vector<yasper::ptr<Predictor>> predictors;
};

// The linguistic component predictors, in the variant list's order.
class LinguisticPredictorSuite : public PredictorSuite
{
  public:
    using PredictorSuite::PredictorSuite;
    void initializePredictors() override;
    // The predictors over one input combination form a unit: their
    // learnings share rule bases.
    unsigned unitOf(std::size_t i) const override;

  private:
    std::vector<unsigned> units;
};

// The trend-season variants over one component predictor, one per number of
// free seasons and decomposition; they share one inverse-F-transform trend.
class SeasonPredictorSuite : public PredictorSuite
{
  public:
    SeasonPredictorSuite(Settings* settings, yasper::ptr<Predictor> component)
        : PredictorSuite(settings), component(component)
    {
    }
    void initializePredictors() override;

  private:
    yasper::ptr<Predictor> component;
};

} // namespace wexal
