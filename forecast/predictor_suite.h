#pragma once
// A set of predictors that are validated one by one and kept in a bounded
// set of the best: the linguistic component predictors of the settings, or
// the trend-season variants over one component predictor.

#include <vector>

#include "forecast/limited_set.h"
#include "forecast/predictor.h"
#include "forecast/settings.h"
#include "forecast/validation_info.h"
#include "kit/vector/doublevector.h"
#include "kit/yasper/yasper.h"

namespace wexal
{

typedef limited_set<ValidationInfo, ValidationErrorComparator> ValidationSet;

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
    // The first predictor; empty, with end() true, when there is none.
    virtual yasper::ptr<Predictor> begin();
    // The next predictor; empty once the position has passed the last.
    virtual yasper::ptr<Predictor> next();
    virtual bool end();

    // p learns from learn and forecasts as many values as valid holds; the
    // error is their relative distance. Logged.
    ValidationInfo validatePredictor(yasper::ptr<Predictor> p, const doubleVector& learn,
                                     const doubleVector& valid);
    // The n best, filling the suite first when it is empty. A predictor that
    // cannot be validated is left out, and logged; throws
    // std::invalid_argument when none of the suite's predictors can be.
    ValidationSet findOptimalPredictors(const doubleVector& learn, const doubleVector& valid, int n);
    // Throws std::invalid_argument when the suite holds no predictor.
    ValidationInfo findBestPredictor(const doubleVector& learn, const doubleVector& valid);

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
