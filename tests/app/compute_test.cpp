#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <wx/app.h>
#include <wx/gauge.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "app/plot_ctrl_custom.h"
#include "app/run_state.h"
#include "app/stream_redirector.h"
#include "tests/app/frame_fixture.h"

namespace
{

using app_test::FrameTest;

int computed_count(const std::vector<wexal::AnalyseInfo>& results)
{
    int n = 0;
    for (const wexal::AnalyseInfo& r : results)
        if (r.validationError >= 0.0)
            ++n;
    return n;
}

// The time label's three numbers; ok when the label is exactly of the form
// "<s>s of <est>s (est.), Mem: <bytes> Bytes.".
struct TimeLine {
    long s = -1, est = -1;
    unsigned long long memory = 0;
    bool ok = false;
};

TimeLine parse_time_line(const std::string& text)
{
    TimeLine t;
    if (std::sscanf(text.c_str(), "%lds of %ld", &t.s, &t.est) != 2)
        return t;
    const std::string head = std::to_string(t.s) + "s of " + std::to_string(t.est) + "s (est.), Mem: ";
    if (text.compare(0, head.size(), head) != 0 ||
        std::sscanf(text.c_str() + head.size(), "%llu", &t.memory) != 1)
        return t;
    t.ok = text == head + std::to_string(t.memory) + " Bytes.";
    return t;
}

// A click on a button as the toolkit queues it.
void queue_click(wxButton* button)
{
    auto* event = new wxCommandEvent(wxEVT_BUTTON, button->GetId());
    event->SetEventObject(button);
    button->GetEventHandler()->QueueEvent(event);
}

} // namespace

TEST_F(FrameTest, ComputeDrawsTheSeriesAndTheBestVariants)
{
    setSeries(app_test::seasonal_series());
    frame->Compute();

    ASSERT_TRUE(frame->analyzer);
    ASSERT_EQ(frame->analyzer->analysedSeries.size(), 1u);
    EXPECT_EQ(results().size(), 8u);
    EXPECT_EQ(computed_count(results()), 8);
    EXPECT_EQ(frame->Button5->GetLabel(), "Compute");
    EXPECT_FALSE(frame->StopRequested());
    EXPECT_TRUE(std::filesystem::exists(dir / "_best.txt"));

    // The series, then three variants each with its trend-cycle.
    ASSERT_EQ(frame->plot->GetCurveCount(), 7);
    EXPECT_EQ(frame->TextCtrl1->GetNumberOfLines(), 4);
    EXPECT_TRUE(frame->TextCtrl1->GetLineText(0).StartsWith("No.1 Predictor, name: Trend-Season{"));
    EXPECT_TRUE(frame->TextCtrl1->GetLineText(2).StartsWith("No.3 Predictor, name: "));

    // The progress of the last variant.
    EXPECT_EQ(frame->Gauge1->GetRange(), 8);
    EXPECT_EQ(frame->Gauge1->GetValue(), 7);
    EXPECT_EQ(frame->StaticText9->GetLabel(), "8/8");
    const TimeLine time = parse_time_line(frame->StaticText12->GetLabel().utf8_string());
    ASSERT_TRUE(time.ok) << frame->StaticText12->GetLabel();
    EXPECT_GT(time.memory, 0u);
}

TEST_F(FrameTest, TheLogFileHoldsTheRunOnceItEnds)
{
    const std::string path = (dir / "run-log.txt").string();
    StreamRedirector log(std::clog, path.c_str());
    setSeries(app_test::seasonal_series());
    frame->Compute();
    // Read while the log is still open, as after a crash.
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("writing resluts to file: _best.txt"), std::string::npos) << text.size();
}

TEST_F(FrameTest, QueuedStopEndsTheRunAfterTheCurrentVariant)
{
    setSeries(app_test::seasonal_series());
    // The first click starts the run; the second waits in the queue until
    // the engine lets the event loop run after its first variant, when the
    // button reads "Stop". A hint-timer tick in the same turn refills the
    // settings and must not take the stop back.
    queue_click(frame->Button5);
    queue_click(frame->Button5);
    frame->GetEventHandler()->QueueEvent(new wxTimerEvent(frame->Timer1));
    // Dispatched as the main loop would, not from inside a Yield.
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessPendingEvents();

    ASSERT_TRUE(frame->analyzer);
    ASSERT_EQ(frame->analyzer->analysedSeries.size(), 1u);
    EXPECT_EQ(results().size(), 8u);
    EXPECT_EQ(computed_count(results()), 1);
    EXPECT_EQ(frame->StaticText9->GetLabel(), "1/8");
    EXPECT_EQ(frame->Button5->GetLabel(), "Compute");
    EXPECT_FALSE(frame->StopRequested());
    // The partial results are drawn: the computed one first, then two that
    // were never reached.
    EXPECT_EQ(frame->plot->GetCurveCount(), 7);
    EXPECT_GE(results()[0].validationError, 0.0);
    EXPECT_TRUE(frame->TextCtrl1->GetLineText(1).EndsWith("validation error: -1"));
    // And the user is told that they are partial.
    EXPECT_EQ(status(), "Stopped: 1 of 8 variants computed; the best of those are shown.");
}

TEST_F(FrameTest, AfterAStopTheLabelsCountWhatTheStatusLineCounts)
{
    // The window's variant list, of many input combinations, so that
    // workers judge variants of their own while the loop waits for the first
    // one, and finish them after the Stop.
    frame->CheckBox1->SetValue(true);
    frame->SpinCtrl6->SetValue(0);
    frame->SpinCtrl2->SetValue(4);
    frame->CheckBox4->SetValue(true);
    frame->SpinCtrl8->SetValue(4);
    frame->CheckBox5->SetValue(true);
    frame->SpinCtrl4->SetValue(4);
    frame->SpinCtrl11->SetValue(2);
    frame->SpinCtrl9->SetValue(5);
    frame->SpinCtrl13->SetValue(4);
    setSeries(app_test::seasonal_series(144));
    queue_click(frame->Button5);
    queue_click(frame->Button5);
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessPendingEvents();

    ASSERT_TRUE(frame->analyzer);
    const int total = static_cast<int>(results().size());
    const int computed = computed_count(results());
    ASSERT_GT(computed, 0);
    // Whether the workers had judged every variant by the time the Stop was
    // seen is theirs to say; either way the labels and the words agree.
    if (frame->analyzer->analysedSeries.front().judged < results().size())
        EXPECT_EQ(status(), "Stopped: " + std::to_string(computed) + " of " + std::to_string(total) +
                                " variants computed; the best of those are shown.");
    else
        EXPECT_EQ(status(), "") << "a Stop after the last variant leaves a whole run";
    EXPECT_EQ(frame->StaticText9->GetLabel(), std::to_string(computed) + "/" + std::to_string(total));
    EXPECT_EQ(frame->Gauge1->GetValue(), computed - 1);
}

TEST_F(FrameTest, AWholeRunLeavesNoWordOfAStopAndTakesTheRunningRefusalAway)
{
    setSeries(app_test::seasonal_series());
    // Open, clicked during the run, is refused with a word that holds only
    // while the run lasts.
    std::string refusal;
    queue_click(frame->Button5);
    queue_click(frame->Button1);
    frame->Bind(wxEVT_BUTTON, [&](wxCommandEvent& e) {
        e.Skip();
        if (e.GetId() == TSFrame::ID_BUTTON1)
            frame->CallAfter([&] { refusal = status(); });
    });
    wxTheApp->ProcessPendingEvents();
    wx_test::Yield();
    EXPECT_EQ(refusal, "A computation is running: press Stop, or wait for it to end.");
    EXPECT_EQ(computed_count(results()), 8);
    EXPECT_EQ(status(), "");
}

TEST_F(FrameTest, WithoutValidationValuesTheVariantsKeepTheirListOrderAndTheStatusLineSaysSo)
{
    for (const int testing : {0, 6}) {
        SCOPED_TRACE("testing " + std::to_string(testing));
        frame->SpinCtrl14->SetValue(0); // "Validation set:"
        frame->SpinCtrl15->SetValue(testing);
        setSeries(app_test::seasonal_series());
        frame->Compute();
        ASSERT_TRUE(frame->analyzer);
        const std::vector<wexal::AnalyseInfo>& listed = frame->analyzer->globalResults.variantResults;
        ASSERT_EQ(results().size(), listed.size());
        for (std::size_t i = 0; i < listed.size(); ++i) {
            EXPECT_EQ(results()[i].predictorName(), listed[i].predictorName()) << i;
            EXPECT_TRUE(std::isnan(results()[i].validationError)) << i;
        }
        EXPECT_TRUE(frame->TextCtrl1->GetLineText(0).StartsWith("No.1 Predictor, name: " +
                                                                listed[0].predictorName()));
        EXPECT_EQ(status(), "Validation set 0: with no validation values the variants are not ranked and are "
                            "shown in list order.");
        // With validation values the word goes.
        frame->SpinCtrl14->SetValue(12);
        frame->Compute();
        EXPECT_EQ(status(), "");
    }
}

TEST_F(FrameTest, AClickThatComesWhileTheRunEndsIsAStopNotANewComputation)
{
    setSeries(app_test::seasonal_series());
    // Queued while the results are drawn, after the run's last turn of the
    // event loop.
    bool queued = false;
    frame->Bind(wxEVT_PLOTCTRL_ADD_CURVE, [&](wxPlotCtrlEvent& e) {
        e.Skip();
        if (!queued && e.GetCurveIndex() == 1) {
            queued = true;
            queue_click(frame->Button5);
        }
    });
    frame->Compute();
    ASSERT_TRUE(queued);
    const wexal::DataAnalyzer* analyzer = frame->analyzer.get();
    wxTheApp->ProcessPendingEvents();
    wx_test::Yield();
    EXPECT_EQ(frame->analyzer.get(), analyzer) << "a new computation replaced the results";
    EXPECT_EQ(frame->Button5->GetLabel(), "Compute");
    EXPECT_FALSE(frame->StopRequested());
    EXPECT_EQ(computed_count(results()), 8);
}

TEST_F(FrameTest, ACloseDuringARunStopsItAndEndsTheMainLoopOnceItHasStopped)
{
    setSeries(app_test::seasonal_series());
    // The run starts from the main loop, and the close waits for its first
    // turn of the event loop.
    queue_click(frame->Button5);
    auto* close = new wxCloseEvent(wxEVT_CLOSE_WINDOW, frame->GetId());
    close->SetEventObject(frame);
    close->SetCanVeto(true);
    frame->GetEventHandler()->QueueEvent(close);
    // Only a guard: a loop that never ends would hang the test program.
    bool timedOut = false;
    wxTimer guard;
    guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        timedOut = true;
        wxTheApp->ExitMainLoop();
    });
    guard.StartOnce(60000);
    wxTheApp->OnRun();
    guard.Stop();
    EXPECT_FALSE(timedOut) << "the main loop did not end after the run";
    ASSERT_TRUE(frame->analyzer);
    ASSERT_EQ(frame->analyzer->analysedSeries.size(), 1u);
    EXPECT_LT(computed_count(results()), 8) << "the close did not stop the run";
    EXPECT_EQ(frame->Button5->GetLabel(), "Compute");
    EXPECT_TRUE(frame->IsShown()) << "the window goes with the application, not before";
}

TEST_F(FrameTest, ComputeWithoutASeriesReplacesTheAnalyserAndDrawsNothing)
{
    setSeries(app_test::seasonal_series());
    frame->Compute();
    ASSERT_EQ(frame->plot->GetCurveCount(), 7);
    delete currentSerieValues;
    currentSerieValues = nullptr;

    frame->Compute();
    ASSERT_TRUE(frame->analyzer);
    EXPECT_TRUE(frame->analyzer->analysedSeries.empty());
    EXPECT_EQ(frame->Button5->GetLabel(), "Compute");
    // The chart keeps what it showed, and a redraw finds nothing to draw.
    EXPECT_EQ(frame->plot->GetCurveCount(), 7);
    frame->SpinCtrl1->SetValue(1);
    redraw();
    EXPECT_EQ(frame->plot->GetCurveCount(), 7);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(FrameTest, FailedComputationLeavesOnlyTheSeriesAndSaysWhy)
{
    dialogsExpected = true;
    setSeries(app_test::seasonal_series());
    frame->Compute();
    ASSERT_EQ(frame->plot->GetCurveCount(), 7);

    // No variant can be judged on a constant series.
    doubleVector constant(60);
    constant += 5.0;
    setSeries(constant);
    frame->Compute();

    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0],
              "No variant could be computed on the series: there is no result to write. The first variant "
              "failed: Universe cannot be empty; the series has no variation.");
    EXPECT_EQ(frame->StatusBar1->GetStatusText(0).utf8_string(), dialogs.messages[0]);
    ASSERT_EQ(frame->plot->GetCurveCount(), 1);
    const wxPlotData* series = frame->plot->GetDataCurve(0);
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->GetCount(), 60);
    EXPECT_EQ(series->GetYValue(59), 5.0);
    EXPECT_TRUE(frame->TextCtrl1->IsEmpty());
    EXPECT_TRUE(frame->TextCtrl2->IsEmpty());
    EXPECT_EQ(frame->drawn.size(), 0u);
    EXPECT_EQ(frame->Button5->GetLabel(), "Compute");
    EXPECT_FALSE(frame->StopRequested());
}

TEST_F(FrameTest, ASuccessfulComputeClearsTheErrorOfTheRunBefore)
{
    dialogsExpected = true;
    doubleVector constant(60);
    constant += 5.0;
    setSeries(constant);
    frame->Compute();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    ASSERT_EQ(frame->StatusBar1->GetStatusText(0).utf8_string(), dialogs.messages[0]);

    setSeries(app_test::seasonal_series());
    frame->Compute();
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(frame->StatusBar1->GetStatusText(0), "");
    EXPECT_EQ(frame->plot->GetCurveCount(), 7);
    EXPECT_EQ(frame->StaticText9->GetLabel(), "8/8");

    // A new run starts from no progress; the last one's is not its own.
    frame->startComputation();
    EXPECT_EQ(frame->StaticText9->GetLabel(), "--");
    EXPECT_EQ(frame->StaticText12->GetLabel(), "--");
    EXPECT_EQ(frame->Gauge1->GetValue(), 0);
    frame->endComputation();
}

TEST_F(FrameTest, TheProgressLabelsShowTheirWholeTextAfterARelayout)
{
    // A run at its last variant, with a long time line.
    frame->startComputation();
    frame->stopWatch.Start(1234567);
    frame->settings->setGauge(1567, 1568);
    frame->endComputation();
    wxStaticText* labels[] = {frame->StaticText9, frame->StaticText12};
    ASSERT_EQ(frame->StaticText9->GetLabel(), "1568/1568");
    for (wxSize size : {wxSize(950, 700), wxSize(1150, 800), wxSize(950, 700)}) {
        // So long a line widens the window's least size.
        size.IncTo(frame->GetMinSize());
        ASSERT_TRUE(wx_test::Resize(frame, size));
        frame->Panel2->Layout();
        for (wxStaticText* label : labels) {
            const wxString text = label->GetLabel();
            SCOPED_TRACE(text.utf8_string() + " at " + std::to_string(size.x));
            EXPECT_GE(label->GetSize().x, label->GetTextExtent(text).x);
            // Whole on the page, and clear of the comment box beside it.
            EXPECT_LE(label->GetRect().GetRight(), frame->Panel2->GetClientSize().x);
            EXPECT_LT(label->GetRect().GetRight(), frame->TextCtrl3->GetRect().GetLeft());
        }
    }
}

TEST_F(FrameTest, WhileARunCountsTheCountLabelIsAsWideAsItsLastTextFromItsFirstReport)
{
    // A label that grows as it counts is painted cut at each new digit,
    // before the toolkit has given it its new size.
    wxStaticText* count = frame->StaticText9;
    frame->startComputation();
    frame->ShowProgress(0, 38400, 0);
    EXPECT_EQ(count->GetLabel(), "1/38400");
    const wxSize first = count->GetMinSize();
    EXPECT_GE(first.x, count->GetTextExtent("38400/38400").x);
    for (int i : {9, 99, 999, 9999, 38399}) {
        frame->ShowProgress(i, 38400, 0);
        EXPECT_EQ(count->GetMinSize(), first) << count->GetLabel();
    }
    // Once the run has ended the label is as wide as its words.
    frame->endComputation();
    EXPECT_EQ(count->GetLabel(), "38400/38400");
    frame->ShowProgress(0, 8, 0);
    EXPECT_LT(count->GetMinSize().x, first.x);
}

TEST_F(FrameTest, RunningStateShowsOnTheButton)
{
    frame->TakeRunSettings();
    frame->startComputation();
    EXPECT_EQ(frame->Button5->GetLabel(), "Stop");
    EXPECT_EQ(frame->Button5->GetBackgroundColour(), wxColour(255, 0, 0));
    // "Compute" while running only asks for a stop.
    frame->Compute();
    EXPECT_TRUE(frame->StopRequested());
    EXPECT_FALSE(frame->analyzer);
    // A fill during the run keeps the stop.
    frame->LoadSettings();
    EXPECT_TRUE(frame->StopRequested());

    frame->endComputation();
    EXPECT_EQ(frame->Button5->GetLabel(), "Compute");
    EXPECT_EQ(frame->Button5->GetBackgroundColour(), frame->Button1->GetBackgroundColour());
    EXPECT_FALSE(frame->StopRequested());
}

TEST_F(FrameTest, ProgressDisplayAfterAVariant)
{
    frame->startComputation();
    frame->stopWatch.Start(12345);
    frame->settings->setGauge(2, 100);
    EXPECT_EQ(frame->Gauge1->GetRange(), 100);
    EXPECT_EQ(frame->Gauge1->GetValue(), 2);
    EXPECT_EQ(frame->StaticText9->GetLabel(), "3/100");
    const TimeLine time = parse_time_line(frame->StaticText12->GetLabel().utf8_string());
    ASSERT_TRUE(time.ok) << frame->StaticText12->GetLabel();
    // 12 s passed (the watch may have moved on by a second or so).
    EXPECT_GE(time.s, 12);
    EXPECT_LE(time.s, 14);
    EXPECT_EQ(time.est, time.s * 100 / 3);
    EXPECT_GT(time.memory, 0u);
    frame->endComputation();
}

TEST_F(FrameTest, ProgressIsPacedAndAStoppedRunShowsWhereItStopped)
{
    frame->TakeRunSettings();
    frame->startComputation();
    // The watch is set and held for each step, in the engine's order of
    // calls: progress, then a turn of the event loop.
    const auto at = [this](long ms) {
        frame->stopWatch.Start(ms);
        frame->stopWatch.Pause();
    };
    at(0);
    frame->settings->setGauge(0, 100);
    frame->settings->watchGUI();
    EXPECT_EQ(frame->StaticText9->GetLabel(), "--");
    at(50);
    frame->settings->setGauge(1, 100);
    frame->settings->watchGUI();
    EXPECT_EQ(frame->StaticText9->GetLabel(), "--");
    at(150);
    frame->settings->setGauge(2, 100);
    EXPECT_EQ(frame->StaticText9->GetLabel(), "3/100");
    frame->settings->watchGUI();
    at(160);
    frame->settings->setGauge(3, 100);
    EXPECT_EQ(frame->StaticText9->GetLabel(), "3/100");
    // A Stop waits in the queue; the next turn of the loop takes it, and
    // the labels show the variant the run stops after.
    queue_click(frame->Button5);
    at(170);
    frame->settings->watchGUI();
    EXPECT_FALSE(frame->StopRequested());
    at(260);
    frame->settings->watchGUI();
    EXPECT_TRUE(frame->StopRequested());
    EXPECT_EQ(frame->StaticText9->GetLabel(), "4/100");
    EXPECT_EQ(frame->Gauge1->GetValue(), 3);
    frame->endComputation();
}

TEST_F(FrameTest, AViewChangeDuringAComputeSaysTheChartFollowsOnceTheRunEnds)
{
    setSeries(app_test::seasonal_series());
    frame->SpinCtrl1->SetValue(3);
    frame->CheckBox9->SetValue(false);
    const int before = frame->plot->GetCurveCount();
    bool running = false;
    std::string said;
    int curvesDuring = -1;
    frame->CallAfter([&] {
        running = ComputationRunning(*frame);
        frame->SpinCtrl1->SetValue(1);
        frame->DisplaySetChange();
        said = status();
        curvesDuring = frame->plot->GetCurveCount();
    });
    frame->Compute();
    ASSERT_TRUE(running) << "the change came after the run";
    const std::string why =
        "A computation is running: the chart shows the View page's choice once it has ended.";
    EXPECT_EQ(said, why);
    EXPECT_EQ(curvesDuring, before) << "the chart waits for the run";
    // The run's end draws as the View page says: the series and one variant.
    EXPECT_EQ(frame->plot->GetCurveCount(), 2);
    EXPECT_NE(status(), why) << "a word that no longer holds";
}
