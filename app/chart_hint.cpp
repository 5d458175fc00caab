/*
 * Finds the data point nearest the mouse in pixels, and sizes, places and words the hover label.
 * Pixel positions come from the chart's own conversion, so the search follows any zoom or scroll.
 */
#include "app/chart_hint.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "app/status_text.h"

NearestPoint FindNearest(const std::vector<std::vector<ChartPoint>>& curves, int x, int y,
                         const ToPixels& toPixels)
{
    NearestPoint nearest;
    // In doubles: a point far outside a zoomed view has pixel coordinates
    // whose squares would overflow an int.
    double best = static_cast<double>(INT_MAX);
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const std::vector<ChartPoint>& curve = curves[i];
        for (std::size_t j = 0; j < curve.size(); ++j) {
            double px = 0.0, py = 0.0;
            toPixels(curve[j].x, curve[j].y, px, py);
            const double dx = x - px, dy = y - py;
            // Distances are floored to whole pixels, and the test is strict, so among points 3.2
            // and 3.9 pixels away (both 3) the first one found stays.
            const double d = std::floor(std::sqrt(dx * dx + dy * dy));
            if (d < best) {
                best = d;
                nearest.found = true;
                nearest.curve = static_cast<int>(i);
                nearest.index = static_cast<int>(j);
                nearest.point = curve[j];
            }
        }
    }
    // INT_MAX when no point was found, so HintShows is false for an empty chart.
    nearest.dist = nearest.found ? static_cast<int>(best) : INT_MAX;
    return nearest;
}

HintRect HintSize(int textWidth, int textHeight)
{
    // A little room around the text, inside the border.
    const int pad = 6;
    return {0, 0, std::max(kHintWidth, textWidth + pad), std::max(kHintHeight, textHeight + pad)};
}

HintRect HintPlacement(int mouseX, int mouseY, int width, int height)
{
    // With the mouse at (30, 10) and a 50 x 20 label, left would be -20 and top -10, so both move
    // to the mouse and the label hangs below and to the right of it.
    int left = mouseX - width;
    int top = mouseY - height;
    if (left < 0)
        left = mouseX;
    if (top < 0)
        top = mouseY;
    return {left, top, width, height};
}

std::string HintText(double x, double y) { return "(" + FormatG(x) + ", " + FormatG(y) + ")"; }
