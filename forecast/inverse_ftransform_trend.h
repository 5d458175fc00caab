#pragma once
// The trend-cycle of every trend-season variant: the inverse F-transform over
// the components of the series, continued past their end by the component
// predictor.

#include "forecast/component_trend.h"

namespace wexal
{

class InverseFTransformTrend : public ComponentTrend
{
  public:
    using ComponentTrend::ComponentTrend;

    std::string label() const override;
    // The components over the nodes -0.5, -0.5 + w/2, ... without the last,
    // which the component predictor's first forecast replaces.
    void getReady() override;
    // Interpolates p[k] and p[k + 1], k = floor(t / (w/2)), with p[k] placed
    // at k·w/2, half a sample after the node it was computed at.
    double getTrendValue(unsigned t) override;
};

} // namespace wexal
