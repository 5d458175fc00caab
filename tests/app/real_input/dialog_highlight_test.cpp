// Real dialogs, answered through the X server (xdotool) as a person answers
// them: a GTK dialog that selects a text of its own (a message box's label,
// a file name) takes the X selection, and with it the list pane's highlight
// of the active variant; the window gives it back once the dialog is gone.

#include "tests/app/real_input/real_frame_fixture.h"

#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "app/ts_prediction_app.h"

namespace
{

using real_input::Xdotool;

// What the window thread sees while a dialog is up, ticking in the dialog's
// own event loop, for the thread that answers the dialog: the name in a
// file dialog, and whether the list pane has lost its highlight.
class DialogWatch : public wxModalDialogHook
{
  public:
    explicit DialogWatch(const wxTextCtrl* pane) : m_pane(pane)
    {
        Register();
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Look(); });
        m_timer.Start(50);
    }
    ~DialogWatch() override
    {
        m_timer.Stop();
        Unregister();
    }

    std::string Name()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_name;
    }
    bool Lost() const { return m_lost; }

  protected:
    int Enter(wxDialog* dialog) override
    {
        m_dialog = dialog;
        return wxID_NONE;
    }
    void Exit(wxDialog*) override
    {
        Look();
        m_dialog = nullptr;
    }

  private:
    void Look()
    {
        if (!m_dialog)
            return;
        if (m_pane->GetStringSelection().empty())
            m_lost = true;
        if (auto* files = dynamic_cast<wxFileDialog*>(m_dialog)) {
            const std::string name = files->GetFilename().utf8_string();
            std::lock_guard<std::mutex> lock(m_mutex);
            m_name = name;
        }
    }

    const wxTextCtrl* m_pane;
    wxTimer m_timer;
    wxDialog* m_dialog = nullptr;
    std::atomic<bool> m_lost{false};
    std::mutex m_mutex;
    std::string m_name;
};

// Whether the condition holds within a few seconds, asked every 50 ms.
bool Within(const std::function<bool()>& done)
{
    for (int i = 0; i < 60 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return done();
}

class DialogHighlightTest : public real_input::RealFrameTest
{
  protected:
    void SetUp() override
    {
        RealFrameTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(ComputeTheAirline());
        plot->SetActiveIndex(3, true); // the second variant
        wx_test::Yield();
        ASSERT_EQ(Highlighted().rfind("No.2 Predictor, ", 0), 0u) << Highlighted();
        // The real dialogs from here on.
        dialogs.Unregister();
        realDialogs = true;
    }
    void TearDown() override
    {
        if (realDialogs)
            dialogs.Register();
        RealFrameTest::TearDown();
    }

    std::string Highlighted() const { return frame->TextCtrl1->GetStringSelection().utf8_string(); }

    // Runs the command, which shows a modal dialog, while another thread
    // gives the dialog with this title the keyboard and answers it, again
    // until the dialog is gone. The keys go through the X server's input, as
    // a person's do, not as events sent to the window. Whether the dialog
    // took the highlight while it was up.
    bool Answer(const std::string& title, const std::function<void(DialogWatch&)>& answer,
                const std::function<void()>& command)
    {
        DialogWatch watch(frame->TextCtrl1);
        std::atomic<bool> done{false};
        std::thread answering([&] {
            while (!done) {
                if (Xdotool("search --onlyvisible --name '^" + title + "$' windowfocus --sync %1") && !done)
                    answer(watch);
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
        });
        command();
        done = true;
        answering.join();
        wx_test::Yield();
        return watch.Lost();
    }

    // The window's own title as a pattern of xdotool's search.
    static std::string Pattern(const wxString& title)
    {
        std::string p;
        for (const char c : title.utf8_string())
            p += std::string(std::strchr(".[]()*+?^$|\\", c) ? "\\" : "") + c;
        return p;
    }

    bool realDialogs = false;
};

TEST_F(DialogHighlightTest, AMessageBoxGivesTheHighlightBack)
{
    const auto ok = [](DialogWatch&) { Xdotool("key Return"); };
    // A file without values is refused in an error box; About has a box of
    // its own.
    const std::string empty = folder.file("empty.txt");
    std::ofstream{empty};
    files.queue.push_back({empty});
    EXPECT_TRUE(Answer(Pattern("Kelvaro"), ok, [this] { frame->OpenFile(); }))
        << "the box kept the highlight";
    EXPECT_EQ(plot->GetCurveCount(), 7) << "the refused file changed nothing";
    EXPECT_EQ(Highlighted().rfind("No.2 Predictor, ", 0), 0u) << Highlighted();

    EXPECT_TRUE(Answer(Pattern(APP_STR), ok, [this] { frame->HelpAbout(); })) << "the box kept the highlight";
    EXPECT_EQ(Highlighted().rfind("No.2 Predictor, ", 0), 0u) << Highlighted();
}

TEST_F(DialogHighlightTest, TheSaveDialogGivesTheHighlightBack)
{
    SetFileChoiceAnswerer(nullptr);
    // The dialog opens in the working folder, the test's. The name typed,
    // then selected whole, as a person does to check it; each step is taken
    // once the dialog shows the one before. (The dialog's completion, as it
    // finishes reading the folder, may put back the name as it was typed so
    // far: whatever name it chose is the one saved.)
    const auto save = [](DialogWatch& watch) {
        Xdotool("key ctrl+a");
        Xdotool("type --delay 100 saved");
        if (!Within([&] { return watch.Name() == "saved"; }))
            return;
        Xdotool("key ctrl+a");
        if (Within([&] { return watch.Lost(); }))
            Xdotool("key Return");
    };
    EXPECT_TRUE(Answer("Save file", save, [this] { frame->SaveAll(); })) << "the dialog kept the highlight";
    EXPECT_TRUE(std::filesystem::exists(frame->fileName)) << frame->fileName;
    EXPECT_EQ(std::filesystem::path(frame->fileName).parent_path(), folder.path());
    EXPECT_EQ(Highlighted().rfind("No.2 Predictor, ", 0), 0u) << Highlighted();
}

} // namespace
