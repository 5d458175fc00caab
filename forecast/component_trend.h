#pragma once
// Trends read back from the F-transform components of a series: a component
// predictor takes the components as its own series and continues them past
// their end. One component predictor may serve many trends; each trend that
// prepares hands it the components of its own values, which resets it.

#include <string>

#include "forecast/trend_producer.h"
#include "kit/yasper/yasper.h"

namespace wexal
{

class ComponentTrend : public TrendProducer
{
  public:
    // Counts as prepared at once when the component predictor already holds
    // values.
    ComponentTrend(yasper::ptr<Predictor> componentPredictor, unsigned w);

    virtual std::string label() const;

    // label<component predictor's name>
    std::string getName() override;
    std::string description() override;
    void appendDescription(std::string& text) override;
    // The components over the nodes 0, w/2, w, ... without the first and the
    // last go to the component predictor.
    void getReady() override;
    double doPredict(unsigned i) override;

    unsigned period() const { return width; }
    unsigned half_period() const { return width / 2; }
    const yasper::ptr<Predictor>& getComponentPredictor() const { return componentPredictor; }

  protected:
    // A stored component below the component predictor's size, its forecast
    // past it.
    double component(unsigned j) { return (*componentPredictor)[j]; }
    // Step trends divide by the width; a zero one must not reach them.
    void checkWidth() const;
    // Gives the component predictor these components as its series. The
    // variants of one component predictor usually hand over the very same
    // components; it then keeps its learned state, which depends on its
    // values alone, instead of learning it again.
    void handOver(doubleVector components);

    yasper::ptr<Predictor> componentPredictor;
    unsigned width;
};

// Constant over [q·w, (q + 1)·w), equal to the component at the middle node
// of that period.
class EvenComponentTrend : public ComponentTrend
{
  public:
    using ComponentTrend::ComponentTrend;

    std::string label() const override;
    double getTrendValue(unsigned t) override;
};

// The even trend shifted by half a period: undefined over the first half
// period, then constant over [w/2 + q·w, w/2 + (q + 1)·w).
class OddComponentTrend : public ComponentTrend
{
  public:
    using ComponentTrend::ComponentTrend;

    std::string label() const override;
    // Throws std::out_of_range "Index out of range" below half_period().
    double getTrendValue(unsigned t) override;
};

} // namespace wexal
