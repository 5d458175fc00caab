#include "kit/plot/plot_ctrl.h"
#include "tests/support/wx_test_environment.h"

#include <wx/frame.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{

class ChartFixture : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "chart", wxDefaultPosition, wxSize(640, 480));
        plot = new wxPlotCtrl(frame, wxID_ANY, wxDefaultPosition, wxSize(600, 400));
        frame->Show();
        wx_test::Yield();
    }
    void TearDown() override
    {
        frame->Destroy();
        wx_test::Yield();
    }

    static wxPlotData* Line(int n, double slope)
    {
        auto* d = new wxPlotData(n);
        for (int i = 0; i < n; ++i)
            d->SetValue(i, i + 1, slope * (i + 1));
        return d;
    }

    wxFrame* frame = nullptr;
    wxPlotCtrl* plot = nullptr;
};

TEST_F(ChartFixture, DeleteAllLeavesNoCurveAndNoActiveCurve)
{
    ASSERT_TRUE(plot->AddCurve(Line(5, 1.0)));
    ASSERT_TRUE(plot->AddCurve(Line(5, 2.0), true));
    ASSERT_EQ(plot->GetActiveIndex(), 1);
    ASSERT_TRUE(plot->SetCursorDataIndex(1, 3, false));

    EXPECT_TRUE(plot->DeleteCurve(-1));
    EXPECT_EQ(plot->GetCurveCount(), 0);
    EXPECT_EQ(plot->GetActiveIndex(), -1);
    EXPECT_EQ(plot->GetActiveCurve(), nullptr);
    EXPECT_FALSE(plot->IsCursorValid());
    EXPECT_EQ(plot->GetCurve(0), nullptr);
}

} // namespace
