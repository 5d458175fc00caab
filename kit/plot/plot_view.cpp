/*
 * Builds and changes views as values: each method here returns a new rectangle or view and leaves
 * this one as it was. Fitted pads curve bounds through PadAxis and checks the result with
 * IsShowable. The zooms and pans work out a new chart rectangle and pass it, with the same area
 * size, to the constructor, which keeps the area at least one pixel each way.
 */
#include "kit/plot/plot_view.h"

#include <cmath>

namespace
{

void PadAxis(double lo, double size, double& outLo, double& outSize)
{
    if (size > 0) {
        // A margin of 2% of the size on each side: bounds from 0 to 100 become -2 to 102.
        outLo = lo - size * 0.02;
        outSize = size * 1.04;
    } else {
        // A flat axis gets a span of 10% of its value, or of 1 when the value is 0: lo = 20 gives
        // 19 to 21, and lo = 0 gives -0.5 to 0.5.
        const double half = lo != 0 ? std::fabs(lo) * 0.05 : 0.5;
        outLo = lo - half;
        outSize = 2 * half;
    }
}

} // namespace

wxPlotView::wxPlotView(const wxRect2DDouble& rect, const wxSize& area)
    : m_rect(rect), m_area(std::max(1, area.x), std::max(1, area.y))
{
}

wxRect2DDouble wxPlotView::ToChart(const wxPoint& a, const wxPoint& b) const
{
    const wxPoint2DDouble p = ToChart(a), q = ToChart(b);
    return wxRect2DDouble(std::min(p.m_x, q.m_x), std::min(p.m_y, q.m_y), std::fabs(p.m_x - q.m_x),
                          std::fabs(p.m_y - q.m_y));
}

bool wxPlotView::IsShowable(const wxRect2DDouble& v)
{
    if (!std::isfinite(v.m_x) || !std::isfinite(v.m_y) || !std::isfinite(v.m_width) ||
        !std::isfinite(v.m_height) || !(v.m_width > 0) || !(v.m_height > 0))
        return false;
    const double mx = std::max(std::fabs(v.m_x), std::fabs(v.m_x + v.m_width));
    const double my = std::max(std::fabs(v.m_y), std::fabs(v.m_y + v.m_height));
    // Below the largest double by enough that a zoom out, a pan or the union
    // with the curves' bounds stays finite.
    constexpr double kWidest = 1e306;
    // The size must exceed 1e-12 times the largest coordinate magnitude: near x = 1e6, a view
    // narrower than 1e-6 is refused.
    return v.m_width > mx * 1e-12 && v.m_height > my * 1e-12 && v.m_width < kWidest && v.m_height < kWidest;
}

wxRect2DDouble wxPlotView::Fitted(const wxRect2DDouble& bounds)
{
    // A negative width marks bounds with no curve; they give the default view without padding.
    if (bounds.m_width < 0)
        return wxRect2DDouble(0, 0, 1, 1);
    wxRect2DDouble v;
    PadAxis(bounds.m_x, bounds.m_width, v.m_x, v.m_width);
    PadAxis(bounds.m_y, bounds.m_height, v.m_y, v.m_height);
    return IsShowable(v) ? v : wxRect2DDouble(0, 0, 1, 1);
}

wxRect2DDouble wxPlotView::Union(const wxRect2DDouble& a, const wxRect2DDouble& b)
{
    const double x0 = std::min(a.m_x, b.m_x), y0 = std::min(a.m_y, b.m_y);
    const double x1 = std::max(a.m_x + a.m_width, b.m_x + b.m_width);
    const double y1 = std::max(a.m_y + a.m_height, b.m_y + b.m_height);
    return wxRect2DDouble(x0, y0, x1 - x0, y1 - y0);
}

wxPlotView wxPlotView::Zoomed(double zoomX, double zoomY, double originX, double originY) const
{
    wxRect2DDouble r = m_rect;
    if (zoomX > 0) {
        r.m_x = originX;
        // zoomX pixels per unit over m_area.x pixels: 200 pixels at a zoom of 50 give a width of 4
        // units.
        r.m_width = m_area.x / zoomX;
    }
    if (zoomY > 0) {
        r.m_y = originY;
        r.m_height = m_area.y / zoomY;
    }
    return wxPlotView(r, m_area);
}

wxPlotView wxPlotView::ZoomedBy(double factorX, double factorY) const
{
    const double cx = m_rect.m_x + m_rect.m_width / 2, cy = m_rect.m_y + m_rect.m_height / 2;
    const double w = m_rect.m_width / factorX, h = m_rect.m_height / factorY;
    return wxPlotView(wxRect2DDouble(cx - w / 2, cy - h / 2, w, h), m_area);
}

wxPlotView wxPlotView::ZoomedAbout(const wxPoint2DDouble& at, double factor) const
{
    const double w = m_rect.m_width / factor, h = m_rect.m_height / factor;
    // fx and fy are where at lies across the view, as fractions; keeping them in the new rectangle
    // keeps at on the same pixel. Zooming by 2 about x = 8 in a view from 0 to 10 gives fx = 0.8
    // and width 5, so the new view runs from 8 - 4 = 4 to 9.
    const double fx = (at.m_x - m_rect.m_x) / m_rect.m_width, fy = (at.m_y - m_rect.m_y) / m_rect.m_height;
    return wxPlotView(wxRect2DDouble(at.m_x - fx * w, at.m_y - fy * h, w, h), m_area);
}

wxPlotView wxPlotView::PannedBy(double fractionX, double fractionY) const
{
    return WithOrigin(m_rect.m_x + fractionX * m_rect.m_width, m_rect.m_y + fractionY * m_rect.m_height);
}

// A drag of 100 pixels across an area 500 pixels wide that shows 10 units moves the origin by 2
// units.
wxPlotView wxPlotView::DraggedBy(int dx, int dy) const
{
    // Dragged right the chart moves right, so the view's origin goes left;
    // the pixels' y grows downwards, the chart's upwards.
    return WithOrigin(m_rect.m_x - dx * m_rect.m_width / m_area.x,
                      m_rect.m_y + dy * m_rect.m_height / m_area.y);
}

wxPlotView wxPlotView::WithOrigin(double x, double y) const
{
    return wxPlotView(wxRect2DDouble(x, y, m_rect.m_width, m_rect.m_height), m_area);
}
