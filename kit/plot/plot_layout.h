#pragma once
// Where the chart's parts go in its client area: the plot area, the tick
// marks and labels of the axes to its left and below it, and the two scroll
// bars. The margins follow the tick labels, which follow the area's size,
// so the ticks are laid out here as well. Plain computation: the caller
// measures the texts.

#include "kit/plot/plot_ticks.h"

#include <wx/gdicmn.h>
#include <wx/geometry.h>

#include <functional>
#include <string>

struct wxPlotLayout {
    static constexpr int kTickLength = 5; // pixels of a tick mark outside the area
    static constexpr int kPad = 4;        // the space around labels and parts

    wxRect area; // in the chart's client pixels
    wxRect hScroll;
    wxRect vScroll;
    wxPlotTicks xTicks;
    wxPlotTicks yTicks;
};

// The layout of a chart of client size showing view, with scroll bars of
// the given thickness (the horizontal one's height, the vertical one's
// width) and labels textWidth(label) pixels wide and textHeight high.
wxPlotLayout LayOutPlot(const wxSize& client, const wxSize& scrollBars, const wxRect2DDouble& view,
                        double minExpValue, const std::function<int(const std::string&)>& textWidth,
                        int textHeight);
