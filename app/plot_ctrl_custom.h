#pragma once
// The window's chart: the kit's chart control with its own plot-area
// painting, in which the active curve comes after (so over) every other
// curve and the area's border is painted again over the curves.

#include "kit/plot/plot_ctrl.h"

class PlotCtrlCustom : public wxPlotCtrl
{
  public:
    PlotCtrlCustom(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, wxPlotCtrlAxis_Type axis,
                   const wxString& name);

    void DrawAreaWindow(wxDC* dc, const wxRect& rect) override;
};
