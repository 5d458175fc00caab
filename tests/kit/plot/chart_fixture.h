/*
 * ChartTest builds a 700x500 frame holding a 640x440 chart before each test. It shows the frame
 * and yields, and only then attaches an EventRecorder to the frame, so events raised while the
 * chart is built and first shown are not recorded. Tests drive the chart with mouse and key events
 * sent to its plot area. They then read each recorded event's name, curve, data index,
 * coordinates, text and cause in arrival order. MakePlot can be overridden to build the chart
 * differently. TearDown destroys the frame and yields before the next test starts.
 */
#pragma once
// A shown frame holding one chart of a known size, and a recorder of the
// chart's events as the frame (the chart's parent) receives them.

#include "kit/plot/plot_ctrl.h"
#include "tests/support/wx_test_environment.h"

#include <wx/frame.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A copy of one event's fields, taken while the event was being handled.
struct RecordedEvent {
    std::string name;
    int curve;
    int dataIndex;
    double x, y;
    std::string text;
    int cause; // GetInt(): how the active curve changed
};

class EventRecorder
{
  public:
    void Attach(wxWindow* window)
    {
        // Pairs each chart event type with the name it is recorded under; names and vetoName are
        // matched against these strings.
        const struct {
            const wxEventTypeTag<wxPlotCtrlEvent>* type;
            const char* name;
        } types[] = {
            {&wxEVT_PLOTCTRL_ADD_CURVE, "add"},
            {&wxEVT_PLOTCTRL_DELETING_CURVE, "deleting"},
            {&wxEVT_PLOTCTRL_DELETED_CURVE, "deleted"},
            {&wxEVT_PLOTCTRL_CURVE_SEL_CHANGING, "sel-changing"},
            {&wxEVT_PLOTCTRL_CURVE_SEL_CHANGED, "sel-changed"},
            {&wxEVT_PLOTCTRL_MOUSE_MOTION, "motion"},
            {&wxEVT_PLOTCTRL_CLICKED, "clicked"},
            {&wxEVT_PLOTCTRL_DOUBLECLICKED, "doubleclicked"},
            {&wxEVT_PLOTCTRL_POINT_CLICKED, "point-clicked"},
            {&wxEVT_PLOTCTRL_POINT_DOUBLECLICKED, "point-doubleclicked"},
            {&wxEVT_PLOTCTRL_CURSOR_CHANGING, "cursor-changing"},
            {&wxEVT_PLOTCTRL_CURSOR_CHANGED, "cursor-changed"},
            {&wxEVT_PLOTCTRL_RANGE_SEL_CHANGED, "range-sel-changed"},
            {&wxEVT_PLOTCTRL_VIEW_CHANGING, "view-changing"},
            {&wxEVT_PLOTCTRL_VIEW_CHANGED, "view-changed"},
            {&wxEVT_PLOTCTRL_ERROR, "error"},
        };
        for (const auto& t : types) {
            const std::string name = t.name;
            // Each handler captures its own copy of the name, so it stays valid after the loop
            // ends.
            window->Bind(*t.type, [this, name](wxPlotCtrlEvent& e) {
                // With ignoreMotion set, motion events are left out of the record. Every other
                // event is always recorded, vetoed ones included.
                if (!ignoreMotion || name != "motion")
                    events.push_back({name, e.GetCurveIndex(), e.GetCurveDataIndex(), e.GetX(), e.GetY(),
                                      e.GetString().utf8_string(), e.GetInt()});
                // A test sets vetoName to refuse one kind of event and see how the chart reacts.
                // The veto comes after the event is recorded.
                if (name == vetoName)
                    e.Veto();
                // Skip lets the event go on to any later handler.
                e.Skip();
            });
        }
    }

    // Event names in the order they arrived, for comparing whole sequences.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const RecordedEvent& e : events)
            names.push_back(e.name);
        return names;
    }

    std::vector<RecordedEvent> events;
    std::string vetoName; // events of this name are vetoed
    bool ignoreMotion = false;
};

class ChartTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "chart", wxPoint(0, 0), wxSize(700, 500));
        plot = MakePlot(frame);
        plot->SetAntialiasing(false);
        frame->Show();
        // Lets the show finish before recording starts.
        wx_test::Yield();
        // Handlers go on the frame because the chart's events reach its parent.
        recorder.Attach(frame);
    }
    virtual wxPlotCtrl* MakePlot(wxWindow* parent)
    {
        return new wxPlotCtrl(parent, 1234, wxPoint(0, 0), wxSize(640, 440));
    }
    void TearDown() override
    {
        // Destroy only schedules deletion; the yield lets it happen before the next test.
        frame->Destroy();
        wx_test::Yield();
    }

    // n points (i + 1, a + b (i + 1)).
    static wxPlotData* Line(int n, double a, double b)
    {
        auto* d = new wxPlotData(n);
        for (int i = 0; i < n; ++i)
            d->SetValue(i, i + 1, a + b * (i + 1));
        return d;
    }

    // The pixel of a chart point, rounded.
    wxPoint Pixel(double x, double y) const
    {
        // Chart coordinates are converted to client pixels and rounded to the nearest one; lround
        // gives a long, hence the cast.
        return wxPoint(static_cast<int>(std::lround(plot->GetClientCoordFromPlotX(x))),
                       static_cast<int>(std::lround(plot->GetClientCoordFromPlotY(y))));
    }

    void Click(const wxPoint& at, bool shift = false, bool ctrl = false)
    {
        wxWindow* area = plot->GetPlotArea();
        // The button is held on the down event and released on the up event, at the same pixel.
        wx_test::SendMouse(area, wxEVT_LEFT_DOWN, at, true, shift, ctrl);
        wx_test::SendMouse(area, wxEVT_LEFT_UP, at, false, shift, ctrl);
    }

    void Drag(const wxPoint& from, const wxPoint& to, bool shift = false, bool ctrl = false, bool alt = false)
    {
        wxWindow* area = plot->GetPlotArea();
        wx_test::SendMouse(area, wxEVT_LEFT_DOWN, from, true, shift, ctrl, alt);
        // The drag passes through the midpoint before reaching its end, so the chart sees motion
        // with the button held.
        wx_test::SendMouse(area, wxEVT_MOTION, (from + to) / 2, true, shift, ctrl, alt);
        wx_test::SendMouse(area, wxEVT_MOTION, to, true, shift, ctrl, alt);
        wx_test::SendMouse(area, wxEVT_LEFT_UP, to, false, shift, ctrl, alt);
    }

    void Char(int key) { wx_test::SendKey(plot->GetPlotArea(), wxEVT_CHAR, key); }
    void KeyDown(int key) { wx_test::SendKey(plot->GetPlotArea(), wxEVT_KEY_DOWN, key); }
    void KeyUp(int key) { wx_test::SendKey(plot->GetPlotArea(), wxEVT_KEY_UP, key); }

    wxFrame* frame = nullptr;
    wxPlotCtrl* plot = nullptr;
    EventRecorder recorder;
};
