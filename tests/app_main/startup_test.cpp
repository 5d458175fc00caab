// The application object itself: start-up with its log, the main loop, quit
// through the menu and the close box, and an exception escaping a handler.
// This program's application object is the real one, so that quitting ends
// its main loop and exit deletes its frame.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "app/stream_redirector.h"
#include "app/ts_prediction_app.h"
#include "app/tsframe_main.h"
#include "fuzzy/syntax_error.h"
#include "numeric/formatting.h"
#include "tests/support/display_retry.h"

namespace
{

// Answers every dialog at once, keeping what a message box said.
class AnswerDialogs : public wxModalDialogHook
{
  public:
    int Enter(wxDialog* dialog) override
    {
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            messages.push_back(box->GetMessage().ToStdString());
            captions.push_back(box->GetCaption().ToStdString());
        }
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

    std::vector<std::string> messages;
    std::vector<std::string> captions;
};

std::string readAll(const std::string& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void failOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "toolkit assertion \"" << cond.utf8_str().data() << "\" failed in " << func.utf8_str().data()
        << ": " << msg.utf8_str().data();
}

wxTSPredictionApp& app() { return *static_cast<wxTSPredictionApp*>(wxTheApp); }

// Runs each test in a fresh folder that holds an older "log.txt", with the
// log stream redirected as the program does before the application starts.
class Startup : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_NE(getcwd(m_start, sizeof m_start), nullptr);
        char pattern[] = "/tmp/kelvaro_start_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        ASSERT_EQ(chdir(m_dir.c_str()), 0);
        {
            std::ofstream old("log.txt");
            old << "the previous run's log\n";
        }
        m_redirector.reset(new StreamRedirector(std::clog, "log.txt"));
        m_hook.Register();
        ASSERT_TRUE(app().OnInit());
        ASSERT_NE(app().frame, nullptr);
    }

    void TearDown() override
    {
        if (app().frame)
            app().OnExit();
        m_hook.Unregister();
        m_redirector.reset();
        std::remove((m_dir + "/log.txt").c_str());
        std::remove((m_dir + "/_best.txt").c_str());
        EXPECT_EQ(chdir(m_start), 0);
        rmdir(m_dir.c_str());
    }

    std::string log() const
    {
        std::clog.flush();
        return readAll(m_dir + "/log.txt");
    }

    void sendMenu(const wxWindowIDRef& id)
    {
        wxCommandEvent ev(wxEVT_MENU, id.GetValue());
        ev.SetEventObject(app().frame);
        app().frame->HandleWindowEvent(ev);
    }

    AnswerDialogs m_hook;

  private:
    char m_start[4096];
    std::string m_dir;
    std::unique_ptr<StreamRedirector> m_redirector;
};

TEST_F(Startup, TheWindowOpensWithItsTitleAndAnEmptiedLog)
{
    TSFrameMain* frame = app().frame;
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetTitle(), "Kelvaro v.1.4.10.11 build 1666");
    EXPECT_EQ(frame->TextCtrl3->GetValue(), "Comment: ");
    EXPECT_EQ(wexal::global_decimal_point, ',');
    EXPECT_EQ(log(), "");
    std::clog << "a progress line" << std::endl;
    EXPECT_EQ(log(), "a progress line\n");
}

TEST_F(Startup, QuitEndsTheMainLoopAndExitDeletesTheFrame)
{
    bool quitSent = false;
    app().CallAfter([&] {
        quitSent = true;
        sendMenu(TSFrame::ID_MENUITEM1);
    });
    EXPECT_EQ(app().OnRun(), 0);
    EXPECT_TRUE(quitSent);
    // The frame outlives the loop; exit deletes it.
    ASSERT_NE(app().frame, nullptr);
    EXPECT_EQ(app().OnExit(), 0);
    EXPECT_EQ(app().frame, nullptr);
}

TEST_F(Startup, TheCloseBoxEndsTheMainLoopToo)
{
    app().CallAfter([] { app().frame->Close(); });
    EXPECT_EQ(app().OnRun(), 0);
    ASSERT_NE(app().frame, nullptr);
    EXPECT_FALSE(app().frame->IsBeingDeleted());
    EXPECT_EQ(app().OnExit(), 0);
    EXPECT_EQ(app().frame, nullptr);
}

TEST_F(Startup, AnExceptionFromAHandlerIsShownLoggedAndTheLoopGoesOn)
{
    const wxWindowID failing = wxWindow::NewControlId();
    const wxWindowID syntax = wxWindow::NewControlId();
    TSFrameMain* frame = app().frame;
    frame->Bind(
        wxEVT_MENU, [](wxCommandEvent&) { throw std::runtime_error("No serie data"); }, failing);
    frame->Bind(
        wxEVT_MENU, [](wxCommandEvent&) { throw new ESyntax("Unknown word", 2, "bigg"); }, syntax);

    const wxWindowID after = wxWindow::NewControlId();
    bool ranAfter = false;
    frame->Bind(
        wxEVT_MENU, [&](wxCommandEvent&) { ranAfter = true; }, after);

    app().CallAfter([&] {
        wxCommandEvent first(wxEVT_MENU, failing);
        frame->HandleWindowEvent(first);
        wxCommandEvent second(wxEVT_MENU, syntax);
        frame->HandleWindowEvent(second);
        // Queued events are handled later, in order, outside the window's
        // own dispatch; the loop must still be running for the last two.
        wxQueueEvent(frame, new wxCommandEvent(wxEVT_MENU, failing));
        wxQueueEvent(frame, new wxCommandEvent(wxEVT_MENU, after));
        wxQueueEvent(frame, new wxCommandEvent(wxEVT_MENU, TSFrame::ID_MENUITEM1.GetValue()));
    });
    EXPECT_EQ(app().OnRun(), 0);
    EXPECT_TRUE(ranAfter);
    EXPECT_EQ(app().frame, frame);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(m_hook.messages,
              (std::vector<std::string>{"No serie data", "Unknown word\nbigg", "No serie data"}));
    EXPECT_EQ(m_hook.captions, std::vector<std::string>(3, "Kelvaro"));
    const std::string logged = log();
    EXPECT_NE(logged.find("No serie data"), std::string::npos) << logged;
    EXPECT_NE(logged.find("Unknown word"), std::string::npos) << logged;
    wxWindow::UnreserveControlId(failing);
    wxWindow::UnreserveControlId(syntax);
    wxWindow::UnreserveControlId(after);
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "window tests need a display: run them under xvfb-run -a (scripts/test does)\n");
        return 2;
    }
    // No accessibility bridge: GTK would otherwise wait for, and keep, a
    // connection to its bus.
    setenv("NO_AT_BRIDGE", "1", 1);
    wxApp::SetInstance(new wxTSPredictionApp);
    if (!wxEntryStart(argc, argv)) {
        wx_test::RunAgainWhileTheDisplayRefuses();
        std::fprintf(stderr, "the toolkit could not start on display %s\n", std::getenv("DISPLAY"));
        return 2;
    }
    wxSetAssertHandler(&failOnAssert);
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
