/*
 * Defines the chart's event types and builds events that point back to their chart. Send runs the
 * chart's own handler chain and reports whether a handler vetoed the event.
 */
#include "kit/plot/plot_event.h"

#include "kit/plot/plot_ctrl.h"

wxDEFINE_EVENT(wxEVT_PLOTCTRL_ADD_CURVE, wxPlotCtrlEvent);
wxDEFINE_EVENT(wxEVT_PLOTCTRL_DELETING_CURVE, wxPlotCtrlEvent);
wxDEFINE_EVENT(wxEVT_PLOTCTRL_DELETED_CURVE, wxPlotCtrlEvent);
wxDEFINE_EVENT(wxEVT_PLOTCTRL_CURVE_SEL_CHANGING, wxPlotCtrlEvent);
wxDEFINE_EVENT(wxEVT_PLOTCTRL_CURVE_SEL_CHANGED, wxPlotCtrlEvent);
wxDEFINE_EVENT(wxEVT_PLOTCTRL_MOUSE_MOTION, wxPlotCtrlEvent);
wxDEFINE_EVENT(wxEVT_PLOTCTRL_CLICKED, wxPlotCtrlEvent);
wxDEFINE_EVENT(wxEVT_PLOTCTRL_DOUBLECLICKED, wxPlotCtrlEvent);
wxDEFINE_EVENT(wxEVT_PLOTCTRL_POINT_CLICKED, wxPlotCtrlEvent);
wxDEFINE_EVENT(wxEVT_PLOTCTRL_POINT_DOUBLECLICKED, wxPlotCtrlEvent);
wxDEFINE_EVENT(wxEVT_PLOTCTRL_CURSOR_CHANGING, wxPlotCtrlEvent);
wxDEFINE_EVENT(wxEVT_PLOTCTRL_CURSOR_CHANGED, wxPlotCtrlEvent);
wxDEFINE_EVENT(wxEVT_PLOTCTRL_RANGE_SEL_CHANGED, wxPlotCtrlEvent);
wxDEFINE_EVENT(wxEVT_PLOTCTRL_VIEW_CHANGING, wxPlotCtrlEvent);
wxDEFINE_EVENT(wxEVT_PLOTCTRL_VIEW_CHANGED, wxPlotCtrlEvent);
wxDEFINE_EVENT(wxEVT_PLOTCTRL_ERROR, wxPlotCtrlEvent);

wxPlotCtrlEvent::wxPlotCtrlEvent(wxEventType commandType, wxWindowID id, wxPlotCtrl* ctrl)
    : wxNotifyEvent(commandType, id), m_ctrl(ctrl)
{
}

// Takes its id from ctrl and makes ctrl the event object, so ctrl must not be null.
wxPlotCtrlEvent::wxPlotCtrlEvent(wxEventType commandType, wxPlotCtrl* ctrl)
    : wxNotifyEvent(commandType, ctrl->GetId()), m_ctrl(ctrl)
{
    SetEventObject(ctrl);
}

bool wxPlotCtrlEvent::Send()
{
    // The result of ProcessEvent is not used; only a Veto() from some handler makes Send return
    // false.
    m_ctrl->GetEventHandler()->ProcessEvent(*this);
    return IsAllowed();
}
