#pragma once
// A marker drawn on the plot area under the curves: a point, or a vertical
// or horizontal line through a chart position.

#include "kit/plot/generic_pen.h"

#include <wx/geometry.h>

enum wxPlotMarker_Type { wxPLOTMARKER_POINT, wxPLOTMARKER_VERT_LINE, wxPLOTMARKER_HORIZ_LINE };

class wxPlotMarker
{
  public:
    wxPlotMarker(wxPlotMarker_Type type, const wxPoint2DDouble& position,
                 const wxGenericPen& pen = wxGenericPen(), int size = 5)
        : m_type(type), m_position(position), m_pen(pen), m_size(size)
    {
    }

    wxPlotMarker_Type GetType() const { return m_type; }
    const wxPoint2DDouble& GetPosition() const { return m_position; }
    const wxGenericPen& GetPen() const { return m_pen; }
    // Radius of a point marker, in pixels.
    int GetSize() const { return m_size; }

  private:
    wxPlotMarker_Type m_type;
    wxPoint2DDouble m_position;
    wxGenericPen m_pen;
    int m_size;
};
