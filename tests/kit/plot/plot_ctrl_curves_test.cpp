/*
 * Tests how the chart control keeps its curves, its active curve and its cursor, and the events it
 * sends for each change. Tests run on the ChartTest fixture's plot and frame. The recorder lists
 * the events in order, by name and with their curve, data index and point, and a test sets
 * recorder.vetoName to veto events of that name. AddCurve, SetActiveIndex, SetCursorDataIndex and
 * DeleteCurve take a last argument; when it is false, the change is made without sending events.
 */
#include "tests/kit/plot/chart_fixture.h"

#include <cmath>

namespace
{

using Names = std::vector<std::string>;

TEST_F(ChartTest, AddedCurvesKeepTheirOrderAndIndexesAndNoneBecomesActive)
{
    // Function and data curves share one index sequence, in the order they are added.
    wxPlotData* a = Line(5, 0, 1);
    wxPlotData* b = Line(5, 1, 1);
    wxPlotFunction* f = new wxPlotFunction([](double x) { return x * x; });
    ASSERT_TRUE(plot->AddCurve(a));
    ASSERT_TRUE(plot->AddCurve(f));
    ASSERT_TRUE(plot->AddCurve(b));

    EXPECT_EQ(plot->GetCurveCount(), 3);
    EXPECT_EQ(plot->GetCurve(0), a);
    EXPECT_EQ(plot->GetCurve(1), f);
    EXPECT_EQ(plot->GetCurve(2), b);
    // Indexes past the end or below zero give null rather than failing.
    EXPECT_EQ(plot->GetCurve(3), nullptr);
    EXPECT_EQ(plot->GetCurve(-1), nullptr);
    EXPECT_EQ(plot->GetDataCurve(1), nullptr) << "a function curve is no data curve";
    EXPECT_EQ(plot->GetDataCurve(2), b);
    EXPECT_EQ(plot->GetActiveIndex(), -1);
    EXPECT_EQ(plot->GetActiveCurve(), nullptr);
    // One add event per curve, each carrying the index the curve received.
    ASSERT_EQ(recorder.Names(), (Names{"add", "add", "add"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(recorder.events[static_cast<std::size_t>(i)].curve, i);
}

TEST_F(ChartTest, AddingWithSelectMakesTheCurveActiveAfterItsAddEvent)
{
    plot->AddCurve(Line(3, 0, 1));
    // With select true, the curve's add event comes first, then the selection's changing and
    // changed events.
    plot->AddCurve(Line(3, 0, 2), true);
    EXPECT_EQ(plot->GetActiveIndex(), 1);
    EXPECT_EQ(recorder.Names(), (Names{"add", "add", "sel-changing", "sel-changed"}));
}

TEST_F(ChartTest, ANullCurveIsRefusedWithAnErrorEvent)
{
    // The cast picks the wxPlotCurve pointer overload. The call is refused with an error event
    // whose text is not empty.
    EXPECT_FALSE(plot->AddCurve(static_cast<wxPlotCurve*>(nullptr)));
    EXPECT_EQ(plot->GetCurveCount(), 0);
    ASSERT_EQ(recorder.Names(), (Names{"error"}));
    EXPECT_FALSE(recorder.events[0].text.empty());
}

TEST_F(ChartTest, AnEmptyDataCurveKeepsItsPlaceSoLaterIndexesStayAsAdded)
{
    // The empty curve still takes index 0, so the line added next is index 1.
    plot->AddCurve(new wxPlotData());
    plot->AddCurve(Line(4, 0, 1));
    EXPECT_EQ(plot->GetCurveCount(), 2);
    EXPECT_EQ(plot->GetDataCurve(1)->GetCount(), 4);
}

TEST_F(ChartTest, AddingACopyLeavesTheOriginalToTheCaller)
{
    wxPlotData original(2);
    original.SetValue(0, 1, 10);
    original.SetValue(1, 2, 20);
    // The reference overload stores a copy, so changing the original afterwards leaves the stored
    // y at 10.
    ASSERT_TRUE(plot->AddCurve(original));
    original.SetValue(0, 1, -99);
    ASSERT_NE(plot->GetDataCurve(0), &original);
    EXPECT_EQ(plot->GetDataCurve(0)->GetYValue(0), 10);
}

TEST_F(ChartTest, DeleteAllLeavesNoCurveNoActiveCurveAndNoCursor)
{
    plot->AddCurve(Line(5, 0, 1));
    plot->AddCurve(Line(5, 0, 2), true);
    // The curve index comes first, then the point index.
    ASSERT_TRUE(plot->SetCursorDataIndex(1, 3, false));
    recorder.events.clear();

    // An index of -1 deletes every curve.
    EXPECT_TRUE(plot->DeleteCurve(-1));
    EXPECT_EQ(plot->GetCurveCount(), 0);
    EXPECT_EQ(plot->GetActiveIndex(), -1);
    EXPECT_EQ(plot->GetActiveCurve(), nullptr);
    EXPECT_FALSE(plot->IsCursorValid());
    EXPECT_EQ(plot->GetCursorDataIndex(), -1);
    // Losing the active curve sends its selection events between deleting and deleted. Every event
    // of a delete-all carries curve -1.
    ASSERT_EQ(recorder.Names(), (Names{"deleting", "sel-changing", "sel-changed", "deleted"}));
    for (const RecordedEvent& e : recorder.events)
        EXPECT_EQ(e.curve, -1) << e.name;

    // Curves added afterwards count from 0 again.
    plot->AddCurve(Line(2, 0, 1));
    // Indexes restart at 0 after a delete-all.
    EXPECT_EQ(recorder.events.back().curve, 0);
}

TEST_F(ChartTest, DeleteAllWithoutEventSendsNothing)
{
    plot->AddCurve(Line(5, 0, 1), false, false);
    EXPECT_TRUE(plot->DeleteCurve(-1, false));
    EXPECT_EQ(plot->GetCurveCount(), 0);
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(ChartTest, AVetoedDeleteKeepsTheCurves)
{
    plot->AddCurve(Line(5, 0, 1));
    plot->AddCurve(Line(5, 0, 2));
    // Vetoing "deleting" makes a delete-all and a single delete both fail and keep every curve.
    recorder.vetoName = "deleting";
    EXPECT_FALSE(plot->DeleteCurve(-1));
    EXPECT_FALSE(plot->DeleteCurve(0));
    EXPECT_EQ(plot->GetCurveCount(), 2);
}

TEST_F(ChartTest, DeletingOneCurveMovesTheActiveCurveAndTheCursorWithTheirCurves)
{
    struct Case {
        int active, cursor, deleted;
        int activeAfter, cursorAfter;
    } cases[] = {
        {2, 2, 0, 1, 1},   // below: both move down one
        {1, 1, 1, -1, -1}, // their own curve goes: none is left
        {0, 0, 2, 0, 0},   // above: nothing moves
        {-1, 1, 0, -1, 0},
    };
    // Cases: deleting a curve below the active curve and the cursor moves both down one. Deleting
    // their own curve clears them. Deleting one above moves nothing. A cursor follows its curve
    // even when nothing is active.
    for (const Case& c : cases) {
        // Each case starts from three silent curves, so earlier cases leave nothing behind.
        plot->DeleteCurve(-1, false);
        for (int i = 0; i < 3; ++i)
            plot->AddCurve(Line(4, i, 1), false, false);
        plot->SetActiveIndex(c.active, false);
        plot->SetCursorDataIndex(c.cursor, 2, false);
        // The survivor is taken before the delete, so the check below is by object, not by index.
        // When nothing stays active, curve 0 is taken but not checked.
        wxPlotCurve* survivor = plot->GetCurve(c.activeAfter >= 0 ? c.active : 0);

        ASSERT_TRUE(plot->DeleteCurve(c.deleted));
        EXPECT_EQ(plot->GetCurveCount(), 2);
        EXPECT_EQ(plot->GetActiveIndex(), c.activeAfter) << "deleting " << c.deleted;
        if (c.activeAfter >= 0) {
            EXPECT_EQ(plot->GetActiveCurve(), survivor);
        }
        EXPECT_EQ(plot->GetCursorIndex(), c.cursorAfter) << "deleting " << c.deleted;
        EXPECT_EQ(plot->IsCursorValid(), c.cursorAfter >= 0);
    }
}

TEST_F(ChartTest, DeletingTheActiveCurveReportsThatNoneIsActive)
{
    struct Case {
        int active, deleted;
        bool sendEvent;
        int activeAfter;
        std::vector<std::string> names;
    } cases[] = {
        {1, 1, true, -1, {"deleting", "sel-changing", "sel-changed", "deleted"}},
        {1, -1, true, -1, {"deleting", "sel-changing", "sel-changed", "deleted"}},
        {1, 0, true, 0, {"deleting", "deleted"}},   // the active curve stays, one index down
        {-1, 1, true, -1, {"deleting", "deleted"}}, // none was active
        {1, 1, false, -1, {}},
    };
    for (const Case& c : cases) {
        plot->DeleteCurve(-1, false);
        for (int i = 0; i < 3; ++i)
            plot->AddCurve(Line(4, i, 1), false, false);
        plot->SetActiveIndex(c.active, false);
        recorder.events.clear();
        int activeWhileChanging = -2, activeWhenChanged = -2, countWhenChanged = -1;
        // The veto here is not honoured, since the active curve is being deleted. Skip passes the
        // event on to further handlers, so the recorder still lists it.
        auto changing = [&](wxPlotCtrlEvent& e) {
            activeWhileChanging = plot->GetActiveIndex();
            e.Veto(); // cannot keep a curve that is going
            e.Skip();
        };
        auto changed = [&](wxPlotCtrlEvent& e) {
            activeWhenChanged = plot->GetActiveIndex();
            countWhenChanged = plot->GetCurveCount();
            e.Skip();
        };
        frame->Bind(wxEVT_PLOTCTRL_CURVE_SEL_CHANGING, changing);
        frame->Bind(wxEVT_PLOTCTRL_CURVE_SEL_CHANGED, changed);

        ASSERT_TRUE(plot->DeleteCurve(c.deleted, c.sendEvent));
        frame->Unbind(wxEVT_PLOTCTRL_CURVE_SEL_CHANGING, changing);
        frame->Unbind(wxEVT_PLOTCTRL_CURVE_SEL_CHANGED, changed);
        const std::string what =
            "active " + std::to_string(c.active) + ", deleting " + std::to_string(c.deleted);
        EXPECT_EQ(recorder.Names(), c.names) << what;
        // Only the cases that lose the active curve expect four events.
        const bool lost = c.names.size() == 4;
        EXPECT_EQ(plot->GetActiveIndex(), c.activeAfter) << what;
        if (lost) {
            EXPECT_EQ(recorder.events[1].curve, -1) << what;
            EXPECT_EQ(recorder.events[2].curve, -1) << what;
            EXPECT_EQ(activeWhileChanging, c.active) << what << ": still the old one while changing";
            EXPECT_EQ(activeWhenChanged, -1) << what;
            // By the changed event the curve is already gone: 2 of 3 remain, or 0 after a
            // delete-all.
            EXPECT_EQ(countWhenChanged, c.deleted == -1 ? 0 : 2) << what << ": the curve is gone by then";
        }
    }
}

TEST_F(ChartTest, DeleteOfACurveThatIsNotThereFails)
{
    plot->AddCurve(Line(3, 0, 1));
    recorder.events.clear();
    // With one curve, index 1 is past the end, -2 does not mean every curve, and a curve never
    // added is not found. None of these sends an event.
    EXPECT_FALSE(plot->DeleteCurve(1));
    EXPECT_FALSE(plot->DeleteCurve(-2));
    wxPlotData stranger(3);
    EXPECT_FALSE(plot->DeleteCurve(&stranger));
    EXPECT_EQ(plot->GetCurveCount(), 1);
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(ChartTest, SettingTheActiveCurveWithAndWithoutEvents)
{
    plot->AddCurve(Line(3, 0, 1), false, false);
    plot->AddCurve(Line(3, 0, 2), false, false);

    plot->SetActiveIndex(1, false);
    EXPECT_EQ(plot->GetActiveIndex(), 1);
    EXPECT_TRUE(recorder.events.empty());

    plot->SetActiveIndex(0);
    EXPECT_EQ(plot->GetActiveIndex(), 0);
    ASSERT_EQ(recorder.Names(), (Names{"sel-changing", "sel-changed"}));
    EXPECT_EQ(recorder.events[1].curve, 0);

    plot->SetActiveIndex(0); // no change, no event
    EXPECT_EQ(recorder.events.size(), 2u);

    // An index with no curve clears the active curve rather than being refused.
    plot->SetActiveIndex(7, false); // no such curve: none
    EXPECT_EQ(plot->GetActiveIndex(), -1);
    EXPECT_EQ(plot->GetActiveCurve(), nullptr);

    recorder.vetoName = "sel-changing";
    plot->SetActiveIndex(1);
    // The veto keeps the previous value, which was none.
    EXPECT_EQ(plot->GetActiveIndex(), -1);
}

TEST_F(ChartTest, TheCursorIsAPointOfADataCurve)
{
    plot->AddCurve(Line(5, 10, 2), false, false);
    plot->AddCurve(new wxPlotFunction([](double x) { return x; }), false, false);
    EXPECT_FALSE(plot->IsCursorValid());
    EXPECT_EQ(plot->GetCursorIndex(), -1);

    EXPECT_TRUE(plot->SetCursorDataIndex(0, 3, false));
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_TRUE(plot->IsCursorValid());
    EXPECT_EQ(plot->GetCursorIndex(), 0);
    EXPECT_EQ(plot->GetCursorDataIndex(), 3);
    EXPECT_EQ(plot->GetCursorCurve(), plot->GetDataCurve(0));
    // Worked: point 3 of Line(5, 10, 2) is x 4, y 10 + 2 * 4 = 18.
    EXPECT_EQ(plot->GetCursorPoint(), wxPoint2DDouble(4, 18));

    // No such point, or no data curve: the cursor stays where it was.
    EXPECT_FALSE(plot->SetCursorDataIndex(0, 5));
    EXPECT_FALSE(plot->SetCursorDataIndex(0, -1));
    EXPECT_FALSE(plot->SetCursorDataIndex(1, 0));
    EXPECT_FALSE(plot->SetCursorDataIndex(2, 0));
    EXPECT_EQ(plot->GetCursorDataIndex(), 3);
    EXPECT_TRUE(recorder.events.empty());

    // Clears the cursor without sending events.
    plot->InvalidateCursor(false);
    EXPECT_FALSE(plot->IsCursorValid());
}

TEST_F(ChartTest, CursorEventsCarryTheNewPointAndComeChangingFirst)
{
    plot->AddCurve(Line(5, 10, 2), false, false);
    plot->SetCursorDataIndex(0, 1, false);
    int seenDuringChanging = -2;
    frame->Bind(wxEVT_PLOTCTRL_CURSOR_CHANGING, [&](wxPlotCtrlEvent& e) {
        seenDuringChanging = plot->GetCursorDataIndex();
        e.Skip();
    });
    // The handler on the frame reads the control's cursor while the changing event is being
    // handled.
    ASSERT_TRUE(plot->SetCursorDataIndex(0, 4));
    ASSERT_EQ(recorder.Names(), (Names{"cursor-changing", "cursor-changed"}));
    EXPECT_EQ(seenDuringChanging, 1) << "while changing, the control still has the old cursor";
    for (const RecordedEvent& e : recorder.events) {
        EXPECT_EQ(e.curve, 0);
        // Both events describe the new point 4: x 5, y 10 + 2 * 5 = 20.
        EXPECT_EQ(e.dataIndex, 4);
        EXPECT_EQ(e.x, 5);
        EXPECT_EQ(e.y, 20);
    }
    recorder.vetoName = "cursor-changing";
    // A vetoed change fails and leaves the cursor on point 4.
    EXPECT_FALSE(plot->SetCursorDataIndex(0, 0));
    EXPECT_EQ(plot->GetCursorDataIndex(), 4);
}

TEST_F(ChartTest, EventsComeFromTheChartWithItsId)
{
    int id = 0;
    wxObject* source = nullptr;
    // A handler bound on the frame receives the control's add event and checks its id and source.
    frame->Bind(wxEVT_PLOTCTRL_ADD_CURVE, [&](wxPlotCtrlEvent& e) {
        id = e.GetId();
        source = e.GetEventObject();
        EXPECT_EQ(e.GetPlotCtrl(), plot);
    });
    plot->AddCurve(Line(2, 0, 1));
    EXPECT_EQ(id, 1234);
    EXPECT_EQ(source, plot);
}

TEST_F(ChartTest, EventTableEntriesReachAHandler)
{
    struct Handler : wxEvtHandler {
        int added = 0;
        void OnAdd(wxPlotCtrlEvent&) { ++added; }
    } handler;
    // Connect sends the frame's add events with id 1234 to the stack object handler. The matching
    // Disconnect must run before the handler goes out of scope.
    frame->Connect(1234, wxEVT_PLOTCTRL_ADD_CURVE, wxPlotCtrlEventHandler(Handler::OnAdd), nullptr, &handler);
    plot->AddCurve(Line(2, 0, 1));
    plot->AddCurve(Line(2, 0, 1));
    EXPECT_EQ(handler.added, 2);
    frame->Disconnect(1234, wxEVT_PLOTCTRL_ADD_CURVE, wxPlotCtrlEventHandler(Handler::OnAdd), nullptr,
                      &handler);
}

} // namespace
