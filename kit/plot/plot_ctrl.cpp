#include "kit/plot/plot_ctrl.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace
{

const int kTickLength = 5;
const int kPad = 4;
// Least space between neighbouring tick labels, along and across the axis
// (labels of the y axis stand one above the other, so less is needed).
const int kLabelGapX = 24;
const int kLabelGapY = 18;
const int kDragThreshold = 3; // pixels a press must travel to be a drag
const int kClickDistance = 5; // a click this near a point hits it
const double kScrollRange = 10000.0;
const double kKeyZoom = 1.5;
const double kKeyPan = 0.1;
// Pixel coordinates are kept inside this range so that far-off points
// cannot overflow the toolkit's integer coordinates.
const double kPixelLimit = 1e6;

double ClampPixel(double v) { return std::max(-kPixelLimit, std::min(kPixelLimit, v)); }

bool ViewOk(const wxRect2DDouble& v)
{
    if (!std::isfinite(v.m_x) || !std::isfinite(v.m_y) || !std::isfinite(v.m_width) ||
        !std::isfinite(v.m_height) || !(v.m_width > 0) || !(v.m_height > 0))
        return false;
    // A span that the doubles can no longer divide into pixels.
    const double mx = std::max(std::fabs(v.m_x), std::fabs(v.m_x + v.m_width));
    const double my = std::max(std::fabs(v.m_y), std::fabs(v.m_y + v.m_height));
    return v.m_width > mx * 1e-12 && v.m_height > my * 1e-12 && v.m_width < 1e300 && v.m_height < 1e300;
}

// Pads one direction of the curves' bounds so that lines at the edges stay
// whole; a flat direction gets a span around its value.
void PadAxis(double lo, double size, double& outLo, double& outSize)
{
    if (size > 0) {
        outLo = lo - size * 0.02;
        outSize = size * 1.04;
    } else {
        const double half = lo != 0 ? std::fabs(lo) * 0.05 : 0.5;
        outLo = lo - half;
        outSize = 2 * half;
    }
}

wxRect2DDouble Union(const wxRect2DDouble& a, const wxRect2DDouble& b)
{
    const double x0 = std::min(a.m_x, b.m_x), y0 = std::min(a.m_y, b.m_y);
    const double x1 = std::max(a.m_x + a.m_width, b.m_x + b.m_width);
    const double y1 = std::max(a.m_y + a.m_height, b.m_y + b.m_height);
    return wxRect2DDouble(x0, y0, x1 - x0, y1 - y0);
}

double PointSegmentDistance(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0.0;
    t = std::max(0.0, std::min(1.0, t));
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

wxGraphicsContext* GraphicsOf(wxDC* dc)
{
    if (auto* g = dynamic_cast<wxGCDC*>(dc))
        return g->GetGraphicsContext();
    return nullptr;
}

// Strokes a polyline, through the graphics context when there is one (so
// that the curve keeps its sub-pixel positions). Cairo's stroker slows down
// far faster than linearly with the length of a wiggly path, so long lines
// are stroked in short pieces that share their end points; with round caps
// the joints look the same. A dashed line is stroked whole, so that its
// pattern runs on.
void StrokeLines(wxDC* dc, const std::vector<wxPoint2DDouble>& pts)
{
    if (pts.size() < 2)
        return;
    const std::size_t kPiece = dc->GetPen().GetStyle() == wxPENSTYLE_SOLID ? 8 : pts.size();
    wxGraphicsContext* gc = GraphicsOf(dc);
    if (gc)
        gc->SetPen(dc->GetPen());
    // A line of odd width centred on a pixel's middle covers whole pixels
    // (the toolkit's own lines do the same); on the pixels' edge it would
    // smear over two half-covered ones.
    const bool offset = gc && dc->GetPen().GetWidth() % 2 == 1;
    if (offset)
        gc->Translate(0.5, 0.5);
    std::vector<wxPoint> ip;
    for (std::size_t from = 0; from + 1 < pts.size(); from += kPiece) {
        const std::size_t count = std::min(kPiece + 1, pts.size() - from);
        if (gc) {
            gc->StrokeLines(count, pts.data() + from);
            continue;
        }
        ip.clear();
        for (std::size_t i = from; i < from + count; ++i)
            ip.emplace_back(static_cast<int>(std::lround(pts[i].m_x)),
                            static_cast<int>(std::lround(pts[i].m_y)));
        dc->DrawLines(static_cast<int>(ip.size()), ip.data());
    }
    if (offset)
        gc->Translate(-0.5, -0.5);
}

} // namespace

struct wxPlotCtrl::Impl {
    enum class Drag { None, Zoom, Select, Unselect, PanArea, PanX, PanY };
    Drag drag = Drag::None;
    wxPoint dragStart;
    wxPoint dragNow;
    bool dragMoved = false;
    wxRect2DDouble dragView;
    bool shiftAlone = false;
    bool inScroll = false;
    wxRect2DDouble scrollTotal;
    wxPlotTicks xTicks;
    wxPlotTicks yTicks;
    wxRect areaRect; // in the control's client pixels
};

wxIMPLEMENT_DYNAMIC_CLASS(wxPlotCtrl, wxWindow);

// ---------------------------------------------------------------------------
// Plot area window

wxPlotArea::wxPlotArea(wxPlotCtrl* owner)
    : wxWindow(owner, wxID_ANY, wxDefaultPosition, wxSize(10, 10), wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE,
               "plotarea"),
      m_owner(owner)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &wxPlotArea::OnPaint, this);
}

void wxPlotArea::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC pdc(this);
    const wxRect box = GetUpdateRegion().GetBox();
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
    Init();
    Create(parent, id, pos, size, flags, name);
}

void wxPlotCtrl::Init()
{
    m_impl.reset(new Impl);
    m_view = wxRect2DDouble(0, 0, 1, 1);
    m_borderColour = wxColour(64, 64, 64);
    m_gridColour = wxColour(228, 228, 228);
    m_cursorColour = wxColour(220, 0, 0);
    m_axisTextColour = wxColour(60, 60, 60);
}

bool wxPlotCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                        wxPlotCtrlAxis_Type, const wxString& name)
{
    if (!wxWindow::Create(parent, id, pos, size, wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE | wxCLIP_CHILDREN,
                          name))
        return false;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    wxWindow::SetBackgroundColour(*wxWHITE);
    m_area = new wxPlotArea(this);
    m_area->SetBackgroundColour(*wxWHITE);
    m_hScroll = new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_HORIZONTAL);
    m_vScroll = new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL);
    // A default size takes the best size without making it a minimum, so
    // that a sizer may shrink the chart with its window.
    SetInitialSize(size);

    Bind(wxEVT_PAINT, &wxPlotCtrl::OnPaint, this);
    Bind(wxEVT_SIZE, &wxPlotCtrl::OnSize, this);
    for (wxWindow* w : {static_cast<wxWindow*>(this), static_cast<wxWindow*>(m_area)}) {
        w->Bind(wxEVT_KEY_DOWN, &wxPlotCtrl::OnKeyDown, this);
        w->Bind(wxEVT_KEY_UP, &wxPlotCtrl::OnKeyUp, this);
        w->Bind(wxEVT_CHAR, &wxPlotCtrl::OnChar, this);
        w->Bind(wxEVT_MOUSE_CAPTURE_LOST, &wxPlotCtrl::OnMouseCaptureLost, this);
    }
    using MouseTag = wxEventTypeTag<wxMouseEvent>;
    for (const MouseTag& t :
         std::initializer_list<MouseTag>{wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MOTION}) {
        m_area->Bind(t, &wxPlotCtrl::OnAreaMouse, this);
        Bind(t, &wxPlotCtrl::OnAxisMouse, this);
    }
    m_area->Bind(wxEVT_MOUSEWHEEL, &wxPlotCtrl::OnAreaMouse, this);
    for (wxScrollBar* sb : {m_hScroll, m_vScroll})
        for (const wxEventTypeTag<wxScrollEvent>& t : std::initializer_list<wxEventTypeTag<wxScrollEvent>>{
                 wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN,
                 wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK,
                 wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED})
            sb->Bind(t, &wxPlotCtrl::OnScroll, this);

    LayoutChildren();
    return true;
}

wxPlotCtrl::~wxPlotCtrl()
{
    if (m_area && m_area->HasCapture())
        m_area->ReleaseMouse();
    if (HasCapture())
        ReleaseMouse();
    // The children go now, while the members that their handlers use are
    // still there; the base class would destroy them after the members.
    DestroyChildren();
    m_area = nullptr;
    m_hScroll = m_vScroll = nullptr;
}

wxSize wxPlotCtrl::DoGetBestSize() const { return FromDIP(wxSize(320, 200)); }

// ---------------------------------------------------------------------------
// Events

wxPlotCtrlEvent wxPlotCtrl::MakeEvent(wxEventType type) const
{
    wxPlotCtrlEvent event(type, GetId(), const_cast<wxPlotCtrl*>(this));
    event.SetEventObject(const_cast<wxPlotCtrl*>(this));
    return event;
}

bool wxPlotCtrl::SendEvent(wxPlotCtrlEvent& event)
{
    GetEventHandler()->ProcessEvent(event);
    return event.IsAllowed();
}

void wxPlotCtrl::SendErrorEvent(const wxString& message)
{
    wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_ERROR);
    event.SetString(message);
    SendEvent(event);
}

// ---------------------------------------------------------------------------
// Curves

// Until the user has chosen a view, the view follows the curves.
void wxPlotCtrl::CurvesChanged()
{
    if (m_fitOnNewCurve) {
        m_view = FittedView();
        ViewChanged();
    } else
        RedrawAll();
}

bool wxPlotCtrl::AddCurve(wxPlotCurve* curve, bool select, bool sendEvent)
{
    std::unique_ptr<wxPlotCurve> owned(curve);
    if (!curve) {
        SendErrorEvent("No curve to add");
        return false;
    }
    m_curves.push_back(std::move(owned));
    const int index = GetCurveCount() - 1;
    CurvesChanged();
    if (sendEvent) {
        wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_ADD_CURVE);
        event.SetCurve(curve, index);
        SendEvent(event);
    }
    if (select)
        SetActiveIndex(index, sendEvent);
    return true;
}

bool wxPlotCtrl::AddCurve(const wxPlotCurve& curve, bool select, bool sendEvent)
{
    return AddCurve(curve.Clone(), select, sendEvent);
}

bool wxPlotCtrl::DeleteCurve(int index, bool sendEvent)
{
    if (index != -1 && !CurveIndexOk(index))
        return false;
    if (sendEvent) {
        wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_DELETING_CURVE);
        event.SetCurve(GetCurve(index), index);
        if (!SendEvent(event))
            return false;
    }
    // Losing the active curve is a change of active curve like any other. A
    // veto cannot keep it: the curve is going, and DELETING was the time to
    // keep it.
    const bool activeGoes = m_activeIndex >= 0 && (index == -1 || index == m_activeIndex);
    if (sendEvent && activeGoes) {
        wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_CURVE_SEL_CHANGING);
        event.SetCurve(nullptr, -1);
        SendEvent(event);
    }
    if (index == -1) {
        m_curves.clear();
        m_activeIndex = -1;
        m_cursorCurve = m_cursorData = -1;
    } else {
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
    CurvesChanged();
    if (sendEvent && activeGoes) {
        wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_CURVE_SEL_CHANGED);
        event.SetCurve(nullptr, -1);
        SendEvent(event);
    }
    if (sendEvent) {
        wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_DELETED_CURVE);
        event.SetCurve(nullptr, index);
        SendEvent(event);
    }
    return true;
}

bool wxPlotCtrl::DeleteCurve(wxPlotCurve* curve, bool sendEvent)
{
    const int index = GetCurveIndex(curve);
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
    for (std::size_t i = 0; i < m_curves.size(); ++i)
        if (m_curves[i].get() == curve)
            return static_cast<int>(i);
    return -1;
}

void wxPlotCtrl::SetActiveIndex(int index, bool sendEvent)
{
    if (!CurveIndexOk(index))
        index = -1;
    if (index == m_activeIndex)
        return;
    if (sendEvent) {
        wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_CURVE_SEL_CHANGING);
        event.SetCurve(GetCurve(index), index);
        if (!SendEvent(event))
            return;
    }
    m_activeIndex = index;
    RedrawAll();
    if (sendEvent) {
        wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_CURVE_SEL_CHANGED);
        event.SetCurve(GetCurve(index), index);
        SendEvent(event);
    }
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
    if (!data || dataIndex < 0 || dataIndex >= data->GetCount())
        return false;
    if (IsCursorValid() && curveIndex == m_cursorCurve && dataIndex == m_cursorData)
        return true;
    wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_CURSOR_CHANGING);
    event.SetCurve(GetCurve(curveIndex), curveIndex);
    event.SetCurveDataIndex(dataIndex);
    event.SetPosition(data->GetXValue(dataIndex), data->GetYValue(dataIndex));
    if (sendEvent && !SendEvent(event))
        return false;
    m_cursorCurve = curveIndex;
    m_cursorData = dataIndex;
    if (m_area)
        m_area->Refresh(false);
    if (sendEvent) {
        event.SetEventType(wxEVT_PLOTCTRL_CURSOR_CHANGED);
        event.Allow();
        SendEvent(event);
    }
    return true;
}

void wxPlotCtrl::InvalidateCursor(bool sendEvent)
{
    if (!IsCursorValid()) {
        m_cursorCurve = m_cursorData = -1;
        return;
    }
    wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_CURSOR_CHANGING);
    if (sendEvent && !SendEvent(event))
        return;
    m_cursorCurve = m_cursorData = -1;
    if (m_area)
        m_area->Refresh(false);
    if (sendEvent) {
        event.SetEventType(wxEVT_PLOTCTRL_CURSOR_CHANGED);
        event.Allow();
        SendEvent(event);
    }
}

void wxPlotCtrl::SetCursorColour(const wxColour& colour)
{
    m_cursorColour = colour;
    RedrawAll();
}

bool wxPlotCtrl::MoveCursorBy(int step)
{
    int curve = m_cursorCurve;
    int data = m_cursorData + step;
    if (!IsCursorValid()) {
        curve = GetDataCurve(m_activeIndex) ? m_activeIndex : -1;
        for (int i = 0; curve < 0 && i < GetCurveCount(); ++i)
            if (GetDataCurve(i) && GetDataCurve(i)->GetCount() > 0)
                curve = i;
        if (curve < 0)
            return false;
        data = step > 0 ? 0 : GetDataCurve(curve)->GetCount() - 1;
    }
    return SetCursorDataIndex(curve, data, true);
}

void wxPlotCtrl::CycleActiveCurve()
{
    if (GetCurveCount() == 0)
        return;
    SetActiveIndex((m_activeIndex + 1) % GetCurveCount(), true);
}

// ---------------------------------------------------------------------------
// View

wxRect2DDouble wxPlotCtrl::GetCurveBoundingRect() const
{
    wxRect2DDouble bounds(0, 0, -1, -1);
    for (const auto& c : m_curves) {
        if (!c->HasBoundingRect())
            continue;
        const wxRect2DDouble r = c->GetBoundingRect();
        bounds = bounds.m_width < 0 ? r : Union(bounds, r);
    }
    return bounds;
}

wxRect2DDouble wxPlotCtrl::FittedView() const
{
    const wxRect2DDouble b = GetCurveBoundingRect();
    if (b.m_width < 0)
        return wxRect2DDouble(0, 0, 1, 1);
    wxRect2DDouble v;
    PadAxis(b.m_x, b.m_width, v.m_x, v.m_width);
    PadAxis(b.m_y, b.m_height, v.m_y, v.m_height);
    return ViewOk(v) ? v : wxRect2DDouble(0, 0, 1, 1);
}

bool wxPlotCtrl::ChangeView(const wxRect2DDouble& view, bool sendEvent, bool fitting, double keepZoomX,
                            double keepZoomY)
{
    if (!ViewOk(view)) {
        SendErrorEvent("The view cannot be zoomed or moved any further");
        return false;
    }
    wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_VIEW_CHANGING);
    event.SetPosition(view.m_x, view.m_y);
    if (sendEvent && !SendEvent(event))
        return false;
    const wxSize before = GetPlotAreaRect().GetSize();
    m_view = view;
    // A fit lets the view follow the curves again; any other change stops it.
    m_fitOnNewCurve = fitting;
    ViewChanged();
    // The new tick labels may have changed the margins and so the area's
    // size: keep the zoom that was asked for, before the view is reported.
    for (int pass = 0; pass < 3 && (keepZoomX > 0 || keepZoomY > 0); ++pass) {
        const wxSize now = GetPlotAreaRect().GetSize();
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
    if (sendEvent) {
        event.SetEventType(wxEVT_PLOTCTRL_VIEW_CHANGED);
        event.Allow();
        SendEvent(event);
    }
    return true;
}

bool wxPlotCtrl::SetZoom(double zoomX, double zoomY, double originX, double originY, bool sendEvent)
{
    const wxRect2DDouble fit = FittedView();
    const wxRect area = GetPlotAreaRect();
    wxRect2DDouble view = fit;
    if (zoomX > 0) {
        view.m_x = originX;
        view.m_width = area.width / zoomX;
    }
    if (zoomY > 0) {
        view.m_y = originY;
        view.m_height = area.height / zoomY;
    }
    const bool fitting = zoomX <= 0 && zoomY <= 0;
    return ChangeView(view, sendEvent, fitting, zoomX, zoomY);
}

double wxPlotCtrl::GetZoomX() const { return GetPlotAreaRect().width / m_view.m_width; }

double wxPlotCtrl::GetZoomY() const { return GetPlotAreaRect().height / m_view.m_height; }

bool wxPlotCtrl::SetViewRect(const wxRect2DDouble& view, bool sendEvent)
{
    return ChangeView(view, sendEvent, false);
}

bool wxPlotCtrl::SetOrigin(double originX, double originY, bool sendEvent)
{
    return ChangeView(wxRect2DDouble(originX, originY, m_view.m_width, m_view.m_height), sendEvent, false);
}

bool wxPlotCtrl::FitView(bool sendEvent) { return SetZoom(0, 0, 0, 0, sendEvent); }

bool wxPlotCtrl::ZoomBy(double factorX, double factorY, bool sendEvent)
{
    if (!(factorX > 0) || !(factorY > 0))
        return false;
    const double cx = m_view.m_x + m_view.m_width / 2, cy = m_view.m_y + m_view.m_height / 2;
    const double w = m_view.m_width / factorX, h = m_view.m_height / factorY;
    return ChangeView(wxRect2DDouble(cx - w / 2, cy - h / 2, w, h), sendEvent, false);
}

void wxPlotCtrl::SetMinExpValue(double value)
{
    m_minExpValue = value;
    ViewChanged();
}

const wxPlotTicks& wxPlotCtrl::GetXTicks() const { return m_impl->xTicks; }

const wxPlotTicks& wxPlotCtrl::GetYTicks() const { return m_impl->yTicks; }

void wxPlotCtrl::ViewChanged()
{
    LayoutChildren();
    UpdateScrollBars();
    RedrawAll();
}

void wxPlotCtrl::RedrawAll()
{
    if (!m_area)
        return;
    Refresh(false);
    m_area->Refresh(false);
}

// ---------------------------------------------------------------------------
// Look

bool wxPlotCtrl::SetBackgroundColour(const wxColour& colour)
{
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
        if (GetDataCurve(m_activeIndex) && i != m_activeIndex)
            continue;
        wxPlotData* data = GetDataCurve(i);
        if (!data || !data->SelectRect(rect, select))
            continue;
        any = true;
        if (sendEvent) {
            wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_RANGE_SEL_CHANGED);
            event.SetCurve(data, i);
            SendEvent(event);
        }
    }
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
    return wxRect(0, 0, std::max(1, s.x), std::max(1, s.y));
}

double wxPlotCtrl::GetPlotCoordFromClientX(double clientX) const
{
    return m_view.m_x + clientX * m_view.m_width / GetPlotAreaRect().width;
}

double wxPlotCtrl::GetPlotCoordFromClientY(double clientY) const
{
    return m_view.m_y + m_view.m_height - clientY * m_view.m_height / GetPlotAreaRect().height;
}

double wxPlotCtrl::GetClientCoordFromPlotX(double plotX) const
{
    return (plotX - m_view.m_x) * GetPlotAreaRect().width / m_view.m_width;
}

double wxPlotCtrl::GetClientCoordFromPlotY(double plotY) const
{
    return (m_view.m_y + m_view.m_height - plotY) * GetPlotAreaRect().height / m_view.m_height;
}

wxPoint2DDouble wxPlotCtrl::GetPlotCoordFromClient(const wxPoint2DDouble& client) const
{
    return wxPoint2DDouble(GetPlotCoordFromClientX(client.m_x), GetPlotCoordFromClientY(client.m_y));
}

wxPoint2DDouble wxPlotCtrl::GetClientCoordFromPlot(const wxPoint2DDouble& plot) const
{
    return wxPoint2DDouble(GetClientCoordFromPlotX(plot.m_x), GetClientCoordFromPlotY(plot.m_y));
}

wxPoint2DDouble wxPlotCtrl::GetAreaMousePoint() const
{
    return GetPlotCoordFromClient(wxPoint2DDouble(m_areaMouse.x, m_areaMouse.y));
}

bool wxPlotCtrl::FindDataPoint(const wxPoint& pixel, int maxDist, int* curveIndex, int* dataIndex) const
{
    double best = std::numeric_limits<double>::infinity();
    int bestCurve = -1, bestData = -1;
    for (int i = 0; i < GetCurveCount(); ++i) {
        const wxPlotData* data = GetDataCurve(i);
        if (!data)
            continue;
        for (int j = 0; j < data->GetCount(); ++j) {
            const double px = GetClientCoordFromPlotX(data->GetXValue(j));
            const double py = GetClientCoordFromPlotY(data->GetYValue(j));
            const double d = std::hypot(pixel.x - px, pixel.y - py);
            if (d < best) {
                best = d;
                bestCurve = i;
                bestData = j;
            }
        }
    }
    if (bestCurve < 0 || best > maxDist)
        return false;
    if (curveIndex)
        *curveIndex = bestCurve;
    if (dataIndex)
        *dataIndex = bestData;
    return true;
}

double wxPlotCtrl::SegmentDistance(const wxPlotCurve* curve, const wxPoint& pixel) const
{
    double best = std::numeric_limits<double>::infinity();
    if (const wxPlotData* data = curve->AsData()) {
        for (int j = 0; j + 1 < data->GetCount(); ++j) {
            const wxPoint2DDouble a = GetClientCoordFromPlot(data->GetPoint(j));
            const wxPoint2DDouble b = GetClientCoordFromPlot(data->GetPoint(j + 1));
            const double d = PointSegmentDistance(pixel.x, pixel.y, a.m_x, a.m_y, b.m_x, b.m_y);
            if (std::isfinite(d))
                best = std::min(best, d);
        }
        return best;
    }
    // A function curve: its pixel columns around the mouse.
    for (int dx = -kClickDistance; dx < kClickDistance; ++dx) {
        const double x0 = pixel.x + dx, x1 = x0 + 1;
        const double y0 = GetClientCoordFromPlotY(curve->GetY(GetPlotCoordFromClientX(x0)));
        const double y1 = GetClientCoordFromPlotY(curve->GetY(GetPlotCoordFromClientX(x1)));
        const double d = PointSegmentDistance(pixel.x, pixel.y, x0, y0, x1, y1);
        if (std::isfinite(d))
            best = std::min(best, d);
    }
    return best;
}

int wxPlotCtrl::FindCurveNear(const wxPoint& pixel, int maxDist) const
{
    // The curve drawn on top wins: the active one, then the later ones.
    if (const wxPlotCurve* active = GetActiveCurve())
        if (SegmentDistance(active, pixel) <= maxDist)
            return m_activeIndex;
    for (int i = GetCurveCount() - 1; i >= 0; --i)
        if (i != m_activeIndex && SegmentDistance(GetCurve(i), pixel) <= maxDist)
            return i;
    return -1;
}

// ---------------------------------------------------------------------------
// Layout

void wxPlotCtrl::LayoutChildren()
{
    if (!m_area)
        return;
    const wxSize client = GetClientSize();
    const int sbH = m_hScroll->GetBestSize().y;
    const int sbW = m_vScroll->GetBestSize().x;
    const int textH = GetTextExtent("0").y;
    auto width = [this](const std::string& s) { return GetTextExtent(wxString::FromUTF8(s)).x; };
    auto height = [textH](const std::string&) { return textH; };

    // The left margin depends on the y labels, which depend on the area's
    // height; the x labels depend on the width that the margin leaves.
    int left = kPad * 3 + kTickLength + width("0.0");
    const int top = textH / 2 + kPad * 2;
    const int bottom = textH + kTickLength + kPad * 2;
    int right = kPad * 4;
    wxRect area;
    for (int pass = 0; pass < 3; ++pass) {
        area = wxRect(left, top, std::max(1, client.x - left - right - sbW),
                      std::max(1, client.y - top - bottom - sbH));
        m_impl->yTicks = ComputePlotTicks(m_view.m_y, m_view.m_y + m_view.m_height, area.height,
                                          m_minExpValue, height, kLabelGapY);
        int widest = 0;
        for (const std::string& l : m_impl->yTicks.labels)
            widest = std::max(widest, width(l));
        const int wantLeft = widest + kTickLength + kPad * 3;
        if (wantLeft == left)
            break;
        left = wantLeft;
    }
    m_impl->xTicks = ComputePlotTicks(m_view.m_x, m_view.m_x + m_view.m_width, area.width, m_minExpValue,
                                      width, kLabelGapX);
    m_impl->areaRect = area;
    if (m_area->GetRect() != area)
        m_area->SetSize(area);
    const wxRect hs(area.x, area.GetBottom() + 1 + bottom, area.width, sbH);
    const wxRect vs(area.GetRight() + 1 + right, area.y, sbW, area.height);
    if (m_hScroll->GetRect() != hs)
        m_hScroll->SetSize(hs);
    if (m_vScroll->GetRect() != vs)
        m_vScroll->SetSize(vs);
}

void wxPlotCtrl::UpdateScrollBars()
{
    if (!m_hScroll)
        return;
    if (!m_impl->inScroll)
        m_impl->scrollTotal = Union(m_view, FittedView());
    const wxRect2DDouble& t = m_impl->scrollTotal;
    const int R = static_cast<int>(kScrollRange);
    auto thumb = [R](double part, double whole) {
        return std::max(1, std::min(R, static_cast<int>(std::lround(part / whole * R))));
    };
    const int tw = thumb(m_view.m_width, t.m_width);
    const int th = thumb(m_view.m_height, t.m_height);
    const int px = static_cast<int>(std::lround((m_view.m_x - t.m_x) / t.m_width * R));
    const double viewTop = m_view.m_y + m_view.m_height, totalTop = t.m_y + t.m_height;
    const int py = static_cast<int>(std::lround((totalTop - viewTop) / t.m_height * R));
    m_hScroll->SetScrollbar(std::max(0, std::min(R - tw, px)), tw, R, tw);
    m_vScroll->SetScrollbar(std::max(0, std::min(R - th, py)), th, R, th);
}

void wxPlotCtrl::OnSize(wxSizeEvent& event)
{
    LayoutChildren();
    UpdateScrollBars();
    RedrawAll();
    event.Skip();
}

void wxPlotCtrl::OnScroll(wxScrollEvent& event)
{
    const wxRect2DDouble& t = m_impl->scrollTotal;
    wxRect2DDouble view = m_view;
    const double pos = event.GetPosition() / kScrollRange;
    if (event.GetOrientation() == wxHORIZONTAL)
        view.m_x = t.m_x + pos * t.m_width;
    else
        view.m_y = t.m_y + t.m_height - pos * t.m_height - view.m_height;
    const bool dragging = event.GetEventType() == wxEVT_SCROLL_THUMBTRACK;
    m_impl->inScroll = dragging;
    ChangeView(view, true, false);
    m_impl->inScroll = false;
    if (!dragging)
        UpdateScrollBars();
}

// ---------------------------------------------------------------------------
// Painting

void wxPlotCtrl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    DrawAxes(dc);
}

void wxPlotCtrl::DrawAxes(wxDC& dc)
{
    const wxSize client = GetClientSize();
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    dc.SetFont(GetFont());
    dc.SetTextForeground(m_axisTextColour);
    dc.SetPen(wxPen(m_borderColour, 1));
    const wxRect& a = m_impl->areaRect;

    const wxPlotTicks& xt = m_impl->xTicks;
    for (std::size_t i = 0; i < xt.values.size(); ++i) {
        const int px = a.x + static_cast<int>(std::lround(GetClientCoordFromPlotX(xt.values[i])));
        if (px < a.x || px > a.GetRight())
            continue;
        dc.DrawLine(px, a.GetBottom() + 1, px, a.GetBottom() + 1 + kTickLength);
        const wxString label = wxString::FromUTF8(xt.labels[i]);
        const wxSize ext = dc.GetTextExtent(label);
        const int lx = px - ext.x / 2;
        // A label that would be cut off at the window's edge is left out.
        if (lx < 0 || lx + ext.x > client.x)
            continue;
        dc.DrawText(label, lx, a.GetBottom() + 1 + kTickLength + kPad / 2);
    }
    const wxPlotTicks& yt = m_impl->yTicks;
    for (std::size_t i = 0; i < yt.values.size(); ++i) {
        const int py = a.y + static_cast<int>(std::lround(GetClientCoordFromPlotY(yt.values[i])));
        if (py < a.y || py > a.GetBottom())
            continue;
        dc.DrawLine(a.x - 1 - kTickLength, py, a.x - 1, py);
        const wxString label = wxString::FromUTF8(yt.labels[i]);
        const wxSize ext = dc.GetTextExtent(label);
        const int ly = py - ext.y / 2;
        if (ly < 0 || ly + ext.y > a.GetBottom() + 1 + kTickLength)
            continue;
        dc.DrawText(label, a.x - 1 - kTickLength - kPad - ext.x, ly);
    }
}

void wxPlotCtrl::DrawWholePlot(wxDC* dc)
{
    if (!dc)
        return;
    DrawAxes(*dc);
    const wxRect area = GetPlotAreaRect();
    wxBitmap bitmap(area.width, area.height, 24);
    {
        wxMemoryDC mdc(bitmap);
        if (m_antialias) {
            wxGCDC gdc(mdc);
            DrawAreaWindow(&gdc, area);
        } else
            DrawAreaWindow(&mdc, area);
    }
    dc->DrawBitmap(bitmap, m_impl->areaRect.x, m_impl->areaRect.y);
}

void wxPlotCtrl::DrawAreaWindow(wxDC* dc, const wxRect& rect)
{
    if (!dc)
        return;
    const wxRect area = GetPlotAreaRect();
    const wxRect region = rect.Intersect(area);
    if (region.width <= 0 || region.height <= 0)
        return;
    const wxPen borderPen = m_borderWidth > 0 ? wxPen(m_borderColour, m_borderWidth) : *wxTRANSPARENT_PEN;
    dc->SetClippingRegion(region);
    dc->SetBrush(wxBrush(GetBackgroundColour()));
    dc->SetPen(borderPen);
    dc->DrawRectangle(area);
    DrawTickMarks(dc, region);
    DrawMarkers(dc, region);
    dc->DestroyClippingRegion();
    for (int i = 0; i < GetCurveCount(); ++i) {
        wxPlotCurve* curve = GetCurve(i);
        if (wxPlotData* data = curve->AsData())
            DrawDataCurve(dc, data, i, region);
        else
            DrawCurve(dc, curve, i, region);
    }
    DrawCurveCursor(dc);
    DrawKey(dc);
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    dc->SetPen(borderPen);
    dc->DrawRectangle(area);
    dc->SetPen(wxNullPen);
    dc->SetBrush(wxNullBrush);
}

void wxPlotCtrl::DrawTickMarks(wxDC* dc, const wxRect& rect)
{
    if (!dc || !m_showGrid)
        return;
    const wxRect area = GetPlotAreaRect();
    dc->SetClippingRegion(rect);
    dc->SetPen(wxPen(m_gridColour, 1));
    for (double v : m_impl->xTicks.values) {
        const int px = static_cast<int>(std::lround(GetClientCoordFromPlotX(v)));
        dc->DrawLine(px, area.y, px, area.GetBottom() + 1);
    }
    for (double v : m_impl->yTicks.values) {
        const int py = static_cast<int>(std::lround(GetClientCoordFromPlotY(v)));
        dc->DrawLine(area.x, py, area.GetRight() + 1, py);
    }
    dc->DestroyClippingRegion();
}

void wxPlotCtrl::DrawMarkers(wxDC* dc, const wxRect& rect)
{
    if (!dc || m_markers.empty())
        return;
    const wxRect area = GetPlotAreaRect();
    dc->SetClippingRegion(rect);
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    for (const wxPlotMarker& m : m_markers) {
        dc->SetPen(m.GetPen().GetPen());
        const double px = ClampPixel(GetClientCoordFromPlotX(m.GetPosition().m_x));
        const double py = ClampPixel(GetClientCoordFromPlotY(m.GetPosition().m_y));
        const int ix = static_cast<int>(std::lround(px)), iy = static_cast<int>(std::lround(py));
        switch (m.GetType()) {
        case wxPLOTMARKER_POINT:
            dc->DrawCircle(ix, iy, m.GetSize());
            break;
        case wxPLOTMARKER_VERT_LINE:
            dc->DrawLine(ix, area.y, ix, area.GetBottom() + 1);
            break;
        case wxPLOTMARKER_HORIZ_LINE:
            dc->DrawLine(area.x, iy, area.GetRight() + 1, iy);
            break;
        }
    }
    dc->DestroyClippingRegion();
}

void wxPlotCtrl::DrawDataCurve(wxDC* dc, wxPlotData* curve, int curveIndex, const wxRect& rect)
{
    if (!dc || !curve || curve->GetCount() == 0)
        return;
    const wxGenericPen& pen =
        curve->GetPen(curveIndex == m_activeIndex ? wxPLOTPEN_ACTIVE : wxPLOTPEN_NORMAL);
    dc->SetClippingRegion(rect);
    dc->SetPen(pen.GetPen());
    dc->SetBrush(*wxTRANSPARENT_BRUSH);

    const int n = curve->GetCount();
    const double W = GetPlotAreaRect().width;
    const double sx = W / m_view.m_width, sy = GetPlotAreaRect().height / m_view.m_height;
    const double top = m_view.m_y + m_view.m_height;
    auto toPixel = [&](int i) {
        return wxPoint2DDouble(ClampPixel((curve->GetXValue(i) - m_view.m_x) * sx),
                               ClampPixel((top - curve->GetYValue(i)) * sy));
    };
    // With ordered x and many more points than pixel columns, the points of
    // one column are drawn as one stroke: the line looks the same and costs
    // two points per column.
    const bool thin = curve->IsXOrdered() && n > 3 * W;
    std::vector<wxPoint2DDouble> run;
    run.reserve(thin ? static_cast<std::size_t>(2 * W + 8) : static_cast<std::size_t>(n));
    auto flush = [&]() {
        if (run.size() == 1) {
            const double r = std::max(1.0, pen.GetWidth() / 2.0);
            dc->SetBrush(wxBrush(pen.GetColour()));
            dc->DrawCircle(static_cast<int>(std::lround(run[0].m_x)),
                           static_cast<int>(std::lround(run[0].m_y)), static_cast<int>(std::lround(r)));
            dc->SetBrush(*wxTRANSPARENT_BRUSH);
        }
        StrokeLines(dc, run);
        run.clear();
    };
    // A thinned column keeps its lowest and highest point, in the order they
    // come: the vertical stroke between them covers every point of the column.
    long column = std::numeric_limits<long>::min();
    wxPoint2DDouble low, high;
    int lowAt = 0, highAt = 0;
    bool haveColumn = false;
    auto closeColumn = [&]() {
        if (!haveColumn)
            return;
        run.push_back(lowAt <= highAt ? low : high);
        if (lowAt != highAt)
            run.push_back(lowAt <= highAt ? high : low);
        haveColumn = false;
    };
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(curve->GetXValue(i)) || !std::isfinite(curve->GetYValue(i))) {
            closeColumn();
            flush();
            continue;
        }
        const wxPoint2DDouble p = toPixel(i);
        if (!thin) {
            run.push_back(p);
            continue;
        }
        const long c = static_cast<long>(std::floor(p.m_x));
        if (!haveColumn || c != column) {
            closeColumn();
            column = c;
            low = high = p;
            lowAt = highAt = i;
            haveColumn = true;
            continue;
        }
        if (p.m_y > low.m_y) {
            low = p;
            lowAt = i;
        }
        if (p.m_y < high.m_y) {
            high = p;
            highAt = i;
        }
    }
    closeColumn();
    flush();

    if (curve->GetSelectedCount() > 0) {
        const wxGenericPen& sel = curve->GetPen(wxPLOTPEN_SELECTED);
        dc->SetPen(sel.GetPen());
        dc->SetBrush(wxBrush(sel.GetColour()));
        const int r = std::max(2, sel.GetWidth() + 1);
        for (int i = 0; i < n; ++i) {
            if (!curve->IsSelected(i) || !std::isfinite(curve->GetXValue(i)) ||
                !std::isfinite(curve->GetYValue(i)))
                continue;
            const wxPoint2DDouble p = toPixel(i);
            if (i + 1 < n && curve->IsSelected(i + 1) && std::isfinite(curve->GetXValue(i + 1)) &&
                std::isfinite(curve->GetYValue(i + 1)))
                StrokeLines(dc, {p, toPixel(i + 1)});
            dc->DrawRectangle(static_cast<int>(std::lround(p.m_x)) - r,
                              static_cast<int>(std::lround(p.m_y)) - r, 2 * r + 1, 2 * r + 1);
        }
    }
    dc->DestroyClippingRegion();
}

void wxPlotCtrl::DrawCurve(wxDC* dc, wxPlotCurve* curve, int curveIndex, const wxRect& rect)
{
    if (!dc || !curve)
        return;
    if (wxPlotData* data = curve->AsData()) {
        DrawDataCurve(dc, data, curveIndex, rect);
        return;
    }
    const wxGenericPen& pen =
        curve->GetPen(curveIndex == m_activeIndex ? wxPLOTPEN_ACTIVE : wxPLOTPEN_NORMAL);
    DrawFunctionCurve(*dc, curve, pen, rect);
}

void wxPlotCtrl::DrawFunctionCurve(wxDC& dc, wxPlotCurve* curve, const wxGenericPen& pen, const wxRect& rect)
{
    dc.SetClippingRegion(rect);
    dc.SetPen(pen.GetPen());
    std::vector<wxPoint2DDouble> run;
    run.reserve(static_cast<std::size_t>(rect.width) + 2);
    for (int px = rect.x - 1; px <= rect.GetRight() + 1; ++px) {
        const double y = curve->GetY(GetPlotCoordFromClientX(px));
        if (!std::isfinite(y)) {
            StrokeLines(&dc, run);
            run.clear();
            continue;
        }
        run.emplace_back(px, ClampPixel(GetClientCoordFromPlotY(y)));
    }
    StrokeLines(&dc, run);
    dc.DestroyClippingRegion();
}

void wxPlotCtrl::DrawCurveCursor(wxDC* dc)
{
    if (!dc || !IsCursorValid())
        return;
    const wxPoint2DDouble p = GetClientCoordFromPlot(GetCursorPoint());
    if (!std::isfinite(p.m_x) || !std::isfinite(p.m_y))
        return;
    const int x = static_cast<int>(std::lround(ClampPixel(p.m_x)));
    const int y = static_cast<int>(std::lround(ClampPixel(p.m_y)));
    dc->SetPen(wxPen(m_cursorColour, 2));
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    dc->DrawCircle(x, y, 5);
    dc->DrawLine(x - 9, y, x - 5, y);
    dc->DrawLine(x + 5, y, x + 9, y);
    dc->DrawLine(x, y - 9, x, y - 5);
    dc->DrawLine(x, y + 5, x, y + 9);
}

void wxPlotCtrl::DrawKey(wxDC* dc)
{
    if (!dc || !m_showKey)
        return;
    std::vector<int> named;
    for (int i = 0; i < GetCurveCount(); ++i)
        if (!GetCurve(i)->GetName().empty())
            named.push_back(i);
    if (named.empty())
        return;
    dc->SetFont(GetFont());
    const int lineH = dc->GetTextExtent("Ag").y + 2;
    int textW = 0;
    for (int i : named)
        textW = std::max(textW, dc->GetTextExtent(GetCurve(i)->GetName()).x);
    const int sample = 22;
    const wxRect area = GetPlotAreaRect();
    const int w = kPad * 3 + sample + textW, h = kPad * 2 + lineH * static_cast<int>(named.size());
    const int x0 = area.GetRight() - kPad * 2 - w, y0 = area.y + kPad * 2;
    dc->SetPen(wxPen(m_gridColour.ChangeLightness(80), 1));
    dc->SetBrush(wxBrush(wxColour(255, 255, 255, 230)));
    dc->DrawRectangle(x0, y0, w, h);
    dc->SetTextForeground(m_axisTextColour);
    for (std::size_t k = 0; k < named.size(); ++k) {
        const int i = named[k];
        const int y = y0 + kPad + lineH * static_cast<int>(k);
        const wxGenericPen& pen =
            GetCurve(i)->GetPen(i == m_activeIndex ? wxPLOTPEN_ACTIVE : wxPLOTPEN_NORMAL);
        dc->SetPen(pen.GetPen());
        dc->DrawLine(x0 + kPad, y + lineH / 2, x0 + kPad + sample, y + lineH / 2);
        dc->DrawText(GetCurve(i)->GetName(), x0 + kPad * 2 + sample, y);
    }
}

void wxPlotCtrl::PaintAreaOverlay(wxDC& dc)
{
    using Drag = Impl::Drag;
    const Impl& s = *m_impl;
    if (!s.dragMoved || (s.drag != Drag::Zoom && s.drag != Drag::Select && s.drag != Drag::Unselect))
        return;
    const wxRect r(s.dragStart, s.dragNow);
    wxColour tint = s.drag == Drag::Zoom     ? wxColour(40, 110, 220)
                    : s.drag == Drag::Select ? wxColour(30, 160, 60)
                                             : wxColour(210, 50, 40);
    dc.SetPen(wxPen(tint, 1));
    dc.SetBrush(wxBrush(wxColour(tint.Red(), tint.Green(), tint.Blue(), 40)));
    dc.DrawRectangle(r);
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

// ---------------------------------------------------------------------------
// Mouse

void wxPlotCtrl::OnAreaMouse(wxMouseEvent& event)
{
    using Drag = Impl::Drag;
    Impl& s = *m_impl;
    const wxPoint pos = event.GetPosition();
    const wxEventType type = event.GetEventType();
    event.Skip();

    if (type == wxEVT_MOUSEWHEEL) {
        const int steps = event.GetWheelRotation() / std::max(1, event.GetWheelDelta());
        if (steps == 0)
            return;
        if (event.ControlDown()) {
            const double f = std::pow(1.25, steps);
            const wxPoint2DDouble at = GetPlotCoordFromClient(wxPoint2DDouble(pos.x, pos.y));
            const double w = m_view.m_width / f, h = m_view.m_height / f;
            const double fx = (at.m_x - m_view.m_x) / m_view.m_width,
                         fy = (at.m_y - m_view.m_y) / m_view.m_height;
            ChangeView(wxRect2DDouble(at.m_x - fx * w, at.m_y - fy * h, w, h), true, false);
        } else if (event.ShiftDown() || event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL)
            SetOrigin(m_view.m_x + steps * kKeyPan * m_view.m_width, m_view.m_y);
        else
            SetOrigin(m_view.m_x, m_view.m_y + steps * kKeyPan * m_view.m_height);
        return;
    }
    if (type == wxEVT_LEFT_DOWN) {
        s.shiftAlone = false;
        m_area->SetFocus();
        if (event.ShiftDown() && event.ControlDown() && event.AltDown())
            s.drag = Drag::PanArea;
        else if (event.ShiftDown())
            s.drag = Drag::Select;
        else if (event.ControlDown())
            s.drag = Drag::Unselect;
        else
            s.drag = Drag::Zoom;
        s.dragStart = s.dragNow = pos;
        s.dragMoved = false;
        s.dragView = m_view;
        if (!m_area->HasCapture())
            m_area->CaptureMouse();
        return;
    }
    if (type == wxEVT_LEFT_DCLICK) {
        int ci = -1, di = -1;
        if (FindDataPoint(pos, kClickDistance, &ci, &di)) {
            wxPlotCtrlEvent e = MakeEvent(wxEVT_PLOTCTRL_POINT_DOUBLECLICKED);
            e.SetCurve(GetCurve(ci), ci);
            e.SetCurveDataIndex(di);
            e.SetPosition(GetDataCurve(ci)->GetXValue(di), GetDataCurve(ci)->GetYValue(di));
            SendEvent(e);
        } else {
            wxPlotCtrlEvent e = MakeEvent(wxEVT_PLOTCTRL_DOUBLECLICKED);
            const wxPoint2DDouble at = GetPlotCoordFromClient(wxPoint2DDouble(pos.x, pos.y));
            e.SetCurve(GetActiveCurve(), m_activeIndex);
            e.SetPosition(at.m_x, at.m_y);
            SendEvent(e);
        }
        return;
    }
    if (type == wxEVT_MOTION) {
        const wxRect area = GetPlotAreaRect();
        if (area.Contains(pos))
            m_areaMouse = pos;
        if (s.drag != Drag::None && event.LeftIsDown()) {
            s.dragNow = pos;
            if (std::abs(pos.x - s.dragStart.x) >= kDragThreshold ||
                std::abs(pos.y - s.dragStart.y) >= kDragThreshold)
                s.dragMoved = true;
            if (s.drag == Drag::PanArea && s.dragMoved) {
                const double dx = (pos.x - s.dragStart.x) * s.dragView.m_width / area.width;
                const double dy = (pos.y - s.dragStart.y) * s.dragView.m_height / area.height;
                SetOrigin(s.dragView.m_x - dx, s.dragView.m_y + dy);
            } else if (s.dragMoved)
                m_area->Refresh(false);
        }
        const wxPoint2DDouble at = GetPlotCoordFromClient(wxPoint2DDouble(pos.x, pos.y));
        wxPlotCtrlEvent e = MakeEvent(wxEVT_PLOTCTRL_MOUSE_MOTION);
        e.SetCurve(GetActiveCurve(), m_activeIndex);
        e.SetPosition(at.m_x, at.m_y);
        SendEvent(e);
        return;
    }
    if (type == wxEVT_LEFT_UP && s.drag != Drag::None) {
        if (m_area->HasCapture())
            m_area->ReleaseMouse();
        const Drag mode = s.drag;
        const bool moved = s.dragMoved;
        s.drag = Drag::None;
        s.dragMoved = false;
        s.dragNow = pos;
        m_area->Refresh(false);
        if (!moved) {
            int ci = -1, di = -1;
            if (FindDataPoint(pos, kClickDistance, &ci, &di)) {
                SetActiveIndex(ci, true);
                SetCursorDataIndex(ci, di, true);
                wxPlotCtrlEvent e = MakeEvent(wxEVT_PLOTCTRL_POINT_CLICKED);
                e.SetCurve(GetCurve(ci), ci);
                e.SetCurveDataIndex(di);
                e.SetPosition(GetDataCurve(ci)->GetXValue(di), GetDataCurve(ci)->GetYValue(di));
                SendEvent(e);
            } else {
                const int near = FindCurveNear(pos, kClickDistance);
                if (near >= 0)
                    SetActiveIndex(near, true);
                const wxPoint2DDouble at = GetPlotCoordFromClient(wxPoint2DDouble(pos.x, pos.y));
                wxPlotCtrlEvent e = MakeEvent(wxEVT_PLOTCTRL_CLICKED);
                e.SetCurve(GetActiveCurve(), m_activeIndex);
                e.SetPosition(at.m_x, at.m_y);
                SendEvent(e);
            }
            return;
        }
        const wxPoint2DDouble a = GetPlotCoordFromClient(wxPoint2DDouble(s.dragStart.x, s.dragStart.y));
        const wxPoint2DDouble b = GetPlotCoordFromClient(wxPoint2DDouble(pos.x, pos.y));
        const wxRect2DDouble r(std::min(a.m_x, b.m_x), std::min(a.m_y, b.m_y), std::fabs(a.m_x - b.m_x),
                               std::fabs(a.m_y - b.m_y));
        switch (mode) {
        case Drag::Zoom:
            // A drag that is a line in one direction zooms only the other.
            if (std::abs(pos.x - s.dragStart.x) >= kDragThreshold &&
                std::abs(pos.y - s.dragStart.y) >= kDragThreshold)
                SetViewRect(r);
            else if (std::abs(pos.x - s.dragStart.x) >= kDragThreshold)
                SetViewRect(wxRect2DDouble(r.m_x, m_view.m_y, r.m_width, m_view.m_height));
            else
                SetViewRect(wxRect2DDouble(m_view.m_x, r.m_y, m_view.m_width, r.m_height));
            break;
        case Drag::Select:
            SelectPoints(r, true);
            break;
        case Drag::Unselect:
            SelectPoints(r, false);
            break;
        default:
            break;
        }
    }
}

void wxPlotCtrl::OnAxisMouse(wxMouseEvent& event)
{
    using Drag = Impl::Drag;
    Impl& s = *m_impl;
    const wxPoint pos = event.GetPosition();
    const wxRect& a = s.areaRect;
    const wxEventType type = event.GetEventType();
    event.Skip();
    if (type == wxEVT_LEFT_DOWN) {
        s.shiftAlone = false;
        if (pos.y > a.GetBottom() && pos.x >= a.x - kPad && pos.x <= a.GetRight() + kPad)
            s.drag = Drag::PanX;
        else if (pos.x < a.x && pos.y >= a.y - kPad && pos.y <= a.GetBottom() + kPad)
            s.drag = Drag::PanY;
        else
            return;
        SetFocus();
        s.dragStart = s.dragNow = pos;
        s.dragView = m_view;
        s.dragMoved = false;
        if (!HasCapture())
            CaptureMouse();
        return;
    }
    if (type == wxEVT_MOTION) {
        if (s.drag == Drag::None) {
            const bool overX = pos.y > a.GetBottom() && pos.x >= a.x && pos.x <= a.GetRight();
            const bool overY = pos.x < a.x && pos.y >= a.y && pos.y <= a.GetBottom();
            SetCursor(overX ? wxCursor(wxCURSOR_SIZEWE) : overY ? wxCursor(wxCURSOR_SIZENS) : wxNullCursor);
            return;
        }
        if (!event.LeftIsDown() || (s.drag != Drag::PanX && s.drag != Drag::PanY))
            return;
        s.dragNow = pos;
        const wxRect area = GetPlotAreaRect();
        if (s.drag == Drag::PanX)
            SetOrigin(s.dragView.m_x - (pos.x - s.dragStart.x) * s.dragView.m_width / area.width, m_view.m_y);
        else
            SetOrigin(m_view.m_x,
                      s.dragView.m_y + (pos.y - s.dragStart.y) * s.dragView.m_height / area.height);
        return;
    }
    if (type == wxEVT_LEFT_UP && (s.drag == Drag::PanX || s.drag == Drag::PanY)) {
        s.drag = Drag::None;
        if (HasCapture())
            ReleaseMouse();
    }
}

void wxPlotCtrl::OnMouseCaptureLost(wxMouseCaptureLostEvent&)
{
    m_impl->drag = Impl::Drag::None;
    m_impl->dragMoved = false;
    RedrawAll();
}

// ---------------------------------------------------------------------------
// Keys

void wxPlotCtrl::OnKeyDown(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    if (code == WXK_SHIFT) {
        // The shift key on its own cycles the curves, on its release, so that
        // shift with a drag or another key does not.
        if (!event.IsAutoRepeat())
            m_impl->shiftAlone = true;
        event.Skip();
        return;
    }
    m_impl->shiftAlone = false;
    switch (code) {
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        SetOrigin(m_view.m_x - kKeyPan * m_view.m_width, m_view.m_y);
        break;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        SetOrigin(m_view.m_x + kKeyPan * m_view.m_width, m_view.m_y);
        break;
    case WXK_UP:
    case WXK_NUMPAD_UP:
        SetOrigin(m_view.m_x, m_view.m_y + kKeyPan * m_view.m_height);
        break;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        SetOrigin(m_view.m_x, m_view.m_y - kKeyPan * m_view.m_height);
        break;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
        if (m_activeIndex >= 0)
            DeleteCurve(m_activeIndex, true);
        break;
    default:
        event.Skip();
    }
}

void wxPlotCtrl::OnKeyUp(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_SHIFT && m_impl->shiftAlone)
        CycleActiveCurve();
    m_impl->shiftAlone = false;
    event.Skip();
}

void wxPlotCtrl::OnChar(wxKeyEvent& event)
{
    m_impl->shiftAlone = false;
    int code = event.GetUnicodeKey();
    if (code == WXK_NONE)
        code = event.GetKeyCode();
    if (code >= 'A' && code <= 'Z')
        code += 'a' - 'A';
    const double z = kKeyZoom;
    switch (code) {
    case 'q':
        ZoomBy(1 / z, z);
        break;
    case 'w':
        ZoomBy(1, z);
        break;
    case 'e':
        ZoomBy(z, z);
        break;
    case 'a':
        ZoomBy(1 / z, 1);
        break;
    case 's':
        FitView(true);
        break;
    case 'd':
        ZoomBy(z, 1);
        break;
    case 'z':
        ZoomBy(1 / z, 1 / z);
        break;
    case 'x':
        ZoomBy(1, 1 / z);
        break;
    case 'c':
        ZoomBy(z, 1 / z);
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
