#pragma once
// What the chart shows: a rectangle of chart coordinates (x, y its lower left
// corner) over the plot area's pixels ((0, 0) at the area's top left, y
// growing downwards). A value: the conversions, the fit, the zooms and the
// pans give numbers or new views and change nothing.

#include <wx/gdicmn.h>
#include <wx/geometry.h>

#include <algorithm>

class wxPlotView
{
  public:
    // Chart (0, 0) to (1, 1) over one pixel.
    wxPlotView() = default;
    // An area size below one pixel counts as one.
    wxPlotView(const wxRect2DDouble& rect, const wxSize& area);

    const wxRect2DDouble& GetRect() const { return m_rect; }
    wxSize GetAreaSize() const { return m_area; }

    // Chart to pixel and back; outside the view the map runs on.
    double ToPixelX(double x) const { return (x - m_rect.m_x) * m_area.x / m_rect.m_width; }
    double ToPixelY(double y) const
    {
        return (m_rect.m_y + m_rect.m_height - y) * m_area.y / m_rect.m_height;
    }
    wxPoint2DDouble ToPixel(const wxPoint2DDouble& p) const { return {ToPixelX(p.m_x), ToPixelY(p.m_y)}; }
    double ToChartX(double px) const { return m_rect.m_x + px * m_rect.m_width / m_area.x; }
    double ToChartY(double py) const
    {
        return m_rect.m_y + m_rect.m_height - py * m_rect.m_height / m_area.y;
    }
    wxPoint2DDouble ToChart(const wxPoint2DDouble& px) const { return {ToChartX(px.m_x), ToChartY(px.m_y)}; }
    wxPoint2DDouble ToChart(const wxPoint& px) const { return ToChart(wxPoint2DDouble(px.x, px.y)); }
    // The chart rectangle that two pixels span, in either order.
    wxRect2DDouble ToChart(const wxPoint& a, const wxPoint& b) const;

    // Chart to pixel for loops over many points: the scale is worked out
    // once, which saves a division a coordinate; the last bit may differ
    // from ToPixel's.
    class Scaled
    {
      public:
        explicit Scaled(const wxPlotView& v)
            : m_x0(v.m_rect.m_x), m_top(v.m_rect.m_y + v.m_rect.m_height), m_sx(v.GetZoomX()),
              m_sy(v.GetZoomY())
        {
        }
        wxPoint2DDouble operator()(double x, double y) const
        {
            return {(x - m_x0) * m_sx, (m_top - y) * m_sy};
        }

      private:
        double m_x0, m_top, m_sx, m_sy;
    };

    // Pixels per chart unit.
    double GetZoomX() const { return m_area.x / m_rect.m_width; }
    double GetZoomY() const { return m_area.y / m_rect.m_height; }

    // Whether a rectangle can be shown: finite, of positive size, and wide
    // enough for the doubles to tell its pixels apart.
    static bool IsShowable(const wxRect2DDouble& rect);
    // A view of the bounds with a small margin, so that lines at the edges
    // stay whole; a flat direction gets a span around its value. Bounds of
    // width -1 (no curve) or that cannot be shown give (0, 0) to (1, 1).
    static wxRect2DDouble Fitted(const wxRect2DDouble& bounds);
    // The smallest rectangle that holds both.
    static wxRect2DDouble Union(const wxRect2DDouble& a, const wxRect2DDouble& b);

    // Zooms in pixels per unit, from the origin given; a zoom of 0 or less
    // keeps that direction of this view.
    wxPlotView Zoomed(double zoomX, double zoomY, double originX, double originY) const;
    // The factors shrink the rectangle about its centre (above 1 zooms in).
    wxPlotView ZoomedBy(double factorX, double factorY) const;
    // The same factor in both directions, about a chart point that stays
    // where it is in the area.
    wxPlotView ZoomedAbout(const wxPoint2DDouble& at, double factor) const;
    // The origin moves by fractions of the view's width and height.
    wxPlotView PannedBy(double fractionX, double fractionY) const;
    // The chart follows a drag of the mouse by so many pixels.
    wxPlotView DraggedBy(int dx, int dy) const;
    wxPlotView WithOrigin(double x, double y) const;

    // Pixel coordinates are kept inside this range when drawn, so that
    // far-off points cannot overflow the toolkit's integer coordinates.
    static constexpr double kPixelLimit = 1e6;
    static double ClampPixel(double v) { return std::max(-kPixelLimit, std::min(kPixelLimit, v)); }

  private:
    wxRect2DDouble m_rect{0, 0, 1, 1};
    wxSize m_area{1, 1};
};
