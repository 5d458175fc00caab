#pragma once
// A main window in a temporary working directory (the analysis writes its
// result file there), with a small variant list set through the controls,
// the engine's log kept out of the test output, and every dialog answered
// by the test.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/spinctrl.h>
#include <wx/statusbr.h>

#include "app/tsframe_main.h"
#include "tests/support/stream_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wx_test_environment.h"

namespace app_test
{

// Answers every modal dialog with OK and keeps the messages of message boxes.
class DialogCatcher : public wxModalDialogHook
{
  public:
    DialogCatcher() { Register(); }
    ~DialogCatcher() override { Unregister(); }

    int Enter(wxDialog* dialog) override
    {
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog))
            messages.push_back(box->GetMessage().utf8_string());
        else
            messages.push_back("(a dialog that is not a message box)");
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

    std::vector<std::string> messages;
};

// Five years of months: a rising trend with a yearly season, enough for the
// season models over two seasons.
inline doubleVector seasonal_series(std::size_t n = 60)
{
    doubleVector v(n);
    const double pi = std::acos(-1.0);
    for (std::size_t t = 0; t < n; ++t)
        v[t] = 100.0 + 0.8 * t + 10.0 * std::sin(2.0 * pi * t / 12.0) + ((t * 7) % 5) * 0.3;
    return v;
}

class FrameTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        frame = new TSFrameMain(nullptr);
        frame->Show();
        useSmallVariantList();
        wx_test::Yield();
    }

    void TearDown() override
    {
        if (frame)
            frame->Destroy();
        wx_test::Yield();
        EXPECT_TRUE(dialogs.messages.empty() || dialogsExpected)
            << "unexpected dialog: " << dialogs.messages.front();
    }

    // Standard linguistic predictors on one value, trend-cycles continued,
    // seasons 1 to 2, both decompositions: 2 * 2 * 2 = 8 variants.
    void useSmallVariantList()
    {
        frame->CheckBox2->SetValue(true);
        frame->CheckBox1->SetValue(false);
        frame->CheckBox3->SetValue(true);
        frame->SpinCtrl6->SetValue(1);
        frame->SpinCtrl2->SetValue(1);
        frame->CheckBox4->SetValue(false);
        frame->CheckBox5->SetValue(false);
        frame->SpinCtrl11->SetValue(1);
        frame->SpinCtrl9->SetValue(1);
        frame->SpinCtrl12->SetValue(1);
        frame->SpinCtrl13->SetValue(2);
        frame->CheckBox7->SetValue(true);
        frame->CheckBox8->SetValue(true);
        frame->SpinCtrl14->SetValue(12); // validation
        frame->SpinCtrl16->SetValue(6);  // prediction
    }

    void setSeries(const doubleVector& values)
    {
        delete currentSerieValues;
        currentSerieValues = new doubleVector(values);
    }

    // Fills the settings from the controls and redraws, as the View page does.
    void redraw()
    {
        frame->LoadSettings();
        frame->UpdateGraph();
    }

    std::string status() const { return frame->GetStatusBar()->GetStatusText(0).utf8_string(); }

    std::vector<wexal::AnalyseInfo>& results()
    {
        return frame->analyzer->analysedSeries.at(0).variantResults;
    }

    // Declared first, so that the streams and the working directory are
    // given back before the folder goes.
    TempFolder folder{"kelvaro-window"};
    const std::filesystem::path dir = folder.path();
    WorkingFolder working{dir};
    StreamCapture quietLog{std::clog};
    StreamCapture quietOut{std::cout};

    TSFrameMain* frame = nullptr;
    DialogCatcher dialogs;
    bool dialogsExpected = false;
};

} // namespace app_test
