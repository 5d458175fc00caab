/*
 * Renders a wxPlotCtrl's plot area into a 24-bit bitmap and reads pixel colours back to check what
 * each drawing feature puts on screen. PaintTest turns the grid off and paints on white, so any
 * pen colour found comes from the feature under test. PaintArea draws through a plain wxMemoryDC
 * or a wxGCDC around it, and can add the drag-rectangle overlay via OverlayPlot. The counting
 * helpers then look for exact colours in a square, a rectangle or one pixel column. The tests
 * cover selected and active pens, function curves, gaps at non-finite points, thinning of dense
 * curves, the cursor, axes, the drag rectangle, markers and the key.
 */
#include "tests/kit/plot/chart_fixture.h"

#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cmath>

namespace
{

// Pixels are compared with exact wxColour equality, so these pure values match only the solid
// inside of a wide pen, not blended or antialiased edges.
const wxColour kWhite(255, 255, 255);
const wxColour kGreen(0, 160, 0);
const wxColour kRed(255, 0, 0);
const wxColour kBlue(0, 0, 255);

// Lets the tests paint the drag rectangle as the plot area's paint does.
class OverlayPlot : public wxPlotCtrl
{
  public:
    using wxPlotCtrl::PaintAreaOverlay;
    using wxPlotCtrl::wxPlotCtrl;
};

class PaintTest : public ChartTest
{
  protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        // With no grid lines and a white background, any non-white pixel in the area must come
        // from curves, markers, cursor, overlay or key.
        plot->SetShowGrid(false);
        plot->SetBackgroundColour(kWhite);
    }
    wxPlotCtrl* MakePlot(wxWindow* parent) override
    {
        // Every plot in these tests is built here as an OverlayPlot, which the static_casts in
        // PaintArea depend on.
        return new OverlayPlot(parent, 1234, wxPoint(0, 0), wxSize(640, 440));
    }

    wxImage PaintArea(bool antialias, bool overlay = false)
    {
        const wxRect area = plot->GetPlotAreaRect();
        // The bitmap is only as large as the plot area, so image coordinates are the area's own,
        // with the origin at its top left.
        wxBitmap bitmap(area.width, area.height, 24);
        {
            // The DC lives in its own block so it releases the bitmap before ConvertToImage reads
            // it.
            wxMemoryDC mdc(bitmap);
            if (antialias) {
                // The wxGCDC wraps the memory DC and draws through a graphics context, which gives
                // the antialiased path. The overlay is painted after the area on the same DC, so
                // it lies on top.
                wxGCDC gdc(mdc);
                plot->DrawAreaWindow(&gdc, area);
                if (overlay)
                    static_cast<OverlayPlot*>(plot)->PaintAreaOverlay(gdc);
            } else {
                plot->DrawAreaWindow(&mdc, area);
                if (overlay)
                    static_cast<OverlayPlot*>(plot)->PaintAreaOverlay(mdc);
            }
        }
        return bitmap.ConvertToImage();
    }

    // Pixels of colour within radius of at.
    static int CountNear(const wxImage& image, const wxPoint& at, int radius, const wxColour& colour)
    {
        // The square's side is 2 * radius + 1, so radius 1 checks 9 pixels. Callers must keep the
        // whole square inside the image.
        int count = 0;
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                count += At(image, at + wxPoint(dx, dy)) == colour;
        return count;
    }

    // Pixels of colour inside r.
    static int CountIn(const wxImage& image, const wxRect& r, const wxColour& colour)
    {
        // GetRight and GetBottom are inclusive (x + width - 1), so every pixel of r is visited.
        int count = 0;
        for (int y = r.y; y <= r.GetBottom(); ++y)
            for (int x = r.x; x <= r.GetRight(); ++x)
                count += At(image, wxPoint(x, y)) == colour;
        return count;
    }

    static wxColour At(const wxImage& image, const wxPoint& p)
    {
        return wxColour(image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y));
    }

    // Rows of column x that show colour.
    static std::vector<int> RowsOf(const wxImage& image, int x, const wxColour& colour)
    {
        // Rows are pushed in ascending y, so front() is the topmost matching pixel and back() the
        // lowest.
        std::vector<int> rows;
        for (int y = 0; y < image.GetHeight(); ++y)
            if (At(image, wxPoint(x, y)) == colour)
                rows.push_back(y);
        return rows;
    }
};

TEST_F(PaintTest, SelectedPointsAreDrawnWithTheSelectedPen)
{
    auto* d = Line(11, 0, 1);
    d->SetPen(wxPLOTPEN_NORMAL, wxGenericPen(kBlue, 3));
    d->SetPen(wxPLOTPEN_SELECTED, wxGenericPen(kGreen, 3));
    // Point index 5 of this line is the chart point (6, 6), which is the pixel checked below.
    d->SelectPoint(5, true);
    plot->AddCurve(d, false, false);
    plot->SetViewRect(wxRect2DDouble(0, 0, 12, 12), false);
    // Both the plain and the antialiased DC paths must choose the same pens.
    for (bool antialias : {false, true}) {
        const wxImage image = PaintArea(antialias);
        EXPECT_EQ(At(image, Pixel(6, 6)), kGreen);
        EXPECT_NE(At(image, Pixel(3, 3)), kGreen) << "an unselected point keeps the normal pen";
        EXPECT_EQ(At(image, Pixel(3, 3)), kBlue);
    }
}

TEST_F(PaintTest, TheActiveCurveUsesItsActivePen)
{
    auto* d = Line(11, 0, 1);
    d->SetPen(wxPLOTPEN_NORMAL, wxGenericPen(kBlue, 3));
    d->SetPen(wxPLOTPEN_ACTIVE, wxGenericPen(kRed, 3));
    plot->AddCurve(d, false, false);
    plot->SetViewRect(wxRect2DDouble(0, 0, 12, 12), false);
    // Before any curve is active, the normal pen is used.
    EXPECT_EQ(At(PaintArea(false), Pixel(4, 4)), kBlue);
    plot->SetActiveIndex(0, false);
    EXPECT_EQ(At(PaintArea(false), Pixel(4, 4)), kRed);
}

TEST_F(PaintTest, AFunctionCurveIsDrawnAcrossTheView)
{
    // The function has no stored points, so it has to be drawn by evaluating it over the view.
    // Each sampled x must land on 10 - x.
    auto* f = new wxPlotFunction([](double x) { return 10 - x; });
    f->SetPens(wxGenericPen(kRed, 3));
    plot->AddCurve(f, false, false);
    plot->SetViewRect(wxRect2DDouble(0, 0, 10, 10), false);
    const wxImage image = PaintArea(false);
    for (double x : {0.5, 2.0, 5.0, 9.5})
        EXPECT_EQ(At(image, Pixel(x, 10 - x)), kRed) << x;
}

TEST_F(PaintTest, APointThatIsNotFiniteBreaksTheLine)
{
    auto* d = Line(11, 5, 0); // flat at y 5
    // Index 5 is x = 6, so the segments 5 to 6 and 6 to 7 must both be left out. Points at 2.5 and
    // 8.5 lie on segments that remain.
    d->SetYValue(5, NAN);
    d->SetPens(wxGenericPen(kRed, 3));
    plot->AddCurve(d, false, false);
    plot->SetViewRect(wxRect2DDouble(0, 0, 12, 10), false);
    const wxImage image = PaintArea(false);
    EXPECT_EQ(At(image, Pixel(2.5, 5)), kRed);
    EXPECT_EQ(At(image, Pixel(8.5, 5)), kRed);
    EXPECT_EQ(At(image, Pixel(6, 5)), kWhite) << "no line into or out of the missing point";
}

TEST_F(PaintTest, ACurveOfManyPointsCoversWhatEachPixelColumnHolds)
{
    // Far more points than columns: the drawing thins them per column, and
    // must still reach every column's lowest and highest value.
    const int n = 20000;
    auto* d = new wxPlotData(n);
    for (int i = 0; i < n; ++i)
        d->SetValue(i, i, (i % 10 == 3) ? 9.0 : (i % 10 == 7 ? 1.0 : 5.0));
    d->SetPens(wxGenericPen(kRed, 1));
    plot->AddCurve(d, false, false);
    plot->SetViewRect(wxRect2DDouble(0, 0, n, 10), false);
    const wxImage image = PaintArea(false);
    // A one-pixel tolerance on either row allows for rounding in the chart-to-pixel mapping.
    const int top = Pixel(0, 9).y, bottom = Pixel(0, 1).y;
    // Sampling every 37th column, 5 pixels in from each side, keeps clear of the area's edges.
    for (int x = 5; x < image.GetWidth() - 5; x += 37) {
        const std::vector<int> rows = RowsOf(image, x, kRed);
        ASSERT_FALSE(rows.empty()) << "column " << x;
        EXPECT_LE(rows.front(), top + 1) << "column " << x;
        EXPECT_GE(rows.back(), bottom - 1) << "column " << x;
    }
}

TEST_F(PaintTest, TheCursorIsDrawnAtItsPoint)
{
    plot->AddCurve(Line(11, 0, 1), false, false);
    plot->SetViewRect(wxRect2DDouble(0, 0, 12, 12), false);
    plot->SetCursorColour(kGreen);
    const wxImage without = PaintArea(false);
    // Data index 4 of this line is the chart point (5, 5), where the green cursor is looked for.
    plot->SetCursorDataIndex(0, 4, false);
    const wxImage with = PaintArea(false);
    const wxPoint at = Pixel(5, 5);
    int green = 0, greenBefore = 0;
    // The same 21 by 21 square is counted in both images, so green can only have come from the
    // cursor.
    for (int dy = -10; dy <= 10; ++dy)
        for (int dx = -10; dx <= 10; ++dx) {
            green += At(with, at + wxPoint(dx, dy)) == kGreen;
            greenBefore += At(without, at + wxPoint(dx, dy)) == kGreen;
        }
    EXPECT_EQ(greenBefore, 0);
    EXPECT_GT(green, 10);
}

TEST_F(PaintTest, TheWholePlotHasAxesAroundTheArea)
{
    plot->AddCurve(Line(11, 0, 1), false, false);
    const wxSize client = plot->GetClientSize();
    wxBitmap bitmap(client.x, client.y, 24);
    {
        wxMemoryDC mdc(bitmap);
        // Unlike PaintArea, this draws the whole client area, including the margins that hold the
        // axes.
        plot->DrawWholePlot(&mdc);
    }
    const wxImage image = bitmap.ConvertToImage();
    const wxRect area = plot->GetPlotArea()->GetRect();
    // Tick labels: dark text left of and below the area.
    auto darkIn = [&](const wxRect& r) {
        int dark = 0;
        // A red channel under 128 counts as dark text, since the background and curve pen are not
        // dark in red.
        for (int y = r.y; y < r.GetBottom(); ++y)
            for (int x = r.x; x < r.GetRight(); ++x)
                dark += image.GetRed(x, y) < 128;
        return dark;
    };
    // Each strip starts 6 pixels away from the area, one to its left and one below it, where the
    // tick labels go.
    EXPECT_GT(darkIn(wxRect(0, area.y, area.x - 6, area.height)), 20);
    EXPECT_GT(darkIn(wxRect(area.x, area.GetBottom() + 6, area.width, 12)), 20);
}

TEST_F(PaintTest, TheDragRectangleIsPaintedWhileDraggingAndGoneAfterRelease)
{
    struct Case {
        bool shift, ctrl;
        // Each modifier combination picks a drag mode, and each mode has its own edge colour.
        wxColour edge;
    } cases[] = {
        {false, false, wxColour(40, 110, 220)}, // zoom
        {true, false, wxColour(30, 160, 60)},   // select
        {false, true, wxColour(210, 50, 40)},   // unselect
    };
    wxWindow* area = plot->GetPlotArea();
    const wxPoint from(100, 80), to(300, 200);
    // top and left are the midpoints of the rectangle's top and left edges.
    const wxPoint top((from.x + to.x) / 2, from.y), left(from.x, (from.y + to.y) / 2);
    for (const Case& c : cases) {
        // The view is reset at the start of every case so each begins from the same view.
        plot->SetViewRect(wxRect2DDouble(0, 0, 10, 10), false);
        wx_test::SendMouse(area, wxEVT_LEFT_DOWN, from, true, c.shift, c.ctrl);
        // A press that has not yet travelled the drag threshold shows nothing.
        wx_test::SendMouse(area, wxEVT_MOTION, from + wxPoint(1, 1), true, c.shift, c.ctrl);
        EXPECT_EQ(CountIn(PaintArea(false, true), wxRect(from, to), c.edge), 0);

        wx_test::SendMouse(area, wxEVT_MOTION, to, true, c.shift, c.ctrl);
        for (bool antialias : {false, true}) {
            const wxImage during = PaintArea(antialias, true);
            EXPECT_EQ(At(during, top), c.edge) << c.shift << c.ctrl << antialias;
            EXPECT_EQ(At(during, left), c.edge) << c.shift << c.ctrl << antialias;
            // 20 pixels up from the far corner lies on the right edge, which moves only if the
            // rectangle tracks the last motion.
            EXPECT_EQ(At(during, to + wxPoint(0, -20)), c.edge) << "the corner follows the mouse";
            EXPECT_EQ(At(during, top + wxPoint(0, -10)), kWhite) << "nothing outside the rectangle";
            EXPECT_EQ(At(during, left + wxPoint(-10, 0)), kWhite);
        }
        wx_test::SendMouse(area, wxEVT_LEFT_UP, to, false, c.shift, c.ctrl);
        // After release no edge colour may remain anywhere inside the rectangle's span.
        EXPECT_EQ(CountIn(PaintArea(false, true), wxRect(from, to), c.edge), 0) << c.shift << c.ctrl;
    }
}

TEST_F(PaintTest, MarkersAreDrawnAtTheirChartPosition)
{
    plot->SetViewRect(wxRect2DDouble(0, 0, 10, 10), false);
    plot->AddMarker(wxPlotMarker(wxPLOTMARKER_POINT, wxPoint2DDouble(4, 6), wxGenericPen(kRed, 3), 6));
    plot->AddMarker(wxPlotMarker(wxPLOTMARKER_VERT_LINE, wxPoint2DDouble(7, 0), wxGenericPen(kBlue, 1)));
    plot->AddMarker(wxPlotMarker(wxPLOTMARKER_HORIZ_LINE, wxPoint2DDouble(0, 2), wxGenericPen(kGreen, 1)));
    ASSERT_EQ(plot->GetMarkerCount(), 3);
    const wxImage image = PaintArea(false);

    // The point: a ring of its radius round the pixel, its middle left empty.
    const wxPoint p = Pixel(4, 6);
    // The point marker is drawn as a ring, not a filled disc, so its centre stays white. With
    // radius 6, the square of radius 1 at each of the four offsets of 6 must catch part of the
    // 3-pixel pen.
    EXPECT_EQ(At(image, p), kWhite);
    for (const wxPoint& d : {wxPoint(6, 0), wxPoint(-6, 0), wxPoint(0, 6), wxPoint(0, -6)})
        EXPECT_GT(CountNear(image, p + d, 1, kRed), 0) << d.x << " " << d.y;
    // Pixel(6, 4) is two units away in both axes, well clear of the ring, so no red may appear
    // there.
    EXPECT_EQ(CountNear(image, Pixel(6, 4), 8, kRed), 0) << "nowhere else";

    // The lines run across the whole area through their position.
    const int h = image.GetHeight(), w = image.GetWidth();
    // The vertical line at x = 7 must cover the top, the middle and the bottom rows of the area.
    for (int y : {3, h / 2, h - 4})
        EXPECT_EQ(At(image, wxPoint(Pixel(7, 0).x, y)), kBlue) << y;
    for (int x : {3, w / 2, w - 4})
        EXPECT_EQ(At(image, wxPoint(x, Pixel(0, 2).y)), kGreen) << x;
    // The column for x = 6 sits between markers and must stay white.
    EXPECT_EQ(At(image, wxPoint(Pixel(6, 0).x, h / 3)), kWhite);

    plot->ClearMarkers();
    EXPECT_EQ(plot->GetMarkerCount(), 0);
    // Once the markers are cleared, no blue may remain anywhere in the area.
    EXPECT_EQ(CountIn(PaintArea(false), plot->GetPlotAreaRect(), kBlue), 0);
}

TEST_F(PaintTest, TheKeyShowsTheNamedCurvesWithTheirPens)
{
    // Both curves stay low in the view, away from the key's top right corner.
    auto* named = Line(9, 1, 0);
    named->SetPen(wxPLOTPEN_NORMAL, wxGenericPen(kBlue, 3));
    named->SetPen(wxPLOTPEN_ACTIVE, wxGenericPen(kRed, 3));
    named->SetName("level");
    auto* unnamed = Line(9, 2, 0);
    unnamed->SetPens(wxGenericPen(kGreen, 3));
    plot->AddCurve(named, false, false);
    plot->AddCurve(unnamed, false, false);
    plot->SetViewRect(wxRect2DDouble(0, 0, 10, 10), false);
    const wxRect area = plot->GetPlotAreaRect();
    // The corner is the top-right third of the width by a quarter of the height, in area
    // coordinates.
    const wxRect corner(area.width - area.width / 3, 0, area.width / 3, area.height / 4);

    EXPECT_EQ(CountIn(PaintArea(false), corner, kBlue), 0) << "no key until it is shown";
    plot->SetShowKey(true);
    wxImage image = PaintArea(false);
    EXPECT_GT(CountIn(image, corner, kBlue), 10);
    EXPECT_EQ(CountIn(image, corner, kGreen), 0) << "a curve without a name is not in the key";
    int dark = 0;
    for (int y = corner.y; y <= corner.GetBottom(); ++y)
        for (int x = corner.x; x <= corner.GetRight(); ++x)
            dark += image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128 && image.GetBlue(x, y) < 128;
    EXPECT_GT(dark, 10) << "the name is written";

    // Making the named curve active must switch its key sample from blue to red.
    plot->SetActiveIndex(0, false);
    image = PaintArea(false);
    EXPECT_GT(CountIn(image, corner, kRed), 10) << "the key follows the active pen";
    EXPECT_EQ(CountIn(image, corner, kBlue), 0);
}

} // namespace
