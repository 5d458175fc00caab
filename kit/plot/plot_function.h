#pragma once
// A function curve y = f(x), drawn across the whole view.

#include "kit/plot/plot_curve.h"

#include <functional>

class wxPlotFunction : public wxPlotCurve
{
  public:
    using Function = std::function<double(double)>;

    explicit wxPlotFunction(Function f = Function()) : m_function(std::move(f)) {}

    wxPlotCurve* Clone() const override { return new wxPlotFunction(*this); }
    bool Ok() const override { return static_cast<bool>(m_function); }
    // NaN without a function.
    double GetY(double x) const override;
    bool HasBoundingRect() const override { return false; }
    wxRect2DDouble GetBoundingRect() const override { return wxRect2DDouble(); }

    void SetFunction(Function f) { m_function = std::move(f); }

  private:
    Function m_function;
};
