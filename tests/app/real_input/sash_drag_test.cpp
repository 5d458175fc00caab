// The dividers dragged through the X server as a person drags them: past
// its limit, the settings' divider leaves the chart a size it can take (GTK
// warns of a scroll bar given less than its least length, which fails the
// test).

#include "tests/app/real_input/real_frame_fixture.h"

#include <wx/scrolbar.h>
#include <wx/splitter.h>

#include <string>

namespace
{

using real_input::Xdotool;

using SashDragTest = real_input::RealFrameTest;

TEST_F(SashDragTest, TheSettingsDividerDraggedToTheBottomLeavesTheChartWhole)
{
    Open(SeriesFile("air.txt", "AirPassengers", 144));
    // Room for the divider to go down before the rows below reach their
    // least heights.
    const wxSize least = frame->GetSize();
    ASSERT_TRUE(wx_test::Resize(frame, wxSize(least.x, least.y + 200)));
    wxSplitterWindow* s = frame->SplitterWindow1;
    const int before = s->GetSashPosition();
    const wxPoint sash =
        s->GetScreenPosition() + wxPoint(s->GetClientSize().x / 2, before + s->GetSashSize() / 2);
    const int bottom = wxGetDisplaySize().y - 1;
    for (int attempt = 0; attempt < 3; ++attempt) {
        SCOPED_TRACE("drag " + std::to_string(attempt + 1));
        ASSERT_TRUE(real_input::MovePointer(sash));
        wx_test::Yield();
        ASSERT_TRUE(Xdotool("mousedown 1"));
        // In steps, each one laid out live, as a hand drags.
        for (int y = sash.y + 40; y < bottom + 40; y += 40) {
            ASSERT_TRUE(real_input::MovePointer(wxPoint(sash.x, std::min(y, bottom))));
            wx_test::RunUntil([] { return false; }, 3);
        }
        // Before the release: a live drag lays the rows out as it goes.
        EXPECT_GE(plot->GetPlotArea()->GetSize().y, 100) << "the chart's plot area below its least";
        ASSERT_TRUE(Xdotool("mouseup 1"));
        ASSERT_TRUE(wx_test::RunUntil([&] { return s->GetSashPosition() > before; }))
            << "the divider did not move: " << s->GetSashPosition();
        wx_test::RunUntil([] { return false; }, 10);
        // The chart keeps its bars at lengths they can take, or leaves them out.
        for (wxWindow* child : plot->GetChildren())
            if (auto* bar = dynamic_cast<wxScrollBar*>(child); bar && bar->IsShown()) {
                const wxSize least = bar->GetBestSize(), size = bar->GetSize();
                EXPECT_GE(bar->IsVertical() ? size.y : size.x, bar->IsVertical() ? least.y : least.x);
            }
        // Back to where it was, for the next try.
        s->SetSashPosition(before);
        wxSplitterEvent event(wxEVT_SPLITTER_SASH_POS_CHANGED, s);
        event.SetSashPosition(before);
        s->ProcessWindowEvent(event);
        ASSERT_TRUE(wx_test::RunUntil([&] { return s->GetSashPosition() == before; }));
    }
}

} // namespace
