#pragma once
// A curve of the chart: either data points (wxPlotData) or a function
// (wxPlotFunction). Each curve has a pen for each of its states.

#include "kit/plot/generic_pen.h"

#include <wx/geometry.h>
#include <wx/string.h>

enum wxPlotPen_Type {
    wxPLOTPEN_NORMAL,   // the curve is not active
    wxPLOTPEN_ACTIVE,   // the curve is the chart's active curve
    wxPLOTPEN_SELECTED, // selected points of a data curve
    wxPLOTPEN_MAXTYPE
};

class wxPlotData;

class wxPlotCurve
{
  public:
    wxPlotCurve();
    virtual ~wxPlotCurve();

    virtual wxPlotCurve* Clone() const = 0;
    virtual bool Ok() const = 0;

    // The curve's y at x (a data curve interpolates between its points).
    virtual double GetY(double x) const = 0;

    // False when the curve has no extent of its own (a function curve, an
    // empty data curve); the rectangle then means nothing.
    virtual bool HasBoundingRect() const = 0;
    virtual wxRect2DDouble GetBoundingRect() const = 0;

    // Null for a function curve.
    virtual wxPlotData* AsData() { return nullptr; }
    virtual const wxPlotData* AsData() const { return nullptr; }

    const wxGenericPen& GetPen(wxPlotPen_Type type) const;
    void SetPen(wxPlotPen_Type type, const wxGenericPen& pen);
    // The same pen for the normal, active and selected states.
    void SetPens(const wxGenericPen& pen);

    // Shown in the key.
    const wxString& GetName() const { return m_name; }
    void SetName(const wxString& name) { m_name = name; }

  protected:
    wxPlotCurve(const wxPlotCurve&) = default;
    wxPlotCurve& operator=(const wxPlotCurve&) = default;

  private:
    wxGenericPen m_pens[wxPLOTPEN_MAXTYPE];
    wxString m_name;
};
