/*
 * Tests the chart's painter by drawing paint steps from a hand-built paint state onto memory
 * bitmaps and reading back pixel colours at points whose place follows from the view's mapping.
 * The fixture builds one state. Each area case copies it, changes one field and repaints the whole
 * area in the chart's step order, so a later step can cover an earlier one. The axes test draws
 * onto a client-sized bitmap, and the step test drives a real chart to check that a step drawn
 * outside a paint uses the chart's current cursor.
 */
#include "kit/plot/plot_painter.h"

#include "kit/plot/plot_data.h"
#include "tests/kit/plot/chart_fixture.h"
#include "tests/support/wx_test_environment.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <functional>
#include <initializer_list>
#include <string>

namespace
{

// The bitmap's fill before any step runs, so a pixel that no step touched shows black rather than
// passing for background.
const wxColour kOutside(0, 0, 0);
const wxColour kBackground(255, 255, 240);
// Differs from kBackground so the case that changes the background can tell the change from the
// default.
const wxColour kOtherBackground(240, 255, 255);
const wxColour kBorder(0, 128, 0);
const wxColour kGrid(200, 200, 200);
// The normal and active pens have distinct colours, so a pixel on a curve tells which pen drew it.
const wxColour kNormal(0, 0, 255);
const wxColour kActive(255, 0, 0);
const wxColour kCursor(255, 0, 255);
const wxColour kMarker(0, 200, 200);

wxColour At(const wxImage& image, const wxPoint& p)
{
    // Reads one pixel with no bounds check, so the point must lie inside the image.
    return wxColour(image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y));
}

int CountIn(const wxImage& image, const wxRect& r, const wxColour& colour)
{
    // GetBottom and GetRight are inclusive, so every pixel of r is visited; a rect inflated to 21
    // x 21 gives 441 checks.
    int count = 0;
    for (int y = r.y; y <= r.GetBottom(); ++y)
        for (int x = r.x; x <= r.GetRight(); ++x)
            count += At(image, wxPoint(x, y)) == colour;
    return count;
}

// A state of no chart: a 10 x 10 view over an area of 200 x 150 pixels
// (chart (x, y) at pixel (20 x, 15 (10 - y))), with two flat curves, "low"
// at y 2 and "high" at y 6, the second active; a grid line at x 5, a
// vertical marker at x 9 and the cursor at (7.5, 5).
class PainterTest : public ::testing::Test
{
  protected:
    PainterTest() : low(Flat(2)), high(Flat(6))
    {
        // Both curves get the same two pens, 3 pixels wide, so which colour shows depends only on
        // activeIndex.
        for (wxPlotData* d : {&low, &high}) {
            d->SetPen(wxPLOTPEN_NORMAL, wxGenericPen(kNormal, 3));
            d->SetPen(wxPLOTPEN_ACTIVE, wxGenericPen(kActive, 3));
        }
        state.area = wxRect(0, 0, 200, 150);
        state.view = wxPlotView(wxRect2DDouble(0, 0, 10, 10), state.area.GetSize());
        // The client is larger than the area, leaving room for ticks and labels around a 200 x 150
        // area placed at (60, 10) in the axes test.
        state.client = wxSize(300, 220);
        // One tick at x 5, which lands on pixel column 100 of the area.
        state.xTicks.values = {5};
        state.xTicks.labels = {"5"};
        // The marker's vertical line at x 9 falls on pixel column 180.
        state.markers.emplace_back(wxPLOTMARKER_VERT_LINE, wxPoint2DDouble(9, 0), wxGenericPen(kMarker, 1));
        state.curves = {&low, &high};
        // Index 1 is "high", so the line at pixel row 60 is drawn with the active pen.
        state.activeIndex = 1;
        state.cursor = wxPoint2DDouble(7.5, 5);
        state.background = kBackground;
        state.border = kBorder;
        state.borderWidth = 1;
        state.grid = kGrid;
        state.showGrid = true;
        state.cursorColour = kCursor;
        state.showKey = false;
        state.font = *wxNORMAL_FONT;
    }

    static wxPlotData Flat(double y)
    {
        // Eleven points at x 0 through 10 span the view's full width.
        wxPlotData d(11);
        for (int i = 0; i <= 10; ++i)
            d.SetValue(i, i, y);
        return d;
    }

    // Every step of the area, in the chart's order, onto a bitmap that starts
    // black.
    static wxImage PaintArea(const wxPlotPaintState& s)
    {
        wxBitmap bitmap(s.area.width, s.area.height, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(wxBrush(kOutside));
            dc.Clear();
            const wxPlotPainter painter(s);
            painter.AreaBackground(dc);
            painter.Grid(dc, s.area);
            painter.Markers(dc, s.area);
            for (std::size_t i = 0; i < s.curves.size(); ++i)
                painter.DataCurve(dc, *s.curves[i]->AsData(), static_cast<int>(i), s.area);
            painter.Cursor(dc);
            painter.Key(dc);
            // The border is drawn last, so it lies over curve ends and markers at the edges.
            painter.AreaBorder(dc);
        }
        // The DC's scope has closed, so the bitmap is released from it before it is read.
        return bitmap.ConvertToImage();
    }

    wxPlotData low, high;
    wxPlotPaintState state;
};

TEST_F(PainterTest, TheAreaShowsWhatTheStateSays)
{
    // From the mapping: x 2.5 gives column 50; y 5 gives row 75, y 2 row 120 and y 6 row 60. The
    // cursor at (7.5, 5) sits at (150, 75), so column 157 lies on its arm 7 pixels to the right.
    // The marker at x 9 is column 180.
    const wxPoint plain(50, 75), gridLine(100, 75), leftEdge(0, 75), lowLine(50, 120), highLine(50, 60),
        cursorArm(157, 75), markerLine(180, 75);
    struct Case {
        std::string what;
        std::function<void(wxPlotPaintState&)> change;
        wxPoint at;
        wxColour colour;
    } cases[] = {
        {"background", [](wxPlotPaintState&) {}, plain, kBackground},
        {"other background", [](wxPlotPaintState& s) { s.background = kOtherBackground; }, plain,
         kOtherBackground},
        {"grid", [](wxPlotPaintState&) {}, gridLine, kGrid},
        {"no grid", [](wxPlotPaintState& s) { s.showGrid = false; }, gridLine, kBackground},
        {"border", [](wxPlotPaintState&) {}, leftEdge, kBorder},
        {"right border", [](wxPlotPaintState&) {}, wxPoint(199, 75), kBorder},
        {"no border", [](wxPlotPaintState& s) { s.borderWidth = 0; }, leftEdge, kBackground},
        {"inactive curve", [](wxPlotPaintState&) {}, lowLine, kNormal},
        {"active curve", [](wxPlotPaintState&) {}, highLine, kActive},
        {"none active", [](wxPlotPaintState& s) { s.activeIndex = -1; }, highLine, kNormal},
        {"first active", [](wxPlotPaintState& s) { s.activeIndex = 0; }, lowLine, kActive},
        {"first active, second not", [](wxPlotPaintState& s) { s.activeIndex = 0; }, highLine, kNormal},
        {"view moved up",
         [](wxPlotPaintState& s) {
             // With the view's bottom at y 3, the high curve at y 6 maps to row 15 (13 - 6) = 105.
             s.view = wxPlotView(wxRect2DDouble(0, 3, 10, 10), {200, 150});
         },
         wxPoint(50, 105), kActive},
        {"cursor", [](wxPlotPaintState&) {}, cursorArm, kCursor},
        {"cursor's middle", [](wxPlotPaintState&) {}, wxPoint(150, 75), kBackground},
        {"other cursor colour", [](wxPlotPaintState& s) { s.cursorColour = kNormal; }, cursorArm, kNormal},
        {"no cursor", [](wxPlotPaintState& s) { s.cursor.reset(); }, cursorArm, kBackground},
        {"marker", [](wxPlotPaintState&) {}, markerLine, kMarker},
        {"no marker", [](wxPlotPaintState& s) { s.markers.clear(); }, markerLine, kBackground},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so one case's change never carries into the next.
        wxPlotPaintState s = state;
        c.change(s);
        const wxColour got = At(PaintArea(s), c.at);
        EXPECT_EQ(got, c.colour) << c.what << ": " << got.GetAsString().utf8_string();
    }
}

TEST_F(PainterTest, TheKeyListsTheStatesNamedCurvesWithTheirPens)
{
    const wxRect corner(134, 0, 66, 37); // the key's corner, above both curves
    high.SetName("level");
    // The name is already set, so a count of zero here shows the key is drawn only once showKey is
    // on.
    EXPECT_EQ(CountIn(PaintArea(state), corner, kActive), 0) << "no key until it is shown";
    state.showKey = true;
    EXPECT_GT(CountIn(PaintArea(state), corner, kActive), 10) << "the active curve's pen";
    state.activeIndex = -1;
    const wxImage image = PaintArea(state);
    EXPECT_EQ(CountIn(image, corner, kActive), 0);
    EXPECT_GT(CountIn(image, corner, kNormal), 10) << "the normal pen once no curve is active";
    // Without its name, high is no longer listed, and low never had a name, so no normal-pen
    // pixels should remain in the corner.
    high.SetName("");
    EXPECT_EQ(CountIn(PaintArea(state), corner, kNormal), 0) << "a curve without a name is not listed";
}

TEST_F(PainterTest, TheAxesTickTheStatesTicksInItsBorderColour)
{
    const wxRect area(60, 10, 200, 150); // the plot area's place on the chart
    wxBitmap bitmap(state.client.x, state.client.y, 24);
    {
        wxMemoryDC dc(bitmap);
        wxPlotPainter(state).Axes(dc, area);
    }
    const wxImage image = bitmap.ConvertToImage();
    // x 5 is 100 pixels into the area, so the tick sits at column 160.
    const int tickX = area.x + 100;
    // The area's bottom row is 10 + 150 - 1 = 159, so row 162 lies 3 pixels below it, on the tick
    // mark.
    EXPECT_EQ(At(image, wxPoint(tickX, area.GetBottom() + 3)), kBorder) << "the tick mark at x 5";
    // Column 140 has no tick, so the test expects only the background there.
    EXPECT_EQ(At(image, wxPoint(tickX - 20, area.GetBottom() + 3)), kBackground);
    int dark = 0;
    // Counts pixels with red below 128 in a band 21 pixels wide, from row 165 down to the client's
    // bottom, where the tick's label is expected.
    for (int y = area.GetBottom() + 6; y < state.client.y; ++y)
        for (int x = tickX - 10; x <= tickX + 10; ++x)
            dark += image.GetRed(x, y) < 128;
    EXPECT_GT(dark, 5) << "its label under it";
}

// A chart whose steps are called on their own, outside a paint.
class StepPlot : public wxPlotCtrl
{
  public:
    using wxPlotCtrl::DrawCurveCursor;
    using wxPlotCtrl::wxPlotCtrl;
};

// Uses the shared chart fixture but builds a StepPlot, so DrawCurveCursor, made public by its
// using-declaration, can be called directly.
class StepTest : public ChartTest
{
  protected:
    wxPlotCtrl* MakePlot(wxWindow* parent) override
    {
        return new StepPlot(parent, 1234, wxPoint(0, 0), wxSize(640, 440));
    }
};

TEST_F(StepTest, AStepOutsideAPaintDrawsTheChartAsItIsNow)
{
    plot->AddCurve(Line(11, 0, 1), false, false);
    plot->SetViewRect(wxRect2DDouble(0, 0, 12, 12), false);
    plot->SetCursorColour(kCursor);
    plot->SetCursorDataIndex(0, 2, false);
    const wxRect area = plot->GetPlotAreaRect();
    wxBitmap bitmap(area.width, area.height, 24);
    {
        wxMemoryDC dc(bitmap);
        // The full paint uses the cursor at index 2. Clearing to white afterwards leaves only what
        // the next step draws, and the cursor moves to index 8 with no repaint in between.
        plot->DrawAreaWindow(&dc, area);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        plot->SetCursorDataIndex(0, 8, false);
        static_cast<StepPlot*>(plot)->DrawCurveCursor(&dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    auto around = [this](double x, double y) { return wxRect(Pixel(x, y), wxSize(1, 1)).Inflate(10); };
    // More than 10 cursor pixels within 10 pixels of chart point (9, 9) show that the cursor was
    // drawn at its new place.
    EXPECT_GT(CountIn(image, around(9, 9), kCursor), 10);
    EXPECT_EQ(CountIn(image, around(3, 3), kCursor), 0) << "not where the cursor was at the last paint";
}

} // namespace
