/*
 * Tests wxPlotView, which maps a chart rectangle onto a pixel area with chart y growing upwards.
 * The tests cover point conversion both ways and rectangles spanned by two pixels. They also cover
 * which rectangles can be shown, fitting bounds with a margin, zooms by zoom value, by factor and
 * about a point, pans, drags, the union of rectangles and pixel clamping. The zoom, pan and drag
 * calls are made on a const view and give a new view, which is checked through its rectangle.
 */
#include "kit/plot/plot_view.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// The absolute tolerance of 1e-12 suits only rectangles of modest size, such as those the tests
// below compare.
void ExpectRect(const wxRect2DDouble& r, const wxRect2DDouble& expected)
{
    EXPECT_NEAR(r.m_x, expected.m_x, 1e-12);
    EXPECT_NEAR(r.m_y, expected.m_y, 1e-12);
    EXPECT_NEAR(r.m_width, expected.m_width, 1e-12);
    EXPECT_NEAR(r.m_height, expected.m_height, 1e-12);
}

struct ViewCase {
    wxRect2DDouble rect;
    wxSize area;
};

// Views with unit, huge, tiny and very lopsided chart sizes, and pixel areas from a single pixel
// upwards.
const ViewCase kViews[] = {
    {{0, 0, 1, 1}, {640, 440}},
    {{-50, 1e6, 200, 3e6}, {301, 97}},
    {{1, -1e-3, 143, 2e-3}, {1, 1}},
    {{1e3, 5, 1e-2, 1e4}, {1280, 1024}},
};

TEST(PlotView, TheViewsCornersAreTheAreasCornersAndYGrowsUpwards)
{
    for (const ViewCase& c : kViews) {
        const wxPlotView v(c.rect, c.area);
        const wxRect2DDouble& r = c.rect;
        EXPECT_NEAR(v.ToPixelX(r.m_x), 0, 1e-6);
        EXPECT_NEAR(v.ToPixelX(r.m_x + r.m_width), c.area.x, 1e-6);
        // The chart's bottom edge r.m_y lands on the last pixel row, and its top edge on row 0.
        EXPECT_NEAR(v.ToPixelY(r.m_y), c.area.y, 1e-6);
        EXPECT_NEAR(v.ToPixelY(r.m_y + r.m_height), 0, 1e-6);
        // Tolerances scale with the chart size, because chart values here reach 1e6 while pixel
        // values stay small.
        EXPECT_NEAR(v.ToChartX(0), r.m_x, r.m_width * 1e-12);
        EXPECT_NEAR(v.ToChartY(0), r.m_y + r.m_height, r.m_height * 1e-12);
        // Zoom is pixels per chart unit, for example 640 / 1 for the first view.
        EXPECT_DOUBLE_EQ(v.GetZoomX(), c.area.x / r.m_width);
        EXPECT_DOUBLE_EQ(v.GetZoomY(), c.area.y / r.m_height);
    }
}

TEST(PlotView, ChartToPixelAndBackIsTheIdentityInsideAndOutsideTheView)
{
    for (const ViewCase& c : kViews) {
        const wxPlotView v(c.rect, c.area);
        const wxRect2DDouble& r = c.rect;
        // Fractions below 0 and above 1 put the point outside the view, where the mapping must
        // still invert.
        for (double fx : {-0.5, 0.0, 0.25, 0.999, 3.0})
            for (double fy : {-1.0, 0.1, 0.5, 1.0}) {
                const wxPoint2DDouble p(r.m_x + fx * r.m_width, r.m_y + fy * r.m_height);
                const wxPoint2DDouble back = v.ToChart(v.ToPixel(p));
                EXPECT_NEAR(back.m_x, p.m_x, r.m_width * 1e-9);
                EXPECT_NEAR(back.m_y, p.m_y, r.m_height * 1e-9);
                const wxPoint2DDouble px(fx * c.area.x, fy * c.area.y);
                const wxPoint2DDouble pxBack = v.ToPixel(v.ToChart(px));
                EXPECT_NEAR(pxBack.m_x, px.m_x, 1e-6);
                EXPECT_NEAR(pxBack.m_y, px.m_y, 1e-6);
            }
    }
}

TEST(PlotView, TwoPixelsSpanTheSameRectangleInEitherOrder)
{
    const wxPlotView v(wxRect2DDouble(0, 0, 100, 50), wxSize(200, 100));
    // Worked: at 2 pixels a unit each way, pixel x 20 and 100 give 10 and 50. Pixel y 30 and 60
    // give 50 - 15 = 35 and 50 - 30 = 20. That is x 10, width 40, y 20, height 15.
    const wxRect2DDouble expected(10, 20, 40, 15); // pixels (20, 30) and (100, 60)
    for (const wxRect2DDouble& r :
         {v.ToChart(wxPoint(20, 30), wxPoint(100, 60)), v.ToChart(wxPoint(100, 60), wxPoint(20, 30)),
          v.ToChart(wxPoint(20, 60), wxPoint(100, 30))})
        ExpectRect(r, expected);
}

TEST(PlotView, AnAreaBelowOnePixelCountsAsOne)
{
    // An area of 0 by -5 is raised to 1 by 1. So chart x 10 maps to pixel 1, and converting back
    // divides by no zero.
    const wxPlotView v(wxRect2DDouble(0, 0, 10, 10), wxSize(0, -5));
    EXPECT_EQ(v.GetAreaSize(), wxSize(1, 1));
    EXPECT_DOUBLE_EQ(v.ToPixelX(10), 1);
    EXPECT_TRUE(std::isfinite(v.ToChartY(3)));
}

TEST(PlotView, OnlyFiniteRectanglesThatThePixelsCanTellApartCanBeShown)
{
    struct Case {
        wxRect2DDouble rect;
        bool showable;
    } cases[] = {
        {{0, 0, 1, 1}, true},
        {{-1e6, 1e-9, 3e6, 1e-9}, true},
        {{1e9, 0, 1e-2, 1}, true},
        {{0, 0, 0, 1}, false},
        {{0, 0, 1, -1}, false},
        {{NAN, 0, 1, 1}, false},
        {{0, 0, INFINITY, 1}, false},
        {{0, 0, 1, 1e307}, false},
        {{-1.04e300, 0, 2.08e300, 1}, true}, // a series of +-1e300, fitted
        {{1e9, 0, 1e-9, 1}, false},          // narrower than the doubles can tell apart
    };
    // Cases: a zero or negative size, a NaN or infinite value and a height of 1e307 cannot be
    // shown. A width of 1e-9 at x 1e9 is narrower than the spacing of doubles there, about 1.2e-7,
    // so it cannot be shown either.
    for (const Case& c : cases)
        EXPECT_EQ(wxPlotView::IsShowable(c.rect), c.showable)
            << c.rect.m_x << " " << c.rect.m_y << " " << c.rect.m_width << " " << c.rect.m_height;
}

TEST(PlotView, AFitHoldsTheBoundsWithASmallMargin)
{
    struct Case {
        // Cases: the fit adds 2 % of the size on each side, so 9 wide becomes 9.36 starting at
        // 0.82. A single point gets 5 % of its value each way, 0.15 for x 3. A point at zero gets
        // half a unit. Negative bounds, meaning no curve, and bounds too wide to show both give
        // the unit square.
        wxRect2DDouble bounds, fitted;
    } cases[] = {
        {{1, -4, 9, 24}, {1 - 0.18, -4 - 0.48, 9 * 1.04, 24 * 1.04}},
        {{3, 7, 0, 0}, {3 - 0.15, 7 - 0.35, 0.3, 0.7}}, // one point: 5 % of its value each way
        {{0, 0, 0, 0}, {-0.5, -0.5, 1, 1}},             // at zero: half a unit each way
        {{0, 0, -1, -1}, {0, 0, 1, 1}},                 // no curve
        {{-1e300, 0, 2e300, 1}, {-1e300 - 2e300 * 0.02, -0.02, 2e300 * 1.04, 1.04}}, // +-1e300
        {{0, 0, 1e307, 1}, {0, 0, 1, 1}},                                            // too wide to show
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bounds.m_width);
        const wxRect2DDouble f = wxPlotView::Fitted(c.bounds);
        ExpectRect(f, c.fitted);
        // Every fit, including the fallbacks, must itself be showable.
        EXPECT_TRUE(wxPlotView::IsShowable(f));
    }
}

TEST(PlotView, AZoomIsPixelsPerUnitFromTheOriginAndZeroKeepsADirection)
{
    const wxPlotView v(wxRect2DDouble(-3, 5, 8, 2), wxSize(400, 300));
    // Zoomed takes pixels per unit on each axis and the new origin. Worked: 400 pixels at 2 a unit
    // gives a width of 200, and 300 pixels at 4 a unit gives 75, from (10, -3).
    const wxPlotView both = v.Zoomed(2, 4, 10, -3);
    EXPECT_EQ(both.GetRect(), wxRect2DDouble(10, -3, 200, 75));
    EXPECT_DOUBLE_EQ(both.GetZoomX(), 2);
    EXPECT_DOUBLE_EQ(both.GetZoomY(), 4);
    // A zoom of 0 on x keeps that axis's origin -3 and width 8, while y still takes the new origin
    // and height.
    EXPECT_EQ(v.Zoomed(0, 4, 10, -3).GetRect(), wxRect2DDouble(-3, -3, 8, 75));
    // A negative y zoom leaves y alone just as 0 does.
    EXPECT_EQ(v.Zoomed(2, -1, 10, -3).GetRect(), wxRect2DDouble(10, 5, 200, 2));
    EXPECT_EQ(v.Zoomed(0, 0, 10, -3).GetRect(), v.GetRect());
}

TEST(PlotView, FactorsZoomAboutTheCentre)
{
    const wxPlotView v(wxRect2DDouble(10, 20, 30, 40), wxSize(300, 200));
    for (double fx : {0.5, 1.0, 1.5, 4.0})
        for (double fy : {1 / 1.5, 1.0, 3.0}) {
            // ZoomedBy divides each size by its factor and keeps the centre (25, 40).
            const wxRect2DDouble r = v.ZoomedBy(fx, fy).GetRect();
            EXPECT_NEAR(r.m_width, 30 / fx, 1e-12);
            EXPECT_NEAR(r.m_height, 40 / fy, 1e-12);
            EXPECT_NEAR(r.m_x + r.m_width / 2, 25, 1e-12);
            EXPECT_NEAR(r.m_y + r.m_height / 2, 40, 1e-12);
        }
}

TEST(PlotView, AZoomAboutAPointKeepsItUnderTheSamePixel)
{
    const wxPlotView v(wxRect2DDouble(-1, -1, 12, 8), wxSize(480, 240));
    for (const wxPoint2DDouble& at : {wxPoint2DDouble(3, 3), wxPoint2DDouble(-1, 7), wxPoint2DDouble(20, -5)})
        for (double factor : {1.25, 1 / 1.25, 1.25 * 1.25 * 1.25}) {
            // The factor divides the size, and the point keeps its pixel even when it lies outside
            // the view, as (20, -5) does.
            const wxPlotView z = v.ZoomedAbout(at, factor);
            EXPECT_NEAR(z.GetRect().m_width, 12 / factor, 1e-12);
            EXPECT_NEAR(z.GetRect().m_height, 8 / factor, 1e-12);
            EXPECT_NEAR(z.ToPixelX(at.m_x), v.ToPixelX(at.m_x), 1e-9);
            EXPECT_NEAR(z.ToPixelY(at.m_y), v.ToPixelY(at.m_y), 1e-9);
        }
}

TEST(PlotView, PansMoveTheOriginOnly)
{
    const wxPlotView v(wxRect2DDouble(10, 20, 30, 40), wxSize(300, 200));
    // Pans are fractions of the size. -0.1 of width 30 moves x to 7, 0.1 of height 40 moves y to
    // 24, and 0.5 and -0.25 give 25 and 10.
    ExpectRect(v.PannedBy(-0.1, 0).GetRect(), wxRect2DDouble(7, 20, 30, 40));
    ExpectRect(v.PannedBy(0, 0.1).GetRect(), wxRect2DDouble(10, 24, 30, 40));
    ExpectRect(v.PannedBy(0.5, -0.25).GetRect(), wxRect2DDouble(25, 10, 30, 40));
    ExpectRect(v.WithOrigin(-1, 2).GetRect(), wxRect2DDouble(-1, 2, 30, 40));
}

TEST(PlotView, ADraggedChartFollowsTheMouse)
{
    const wxPlotView v(wxRect2DDouble(-1, -1, 12, 8), wxSize(480, 240));
    const wxPoint from(100, 50);
    const wxPoint2DDouble grabbed = v.ToChart(from);
    for (const wxPoint& d : {wxPoint(60, -30), wxPoint(-7, 0), wxPoint(0, 19)}) {
        // Pixels are 480 / 12 = 40 a unit across, so a 60 pixel drag to the right shifts the
        // rectangle 1.5 units left. The point grabbed then sits under the mouse's new pixel.
        const wxPlotView moved = v.DraggedBy(d.x, d.y);
        const wxPoint2DDouble now = moved.ToPixel(grabbed);
        EXPECT_NEAR(now.m_x, from.x + d.x, 1e-9);
        EXPECT_NEAR(now.m_y, from.y + d.y, 1e-9);
        EXPECT_EQ(moved.GetRect().m_width, 12);
        EXPECT_EQ(moved.GetRect().m_height, 8);
    }
}

TEST(PlotView, TheUnionHoldsBothRectangles)
{
    // Worked: x runs from 0 to 3 and y from -3 to 1, giving a height of 4.
    EXPECT_EQ(wxPlotView::Union({0, 0, 1, 1}, {2, -3, 1, 1}), wxRect2DDouble(0, -3, 3, 4));
    EXPECT_EQ(wxPlotView::Union({-5, 1, 20, 2}, {0, 0, 1, 1}), wxRect2DDouble(-5, 0, 20, 3));
}

TEST(PlotView, DrawnPixelsStayWithinTheLimit)
{
    const double limit = wxPlotView::kPixelLimit;
    // Values within plus or minus the limit pass unchanged, while larger ones and infinities are
    // clamped to the limit.
    EXPECT_EQ(wxPlotView::ClampPixel(12.5), 12.5);
    EXPECT_EQ(wxPlotView::ClampPixel(-limit), -limit);
    EXPECT_EQ(wxPlotView::ClampPixel(3e9), limit);
    EXPECT_EQ(wxPlotView::ClampPixel(-INFINITY), -limit);
}

} // namespace
