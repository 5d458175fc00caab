#pragma once
// An ordered set of predictor variables whose last member is the output: it
// gives the learning matrix, the input row at a time, and the signature that
// names a linguistic predictor.

#include <string>
#include <vector>

#include "forecast/predictor_variable.h"
#include "forecast/serie.h"
#include "kit/vector/doublevector.h"
#include "kit/yasper/yasper.h"

namespace wexal
{

class VariableArray
{
  public:
    // Copies share the variable objects.
    void addVariable(yasper::ptr<PredictorVariable> v) { variables.push_back(v); }
    yasper::ptr<PredictorVariable> getVariable(unsigned i) const { return variables.at(i); }
    unsigned dimension() const { return static_cast<unsigned>(variables.size()); }
    // Throws std::out_of_range for an empty array.
    yasper::ptr<PredictorVariable> getOutputVariable() const;
    // A copy with its own variable objects, bound to no series.
    VariableArray clone() const;

    void setData(Serie* s);
    // The times at which every variable is defined; size() is negative when
    // the series is too short for the lags.
    int begin() const;
    int end() const;
    int size() const { return end() - begin(); }

    doubleVector getValues(int tau) const;
    doubleVector getInputValues(int tau) const;
    // The learning matrix: size() rows, inputs first, the output last.
    // Throws std::invalid_argument without an input variable or without a row.
    doubleMatrix getValues() const;

    // "in1 & in2 --> out".
    std::string signature() const;

  private:
    std::vector<yasper::ptr<PredictorVariable>> variables;
};

} // namespace wexal
