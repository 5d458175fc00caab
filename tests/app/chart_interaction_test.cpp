// The chart handlers of the main window: the status line, the trend-cycle
// hand-over, the hover hint and the grid on a cursor move.

#include "tests/app/main_frame_fixture.h"

#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cmath>
#include <functional>

#include "app/status_text.h"
#include "kit/plot/generic_pen.h"

namespace
{

using frame_test::MainFrameTest;

class ChartInteractionTest : public MainFrameTest
{
  protected:
    // With "TrendCycle": the series and three variants, each with its
    // trend-cycle; every curve has its own points. Recorded as drawn with
    // the switch as the settings hold it.
    void SevenCurves()
    {
        for (int c = 0; c < 7; ++c)
            AddCurve({1, 2, 3, 4}, {10.0 * c, 10.0 * c + 1, 10.0 * c + 2, 10.0 * c + 3});
        RecordDrawn(frame->settings->showTrendCycle);
        plot->FitView(false);
        wx_test::Yield();
    }

    // The whole pixel at which the floor of the distance to the point is
    // exactly d (straight below it), as the hint measures.
    wxPoint PixelAtDistance(double x, double y, int d)
    {
        double px, py;
        Pixel(x, y, px, py);
        const int mx = static_cast<int>(std::lround(px));
        for (int my = static_cast<int>(std::floor(py)); my < static_cast<int>(py) + 20; ++my) {
            const double dx = mx - px, dy = my - py;
            if (static_cast<int>(std::floor(std::sqrt(dx * dx + dy * dy))) == d)
                return wxPoint(mx, my);
        }
        ADD_FAILURE() << "no pixel at distance " << d;
        return wxPoint(mx, static_cast<int>(py));
    }
};

TEST_F(ChartInteractionTest, StatusLineAndTheTrendCycleHandOver)
{
    ASSERT_TRUE(frame->CheckBox9->GetValue()) << "\"TrendCycle\" starts checked";
    frame->LoadSettings();
    SevenCurves();
    const struct {
        int active;
        int after;
        const char* status;
    } cases[] = {
        {4, 3, "Mouse (2.5 -7) Active curve index 3 , Predictor active number 2 "},
        {3, 3, "Mouse (2.5 -7) Active curve index 3 , Predictor active number 2 "},
        {6, 5, "Mouse (2.5 -7) Active curve index 5 , Predictor active number 3 "},
        {1, 1, "Mouse (2.5 -7) Active curve index 1 , Predictor active number 1 "},
        {0, 0, "Mouse (2.5 -7) Active curve index 0 , Predictor active number 0 "},
        {-1, -1, "Mouse (2.5 -7) Active curve index -1 , Predictor active number 0 "},
    };
    for (const auto& c : cases) {
        plot->SetActiveIndex(c.active, false);
        wxPlotCtrlEvent event(wxEVT_PLOTCTRL_POINT_CLICKED, TSFrame::ID_PLOTCTRL, plot);
        event.SetPosition(2.5, -7);
        frame->PlotPointDown(event);
        EXPECT_EQ(plot->GetActiveIndex(), c.after) << "active " << c.active;
        EXPECT_EQ(Status(), c.status) << "active " << c.active;
    }
}

TEST_F(ChartInteractionTest, TheStatusLineNamesOnlyAPointOfTheActiveCurve)
{
    // With no active curve, or the series active, no variant is active,
    // whether the trend-cycles are drawn or not; the cursor, left on a
    // variant's curve, is no point of theirs.
    for (const bool trendCycle : {true, false}) {
        SCOPED_TRACE(trendCycle ? "with trend-cycles" : "without trend-cycles");
        frame->CheckBox9->SetValue(trendCycle);
        frame->LoadSettings();
        while (plot->GetCurveCount() > 0)
            plot->DeleteCurve(-1, false);
        SevenCurves();
        ASSERT_TRUE(plot->SetCursorDataIndex(1, 2, false));
        const struct {
            int active;
            const char* status;
        } cases[] = {
            {-1, "Mouse (2.5 -7) Active curve index -1 , Predictor active number 0 "},
            {0, "Mouse (2.5 -7) Active curve index 0 , Predictor active number 0 "},
            {1, "Mouse (2.5 -7) Active curve index 1 , Predictor active number 1 data index 2, point (3 12)"},
        };
        for (const auto& c : cases) {
            plot->SetActiveIndex(c.active, false);
            wxPlotCtrlEvent event(wxEVT_PLOTCTRL_POINT_CLICKED, TSFrame::ID_PLOTCTRL, plot);
            event.SetPosition(2.5, -7);
            frame->PlotPointDown(event);
            EXPECT_EQ(Status(), c.status) << "active " << c.active;
        }
    }
}

TEST_F(ChartInteractionTest, TheCursorKeysStatusLineNamesThePointTheCursorMovedTo)
{
    frame->CheckBox9->SetValue(false);
    frame->LoadSettings();
    SevenCurves();
    double px, py;
    Pixel(2, 21, px, py); // point 1 of curve 2
    const wxPoint at(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)));
    MoveMouse(at);
    // A key moves no mouse: the status line keeps where it is.
    const std::string mouse = Status().substr(0, Status().find(" Active curve"));
    ASSERT_EQ(mouse.rfind("Mouse (", 0), 0u) << Status();
    Click(at);
    ASSERT_EQ(plot->GetActiveIndex(), 2);
    ASSERT_EQ(plot->GetCursorDataIndex(), 1);
    wxWindow* area = plot->GetPlotArea();
    const struct {
        int key;
        int dataIndex;
        const char* point;
    } steps[] = {{'.', 2, "point (3 22)"},
                 {'.', 3, "point (4 23)"},
                 {',', 2, "point (3 22)"},
                 {'<', 1, "point (2 21)"}};
    for (const auto& s : steps) {
        wx_test::SendKey(area, wxEVT_CHAR, s.key);
        wx_test::Yield();
        ASSERT_EQ(plot->GetCursorDataIndex(), s.dataIndex);
        EXPECT_EQ(Status(), mouse + " Active curve index 2 , Predictor active number 2 data index " +
                                std::to_string(s.dataIndex) + ", " + s.point);
    }
}

TEST_F(ChartInteractionTest, WithoutTrendCyclesTheIndexIsTheNumber)
{
    frame->CheckBox9->SetValue(false);
    frame->LoadSettings();
    SevenCurves();
    plot->SetActiveIndex(4, false);
    wxPlotCtrlEvent event(wxEVT_PLOTCTRL_CLICKED, TSFrame::ID_PLOTCTRL, plot);
    frame->PlotPointDown(event);
    EXPECT_EQ(plot->GetActiveIndex(), 4);
    EXPECT_EQ(Status(), "Mouse (0 0) Active curve index 4 , Predictor active number 4 ");
}

TEST_F(ChartInteractionTest, ClickingATrendCyclePointActivatesItsVariant)
{
    frame->LoadSettings();
    SevenCurves();
    double px, py;
    Pixel(3, 42, px, py); // point 2 of curve 4
    Click(wxPoint(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py))));
    EXPECT_EQ(plot->GetActiveIndex(), 3);
    const std::string status = Status();
    EXPECT_NE(status.find("Active curve index 3 , Predictor active number 2 "), std::string::npos) << status;
    // The cursor follows to the variant's point at the clicked index.
    EXPECT_EQ(plot->GetCursorIndex(), 3);
    EXPECT_NE(status.find("data index 2, point (3 32)"), std::string::npos) << status;
}

TEST_F(ChartInteractionTest, ALoneShiftMovesThePanesTheGridAndTheSaveWithTheActiveCurve)
{
    SmallSettings();
    const std::string series = SeriesFile("air.txt", "AirPassengers", 144);
    for (const bool trendCycle : {true, false}) {
        SCOPED_TRACE(trendCycle ? "with trend-cycles" : "without trend-cycles");
        frame->CheckBox9->SetValue(trendCycle);
        Open(series);
        frame->Compute();
        wx_test::Yield();
        const int per = trendCycle ? 2 : 1;
        ASSERT_EQ(plot->GetCurveCount(), 1 + 3 * per);
        ASSERT_EQ(plot->GetActiveIndex(), -1);
        wxWindow* area = plot->GetPlotArea();
        // From none: the series, the three variants (never a trend-cycle),
        // and round to the series.
        for (const int a : {0, 1, 1 + per, 1 + 2 * per, 0}) {
            // Read at once: the pane's selection goes when another program
            // takes the X selection, as the window tests beside this one do.
            wx_test::SendKey(area, wxEVT_KEY_DOWN, WXK_SHIFT, true);
            wx_test::SendKey(area, wxEVT_KEY_UP, WXK_SHIFT);
            ASSERT_EQ(plot->GetActiveIndex(), a);
            const int number = a == 0 ? 0 : (a - 1) / per + 1;
            SCOPED_TRACE("variant " + std::to_string(number));
            EXPECT_NE(Status().find("Active curve index " + std::to_string(a) +
                                    " , Predictor active number " + std::to_string(number) + " "),
                      std::string::npos)
                << Status();
            const std::string selected = frame->TextCtrl1->GetStringSelection().utf8_string();
            if (number == 0)
                EXPECT_EQ(selected, "");
            else
                EXPECT_EQ(selected.rfind("No." + std::to_string(number) + " Predictor, ", 0), 0u) << selected;
            // The grid shows the active curve: the series, or a variant
            // with its 18 forecasts.
            EXPECT_EQ(frame->Grid1->GetNumberRows(), number == 0 ? 12 : 14);
        }
        // The Save saves what the panes name.
        wx_test::SendKey(area, wxEVT_KEY_DOWN, WXK_SHIFT, true);
        wx_test::SendKey(area, wxEVT_KEY_UP, WXK_SHIFT);
        wx_test::SendKey(area, wxEVT_KEY_DOWN, WXK_SHIFT, true);
        wx_test::SendKey(area, wxEVT_KEY_UP, WXK_SHIFT);
        wx_test::Yield();
        ASSERT_EQ(plot->GetActiveIndex(), 1 + per);
        const std::string chosen = folder.file(trendCycle ? "shift-trend" : "shift");
        files.queue.push_back({chosen});
        frame->SaveSel();
        EXPECT_EQ(frame_test::ReadFile(chosen + ".txt").find("selected prediction No.:2, "), 2u)
            << "after the name line";
        // Deleted, it leaves nothing active and nothing selected.
        wx_test::SendKey(area, wxEVT_KEY_DOWN, WXK_DELETE);
        wx_test::Yield();
        EXPECT_EQ(plot->GetActiveIndex(), -1);
        EXPECT_EQ(frame->TextCtrl1->GetStringSelection(), "");
        EXPECT_EQ(Status(), "No.2 Predictor deleted from the chart.");
    }
}

TEST_F(ChartInteractionTest, AClickOnTheActiveVariantsTrendCycleKeepsThatVariant)
{
    frame->LoadSettings();
    SevenCurves();
    plot->SetActiveIndex(3, true);
    double px, py;
    Pixel(3, 42, px, py); // point 2 of curve 4, variant 2's trend-cycle
    Click(wxPoint(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py))));
    EXPECT_EQ(plot->GetActiveIndex(), 3);
}

TEST_F(ChartInteractionTest, DeselectAndARedrawTakeTheActiveCurvesStatusAway)
{
    SmallSettings();
    Open(SeriesFile("air.txt", "AirPassengers", 144));
    frame->Compute();
    wx_test::Yield();
    for (const int menu : {static_cast<int>(TSFrame::ID_MENUITEM2), -1}) {
        plot->SetActiveIndex(3, true);
        ASSERT_NE(Status().find("Active curve index 3 "), std::string::npos) << Status();
        if (menu >= 0) {
            wxCommandEvent deselect(wxEVT_MENU, menu);
            frame->ProcessWindowEvent(deselect);
        } else {
            frame->UpdateGraph(); // every redraw leaves no curve active
        }
        wx_test::Yield();
        EXPECT_EQ(plot->GetActiveIndex(), -1);
        EXPECT_EQ(Status(), "");
    }
    // A text of another kind stays.
    frame->SetStatusText("Something else.");
    wxCommandEvent deselect(wxEVT_MENU, TSFrame::ID_MENUITEM2);
    frame->ProcessWindowEvent(deselect);
    EXPECT_EQ(Status(), "Something else.");
}

TEST_F(ChartInteractionTest, ViewChangesAndKitErrorsLeaveTheStatusLine)
{
    AddCurve({1, 2, 3}, {0, 50, 100});
    plot->FitView(false);
    wx_test::Yield();
    MoveMouse(wxPoint(20, 20));
    const std::string status = Status();
    ASSERT_EQ(status.rfind("Mouse (", 0), 0u) << status;

    // A zoom key, an arrow key and a wheel turn change the view; a curve
    // that is not there is refused with the kit's error event.
    wxWindow* area = plot->GetPlotArea();
    const wxRect2DDouble before = plot->GetViewRect();
    wx_test::SendKey(area, wxEVT_CHAR, 'e');
    wx_test::SendKey(area, wxEVT_KEY_DOWN, WXK_LEFT);
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = 120;
    wheel.m_wheelDelta = 120;
    wheel.SetEventObject(area);
    area->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_FALSE(plot->AddCurve(static_cast<wxPlotCurve*>(nullptr)));
    wx_test::Yield();
    ASSERT_NE(plot->GetViewRect(), before);
    // No text of the kit's own: the chart handlers' line, of the point under
    // the mouse in the new view, or of none once the plot area has moved
    // under the mouse.
    const wxPoint2DDouble at = plot->GetAreaMousePoint();
    EXPECT_EQ(Status(), plot->IsMouseOverArea() ? ChartStatusText(at.m_x, at.m_y, -1, 0, ChartCursor())
                                                : ChartStatusText(-1, 0, ChartCursor()));
    EXPECT_NE(Status(), status);
}

TEST_F(ChartInteractionTest, HintWithinFivePixels)
{
    // Points far apart, so that only the middle one is near the mouse.
    AddCurve({1, 2, 3}, {0, 50, 100});
    plot->FitView(false);
    wx_test::Yield();
    const struct {
        int distance;
        bool shows;
    } cases[] = {{5, true}, {6, false}, {0, true}};
    for (const auto& c : cases) {
        const wxPoint at = PixelAtDistance(2, 50, c.distance);
        MoveMouse(at);
        int dist = -1, index = -1;
        frame->FindNearestPoint(at.x, at.y, dist, index);
        EXPECT_EQ(dist, c.distance);
        EXPECT_EQ(index, 1);
        EXPECT_EQ(plot->GetAreaMouseCoord(), at);
        EXPECT_FALSE(frame->hintText->IsShown()) << "a move hides the hint";
        frame->TimerHintText();
        EXPECT_EQ(frame->hintText->IsShown(), c.shows) << "distance " << c.distance;
        if (!c.shows)
            continue;
        EXPECT_EQ(frame->hintText->GetLabel(), "(2, 50)");
        // The lower right corner at the mouse, the whole text inside.
        const wxRect r = frame->hintText->GetRect();
        EXPECT_EQ(r.GetRight() + 1, at.x);
        EXPECT_EQ(r.GetBottom() + 1, at.y);
        EXPECT_GE(r.width, 50);
        EXPECT_GE(r.height, 20);
        EXPECT_LE(frame->hintText->GetTextExtent("(2, 50)").x, r.width);
        EXPECT_EQ(frame->hintText->GetBackgroundColour(), wxColour(255, 255, 0));
        EXPECT_EQ(frame->hintText->GetForegroundColour(), wxColour(0, 0, 0));
    }
}

// Resting on the point (x, y) until the hint shows it.
class HintTest : public ChartInteractionTest
{
  protected:
    void SetUp() override
    {
        ChartInteractionTest::SetUp();
        AddCurve({1, 2, 3}, {0, 50, 100});
        AddCurve({1, 2, 3}, {100, 20, 0});
        plot->FitView(false);
        wx_test::Yield();
    }

    wxPoint RestOn(double x, double y)
    {
        double px, py;
        Pixel(x, y, px, py);
        const wxPoint at(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)));
        MoveMouse(at);
        frame->TimerHintText();
        EXPECT_TRUE(frame->hintText->IsShown()) << "resting on (" << x << ", " << y << ")";
        return at;
    }
};

TEST_F(HintTest, ItGoesWithAZoomAPanALeaveAndAChangeOfCurves)
{
    const std::string other = SeriesFile("other.txt", "Other", 30);
    wxWindow* area = plot->GetPlotArea();
    // Each rests on a point that the change takes from under the mouse.
    const struct {
        const char* what;
        double x, y;
        std::function<void()> act;
    } cases[] = {
        {"zoom key", 3, 100, [&] { wx_test::SendKey(area, wxEVT_CHAR, 'e'); }},
        {"arrow key", 3, 100, [&] { wx_test::SendKey(area, wxEVT_KEY_DOWN, WXK_UP); }},
        {"pan", 3, 100, [&] { plot->SetOrigin(plot->GetViewRect().m_x + 0.5, plot->GetViewRect().m_y); }},
        {"leave", 2, 50, [&] { wx_test::SendMouse(area, wxEVT_LEAVE_WINDOW, wxPoint(-3, 40)); }},
        {"curve added", 3, 100,
         [&] {
             doubleVector values(3);
             values[0] = 1000;
             frame->AddGraphSerie(values, wxGenericPen(*wxRED));
         }},
        {"curve deleted", 2, 20,
         [&] {
             plot->SetActiveIndex(1, false);
             wx_test::SendKey(area, wxEVT_KEY_DOWN, WXK_DELETE);
         }},
        {"chart cleared", 2, 50, [&] { frame->resetPlot(); }},
        {"Open", 2, 50, [&] { Open(other); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        while (plot->GetCurveCount() > 0)
            plot->DeleteCurve(-1, false);
        AddCurve({1, 2, 3}, {0, 50, 100});
        AddCurve({1, 2, 3}, {100, 20, 0});
        plot->FitView(false);
        wx_test::Yield();
        RestOn(c.x, c.y);
        c.act();
        wx_test::Yield();
        EXPECT_FALSE(frame->hintText->IsShown());
        // The mouse has not moved, and nothing is near it now.
        frame->TimerHintText();
        EXPECT_FALSE(frame->hintText->IsShown());
    }
    EXPECT_EQ(plot->GetCurveCount(), 1) << "Open drew its series";
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(HintTest, AfterALeaveTicksShowNothingUntilTheMouseIsBack)
{
    const wxPoint at = RestOn(2, 50);
    wx_test::SendMouse(plot->GetPlotArea(), wxEVT_LEAVE_WINDOW, wxPoint(at.x, -2));
    for (int tick = 0; tick < 3; ++tick) {
        frame->TimerHintText();
        EXPECT_FALSE(frame->hintText->IsShown()) << "tick " << tick;
    }
    RestOn(2, 50);
}

TEST_F(HintTest, AClickOnTheLabelReachesThePointUnderIt)
{
    // The label's lower right corner is at the mouse, and the toolkit gives
    // the label the pixels of its edge: a click there lands on the label.
    const wxPoint at = RestOn(2, 20);
    ASSERT_EQ(plot->GetActiveIndex(), -1);
    const wxPoint onLabel = at - frame->hintText->GetPosition();
    wx_test::SendMouse(frame->hintText, wxEVT_LEFT_DOWN, onLabel, true);
    wx_test::SendMouse(frame->hintText, wxEVT_LEFT_UP, onLabel, false);
    wx_test::Yield();
    EXPECT_EQ(plot->GetActiveIndex(), 1);
    EXPECT_EQ(plot->GetCursorIndex(), 1);
    EXPECT_EQ(plot->GetCursorDataIndex(), 1);
    EXPECT_NE(Status().find("Active curve index 1 "), std::string::npos) << Status();

    // A move over the label is a move over the chart: the hint goes.
    RestOn(2, 20);
    const wxPoint inside = wxPoint(frame->hintText->GetSize().x / 2, frame->hintText->GetSize().y / 2);
    wx_test::SendMouse(frame->hintText, wxEVT_MOTION, inside);
    wx_test::Yield();
    EXPECT_FALSE(frame->hintText->IsShown());
    EXPECT_EQ(plot->GetAreaMouseCoord(), frame->hintText->GetPosition() + inside);
}

TEST_F(ChartInteractionTest, HintNearTheUpperLeftCornerSitsAtTheMouse)
{
    AddCurve({1, 2}, {100, 0});
    // The point close to the area's upper left corner.
    const wxSize area = plot->GetPlotArea()->GetClientSize();
    plot->SetViewRect(wxRect2DDouble(1 - 4.0 / area.x * 10, 100 + 6.0 / area.y * 200 - 200, 10, 200), false);
    wx_test::Yield();
    double px, py;
    Pixel(1, 100, px, py);
    const wxPoint at(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)));
    ASSERT_LT(at.x, 50);
    ASSERT_LT(at.y, 20);
    MoveMouse(at);
    frame->TimerHintText();
    ASSERT_TRUE(frame->hintText->IsShown());
    EXPECT_EQ(frame->hintText->GetPosition(), at);
    EXPECT_EQ(frame->hintText->GetLabel(), "(1, 100)");
}

TEST_F(ChartInteractionTest, TheSeriesWinsAPointItShares)
{
    AddCurve({1, 2, 3}, {5, 7, 6});
    AddCurve({0, 1, 2, 3}, {4, 5, 7, 6.5}); // shares (1, 5) and (2, 7)
    plot->FitView(false);
    wx_test::Yield();
    const struct {
        double x, y;
        int index;
    } cases[] = {{1, 5, 0}, {2, 7, 1}, {0, 4, 0}};
    for (const auto& c : cases) {
        double px, py;
        Pixel(c.x, c.y, px, py);
        int dist = -1, index = -1;
        const wxPoint2DDouble p = frame->FindNearestPoint(static_cast<int>(std::lround(px)),
                                                          static_cast<int>(std::lround(py)), dist, index);
        EXPECT_EQ(index, c.index) << c.x;
        EXPECT_EQ(dist, 0) << c.x;
        EXPECT_EQ(p.m_x, c.x);
        EXPECT_EQ(p.m_y, c.y);
    }
}

TEST_F(ChartInteractionTest, NoCurvesNeverShowTheHint)
{
    const wxPoint spots[] = {{0, 0}, {3, 4}, {100, 50}};
    for (const wxPoint& at : spots) {
        MoveMouse(at);
        frame->TimerHintText();
        EXPECT_FALSE(frame->hintText->IsShown());
    }
    int dist = 0, index = 0;
    frame->FindNearestPoint(0, 0, dist, index);
    EXPECT_EQ(index, -1);
}

TEST_F(ChartInteractionTest, AMoveRestartsTheHintTimerAsARepeatingOne)
{
    AddCurve({1, 2}, {1, 2});
    MoveMouse(wxPoint(10, 10));
    EXPECT_TRUE(frame->Timer1.IsRunning());
    EXPECT_FALSE(frame->Timer1.IsOneShot());
    EXPECT_EQ(frame->Timer1.GetInterval(), 500);
    EXPECT_EQ(Status().rfind("Mouse (", 0), 0u) << Status();
}

TEST_F(ChartInteractionTest, ACursorMoveFillsTheGridWithTheActiveCurve)
{
    frame->SpinCtrl20->SetValue(4);
    frame->LoadSettings();
    // The series (6 values) and a variant with 6 + 3 values, with its trend.
    AddCurve({1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6});
    AddCurve({1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7.5, 8, 9});
    AddCurve({1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 1, 1, 1, 1, 1, 1, 1, 1});
    RecordDrawn(true);
    plot->SetActiveIndex(2, false);
    wxPlotCtrlEvent event(wxEVT_PLOTCTRL_CURSOR_CHANGING, TSFrame::ID_PLOTCTRL, plot);
    frame->PlotCursorChanging(event);
    EXPECT_EQ(plot->GetActiveIndex(), 1);
    ASSERT_EQ(frame->Grid1->GetNumberCols(), 4);
    ASSERT_EQ(frame->Grid1->GetNumberRows(), 3);
    EXPECT_EQ(frame->Grid1->GetCellValue(1, 2), "7,5");
    EXPECT_EQ(frame->Grid1->GetCellValue(2, 0), "9");
    EXPECT_EQ(frame->Grid1->GetCellValue(2, 1), "");
}

} // namespace
