#pragma once
// Shared by every window test program: including this header (in any number
// of the program's files) starts the toolkit once for the program, before
// the first test, and shuts it down after the last. A toolkit assertion
// fails the running test instead of opening a dialog, and so does a GTK
// critical warning (a widget given a size it cannot take, say), which the
// program would only print on the standard error. Without a display the
// program stops with a message: window tests never skip silently.
//
// Helpers: wx_test::Yield() runs the pending events; wx_test::RunUntil()
// runs them until a condition holds, for what the X server delivers when it
// does (a new window size, real input), as wx_test::Resize() does; wx_test::SendKey() and
// wx_test::SendMouse() hand a made-up event to a window's handlers.

#include <gtest/gtest.h>

#include "tests/support/display_retry.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace wx_test
{

inline void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                         const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "toolkit assertion \"" << cond.utf8_str().data() << "\" failed in " << func.utf8_str().data()
        << ": " << msg.utf8_str().data();
}

// GLib's log writer and the level of its critical warnings, as its C
// interface has them; GLib is there with the toolkit, its headers need not
// be. Every message comes to the writer, GTK's criticals too: GTK logs them
// in GLib's structured form, which passes by the default handler.
struct GLogField {
    const char* key;
    const void* value;
    long length; // -1: value is a string ending in a null
};
using GLogWriter = int (*)(int level, const GLogField* fields, std::size_t count, void* data);
constexpr int kGLogCritical = 1 << 3;

inline GLogWriter& DefaultLogWriter()
{
    static GLogWriter writer = nullptr;
    return writer;
}

inline std::string LogField(const GLogField* fields, std::size_t count, const std::string& key)
{
    for (std::size_t i = 0; i < count; ++i)
        if (fields[i].key == key && fields[i].value)
            return fields[i].length < 0 ? std::string(static_cast<const char*>(fields[i].value))
                                        : std::string(static_cast<const char*>(fields[i].value),
                                                      static_cast<std::size_t>(fields[i].length));
    return "";
}

inline int FailOnCritical(int level, const GLogField* fields, std::size_t count, void* data)
{
    if (level & kGLogCritical)
        ADD_FAILURE() << "toolkit critical warning (" << LogField(fields, count, "GLIB_DOMAIN")
                      << "): " << LogField(fields, count, "MESSAGE");
    return DefaultLogWriter()(level, fields, count, data);
}

// Every GLib message (GTK's, GDK's, GLib's) comes here first, then goes
// where it went before.
inline bool CatchCriticals()
{
    using SetWriter = void (*)(GLogWriter, void*, void (*)(void*));
    const auto set = reinterpret_cast<SetWriter>(dlsym(RTLD_DEFAULT, "g_log_set_writer_func"));
    DefaultLogWriter() = reinterpret_cast<GLogWriter>(dlsym(RTLD_DEFAULT, "g_log_writer_default"));
    if (!set || !DefaultLogWriter())
        return false;
    set(&FailOnCritical, nullptr, nullptr);
    return true;
}

class Environment : public ::testing::Environment
{
  public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "kelvaro-test";
        static char* argv[] = {name, nullptr};
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
            std::fprintf(stderr,
                         "window tests need a display: run them under xvfb-run -a (scripts/test does)\n");
            std::exit(2);
        }
        // No accessibility bridge: the tests need none, and without it GTK
        // does not wait for (or leak) a D-Bus connection to the a11y bus.
        setenv("NO_AT_BRIDGE", "1", 1);
        // A GUI application object; without one the toolkit starts as a console program.
        wxApp::SetInstance(new wxApp);
        if (!wxEntryStart(argc, argv) || !wxTheApp || !wxTheApp->CallOnInit()) {
            RunAgainWhileTheDisplayRefuses();
            std::fprintf(stderr, "the toolkit could not start on display %s\n", std::getenv("DISPLAY"));
            std::exit(2);
        }
        wxSetAssertHandler(&FailOnAssert);
        // The real pointer out of the way, in a corner that no window of the
        // tests reaches: windows of other test programs that appear and go
        // under it would send this program's windows crossing events.
        const wxSize display = wxGetDisplaySize();
        wxUIActionSimulator().MouseMove(display.x - 1, display.y - 1);
        // From here on: the move above asks GTK the scale of no widget, a
        // critical of the toolkit's own simulator.
        if (!CatchCriticals()) {
            std::fprintf(stderr, "the toolkit's log handler could not be set\n");
            std::exit(2);
        }
    }

    void TearDown() override
    {
        if (wxTheApp) {
            // Windows destroyed with Destroy() wait for the idle time.
            wxTheApp->ProcessIdle();
            wxTheApp->OnExit();
        }
        wxEntryCleanup();
    }
};

inline ::testing::Environment* const kEnvironment = ::testing::AddGlobalTestEnvironment(new Environment);

// Runs the events already pending, without waiting for new ones.
inline void Yield()
{
    for (int i = 0; i < 3; ++i) {
        wxYield();
        if (wxTheApp)
            wxTheApp->ProcessPendingEvents();
    }
}

// Lets the toolkit handle what arrives until done holds, for a few seconds
// at most (rounds of 10 ms); whether it then holds.
inline bool RunUntil(const std::function<bool()>& done, int rounds = 500)
{
    for (int i = 0; i < rounds && !done(); ++i) {
        Yield();
        usleep(10000);
    }
    return done();
}

// Gives the window the size and waits until the X server has given it;
// then the toolkit has laid the window out for it.
inline bool Resize(wxTopLevelWindow* window, const wxSize& size)
{
    window->SetSize(size);
    const bool sized = RunUntil([&] { return window->GetSize() == size; });
    Yield();
    return sized;
}

// A key event of the given type (wxEVT_KEY_DOWN, wxEVT_KEY_UP or
// wxEVT_CHAR) with the key code and modifiers, handled by target.
inline bool SendKey(wxWindow* target, wxEventType type, int keyCode, bool shift = false, bool ctrl = false)
{
    wxKeyEvent event(type);
    event.m_keyCode = keyCode;
    event.m_uniChar = keyCode < WXK_START ? keyCode : WXK_NONE;
    event.m_shiftDown = shift;
    event.m_controlDown = ctrl;
    // The toolkit's constructor leaves these to the platform code.
    event.m_isRepeat = false;
    event.m_rawCode = 0;
    event.m_rawFlags = 0;
    event.SetEventObject(target);
    event.SetId(target->GetId());
    return target->GetEventHandler()->ProcessEvent(event);
}

// A mouse event at pos (target's client pixels); buttonDown says whether the
// left button is held (for drags).
inline bool SendMouse(wxWindow* target, wxEventType type, const wxPoint& pos, bool buttonDown = false,
                      bool shift = false, bool ctrl = false, bool alt = false)
{
    wxMouseEvent event(type);
    event.m_x = pos.x;
    event.m_y = pos.y;
    event.m_leftDown = buttonDown;
    event.m_shiftDown = shift;
    event.m_controlDown = ctrl;
    event.m_altDown = alt;
    event.SetEventObject(target);
    event.SetId(target->GetId());
    return target->GetEventHandler()->ProcessEvent(event);
}

} // namespace wx_test
