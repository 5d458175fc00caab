#pragma once
// A series that continues past its data by forecasting. It is prepared
// (fitted, learned) lazily, on the first forecast or description after its
// values were set.

#include <string>

#include "forecast/serie.h"

namespace wexal
{

class Predictor : public Serie
{
  public:
    Predictor() = default;
    explicit Predictor(const doubleVector& v) : Serie(v) {}
    Predictor(const Predictor& other) : Serie(other), isReady(other.isReady) {}
    Predictor& operator=(const Serie& other)
    {
        Serie::operator=(other);
        return *this;
    }
    Predictor& operator=(const Predictor& other)
    {
        Serie::operator=(other);
        return *this;
    }

    void setValues(SerieValues v) override;
    void setValue(unsigned i, double x) override;
    // Past the data this forecasts: index n is predict(0).
    double operator[](unsigned i) override;
    unsigned end() const override;

    virtual std::string getName();
    virtual std::string description();
    // description() appended to text. A description that holds another's
    // appends that one in place, so that a caller describing many variants
    // into one buffer takes no memory for each; a class that overrides one
    // of the two overrides both. What it appended before a failure stays.
    virtual void appendDescription(std::string& text);
    virtual void getReady() = 0;
    // The forecast j steps past the last value.
    virtual double doPredict(unsigned j) = 0;

    // A getReady that throws leaves the predictor unprepared, so the next
    // request tries again.
    void checkReady();
    double predict(unsigned j);
    std::string getDescription();
    // getDescription() appended to text, as appendDescription does.
    void appendPreparedDescription(std::string& text);

  protected:
    bool isReady = false;

  private:
    // Catches a preparation that asks its own object for a forecast, which
    // would otherwise recurse until the stack is gone.
    bool preparing = false;
};

} // namespace wexal
