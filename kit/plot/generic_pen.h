#pragma once
// A pen described by value (colour with alpha, width, style, caps, joins), so
// that curves can keep and compare their pens without holding toolkit
// resources. GetPen() makes the toolkit pen when drawing.

#include <wx/colour.h>
#include <wx/pen.h>

class wxGenericPen
{
  public:
    // Black, width 1, solid, round caps and joins.
    wxGenericPen();
    explicit wxGenericPen(const wxColour& colour, int width = 1, wxPenStyle style = wxPENSTYLE_SOLID,
                          wxPenCap cap = wxCAP_ROUND, wxPenJoin join = wxJOIN_ROUND);
    explicit wxGenericPen(const wxPen& pen);

    wxColour GetColour() const { return m_colour; }
    void SetColour(const wxColour& colour) { m_colour = colour; }
    void SetColour(unsigned char r, unsigned char g, unsigned char b, unsigned char alpha = wxALPHA_OPAQUE)
    {
        m_colour.Set(r, g, b, alpha);
    }
    int GetWidth() const { return m_width; }
    void SetWidth(int width) { m_width = width < 0 ? 0 : width; }
    wxPenStyle GetStyle() const { return m_style; }
    void SetStyle(wxPenStyle style) { m_style = style; }
    wxPenCap GetCap() const { return m_cap; }
    void SetCap(wxPenCap cap) { m_cap = cap; }
    wxPenJoin GetJoin() const { return m_join; }
    void SetJoin(wxPenJoin join) { m_join = join; }

    wxPen GetPen() const;

    bool operator==(const wxGenericPen& other) const;
    bool operator!=(const wxGenericPen& other) const { return !(*this == other); }

  private:
    wxColour m_colour;
    int m_width;
    wxPenStyle m_style;
    wxPenCap m_cap;
    wxPenJoin m_join;
};
