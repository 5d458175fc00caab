#include "kit/plot/plot_line_style.h"

#include "kit/plot/plot_thinning.h"

#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include <algorithm>
#include <cmath>

namespace
{

wxPoint Rounded(const wxPoint2DDouble& p)
{
    return wxPoint(static_cast<int>(std::lround(p.m_x)), static_cast<int>(std::lround(p.m_y)));
}

} // namespace

// Cairo's stroker slows down far faster than linearly with the length of a
// wiggly path, so long lines are stroked in short pieces that share their
// end points; with round caps the joints look the same. A dashed line is
// stroked whole, so that its pattern runs on.
void StrokePolyline(wxDC& dc, const std::vector<wxPoint2DDouble>& pts)
{
    if (pts.size() < 2)
        return;
    const std::size_t kPiece = dc.GetPen().GetStyle() == wxPENSTYLE_SOLID ? 8 : pts.size();
    auto* gcdc = dynamic_cast<wxGCDC*>(&dc);
    wxGraphicsContext* gc = gcdc ? gcdc->GetGraphicsContext() : nullptr;
    if (gc)
        gc->SetPen(dc.GetPen());
    // A line of odd width centred on a pixel's middle covers whole pixels
    // (the toolkit's own lines do the same); on the pixels' edge it would
    // smear over two half-covered ones.
    const bool offset = gc && dc.GetPen().GetWidth() % 2 == 1;
    if (offset)
        gc->Translate(0.5, 0.5);
    std::vector<wxPoint> ip;
    for (std::size_t from = 0; from + 1 < pts.size(); from += kPiece) {
        const std::size_t count = std::min(kPiece + 1, pts.size() - from);
        if (gc) {
            gc->StrokeLines(count, pts.data() + from);
            continue;
        }
        ip.clear();
        for (std::size_t i = from; i < from + count; ++i)
            ip.push_back(Rounded(pts[i]));
        dc.DrawLines(static_cast<int>(ip.size()), ip.data());
    }
    if (offset)
        gc->Translate(-0.5, -0.5);
}

void wxPlotLineStyle::Draw(wxDC& dc, const wxPlotData& curve, const wxPlotView& view,
                           const wxGenericPen& pen) const
{
    dc.SetPen(pen.GetPen());
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    for (const wxPlotPolyline& line : ThinCurve(curve, view)) {
        if (line.size() == 1) {
            const double r = std::max(1.0, pen.GetWidth() / 2.0);
            dc.SetBrush(wxBrush(pen.GetColour()));
            const wxPoint at = Rounded(line[0]);
            dc.DrawCircle(at.x, at.y, static_cast<int>(std::lround(r)));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
        }
        StrokePolyline(dc, line);
    }

    if (curve.GetSelectedCount() == 0)
        return;
    const wxGenericPen& sel = curve.GetPen(wxPLOTPEN_SELECTED);
    dc.SetPen(sel.GetPen());
    dc.SetBrush(wxBrush(sel.GetColour()));
    const int r = std::max(2, sel.GetWidth() + 1);
    const int n = curve.GetCount();
    auto shown = [&](int i) {
        return curve.IsSelected(i) && std::isfinite(curve.GetXValue(i)) && std::isfinite(curve.GetYValue(i));
    };
    const wxPlotView::Scaled toPixel(view);
    auto pixel = [&](int i) {
        const wxPoint2DDouble p = toPixel(curve.GetXValue(i), curve.GetYValue(i));
        return wxPoint2DDouble(wxPlotView::ClampPixel(p.m_x), wxPlotView::ClampPixel(p.m_y));
    };
    for (int i = 0; i < n; ++i) {
        if (!shown(i))
            continue;
        const wxPoint2DDouble p = pixel(i);
        if (i + 1 < n && shown(i + 1))
            StrokePolyline(dc, {p, pixel(i + 1)});
        const wxPoint at = Rounded(p);
        dc.DrawRectangle(at.x - r, at.y - r, 2 * r + 1, 2 * r + 1);
    }
}
