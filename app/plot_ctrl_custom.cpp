#include "app/plot_ctrl_custom.h"

PlotCtrlCustom::PlotCtrlCustom(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                               wxPlotCtrlAxis_Type axis, const wxString& name)
    : wxPlotCtrl(parent, id, pos, size, axis, name)
{
}

void PlotCtrlCustom::DrawAreaWindow(wxDC* dc, const wxRect& rect)
{
    // The active curve last, so that it lies over every other.
    PaintArea(dc, rect, CurveOrder(GetActiveIndex()));
}
