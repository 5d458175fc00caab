/*
 * Tests how a wxPlotCtrl chooses and changes its view: fitting it to curves, converting between
 * chart and pixel coordinates, zooming in pixels per unit, refusing views it cannot show, and
 * panning by keys and scroll bars. Calls with a true or default notify argument must report
 * "view-changing" then "view-changed", a veto of the first must leave the view as it was, and
 * calls passed false record nothing. Other tests check that tick labels never overlap at any size
 * and switch to exponents as set. Two fixture-free tests build their own frame and sizer to check
 * layout in small windows.
 */
#include "tests/kit/plot/chart_fixture.h"

#include <wx/scrolbar.h>
#include <wx/sizer.h>

#include <cmath>
#include <string>

namespace
{

using Names = std::vector<std::string>;

bool Contains(const wxRect2DDouble& outer, const wxRect2DDouble& inner)
{
    // All edges are inclusive, so a view that exactly matches the bounds counts as containing
    // them.
    return outer.m_x <= inner.m_x && outer.m_y <= inner.m_y &&
           outer.m_x + outer.m_width >= inner.m_x + inner.m_width &&
           outer.m_y + outer.m_height >= inner.m_y + inner.m_height;
}

TEST_F(ChartTest, FitSpansTheBoundsOfAllCurvesWithoutAnEvent)
{
    auto* a = Line(10, -5, 1); // x 1..10, y -4..5
    auto* b = new wxPlotData(3);
    b->SetValue(0, 4, 20);
    b->SetValue(1, 5, NAN); // not finite: left out of the bounds
    b->SetValue(2, 6, -1);
    plot->AddCurve(a, false, false);
    plot->AddCurve(b, false, false);
    // The steep function must not widen the fitted bounds: its y spread would dwarf the data.
    plot->AddCurve(new wxPlotFunction([](double x) { return 1e9 * x; }), false, false);
    // The view is first moved far from the curves so the fit has something to change.
    ASSERT_TRUE(plot->SetViewRect(wxRect2DDouble(100, 100, 1, 1), false));

    ASSERT_TRUE(plot->SetZoom(0, 0, 0, 0, false));
    EXPECT_TRUE(recorder.events.empty());
    // x spans 1..10 from a; y spans -4 (from a) up to 20 (from b), giving height 24 and centre
    // (5.5, 8).
    const wxRect2DDouble bounds(1, -4, 9, 24);
    const wxRect2DDouble view = plot->GetViewRect();
    EXPECT_TRUE(Contains(view, bounds))
        << view.m_x << " " << view.m_y << " " << view.m_width << " " << view.m_height;
    // Only a small margin around the curves.
    EXPECT_LT(view.m_width, bounds.m_width * 1.1);
    EXPECT_LT(view.m_height, bounds.m_height * 1.1);
    EXPECT_NEAR(view.m_x + view.m_width / 2, 5.5, 1e-9);
    EXPECT_NEAR(view.m_y + view.m_height / 2, 8, 1e-9);
}

TEST_F(ChartTest, FitOfFlatOrMissingCurvesStillGivesAView)
{
    struct Case {
        std::vector<double> x, y;
    } cases[] = {{{}, {}}, {{3}, {7}}, {{1, 2, 3}, {5, 5, 5}}, {{0, 0}, {0, 0}}, {{NAN}, {NAN}}};
    for (const Case& c : cases) {
        plot->DeleteCurve(-1, false);
        plot->AddCurve(new wxPlotData(c.x, c.y), false, false);
        ASSERT_TRUE(plot->SetZoom(0, 0, 0, 0, false));
        const wxRect2DDouble v = plot->GetViewRect();
        EXPECT_GT(v.m_width, 0);
        EXPECT_GT(v.m_height, 0);
        for (std::size_t i = 0; i < c.x.size(); ++i)
            if (std::isfinite(c.x[i])) {
                EXPECT_TRUE(v.Contains(wxPoint2DDouble(c.x[i], c.y[i])));
            }
    }
}

TEST_F(ChartTest, AddedCurvesRefitTheViewUntilTheUserZooms)
{
    // Added with the default arguments, curves make the view refit itself.
    plot->AddCurve(Line(10, 0, 1));
    plot->AddCurve(Line(100, 0, 1));
    EXPECT_GE(plot->GetViewRect().m_x + plot->GetViewRect().m_width, 100);

    // A view set with the default arguments counts as the user's zoom and stops later refits.
    plot->SetViewRect(wxRect2DDouble(2, 2, 3, 3));
    plot->AddCurve(Line(1000, 0, 1));
    EXPECT_EQ(plot->GetViewRect(), wxRect2DDouble(2, 2, 3, 3));

    plot->SetZoom(0, 0, 0, 0, false); // fitting again resumes the refits
    plot->AddCurve(Line(5000, 0, 1));
    EXPECT_GE(plot->GetViewRect().m_x + plot->GetViewRect().m_width, 5000);
}

TEST_F(ChartTest, ChartAndPixelCoordinatesConvertBothWays)
{
    // The views cover the unit square, a large offset with tall height, and a tiny height, to test
    // precision in the conversions.
    const wxRect2DDouble views[] = {{0, 0, 1, 1}, {-50, 1e6, 200, 3e6}, {1, -1e-3, 143, 2e-3}};
    for (const wxRect2DDouble& v : views) {
        ASSERT_TRUE(plot->SetViewRect(v, false));
        // The margins follow the tick labels, so the area's size goes with the view.
        const wxRect area = plot->GetPlotAreaRect();
        ASSERT_GT(area.width, 100);
        ASSERT_GT(area.height, 100);
        // The view's corners are the area's corners; y grows upwards.
        EXPECT_NEAR(plot->GetClientCoordFromPlotX(v.m_x), 0, 1e-6);
        EXPECT_NEAR(plot->GetClientCoordFromPlotX(v.m_x + v.m_width), area.width, 1e-6);
        EXPECT_NEAR(plot->GetClientCoordFromPlotY(v.m_y), area.height, 1e-6);
        EXPECT_NEAR(plot->GetClientCoordFromPlotY(v.m_y + v.m_height), 0, 1e-6);
        // Fractions outside 0..1 check that points beyond the view convert too. The tolerance
        // scales with the view's size.
        for (double fx : {-0.5, 0.0, 0.25, 0.999, 3.0})
            for (double fy : {-1.0, 0.1, 0.5, 1.0}) {
                const wxPoint2DDouble p(v.m_x + fx * v.m_width, v.m_y + fy * v.m_height);
                const wxPoint2DDouble back = plot->GetPlotCoordFromClient(plot->GetClientCoordFromPlot(p));
                EXPECT_NEAR(back.m_x, p.m_x, v.m_width * 1e-12);
                EXPECT_NEAR(back.m_y, p.m_y, v.m_height * 1e-12);
                const wxPoint2DDouble px(fx * area.width, fy * area.height);
                const wxPoint2DDouble pxBack = plot->GetClientCoordFromPlot(plot->GetPlotCoordFromClient(px));
                EXPECT_NEAR(pxBack.m_x, px.m_x, 1e-6);
                EXPECT_NEAR(pxBack.m_y, px.m_y, 1e-6);
            }
    }
}

TEST_F(ChartTest, AZoomIsPixelsPerUnitFromTheOrigin)
{
    // The arguments are pixels per unit in x and y and then the view's origin. Width 2 px/unit
    // over the area gives area.width / 2 units.
    ASSERT_TRUE(plot->SetZoom(2, 4, 10, -3, false));
    const wxRect area = plot->GetPlotAreaRect();
    const wxRect2DDouble v = plot->GetViewRect();
    EXPECT_DOUBLE_EQ(v.m_x, 10);
    EXPECT_DOUBLE_EQ(v.m_y, -3);
    EXPECT_DOUBLE_EQ(v.m_width, area.width / 2.0);
    EXPECT_DOUBLE_EQ(v.m_height, area.height / 4.0);
    EXPECT_DOUBLE_EQ(plot->GetZoomX(), 2);
    EXPECT_DOUBLE_EQ(plot->GetZoomY(), 4);
}

TEST_F(ChartTest, AZoomIsReportedOnlyOnceItsViewIsFinal)
{
    // From narrow tick labels to wide ones: the margin grows and the area
    // shrinks, so the view's size must follow to keep the zoom.
    plot->SetViewRect(wxRect2DDouble(0, 0, 1, 1), false);
    const wxRect before = plot->GetPlotAreaRect();
    wxRect2DDouble seen;
    double zoomXSeen = 0, zoomYSeen = 0;
    frame->Bind(wxEVT_PLOTCTRL_VIEW_CHANGED, [&](wxPlotCtrlEvent& e) {
        seen = plot->GetViewRect();
        zoomXSeen = plot->GetZoomX();
        zoomYSeen = plot->GetZoomY();
        e.Skip();
    });
    // A y origin near -1.2e8 with 0.001 pixels per unit gives long tick labels. The handler must
    // see the view after the margin has grown, with the zoom still exactly as asked.
    ASSERT_TRUE(plot->SetZoom(2, 0.001, -3, -123456789.5));
    ASSERT_NE(plot->GetPlotAreaRect().GetSize(), before.GetSize()) << "the case needs a change of margin";
    EXPECT_EQ(recorder.Names(), (Names{"view-changing", "view-changed"}));
    EXPECT_EQ(seen, plot->GetViewRect());
    EXPECT_DOUBLE_EQ(zoomXSeen, 2);
    EXPECT_DOUBLE_EQ(zoomYSeen, 0.001);
    // The view events carry the view's new origin in x and y.
    EXPECT_EQ(recorder.events.back().x, -3);
    EXPECT_EQ(recorder.events.back().y, -123456789.5);
}

TEST_F(ChartTest, AChangeOfViewSendsChangingThenChangedWithTheNewOrigin)
{
    wxRect2DDouble seenDuringChanging;
    frame->Bind(wxEVT_PLOTCTRL_VIEW_CHANGING, [&](wxPlotCtrlEvent& e) {
        // During "view-changing" the control still holds the old view.
        seenDuringChanging = plot->GetViewRect();
        e.Skip();
    });
    plot->SetViewRect(wxRect2DDouble(0, 0, 10, 10), false);
    ASSERT_TRUE(plot->SetViewRect(wxRect2DDouble(3, 4, 5, 6)));
    ASSERT_EQ(recorder.Names(), (Names{"view-changing", "view-changed"}));
    EXPECT_EQ(seenDuringChanging, wxRect2DDouble(0, 0, 10, 10));
    for (const RecordedEvent& e : recorder.events) {
        EXPECT_EQ(e.x, 3);
        EXPECT_EQ(e.y, 4);
    }
    // Vetoing "view-changing" must make SetViewRect return false and keep the view.
    recorder.vetoName = "view-changing";
    EXPECT_FALSE(plot->SetViewRect(wxRect2DDouble(7, 7, 1, 1)));
    EXPECT_EQ(plot->GetViewRect(), wxRect2DDouble(3, 4, 5, 6));
}

TEST_F(ChartTest, AViewThatCannotBeShownIsRefusedWithAnError)
{
    plot->SetViewRect(wxRect2DDouble(0, 0, 10, 10), false);
    // The cases are zero width, negative height, NaN origin, infinite width, and a width of 1e-9
    // at x = 1e9. Near 1e9 adjacent doubles are about 1.2e-7 apart, so that view's two edges are
    // the same number.
    const wxRect2DDouble bad[] = {{0, 0, 0, 1},
                                  {0, 0, 1, -1},
                                  {NAN, 0, 1, 1},
                                  {0, 0, INFINITY, 1},
                                  {1e9, 0, 1e-9, 1}}; // narrower than the doubles can tell apart
    for (const wxRect2DDouble& v : bad) {
        recorder.events.clear();
        EXPECT_FALSE(plot->SetViewRect(v));
        // Each refusal sends exactly one "error" event and no view events.
        EXPECT_EQ(recorder.Names(), (Names{"error"}));
        EXPECT_EQ(plot->GetViewRect(), wxRect2DDouble(0, 0, 10, 10));
    }
}

TEST_F(ChartTest, ZoomKeysScaleTheViewAboutItsCentre)
{
    struct Case {
        int key;
        double widthFactor, heightFactor; // new size / old size
    } cases[] = {
        {'q', 1.5, 1 / 1.5}, {'w', 1, 1 / 1.5},   {'e', 1 / 1.5, 1 / 1.5},
        {'a', 1.5, 1},       {'d', 1 / 1.5, 1},   {'z', 1.5, 1.5},
        {'x', 1, 1.5},       {'c', 1 / 1.5, 1.5}, {'E', 1 / 1.5, 1 / 1.5},
    };
    for (const Case& c : cases) {
        plot->SetViewRect(wxRect2DDouble(10, 20, 30, 40), false);
        recorder.events.clear();
        Char(c.key);
        const wxRect2DDouble v = plot->GetViewRect();
        EXPECT_NEAR(v.m_width, 30 * c.widthFactor, 1e-9) << char(c.key);
        EXPECT_NEAR(v.m_height, 40 * c.heightFactor, 1e-9) << char(c.key);
        // The centre of (10, 20, 30, 40) is (25, 40), and it must stay fixed while the size
        // changes.
        EXPECT_NEAR(v.m_x + v.m_width / 2, 25, 1e-9) << char(c.key);
        EXPECT_NEAR(v.m_y + v.m_height / 2, 40, 1e-9) << char(c.key);
        EXPECT_EQ(recorder.Names(), (Names{"view-changing", "view-changed"})) << char(c.key);
    }
}

TEST_F(ChartTest, TheSKeyFitsWithViewEvents)
{
    plot->AddCurve(Line(10, 0, 1), false, false);
    // The view right after adding the first curve is taken as the fitted one that 's' must give
    // back.
    const wxRect2DDouble fitted = plot->GetViewRect();
    plot->SetViewRect(wxRect2DDouble(50, 50, 1, 1), false);
    Char('s');
    EXPECT_EQ(plot->GetViewRect(), fitted);
    EXPECT_EQ(recorder.Names(), (Names{"view-changing", "view-changed"}));
}

TEST_F(ChartTest, ArrowKeysPanByATenthOfTheView)
{
    struct Case {
        int key;
        double dx, dy;
    } cases[] = {{WXK_LEFT, -3, 0}, {WXK_RIGHT, 3, 0}, {WXK_UP, 0, 4}, {WXK_DOWN, 0, -4}};
    for (const Case& c : cases) {
        plot->SetViewRect(wxRect2DDouble(10, 20, 30, 40), false);
        recorder.events.clear();
        KeyDown(c.key);
        const wxRect2DDouble v = plot->GetViewRect();
        EXPECT_NEAR(v.m_x, 10 + c.dx, 1e-9);
        EXPECT_NEAR(v.m_y, 20 + c.dy, 1e-9);
        EXPECT_EQ(v.m_width, 30);
        EXPECT_EQ(recorder.Names(), (Names{"view-changing", "view-changed"}));
    }
}

TEST_F(ChartTest, TheScrollBarsPanTheView)
{
    plot->AddCurve(Line(100, 0, 1), false, false); // fitted: about 1..100
    plot->SetViewRect(wxRect2DDouble(1, 1, 10, 10), false);
    wxScrollBar* horizontal = nullptr;
    // The control's own scroll bars are found among its children by orientation.
    for (wxWindow* child : plot->GetChildren())
        if (auto* sb = dynamic_cast<wxScrollBar*>(child))
            if (!sb->IsVertical())
                horizontal = sb;
    ASSERT_NE(horizontal, nullptr);
    // A 10-unit view over curves spanning about 100 must give a thumb under a fifth of the range.
    EXPECT_LT(horizontal->GetThumbSize(), horizontal->GetRange() / 5) << "the view is a tenth of the curves";

    const int pos = horizontal->GetRange() / 2;
    horizontal->SetThumbPosition(pos);
    // A thumb release is sent by hand, as the toolkit would send after a drag.
    wxScrollEvent event(wxEVT_SCROLL_THUMBRELEASE, horizontal->GetId(), pos, wxHORIZONTAL);
    event.SetEventObject(horizontal);
    horizontal->GetEventHandler()->ProcessEvent(event);

    const wxRect2DDouble v = plot->GetViewRect();
    // Half the range over about 1..100 should put the view's left edge in the middle part. Only x
    // moves, while width and y stay as set.
    EXPECT_GT(v.m_x, 30);
    EXPECT_LT(v.m_x, 70);
    EXPECT_EQ(v.m_width, 10);
    EXPECT_EQ(v.m_y, 1);
    EXPECT_EQ(recorder.Names(), (Names{"view-changing", "view-changed"}));
}

TEST_F(ChartTest, TheVerticalScrollBarPansTheViewUpAndDown)
{
    plot->AddCurve(Line(100, 0, 1), false, false); // fitted: about 1..100 in both directions
    plot->SetViewRect(wxRect2DDouble(1, 1, 10, 10), false);
    wxScrollBar* vertical = nullptr;
    for (wxWindow* child : plot->GetChildren())
        if (auto* sb = dynamic_cast<wxScrollBar*>(child))
            if (sb->IsVertical())
                vertical = sb;
    ASSERT_NE(vertical, nullptr);
    const int range = vertical->GetRange(), thumb = vertical->GetThumbSize();
    EXPECT_LT(thumb, range / 5) << "the view is a tenth of the curves";
    // The vertical bar runs top to bottom while chart y grows upward, so a view at y 1 has its
    // thumb in the lower half.
    EXPECT_GT(vertical->GetThumbPosition(), range / 2) << "a low view has its thumb near the bottom";

    auto scrollTo = [&](int pos) {
        recorder.events.clear();
        vertical->SetThumbPosition(pos);
        wxScrollEvent event(wxEVT_SCROLL_THUMBRELEASE, vertical->GetId(), pos, wxVERTICAL);
        event.SetEventObject(vertical);
        vertical->GetEventHandler()->ProcessEvent(event);
        const wxRect2DDouble v = plot->GetViewRect();
        EXPECT_EQ(v.m_x, 1) << pos;
        EXPECT_EQ(v.m_width, 10) << pos;
        EXPECT_EQ(v.m_height, 10) << pos;
        EXPECT_EQ(recorder.Names(), (Names{"view-changing", "view-changed"})) << pos;
        return v;
    };
    // The top of the bar shows the top of the curves, the bottom their bottom.
    EXPECT_GT(scrollTo(0).m_y + 10, 100);
    EXPECT_LT(scrollTo(range - thumb).m_y, 1);
    const wxRect2DDouble middle = scrollTo(range / 2);
    EXPECT_GT(middle.m_y, 30);
    EXPECT_LT(middle.m_y, 60);
}

// Tick labels as the control lays them out, against the text extents of
// its own font.
void ExpectNoOverlap(wxPlotCtrl* plot, const std::string& what)
{
    // x labels do not touch if their tick spacing exceeds half the sum of their widths, assuming
    // each is centred on its tick. y labels need more than one text height between ticks, and a -
    // b is positive because pixel y falls as chart y rises.
    const wxRect area = plot->GetPlotAreaRect();
    const wxPlotTicks& xt = plot->GetXTicks();
    for (std::size_t i = 1; i < xt.values.size(); ++i) {
        const double a = plot->GetClientCoordFromPlotX(xt.values[i - 1]);
        const double b = plot->GetClientCoordFromPlotX(xt.values[i]);
        const int wa = plot->GetTextExtent(wxString::FromUTF8(xt.labels[i - 1])).x;
        const int wb = plot->GetTextExtent(wxString::FromUTF8(xt.labels[i])).x;
        EXPECT_GT(b - a, (wa + wb) / 2.0)
            << what << ": x labels " << xt.labels[i - 1] << " and " << xt.labels[i] << " over " << area.width;
    }
    const wxPlotTicks& yt = plot->GetYTicks();
    const int h = plot->GetTextExtent("0").y;
    for (std::size_t i = 1; i < yt.values.size(); ++i) {
        const double a = plot->GetClientCoordFromPlotY(yt.values[i - 1]);
        const double b = plot->GetClientCoordFromPlotY(yt.values[i]);
        EXPECT_GT(a - b, h) << what << ": y labels " << yt.labels[i - 1] << " and " << yt.labels[i]
                            << " over " << area.height;
    }
}

TEST_F(ChartTest, TickLabelsNeverOverlapAtAnyWindowSize)
{
    const wxRect2DDouble views[] = {
        {1, 104, 143, 518}, {-2.5e7, -1e-3, 5e7, 2e-3}, {0.1, 99.999, 0.05, 0.003}};
    for (const wxRect2DDouble& v : views) {
        ASSERT_TRUE(plot->SetViewRect(v, false));
        // Widths go 20..200 in steps of 30, then 370 to 1390 in steps of 170. Each is paired with
        // five heights, from tiny to large.
        for (int w = 20; w <= 1400; w += w < 200 ? 30 : 170)
            for (int h : {20, 60, 150, 420, 900}) {
                plot->SetSize(w, h);
                ExpectNoOverlap(plot, std::to_string(w) + "x" + std::to_string(h));
            }
    }
}

TEST_F(ChartTest, TickLabelsUseExponentsFromTheMinimumMagnitude)
{
    // With a minimum of 1e6, y values up to 3e6 use exponents while x up to 150 does not.
    plot->SetMinExpValue(1000000);
    plot->SetViewRect(wxRect2DDouble(0, 0, 150, 3e6), false);
    EXPECT_FALSE(plot->GetXTicks().exponent);
    EXPECT_TRUE(plot->GetYTicks().exponent);
    bool sawExponent = false;
    for (const std::string& l : plot->GetYTicks().labels)
        sawExponent = sawExponent || l.find('e') != std::string::npos;
    EXPECT_TRUE(sawExponent);

    plot->SetMinExpValue(1e9);
    // Raising the minimum must take effect without setting a new view.
    EXPECT_FALSE(plot->GetYTicks().exponent) << "the labels follow a new minimum at once";
}

} // namespace

namespace
{

TEST(ChartSizeTest, ADefaultSizedChartFollowsItsSizerDownToSmallWindows)
{
    // This test builds its own frame rather than using the fixture, so its chart is created with
    // the default size.
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "small", wxPoint(0, 0), wxSize(900, 600));
    wxPlotCtrl* plot = new wxPlotCtrl(frame, wxID_ANY);
    EXPECT_EQ(plot->GetMinSize(), wxDefaultSize) << "no minimum that would stop a sizer";
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(plot, 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->Show();
    // Each size is applied and laid out, then events are yielded so the plot's size is final
    // before it is checked.
    for (const wxSize& client : {wxSize(800, 500), wxSize(240, 120), wxSize(90, 60)}) {
        frame->SetClientSize(client);
        frame->Layout();
        wx_test::Yield();
        EXPECT_EQ(plot->GetSize(), frame->GetClientSize());
        const wxRect area = plot->GetPlotArea()->GetRect();
        // Even at 90 by 60 the plot area must stay within the plot's client width.
        EXPECT_GE(area.x, 0);
        EXPECT_LE(area.GetRight(), plot->GetClientSize().x);
    }
    frame->Destroy();
    wx_test::Yield();
}

// A chart squeezed below the room its scroll bars need (a divider dragged
// far) keeps only the bars it has room for: GTK warns of a bar given less
// than its least length, which the test environment fails.
TEST(ChartSizeTest, AChartTooSmallForItsScrollBarsLeavesThemOut)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "squeezed", wxPoint(0, 0), wxSize(700, 400));
    wxPlotCtrl* plot = new wxPlotCtrl(frame, wxID_ANY);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(plot, 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->Show();
    // Index 0 holds the horizontal bar and index 1 the vertical one.
    wxScrollBar* bars[2] = {};
    for (wxWindow* child : plot->GetChildren())
        if (auto* bar = dynamic_cast<wxScrollBar*>(child))
            bars[bar->IsVertical() ? 1 : 0] = bar;
    ASSERT_TRUE(bars[0] && bars[1]);
    // The sizes shrink the height step by step, then the width, then return to full size, so bars
    // must be hidden and then shown again.
    for (const wxSize& size : {wxSize(700, 300), wxSize(700, 90), wxSize(700, 60), wxSize(700, 30),
                               wxSize(60, 300), wxSize(700, 300)}) {
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        ASSERT_TRUE(wx_test::Resize(frame, size));
        frame->Layout();
        wx_test::Yield();
        for (const wxScrollBar* bar : bars) {
            const int length = bar->IsVertical() ? bar->GetSize().y : bar->GetSize().x;
            const int least = bar->IsVertical() ? bar->GetBestSize().y : bar->GetBestSize().x;
            // A hidden bar may be any size, but a shown one must be at least as long as its best
            // size.
            if (bar->IsShown()) {
                EXPECT_GE(length, least) << (bar->IsVertical() ? "vertical" : "horizontal");
            }
        }
    }
    // With room again, both bars are back once the toolkit has given the
    // chart its size, which a loaded X server may send a few turns late.
    EXPECT_TRUE(wx_test::RunUntil([&] { return bars[0]->IsShown() && bars[1]->IsShown(); }))
        << "horizontal " << bars[0]->IsShown() << ", vertical " << bars[1]->IsShown();
    frame->Destroy();
    wx_test::Yield();
}

} // namespace
