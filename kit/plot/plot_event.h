#pragma once
// Events of the chart. They are command events, so they travel up to the
// parent windows; the "changing" ones can be vetoed.
//
// What each event carries (GetCurveIndex, GetCurveDataIndex, GetX, GetY):
//   ADD_CURVE               the new curve and its index
//   DELETING_CURVE, DELETED_CURVE
//                           the curve's index, -1 for all curves (no curve then)
//   CURVE_SEL_CHANGING, CURVE_SEL_CHANGED
//                           the curve that becomes active, -1 for none;
//                           GetInt() is wxPLOTCTRL_SEL_CYCLED when the Shift
//                           key's step (CycleActiveCurve) made it active, 0
//                           otherwise
//   MOUSE_MOTION            the mouse in chart coordinates, the active curve
//   CLICKED, DOUBLECLICKED  the mouse in chart coordinates, the active curve
//   POINT_CLICKED, POINT_DOUBLECLICKED
//                           the point's curve, its data index and its x and y
//   CURSOR_CHANGING         the cursor's new curve, data index and point;
//                           the control still reports the old cursor
//   CURSOR_CHANGED          the same, after the move
//   RANGE_SEL_CHANGED       a curve whose selected points changed
//   VIEW_CHANGING           the new view: x, y its lower left corner (the
//                           control still reports the old view)
//   VIEW_CHANGED            the same, after the change
//   ERROR                   GetString() is the message
//
// A click on a data point sends, in this order: CURVE_SEL_CHANGING/CHANGED
// (when its curve was not active), CURSOR_CHANGING/CHANGED, POINT_CLICKED.
// A click elsewhere: CURVE_SEL_CHANGING/CHANGED (when it hits another curve's
// line), then CLICKED. Every change of view: VIEW_CHANGING, then VIEW_CHANGED.
// Deleting the active curve: DELETING_CURVE, CURVE_SEL_CHANGING/CHANGED (for
// none), DELETED_CURVE.

#include <wx/event.h>

class wxPlotCtrl;
class wxPlotCurve;

class wxPlotCtrlEvent : public wxNotifyEvent
{
  public:
    wxPlotCtrlEvent(wxEventType commandType = wxEVT_NULL, wxWindowID id = wxID_ANY,
                    wxPlotCtrl* ctrl = nullptr);
    // An event of the chart: its id, and the chart as the event's object.
    wxPlotCtrlEvent(wxEventType commandType, wxPlotCtrl* ctrl);

    wxEvent* Clone() const override { return new wxPlotCtrlEvent(*this); }

    // Lets the chart's handlers process the event; false when one of them
    // vetoed it.
    bool Send();

    wxPlotCtrl* GetPlotCtrl() const { return m_ctrl; }
    wxPlotCurve* GetCurve() const { return m_curve; }
    int GetCurveIndex() const { return m_curveIndex; }
    void SetCurve(wxPlotCurve* curve, int index)
    {
        m_curve = curve;
        m_curveIndex = index;
    }
    int GetCurveDataIndex() const { return m_dataIndex; }
    void SetCurveDataIndex(int index) { m_dataIndex = index; }
    double GetX() const { return m_x; }
    double GetY() const { return m_y; }
    void SetPosition(double x, double y)
    {
        m_x = x;
        m_y = y;
    }

  private:
    wxPlotCtrl* m_ctrl;
    wxPlotCurve* m_curve = nullptr;
    int m_curveIndex = -1;
    int m_dataIndex = -1;
    double m_x = 0.0;
    double m_y = 0.0;
};

// What the CURVE_SEL events' GetInt() says of a change of the active curve.
enum { wxPLOTCTRL_SEL_SET = 0, wxPLOTCTRL_SEL_CYCLED = 1 };

wxDECLARE_EVENT(wxEVT_PLOTCTRL_ADD_CURVE, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_DELETING_CURVE, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_DELETED_CURVE, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_CURVE_SEL_CHANGING, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_CURVE_SEL_CHANGED, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_MOUSE_MOTION, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_CLICKED, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_DOUBLECLICKED, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_POINT_CLICKED, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_POINT_DOUBLECLICKED, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_CURSOR_CHANGING, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_CURSOR_CHANGED, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_RANGE_SEL_CHANGED, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_VIEW_CHANGING, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_VIEW_CHANGED, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_ERROR, wxPlotCtrlEvent);

typedef void (wxEvtHandler::*wxPlotCtrlEventFunction)(wxPlotCtrlEvent&);
#define wxPlotCtrlEventHandler(func) wxEVENT_HANDLER_CAST(wxPlotCtrlEventFunction, func)

// Event table entries.
#define EVT_PLOTCTRL_ADD_CURVE(id, fn)                                                                       \
    wx__DECLARE_EVT1(wxEVT_PLOTCTRL_ADD_CURVE, id, wxPlotCtrlEventHandler(fn))
#define EVT_PLOTCTRL_DELETING_CURVE(id, fn)                                                                  \
    wx__DECLARE_EVT1(wxEVT_PLOTCTRL_DELETING_CURVE, id, wxPlotCtrlEventHandler(fn))
#define EVT_PLOTCTRL_DELETED_CURVE(id, fn)                                                                   \
    wx__DECLARE_EVT1(wxEVT_PLOTCTRL_DELETED_CURVE, id, wxPlotCtrlEventHandler(fn))
#define EVT_PLOTCTRL_CURVE_SEL_CHANGING(id, fn)                                                              \
    wx__DECLARE_EVT1(wxEVT_PLOTCTRL_CURVE_SEL_CHANGING, id, wxPlotCtrlEventHandler(fn))
#define EVT_PLOTCTRL_CURVE_SEL_CHANGED(id, fn)                                                               \
    wx__DECLARE_EVT1(wxEVT_PLOTCTRL_CURVE_SEL_CHANGED, id, wxPlotCtrlEventHandler(fn))
#define EVT_PLOTCTRL_MOUSE_MOTION(id, fn)                                                                    \
    wx__DECLARE_EVT1(wxEVT_PLOTCTRL_MOUSE_MOTION, id, wxPlotCtrlEventHandler(fn))
#define EVT_PLOTCTRL_CLICKED(id, fn) wx__DECLARE_EVT1(wxEVT_PLOTCTRL_CLICKED, id, wxPlotCtrlEventHandler(fn))
#define EVT_PLOTCTRL_DOUBLECLICKED(id, fn)                                                                   \
    wx__DECLARE_EVT1(wxEVT_PLOTCTRL_DOUBLECLICKED, id, wxPlotCtrlEventHandler(fn))
#define EVT_PLOTCTRL_POINT_CLICKED(id, fn)                                                                   \
    wx__DECLARE_EVT1(wxEVT_PLOTCTRL_POINT_CLICKED, id, wxPlotCtrlEventHandler(fn))
#define EVT_PLOTCTRL_POINT_DOUBLECLICKED(id, fn)                                                             \
    wx__DECLARE_EVT1(wxEVT_PLOTCTRL_POINT_DOUBLECLICKED, id, wxPlotCtrlEventHandler(fn))
#define EVT_PLOTCTRL_CURSOR_CHANGING(id, fn)                                                                 \
    wx__DECLARE_EVT1(wxEVT_PLOTCTRL_CURSOR_CHANGING, id, wxPlotCtrlEventHandler(fn))
#define EVT_PLOTCTRL_CURSOR_CHANGED(id, fn)                                                                  \
    wx__DECLARE_EVT1(wxEVT_PLOTCTRL_CURSOR_CHANGED, id, wxPlotCtrlEventHandler(fn))
#define EVT_PLOTCTRL_RANGE_SEL_CHANGED(id, fn)                                                               \
    wx__DECLARE_EVT1(wxEVT_PLOTCTRL_RANGE_SEL_CHANGED, id, wxPlotCtrlEventHandler(fn))
#define EVT_PLOTCTRL_VIEW_CHANGING(id, fn)                                                                   \
    wx__DECLARE_EVT1(wxEVT_PLOTCTRL_VIEW_CHANGING, id, wxPlotCtrlEventHandler(fn))
#define EVT_PLOTCTRL_VIEW_CHANGED(id, fn)                                                                    \
    wx__DECLARE_EVT1(wxEVT_PLOTCTRL_VIEW_CHANGED, id, wxPlotCtrlEventHandler(fn))
#define EVT_PLOTCTRL_ERROR(id, fn) wx__DECLARE_EVT1(wxEVT_PLOTCTRL_ERROR, id, wxPlotCtrlEventHandler(fn))
