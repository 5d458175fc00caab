/*
 * Walks the curve's points once, maps each finite point to area pixels with the view's Scaled map
 * and ClampPixel, and collects the points into polylines that each non-finite point splits. When
 * thinning applies, consecutive points in one pixel column only update that column's lowest and
 * highest points; closeColumn appends them when the column changes, when a polyline ends and when
 * the walk finishes, so each column gives one or two points.
 */
#include "kit/plot/plot_thinning.h"

#include <cmath>
#include <limits>

std::vector<wxPlotPolyline> ThinCurve(const wxPlotData& curve, const wxPlotView& view)
{
    std::vector<wxPlotPolyline> lines;
    const wxPlotView::Scaled toPixel(view);
    const int n = curve.GetCount();
    const int columns = view.GetAreaSize().x;
    // An area 500 columns wide thins an ordered curve of 1501 points or more, but not one of 1500.
    const bool thin = curve.IsXOrdered() && n > 3 * columns;
    wxPlotPolyline run;
    run.reserve(thin ? static_cast<std::size_t>(2 * columns + 8) : static_cast<std::size_t>(n));
    auto endRun = [&]() {
        if (!run.empty())
            lines.push_back(std::move(run));
        run.clear();
    };
    long column = std::numeric_limits<long>::min();
    wxPoint2DDouble low, high; // low: the largest pixel y, drawn lowest
    int lowAt = 0, highAt = 0;
    bool haveColumn = false;
    auto closeColumn = [&]() {
        if (!haveColumn)
            return;
        // The earlier of the two goes first, so the stroke into the next column leaves from the
        // later one; when one point is both lowest and highest, it is added once.
        run.push_back(lowAt <= highAt ? low : high);
        if (lowAt != highAt)
            run.push_back(lowAt <= highAt ? high : low);
        haveColumn = false;
    };
    for (int i = 0; i < n; ++i) {
        const double x = curve.GetXValue(i), y = curve.GetYValue(i);
        if (!std::isfinite(x) || !std::isfinite(y)) {
            closeColumn();
            endRun();
            continue;
        }
        const wxPoint2DDouble scaled = toPixel(x, y);
        const wxPoint2DDouble p(wxPlotView::ClampPixel(scaled.m_x), wxPlotView::ClampPixel(scaled.m_y));
        if (!thin) {
            run.push_back(p);
            continue;
        }
        // floor rather than truncation, so pixels -0.5 and 0.5 fall into columns -1 and 0 and are
        // not merged.
        const long c = static_cast<long>(std::floor(p.m_x));
        if (!haveColumn || c != column) {
            closeColumn();
            column = c;
            low = high = p;
            lowAt = highAt = i;
            haveColumn = true;
            continue;
        }
        if (p.m_y > low.m_y) {
            low = p;
            lowAt = i;
        }
        if (p.m_y < high.m_y) {
            high = p;
            highAt = i;
        }
    }
    closeColumn();
    endRun();
    return lines;
}
