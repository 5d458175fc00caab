// The View page, "Refresh", Series > "Fit" and "Deselect": each redraws the
// last computation with what the controls say now.

#include "tests/app/main_frame_fixture.h"

#include <initializer_list>

#include "app/pane_scroll.h"

#include <wx/checkbox.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <functional>

namespace
{

using frame_test::MainFrameTest;

class ViewCommandsTest : public MainFrameTest
{
  protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        SmallSettings();
        Open(SeriesFile("air.txt", "AirPassengers", 144));
        frame->Compute();
        wx_test::Yield();
    }

    void Command(wxEventType type, int id, wxWindow* source, int value = 0)
    {
        wxCommandEvent event(type, id);
        event.SetEventObject(source);
        event.SetInt(value);
        frame->GetEventHandler()->ProcessEvent(event);
        wx_test::Yield();
    }

    void Spin(wxSpinCtrl* spin, int value)
    {
        spin->SetValue(value);
        wxSpinEvent event(wxEVT_SPINCTRL, spin->GetId());
        event.SetEventObject(spin);
        event.SetPosition(value);
        frame->GetEventHandler()->ProcessEvent(event);
        wx_test::Yield();
    }

    int Lines() const { return frame->TextCtrl1->GetNumberOfLines() - 1; }
};

// The window's own variant list on a short series: over a thousand results.
class ManyResultsTest : public ViewCommandsTest
{
  protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        Open(SeriesFile("short.txt", "Short", 72));
        frame->Compute();
        wx_test::Yield();
    }
};

// The position at a pane's top left once its view has come to rest: a GTK
// pane glides to a position over several frames.
long TopPosition(wxTextCtrl* pane)
{
    int last = -1, same = 0;
    wx_test::RunUntil([&] {
        const int now = pane->GetScrollPos(wxVERTICAL);
        same = now == last ? same + 1 : 0;
        last = now;
        return same >= 25;
    });
    long at = -1;
    pane->HitTest(wxPoint(0, 0), &at);
    return at;
}

TEST_F(ViewCommandsTest, EachControlRedrawsAtOnce)
{
    ASSERT_EQ(plot->GetCurveCount(), 7);
    Spin(frame->SpinCtrl1, 2); // "Number of visible predictors:"
    EXPECT_EQ(plot->GetCurveCount(), 5);
    frame->CheckBox9->SetValue(false);
    Command(wxEVT_CHECKBOX, TSFrame::ID_CHECKBOX9, frame->CheckBox9);
    EXPECT_EQ(plot->GetCurveCount(), 3);
    frame->CheckBox6->SetValue(true); // "Predictors (selected)", no number chosen yet
    Command(wxEVT_CHECKBOX, TSFrame::ID_CHECKBOX6, frame->CheckBox6);
    EXPECT_EQ(plot->GetCurveCount(), 1);
    Spin(frame->SpinCtrl18, 2);
    EXPECT_EQ(plot->GetCurveCount(), 2);
    EXPECT_EQ(frame->drawn.entries().at(0).resultIndex, 1);
    // "Refresh" reads the controls that had no handler of their own.
    frame->CheckBox6->SetValue(false);
    frame->SpinCtrl1->SetValue(3);
    Command(wxEVT_BUTTON, TSFrame::ID_BUTTON6, frame);
    EXPECT_EQ(plot->GetCurveCount(), 4);
    EXPECT_EQ(Lines(), 3);
}

TEST_F(ViewCommandsTest, DeselectClearsTheActiveCurveAndRedraws)
{
    plot->SetActiveIndex(3, false);
    // Read at the redraw, like every control of the View page.
    frame->SpinCtrl1->SetValue(2);
    Command(wxEVT_MENU, TSFrame::ID_MENUITEM2, frame);
    EXPECT_EQ(plot->GetActiveIndex(), -1);
    EXPECT_EQ(plot->GetCurveCount(), 5);
    EXPECT_EQ(Lines(), 2);
}

TEST_F(ViewCommandsTest, FitShowsEveryCurveAgain)
{
    const wxRect2DDouble fitted = plot->GetViewRect();
    plot->ZoomBy(4, 4, false);
    ASSERT_NE(plot->GetViewRect(), fitted);
    Command(wxEVT_MENU, TSFrame::ID_MENUITEMFIT, frame);
    EXPECT_EQ(plot->GetViewRect(), fitted);
}

TEST_F(ViewCommandsTest, AfterABatchEachViewCommandSaysWhyTheChartStays)
{
    files.queue.push_back({SeriesFile("batch.txt", "Batch", 96)});
    frame->BatchProcess();
    ASSERT_FALSE(frame->analyzer);
    ASSERT_EQ(plot->GetCurveCount(), 7) << "the chart keeps the results of the computation";
    const std::string why = "The results on the chart can no longer be redrawn: a batch has run since. "
                            "Press Compute to compute them again.";
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"Number of visible predictors:", [&] { Spin(frame->SpinCtrl1, 2); }},
        {"a chosen number", [&] { Spin(frame->SpinCtrl3, 1); }},
        {"TrendCycle",
         [&] {
             frame->CheckBox9->SetValue(false);
             Command(wxEVT_CHECKBOX, TSFrame::ID_CHECKBOX9, frame->CheckBox9);
         }},
        {"Predictors (selected)",
         [&] {
             frame->CheckBox6->SetValue(true);
             Command(wxEVT_CHECKBOX, TSFrame::ID_CHECKBOX6, frame->CheckBox6);
         }},
        {"Refresh", [&] { Command(wxEVT_BUTTON, TSFrame::ID_BUTTON6, frame); }},
        {"Deselect", [&] { Command(wxEVT_MENU, TSFrame::ID_MENUITEM2, frame); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frame->SetStatusText("");
        c.act();
        EXPECT_EQ(plot->GetCurveCount(), 7);
        EXPECT_EQ(Status(), why);
    }
    // A computation gives the View page its chart back, and the words go.
    frame->Compute();
    frame->SetStatusText("");
    Spin(frame->SpinCtrl1, 3);
    EXPECT_EQ(Status(), "");
}

TEST_F(ViewCommandsTest, PlotUpdateRedrawsWithoutReadingTheControls)
{
    frame->SpinCtrl1->SetValue(1);
    frame->PlotUpdate();
    EXPECT_EQ(plot->GetCurveCount(), 7) << "the settings record still says three";
    frame->DisplaySetChange();
    EXPECT_EQ(plot->GetCurveCount(), 3);
}

TEST_F(MainFrameTest, APaneShowsALineAtItsTopAtOnce)
{
    wxTextCtrl* pane = frame->TextCtrl2;
    wxString text;
    for (int i = 0; i < 200; ++i)
        text << "line " << i << "\n";
    pane->ChangeValue(text);
    wx_test::Yield();
    const long line50 = pane->XYToPosition(0, 50);
    const struct {
        const char* label;
        bool gliding; // a glide to the end has just begun
        long position;
    } cases[] = {
        {"a line further down", false, line50},
        {"the first line", false, 0},
        {"the first line during a glide", true, 0},
        {"a line further down during a glide", true, line50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        pane->ShowPosition(0);
        ASSERT_EQ(TopPosition(pane), 0);
        if (c.gliding)
            pane->ShowPosition(pane->GetLastPosition());
        ShowAtTop(*pane, c.position);
        EXPECT_EQ(TopPosition(pane), c.position);
    }
    // The last line can come no higher than the text below it allows.
    pane->ShowPosition(pane->GetLastPosition());
    const long lowest = TopPosition(pane);
    pane->ShowPosition(0);
    ASSERT_EQ(TopPosition(pane), 0);
    ShowAtTop(*pane, pane->XYToPosition(0, 199));
    EXPECT_EQ(TopPosition(pane), lowest);
}

TEST_F(ManyResultsTest, PanesShowTheirBeginningAndTheActiveEntryFromItsTop)
{
    ASSERT_TRUE(frame->analyzer);
    ASSERT_GE(frame->analyzer->analysedSeries.at(0).variantResults.size(), 100u);
    wxTextCtrl* list = frame->TextCtrl1;
    wxTextCtrl* details = frame->TextCtrl2;
    // Redrawn with more lines than either pane shows.
    Spin(frame->SpinCtrl1, 100); // "Number of visible predictors:"
    ASSERT_EQ(Lines(), 100);
    EXPECT_EQ(TopPosition(list), 0);
    EXPECT_EQ(TopPosition(details), 0);

    frame->CheckBox6->SetValue(true); // "Predictors (selected)" 5, 100, 1
    Command(wxEVT_CHECKBOX, TSFrame::ID_CHECKBOX6, frame->CheckBox6);
    Spin(frame->SpinCtrl3, 5);
    Spin(frame->SpinCtrl5, 100);
    Spin(frame->SpinCtrl17, 1);
    ASSERT_EQ(Lines(), 3);
    EXPECT_EQ(TopPosition(details), 0);

    // Each entry is longer than the pane, so each can stand at its top.
    const wxString text = details->GetValue();
    for (const int number : {100, 1, 5, 100, 1}) {
        SCOPED_TRACE(number);
        const DrawnVariant* variant = nullptr;
        for (const DrawnVariant& v : frame->drawn.entries())
            if (v.number() == number)
                variant = &v;
        ASSERT_NE(variant, nullptr);
        const long entry = variant->detailsFrom;
        ASSERT_TRUE(text.Mid(entry).StartsWith(wxString::Format("No.%d Predictor", number)));
        plot->SetActiveIndex(variant->curveIndex, true);
        EXPECT_EQ(TopPosition(details), entry);
    }
}

} // namespace
