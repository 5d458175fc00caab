#include "kit/plot/plot_painter.h"

#include "kit/plot/plot_ctrl.h"
#include "kit/plot/plot_layout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{

const int kTickLength = wxPlotLayout::kTickLength;
const int kPad = wxPlotLayout::kPad;
const wxColour kAxisText(60, 60, 60);

int Round(double v) { return static_cast<int>(std::lround(v)); }

} // namespace

wxPlotPainter::wxPlotPainter(const wxPlotCtrl& ctrl)
    : m_ctrl(ctrl), m_view(ctrl.GetView()), m_area(ctrl.GetPlotAreaRect())
{
}

const wxGenericPen& wxPlotPainter::PenOf(const wxPlotCurve& curve, int curveIndex) const
{
    return curve.GetPen(curveIndex == m_ctrl.GetActiveIndex() ? wxPLOTPEN_ACTIVE : wxPLOTPEN_NORMAL);
}

wxPen wxPlotPainter::BorderPen() const
{
    const int width = m_ctrl.GetAreaBorderWidth();
    return width > 0 ? wxPen(m_ctrl.GetBorderColour(), width) : *wxTRANSPARENT_PEN;
}

void wxPlotPainter::Axes(wxDC& dc, const wxRect& a) const
{
    const wxSize client = m_ctrl.GetClientSize();
    dc.SetBackground(wxBrush(m_ctrl.GetBackgroundColour()));
    dc.Clear();
    dc.SetFont(m_ctrl.GetFont());
    dc.SetTextForeground(kAxisText);
    dc.SetPen(wxPen(m_ctrl.GetBorderColour(), 1));

    const wxPlotTicks& xt = m_ctrl.GetXTicks();
    for (std::size_t i = 0; i < xt.values.size(); ++i) {
        const int px = a.x + Round(m_view.ToPixelX(xt.values[i]));
        if (px < a.x || px > a.GetRight())
            continue;
        dc.DrawLine(px, a.GetBottom() + 1, px, a.GetBottom() + 1 + kTickLength);
        const wxString label = wxString::FromUTF8(xt.labels[i]);
        const wxSize ext = dc.GetTextExtent(label);
        const int lx = px - ext.x / 2;
        // A label that would be cut off at the window's edge is left out.
        if (lx < 0 || lx + ext.x > client.x)
            continue;
        dc.DrawText(label, lx, a.GetBottom() + 1 + kTickLength + kPad / 2);
    }
    const wxPlotTicks& yt = m_ctrl.GetYTicks();
    for (std::size_t i = 0; i < yt.values.size(); ++i) {
        const int py = a.y + Round(m_view.ToPixelY(yt.values[i]));
        if (py < a.y || py > a.GetBottom())
            continue;
        dc.DrawLine(a.x - 1 - kTickLength, py, a.x - 1, py);
        const wxString label = wxString::FromUTF8(yt.labels[i]);
        const wxSize ext = dc.GetTextExtent(label);
        const int ly = py - ext.y / 2;
        if (ly < 0 || ly + ext.y > a.GetBottom() + 1 + kTickLength)
            continue;
        dc.DrawText(label, a.x - 1 - kTickLength - kPad - ext.x, ly);
    }
}

void wxPlotPainter::AreaBackground(wxDC& dc) const
{
    dc.SetBrush(wxBrush(m_ctrl.GetBackgroundColour()));
    dc.SetPen(BorderPen());
    dc.DrawRectangle(m_area);
}

void wxPlotPainter::AreaBorder(wxDC& dc) const
{
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(BorderPen());
    dc.DrawRectangle(m_area);
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

void wxPlotPainter::Grid(wxDC& dc, const wxRect& rect) const
{
    if (!m_ctrl.GetShowGrid())
        return;
    dc.SetClippingRegion(rect);
    dc.SetPen(wxPen(m_ctrl.GetGridColour(), 1));
    for (double v : m_ctrl.GetXTicks().values) {
        const int px = Round(m_view.ToPixelX(v));
        dc.DrawLine(px, m_area.y, px, m_area.GetBottom() + 1);
    }
    for (double v : m_ctrl.GetYTicks().values) {
        const int py = Round(m_view.ToPixelY(v));
        dc.DrawLine(m_area.x, py, m_area.GetRight() + 1, py);
    }
    dc.DestroyClippingRegion();
}

void wxPlotPainter::Markers(wxDC& dc, const wxRect& rect) const
{
    if (m_ctrl.GetMarkerCount() == 0)
        return;
    dc.SetClippingRegion(rect);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    for (int i = 0; i < m_ctrl.GetMarkerCount(); ++i) {
        const wxPlotMarker& m = m_ctrl.GetMarker(i);
        dc.SetPen(m.GetPen().GetPen());
        const int ix = Round(wxPlotView::ClampPixel(m_view.ToPixelX(m.GetPosition().m_x)));
        const int iy = Round(wxPlotView::ClampPixel(m_view.ToPixelY(m.GetPosition().m_y)));
        switch (m.GetType()) {
        case wxPLOTMARKER_POINT:
            dc.DrawCircle(ix, iy, m.GetSize());
            break;
        case wxPLOTMARKER_VERT_LINE:
            dc.DrawLine(ix, m_area.y, ix, m_area.GetBottom() + 1);
            break;
        case wxPLOTMARKER_HORIZ_LINE:
            dc.DrawLine(m_area.x, iy, m_area.GetRight() + 1, iy);
            break;
        }
    }
    dc.DestroyClippingRegion();
}

void wxPlotPainter::DataCurve(wxDC& dc, const wxPlotData& curve, int curveIndex, const wxRect& rect) const
{
    if (curve.GetCount() == 0)
        return;
    dc.SetClippingRegion(rect);
    m_lineStyle.Draw(dc, curve, m_view, PenOf(curve, curveIndex));
    dc.DestroyClippingRegion();
}

void wxPlotPainter::FunctionCurve(wxDC& dc, const wxPlotCurve& curve, int curveIndex,
                                  const wxRect& rect) const
{
    dc.SetClippingRegion(rect);
    dc.SetPen(PenOf(curve, curveIndex).GetPen());
    std::vector<wxPoint2DDouble> run;
    run.reserve(static_cast<std::size_t>(rect.width) + 2);
    for (int px = rect.x - 1; px <= rect.GetRight() + 1; ++px) {
        const double y = curve.GetY(m_view.ToChartX(px));
        if (!std::isfinite(y)) {
            StrokePolyline(dc, run);
            run.clear();
            continue;
        }
        run.emplace_back(px, wxPlotView::ClampPixel(m_view.ToPixelY(y)));
    }
    StrokePolyline(dc, run);
    dc.DestroyClippingRegion();
}

void wxPlotPainter::Cursor(wxDC& dc) const
{
    if (!m_ctrl.IsCursorValid())
        return;
    const wxPoint2DDouble p = m_view.ToPixel(m_ctrl.GetCursorPoint());
    if (!std::isfinite(p.m_x) || !std::isfinite(p.m_y))
        return;
    const int x = Round(wxPlotView::ClampPixel(p.m_x));
    const int y = Round(wxPlotView::ClampPixel(p.m_y));
    dc.SetPen(wxPen(m_ctrl.GetCursorColour(), 2));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawCircle(x, y, 5);
    dc.DrawLine(x - 9, y, x - 5, y);
    dc.DrawLine(x + 5, y, x + 9, y);
    dc.DrawLine(x, y - 9, x, y - 5);
    dc.DrawLine(x, y + 5, x, y + 9);
}

void wxPlotPainter::Key(wxDC& dc) const
{
    if (!m_ctrl.GetShowKey())
        return;
    std::vector<int> named;
    for (int i = 0; i < m_ctrl.GetCurveCount(); ++i)
        if (!m_ctrl.GetCurve(i)->GetName().empty())
            named.push_back(i);
    if (named.empty())
        return;
    dc.SetFont(m_ctrl.GetFont());
    const int lineH = dc.GetTextExtent("Ag").y + 2;
    int textW = 0;
    for (int i : named)
        textW = std::max(textW, dc.GetTextExtent(m_ctrl.GetCurve(i)->GetName()).x);
    const int sample = 22;
    const int w = kPad * 3 + sample + textW, h = kPad * 2 + lineH * static_cast<int>(named.size());
    const int x0 = m_area.GetRight() - kPad * 2 - w, y0 = m_area.y + kPad * 2;
    dc.SetPen(wxPen(m_ctrl.GetGridColour().ChangeLightness(80), 1));
    dc.SetBrush(wxBrush(wxColour(255, 255, 255, 230)));
    dc.DrawRectangle(x0, y0, w, h);
    dc.SetTextForeground(kAxisText);
    for (std::size_t k = 0; k < named.size(); ++k) {
        const wxPlotCurve& curve = *m_ctrl.GetCurve(named[k]);
        const int y = y0 + kPad + lineH * static_cast<int>(k);
        dc.SetPen(PenOf(curve, named[k]).GetPen());
        dc.DrawLine(x0 + kPad, y + lineH / 2, x0 + kPad + sample, y + lineH / 2);
        dc.DrawText(curve.GetName(), x0 + kPad * 2 + sample, y);
    }
}

void wxPlotPainter::DragRect(wxDC& dc, const wxRect& rect, wxPlotDrag kind) const
{
    const wxColour tint = kind == wxPlotDrag::Zoom     ? wxColour(40, 110, 220)
                          : kind == wxPlotDrag::Select ? wxColour(30, 160, 60)
                                                       : wxColour(210, 50, 40);
    dc.SetPen(wxPen(tint, 1));
    dc.SetBrush(wxBrush(wxColour(tint.Red(), tint.Green(), tint.Blue(), 40)));
    dc.DrawRectangle(rect);
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}
