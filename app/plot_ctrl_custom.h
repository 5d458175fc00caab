#pragma once
// The window's chart: the kit's chart control, whose plot area it paints
// with the active curve after (so over) every other curve; the kit paints
// the area's border again over the curves.

#include "kit/plot/plot_ctrl.h"

class PlotCtrlCustom : public wxPlotCtrl
{
  public:
    PlotCtrlCustom(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, wxPlotCtrlAxis_Type axis,
                   const wxString& name);

    void DrawAreaWindow(wxDC* dc, const wxRect& rect) override;
};
