/*
 * Tests the chart's mouse and keyboard input over two crossing data curves in a fixed view. Clicks
 * and double clicks hit a point within five pixels or a curve's line. Motion is tracked over the
 * area. Drags zoom, select, unselect or pan, and keys move the cursor, cycle the active curve or
 * delete it. The wheel pans or zooms. Input is sent through wx_test::SendMouse and ChartTest's
 * Click, Drag, Char, KeyDown and KeyUp, and the recorder lists the events that follow, in order.
 */
#include "tests/kit/plot/chart_fixture.h"

#include <cmath>
#include <functional>

namespace
{

using Names = std::vector<std::string>;

// Two crossing lines over a fixed view: curve 0 rises from (0, 0) to (10, 10),
// curve 1 falls from (0, 10) to (10, 0), one point per unit of x. The view
// puts every point on a whole pixel: 40 pixels a unit across, 30 up.
class InputTest : public ChartTest
{
  protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        // Every point of this curve is rewritten below, so only its count of 11 matters.
        plot->AddCurve(Line(11, -1, 1), false, false); // x 1..11: (i + 1, i)
        auto* falling = new wxPlotData(11);
        for (int i = 0; i <= 10; ++i)
            falling->SetValue(i, i, 10 - i);
        plot->AddCurve(falling, false, false);
        plot->GetDataCurve(0)->SetValue(0, 0, 0); // curve 0: (0, 0), (2, 1) ... keep a point at the origin
        for (int i = 0; i <= 10; ++i)
            plot->GetDataCurve(0)->SetValue(i, i, i);
        // 40 pixels a unit across and 30 up, without events. The origin lands at (-1, -1), the
        // value the pan test below starts from.
        plot->SetZoom(40, 30, -1, -1, false);
        view = plot->GetViewRect();
        // Motion events are left out of the recorder's list, so clicks and drags show only the
        // events they cause.
        recorder.ignoreMotion = true;
    }
    wxRect2DDouble view;
};

TEST_F(InputTest, ClickingAPointActivatesItsCurveMovesTheCursorThenReportsThePoint)
{
    // The offset is sqrt(2 * 2 + 3 * 3), about 3.6 pixels. Curve 0's point at (3, 3) is 4 units,
    // 120 pixels, away.
    Click(Pixel(3, 7) + wxPoint(2, -3)); // within 5 pixels of curve 1's point 3
    EXPECT_EQ(plot->GetActiveIndex(), 1);
    EXPECT_EQ(plot->GetCursorIndex(), 1);
    EXPECT_EQ(plot->GetCursorDataIndex(), 3);
    // The active curve changes first, then the cursor, and the click is reported last.
    ASSERT_EQ(recorder.Names(),
              (Names{"sel-changing", "sel-changed", "cursor-changing", "cursor-changed", "point-clicked"}));
    const RecordedEvent& point = recorder.events.back();
    EXPECT_EQ(point.curve, 1);
    EXPECT_EQ(point.dataIndex, 3);
    EXPECT_EQ(point.x, 3);
    EXPECT_EQ(point.y, 7);

    // The same curve again: no change of the active curve.
    recorder.events.clear();
    // Point 4 of curve 1 lies at (4, 6).
    Click(Pixel(4, 6));
    EXPECT_EQ(recorder.Names(), (Names{"cursor-changing", "cursor-changed", "point-clicked"}));
    EXPECT_EQ(plot->GetCursorDataIndex(), 4);
}

TEST_F(InputTest, AClickHitsAPointWithinFivePixelsOnly)
{
    struct Case {
        wxPoint offset;
        bool hit;
    } cases[] = {{{0, 0}, true},  {{5, 0}, true},  {{3, 4}, true},
                 {{0, -5}, true}, {{6, 0}, false}, {{4, 4}, false}};
    // Point 8 of curve 0 at (8, 8), away from curve 1; to the side of the
    // line, so that a miss is no hit on the line either.
    for (const Case& c : cases) {
        // Each case starts with no cursor and no active curve, so a hit shows in IsCursorValid.
        plot->InvalidateCursor(false);
        plot->SetActiveIndex(-1, false);
        recorder.events.clear();
        const wxPoint at = Pixel(8, 8) + wxPoint(c.offset.x, c.offset.y);
        Click(at);
        EXPECT_EQ(plot->IsCursorValid(), c.hit) << c.offset.x << "," << c.offset.y;
        if (c.hit)
            EXPECT_EQ(recorder.Names().back(), "point-clicked");
        else
            EXPECT_EQ(recorder.Names().back(), "clicked");
    }
}

TEST_F(InputTest, AClickOnALineBetweenPointsActivatesTheCurveAndReportsAClick)
{
    // Worked: the nearest points, (7, 3) and (8, 2), are 0.5 unit away on each axis, sqrt(20 * 20
    // + 15 * 15) = 25 pixels. So the click hits the line, not a point.
    const wxPoint between = Pixel(7.5, 2.5); // curve 1 between its points 7 and 8
    Click(between);
    EXPECT_EQ(plot->GetActiveIndex(), 1);
    EXPECT_FALSE(plot->IsCursorValid());
    ASSERT_EQ(recorder.Names(), (Names{"sel-changing", "sel-changed", "clicked"}));
    const RecordedEvent& click = recorder.events.back();
    EXPECT_EQ(click.curve, 1);
    // The click carries the chart coordinates of its pixel.
    EXPECT_NEAR(click.x, plot->GetPlotCoordFromClientX(between.x), 1e-9);
    EXPECT_NEAR(click.y, plot->GetPlotCoordFromClientY(between.y), 1e-9);
}

TEST_F(InputTest, AClickOnNothingOnlyReportsTheClick)
{
    plot->SetActiveIndex(0, false);
    // At x 2, curve 1 is at y 8, 30 pixels below, and curve 0 is 7 units away. The click therefore
    // touches neither curve.
    Click(Pixel(2, 9));
    EXPECT_EQ(recorder.Names(), (Names{"clicked"}));
    EXPECT_EQ(plot->GetActiveIndex(), 0) << "a click beside every curve leaves the active curve";
}

TEST_F(InputTest, WhereCurvesShareAPointTheLowerIndexWins)
{
    int curve = -1, data = -1;
    // Both curves pass through (5, 5) as their point 5, searched within 5 pixels.
    ASSERT_TRUE(plot->FindDataPoint(Pixel(5, 5), 5, &curve, &data));
    EXPECT_EQ(curve, 0);
    EXPECT_EQ(data, 5);
    EXPECT_FALSE(plot->FindDataPoint(Pixel(2, 9), 5, &curve, &data));
}

TEST_F(InputTest, MouseMotionReportsChartCoordinatesAndIsKept)
{
    recorder.ignoreMotion = false;
    const wxPoint at(123, 77);
    // The area keeps the pixel, while the motion event carries its chart point.
    wx_test::SendMouse(plot->GetPlotArea(), wxEVT_MOTION, at);
    EXPECT_EQ(plot->GetAreaMouseCoord(), at);
    ASSERT_EQ(recorder.Names(), (Names{"motion"}));
    EXPECT_NEAR(recorder.events[0].x, plot->GetPlotCoordFromClientX(123), 1e-9);
    EXPECT_NEAR(recorder.events[0].y, plot->GetPlotCoordFromClientY(77), 1e-9);
    EXPECT_NEAR(plot->GetAreaMousePoint().m_x, recorder.events[0].x, 1e-9);
}

TEST_F(InputTest, TheMouseIsOverTheAreaFromAMoveUntilItLeavesOrTheAreaChangesUnderIt)
{
    wxWindow* area = plot->GetPlotArea();
    EXPECT_FALSE(plot->IsMouseOverArea()) << "no mouse yet";
    const wxPoint inside(100, 50);
    const struct {
        const char* what;
        std::function<void()> act;
        bool over;
    } steps[] = {
        {"a move over the area", [&] { wx_test::SendMouse(area, wxEVT_MOTION, inside); }, true},
        {"a leave", [&] { wx_test::SendMouse(area, wxEVT_LEAVE_WINDOW, wxPoint(-1, 50)); }, false},
        // Where it entered is not where it is once it has moved on.
        {"an enter", [&] { wx_test::SendMouse(area, wxEVT_ENTER_WINDOW, wxPoint(0, 50)); }, false},
        {"a move after it", [&] { wx_test::SendMouse(area, wxEVT_MOTION, inside); }, true},
        // A held button keeps the mouse's events coming from outside.
        {"a move outside", [&] { wx_test::SendMouse(area, wxEVT_MOTION, wxPoint(-20, 50), true); }, false},
        {"a move back", [&] { wx_test::SendMouse(area, wxEVT_MOTION, inside); }, true},
        {"the chart resized",
         [&] {
             // A new size moves the area under the mouse, so the mouse no longer counts as over
             // it.
             plot->SetSize(wxSize(600, 400));
             wx_test::Yield();
         },
         false},
        {"a move again", [&] { wx_test::SendMouse(area, wxEVT_MOTION, inside); }, true},
        // Wider tick labels move the area to the right.
        {"the area moved by the view", [&] { plot->SetViewRect(wxRect2DDouble(0, 0, 10, 1e9), false); },
         false},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(plot->IsMouseOverArea(), step.over) << step.what;
        // The last place over the area stays, whatever became of the mouse.
        EXPECT_EQ(plot->GetAreaMouseCoord(), inside) << step.what;
    }
}

TEST_F(InputTest, DraggingARectangleZoomsToIt)
{
    // The drag's corners become the view, to within a pixel, which is 1/40 unit across and 1/30
    // up.
    const wxPoint from = Pixel(2, 8), to = Pixel(6, 3);
    Drag(from, to);
    const wxRect2DDouble v = plot->GetViewRect();
    const double pixelX = 1 / 40.0, pixelY = 1 / 30.0;
    EXPECT_NEAR(v.m_x, 2, pixelX);
    EXPECT_NEAR(v.m_x + v.m_width, 6, pixelX);
    EXPECT_NEAR(v.m_y, 3, pixelY);
    EXPECT_NEAR(v.m_y + v.m_height, 8, pixelY);
    EXPECT_EQ(recorder.Names(), (Names{"view-changing", "view-changed"}));
    // Zooming by drag also turns off fitting the view when a curve is added.
    EXPECT_FALSE(plot->GetFitOnNewCurve());
}

TEST_F(InputTest, ShiftDragSelectsAndCtrlDragUnselectsThePointsInside)
{
    // With no active curve, every data curve: curve 0's points 1..3 and 7..9,
    // curve 1's points 1..3 and 7..9, from two drags.
    Drag(Pixel(0.5, 0.5), Pixel(3.5, 9.5), true);
    Drag(Pixel(6.5, 0.5), Pixel(9.5, 9.5), true);
    EXPECT_EQ(plot->GetDataCurve(0)->GetSelectedCount(), 6);
    EXPECT_EQ(plot->GetDataCurve(1)->GetSelectedCount(), 6);
    EXPECT_TRUE(plot->GetDataCurve(0)->IsSelected(1));
    EXPECT_FALSE(plot->GetDataCurve(0)->IsSelected(0));
    EXPECT_FALSE(plot->GetDataCurve(0)->IsSelected(5));
    EXPECT_TRUE(plot->GetDataCurve(1)->IsSelected(9));
    EXPECT_EQ(recorder.Names(),
              (Names{"range-sel-changed", "range-sel-changed", "range-sel-changed", "range-sel-changed"}));
    EXPECT_EQ(plot->GetViewRect(), view) << "selecting is no zoom";

    recorder.events.clear();
    plot->SetActiveIndex(1, false); // only the active curve now
    // Ctrl-drag over x 1.5 to 9.5 unselects points 2, 3 and 7 to 9 of curve 1, and nothing of
    // curve 0.
    Drag(Pixel(1.5, 0.5), Pixel(9.5, 9.5), false, true);
    EXPECT_EQ(plot->GetDataCurve(1)->GetSelectedCount(), 1) << "point 1 at (1, 9) lies outside";
    EXPECT_EQ(plot->GetDataCurve(0)->GetSelectedCount(), 6);
    ASSERT_EQ(recorder.Names(), (Names{"range-sel-changed"}));
    EXPECT_EQ(recorder.events[0].curve, 1);
}

TEST_F(InputTest, ShiftCtrlAltDragAndAxisLabelDragsPan)
{
    const double unitsPerPixelX = 1 / 40.0, unitsPerPixelY = 1 / 30.0;
    // With Shift, Ctrl and Alt held, the chart follows the mouse. 60 pixels right moves the view
    // 1.5 units left, and 30 pixels up moves it 1 unit down.
    Drag(wxPoint(200, 200), wxPoint(260, 170), true, true, true);
    EXPECT_NEAR(plot->GetViewRect().m_x, -1 - 60 * unitsPerPixelX, 1e-9);
    EXPECT_NEAR(plot->GetViewRect().m_y, -1 - 30 * unitsPerPixelY, 1e-9);
    EXPECT_EQ(plot->GetViewRect().m_width, view.m_width);

    // The x axis labels lie below the area, the y labels left of it, in the
    // control's own pixels.
    plot->SetViewRect(view, false);
    const wxRect onCtrl = plot->GetPlotArea()->GetRect();
    // 10 pixels below the area, the x labels pan x only: 40 pixels left moves the view 1 unit
    // right.
    const wxPoint xLabels(onCtrl.x + 100, onCtrl.GetBottom() + 10);
    wx_test::SendMouse(plot, wxEVT_LEFT_DOWN, xLabels, true);
    wx_test::SendMouse(plot, wxEVT_MOTION, xLabels + wxPoint(-40, 0), true);
    wx_test::SendMouse(plot, wxEVT_LEFT_UP, xLabels + wxPoint(-40, 0));
    EXPECT_NEAR(plot->GetViewRect().m_x, -1 + 40 * unitsPerPixelX, 1e-9);
    EXPECT_EQ(plot->GetViewRect().m_y, -1);

    // 10 pixels left of the area, the y labels pan y only: 25 pixels down moves the view 25 / 30
    // unit up.
    const wxPoint yLabels(onCtrl.x - 10, onCtrl.y + 100);
    wx_test::SendMouse(plot, wxEVT_LEFT_DOWN, yLabels, true);
    wx_test::SendMouse(plot, wxEVT_MOTION, yLabels + wxPoint(0, 25), true);
    wx_test::SendMouse(plot, wxEVT_LEFT_UP, yLabels + wxPoint(0, 25));
    EXPECT_NEAR(plot->GetViewRect().m_y, -1 + 25 * unitsPerPixelY, 1e-9);
}

TEST_F(InputTest, CursorKeysMoveTheCursorAfterACursorChangingEvent)
{
    plot->SetCursorDataIndex(1, 4, false);
    struct Step {
        int key, index;
    } steps[] = {{'.', 5}, {'>', 6}, {',', 5}, {'<', 4}};
    for (const Step& s : steps) {
        recorder.events.clear();
        Char(s.key);
        EXPECT_EQ(plot->GetCursorDataIndex(), s.index) << char(s.key);
        ASSERT_EQ(recorder.Names(), (Names{"cursor-changing", "cursor-changed"})) << char(s.key);
        EXPECT_EQ(recorder.events[0].dataIndex, s.index);
    }
    // At either end the cursor stays.
    plot->SetCursorDataIndex(1, 10, false);
    recorder.events.clear();
    Char('.');
    EXPECT_EQ(plot->GetCursorDataIndex(), 10);
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(InputTest, WithoutACursorTheKeysStartOnTheActiveCurve)
{
    plot->SetActiveIndex(1, false);
    // With no cursor, a forward key starts on the first point of the active curve.
    Char('.');
    EXPECT_EQ(plot->GetCursorIndex(), 1);
    EXPECT_EQ(plot->GetCursorDataIndex(), 0);
    plot->InvalidateCursor(false);
    // A backward key starts on the last point, 10.
    Char(',');
    EXPECT_EQ(plot->GetCursorDataIndex(), 10);
}

TEST_F(InputTest, TheShiftKeyAloneCyclesTheActiveCurve)
{
    // Starting from none, two curves cycle 0, 1 and back to 0.
    const int expected[] = {0, 1, 0};
    for (int active : expected) {
        KeyDown(WXK_SHIFT);
        KeyUp(WXK_SHIFT);
        EXPECT_EQ(plot->GetActiveIndex(), active);
    }
    EXPECT_EQ(recorder.Names().front(), "sel-changing");
    // The step's events say that the Shift key made it; a set does not.
    for (const RecordedEvent& e : recorder.events) {
        if (e.name == "sel-changing" || e.name == "sel-changed") {
            EXPECT_EQ(e.cause, wxPLOTCTRL_SEL_CYCLED) << e.name << " " << e.curve;
        }
    }
    recorder.events.clear();
    plot->SetActiveIndex(1);
    ASSERT_EQ(recorder.Names(), (std::vector<std::string>{"sel-changing", "sel-changed"}));
    EXPECT_EQ(recorder.events[0].cause, wxPLOTCTRL_SEL_SET);
    EXPECT_EQ(recorder.events[1].cause, wxPLOTCTRL_SEL_SET);
    plot->SetActiveIndex(0, false);

    // Shift held for another key or a drag is no cycle.
    KeyDown(WXK_SHIFT);
    // A key pressed while Shift is held spoils the cycle at Shift's release.
    KeyDown('.');
    Char('>');
    KeyUp(WXK_SHIFT);
    EXPECT_EQ(plot->GetActiveIndex(), 0);
}

// Key events as GTK delivers them: the auto-repeat flag of a press is set
// on fresh presses as often as not.
void ShiftPress(wxWindow* target, wxEventType type, bool repeatFlag)
{
    // Builds the Shift event by hand, with the modifier down only on a press and the repeat flag
    // as given. It is sent straight to the target's handler.
    wxKeyEvent event(type);
    event.m_keyCode = WXK_SHIFT;
    event.m_uniChar = WXK_NONE;
    event.m_shiftDown = type == wxEVT_KEY_DOWN;
    event.m_isRepeat = repeatFlag;
    event.m_rawCode = 0;
    event.m_rawFlags = 0;
    event.SetEventObject(target);
    target->GetEventHandler()->ProcessEvent(event);
}

TEST_F(InputTest, ALoneShiftCyclesWhateverTheRepeatFlagOfItsPressSays)
{
    enum Step { Down, DownFlagged, Up, OtherKey, FocusLost };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int activeAfter;
    } cases[] = {
        {"fresh press, flag clear", {Down, Up}, 0},
        {"fresh press, flag set", {DownFlagged, Up}, 0},
        {"two presses, flag set on both", {DownFlagged, Up, DownFlagged, Up}, 1},
        {"held and repeating, one release", {Down, DownFlagged, DownFlagged, Up}, 0},
        {"held for another key", {DownFlagged, OtherKey, Up}, -1},
        {"held for another key, released elsewhere, pressed again",
         {DownFlagged, OtherKey, FocusLost, DownFlagged, Up},
         0},
        {"a release without its press", {Up}, -1},
    };
    wxWindow* area = plot->GetPlotArea();
    for (const Case& c : cases) {
        // Each case starts with no active curve, so one cycle gives 0.
        plot->SetActiveIndex(-1, false);
        for (Step s : c.steps) {
            switch (s) {
            case Down:
            case DownFlagged:
                ShiftPress(area, wxEVT_KEY_DOWN, s == DownFlagged);
                break;
            case Up:
                ShiftPress(area, wxEVT_KEY_UP, false);
                break;
            case OtherKey:
                KeyDown('.');
                break;
            case FocusLost: {
                // Losing focus ends what was held, so the next press counts afresh.
                wxFocusEvent lost(wxEVT_KILL_FOCUS, area->GetId());
                lost.SetEventObject(area);
                area->GetEventHandler()->ProcessEvent(lost);
                break;
            }
            }
        }
        EXPECT_EQ(plot->GetActiveIndex(), c.activeAfter) << c.what;
    }
}

TEST_F(InputTest, TheDeleteKeyDeletesTheActiveCurve)
{
    // With nothing active, Delete removes nothing.
    KeyDown(WXK_DELETE); // nothing active: nothing deleted
    EXPECT_EQ(plot->GetCurveCount(), 2);
    wxPlotCurve* survivor = plot->GetCurve(1);
    plot->SetActiveIndex(0, false);
    KeyDown(WXK_DELETE);
    EXPECT_EQ(plot->GetCurveCount(), 1);
    EXPECT_EQ(plot->GetCurve(0), survivor);
    EXPECT_EQ(plot->GetActiveIndex(), -1);
    // The deleting event names curve 0, and the changed events then report that nothing is active.
    ASSERT_EQ(recorder.Names(), (Names{"deleting", "sel-changing", "sel-changed", "deleted"}));
    EXPECT_EQ(recorder.events[0].curve, 0);
}

TEST_F(InputTest, DoubleClicksReportThePointOrThePosition)
{
    // (6, 4) is point 6 of curve 1, while (2, 9) touches no curve, so only a position is reported.
    wx_test::SendMouse(plot->GetPlotArea(), wxEVT_LEFT_DCLICK, Pixel(6, 4));
    wx_test::SendMouse(plot->GetPlotArea(), wxEVT_LEFT_DCLICK, Pixel(2, 9));
    ASSERT_EQ(recorder.Names(), (Names{"point-doubleclicked", "doubleclicked"}));
    EXPECT_EQ(recorder.events[0].curve, 1);
    EXPECT_EQ(recorder.events[0].dataIndex, 6);
}

} // namespace

namespace
{

void Wheel(wxWindow* area, const wxPoint& at, int rotation, bool ctrl)
{
    wxMouseEvent event(wxEVT_MOUSEWHEEL);
    event.m_x = at.x;
    event.m_y = at.y;
    event.m_wheelRotation = rotation;
    // A delta of 120 makes a rotation of 120 one notch.
    event.m_wheelDelta = 120;
    event.m_controlDown = ctrl;
    event.SetEventObject(area);
    area->GetEventHandler()->ProcessEvent(event);
}

TEST_F(InputTest, TheWheelPansAndWithCtrlZoomsAboutTheMouse)
{
    Wheel(plot->GetPlotArea(), Pixel(3, 3), 120, false);
    // One notch without Ctrl moves the view up a tenth of its height and leaves x.
    EXPECT_NEAR(plot->GetViewRect().m_y, view.m_y + 0.1 * view.m_height, 1e-9);
    EXPECT_EQ(plot->GetViewRect().m_x, view.m_x);

    plot->SetViewRect(view, false);
    recorder.events.clear();
    const wxPoint at = Pixel(3, 3);
    Wheel(plot->GetPlotArea(), at, 120, true);
    const wxRect2DDouble v = plot->GetViewRect();
    // One notch with Ctrl zooms in by 1.25 about the mouse.
    EXPECT_NEAR(v.m_width, view.m_width / 1.25, 1e-9);
    EXPECT_NEAR(v.m_height, view.m_height / 1.25, 1e-9);
    // The chart point under the mouse stays under it.
    EXPECT_NEAR(plot->GetPlotCoordFromClientX(at.x), 3, 1e-9);
    EXPECT_NEAR(plot->GetPlotCoordFromClientY(at.y), 3, 1e-9);
    EXPECT_EQ(recorder.Names(), (Names{"view-changing", "view-changed"}));
}

} // namespace
