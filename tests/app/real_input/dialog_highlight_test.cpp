// Real dialogs, answered through the X server (xdotool) as a person answers
// them: a GTK dialog that selects a text of its own (a message box's label,
// a file name) takes the X selection, and with it the list pane's highlight
// of the active variant; the window gives it back once the dialog is gone.

#include "tests/app/real_input/real_frame_fixture.h"

#include <wx/textctrl.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "app/ts_prediction_app.h"

namespace
{

using real_input::Xdotool;

class DialogHighlightTest : public real_input::RealFrameTest
{
  protected:
    void SetUp() override
    {
        RealFrameTest::SetUp();
        SmallSettings();
        Open(SeriesFile("air.txt", "AirPassengers", 144));
        frame->Compute();
        wx_test::Yield();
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

    // Runs the command, which shows a modal dialog, while xdotool gives the
    // dialog with this title the keyboard and presses the keys, again until
    // the dialog is gone. The keys go through the X server's input, as a
    // person's do, not as events sent to the window, and at a person's pace:
    // the file dialog, busy completing a name, loses keys typed faster.
    void Answer(const std::string& title, const std::string& keys, const std::function<void()>& command)
    {
        std::atomic<bool> done{false};
        std::thread answering([&] {
            while (!done) {
                if (Xdotool("search --onlyvisible --name '^" + title + "$' windowfocus --sync %1") && !done)
                    Xdotool("key --delay 150 " + keys);
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
            }
        });
        command();
        done = true;
        answering.join();
        wx_test::Yield();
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
    // A file without values is refused in an error box; About has a box of
    // its own.
    const std::string empty = folder.file("empty.txt");
    std::ofstream{empty};
    files.queue.push_back({empty});
    Answer(Pattern(APP_STR), "Return", [this] { frame->OpenFile(); });
    EXPECT_EQ(plot->GetCurveCount(), 7) << "the refused file changed nothing";
    EXPECT_EQ(Highlighted().rfind("No.2 Predictor, ", 0), 0u) << Highlighted();

    Answer(Pattern(APP_STR), "Return", [this] { frame->HelpAbout(); });
    EXPECT_EQ(Highlighted().rfind("No.2 Predictor, ", 0), 0u) << Highlighted();
}

TEST_F(DialogHighlightTest, TheSaveDialogGivesTheHighlightBack)
{
    SetFileChoiceAnswerer(nullptr);
    // The dialog opens in the working folder, the test's. The name typed,
    // then selected whole, as a person does to check it.
    Answer("Save file", "s a v e d ctrl+a Return", [this] { frame->SaveAll(); });
    EXPECT_TRUE(std::filesystem::exists(folder.file("saved.txt"))) << frame->fileName;
    EXPECT_EQ(Highlighted().rfind("No.2 Predictor, ", 0), 0u) << Highlighted();
}

} // namespace
