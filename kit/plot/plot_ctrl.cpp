/*
 * Implements the chart control: it owns the curves, markers, view rectangle and look settings,
 * lays out a child plot area and two scroll bars, and hands all drawing to a painter built from a
 * snapshot of its state. Every change that has events goes through Change(), which sends the
 * changing event, applies the change unless vetoed, then resends the same event as changed. View
 * changes end in ViewChanged(), which lays out again, updates the scroll bars and repaints.
 * Painting of the area runs through PaintArea(), which publishes one painter in m_painter so that
 * every overridable drawing step draws from the same snapshot.
 */
#include "kit/plot/plot_ctrl.h"

#include "kit/plot/plot_input.h"
#include "kit/plot/plot_layout.h"
#include "kit/plot/plot_painter.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

wxIMPLEMENT_DYNAMIC_CLASS(wxPlotCtrl, wxWindow);

// ---------------------------------------------------------------------------
// Plot area window

wxPlotArea::wxPlotArea(wxPlotCtrl* owner)
    : wxWindow(owner, wxID_ANY, wxDefaultPosition, wxSize(10, 10), wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE,
               "plotarea"),
      m_owner(owner)
{
    // With the paint background style the area is never erased, so each paint must cover its whole
    // region; wxAutoBufferedPaintDC also needs this style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &wxPlotArea::OnPaint, this);
}

void wxPlotArea::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC pdc(this);
    // Only the bounding box of the invalid region is passed on; PaintArea intersects it with the
    // plot area again.
    const wxRect box = GetUpdateRegion().GetBox();
    // With antialiasing a wxGCDC wraps the buffered DC, and the overlay is drawn through the same
    // context after the area, so the drag rectangle lies above the curves.
    if (m_owner->GetAntialiasing()) {
        wxGCDC gdc(pdc);
        m_owner->DrawAreaWindow(&gdc, box);
        m_owner->PaintAreaOverlay(gdc);
    } else {
        m_owner->DrawAreaWindow(&pdc, box);
        m_owner->PaintAreaOverlay(pdc);
    }
}

// ---------------------------------------------------------------------------
// Construction

wxPlotCtrl::wxPlotCtrl() { Init(); }

wxPlotCtrl::wxPlotCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                       wxPlotCtrlAxis_Type flags, const wxString& name)
{
    // Init sets the defaults before Create lays out the children, which reads m_view and
    // m_minExpValue.
    Init();
    Create(parent, id, pos, size, flags, name);
}

void wxPlotCtrl::Init()
{
    // A unit view until curves arrive; CurvesChanged refits it while m_fitOnNewCurve is set.
    m_view = wxRect2DDouble(0, 0, 1, 1);
    m_borderColour = wxColour(64, 64, 64);
    m_gridColour = wxColour(228, 228, 228);
    m_cursorColour = wxColour(220, 0, 0);
}

bool wxPlotCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                        wxPlotCtrlAxis_Type, const wxString& name)
{
    // The flags argument is not used. wxCLIP_CHILDREN keeps the control's own paint of the axes
    // from drawing over the area and the bars.
    if (!wxWindow::Create(parent, id, pos, size, wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE | wxCLIP_CHILDREN,
                          name))
        return false;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    wxWindow::SetBackgroundColour(*wxWHITE);
    // The area must exist before any layout or redraw: LayoutChildren, RedrawAll and
    // GetPlotAreaRect all test m_area first.
    m_area = new wxPlotArea(this);
    m_area->SetBackgroundColour(*wxWHITE);
    m_hScroll = new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_HORIZONTAL);
    m_vScroll = new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL);
    // A default size takes the best size without making it a minimum, so
    // that a sizer may shrink the chart with its window.
    SetInitialSize(size);

    Bind(wxEVT_PAINT, &wxPlotCtrl::OnPaint, this);
    Bind(wxEVT_SIZE, &wxPlotCtrl::OnSize, this);
    // The input is given both scroll bars, so it is made after them, and before the first layout,
    // which may call ForgetAreaMouse on it.
    m_input.reset(new wxPlotInput(*this, m_hScroll, m_vScroll));

    LayoutChildren();
    return true;
}

wxPlotCtrl::~wxPlotCtrl()
{
    // Any mouse capture held by the area or by the control is released before the windows are
    // destroyed.
    if (m_area && m_area->HasCapture())
        m_area->ReleaseMouse();
    if (HasCapture())
        ReleaseMouse();
    // The children go now, while the members that their handlers use are
    // still there; the base class would destroy them after the members.
    DestroyChildren();
    // Nulled so that any later call sees no area and returns early instead of touching destroyed
    // windows.
    m_area = nullptr;
    m_hScroll = m_vScroll = nullptr;
}

// FromDIP scales the 320 by 200 default with the display's DPI, for example to 640 by 400 at 200
// percent.
wxSize wxPlotCtrl::DoGetBestSize() const { return FromDIP(wxSize(320, 200)); }

// ---------------------------------------------------------------------------
// Events

wxPlotCtrlEvent wxPlotCtrl::MakeEvent(wxEventType type) const
{
    // The event needs a non-const source object while MakeEvent is const.
    return wxPlotCtrlEvent(type, const_cast<wxPlotCtrl*>(this));
}

void wxPlotCtrl::SendErrorEvent(const wxString& message)
{
    // Error events always go out, whatever the sendEvent flag of the caller.
    wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_ERROR);
    event.SetString(message);
    event.Send();
}

bool wxPlotCtrl::Change(wxPlotCtrlEvent& event, wxEventType changed, bool sendEvent,
                        const std::function<void()>& apply, bool mayVeto)
{
    // Send() returning false means a handler vetoed. With mayVeto false the veto is ignored and
    // the change still happens; with sendEvent off no event goes out and apply always runs.
    if (sendEvent && !event.Send() && mayVeto)
        return false;
    apply();
    if (sendEvent) {
        // The same event object is reused, with its details, as the changed notice; Allow() clears
        // a veto left by the changing handlers.
        event.SetEventType(changed);
        event.Allow();
        event.Send();
    }
    return true;
}

// ---------------------------------------------------------------------------
// Curves

// Until the user has chosen a view, the view follows the curves.
void wxPlotCtrl::CurvesChanged()
{
    // A refit goes through ViewChanged because new ticks may change the margins; otherwise only a
    // repaint is needed.
    if (m_fitOnNewCurve) {
        m_view = wxPlotView::Fitted(GetCurveBoundingRect());
        ViewChanged();
    } else
        RedrawAll();
}

bool wxPlotCtrl::AddCurve(wxPlotCurve* curve, bool select, bool sendEvent)
{
    // Ownership is taken at once, so the curve is freed on every path out, including a later
    // exception.
    std::unique_ptr<wxPlotCurve> owned(curve);
    if (!curve) {
        SendErrorEvent("No curve to add");
        return false;
    }
    m_curves.push_back(std::move(owned));
    const int index = GetCurveCount() - 1;
    // The view is refitted before ADD_CURVE goes out, so its handlers already see the chart with
    // the curve.
    CurvesChanged();
    if (sendEvent) {
        wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_ADD_CURVE);
        event.SetCurve(curve, index);
        event.Send();
    }
    // Selection comes after ADD_CURVE, so handlers see the add before the CURVE_SEL events.
    if (select)
        SetActiveIndex(index, sendEvent);
    return true;
}

bool wxPlotCtrl::AddCurve(const wxPlotCurve& curve, bool select, bool sendEvent)
{
    // A null clone is refused by the other overload with an error event.
    return AddCurve(curve.Clone(), select, sendEvent);
}

bool wxPlotCtrl::DeleteCurve(int index, bool sendEvent)
{
    // -1 means every curve; any other index outside the range is refused with no event at all.
    if (index != -1 && !CurveIndexOk(index))
        return false;
    wxPlotCtrlEvent deleting = MakeEvent(wxEVT_PLOTCTRL_DELETING_CURVE);
    // For -1 GetCurve returns null, so DELETING carries no curve when everything goes.
    deleting.SetCurve(GetCurve(index), index);
    // A veto of DELETING returns false here; the lambda runs only when the deletion is allowed.
    return Change(deleting, wxEVT_PLOTCTRL_DELETED_CURVE, sendEvent, [&]() {
        // Losing the active curve is a change of active curve like any
        // other. A veto cannot keep it: the curve is going, and DELETING was
        // the time to keep it.
        const bool activeGoes = m_activeIndex >= 0 && (index == -1 || index == m_activeIndex);
        wxPlotCtrlEvent none = MakeEvent(wxEVT_PLOTCTRL_CURVE_SEL_CHANGING);
        none.SetCurve(nullptr, -1);
        // The inner change is never vetoable, and it sends events only when the active curve goes.
        Change(
            none, wxEVT_PLOTCTRL_CURVE_SEL_CHANGED, sendEvent && activeGoes,
            [&]() {
                if (index == -1) {
                    m_curves.clear();
                    m_activeIndex = -1;
                    m_cursorCurve = m_cursorData = -1;
                } else {
                    // Indexes above the deleted one shift down: an active index 3 becomes 2 after
                    // deleting 1. The cursor's curve index shifts the same way, and the cursor is
                    // dropped when its own curve goes.
                    m_curves.erase(m_curves.begin() + index);
                    if (m_activeIndex == index)
                        m_activeIndex = -1;
                    else if (m_activeIndex > index)
                        --m_activeIndex;
                    if (m_cursorCurve == index)
                        m_cursorCurve = m_cursorData = -1;
                    else if (m_cursorCurve > index)
                        --m_cursorCurve;
                }
                // Refitting inside the change lets the SEL_CHANGED and DELETED handlers see the
                // view without the curve.
                CurvesChanged();
            },
            false);
        // The pointer is cleared before the event is resent as DELETED, because the curve it named
        // is freed.
        deleting.SetCurve(nullptr, index); // the curve is gone
    });
}

bool wxPlotCtrl::DeleteCurve(wxPlotCurve* curve, bool sendEvent)
{
    const int index = GetCurveIndex(curve);
    // An unknown pointer yields -1, which is refused here instead of being taken as delete-all.
    return index >= 0 && DeleteCurve(index, sendEvent);
}

wxPlotCurve* wxPlotCtrl::GetCurve(int index) const
{
    return CurveIndexOk(index) ? m_curves[static_cast<std::size_t>(index)].get() : nullptr;
}

wxPlotData* wxPlotCtrl::GetDataCurve(int index) const
{
    wxPlotCurve* curve = GetCurve(index);
    return curve ? curve->AsData() : nullptr;
}

int wxPlotCtrl::GetCurveIndex(const wxPlotCurve* curve) const
{
    // AddCurve never stores null, so a null pointer is never found and gives -1.
    for (std::size_t i = 0; i < m_curves.size(); ++i)
        if (m_curves[i].get() == curve)
            return static_cast<int>(i);
    return -1;
}

void wxPlotCtrl::SetActiveIndex(int index, bool sendEvent)
{
    ChangeActive(index, sendEvent, wxPLOTCTRL_SEL_SET);
}

void wxPlotCtrl::CycleActiveCurve()
{
    // Wraps round: with 3 curves and curve 2 active the next is 0, and with none active (-1) it is
    // 0. Its events are always sent.
    if (!m_curves.empty())
        ChangeActive((m_activeIndex + 1) % GetCurveCount(), true, wxPLOTCTRL_SEL_CYCLED);
}

void wxPlotCtrl::ChangeActive(int index, bool sendEvent, int cause)
{
    // Any index that is no curve means none.
    if (!CurveIndexOk(index))
        index = -1;
    // No events when the active curve would not change.
    if (index == m_activeIndex)
        return;
    wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_CURVE_SEL_CHANGING);
    event.SetCurve(GetCurve(index), index);
    event.SetInt(cause);
    Change(event, wxEVT_PLOTCTRL_CURVE_SEL_CHANGED, sendEvent, [&]() {
        m_activeIndex = index;
        RedrawAll();
    });
}

void wxPlotCtrl::SetActiveCurve(wxPlotCurve* curve, bool sendEvent)
{
    SetActiveIndex(GetCurveIndex(curve), sendEvent);
}

// ---------------------------------------------------------------------------
// Cursor

bool wxPlotCtrl::IsCursorValid() const
{
    const wxPlotData* data = GetDataCurve(m_cursorCurve);
    // The indexes are checked on each call, since the data curve may have shrunk since the cursor
    // was set.
    return data && m_cursorData >= 0 && m_cursorData < data->GetCount();
}

wxPoint2DDouble wxPlotCtrl::GetCursorPoint() const
{
    const wxPlotData* data = GetCursorCurve();
    return data ? data->GetPoint(m_cursorData) : wxPoint2DDouble(0, 0);
}

bool wxPlotCtrl::SetCursorDataIndex(int curveIndex, int dataIndex, bool sendEvent)
{
    const wxPlotData* data = GetDataCurve(curveIndex);
    // An impossible point is refused with no event and no change.
    if (!data || dataIndex < 0 || dataIndex >= data->GetCount())
        return false;
    // Asking for the point the cursor is already on succeeds without events.
    if (IsCursorValid() && curveIndex == m_cursorCurve && dataIndex == m_cursorData)
        return true;
    wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_CURSOR_CHANGING);
    event.SetCurve(GetCurve(curveIndex), curveIndex);
    event.SetCurveDataIndex(dataIndex);
    event.SetPosition(data->GetXValue(dataIndex), data->GetYValue(dataIndex));
    return Change(event, wxEVT_PLOTCTRL_CURSOR_CHANGED, sendEvent, [&]() {
        m_cursorCurve = curveIndex;
        m_cursorData = dataIndex;
        // The cursor lies in the area, so only the area is repainted.
        if (m_area)
            m_area->Refresh(false);
    });
}

void wxPlotCtrl::InvalidateCursor(bool sendEvent)
{
    // A cursor that is already invalid is reset to -1 silently, without events.
    if (!IsCursorValid()) {
        m_cursorCurve = m_cursorData = -1;
        return;
    }
    wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_CURSOR_CHANGING);
    Change(event, wxEVT_PLOTCTRL_CURSOR_CHANGED, sendEvent, [&]() {
        m_cursorCurve = m_cursorData = -1;
        if (m_area)
            m_area->Refresh(false);
    });
}

void wxPlotCtrl::SetCursorColour(const wxColour& colour)
{
    m_cursorColour = colour;
    RedrawAll();
}

// ---------------------------------------------------------------------------
// View

wxRect2DDouble wxPlotCtrl::GetCurveBoundingRect() const
{
    // Width -1 marks that no rect has been met: the first bounded curve's rect replaces it and
    // later ones are united with it. Curves without a bounding rect are skipped.
    wxRect2DDouble bounds(0, 0, -1, -1);
    for (const auto& c : m_curves) {
        if (!c->HasBoundingRect())
            continue;
        const wxRect2DDouble r = c->GetBoundingRect();
        bounds = bounds.m_width < 0 ? r : wxPlotView::Union(bounds, r);
    }
    return bounds;
}

bool wxPlotCtrl::ChangeView(const wxRect2DDouble& view, bool sendEvent, bool fitting, double keepZoomX,
                            double keepZoomY)
{
    // A view that cannot be shown sends an error event instead of the view events.
    if (!wxPlotView::IsShowable(view)) {
        SendErrorEvent("The view cannot be zoomed or moved any further");
        return false;
    }
    wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_VIEW_CHANGING);
    event.SetPosition(view.m_x, view.m_y);
    return Change(event, wxEVT_PLOTCTRL_VIEW_CHANGED, sendEvent, [&]() {
        // The area's size is taken before the view changes, to tell whether the new layout resized
        // it.
        const wxSize before = GetPlotAreaRect().GetSize();
        m_view = view;
        // A fit lets the view follow the curves again; any other change stops it.
        m_fitOnNewCurve = fitting;
        ViewChanged();
        // The new tick labels may have changed the margins and so the area's
        // size: keep the zoom that was asked for, before the view is reported.
        for (int pass = 0; pass < 3 && (keepZoomX > 0 || keepZoomY > 0); ++pass) {
            const wxSize now = GetPlotAreaRect().GetSize();
            // An unchanged size on the first pass needs no correction.
            if (now == before && pass == 0)
                break;
            if (keepZoomX > 0)
                m_view.m_width = now.x / keepZoomX;
            if (keepZoomY > 0)
                m_view.m_height = now.y / keepZoomY;
            ViewChanged();
            if (GetPlotAreaRect().GetSize() == now)
                break;
        }
    });
}

bool wxPlotCtrl::SetZoom(double zoomX, double zoomY, double originX, double originY, bool sendEvent)
{
    // The zoom starts from the fit at the current area size, so a direction with zoom 0 or less
    // stays fitted.
    const wxPlotView fit(wxPlotView::Fitted(GetCurveBoundingRect()), GetPlotAreaRect().GetSize());
    const bool fitting = zoomX <= 0 && zoomY <= 0;
    // Only both zooms at 0 or less counts as a fit that lets the view follow curves again;
    // positive zooms are passed on to be kept through relayout.
    return ChangeView(fit.Zoomed(zoomX, zoomY, originX, originY).GetRect(), sendEvent, fitting, zoomX, zoomY);
}

bool wxPlotCtrl::SetViewRect(const wxRect2DDouble& view, bool sendEvent)
{
    return ChangeView(view, sendEvent, false);
}

bool wxPlotCtrl::SetOrigin(double originX, double originY, bool sendEvent)
{
    // A pan is no fit, so the view stops following new curves.
    return ChangeView(GetView().WithOrigin(originX, originY).GetRect(), sendEvent, false);
}

bool wxPlotCtrl::FitView(bool sendEvent) { return SetZoom(0, 0, 0, 0, sendEvent); }

bool wxPlotCtrl::ZoomBy(double factorX, double factorY, bool sendEvent)
{
    // Written with negation so that NaN factors are refused too, without an error event.
    if (!(factorX > 0) || !(factorY > 0))
        return false;
    return ChangeView(GetView().ZoomedBy(factorX, factorY).GetRect(), sendEvent, false);
}

void wxPlotCtrl::SetMinExpValue(double value)
{
    m_minExpValue = value;
    // The notation changes the label widths and so the margins, hence a full relayout.
    ViewChanged();
}

void wxPlotCtrl::ViewChanged()
{
    // Layout comes first, since the scroll bars and the paint depend on the area's new size.
    LayoutChildren();
    UpdateScrollBars();
    RedrawAll();
}

void wxPlotCtrl::RedrawAll()
{
    if (!m_area)
        return;
    // Both the control (axes) and the area are refreshed without erasing.
    Refresh(false);
    m_area->Refresh(false);
}

// ---------------------------------------------------------------------------
// Look

bool wxPlotCtrl::SetBackgroundColour(const wxColour& colour)
{
    // The area takes the same colour; a refusal by the base class changes nothing.
    if (!wxWindow::SetBackgroundColour(colour))
        return false;
    if (m_area)
        m_area->SetBackgroundColour(colour);
    RedrawAll();
    return true;
}

void wxPlotCtrl::SetBorderColour(const wxColour& colour)
{
    m_borderColour = colour;
    RedrawAll();
}

void wxPlotCtrl::SetAreaBorderWidth(int width)
{
    m_borderWidth = std::max(0, width);
    RedrawAll();
}

void wxPlotCtrl::SetGridColour(const wxColour& colour)
{
    m_gridColour = colour;
    RedrawAll();
}

void wxPlotCtrl::SetShowGrid(bool show)
{
    m_showGrid = show;
    RedrawAll();
}

void wxPlotCtrl::SetShowKey(bool show)
{
    m_showKey = show;
    RedrawAll();
}

void wxPlotCtrl::SetAntialiasing(bool on)
{
    m_antialias = on;
    RedrawAll();
}

int wxPlotCtrl::AddMarker(const wxPlotMarker& marker)
{
    m_markers.push_back(marker);
    RedrawAll();
    // The new marker is always last, so its index is the count less one.
    return GetMarkerCount() - 1;
}

void wxPlotCtrl::ClearMarkers()
{
    m_markers.clear();
    RedrawAll();
}

// ---------------------------------------------------------------------------
// Points

bool wxPlotCtrl::SelectPoints(const wxRect2DDouble& rect, bool select, bool sendEvent)
{
    bool any = false;
    for (int i = 0; i < GetCurveCount(); ++i) {
        // When the active curve is a data curve only it is touched; when no curve or a non-data
        // curve is active, every data curve is.
        if (GetDataCurve(m_activeIndex) && i != m_activeIndex)
            continue;
        wxPlotData* data = GetDataCurve(i);
        // Curves whose selection did not change are skipped and send no event.
        if (!data || !data->SelectRect(rect, select))
            continue;
        any = true;
        if (sendEvent) {
            wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_RANGE_SEL_CHANGED);
            event.SetCurve(data, i);
            event.Send();
        }
    }
    // One area repaint covers every curve that changed.
    if (any && m_area)
        m_area->Refresh(false);
    return any;
}

// ---------------------------------------------------------------------------
// Coordinates

wxRect wxPlotCtrl::GetPlotAreaRect() const
{
    if (!m_area)
        return wxRect(0, 0, 1, 1);
    const wxSize s = m_area->GetClientSize();
    // Never below 1 by 1, also before the area exists, so views always get a positive size.
    return wxRect(0, 0, std::max(1, s.x), std::max(1, s.y));
}

wxPoint wxPlotCtrl::GetAreaMouseCoord() const { return m_input ? m_input->GetAreaMouse() : wxPoint(); }

bool wxPlotCtrl::IsMouseOverArea() const { return m_input && m_input->IsMouseOverArea(); }

wxPoint2DDouble wxPlotCtrl::GetAreaMousePoint() const { return GetView().ToChart(GetAreaMouseCoord()); }

bool wxPlotCtrl::FindDataPoint(const wxPoint& pixel, int maxDist, int* curveIndex, int* dataIndex) const
{
    const wxPlotView view = GetView();
    double best = std::numeric_limits<double>::infinity();
    int bestCurve = -1, bestData = -1;
    for (int i = 0; i < GetCurveCount(); ++i) {
        const wxPlotData* data = GetDataCurve(i);
        if (!data)
            continue;
        for (int j = 0; j < data->GetCount(); ++j) {
            // Distances are measured in area pixels, so maxDist is in pixels whatever the zoom.
            const double d = std::hypot(pixel.x - view.ToPixelX(data->GetXValue(j)),
                                        pixel.y - view.ToPixelY(data->GetYValue(j)));
            // Strictly smaller only, so on ties the first point met (lower curve, then lower data
            // index) is kept.
            if (d < best) {
                best = d;
                bestCurve = i;
                bestData = j;
            }
        }
    }
    // With no data points bestCurve stays -1; on false the out parameters are left untouched.
    if (bestCurve < 0 || best > maxDist)
        return false;
    if (curveIndex)
        *curveIndex = bestCurve;
    if (dataIndex)
        *dataIndex = bestData;
    return true;
}

// ---------------------------------------------------------------------------
// Layout

void wxPlotCtrl::LayoutChildren()
{
    if (!m_area)
        return;
    // Label widths use the control's font; the height of "0" serves as the label height.
    auto width = [this](const std::string& text) { return GetTextExtent(wxString::FromUTF8(text)).x; };
    m_layout = LayOutPlot(GetClientSize(), wxSize(m_vScroll->GetBestSize().x, m_hScroll->GetBestSize().y),
                          m_view, m_minExpValue, width, GetTextExtent("0").y);
    auto place = [](wxWindow* window, const wxRect& rect) {
        // place reports whether the window actually moved or resized, which decides if the resting
        // mouse is forgotten.
        if (window->GetRect() == rect)
            return false;
        window->SetSize(rect);
        return true;
    };
    // The pixel under a resting mouse now shows another place of the chart.
    if (place(m_area, m_layout.area) && m_input)
        m_input->ForgetAreaMouse();
    // A bar shorter than its least length (its thumb and its ends) is one
    // that GTK cannot lay out: it goes until the chart has room for it.
    for (wxScrollBar* bar : {m_hScroll, m_vScroll}) {
        const wxRect& rect = bar == m_hScroll ? m_layout.hScroll : m_layout.vScroll;
        // A bar fits when the layout gives it at least its best length along its own direction.
        const bool fits =
            bar->IsVertical() ? rect.height >= bar->GetBestSize().y : rect.width >= bar->GetBestSize().x;
        if (fits)
            place(bar, rect);
        // A bar that does not fit is hidden and keeps its old geometry.
        bar->Show(fits);
    }
}

void wxPlotCtrl::UpdateScrollBars()
{
    if (m_input)
        m_input->UpdateScrollBars();
}

void wxPlotCtrl::OnSize(wxSizeEvent& event)
{
    LayoutChildren();
    UpdateScrollBars();
    RedrawAll();
    // Skipped so the base class also handles the resize.
    event.Skip();
}

// ---------------------------------------------------------------------------
// Painting: the steps are the painter's; the order is the chart's.

wxPlotPaintState wxPlotCtrl::PaintState() const
{
    // The state holds raw pointers to the owned curves, so it must not outlive a deletion of
    // curves.
    wxPlotPaintState state;
    state.view = GetView();
    state.area = GetPlotAreaRect();
    state.client = GetClientSize();
    state.xTicks = m_layout.xTicks;
    state.yTicks = m_layout.yTicks;
    state.markers = m_markers;
    state.curves.reserve(m_curves.size());
    for (const auto& curve : m_curves)
        state.curves.push_back(curve.get());
    state.activeIndex = m_activeIndex;
    // The cursor point is filled in only when the cursor is valid.
    if (IsCursorValid())
        state.cursor = GetCursorPoint();
    state.background = GetBackgroundColour();
    state.border = m_borderColour;
    state.borderWidth = m_borderWidth;
    state.grid = m_gridColour;
    state.showGrid = m_showGrid;
    state.cursorColour = m_cursorColour;
    state.showKey = m_showKey;
    state.font = GetFont();
    return state;
}

void wxPlotCtrl::WithPainter(const std::function<void(const wxPlotPainter&)>& draw) const
{
    // Inside PaintArea the shared painter is used; outside it each step builds a painter from the
    // chart as it is now.
    if (m_painter)
        draw(*m_painter);
    else
        draw(wxPlotPainter(PaintState()));
}

void wxPlotCtrl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // The control itself paints only the axes around the area's rectangle; the area child paints
    // itself.
    wxPlotPainter(PaintState()).Axes(dc, m_layout.area);
}

void wxPlotCtrl::DrawWholePlot(wxDC* dc)
{
    if (!dc)
        return;
    wxPlotPainter(PaintState()).Axes(*dc, m_layout.area);
    const wxRect area = GetPlotAreaRect();
    // The area is rendered off screen at its own size, at least 1 by 1, then copied to its place
    // beside the axes. The drag overlay is not included.
    wxBitmap bitmap(area.width, area.height, 24);
    {
        // The inner scope ends the memory DC, which releases the bitmap before it is drawn.
        wxMemoryDC mdc(bitmap);
        if (m_antialias) {
            wxGCDC gdc(mdc);
            DrawAreaWindow(&gdc, area);
        } else
            DrawAreaWindow(&mdc, area);
    }
    dc->DrawBitmap(bitmap, m_layout.area.x, m_layout.area.y);
}

std::vector<int> wxPlotCtrl::CurveOrder(int last) const
{
    // For example, with 3 curves and last 1 the order is 0, 2, 1; with last -1 it is 0, 1, 2, so
    // the curve named last is drawn on top.
    std::vector<int> order;
    for (int i = 0; i < GetCurveCount(); ++i)
        if (i != last)
            order.push_back(i);
    if (CurveIndexOk(last))
        order.push_back(last);
    return order;
}

void wxPlotCtrl::DrawAreaWindow(wxDC* dc, const wxRect& rect) { PaintArea(dc, rect, CurveOrder()); }

void wxPlotCtrl::PaintArea(wxDC* dc, const wxRect& rect, const std::vector<int>& curveOrder)
{
    if (!dc)
        return;
    // Only the part that lies inside the plot area is painted; an empty part paints nothing.
    const wxRect region = rect.Intersect(GetPlotAreaRect());
    if (region.width <= 0 || region.height <= 0)
        return;
    const wxPlotPainter painter(PaintState());
    // The steps share this painter; the slot is given back however the paint
    // ends, a derived step that throws included.
    struct Shared {
        const wxPlotPainter*& slot;
        const wxPlotPainter* const before;
        ~Shared() { slot = before; }
    } shared{m_painter, m_painter};
    m_painter = &painter;

    // The clip covers only the background, ticks and markers; each later step clips itself to
    // region.
    dc->SetClippingRegion(region);
    painter.AreaBackground(*dc);
    DrawTickMarks(dc, region);
    DrawMarkers(dc, region);
    dc->DestroyClippingRegion();
    for (int i : curveOrder) {
        wxPlotCurve* curve = GetCurve(i);
        if (!curve)
            continue;
        // Data curves go straight to DrawDataCurve; other curves go through DrawCurve.
        if (wxPlotData* data = curve->AsData())
            DrawDataCurve(dc, data, i, region);
        else
            DrawCurve(dc, curve, i, region);
    }
    DrawCurveCursor(dc);
    DrawKey(dc);
    // The border is drawn last so that curves running to the edge do not cover it.
    painter.AreaBorder(*dc);
}

void wxPlotCtrl::DrawTickMarks(wxDC* dc, const wxRect& rect)
{
    if (dc)
        WithPainter([&](const wxPlotPainter& painter) { painter.Grid(*dc, rect); });
}

void wxPlotCtrl::DrawMarkers(wxDC* dc, const wxRect& rect)
{
    if (dc)
        WithPainter([&](const wxPlotPainter& painter) { painter.Markers(*dc, rect); });
}

void wxPlotCtrl::DrawDataCurve(wxDC* dc, wxPlotData* curve, int curveIndex, const wxRect& rect)
{
    if (dc && curve)
        WithPainter([&](const wxPlotPainter& painter) { painter.DataCurve(*dc, *curve, curveIndex, rect); });
}

void wxPlotCtrl::DrawCurve(wxDC* dc, wxPlotCurve* curve, int curveIndex, const wxRect& rect)
{
    if (!dc || !curve)
        return;
    // A data curve passed here is routed to DrawDataCurve, so a derived override of it still
    // applies.
    if (wxPlotData* data = curve->AsData())
        DrawDataCurve(dc, data, curveIndex, rect);
    else
        WithPainter(
            [&](const wxPlotPainter& painter) { painter.FunctionCurve(*dc, *curve, curveIndex, rect); });
}

void wxPlotCtrl::DrawCurveCursor(wxDC* dc)
{
    if (dc)
        WithPainter([&](const wxPlotPainter& painter) { painter.Cursor(*dc); });
}

void wxPlotCtrl::DrawKey(wxDC* dc)
{
    if (dc)
        WithPainter([&](const wxPlotPainter& painter) { painter.Key(*dc); });
}

void wxPlotCtrl::PaintAreaOverlay(wxDC& dc)
{
    // Without an input object there is no drag to show.
    if (m_input)
        m_input->DrawDragRect(dc);
}
