/*
 * Converts between this by-value pen description and the toolkit's wxPen. Construction clamps a
 * negative width to 0 and uses the defaults when given an invalid wxPen. GetPen() builds a new
 * wxPen on each call, and equality compares every field.
 */
#include "kit/plot/generic_pen.h"

wxGenericPen::wxGenericPen()
    : m_colour(0, 0, 0), m_width(1), m_style(wxPENSTYLE_SOLID), m_cap(wxCAP_ROUND), m_join(wxJOIN_ROUND)
{
}

wxGenericPen::wxGenericPen(const wxColour& colour, int width, wxPenStyle style, wxPenCap cap, wxPenJoin join)
    : m_colour(colour), m_width(width < 0 ? 0 : width), m_style(style), m_cap(cap), m_join(join)
{
}

wxGenericPen::wxGenericPen(const wxPen& pen)
    : m_colour(pen.IsOk() ? pen.GetColour() : wxColour(0, 0, 0)), m_width(pen.IsOk() ? pen.GetWidth() : 1),
      m_style(pen.IsOk() ? pen.GetStyle() : wxPENSTYLE_SOLID), m_cap(pen.IsOk() ? pen.GetCap() : wxCAP_ROUND),
      m_join(pen.IsOk() ? pen.GetJoin() : wxJOIN_ROUND)
{
}

wxPen wxGenericPen::GetPen() const
{
    wxPen pen(m_colour, m_width, m_style);
    pen.SetCap(m_cap);
    pen.SetJoin(m_join);
    return pen;
}

bool wxGenericPen::operator==(const wxGenericPen& other) const
{
    // Alpha is checked on its own as well as through the colour comparison, so two pens that
    // differ only in transparency are never equal.
    return m_colour == other.m_colour && m_colour.Alpha() == other.m_colour.Alpha() &&
           m_width == other.m_width && m_style == other.m_style && m_cap == other.m_cap &&
           m_join == other.m_join;
}
