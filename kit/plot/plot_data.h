#pragma once
// A data curve: points (x, y) in the order they were given, each of which
// can be selected. The points are kept exactly as given, for reading back.

#include "kit/plot/plot_curve.h"

#include <cstddef>
#include <vector>

class wxPlotData : public wxPlotCurve
{
  public:
    wxPlotData() = default;
    // points points at (0, 0).
    explicit wxPlotData(int points);
    // One point per pair; the shorter vector decides the count.
    wxPlotData(const std::vector<double>& x, const std::vector<double>& y);

    // Discards the points and makes points new ones at (0, 0).
    bool Create(int points);

    wxPlotCurve* Clone() const override { return new wxPlotData(*this); }
    bool Ok() const override { return !m_x.empty(); }
    double GetY(double x) const override;
    bool HasBoundingRect() const override;
    wxRect2DDouble GetBoundingRect() const override;
    wxPlotData* AsData() override { return this; }
    const wxPlotData* AsData() const override { return this; }

    int GetCount() const { return static_cast<int>(m_x.size()); }
    // Unchecked outside 0 .. GetCount() - 1, like the vectors they read.
    double GetXValue(int i) const { return m_x[static_cast<std::size_t>(i)]; }
    double GetYValue(int i) const { return m_y[static_cast<std::size_t>(i)]; }
    wxPoint2DDouble GetPoint(int i) const { return wxPoint2DDouble(GetXValue(i), GetYValue(i)); }
    void SetXValue(int i, double x);
    void SetYValue(int i, double y);
    void SetValue(int i, double x, double y);
    void AppendPoint(double x, double y);
    const std::vector<double>& GetXData() const { return m_x; }
    const std::vector<double>& GetYData() const { return m_y; }

    // True when the x values never decrease (the drawing may then thin out
    // points that share a pixel column).
    bool IsXOrdered() const;

    bool IsSelected(int i) const;
    void SelectPoint(int i, bool select);
    // Selects or unselects every point inside rect (edges included); true
    // when any point changed.
    bool SelectRect(const wxRect2DDouble& rect, bool select);
    void ClearSelection();
    int GetSelectedCount() const;

  private:
    void Changed()
    {
        m_boundsValid = false;
        m_orderValid = false;
    }

    std::vector<double> m_x;
    std::vector<double> m_y;
    std::vector<bool> m_selected;
    mutable bool m_boundsValid = false;
    mutable bool m_orderValid = false;
    mutable bool m_ordered = false;
    mutable wxRect2DDouble m_bounds;
};
