#pragma once
// The interactive chart control: curves (data and function), an active
// curve, a cursor on a data point, markers, a view that can be zoomed and
// panned, axes with tick labels and scroll bars, and the events of each
// change. Its parts: the view (plot_view.h); the layout of the area, axes
// and scroll bars (plot_layout.h); the painting (plot_painter.h, which
// draws from a paint state that the control reads from itself, with the
// curve style in plot_line_style.h and the thinning in plot_thinning.h);
// and the mouse, keys and scroll bars (plot_input.h, which lists them).
//
// Coordinates: "chart" coordinates are the curves' own; "client" or pixel
// coordinates are the plot area window's pixels, (0, 0) at its top left.

#include "kit/plot/generic_pen.h"
#include "kit/plot/plot_curve.h"
#include "kit/plot/plot_data.h"
#include "kit/plot/plot_event.h"
#include "kit/plot/plot_function.h"
#include "kit/plot/plot_layout.h"
#include "kit/plot/plot_marker.h"
#include "kit/plot/plot_ticks.h"
#include "kit/plot/plot_view.h"

#include <wx/dc.h>
#include <wx/geometry.h>
#include <wx/scrolbar.h>
#include <wx/window.h>

#include <functional>
#include <memory>
#include <vector>

// Accepted for the callers that pass one; the control does not use it.
enum wxPlotCtrlAxis_Type : int { wxPLOTCTRL_DEFAULT = 0 };

class wxPlotCtrl;
class wxPlotInput;
class wxPlotPainter;
struct wxPlotPaintState;

// The plot area: the child window on which the curves are painted. Windows
// may be parented on it (a hint label, for example).
class wxPlotArea : public wxWindow
{
  public:
    explicit wxPlotArea(wxPlotCtrl* owner);
    wxPlotCtrl* GetOwner() const { return m_owner; }

  private:
    void OnPaint(wxPaintEvent& event);
    wxPlotCtrl* m_owner;
};

class wxPlotCtrl : public wxWindow
{
  public:
    wxPlotCtrl();
    wxPlotCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, wxPlotCtrlAxis_Type flags = wxPLOTCTRL_DEFAULT,
               const wxString& name = "wxPlotCtrl");
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, wxPlotCtrlAxis_Type flags = wxPLOTCTRL_DEFAULT,
                const wxString& name = "wxPlotCtrl");
    ~wxPlotCtrl() override;

    // ---- Curves ---------------------------------------------------------
    // Appends the curve at the next index and takes it over. A null curve
    // is refused with an error event. An empty data curve is kept (it draws
    // nothing), so that the indexes of later curves stay as added. Sends
    // ADD_CURVE; select makes it active (with its events).
    bool AddCurve(wxPlotCurve* curve, bool select = false, bool sendEvent = true);
    // Appends a copy.
    bool AddCurve(const wxPlotCurve& curve, bool select = false, bool sendEvent = true);
    // Deletes curve index, or every curve for -1 (no curve and no active
    // curve afterwards). Sends DELETING_CURVE (a veto keeps the curves) and
    // DELETED_CURVE. Later curves move down one index. When the active curve
    // goes, CURVE_SEL_CHANGING (its veto is ignored) and CURVE_SEL_CHANGED
    // for none come between the two.
    bool DeleteCurve(int index, bool sendEvent = true);
    bool DeleteCurve(wxPlotCurve* curve, bool sendEvent = true);
    int GetCurveCount() const { return static_cast<int>(m_curves.size()); }
    bool CurveIndexOk(int index) const { return index >= 0 && index < GetCurveCount(); }
    // Null outside 0 .. GetCurveCount() - 1.
    wxPlotCurve* GetCurve(int index) const;
    // Null when curve index is not a data curve.
    wxPlotData* GetDataCurve(int index) const;
    // -1 when the curve is not on the chart.
    int GetCurveIndex(const wxPlotCurve* curve) const;

    // ---- Active curve ----------------------------------------------------
    wxPlotCurve* GetActiveCurve() const { return GetCurve(m_activeIndex); }
    // -1 when no curve is active.
    int GetActiveIndex() const { return m_activeIndex; }
    // -1 (or any index that is no curve) for none. Sends CURVE_SEL_CHANGING
    // and CURVE_SEL_CHANGED when sendEvent is set and the curve changes.
    void SetActiveIndex(int index, bool sendEvent = true);
    void SetActiveCurve(wxPlotCurve* curve, bool sendEvent = true);
    // The Shift key's step: the curve after the active one, round to the
    // first, with the events marked wxPLOTCTRL_SEL_CYCLED, so that a chart
    // whose curves come in groups can step on to the next group.
    void CycleActiveCurve();

    // ---- Cursor: a point of a data curve ----------------------------------
    bool IsCursorValid() const;
    // The cursor's curve index, -1 when invalid.
    int GetCursorIndex() const { return IsCursorValid() ? m_cursorCurve : -1; }
    // The cursor's point index within its curve, -1 when invalid.
    int GetCursorDataIndex() const { return IsCursorValid() ? m_cursorData : -1; }
    wxPlotData* GetCursorCurve() const { return IsCursorValid() ? GetDataCurve(m_cursorCurve) : nullptr; }
    // (0, 0) when invalid.
    wxPoint2DDouble GetCursorPoint() const;
    // Puts the cursor on point dataIndex of data curve curveIndex; false (and
    // no change) when there is no such point or a CURSOR_CHANGING is vetoed.
    bool SetCursorDataIndex(int curveIndex, int dataIndex, bool sendEvent = true);
    void InvalidateCursor(bool sendEvent = true);
    wxColour GetCursorColour() const { return m_cursorColour; }
    void SetCursorColour(const wxColour& colour);

    // ---- View --------------------------------------------------------------
    // The view shows chart x from originX over the plot area's width / zoomX
    // and y from originY up over its height / zoomY (zooms in pixels per
    // unit). A zoom of 0 or less fits that direction to the bounds of all
    // curves (the origin is then ignored): SetZoom(0, 0, 0, 0, false) fits
    // the whole chart without an event. False when vetoed or refused.
    bool SetZoom(double zoomX, double zoomY, double originX, double originY, bool sendEvent = true);
    double GetZoomX() const { return GetView().GetZoomX(); }
    double GetZoomY() const { return GetView().GetZoomY(); }
    // x, y: lower left corner; width and height must be positive and finite.
    bool SetViewRect(const wxRect2DDouble& view, bool sendEvent = true);
    wxRect2DDouble GetViewRect() const { return m_view; }
    // The view rectangle over the plot area's size.
    wxPlotView GetView() const { return wxPlotView(m_view, GetPlotAreaRect().GetSize()); }
    bool SetOrigin(double originX, double originY, bool sendEvent = true);
    // Fits the view to the bounds of all curves (as SetZoom with zero zooms).
    bool FitView(bool sendEvent = true);
    // Zooms by the factors about the centre of the view (above 1 zooms in).
    bool ZoomBy(double factorX, double factorY, bool sendEvent = true);
    // The union of the data curves' bounds; width -1 when there is none.
    wxRect2DDouble GetCurveBoundingRect() const;
    // While set (the default, and again after every fit), adding or
    // deleting curves refits the view; a zoom or pan by the user clears it.
    void SetFitOnNewCurve(bool fit) { m_fitOnNewCurve = fit; }
    bool GetFitOnNewCurve() const { return m_fitOnNewCurve; }

    // Tick labels of this magnitude or more use exponent notation.
    void SetMinExpValue(double value);
    double GetMinExpValue() const { return m_minExpValue; }
    // The ticks and labels of the axes as last laid out for the view.
    const wxPlotTicks& GetXTicks() const { return m_layout.xTicks; }
    const wxPlotTicks& GetYTicks() const { return m_layout.yTicks; }

    // ---- Look --------------------------------------------------------------
    // The background colour is the plot area's (and the axes').
    bool SetBackgroundColour(const wxColour& colour) override;
    wxColour GetBorderColour() const { return m_borderColour; }
    void SetBorderColour(const wxColour& colour);
    int GetAreaBorderWidth() const { return m_borderWidth; }
    void SetAreaBorderWidth(int width);
    wxColour GetGridColour() const { return m_gridColour; }
    void SetGridColour(const wxColour& colour);
    bool GetShowGrid() const { return m_showGrid; }
    void SetShowGrid(bool show);
    // The key lists the curves that have a name.
    bool GetShowKey() const { return m_showKey; }
    void SetShowKey(bool show);
    // Antialiased drawing (through the toolkit's graphics context).
    bool GetAntialiasing() const { return m_antialias; }
    void SetAntialiasing(bool on);

    // ---- Markers ------------------------------------------------------------
    int AddMarker(const wxPlotMarker& marker);
    void ClearMarkers();
    int GetMarkerCount() const { return static_cast<int>(m_markers.size()); }
    const wxPlotMarker& GetMarker(int i) const { return m_markers[static_cast<std::size_t>(i)]; }

    // ---- Points ---------------------------------------------------------------
    // Selects (or unselects) the points inside rect, in chart coordinates, of
    // the active data curve, or of every data curve when none is active.
    // Sends RANGE_SEL_CHANGED for each curve that changed.
    bool SelectPoints(const wxRect2DDouble& rect, bool select, bool sendEvent = true);

    // ---- Plot area and coordinates ------------------------------------------
    wxPlotArea* GetPlotArea() const { return m_area; }
    // The plot area in its own pixels: (0, 0) and its client size.
    wxRect GetPlotAreaRect() const;
    double GetPlotCoordFromClientX(double clientX) const { return GetView().ToChartX(clientX); }
    double GetPlotCoordFromClientY(double clientY) const { return GetView().ToChartY(clientY); }
    double GetClientCoordFromPlotX(double plotX) const { return GetView().ToPixelX(plotX); }
    double GetClientCoordFromPlotY(double plotY) const { return GetView().ToPixelY(plotY); }
    wxPoint2DDouble GetPlotCoordFromClient(const wxPoint2DDouble& client) const
    {
        return GetView().ToChart(client);
    }
    wxPoint2DDouble GetClientCoordFromPlot(const wxPoint2DDouble& plot) const
    {
        return GetView().ToPixel(plot);
    }
    // The last mouse position over the plot area, in its pixels.
    wxPoint GetAreaMouseCoord() const;
    // Whether the mouse is over the plot area now, at GetAreaMouseCoord():
    // false once it has left the area, or once the area has moved or changed
    // its size under it, until it moves over the area again.
    bool IsMouseOverArea() const;
    // The same in chart coordinates.
    wxPoint2DDouble GetAreaMousePoint() const;
    // The data point nearest to the pixel, over every data curve, within
    // maxDist pixels: its curve index and data index, or false. On equal
    // distances the lower curve index, then the lower data index, wins.
    bool FindDataPoint(const wxPoint& pixel, int maxDist, int* curveIndex, int* dataIndex) const;

    // ---- Drawing ---------------------------------------------------------------
    // Paints the part rect (plot area pixels) of the plot area. Called by the
    // area's paint handler, with a buffered (and, when antialiasing is on,
    // graphics-context) device context.
    virtual void DrawAreaWindow(wxDC* dc, const wxRect& rect);
    // Paints the whole control (axes and plot area) into dc, for pictures
    // and measurements; dc must be as large as the control's client size.
    void DrawWholePlot(wxDC* dc);

  protected:
    // Paints the part rect of the plot area with the curves in the order
    // given (indexes that are no curve are passed over): background and
    // border, tick marks and markers (clipped to the part), the curves, the
    // cursor, the key, then the border again over the curves. Each step is
    // one of the calls below, which a derived chart may replace. The steps
    // draw the chart as it was when the paint started.
    void PaintArea(wxDC* dc, const wxRect& rect, const std::vector<int>& curveOrder);
    // Every curve index from 0 up, except last, which comes at the end when
    // it is a curve.
    std::vector<int> CurveOrder(int last = -1) const;

    // The drawing steps of the plot area, in plot area pixels. rect is the
    // part being painted; each step clips itself to it. Called outside
    // PaintArea, a step draws the chart as it is now.
    virtual void DrawTickMarks(wxDC* dc, const wxRect& rect);
    virtual void DrawMarkers(wxDC* dc, const wxRect& rect);
    virtual void DrawDataCurve(wxDC* dc, wxPlotData* curve, int curveIndex, const wxRect& rect);
    virtual void DrawCurve(wxDC* dc, wxPlotCurve* curve, int curveIndex, const wxRect& rect);
    virtual void DrawCurveCursor(wxDC* dc);
    virtual void DrawKey(wxDC* dc);
    // The rectangle of a zoom or selection drag, drawn by the input over the
    // plot area after DrawAreaWindow while the drag lasts (only on screen,
    // never in DrawWholePlot).
    void PaintAreaOverlay(wxDC& dc);

    // Sends an ERROR event with the message.
    void SendErrorEvent(const wxString& message);

    wxSize DoGetBestSize() const override;

  private:
    friend class wxPlotArea;

    void Init();
    wxPlotCtrlEvent MakeEvent(wxEventType type) const;
    // The one road of every change that has events: event (of the changing
    // type, with its details) goes out unless sendEvent is off; a veto ends
    // it there when mayVeto; else apply makes the change and the same event
    // goes out again as changed.
    bool Change(wxPlotCtrlEvent& event, wxEventType changed, bool sendEvent,
                const std::function<void()>& apply, bool mayVeto = true);
    // fitting: the view follows the curves again afterwards. A zoom above 0
    // is kept in pixels per unit when the area's size changes with the view.
    bool ChangeView(const wxRect2DDouble& view, bool sendEvent, bool fitting, double keepZoomX = 0,
                    double keepZoomY = 0);
    void ViewChanged();
    void LayoutChildren();
    void UpdateScrollBars();
    void RedrawAll();
    void CurvesChanged();
    // The active curve becomes index; cause is the events' GetInt().
    void ChangeActive(int index, bool sendEvent, int cause);
    // What a paint shows: the chart as it is now.
    wxPlotPaintState PaintState() const;
    // The painter of the paint in progress, or one made now for a step
    // called outside a paint.
    void WithPainter(const std::function<void(const wxPlotPainter&)>& draw) const;

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);

    std::vector<std::unique_ptr<wxPlotCurve>> m_curves;
    std::vector<wxPlotMarker> m_markers;
    int m_activeIndex = -1;
    int m_cursorCurve = -1;
    int m_cursorData = -1;
    wxRect2DDouble m_view;
    bool m_fitOnNewCurve = true;
    double m_minExpValue = 1e6;
    wxColour m_borderColour;
    int m_borderWidth = 1;
    wxColour m_gridColour;
    wxColour m_cursorColour;
    bool m_showGrid = true;
    bool m_showKey = false;
    bool m_antialias = true;
    wxPlotLayout m_layout;

    wxPlotArea* m_area = nullptr;
    wxScrollBar* m_hScroll = nullptr;
    wxScrollBar* m_vScroll = nullptr;
    std::unique_ptr<wxPlotInput> m_input;
    // Set while PaintArea runs, so that its steps share one painter.
    const wxPlotPainter* m_painter = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(wxPlotCtrl);
};
