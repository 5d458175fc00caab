#pragma once
// The chart's painting: the axes around the plot area, and on the area the
// background, grid, markers, curves, cursor, key and border. It draws from a
// paint state alone, which the chart reads from itself once per paint, so it
// knows nothing of the chart; the chart calls each step in its own order.

#include "kit/plot/generic_pen.h"
#include "kit/plot/plot_curve.h"
#include "kit/plot/plot_line_style.h"
#include "kit/plot/plot_marker.h"
#include "kit/plot/plot_ticks.h"
#include "kit/plot/plot_view.h"

#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/geometry.h>

#include <optional>
#include <vector>

class wxPlotData;

// What one paint shows: the chart as it is when the paint starts.
struct wxPlotPaintState {
    wxPlotView view;
    wxRect area;   // the plot area in its own pixels
    wxSize client; // the chart's client size: the axes' labels stay inside it
    wxPlotTicks xTicks;
    wxPlotTicks yTicks;
    std::vector<wxPlotMarker> markers;
    // The curves by index, the chart's own (not copies); -1 for no active one.
    std::vector<const wxPlotCurve*> curves;
    int activeIndex = -1;
    // The cursor's point in chart coordinates; none when it is not valid.
    std::optional<wxPoint2DDouble> cursor;

    wxColour background;
    wxColour border;
    int borderWidth = 1;
    wxColour grid;
    bool showGrid = true;
    wxColour cursorColour;
    bool showKey = false;
    wxFont font;
};

class wxPlotPainter
{
  public:
    explicit wxPlotPainter(wxPlotPaintState state);

    const wxPlotPaintState& GetState() const { return m_state; }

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

  private:
    // The curve's pen for its state: active or not.
    const wxGenericPen& PenOf(const wxPlotCurve& curve, int curveIndex) const;
    wxPen BorderPen() const;

    const wxPlotPaintState m_state;
    wxPlotLineStyle m_lineStyle;
};
