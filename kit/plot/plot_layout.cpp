#include "kit/plot/plot_layout.h"

#include <algorithm>

namespace
{

// Least space between neighbouring tick labels, along and across the axis
// (labels of the y axis stand one above the other, so less is needed).
const int kLabelGapX = 24;
const int kLabelGapY = 18;

} // namespace

wxPlotLayout LayOutPlot(const wxSize& client, const wxSize& scrollBars, const wxRect2DDouble& view,
                        double minExpValue, const std::function<int(const std::string&)>& textWidth,
                        int textHeight)
{
    const int kPad = wxPlotLayout::kPad, kTickLength = wxPlotLayout::kTickLength;
    const int sbH = scrollBars.y, sbW = scrollBars.x;
    auto height = [textHeight](const std::string&) { return textHeight; };
    wxPlotLayout l;
    // The left margin depends on the y labels, which depend on the area's
    // height; the x labels depend on the width that the margin leaves.
    int left = kPad * 3 + kTickLength + textWidth("0.0");
    const int top = textHeight / 2 + kPad * 2;
    const int bottom = textHeight + kTickLength + kPad * 2;
    const int right = kPad * 4;
    for (int pass = 0; pass < 3; ++pass) {
        l.area = wxRect(left, top, std::max(1, client.x - left - right - sbW),
                        std::max(1, client.y - top - bottom - sbH));
        l.yTicks = ComputePlotTicks(view.m_y, view.m_y + view.m_height, l.area.height, minExpValue, height,
                                    kLabelGapY);
        int widest = 0;
        for (const std::string& label : l.yTicks.labels)
            widest = std::max(widest, textWidth(label));
        const int wantLeft = widest + kTickLength + kPad * 3;
        if (wantLeft == left)
            break;
        left = wantLeft;
    }
    l.xTicks =
        ComputePlotTicks(view.m_x, view.m_x + view.m_width, l.area.width, minExpValue, textWidth, kLabelGapX);
    l.hScroll = wxRect(l.area.x, l.area.GetBottom() + 1 + bottom, l.area.width, sbH);
    l.vScroll = wxRect(l.area.GetRight() + 1 + right, l.area.y, sbW, l.area.height);
    return l;
}
