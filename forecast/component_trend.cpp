/*
 * Step trends read from F-transform components: getReady computes the components of this object's
 * values at its base width, drops the outer two and hands the inner ones to a component predictor
 * that may serve several trends. Each trend value then maps an index to one component, stored or
 * forecast, through that predictor; the even and odd subclasses differ only in that mapping.
 */
#include "forecast/component_trend.h"

#include <stdexcept>
#include <utility>

#include "numeric/ftransform_vector.h"

namespace wexal
{

ComponentTrend::ComponentTrend(yasper::ptr<Predictor> predictor, unsigned w)
    : componentPredictor(predictor), width(w)
{
    // A null component predictor counts as not prepared.
    isReady = predictor && predictor->size() > 0;
}

std::string ComponentTrend::label() const { return "Component Trend"; }

std::string ComponentTrend::getName() { return label() + "<" + componentPredictor->getName() + ">"; }

std::string ComponentTrend::description()
{
    std::string text;
    appendDescription(text);
    return text;
}

void ComponentTrend::appendDescription(std::string& text)
{
    text.append(label()).append("[Component Predictor: ");
    componentPredictor->appendPreparedDescription(text);
    text += "]";
}

void ComponentTrend::getReady()
{
    const doubleVector c = FTransformVector(width, 0.0).computeFT(values());
    // Both outer components are dropped; without an inner one there is
    // nothing to hand over.
    if (c.size() < 3)
        throw std::invalid_argument("Too few values for a component trend: " + std::to_string(size()) +
                                    " values give no inner component.");
    handOver(doubleVector(c.begin() + 1, c.end() - 1));
}

void ComponentTrend::handOver(doubleVector components)
{
    // Read through the constant form, which leaves the values shared.
    const Predictor& current = *componentPredictor;
    if (current.getValues() != components)
        componentPredictor->setValues(std::move(components));
}

// The i-th forecast is the trend value i steps past the data.
double ComponentTrend::doPredict(unsigned i) { return getTrendValue(size() + i); }

void ComponentTrend::checkWidth() const
{
    if (width == 0)
        throw std::domain_error("A component trend needs a positive base width.");
}

std::string EvenComponentTrend::label() const { return "Even Components"; }

double EvenComponentTrend::getTrendValue(unsigned t)
{
    checkReady();
    checkWidth();
    // Example: w = 12 and t = 30 read component 2 · (30 / 12) = 4.
    return component(2 * (t / width));
}

std::string OddComponentTrend::label() const { return "Odd Components"; }

double OddComponentTrend::getTrendValue(unsigned t)
{
    if (t < half_period())
        throw std::out_of_range("Index out of range");
    checkReady();
    checkWidth();
    // Example: w = 12 and t = 30 read component 2 · ((30 - 6) / 12) + 1 = 5; any t below 6 has
    // already thrown.
    return component(2 * ((t - half_period()) / width) + 1);
}

} // namespace wexal
