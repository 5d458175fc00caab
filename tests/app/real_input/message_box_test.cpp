// A real message box, answered through the X server (xdotool): a box is as
// wide as its message makes it, and its title bar must still show the
// caption whole.

#include "tests/app/real_input/real_frame_fixture.h"

#include <wx/dcclient.h>
#include <wx/font.h>
#include <wx/modalhook.h>
#include <wx/settings.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

namespace
{

using real_input::Xdotool;

// What a command prints, empty when it fails.
std::string Output(const std::string& command)
{
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            text += buffer;
        if (pclose(pipe) != 0)
            text.clear();
    }
    return text;
}

// The caption of the box the window shows, which is then shown for real.
class CaptionWatch : public wxModalDialogHook
{
  public:
    CaptionWatch() { Register(); }
    ~CaptionWatch() override { Unregister(); }

    std::string Caption()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_caption;
    }

  protected:
    int Enter(wxDialog* dialog) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_caption = dialog->GetTitle().utf8_string();
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

  private:
    std::mutex m_mutex;
    std::string m_caption;
};

// A title as a pattern of xdotool's search.
std::string Pattern(const std::string& title)
{
    std::string p;
    for (const char c : title)
        p += std::string(std::strchr(".[]()*+?^$|\\", c) ? "\\" : "") + c;
    return p;
}

using MessageBoxTest = real_input::RealFrameTest;

TEST_F(MessageBoxTest, TheNarrowestBoxShowsItsCaptionWhole)
{
    // A file without values: the box says the reader's "No serie data".
    const std::string empty = folder.file("empty.txt");
    std::ofstream{empty};
    files.queue.push_back({empty});
    dialogs.Unregister();
    std::atomic<int> width{-1};
    std::string caption;
    {
        CaptionWatch watch;
        std::atomic<bool> done{false};
        // The windows shown before, the frame among them, whose title may
        // be the box's caption.
        const std::string before = Output("timeout 10 xdotool search --onlyvisible --name '.*'");
        std::thread answering([&] {
            while (!done) {
                const std::string title = watch.Caption();
                std::string id;
                std::istringstream found(title.empty()
                                             ? std::string()
                                             : Output("timeout 10 xdotool search --onlyvisible --name '^" +
                                                      Pattern(title) + "$'"));
                for (std::string line; id.empty() && std::getline(found, line);)
                    if (("\n" + before).find("\n" + line + "\n") == std::string::npos)
                        id = line;
                int w = 0, h = 0;
                const std::string geometry =
                    id.empty() ? std::string() : Output("timeout 10 xdotool getwindowgeometry " + id);
                const std::size_t at = geometry.find("Geometry: ");
                if (at != std::string::npos &&
                    std::sscanf(geometry.c_str() + at, "Geometry: %dx%d", &w, &h) == 2 && w > 1) {
                    width = w;
                    Xdotool("windowfocus --sync " + id + " key Return");
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
        });
        frame->OpenFile();
        done = true;
        answering.join();
        caption = watch.Caption();
    }
    dialogs.Register();
    wx_test::Yield();
    ASSERT_GT(width, 0) << "no box named \"" << caption << "\"";

    // The caption in the bold face of a title bar, beside what a window
    // manager puts there too: the window menu and three buttons, some 20
    // pixels each.
    wxClientDC dc(frame);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold());
    const int needed = dc.GetTextExtent(wxString::FromUTF8(caption)).x + 4 * 20;
    EXPECT_GE(width, needed) << "\"" << caption << "\"";
}

} // namespace
