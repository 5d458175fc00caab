/*
 * Checks the frame's list pane (TextCtrl1), details pane (TextCtrl2), grid, title and comment line
 * through the FrameTest fixture. Most tests load the fixture's seasonal series and run Compute
 * first, because the panes only hold variant lines once a computation has filled them.
 * UpdateActiveCurve, AddInfo and AddInfoSelection are then driven directly and their text,
 * selection and colour read back.
 */
#include <gtest/gtest.h>

#include <wx/grid.h>
#include <wx/splitter.h>
#include <wx/textctrl.h>

#include "app/plot_ctrl_custom.h"
#include "app/ts_prediction_app.h"
#include "tests/app/frame_fixture.h"

namespace
{

using app_test::FrameTest;

std::string selection(wxTextCtrl* pane)
{
    // Equal ends mean no selection, which the helper turns into an empty string so it compares
    // directly with an expected "" in the tests.
    long from = 0, to = 0;
    pane->GetSelection(&from, &to);
    return from == to ? std::string() : pane->GetRange(from, to).utf8_string();
}

} // namespace

TEST_F(FrameTest, LinesShowTheTestingErrorOnlyWithATestingPart)
{
    setSeries(app_test::seasonal_series());
    frame->Compute();
    const wxString line = frame->TextCtrl1->GetLineText(0);
    EXPECT_FALSE(line.Contains("testing error"));
    EXPECT_TRUE(line.Contains(", validation error: 0.")) << line;

    // Raised after the computation, the testing part is the next run's: the
    // results on screen had none.
    frame->SpinCtrl15->SetValue(2);
    // The redraw shows the results of the computation before SpinCtrl15 changed, so the testing
    // error must stay absent until the next Compute.
    redraw();
    EXPECT_FALSE(frame->TextCtrl1->GetValue().Contains("testing error")) << frame->TextCtrl1->GetValue();

    frame->Compute();
    for (long j = 0; j < 3; ++j) {
        const wxString shown = frame->TextCtrl1->GetLineText(j);
        const int at = shown.Find(", testing error: ");
        ASSERT_NE(at, wxNOT_FOUND) << shown;
        double testing = -1;
        // 17 is the length of ", testing error: ", so the parse starts at the number itself.
        EXPECT_TRUE(shown.Mid(at + 17).ToCDouble(&testing)) << shown;
        EXPECT_GE(testing, 0.0) << shown;
    }
    // The details pane entry for the first variant repeats its list line and then continues with
    // ", TrendSeason[".
    EXPECT_TRUE(frame->TextCtrl2->GetValue().StartsWith(frame->TextCtrl1->GetLineText(0) + ", TrendSeason["));
}

TEST_F(FrameTest, ActiveCurveSelectsItsListLine)
{
    setSeries(app_test::seasonal_series());
    frame->Compute();
    struct Case {
        int p;
        long line; // -1: nothing selected
    } cases[] = {{2, 1}, {1, 0}, {3, 2}, {0, -1}, {4, -1}, {2, 1}, {-1, -1}};
    for (const Case& c : cases) {
        frame->UpdateActiveCurve(c.p);
        const std::string expected = c.line < 0 ? "" : frame->TextCtrl1->GetLineText(c.line).utf8_string();
        EXPECT_EQ(selection(frame->TextCtrl1), expected) << "p = " << c.p;
        // The selection never reaches past the end of its own line.
        EXPECT_EQ(selection(frame->TextCtrl1).find('\n'), std::string::npos);
    }
    wx_test::Yield();
}

TEST_F(FrameTest, ActiveCurveFollowsTheRecordInTheChosenMode)
{
    setSeries(app_test::seasonal_series());
    frame->Compute();
    frame->CheckBox6->SetValue(true);
    frame->SpinCtrl3->SetValue(0);
    frame->SpinCtrl5->SetValue(8);
    frame->SpinCtrl17->SetValue(2);
    redraw();
    // Drawn position 2 is the second chosen number, 2, on list line 1.
    frame->UpdateActiveCurve(2);
    // rfind(prefix, 0) == 0 is a starts-with check; with these settings drawn position 1 is No.8
    // and position 2 is No.2, so the list follows the chosen numbers rather than the plain order.
    EXPECT_EQ(selection(frame->TextCtrl1).rfind("No.2 Predictor", 0), 0u) << selection(frame->TextCtrl1);
    frame->UpdateActiveCurve(1);
    EXPECT_EQ(selection(frame->TextCtrl1).rfind("No.8 Predictor", 0), 0u) << selection(frame->TextCtrl1);
}

TEST_F(FrameTest, GridHoldsOneSeasonToARow)
{
    doubleVector values(25);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = 0.5 + static_cast<double>(i);
    // 25 values at 12 to a row give rows of 12, 12 and 1, so value i sits at row i / 12, column i
    // % 12: index 15 is (1, 3) and index 24 is (2, 0). Cells are written with a decimal comma.
    frame->SetTable(values, 7);
    ASSERT_EQ(frame->Grid1->GetNumberRows(), 3);
    ASSERT_EQ(frame->Grid1->GetNumberCols(), 12);
    EXPECT_EQ(frame->Grid1->GetColLabelValue(0), "1");
    EXPECT_EQ(frame->Grid1->GetColLabelValue(11), "12");
    EXPECT_EQ(frame->Grid1->GetCellValue(0, 0), "0,5");
    EXPECT_EQ(frame->Grid1->GetCellValue(1, 3), "15,5");
    EXPECT_EQ(frame->Grid1->GetCellValue(2, 0), "24,5");
    EXPECT_EQ(frame->Grid1->GetCellValue(2, 1), "");
    EXPECT_EQ(frame->SplitterWindow3->GetSashPosition(), 100);

    // A later fill reshapes the grid and leaves none of the old cells.
    frame->SpinCtrl20->SetValue(2);
    // After LoadSettings picks up SpinCtrl20 = 2, three values take two columns and two rows, with
    // cell (1, 1) left blank.
    frame->LoadSettings();
    doubleVector three{1.25, 2.0, 3.0};
    frame->SetTable(three);
    ASSERT_EQ(frame->Grid1->GetNumberRows(), 2);
    ASSERT_EQ(frame->Grid1->GetNumberCols(), 2);
    EXPECT_EQ(frame->Grid1->GetCellValue(0, 0), "1,25");
    EXPECT_EQ(frame->Grid1->GetCellValue(1, 1), "");

    doubleVector none;
    // An empty series leaves no rows but keeps the column count.
    frame->SetTable(none);
    EXPECT_EQ(frame->Grid1->GetNumberRows(), 0);
    EXPECT_EQ(frame->Grid1->GetNumberCols(), 2);
}

TEST_F(FrameTest, TitleAndComment)
{
    // The title is APP_STR, " - " and the name; an empty name leaves APP_STR alone, and the
    // comment line always keeps its "Comment: " prefix.
    frame->DisplaySerieName("airline", "monthly passengers");
    EXPECT_EQ(frame->GetTitle(), APP_STR + " - airline");
    EXPECT_EQ(frame->TextCtrl3->GetValue(), "Comment: monthly passengers");
    frame->DisplaySerieName("", "");
    EXPECT_EQ(frame->GetTitle(), APP_STR);
    EXPECT_EQ(frame->TextCtrl3->GetValue(), "Comment: ");
    EXPECT_FALSE(APP_STR.empty());
}

TEST_F(FrameTest, PanesTakeTheVariantsColour)
{
    setSeries(app_test::seasonal_series());
    frame->Compute();
    frame->TextCtrl1->Clear();
    frame->TextCtrl2->Clear();
    wexal::AnalyseInfo& info = results()[0];
    // The number shown is the index plus one: index 2 is written as No.3 and index 4 as No.5.
    frame->AddInfo(info, 2, wxColour(0, 0, 255));
    frame->AddInfoSelection(info, 4, wxColour(255, 0, 0));
    EXPECT_TRUE(frame->TextCtrl1->GetValue().StartsWith("No.3 Predictor, name: "));
    EXPECT_EQ(frame->TextCtrl1->GetNumberOfLines(), 2);
    const wxString details = frame->TextCtrl2->GetValue();
    EXPECT_TRUE(details.StartsWith("No.3 Predictor, name: "));
    // Details entries are separated by a blank line, and the last one also ends with "]\n\n".
    EXPECT_TRUE(details.Contains("\n\nNo.5 Predictor, name: "));
    EXPECT_TRUE(details.EndsWith("]\n\n"));

    wxTextAttr style;
    ASSERT_TRUE(frame->TextCtrl1->GetStyle(1, style));
    EXPECT_EQ(style.GetTextColour(), wxColour(0, 0, 255));
    ASSERT_TRUE(frame->TextCtrl2->GetStyle(details.Find("No.5") + 1, style));
    EXPECT_EQ(style.GetTextColour(), wxColour(255, 0, 0));
}
