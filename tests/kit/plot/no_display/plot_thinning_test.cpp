/*
 * Tests ThinCurve, which turns a data curve into polylines of pixel points for a view. The tests
 * check four behaviours. Short curves are mapped point by point, in order. A point with a
 * non-finite coordinate splits the line and is dropped. Very distant points are clamped to the
 * pixel limit. Long curves whose x only rises are cut to at most the lowest and the highest point
 * of each pixel column. Every case uses one shared view, so pixel values can be worked out by
 * hand.
 */
#include "kit/plot/plot_thinning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace
{

using Values = std::vector<double>;

// Chart (0, 0) to (100, 10) over 100 x 100 pixels: one pixel column a unit
// of x, ten pixels a unit of y.
const wxPlotView kView(wxRect2DDouble(0, 0, 100, 10), wxSize(100, 100));

// Wraps the x and y vectors in a wxPlotData, so each case can write its points inline.
wxPlotData Curve(const Values& x, const Values& y) { return wxPlotData(x, y); }

TEST(ThinCurve, FewPointsAreOnePolylineOfTheirPixelsInOrder)
{
    const wxPlotData curve = Curve({5, 2, 50.5, 99}, {1, 9, 5, 0.25});
    const std::vector<wxPlotPolyline> lines = ThinCurve(curve, kView);
    ASSERT_EQ(lines.size(), 1u);
    // Worked through kView: pixel x equals chart x, and pixel y is (10 - y) * 10. So y 1 gives 90,
    // y 9 gives 10, y 5 gives 50 and y 0.25 gives 97.5.
    const wxPlotPolyline expected = {{5, 90}, {2, 10}, {50.5, 50}, {99, 97.5}};
    ASSERT_EQ(lines[0].size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(lines[0][i].m_x, expected[i].m_x) << i;
        EXPECT_DOUBLE_EQ(lines[0][i].m_y, expected[i].m_y) << i;
    }
    // An empty curve gives no polylines at all, rather than one empty polyline.
    EXPECT_TRUE(ThinCurve(wxPlotData(), kView).empty());
}

TEST(ThinCurve, APointThatIsNotFiniteBreaksTheLineAndIsLeftOut)
{
    struct Case {
        Values x, y;
        std::vector<std::size_t> sizes; // of the polylines, in order
    } cases[] = {
        {{1, 2, 3, 4, 5}, {1, 1, NAN, 1, 1}, {2, 2}},
        {{1, 2, 3, 4, 5}, {1, INFINITY, 1, NAN, 1}, {1, 1, 1}}, // lone points: dots
        {{NAN, 2, 3, 4, 5}, {1, 1, 1, 1, NAN}, {3}},            // nothing empty at the ends
        {{1, 2, 3}, {NAN, NAN, NAN}, {}},
        {{1, -INFINITY, 3, 4}, {1, 1, 1, 1}, {1, 2}},
    };
    for (const Case& c : cases) {
        // Cases: a NaN in the middle splits five points into two pairs. An infinity and a NaN
        // leave three single points. Bad first and last points are dropped without leaving empty
        // lines at the ends. All-NaN y gives nothing, and a -infinity in x breaks the line just as
        // a bad y does.
        const std::vector<wxPlotPolyline> lines = ThinCurve(Curve(c.x, c.y), kView);
        std::vector<std::size_t> sizes;
        for (const wxPlotPolyline& l : lines)
            sizes.push_back(l.size());
        EXPECT_EQ(sizes, c.sizes);
        for (const wxPlotPolyline& l : lines)
            for (const wxPoint2DDouble& p : l)
                EXPECT_TRUE(std::isfinite(p.m_x) && std::isfinite(p.m_y));
    }
}

TEST(ThinCurve, FarPointsAreKeptWithinThePixelLimit)
{
    const double limit = wxPlotView::kPixelLimit;
    // Worked: x -1e12 maps far below -limit and is clamped, while its y 5 maps to 50. The y of
    // 1e15 gives (10 - 1e15) * 10, clamped to -limit. The point (1e300, -1e300) lands past +limit
    // on both axes.
    const std::vector<wxPlotPolyline> lines = ThinCurve(Curve({-1e12, 50, 1e300}, {5, 1e15, -1e300}), kView);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 3u);
    EXPECT_EQ(lines[0][0].m_x, -limit);
    EXPECT_EQ(lines[0][0].m_y, 50);
    EXPECT_EQ(lines[0][1].m_y, -limit);
    EXPECT_EQ(lines[0][2].m_x, limit);
    EXPECT_EQ(lines[0][2].m_y, limit);
}

// n points over x from 0 to 100 whose y swings over the whole height within
// every pixel column.
wxPlotData Wiggle(int n)
{
    // x = 100 i / n spreads the points evenly over the 100 columns, so 5000 points give 50 to a
    // column. y stays within 0.5 to 9.5, which is pixel rows 5 to 95.
    wxPlotData curve(n);
    for (int i = 0; i < n; ++i)
        curve.SetValue(i, 100.0 * i / n, 5 + 4.5 * std::sin(i * 1.7));
    return curve;
}

TEST(ThinCurve, ManyOrderedPointsKeepEachColumnsLowestAndHighest)
{
    const int n = 5000;
    const wxPlotData curve = Wiggle(n);
    const std::vector<wxPlotPolyline> lines = ThinCurve(curve, kView);
    ASSERT_EQ(lines.size(), 1u);
    const wxPlotPolyline& line = lines[0];
    // Two points per column over 100 columns is the most the thinned line may hold.
    EXPECT_LE(line.size(), 2u * 100);

    // Per column: the lowest and highest pixel y of the curve's points, and
    // of the points kept.
    struct Span {
        double top = INFINITY, bottom = -INFINITY;
        int kept = 0;
    };
    // Both maps key a column by the floor of its pixel x. "all" spans every point of the curve,
    // "kept" only the points that ThinCurve returned.
    std::map<long, Span> all, kept;
    for (int i = 0; i < n; ++i) {
        Span& s = all[static_cast<long>(std::floor(kView.ToPixelX(curve.GetXValue(i))))];
        s.top = std::min(s.top, kView.ToPixelY(curve.GetYValue(i)));
        s.bottom = std::max(s.bottom, kView.ToPixelY(curve.GetYValue(i)));
    }
    for (const wxPoint2DDouble& p : line) {
        Span& s = kept[static_cast<long>(std::floor(p.m_x))];
        s.top = std::min(s.top, p.m_y);
        s.bottom = std::max(s.bottom, p.m_y);
        ++s.kept;
    }
    ASSERT_EQ(kept.size(), all.size()) << "every column keeps a point";
    for (const auto& [column, s] : all) {
        // The kept extremes must be the very pixel values of the curve's own extremes, not a
        // nearby point's.
        EXPECT_NEAR(kept[column].top, s.top, 1e-9) << column;
        EXPECT_NEAR(kept[column].bottom, s.bottom, 1e-9) << column;
        EXPECT_LE(kept[column].kept, 2) << column;
    }
    // Non-decreasing x over the whole line means the columns are emitted left to right.
    for (std::size_t i = 1; i < line.size(); ++i)
        EXPECT_LE(line[i - 1].m_x, line[i].m_x) << "the columns come in order";
}

TEST(ThinCurve, TheTwoPointsOfAColumnComeInTheCurvesOrder)
{
    // Twelve points in column 7 (more than three per column over the whole
    // curve): the highest at index 2, the lowest at index 9, then the same
    // turned round.
    for (bool highFirst : {true, false}) {
        Values x, y;
        for (int i = 0; i < 400; ++i) {
            // After the first twelve, x runs from 10.4 up in steps of 0.2, five points a column.
            // This keeps the curve ordered and dense enough to be thinned.
            x.push_back(i < 12 ? 7.5 : 8 + i * 0.2);
            y.push_back(5);
        }
        y[2] = highFirst ? 9 : 1;
        y[9] = highFirst ? 1 : 9;
        const std::vector<wxPlotPolyline> lines = ThinCurve(Curve(x, y), kView);
        ASSERT_EQ(lines.size(), 1u);
        ASSERT_GE(lines[0].size(), 2u);
        // y 9 maps to pixel 10 and y 1 to pixel 90. Index 2 comes before index 9, so the first
        // kept point follows whichever extreme the curve reaches first.
        EXPECT_EQ(lines[0][0].m_y, highFirst ? 10 : 90);
        EXPECT_EQ(lines[0][1].m_y, highFirst ? 90 : 10);
    }
}

TEST(ThinCurve, OnlyOrderedCurvesOfMoreThanThreePointsAColumnAreThinned)
{
    struct Case {
        int n;
        bool reversed;
        bool thinned;
    } cases[] = {{300, false, false}, {301, false, true}, {5000, true, false}};
    for (const Case& c : cases) {
        wxPlotData curve = Wiggle(c.n);
        if (c.reversed)
            for (int i = 0; i < c.n; ++i)
                curve.SetXValue(i, 100.0 - 100.0 * i / c.n);
        const std::vector<wxPlotPolyline> lines = ThinCurve(curve, kView);
        ASSERT_EQ(lines.size(), 1u);
        // Thinning is detected only by the line holding fewer points than the curve.
        EXPECT_EQ(lines[0].size() < static_cast<std::size_t>(c.n), c.thinned) << c.n;
    }
}

} // namespace
