// What the main window adds to the generated frame when it is built.

#include <gtest/gtest.h>

#include "tests/support/wx_test_environment.h"

#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/plot_ctrl_custom.h"
#include "app/ts_prediction_app.h"
#include "app/tsframe_main.h"

namespace
{

struct MainFrameGuard {
    TSFrameMain* frame = new TSFrameMain(nullptr);
    ~MainFrameGuard() { delete frame; }
};

TEST(MainFrameSetup, TitleIsTheProductVersionAndBuild)
{
    MainFrameGuard g;
    EXPECT_EQ(APP_STR, "Kelvaro v.1.4.10.11 build 1666");
    EXPECT_EQ(g.frame->GetTitle(), "Kelvaro v.1.4.10.11 build 1666");
    EXPECT_EQ(g.frame->TextCtrl3->GetValue(), "Comment: ");
}

TEST(MainFrameSetup, HintLabelQuickPointersAndPaneSash)
{
    MainFrameGuard g;
    TSFrameMain& f = *g.frame;
    EXPECT_EQ(f.plot, f.PlotCtrl);
    EXPECT_EQ(f.infoList, f.TextCtrl1);
    ASSERT_NE(f.settings, nullptr);
    EXPECT_EQ(f.settings->frame, &f);
    EXPECT_EQ(f.analyzer, nullptr);
    EXPECT_TRUE(f.fileName.empty());

    ASSERT_NE(f.hintText, nullptr);
    EXPECT_EQ(f.hintText->GetId(), TSFrame::ID_TIMERHINTTEXT.GetValue());
    EXPECT_EQ(f.hintText->GetName(), "X");
    EXPECT_EQ(f.hintText->GetLabel(), "X");
    EXPECT_EQ(f.hintText->GetParent(), f.PlotCtrl->GetPlotArea());
    EXPECT_TRUE(f.hintText->HasFlag(wxBORDER_SIMPLE));
    EXPECT_EQ(f.hintText->GetPosition(), wxPoint(-20, -20));

    // The sash reaches its place once the shown window has its size.
    f.Show();
    wx_test::Yield();
    EXPECT_EQ(f.SplitterWindow4->GetSashPosition(), 420);
}

TEST(MainFrameSetup, TheWindowsSeriesGoesWithIt)
{
    // A series left by one window must not reach the next window's Compute.
    {
        MainFrameGuard g;
        currentSerieValues = new doubleVector(3);
    }
    EXPECT_EQ(currentSerieValues, nullptr);
}

} // namespace
