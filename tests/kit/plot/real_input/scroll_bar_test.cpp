// The chart's scroll bars after every change of the view, whatever made it
// (a drag by real X input, the keys, the wheel, a fit, a call): the thumbs
// stand where the view lies within the view and the curves, in the values
// the toolkit reports and as the X server shows them. The frame writes its
// status line on every change of the view, as the window does; a status
// line paints at once, before the toolkit has placed the thumbs.

#include "kit/plot/plot_ctrl.h"
#include "tests/support/real_input.h"
#include "tests/support/wx_test_environment.h"

#include <wx/frame.h>
#include <wx/scrolbar.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// Last: its macros (None, Status, ...) would meet the names of the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{

using real_input::Xdotool;

// A thumb as fractions of its bar: where it starts and how long it is.
struct Thumb {
    double start = 0, size = 0;
};

std::string Text(const Thumb& t)
{
    std::ostringstream s;
    s << "from " << t.start << " over " << t.size;
    return s.str();
}

wxScrollBar* Bar(const wxPlotCtrl* plot, bool vertical)
{
    for (wxWindow* child : plot->GetChildren())
        if (auto* bar = dynamic_cast<wxScrollBar*>(child))
            if (bar->IsVertical() == vertical)
                return bar;
    return nullptr;
}

// Where the view lies within the view and the curves; the vertical bar's
// top is the top of the chart.
Thumb Expected(const wxPlotCtrl* plot, bool vertical)
{
    const wxRect2DDouble v = plot->GetViewRect();
    const wxRect2DDouble t = wxPlotView::Union(v, wxPlotView::Fitted(plot->GetCurveBoundingRect()));
    if (!vertical)
        return {(v.m_x - t.m_x) / t.m_width, v.m_width / t.m_width};
    return {(t.m_y + t.m_height - v.m_y - v.m_height) / t.m_height, v.m_height / t.m_height};
}

Thumb Reported(const wxScrollBar* bar)
{
    const double range = bar->GetRange();
    return {bar->GetThumbPosition() / range, bar->GetThumbSize() / range};
}

// The thumb as the X server shows it: the run of darker pixels along the
// bar's middle line. False when the bar cannot be read or shows no thumb.
bool Drawn(const wxScrollBar* bar, Thumb& thumb)
{
    const wxRect r(bar->GetScreenPosition(), bar->GetSize());
    const bool vertical = bar->IsVertical();
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XImage* image = XGetImage(display, DefaultRootWindow(display), r.x, r.y, static_cast<unsigned>(r.width),
                              static_cast<unsigned>(r.height), AllPlanes, ZPixmap);
    std::vector<int> line;
    if (image) {
        const int length = vertical ? r.height : r.width;
        for (int i = 0; i < length; ++i) {
            const unsigned long p = XGetPixel(image, vertical ? r.width / 2 : i, vertical ? i : r.height / 2);
            line.push_back(static_cast<int>((p >> 16 & 0xff) + (p >> 8 & 0xff) + (p & 0xff)));
        }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    if (line.empty())
        return false;
    const auto [low, high] = std::minmax_element(line.begin(), line.end());
    if (*high - *low < 60)
        return false;
    const int middle = (*low + *high) / 2;
    int first = -1, last = -1;
    for (int i = 0; i < static_cast<int>(line.size()); ++i)
        if (line[static_cast<std::size_t>(i)] < middle) {
            if (first < 0)
                first = i;
            last = i;
        }
    const double length = static_cast<double>(line.size());
    thumb = {first / length, (last - first + 1) / length};
    return true;
}

class ScrollBarTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        title = "kelvaro chart bars " + std::to_string(getpid());
        frame = new wxFrame(nullptr, wxID_ANY, title, wxPoint(0, 0), wxSize(900, 420));
        frame->CreateStatusBar();
        plot = new wxPlotCtrl(frame, wxID_ANY);
        // 162 points from 1 to 162, as a series with its forecasts.
        auto* curve = new wxPlotData(162);
        for (int i = 0; i < 162; ++i)
            curve->SetValue(i, i + 1, 100 + i * 3 + (i * 37) % 50);
        plot->AddCurve(curve, false, false);
        frame->Bind(wxEVT_PLOTCTRL_VIEW_CHANGED, [this](wxPlotCtrlEvent& event) {
            event.Skip();
            frame->SetStatusText(wxString::Format("View Changed %g %g", event.GetX(), event.GetY()));
        });
        frame->Show();
        ASSERT_TRUE(wx_test::RunUntil([&] { return frame->IsShownOnScreen(); }));
        area = plot->GetPlotArea();
        // The X server may take the window a little later than the toolkit.
        ASSERT_TRUE(wx_test::RunUntil(
            [&] { return Xdotool("search --name '^" + title + "$' windowfocus 2>/dev/null"); }, 50));
        area->SetFocus();
        ASSERT_TRUE(wx_test::RunUntil([&] { return wxWindow::FindFocus() == area; }))
            << "the chart cannot get the focus";
    }
    void TearDown() override
    {
        const wxSize display = wxGetDisplaySize();
        real_input::MovePointer(wxPoint(display.x - 1, display.y - 1));
        frame->Destroy();
        wx_test::Yield();
    }

    // The screen pixel of a chart point.
    wxPoint Screen(double x, double y) const
    {
        return area->GetScreenPosition() +
               wxPoint(static_cast<int>(std::lround(plot->GetClientCoordFromPlotX(x))),
                       static_cast<int>(std::lround(plot->GetClientCoordFromPlotY(y))));
    }

    // The toolkit may miss a jump of the pointer into the window: it comes
    // again from the next pixel until the chart has it.
    bool PointerOverArea(const wxPoint& at)
    {
        for (int k = 0; k < 10; ++k) {
            if (!real_input::MovePointer(at + wxPoint(1, 1)))
                return false;
            wx_test::RunUntil([this] { return plot->IsMouseOverArea(); }, 20);
            if (!real_input::MovePointer(at))
                return false;
            if (wx_test::RunUntil([this] { return plot->IsMouseOverArea(); }, 30))
                return true;
        }
        return false;
    }

    // A left drag from one screen pixel to another, through the X server.
    bool DragBy(const wxPoint& from, const wxPoint& to)
    {
        if (!PointerOverArea(from) || !Xdotool("mousedown 1"))
            return false;
        for (int k = 1; k <= 5; ++k)
            if (!real_input::MovePointer(from + (to - from) * k / 5))
                return false;
        return Xdotool("mouseup 1");
    }

    // Both bars, in the toolkit's values and on the screen, show the view.
    void ExpectBarsFollowTheView(const std::string& road)
    {
        for (const bool vertical : {false, true}) {
            SCOPED_TRACE(road + (vertical ? ", vertical bar" : ", horizontal bar"));
            const wxScrollBar* bar = Bar(plot, vertical);
            ASSERT_NE(bar, nullptr);
            const Thumb want = Expected(plot, vertical);
            const Thumb told = Reported(bar);
            EXPECT_NEAR(told.start, want.start, 2e-4) << Text(told) << ", not " << Text(want);
            EXPECT_NEAR(told.size, want.size, 2e-4) << Text(told) << ", not " << Text(want);
            // A few pixels of the bar's ends are its frame.
            const double length = vertical ? bar->GetSize().y : bar->GetSize().x;
            const double slack = 5 / length;
            Thumb drawn;
            const bool shows = wx_test::RunUntil(
                [&] {
                    return Drawn(bar, drawn) && std::abs(drawn.start - want.start) <= slack &&
                           std::abs(drawn.size - want.size) <= 2 * slack;
                },
                100);
            EXPECT_TRUE(shows) << "drawn " << Text(drawn) << ", the view " << Text(want);
        }
    }

    std::string title;
    wxFrame* frame = nullptr;
    wxPlotCtrl* plot = nullptr;
    wxWindow* area = nullptr;
};

TEST_F(ScrollBarTest, TheThumbsShowTheViewAfterEveryChangeOfIt)
{
    const struct {
        const char* road;
        std::function<bool()> change;
    } roads[] = {
        {"a call", [&] { return plot->SetViewRect(wxRect2DDouble(10, 150, 50, 200)); }},
        {"Fit", [&] { return plot->SetZoom(0, 0, 0, 0, false); }},
        {"a drag zoom over x 42 to 80", [&] { return DragBy(Screen(42, 500), Screen(80, 200)); }},
        {"s", [] { return Xdotool("key s"); }},
        {"e", [] { return Xdotool("key e"); }},
        {"left arrow", [] { return Xdotool("key Left"); }},
        {"up arrow", [] { return Xdotool("key Up"); }},
        {"q", [] { return Xdotool("key q"); }},
        {"z", [] { return Xdotool("key z"); }},
        {"d", [] { return Xdotool("key d"); }},
        {"the wheel",
         [&] {
             return PointerOverArea(area->GetScreenPosition() + area->GetSize() / 2) && Xdotool("click 5");
         }},
        {"ctrl and the wheel", [] { return Xdotool("keydown ctrl click 4 keyup ctrl"); }},
    };
    for (const auto& r : roads) {
        const wxRect2DDouble before = plot->GetViewRect();
        ASSERT_TRUE(r.change()) << r.road << ": xdotool (scripts/install-deps installs it) failed";
        ASSERT_TRUE(wx_test::RunUntil([&] { return plot->GetViewRect() != before; }))
            << r.road << " left the view as it was";
        ExpectBarsFollowTheView(r.road);
    }
}

} // namespace
