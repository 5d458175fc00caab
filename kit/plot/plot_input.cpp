/*
 * Turns the mouse, keys and scroll bars of the chart and its plot area into view changes, point
 * selections, cursor moves and chart events, all through the chart's public calls. A left press
 * picks a kind of drag and keeps its start pixel and the view at that moment. Motion updates that
 * state, and the release, in OnRelease or the axis handler's left up, applies it and clears it. A
 * press that never travels is a click: data points are hit first, then curve lines through
 * FindCurveNear and LineDistance. The scroll bars map the view into m_scrollTotal, which stays
 * fixed while a thumb is dragged, and m_shiftHeld and m_shiftAlone let a lone shift press cycle
 * the active curve.
 */
#include "kit/plot/plot_input.h"

#include "kit/plot/plot_ctrl.h"

#include <wx/scrolbar.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace
{

const int kDragThreshold = 3; // pixels a press must travel to be a drag
const int kClickDistance = 5; // a click this near a point hits it
const int kAxisMargin = 4;    // an axis drag may start this far beside the area
// Factor passed to ZoomBy by the zoom keys, as z or 1/z.
const double kKeyZoom = 1.5;
// Amount passed to PannedBy for each arrow key press or wheel step.
const double kKeyPan = 0.1;
// The scroll bars' integer range; a bar position divided by it is a fraction of m_scrollTotal.
const double kScrollRange = 10000.0;

// Distance from point p to segment a-b: p is projected onto the line, and t is clamped to [0,1] so
// that points beyond an end measure to that end. For example, p (3,0) on (0,0)-(2,0) gives t 1.5,
// clamped to 1, so the distance is 1. A zero-length segment measures to a. NaN coordinates give
// NaN, which callers drop with isfinite.
double PointSegmentDistance(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0.0;
    t = std::max(0.0, std::min(1.0, t));
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

} // namespace

// Keys, focus loss and capture loss are bound on both the chart and the area, since either may
// hold the focus or the capture. Buttons and motion go to OnAreaMouse from the area and to
// OnAxisMouse from the chart. The wheel and leave events are bound on the area only. Every scroll
// event of both bars goes to OnScroll.
wxPlotInput::wxPlotInput(wxPlotCtrl& ctrl, wxScrollBar* horizontal, wxScrollBar* vertical)
    : m_ctrl(ctrl), m_area(ctrl.GetPlotArea()), m_hScroll(horizontal), m_vScroll(vertical)
{
    for (wxWindow* w : {static_cast<wxWindow*>(&m_ctrl), m_area}) {
        w->Bind(wxEVT_KEY_DOWN, &wxPlotInput::OnKeyDown, this);
        w->Bind(wxEVT_KEY_UP, &wxPlotInput::OnKeyUp, this);
        w->Bind(wxEVT_CHAR, &wxPlotInput::OnChar, this);
        w->Bind(wxEVT_KILL_FOCUS, &wxPlotInput::OnKillFocus, this);
        w->Bind(wxEVT_MOUSE_CAPTURE_LOST, &wxPlotInput::OnMouseCaptureLost, this);
    }
    using MouseTag = wxEventTypeTag<wxMouseEvent>;
    for (const MouseTag& t :
         std::initializer_list<MouseTag>{wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MOTION}) {
        m_area->Bind(t, &wxPlotInput::OnAreaMouse, this);
        m_ctrl.Bind(t, &wxPlotInput::OnAxisMouse, this);
    }
    for (const MouseTag& t : std::initializer_list<MouseTag>{wxEVT_MOUSEWHEEL, wxEVT_LEAVE_WINDOW})
        m_area->Bind(t, &wxPlotInput::OnAreaMouse, this);
    for (wxScrollBar* sb : {m_hScroll, m_vScroll})
        for (const wxEventTypeTag<wxScrollEvent>& t : std::initializer_list<wxEventTypeTag<wxScrollEvent>>{
                 wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN,
                 wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK,
                 wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED})
            sb->Bind(t, &wxPlotInput::OnScroll, this);
}

bool wxPlotInput::GetDragRect(wxRect* rect) const
{
    // Pan drags never show a rectangle, and neither does a press that has not yet travelled
    // kDragThreshold pixels.
    const bool shown = m_dragMoved && (m_drag == wxPlotDrag::Zoom || m_drag == wxPlotDrag::Select ||
                                       m_drag == wxPlotDrag::Unselect);
    if (shown && rect)
        *rect = wxRect(m_dragStart, m_dragNow);
    return shown;
}

void wxPlotInput::DrawDragRect(wxDC& dc) const
{
    wxRect rect;
    if (!GetDragRect(&rect))
        return;
    // Blue for zoom, green for select, red for unselect.
    const wxColour tint = m_drag == wxPlotDrag::Zoom     ? wxColour(40, 110, 220)
                          : m_drag == wxPlotDrag::Select ? wxColour(30, 160, 60)
                                                         : wxColour(210, 50, 40);
    dc.SetPen(wxPen(tint, 1));
    // The fill takes the outline's colour with alpha 40, so the plot shows through it.
    dc.SetBrush(wxBrush(wxColour(tint.Red(), tint.Green(), tint.Blue(), 40)));
    dc.DrawRectangle(rect);
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

// ---------------------------------------------------------------------------
// Events of the chart

void wxPlotInput::SendAt(wxEventType type, const wxPoint& pixel)
{
    // The position is converted with the current view, and the event carries the active curve, not
    // the curve under the mouse.
    const wxPoint2DDouble at = m_ctrl.GetView().ToChart(pixel);
    wxPlotCtrlEvent event(type, &m_ctrl);
    event.SetCurve(m_ctrl.GetActiveCurve(), m_ctrl.GetActiveIndex());
    event.SetPosition(at.m_x, at.m_y);
    event.Send();
}

void wxPlotInput::SendPoint(wxEventType type, int curveIndex, int dataIndex)
{
    // The data curve is dereferenced without a check, so callers pass the curve and point indices
    // that FindDataPoint returned.
    const wxPlotData* data = m_ctrl.GetDataCurve(curveIndex);
    wxPlotCtrlEvent event(type, &m_ctrl);
    event.SetCurve(m_ctrl.GetCurve(curveIndex), curveIndex);
    event.SetCurveDataIndex(dataIndex);
    event.SetPosition(data->GetXValue(dataIndex), data->GetYValue(dataIndex));
    event.Send();
}

// ---------------------------------------------------------------------------
// Hits

double wxPlotInput::LineDistance(const wxPlotCurve& curve, const wxPoint& pixel) const
{
    // For a data curve the result is the least pixel distance to the segments between consecutive
    // points. Non-finite distances, such as those from NaN points, are skipped. A curve with fewer
    // than two points yields infinity, which never passes a maxDist test.
    const wxPlotView view = m_ctrl.GetView();
    double best = std::numeric_limits<double>::infinity();
    if (const wxPlotData* data = curve.AsData()) {
        for (int j = 0; j + 1 < data->GetCount(); ++j) {
            const wxPoint2DDouble a = view.ToPixel(data->GetPoint(j));
            const wxPoint2DDouble b = view.ToPixel(data->GetPoint(j + 1));
            const double d = PointSegmentDistance(pixel.x, pixel.y, a.m_x, a.m_y, b.m_x, b.m_y);
            if (std::isfinite(d))
                best = std::min(best, d);
        }
        return best;
    }
    // A function curve: its pixel columns around the mouse.
    for (int dx = -kClickDistance; dx < kClickDistance; ++dx) {
        const double x0 = pixel.x + dx, x1 = x0 + 1;
        const double y0 = view.ToPixelY(curve.GetY(view.ToChartX(x0)));
        const double y1 = view.ToPixelY(curve.GetY(view.ToChartX(x1)));
        const double d = PointSegmentDistance(pixel.x, pixel.y, x0, y0, x1, y1);
        if (std::isfinite(d))
            best = std::min(best, d);
    }
    return best;
}

int wxPlotInput::FindCurveNear(const wxPoint& pixel, int maxDist) const
{
    // The curve drawn on top wins: the active one, then the later ones.
    const int active = m_ctrl.GetActiveIndex();
    if (const wxPlotCurve* curve = m_ctrl.GetActiveCurve())
        if (LineDistance(*curve, pixel) <= maxDist)
            return active;
    // Counts down from the last curve and skips the active one, which was tested above; with no
    // active curve every curve is tested.
    for (int i = m_ctrl.GetCurveCount() - 1; i >= 0; --i)
        if (i != active && LineDistance(*m_ctrl.GetCurve(i), pixel) <= maxDist)
            return i;
    return -1;
}

// ---------------------------------------------------------------------------
// Mouse

void wxPlotInput::OnWheel(const wxMouseEvent& event)
{
    // Integer division drops partial rotations: 60 of a 120 delta gives 0 steps, and the event
    // does nothing. The max keeps a zero delta from dividing by zero.
    const int steps = event.GetWheelRotation() / std::max(1, event.GetWheelDelta());
    if (steps == 0)
        return;
    const wxPlotView view = m_ctrl.GetView();
    // Ctrl zooms about the chart point under the mouse by 1.25 to the power of steps, so two steps
    // give 1.5625. Otherwise the wheel pans by steps times kKeyPan along y, or along x with shift
    // or a horizontal wheel.
    if (event.ControlDown())
        m_ctrl.SetViewRect(
            view.ZoomedAbout(view.ToChart(event.GetPosition()), std::pow(1.25, steps)).GetRect());
    else if (event.ShiftDown() || event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL)
        m_ctrl.SetViewRect(view.PannedBy(steps * kKeyPan, 0).GetRect());
    else
        m_ctrl.SetViewRect(view.PannedBy(0, steps * kKeyPan).GetRect());
}

void wxPlotInput::OnAreaMouse(wxMouseEvent& event)
{
    const wxPoint pos = event.GetPosition();
    const wxEventType type = event.GetEventType();
    // Skipped first, so default handling continues whichever branch returns below.
    event.Skip();

    if (type == wxEVT_MOUSEWHEEL) {
        OnWheel(event);
        return;
    }
    // The mouse is back once it moves over the area: an enter alone also
    // comes when the area appears under a mouse at rest.
    if (type == wxEVT_LEAVE_WINDOW) {
        m_mouseOver = false;
        return;
    }
    if (type == wxEVT_LEFT_DOWN) {
        // A press with shift held counts as shift with a click, so the later shift release does
        // not cycle the curves.
        m_shiftAlone = false;
        m_area->SetFocus();
        // All three modifiers are tested before shift alone, so a press with all three pans rather
        // than selects.
        if (event.ShiftDown() && event.ControlDown() && event.AltDown())
            m_drag = wxPlotDrag::PanArea;
        else if (event.ShiftDown())
            m_drag = wxPlotDrag::Select;
        else if (event.ControlDown())
            m_drag = wxPlotDrag::Unselect;
        else
            m_drag = wxPlotDrag::Zoom;
        m_dragStart = m_dragNow = pos;
        m_dragMoved = false;
        // The view at the press is kept so that a pan is computed from the start each time instead
        // of accumulating per move.
        m_dragView = m_ctrl.GetViewRect();
        // Capturing keeps motion and the release arriving here while the mouse is outside the
        // area.
        if (!m_area->HasCapture())
            m_area->CaptureMouse();
        return;
    }
    if (type == wxEVT_LEFT_DCLICK) {
        int ci = -1, di = -1;
        // A double click within kClickDistance of a point reports the point; elsewhere it reports
        // the chart position.
        if (m_ctrl.FindDataPoint(pos, kClickDistance, &ci, &di))
            SendPoint(wxEVT_PLOTCTRL_POINT_DOUBLECLICKED, ci, di);
        else
            SendAt(wxEVT_PLOTCTRL_DOUBLECLICKED, pos);
        return;
    }
    if (type == wxEVT_MOTION) {
        const wxRect area = m_ctrl.GetPlotAreaRect();
        // A drag holds the mouse, which may then move outside the area.
        m_mouseOver = area.Contains(pos);
        if (m_mouseOver)
            m_areaMouse = pos;
        if (m_drag != wxPlotDrag::None && event.LeftIsDown()) {
            m_dragNow = pos;
            // m_dragMoved latches once the mouse has travelled 3 pixels along either axis and
            // stays set even if the mouse comes back.
            if (std::abs(pos.x - m_dragStart.x) >= kDragThreshold ||
                std::abs(pos.y - m_dragStart.y) >= kDragThreshold)
                m_dragMoved = true;
            if (m_drag == wxPlotDrag::PanArea && m_dragMoved) {
                // The pan starts from the snapshot view and the total offset since the press, so
                // the origin follows the mouse exactly.
                const wxRect2DDouble to = wxPlotView(m_dragView, area.GetSize())
                                              .DraggedBy(pos.x - m_dragStart.x, pos.y - m_dragStart.y)
                                              .GetRect();
                m_ctrl.SetOrigin(to.m_x, to.m_y);
            } else if (m_dragMoved)
                m_area->Refresh(false);
        }
        // Sent on every move, during drags too.
        SendAt(wxEVT_PLOTCTRL_MOUSE_MOTION, pos);
        return;
    }
    if (type == wxEVT_LEFT_UP && m_drag != wxPlotDrag::None)
        OnRelease(pos);
}

void wxPlotInput::OnRelease(const wxPoint& pos)
{
    // The drag state is cleared before acting, and the refresh erases the drawn rectangle.
    if (m_area->HasCapture())
        m_area->ReleaseMouse();
    const wxPlotDrag mode = m_drag;
    const bool moved = m_dragMoved;
    m_drag = wxPlotDrag::None;
    m_dragMoved = false;
    m_dragNow = pos;
    m_area->Refresh(false);
    // A click: a point hit activates its curve and moves the cursor there; otherwise a curve line
    // within kClickDistance becomes active, and the clicked event is sent either way.
    if (!moved) {
        int ci = -1, di = -1;
        if (m_ctrl.FindDataPoint(pos, kClickDistance, &ci, &di)) {
            m_ctrl.SetActiveIndex(ci, true);
            m_ctrl.SetCursorDataIndex(ci, di, true);
            SendPoint(wxEVT_PLOTCTRL_POINT_CLICKED, ci, di);
        } else {
            const int near = FindCurveNear(pos, kClickDistance);
            if (near >= 0)
                m_ctrl.SetActiveIndex(near, true);
            SendAt(wxEVT_PLOTCTRL_CLICKED, pos);
        }
        return;
    }
    const wxRect2DDouble view = m_ctrl.GetViewRect();
    const wxRect2DDouble r = m_ctrl.GetView().ToChart(m_dragStart, pos);
    // Example: a drag 100 pixels across and 1 down gives alongX only, so the view takes r's x
    // range and keeps its own y range.
    const bool alongX = std::abs(pos.x - m_dragStart.x) >= kDragThreshold;
    const bool alongY = std::abs(pos.y - m_dragStart.y) >= kDragThreshold;
    switch (mode) {
    case wxPlotDrag::Zoom:
        // A drag that is a line in one direction zooms only the other.
        if (alongX && alongY)
            m_ctrl.SetViewRect(r);
        else if (alongX)
            m_ctrl.SetViewRect(wxRect2DDouble(r.m_x, view.m_y, r.m_width, view.m_height));
        else
            m_ctrl.SetViewRect(wxRect2DDouble(view.m_x, r.m_y, view.m_width, r.m_height));
        break;
    case wxPlotDrag::Select:
        m_ctrl.SelectPoints(r, true);
        break;
    case wxPlotDrag::Unselect:
        m_ctrl.SelectPoints(r, false);
        break;
    // A PanArea drag has already moved the view during motion, so nothing is left to apply.
    default:
        break;
    }
}

void wxPlotInput::OnAxisMouse(wxMouseEvent& event)
{
    const wxPoint pos = event.GetPosition();
    // The plot area's place on the chart: the axes' labels lie outside it.
    const wxRect a = m_area->GetRect();
    const wxEventType type = event.GetEventType();
    event.Skip();
    if (type == wxEVT_LEFT_DOWN) {
        m_shiftAlone = false;
        // Below the area, within kAxisMargin pixels beyond either end, starts an x pan; left of
        // the area, within the margin above or below, starts a y pan. Any other press starts no
        // drag.
        if (pos.y > a.GetBottom() && pos.x >= a.x - kAxisMargin && pos.x <= a.GetRight() + kAxisMargin)
            m_drag = wxPlotDrag::PanX;
        else if (pos.x < a.x && pos.y >= a.y - kAxisMargin && pos.y <= a.GetBottom() + kAxisMargin)
            m_drag = wxPlotDrag::PanY;
        else
            return;
        m_ctrl.SetFocus();
        m_dragStart = m_dragNow = pos;
        m_dragView = m_ctrl.GetViewRect();
        m_dragMoved = false;
        if (!m_ctrl.HasCapture())
            m_ctrl.CaptureMouse();
        return;
    }
    if (type == wxEVT_MOTION) {
        if (m_drag == wxPlotDrag::None) {
            // Without a drag, the cursor shows the pan direction over the labels, using the bounds
            // without the margin.
            const bool overX = pos.y > a.GetBottom() && pos.x >= a.x && pos.x <= a.GetRight();
            const bool overY = pos.x < a.x && pos.y >= a.y && pos.y <= a.GetBottom();
            m_ctrl.SetCursor(overX   ? wxCursor(wxCURSOR_SIZEWE)
                             : overY ? wxCursor(wxCURSOR_SIZENS)
                                     : wxNullCursor);
            return;
        }
        if (!event.LeftIsDown() || (m_drag != wxPlotDrag::PanX && m_drag != wxPlotDrag::PanY))
            return;
        m_dragNow = pos;
        const wxPlotView from(m_dragView, m_ctrl.GetPlotAreaRect().GetSize());
        const wxRect2DDouble now = m_ctrl.GetViewRect();
        // Each pan moves only its own axis from the snapshot and keeps the other axis where the
        // view is now.
        if (m_drag == wxPlotDrag::PanX)
            m_ctrl.SetOrigin(from.DraggedBy(pos.x - m_dragStart.x, 0).GetRect().m_x, now.m_y);
        else
            m_ctrl.SetOrigin(now.m_x, from.DraggedBy(0, pos.y - m_dragStart.y).GetRect().m_y);
        return;
    }
    if (type == wxEVT_LEFT_UP && (m_drag == wxPlotDrag::PanX || m_drag == wxPlotDrag::PanY)) {
        m_drag = wxPlotDrag::None;
        if (m_ctrl.HasCapture())
            m_ctrl.ReleaseMouse();
    }
}

void wxPlotInput::OnMouseCaptureLost(wxMouseCaptureLostEvent&)
{
    // The drag is dropped without being applied, and both windows are redrawn to clear any
    // rectangle.
    m_drag = wxPlotDrag::None;
    m_dragMoved = false;
    m_ctrl.Refresh(false);
    m_area->Refresh(false);
}

// ---------------------------------------------------------------------------
// Scroll bars

void wxPlotInput::UpdateScrollBars()
{
    const wxRect2DDouble view = m_ctrl.GetViewRect();
    if (!m_inScroll)
        m_scrollTotal = wxPlotView::Union(view, wxPlotView::Fitted(m_ctrl.GetCurveBoundingRect()));
    const wxRect2DDouble& t = m_scrollTotal;
    const int R = static_cast<int>(kScrollRange);
    auto thumb = [R](double part, double whole) {
        // The thumb is the view's share of the total, clamped to [1, R]: a view 2 wide in a total
        // 8 wide gives 2500.
        return std::max(1, std::min(R, static_cast<int>(std::lround(part / whole * R))));
    };
    const int tw = thumb(view.m_width, t.m_width);
    const int th = thumb(view.m_height, t.m_height);
    const int px = static_cast<int>(std::lround((view.m_x - t.m_x) / t.m_width * R));
    const double viewTop = view.m_y + view.m_height, totalTop = t.m_y + t.m_height;
    // The bar's zero is at the top while chart y grows upward, so the position counts down from
    // the total's top. A view top of 8 in a total with top 10 and height 8 gives 2500.
    const int py = static_cast<int>(std::lround((totalTop - viewTop) / t.m_height * R));
    // Positions are clamped to [0, R minus thumb], and the page size equals the thumb.
    m_hScroll->SetScrollbar(std::max(0, std::min(R - tw, px)), tw, R, tw);
    m_vScroll->SetScrollbar(std::max(0, std::min(R - th, py)), th, R, th);
    // GTK places a bar's thumb when it next lays the window out, and draws
    // it once, at the next paint. A handler of the view's change that paints
    // at once (a status line does) gets the old thumb drawn and leaves it:
    // the bars are drawn again once the handlers are done.
    if (!m_redrawBarsPending) {
        m_redrawBarsPending = true;
        CallAfter([this] {
            m_redrawBarsPending = false;
            m_hScroll->Refresh();
            m_vScroll->Refresh();
        });
    }
}

void wxPlotInput::OnScroll(wxScrollEvent& event)
{
    const wxRect2DDouble& t = m_scrollTotal;
    wxRect2DDouble view = m_ctrl.GetViewRect();
    // Inverse of UpdateScrollBars. Vertically the view's top is the total's top minus pos times
    // the height: pos 0.25 in a total with y 2 and height 8 gives top 8, so a view 2 high gets y
    // 6.
    const double pos = event.GetPosition() / kScrollRange;
    if (event.GetOrientation() == wxHORIZONTAL)
        view.m_x = t.m_x + pos * t.m_width;
    else
        view.m_y = t.m_y + t.m_height - pos * t.m_height - view.m_height;
    const bool dragging = event.GetEventType() == wxEVT_SCROLL_THUMBTRACK;
    // Set only around SetViewRect during a thumb drag, so an UpdateScrollBars reached from it
    // keeps m_scrollTotal.
    m_inScroll = dragging;
    m_ctrl.SetViewRect(view);
    m_inScroll = false;
    if (!dragging)
        UpdateScrollBars();
}

// ---------------------------------------------------------------------------
// Keys

bool wxPlotInput::MoveCursorBy(int step)
{
    int curve = m_ctrl.GetCursorIndex();
    int data = m_ctrl.GetCursorDataIndex() + step;
    // Without a valid cursor, the start is the active curve if it is a data curve, else the first
    // data curve with points. The cursor starts at that curve's first point when moving forward
    // and its last when moving back. With no such curve nothing moves.
    if (!m_ctrl.IsCursorValid()) {
        const int active = m_ctrl.GetActiveIndex();
        curve = m_ctrl.GetDataCurve(active) ? active : -1;
        for (int i = 0; curve < 0 && i < m_ctrl.GetCurveCount(); ++i)
            if (m_ctrl.GetDataCurve(i) && m_ctrl.GetDataCurve(i)->GetCount() > 0)
                curve = i;
        if (curve < 0)
            return false;
        data = step > 0 ? 0 : m_ctrl.GetDataCurve(curve)->GetCount() - 1;
    }
    return m_ctrl.SetCursorDataIndex(curve, data, true);
}

void wxPlotInput::OnKeyDown(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    if (code == WXK_SHIFT) {
        // The shift key on its own cycles the curves, on its release, so that
        // shift with a drag or another key does not. A press while the key is
        // held already is the key repeating, which changes nothing.
        if (!m_shiftHeld)
            m_shiftAlone = true;
        m_shiftHeld = true;
        event.Skip();
        return;
    }
    // Any other key clears the flag, so shift used with that key does not cycle the curves.
    m_shiftAlone = false;
    const wxPlotView view = m_ctrl.GetView();
    switch (code) {
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        m_ctrl.SetViewRect(view.PannedBy(-kKeyPan, 0).GetRect());
        break;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        m_ctrl.SetViewRect(view.PannedBy(kKeyPan, 0).GetRect());
        break;
    case WXK_UP:
    case WXK_NUMPAD_UP:
        m_ctrl.SetViewRect(view.PannedBy(0, kKeyPan).GetRect());
        break;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        m_ctrl.SetViewRect(view.PannedBy(0, -kKeyPan).GetRect());
        break;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
        if (m_ctrl.GetActiveIndex() >= 0)
            m_ctrl.DeleteCurve(m_ctrl.GetActiveIndex(), true);
        break;
    default:
        // Unhandled keys are skipped so that the toolkit still generates the char events that
        // OnChar uses.
        event.Skip();
    }
}

void wxPlotInput::OnKeyUp(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_SHIFT) {
        const bool alone = m_shiftAlone;
        m_shiftHeld = false;
        m_shiftAlone = false;
        // Cycles only when no press, click or other key came between shift's press and release.
        if (alone)
            m_ctrl.CycleActiveCurve();
    } else
        m_shiftAlone = false;
    event.Skip();
}

void wxPlotInput::OnKillFocus(wxFocusEvent& event)
{
    // The release of a key held while the focus leaves goes elsewhere.
    m_shiftHeld = false;
    m_shiftAlone = false;
    event.Skip();
}

void wxPlotInput::OnChar(wxKeyEvent& event)
{
    m_shiftAlone = false;
    // Falls back to the key code when the key has no Unicode value, and folds capitals so that
    // shift or caps lock picks the same action.
    int code = event.GetUnicodeKey();
    if (code == WXK_NONE)
        code = event.GetKeyCode();
    if (code >= 'A' && code <= 'Z')
        code += 'a' - 'A';
    const double z = kKeyZoom;
    // The keys form a grid: the column sets ZoomBy's first factor (left 1/z, middle 1, right z),
    // and the row sets its second (top z, middle 1, bottom 1/z). The centre key, s, fits the view
    // instead.
    switch (code) {
    case 'q':
        m_ctrl.ZoomBy(1 / z, z);
        break;
    case 'w':
        m_ctrl.ZoomBy(1, z);
        break;
    case 'e':
        m_ctrl.ZoomBy(z, z);
        break;
    case 'a':
        m_ctrl.ZoomBy(1 / z, 1);
        break;
    case 's':
        m_ctrl.FitView(true);
        break;
    case 'd':
        m_ctrl.ZoomBy(z, 1);
        break;
    case 'z':
        m_ctrl.ZoomBy(1 / z, 1 / z);
        break;
    case 'x':
        m_ctrl.ZoomBy(1, 1 / z);
        break;
    case 'c':
        m_ctrl.ZoomBy(z, 1 / z);
        break;
    case ',':
    case '<':
        MoveCursorBy(-1);
        break;
    case '.':
    case '>':
        MoveCursorBy(1);
        break;
    default:
        event.Skip();
    }
}
