/*
 * Gives each curve state its own default pen (black, blue, and a wider red for selected) and reads
 * or replaces the pens by state.
 */
#include "kit/plot/plot_curve.h"

wxPlotCurve::wxPlotCurve()
{
    m_pens[wxPLOTPEN_NORMAL] = wxGenericPen(wxColour(0, 0, 0), 1);
    m_pens[wxPLOTPEN_ACTIVE] = wxGenericPen(wxColour(0, 0, 255), 1);
    m_pens[wxPLOTPEN_SELECTED] = wxGenericPen(wxColour(255, 0, 0), 2);
}

wxPlotCurve::~wxPlotCurve() = default;

const wxGenericPen& wxPlotCurve::GetPen(wxPlotPen_Type type) const
{
    // A state outside the array reads the normal pen, whereas SetPen ignores such a state.
    if (type < 0 || type >= wxPLOTPEN_MAXTYPE)
        type = wxPLOTPEN_NORMAL;
    return m_pens[type];
}

void wxPlotCurve::SetPen(wxPlotPen_Type type, const wxGenericPen& pen)
{
    if (type >= 0 && type < wxPLOTPEN_MAXTYPE)
        m_pens[type] = pen;
}

void wxPlotCurve::SetPens(const wxGenericPen& pen)
{
    for (wxGenericPen& p : m_pens)
        p = pen;
}
