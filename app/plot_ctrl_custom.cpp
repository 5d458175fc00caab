#include "app/plot_ctrl_custom.h"

PlotCtrlCustom::PlotCtrlCustom(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                               wxPlotCtrlAxis_Type axis, const wxString& name)
    : wxPlotCtrl(parent, id, pos, size, axis, name)
{
}

void PlotCtrlCustom::DrawAreaWindow(wxDC* dc, const wxRect& rect)
{
    if (!dc)
        return;
    const wxRect area = GetPlotAreaRect();
    const wxRect region = rect.Intersect(area);
    if (region.width <= 0 || region.height <= 0)
        return;

    dc->SetClippingRegion(region);
    const wxPen borderPen(GetBorderColour(), GetAreaBorderWidth());
    dc->SetBrush(wxBrush(GetBackgroundColour()));
    dc->SetPen(borderPen);
    dc->DrawRectangle(area);
    DrawTickMarks(dc, region);
    DrawMarkers(dc, region);
    dc->DestroyClippingRegion();

    const int active = GetActiveIndex();
    auto draw = [&](int i) {
        wxPlotCurve* curve = GetCurve(i);
        if (wxPlotData* data = curve->AsData())
            DrawDataCurve(dc, data, i, region);
        else
            DrawCurve(dc, curve, i, region);
    };
    for (int i = 0; i < GetCurveCount(); ++i)
        if (i != active)
            draw(i);
    if (GetActiveCurve())
        draw(active);

    DrawCurveCursor(dc);
    DrawKey(dc);

    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    dc->SetPen(borderPen);
    dc->DrawRectangle(area);
    dc->SetPen(wxNullPen);
    dc->SetBrush(wxNullBrush);
}
