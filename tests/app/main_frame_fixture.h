#pragma once
// A shown main window for the handler tests, with the file dialogs and the
// message boxes answered by the test: nothing waits for a person.

#include "tests/support/wx_test_environment.h"

#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <iostream>

#include "app/file_choice.h"
#include "app/plot_ctrl_custom.h"
#include "app/tsframe_main.h"
#include "tests/support/stream_capture.h"
#include "tests/support/temp_folder.h"

namespace frame_test
{

// Answers each file dialog with the next queued choice; an empty queue, or
// an empty choice, cancels.
class FileAnswers : public FileChoiceAnswerer
{
  public:
    bool Answer(const wxString& title, long style, wxArrayString& paths) override
    {
        titles.push_back(title.utf8_string());
        styles.push_back(style);
        if (queue.empty())
            return false;
        const std::vector<std::string> choice = queue.front();
        queue.pop_front();
        for (const std::string& p : choice)
            paths.push_back(wxString::FromUTF8(p));
        return !choice.empty();
    }

    std::deque<std::vector<std::string>> queue;
    std::vector<std::string> titles;
    std::vector<long> styles;
};

// Records every modal dialog's message and caption and closes it without
// showing it: with the next queued answer, OK when none is queued.
class DialogRecorder : public wxModalDialogHook
{
  public:
    struct Shown {
        std::string message;
        std::string caption;
        long style;
    };

  protected:
    int Enter(wxDialog* dialog) override
    {
        Shown s{"", dialog->GetTitle().utf8_string(), dialog->GetWindowStyleFlag()};
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            s.message = box->GetMessage().utf8_string();
            s.caption = box->GetTitle().utf8_string();
            s.style = box->GetMessageDialogStyle();
        }
        shown.push_back(s);
        if (answers.empty())
            return wxID_OK;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

  public:
    std::vector<Shown> shown;
    std::deque<int> answers;
};

inline std::string ReadFile(const std::string& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class MainFrameTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        SetFileChoiceAnswerer(&files);
        dialogs.Register();
        frame = new TSFrameMain(nullptr);
        frame->Show();
        wx_test::Yield();
        plot = frame->plot;
        plot->SetAntialiasing(false);
    }
    void TearDown() override
    {
        frame->Destroy();
        wx_test::Yield();
        dialogs.Unregister();
        SetFileChoiceAnswerer(nullptr);
    }

    std::string Status() const { return frame->GetStatusBar()->GetStatusText(0).utf8_string(); }

    // A data curve of the points (x[i], y[i]).
    int AddCurve(const std::vector<double>& x, const std::vector<double>& y)
    {
        plot->AddCurve(new wxPlotData(x, y), false, false);
        return plot->GetCurveCount() - 1;
    }

    // What a redraw without failures records for the curves that the test
    // added itself: the series first, then each variant's curve and, with
    // the trend-cycles, its trend-cycle after it.
    void RecordDrawn(bool trendCycle)
    {
        frame->drawn.clear(trendCycle);
        const int curves = plot->GetCurveCount();
        const int count = trendCycle ? curves / 2 : curves - 1;
        for (int k = 0; k < count; ++k)
            frame->drawn.add(
                {k, k, trendCycle ? 2 * k + 1 : k + 1, trendCycle && 2 * k + 2 < curves ? 2 * k + 2 : -1});
    }

    // The pixel of a chart point, exactly.
    void Pixel(double x, double y, double& px, double& py) const
    {
        px = plot->GetClientCoordFromPlotX(x);
        py = plot->GetClientCoordFromPlotY(y);
    }

    void MoveMouse(const wxPoint& at)
    {
        wx_test::SendMouse(plot->GetPlotArea(), wxEVT_MOTION, at);
        wx_test::Yield();
    }

    void Click(const wxPoint& at)
    {
        wxWindow* area = plot->GetPlotArea();
        wx_test::SendMouse(area, wxEVT_LEFT_DOWN, at, true);
        wx_test::SendMouse(area, wxEVT_LEFT_UP, at, false);
        wx_test::Yield();
    }

    // Few variants, so that a computation takes a moment.
    void SmallSettings();
    // A series file in the test's folder: an optional name line, then the
    // first count values of the airline passengers series.
    std::string SeriesFile(const std::string& file, const std::string& nameLine, int count) const;
    // Opens the file through the Open handler, answering its dialog.
    void Open(const std::string& path)
    {
        files.queue.push_back({path});
        frame->OpenFile();
        wx_test::Yield();
    }

    TempFolder folder{"kelvaro-frame"};
    // "_best.txt" of a computation goes into the working directory, and the
    // dialogs change it: it is put back afterwards.
    WorkingFolder working{folder.path()};
    // The engine's progress stays out of the test output; the log's text is
    // the test's.
    StreamCapture engineLog{std::clog};
    StreamCapture dots{std::cout};
    FileAnswers files;
    DialogRecorder dialogs;
    TSFrameMain* frame = nullptr;
    PlotCtrlCustom* plot = nullptr;
};

inline std::string MainFrameTest::SeriesFile(const std::string& file, const std::string& nameLine,
                                             int count) const
{
    std::ifstream in(std::string(KELVARO_TEST_DATA) + "/airpassengers.txt");
    const std::string path = folder.file(file);
    std::ofstream out(path);
    std::string line;
    std::getline(in, line); // its comment
    std::getline(in, line); // its name
    if (!nameLine.empty())
        out << nameLine << "\n";
    for (int i = 0; i < count && std::getline(in, line); ++i)
        out << line << "\n";
    return path;
}

} // namespace frame_test

#include <wx/checkbox.h>
#include <wx/spinctrl.h>

inline void frame_test::MainFrameTest::SmallSettings()
{
    frame->CheckBox1->SetValue(false); // "Linguistic (independent)"
    frame->SpinCtrl2->SetValue(1);     // values up to 1
    frame->SpinCtrl8->SetValue(1);     // first differences up to 1
    frame->SpinCtrl4->SetValue(0);     // no second differences
    frame->SpinCtrl11->SetValue(1);    // "Total" from 1
    frame->SpinCtrl9->SetValue(2);     // to 2
    frame->SpinCtrl13->SetValue(2);    // seasons 1 to 2
    frame->CheckBox8->SetValue(false); // additive only
}
