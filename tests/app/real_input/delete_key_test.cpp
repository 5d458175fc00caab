// The Delete key pressed through the X server (xdotool) while the hover
// hint names a point of the active variant: the hint never names a point
// that is no longer on the chart.

#include "tests/app/real_input/real_frame_fixture.h"

#include <wx/stattext.h>

#include <cmath>
#include <string>

#include "app/chart_hint.h"

namespace
{

using real_input::Xdotool;

using DeleteKeyTest = real_input::RealFrameTest;

TEST_F(DeleteKeyTest, TheHintNamesNoPointOfADeletedCurve)
{
    ASSERT_NO_FATAL_FAILURE(ComputeTheAirline());
    // A tall chart, on which the second variant's forecasts stand apart
    // from the others'.
    const wxSize least = frame->GetSize();
    ASSERT_TRUE(wx_test::Resize(frame, wxSize(least.x, least.y + 500)));
    // A forecast point of the second variant with no point of the curves that
    // stay near it.
    const wxPlotData* curve = plot->GetDataCurve(3);
    const auto pixelOf = [this](const wxPlotData* c, int i) {
        return wxPoint(static_cast<int>(std::lround(plot->GetClientCoordFromPlotX(c->GetXValue(i)))),
                       static_cast<int>(std::lround(plot->GetClientCoordFromPlotY(c->GetYValue(i)))));
    };
    const auto alone = [&](const wxPoint& p) {
        for (int c = 0; c < plot->GetCurveCount(); ++c)
            if (c != 3 && c != 4) // the variant and its trend-cycle go together
                for (int j = 0; j < plot->GetDataCurve(c)->GetCount(); ++j) {
                    const wxPoint q = pixelOf(plot->GetDataCurve(c), j);
                    if (std::hypot(q.x - p.x, q.y - p.y) < 7)
                        return false;
                }
        return true;
    };
    int index = -1;
    for (int i = 144; i < curve->GetCount() && index < 0; ++i)
        if (alone(pixelOf(curve, i)))
            index = i;
    ASSERT_GE(index, 0) << "no forecast point of the variant stands apart";
    const wxPoint pixel = pixelOf(curve, index);
    const std::string named = HintText(curve->GetXValue(index), curve->GetYValue(index));
    ASSERT_TRUE(ClickChart(plot->GetPlotArea()->GetScreenPosition() + pixel));
    ASSERT_EQ(plot->GetActiveIndex(), 3);
    ASSERT_TRUE(wx_test::RunUntil([&] {
        return frame->hintText->IsShown() && frame->hintText->GetLabel().utf8_string() == named;
    })) << "the hint does not show "
        << named;

    ASSERT_TRUE(Xdotool("key Delete"));
    ASSERT_TRUE(wx_test::RunUntil([&] { return plot->GetCurveCount() == 5; })) << plot->GetCurveCount();
    // The hint's timer ticks on, twice a second, while the mouse rests.
    for (int k = 0; k < 150; ++k) {
        wx_test::RunUntil([] { return false; }, 1);
        ASSERT_FALSE(frame->hintText->IsShown() && frame->hintText->GetLabel().utf8_string() == named)
            << "after " << k * 10 << " ms the hint names the deleted point";
    }
}

} // namespace
