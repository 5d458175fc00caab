/*
 * Paints each part of the chart from the paint state fixed when the painter was built. Axes clears
 * the whole dc and draws ticks and labels around the plot area; the area steps draw inside it. The
 * grid, markers and curves each set a clipping region to the rect being repainted and remove it
 * before returning, so one step's clip never limits the next. Markers, curves and the cursor clamp
 * their pixel positions with ClampPixel before rounding. PenOf gives a curve its active pen when
 * its index matches the state's active index, so data curves, function curves and the key all show
 * the active curve the same way.
 */
#include "kit/plot/plot_painter.h"

#include "kit/plot/plot_data.h"
#include "kit/plot/plot_layout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Taken from wxPlotLayout rather than defined here, so the room the layout leaves around the area
// and the marks drawn here use the same sizes.
const int kTickLength = wxPlotLayout::kTickLength;
const int kPad = wxPlotLayout::kPad;
const wxColour kAxisText(60, 60, 60);

// std::lround rounds halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
int Round(double v) { return static_cast<int>(std::lround(v)); }

} // namespace

wxPlotPainter::wxPlotPainter(wxPlotPaintState state) : m_state(std::move(state)) {}

const wxGenericPen& wxPlotPainter::PenOf(const wxPlotCurve& curve, int curveIndex) const
{
    // Only the curve whose index equals activeIndex gets the active pen; with the default of -1 no
    // curve matches, since indices start at 0.
    return curve.GetPen(curveIndex == m_state.activeIndex ? wxPLOTPEN_ACTIVE : wxPLOTPEN_NORMAL);
}

wxPen wxPlotPainter::BorderPen() const
{
    const int width = m_state.borderWidth;
    // A width of 0 or less gives a transparent pen, so the rectangle is filled with no outline.
    return width > 0 ? wxPen(m_state.border, width) : *wxTRANSPARENT_PEN;
}

void wxPlotPainter::Axes(wxDC& dc, const wxRect& a) const
{
    const wxSize client = m_state.client;
    dc.SetBackground(wxBrush(m_state.background));
    // Clear fills the whole dc with the background brush, so anything drawn on dc before Axes is
    // lost.
    dc.Clear();
    dc.SetFont(m_state.font);
    dc.SetTextForeground(kAxisText);
    dc.SetPen(wxPen(m_state.border, 1));

    const wxPlotTicks& xt = m_state.xTicks;
    for (std::size_t i = 0; i < xt.values.size(); ++i) {
        // Tick values are chart coordinates and ToPixelX gives pixels relative to the area, so
        // adding a.x moves them onto the chart's dc; a tick that rounds outside the area's columns
        // gets no mark and no label.
        const int px = a.x + Round(m_state.view.ToPixelX(xt.values[i]));
        if (px < a.x || px > a.GetRight())
            continue;
        // Marks hang below the area, starting on the first row under its last row.
        dc.DrawLine(px, a.GetBottom() + 1, px, a.GetBottom() + 1 + kTickLength);
        const wxString label = wxString::FromUTF8(xt.labels[i]);
        const wxSize ext = dc.GetTextExtent(label);
        // The label is centred on its tick: a label 40 pixels wide at px 100 spans 80 to 120.
        const int lx = px - ext.x / 2;
        // A label that would be cut off at the window's edge is left out.
        if (lx < 0 || lx + ext.x > client.x)
            continue;
        dc.DrawText(label, lx, a.GetBottom() + 1 + kTickLength + kPad / 2);
    }
    const wxPlotTicks& yt = m_state.yTicks;
    for (std::size_t i = 0; i < yt.values.size(); ++i) {
        const int py = a.y + Round(m_state.view.ToPixelY(yt.values[i]));
        if (py < a.y || py > a.GetBottom())
            continue;
        dc.DrawLine(a.x - 1 - kTickLength, py, a.x - 1, py);
        const wxString label = wxString::FromUTF8(yt.labels[i]);
        const wxSize ext = dc.GetTextExtent(label);
        const int ly = py - ext.y / 2;
        // A y label must fit between the window's top and the lower end of the x tick marks, where
        // the x labels' row begins, so a low label cannot run into the x labels.
        if (ly < 0 || ly + ext.y > a.GetBottom() + 1 + kTickLength)
            continue;
        // Right-aligned, with its right edge kPad pixels left of the tick mark's outer end.
        dc.DrawText(label, a.x - 1 - kTickLength - kPad - ext.x, ly);
    }
}

void wxPlotPainter::AreaBackground(wxDC& dc) const
{
    dc.SetBrush(wxBrush(m_state.background));
    dc.SetPen(BorderPen());
    // Fills the area with the chart background and outlines it with the border pen; AreaBorder
    // draws the outline again after the curves so that they cannot cover it.
    dc.DrawRectangle(m_state.area);
}

void wxPlotPainter::AreaBorder(wxDC& dc) const
{
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(BorderPen());
    dc.DrawRectangle(m_state.area);
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

void wxPlotPainter::Grid(wxDC& dc, const wxRect& rect) const
{
    if (!m_state.showGrid)
        return;
    // Unlike in Axes, no a.x offset is added: dc here works in the area's own pixels.
    dc.SetClippingRegion(rect);
    dc.SetPen(wxPen(m_state.grid, 1));
    for (double v : m_state.xTicks.values) {
        const int px = Round(m_state.view.ToPixelX(v));
        // DrawLine leaves out its end point, so the +1 makes each line reach the area's last row
        // or column.
        dc.DrawLine(px, m_state.area.y, px, m_state.area.GetBottom() + 1);
    }
    for (double v : m_state.yTicks.values) {
        const int py = Round(m_state.view.ToPixelY(v));
        dc.DrawLine(m_state.area.x, py, m_state.area.GetRight() + 1, py);
    }
    dc.DestroyClippingRegion();
}

void wxPlotPainter::Markers(wxDC& dc, const wxRect& rect) const
{
    if (m_state.markers.empty())
        return;
    dc.SetClippingRegion(rect);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    for (const wxPlotMarker& m : m_state.markers) {
        dc.SetPen(m.GetPen().GetPen());
        // Clamped before rounding, so a marker far outside the view lands at plus or minus 1e6
        // instead of overflowing an int; a vertical line uses only ix and a horizontal line only
        // iy.
        const int ix = Round(wxPlotView::ClampPixel(m_state.view.ToPixelX(m.GetPosition().m_x)));
        const int iy = Round(wxPlotView::ClampPixel(m_state.view.ToPixelY(m.GetPosition().m_y)));
        switch (m.GetType()) {
        case wxPLOTMARKER_POINT:
            dc.DrawCircle(ix, iy, m.GetSize());
            break;
        case wxPLOTMARKER_VERT_LINE:
            dc.DrawLine(ix, m_state.area.y, ix, m_state.area.GetBottom() + 1);
            break;
        case wxPLOTMARKER_HORIZ_LINE:
            dc.DrawLine(m_state.area.x, iy, m_state.area.GetRight() + 1, iy);
            break;
        }
    }
    dc.DestroyClippingRegion();
}

void wxPlotPainter::DataCurve(wxDC& dc, const wxPlotData& curve, int curveIndex, const wxRect& rect) const
{
    // An empty curve returns before any clip is set, so there is no clip to undo.
    if (curve.GetCount() == 0)
        return;
    dc.SetClippingRegion(rect);
    // The line style does the drawing; this step supplies only the clip and the pen that matches
    // the curve's state.
    m_lineStyle.Draw(dc, curve, m_state.view, PenOf(curve, curveIndex));
    dc.DestroyClippingRegion();
}

void wxPlotPainter::FunctionCurve(wxDC& dc, const wxPlotCurve& curve, int curveIndex,
                                  const wxRect& rect) const
{
    dc.SetClippingRegion(rect);
    dc.SetPen(PenOf(curve, curveIndex).GetPen());
    std::vector<wxPoint2DDouble> run;
    // One sample per pixel column, from one left of rect to one right of it, so the line runs on
    // past the repainted part's edges; that is width + 2 samples, which is what the reserve holds.
    run.reserve(static_cast<std::size_t>(rect.width) + 2);
    for (int px = rect.x - 1; px <= rect.GetRight() + 1; ++px) {
        // The function is sampled only at each column's chart x, so detail between columns is not
        // seen.
        const double y = curve.GetY(m_state.view.ToChartX(px));
        // A NaN or infinite value breaks the line: the run so far is stroked and a new one starts
        // at the next finite sample, so a stretch where the function has no value, such as the
        // square root of a negative number, stays blank.
        if (!std::isfinite(y)) {
            StrokePolyline(dc, run);
            run.clear();
            continue;
        }
        run.emplace_back(px, wxPlotView::ClampPixel(m_state.view.ToPixelY(y)));
    }
    StrokePolyline(dc, run);
    dc.DestroyClippingRegion();
}

void wxPlotPainter::Cursor(wxDC& dc) const
{
    if (!m_state.cursor)
        return;
    // A pixel position that is not finite draws nothing; a finite one far off is clamped like the
    // markers.
    const wxPoint2DDouble p = m_state.view.ToPixel(*m_state.cursor);
    if (!std::isfinite(p.m_x) || !std::isfinite(p.m_y))
        return;
    const int x = Round(wxPlotView::ClampPixel(p.m_x));
    const int y = Round(wxPlotView::ClampPixel(p.m_y));
    dc.SetPen(wxPen(m_state.cursorColour, 2));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // A ring of radius 5 with four short strokes on its four sides, each running from 5 to 9
    // pixels out from the centre.
    dc.DrawCircle(x, y, 5);
    dc.DrawLine(x - 9, y, x - 5, y);
    dc.DrawLine(x + 5, y, x + 9, y);
    dc.DrawLine(x, y - 9, x, y - 5);
    dc.DrawLine(x, y + 5, x, y + 9);
}

void wxPlotPainter::Key(wxDC& dc) const
{
    if (!m_state.showKey)
        return;
    // Only named curves get a row, and null entries are skipped; named keeps each row's index into
    // curves, so PenOf still sees the curve's real index when choosing the active pen.
    std::vector<int> named;
    for (std::size_t i = 0; i < m_state.curves.size(); ++i)
        if (m_state.curves[i] && !m_state.curves[i]->GetName().empty())
            named.push_back(static_cast<int>(i));
    if (named.empty())
        return;
    dc.SetFont(m_state.font);
    // Row height is the height of a text with both a tall letter and a descender, plus 2 pixels.
    const int lineH = dc.GetTextExtent("Ag").y + 2;
    int textW = 0;
    for (int i : named)
        textW = std::max(textW, dc.GetTextExtent(m_state.curves[static_cast<std::size_t>(i)]->GetName()).x);
    const int sample = 22;
    // Width is kPad, the 22-pixel sample line, kPad, the widest name and kPad; if kPad were 4 and
    // the widest name 50 pixels, the box would be 12 + 22 + 50 = 84 pixels wide.
    const int w = kPad * 3 + sample + textW, h = kPad * 2 + lineH * static_cast<int>(named.size());
    // The box sits in the area's top right corner, kPad * 2 in from the area's right and top
    // edges.
    const int x0 = m_state.area.GetRight() - kPad * 2 - w, y0 = m_state.area.y + kPad * 2;
    dc.SetPen(wxPen(m_state.grid.ChangeLightness(80), 1));
    // Nearly opaque white (alpha 230 of 255), so curves under the key show faintly where the dc
    // draws alpha.
    dc.SetBrush(wxBrush(wxColour(255, 255, 255, 230)));
    dc.DrawRectangle(x0, y0, w, h);
    dc.SetTextForeground(kAxisText);
    for (std::size_t k = 0; k < named.size(); ++k) {
        const wxPlotCurve& curve = *m_state.curves[static_cast<std::size_t>(named[k])];
        const int y = y0 + kPad + lineH * static_cast<int>(k);
        dc.SetPen(PenOf(curve, named[k]).GetPen());
        dc.DrawLine(x0 + kPad, y + lineH / 2, x0 + kPad + sample, y + lineH / 2);
        dc.DrawText(curve.GetName(), x0 + kPad * 2 + sample, y);
    }
}
