#pragma once
// Double exponential smoothing (Brown's linear smoothing) of a series, its
// weight chosen by a search over fixed steps.

#include <string>

#include "forecast/predictor.h"

namespace wexal
{

class Winters : public Predictor
{
  public:
    // The weight search starts from the line of this many first values.
    static constexpr unsigned min_values = 6;

    Winters() = default;

    // "Winters[alpha: α, S: S, S2: S2]".
    std::string description() override;
    // Throws std::invalid_argument with fewer than min_values values.
    void getReady() override;
    // τ = i + 1 steps past the last value.
    double doPredict(unsigned i) override;

    // Picks alpha among 0.70, 0.72, ..., 0.98 by the smallest sum of squared
    // errors, starting each run from the line of the first m values; a tie
    // keeps the smaller alpha.
    void findAlfa(unsigned m);
    // The regression line of the first m values; throws
    // std::invalid_argument when m exceeds the size.
    void regression(unsigned m);
    // The statistics one step before the first value.
    void initStats();
    // Runs the statistics through every value and returns the sum of squared
    // one-step errors.
    double computeSSE();

  protected:
    // The weight of the previous statistic; the new value weighs 1 − alpha.
    double alpha = 0.0;
    double a = 0.0;
    double b = 0.0;
    double S = 0.0;
    double S2 = 0.0;
};

} // namespace wexal
