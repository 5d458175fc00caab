#pragma once
// The columns of a linguistic predictor's learning matrix: a variable reads a
// series at a position relative to a time tau, either a value or a
// difference of values. Times are signed; a variable with lag L reads
// S[tau + L].

#include <string>

#include "forecast/serie.h"
#include "kit/yasper/yasper.h"

namespace wexal
{

class PredictorVariable
{
  public:
    virtual ~PredictorVariable() = default;
    // The series is not owned.
    virtual void setData(Serie* s) = 0;
    // The times tau with begin() <= tau < end() are readable; end() may be
    // below begin(), or negative, when the series is too short.
    virtual int begin() = 0;
    virtual int end() = 0;
    virtual double getValue(int tau) = 0;
    // The series value that x at tau implies; nothing is stored.
    virtual double setValue(int tau, double x) = 0;
    virtual std::string signature() = 0;
    // The time at which the variable reads series index i.
    virtual int getIndexOfTime(int i) = 0;
    // A new variable of the same kind, bound to no series, so that an owner
    // can bind its own copy to itself.
    virtual yasper::ptr<PredictorVariable> clone() const = 0;
};

// S(t+L).
class ValueVar : public PredictorVariable
{
  public:
    explicit ValueVar(int L) : lag(L) {}

    void setData(Serie* s) override { data = s; }
    int begin() override;
    int end() override;
    // Throws std::out_of_range "Index tau out of range <begin, end-1>".
    double getValue(int tau) override;
    double setValue(int tau, double x) override;
    std::string signature() override;
    int getIndexOfTime(int i) override { return i - lag; }
    yasper::ptr<PredictorVariable> clone() const override;

  private:
    Serie* data = nullptr;
    int lag;
};

// d<order>S<step>(t+L): a chain of order-1 differences over one ValueVar.
class DifferenceVar : public PredictorVariable
{
  public:
    // Throws std::invalid_argument for order 0.
    DifferenceVar(int L, unsigned order, unsigned step);

    void setData(Serie* s) override { inner->setData(s); }
    int begin() override;
    int end() override { return inner->end(); }
    double getValue(int tau) override;
    double setValue(int tau, double x) override;
    std::string signature() override;
    int getIndexOfTime(int i) override { return i - lag; }
    yasper::ptr<PredictorVariable> clone() const override;

  private:
    yasper::ptr<PredictorVariable> inner;
    int lag;
    unsigned order;
    unsigned step;
};

} // namespace wexal
