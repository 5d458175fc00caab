#pragma once
// How the chart draws a data curve: its points joined in order by lines of
// the curve's pen (thinned, plot_thinning.h), a point standing alone as a
// dot, and its selected points as squares of the selected pen, joined where
// they are neighbours. Another way to draw a curve (steps, bars, marks only)
// would be a style of its own beside this one.

#include "kit/plot/generic_pen.h"
#include "kit/plot/plot_data.h"
#include "kit/plot/plot_view.h"

#include <wx/dc.h>

#include <vector>

class wxPlotLineStyle
{
  public:
    // Draws onto dc, which the caller has clipped.
    void Draw(wxDC& dc, const wxPlotData& curve, const wxPlotView& view, const wxGenericPen& pen) const;
};

// Strokes a polyline of pixels with the device context's pen, through its
// graphics context when it has one, so that the line keeps its sub-pixel
// positions.
void StrokePolyline(wxDC& dc, const std::vector<wxPoint2DDouble>& points);
