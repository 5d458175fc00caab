#pragma once
// The chart's mouse, keys and scroll bars, through the chart's public calls
// (it also draws the rectangle of a drag over the plot area):
//   left drag in the plot area             zoom to the rectangle
//   shift + left drag                      select the points in the rectangle
//   ctrl + left drag                       unselect them
//   shift + ctrl + alt + left drag, or a
//   left drag on the axis labels           pan
//   click                                  activate the curve, set the cursor
//   q w e / a s d / z x c                  zoom (top row in y, right column in x,
//                                          bottom row and left column out); s fits
//   arrow keys, scroll bars, mouse wheel   pan (ctrl + wheel zooms)
//   , < and . >                            move the cursor back and forth
//   shift (pressed and released alone)     make the next curve active
//   delete                                 delete the active curve

#include <wx/dc.h>
#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/geometry.h>

class wxPlotCtrl;
class wxPlotCurve;
class wxScrollBar;
class wxWindow;

enum class wxPlotDrag { None, Zoom, Select, Unselect, PanArea, PanX, PanY };

// A handler of its own, so that the toolkit drops the connections to it
// when it goes, whichever of it and the chart's windows goes first.
class wxPlotInput : public wxEvtHandler
{
  public:
    // Handles the mouse and keys of the chart and of its plot area, and the
    // chart's two scroll bars.
    wxPlotInput(wxPlotCtrl& ctrl, wxScrollBar* horizontal, wxScrollBar* vertical);

    // Sets the scroll bars to the chart's view within the view and the
    // curves.
    void UpdateScrollBars();

    // The last mouse position over the plot area, in its pixels.
    wxPoint GetAreaMouse() const { return m_areaMouse; }
    // Whether the mouse is over the plot area now, at GetAreaMouse(): from
    // a move over it until it leaves.
    bool IsMouseOverArea() const { return m_mouseOver; }
    // The area has moved or changed its size under the mouse: where the
    // mouse is over it is not known until it moves again.
    void ForgetAreaMouse() { m_mouseOver = false; }
    // The drag in progress.
    wxPlotDrag GetDrag() const { return m_drag; }
    // The rectangle of a zoom or selection drag, in plot area pixels, once
    // the press has travelled far enough to be a drag; false otherwise.
    bool GetDragRect(wxRect* rect) const;
    // Draws that rectangle, tinted by the kind of drag, when there is one;
    // dc is left without pen and brush.
    void DrawDragRect(wxDC& dc) const;

  private:
    void OnAreaMouse(wxMouseEvent& event);
    void OnAxisMouse(wxMouseEvent& event);
    void OnWheel(const wxMouseEvent& event);
    void OnRelease(const wxPoint& pos);
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnScroll(wxScrollEvent& event);

    // Sends a mouse event of the chart at the pixel: its chart position and
    // the active curve.
    void SendAt(wxEventType type, const wxPoint& pixel);
    // Sends a point event of the chart: the point's curve, index and x, y.
    void SendPoint(wxEventType type, int curveIndex, int dataIndex);
    // The curve whose line passes within maxDist pixels, the one drawn on
    // top first; -1 for none.
    int FindCurveNear(const wxPoint& pixel, int maxDist) const;
    double LineDistance(const wxPlotCurve& curve, const wxPoint& pixel) const;
    bool MoveCursorBy(int step);

    wxPlotCtrl& m_ctrl;
    wxWindow* m_area;
    wxScrollBar* m_hScroll;
    wxScrollBar* m_vScroll;
    // The scroll bars' whole range: the view and the curves. It stays put
    // while a thumb is dragged, so that the thumb follows the mouse.
    wxRect2DDouble m_scrollTotal;
    bool m_inScroll = false;
    bool m_redrawBarsPending = false;
    wxPoint m_areaMouse;
    bool m_mouseOver = false;
    wxPlotDrag m_drag = wxPlotDrag::None;
    wxPoint m_dragStart;
    wxPoint m_dragNow;
    bool m_dragMoved = false;
    wxRect2DDouble m_dragView;
    // The toolkit's auto-repeat flag of a key press cannot be trusted (under
    // GTK a fresh press often has it set), so the shift key's own presses
    // and releases tell a new press from a held key.
    bool m_shiftHeld = false;
    bool m_shiftAlone = false;
};
