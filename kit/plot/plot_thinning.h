#pragma once
// The points that draw a data curve in a view. A curve of many more points
// than the area has pixel columns would cost a stroke per point for a line
// that looks the same when each column is drawn as one vertical stroke.

#include "kit/plot/plot_data.h"
#include "kit/plot/plot_view.h"

#include <vector>

// One polyline in the plot area's pixels; of one point, a dot.
using wxPlotPolyline = std::vector<wxPoint2DDouble>;

// The polylines of the curve's points in order, each point in the view's
// pixels (clamped, wxPlotView::ClampPixel). A point that is not finite ends
// a polyline and is left out. When x never decreases and there are more
// than three points per pixel column, the points of one column are cut to
// its lowest and its highest, in the order they come: the stroke between
// them covers every point of the column, and the stroke into the next
// column leaves from the later of the two.
std::vector<wxPlotPolyline> ThinCurve(const wxPlotData& curve, const wxPlotView& view);
