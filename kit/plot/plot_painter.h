#pragma once
// The chart's painting: the axes around the plot area, and on the area the
// background, grid, markers, curves, cursor, key, border and the rectangle
// of a drag. It reads the chart through its public calls and changes
// nothing; the chart calls each step in its own order.

#include "kit/plot/plot_input.h"
#include "kit/plot/plot_line_style.h"
#include "kit/plot/plot_view.h"

#include <wx/dc.h>

class wxPlotCtrl;
class wxPlotCurve;
class wxPlotData;

class wxPlotPainter
{
  public:
    explicit wxPlotPainter(const wxPlotCtrl& ctrl);

    // The tick marks and labels around area (the plot area's place on the
    // chart), over the chart's background; dc covers the whole chart.
    void Axes(wxDC& dc, const wxRect& area) const;

    // The steps on the plot area, in its pixels. rect is the part being
    // painted; the grid, markers and curves clip themselves to it.
    // Background and the area's border.
    void AreaBackground(wxDC& dc) const;
    void Grid(wxDC& dc, const wxRect& rect) const;
    void Markers(wxDC& dc, const wxRect& rect) const;
    void DataCurve(wxDC& dc, const wxPlotData& curve, int curveIndex, const wxRect& rect) const;
    void FunctionCurve(wxDC& dc, const wxPlotCurve& curve, int curveIndex, const wxRect& rect) const;
    void Cursor(wxDC& dc) const;
    void Key(wxDC& dc) const;
    // The border again, over the curves; dc is left without pen and brush.
    void AreaBorder(wxDC& dc) const;
    // The rectangle of a zoom or selection drag, tinted by its kind.
    void DragRect(wxDC& dc, const wxRect& rect, wxPlotDrag kind) const;

  private:
    // The curve's pen for its state: active or not.
    const wxGenericPen& PenOf(const wxPlotCurve& curve, int curveIndex) const;
    wxPen BorderPen() const;

    const wxPlotCtrl& m_ctrl;
    wxPlotView m_view;
    wxRect m_area;
    wxPlotLineStyle m_lineStyle;
};
