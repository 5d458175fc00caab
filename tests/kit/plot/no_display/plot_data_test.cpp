/*
 * Tests wxPlotData, a curve held as x and y vectors. When x is in order, its y lookup interpolates
 * between points; otherwise it takes the point with the nearest x. Construction keeps the points
 * as given and stops at the shorter vector. The bounding rectangle and the order flag must be
 * refreshed by every change to a point. Further tests cover selection by index and by rectangle,
 * appending, and a clone keeping its own points, name and pens.
 */
#include "kit/plot/plot_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{

using Values = std::vector<double>;

TEST(PlotData, GetYInterpolatesOrderedPointsAndTakesTheNearestOfUnorderedOnes)
{
    // At 3.5, on the segment from (2, 20) to (4, 0), y falls 10 per unit, giving 20 - 1.5*10 = 5.
    // At 6, between (2, 1) and (10, 9), it gives 1 + 4 = 5. Outside the x range the end y is held.
    // For unordered points, 6 is nearest to 5 and gives 50, and 2 is nearest to 0 and gives 0, not
    // a blend.
    struct Case {
        const char* what;
        Values x, y;
        double at, expected;
    } cases[] = {
        {"between", {0, 2, 4}, {10, 20, 0}, 1, 15},
        {"second segment", {0, 2, 4}, {10, 20, 0}, 3.5, 5},
        {"on a point", {0, 2, 4}, {10, 20, 0}, 2, 20},
        {"left of the first", {0, 2, 4}, {10, 20, 0}, -7, 10},
        {"right of the last", {0, 2, 4}, {10, 20, 0}, 99, 0},
        {"uneven steps", {1, 2, 10}, {0, 1, 9}, 6, 5},
        {"repeated x: the later y", {0, 1, 1, 2}, {0, 5, 7, 7}, 1, 7},
        {"one point", {3}, {8}, -100, 8},
        {"unordered: the nearest x", {5, 0, 9}, {50, 0, 90}, 6, 50},
        {"unordered: no interpolation", {5, 0, 9}, {50, 0, 90}, 2, 0},
        {"unordered: outside", {5, 0, 9}, {50, 0, 90}, 20, 90},
    };
    for (const Case& c : cases) {
        const wxPlotData d(c.x, c.y);
        EXPECT_DOUBLE_EQ(d.GetY(c.at), c.expected) << c.what;
    }
    // A curve without points has no y anywhere and returns NaN.
    EXPECT_TRUE(std::isnan(wxPlotData().GetY(0))) << "no point: no value";
}

TEST(PlotData, PointsAreKeptAsGivenAndTheShorterVectorDecides)
{
    const Values x{3, 1, 2}, y{30, 10, 20, 40};
    const wxPlotData d(x, y);
    // x has three values, so y's 40 is dropped. The x values 3, 1, 2 are not in order.
    EXPECT_EQ(d.GetCount(), 3);
    EXPECT_EQ(d.GetXData(), x);
    EXPECT_EQ(d.GetYData(), (Values{30, 10, 20}));
    EXPECT_FALSE(d.IsXOrdered());
    EXPECT_EQ(d.GetPoint(1), wxPoint2DDouble(1, 10));

    // A count alone gives that many points at 0. Create(0) fails and leaves the curve not Ok, with
    // no points.
    wxPlotData z(4);
    EXPECT_EQ(z.GetXData(), Values(4, 0.0));
    EXPECT_TRUE(z.Ok());
    EXPECT_FALSE(z.Create(0));
    EXPECT_FALSE(z.Ok());
    EXPECT_EQ(z.GetCount(), 0);
}

TEST(PlotData, AppendPointAddsAnUnselectedPointAtTheEnd)
{
    wxPlotData d(Values{1, 2}, Values{5, 6});
    d.SelectPoint(1, true);
    // The appended point starts unselected, and point 1's selection is kept.
    d.AppendPoint(7, -3);
    EXPECT_EQ(d.GetXData(), (Values{1, 2, 7}));
    EXPECT_EQ(d.GetYData(), (Values{5, 6, -3}));
    EXPECT_TRUE(d.IsSelected(1));
    EXPECT_FALSE(d.IsSelected(2));
    // Between (2, 6) and (7, -3), y falls 1.8 per unit, so at 4.5 it is 6 - 2.5*1.8 = 1.5.
    EXPECT_DOUBLE_EQ(d.GetY(4.5), 1.5) << "the new point takes part in the interpolation";

    wxPlotData empty;
    empty.AppendPoint(2, 4);
    EXPECT_TRUE(empty.Ok());
    // A single point gives a rectangle of zero size at that point.
    EXPECT_EQ(empty.GetBoundingRect(), wxRect2DDouble(2, 4, 0, 0));
}

TEST(PlotData, EveryChangeOfAPointRecomputesTheBoundsAndTheOrder)
{
    // Each change is made after the bounds and the order were read once, so
    // that a cache that is not cleared shows.
    struct Case {
        const char* what;
        void (*change)(wxPlotData&);
        // A rectangle is x min, y min, width, height. SetXValue(0, 5) makes x {5, 2, 3}, so x runs
        // 2 to 5 and the order is lost. A NaN y drops its point from the bounds, leaving x 1 to 2
        // and y 10 to 20. Create(2) gives two points at 0, and equal x counts as ordered.
        wxRect2DDouble bounds;
        bool ordered;
    } cases[] = {
        {"SetXValue", [](wxPlotData& d) { d.SetXValue(0, 5); }, {2, 10, 3, 20}, false},
        {"SetYValue", [](wxPlotData& d) { d.SetYValue(2, -10); }, {1, -10, 2, 30}, true},
        {"SetValue", [](wxPlotData& d) { d.SetValue(1, 0.5, 50); }, {0.5, 10, 2.5, 40}, false},
        {"AppendPoint", [](wxPlotData& d) { d.AppendPoint(9, 0); }, {1, 0, 8, 30}, true},
        {"AppendPoint before", [](wxPlotData& d) { d.AppendPoint(0, 15); }, {0, 10, 3, 20}, false},
        {"a point not finite", [](wxPlotData& d) { d.SetYValue(2, NAN); }, {1, 10, 1, 10}, true},
        {"Create", [](wxPlotData& d) { d.Create(2); }, {0, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        wxPlotData d(Values{1, 2, 3}, Values{10, 20, 30});
        // Reading both values here fills any cache before the change.
        ASSERT_EQ(d.GetBoundingRect(), wxRect2DDouble(1, 10, 2, 20));
        ASSERT_TRUE(d.IsXOrdered());
        c.change(d);
        EXPECT_EQ(d.GetBoundingRect(), c.bounds) << c.what;
        EXPECT_TRUE(d.HasBoundingRect()) << c.what;
        EXPECT_EQ(d.IsXOrdered(), c.ordered) << c.what;
    }
}

TEST(PlotData, WithoutAFinitePointThereAreNoBounds)
{
    wxPlotData empty;
    EXPECT_FALSE(empty.HasBoundingRect());
    // Each point has a NaN in one coordinate, so neither is finite until point 0 gets y = 4.
    wxPlotData missing(Values{1, NAN}, Values{NAN, 2});
    EXPECT_FALSE(missing.HasBoundingRect());
    missing.SetYValue(0, 4);
    EXPECT_TRUE(missing.HasBoundingRect());
    EXPECT_EQ(missing.GetBoundingRect(), wxRect2DDouble(1, 4, 0, 0));
}

TEST(PlotData, SelectRectIncludesItsEdgesAndReportsAChange)
{
    wxPlotData d(Values{0, 1, 2, 3}, Values{0, 1, 2, 3});
    // Edges count: the box covers x and y from 1 to 2, taking in points 1 and 2.
    const wxRect2DDouble r(1, 1, 1, 1); // edges through points 1 and 2
    EXPECT_TRUE(d.SelectRect(r, true));
    EXPECT_EQ(d.GetSelectedCount(), 2);
    EXPECT_TRUE(d.IsSelected(1));
    EXPECT_TRUE(d.IsSelected(2));
    // SelectRect returns whether any point's selection changed.
    EXPECT_FALSE(d.SelectRect(r, true)) << "nothing changed the second time";
    // Deselecting x and y up to 1.5 clears point 1 and leaves point 2, so one stays selected.
    EXPECT_TRUE(d.SelectRect(wxRect2DDouble(0, 0, 1.5, 1.5), false));
    EXPECT_EQ(d.GetSelectedCount(), 1);
    // Indices outside the curve read as not selected.
    EXPECT_FALSE(d.IsSelected(-1));
    EXPECT_FALSE(d.IsSelected(4));
    d.SelectPoint(7, true); // outside: ignored
    d.ClearSelection();
    EXPECT_EQ(d.GetSelectedCount(), 0);
}

TEST(PlotData, ACloneIsIndependentOfItsOriginal)
{
    wxPlotData d(Values{1, 2}, Values{3, 4});
    d.SetName("a");
    d.SetPens(wxGenericPen(*wxRED, 2));
    std::unique_ptr<wxPlotCurve> copy(d.Clone());
    // Changing the original after cloning must leave the copy's points and bounds as they were.
    d.SetValue(0, 100, 100);
    ASSERT_NE(copy->AsData(), nullptr);
    EXPECT_EQ(copy->AsData()->GetXData(), (Values{1, 2}));
    EXPECT_EQ(copy->GetBoundingRect(), wxRect2DDouble(1, 3, 1, 1));
    EXPECT_EQ(copy->GetName(), "a");
    // The pen given to SetPens is also the selected pen.
    EXPECT_EQ(copy->GetPen(wxPLOTPEN_SELECTED), wxGenericPen(*wxRED, 2));
}

} // namespace
