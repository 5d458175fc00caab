/*
 * Tests how the main window redraws its chart after a computation: the series curve, one curve per
 * drawn variant with a trend-cycle curve after it when CheckBox9 is checked, the list and details
 * panes, and the frame->drawn record. ChartTest gives the frame a seasonal series and computes
 * eight results before each test. The tests then change view settings or results, call redraw()
 * and read the plot, the panes and the record back. Table cases run in order on one fixture, so
 * each case sets every control it depends on. ScriptedVariant, built on LineTrend, replaces one
 * result so that the redraw fails at a chosen step.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include <wx/gdicmn.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

#include "app/colour_table.h"
#include "app/plot_ctrl_custom.h"
#include "forecast/decomposer.h"
#include "forecast/linear_trend.h"
#include "forecast/season_producer.h"
#include "forecast/trend_season_serie.h"
#include "fuzzy/syntax_error.h"
#include "kit/plot/generic_pen.h"
#include "tests/app/frame_fixture.h"

namespace
{

// The pen the series curve must carry in all three pen states: black, width 2, solid.
const wxGenericPen seriesPen(wxColour(0, 0, 0), 2, wxPENSTYLE_SOLID);

class ChartTest : public app_test::FrameTest
{
  protected:
    // A failed ASSERT here stops the test, so growResultsTo can rely on exactly eight results to
    // copy from.
    void SetUp() override
    {
        FrameTest::SetUp();
        series = app_test::seasonal_series();
        setSeries(series);
        frame->Compute();
        ASSERT_EQ(results().size(), 8u);
    }

    // More results than the variant list gives, for the numbers past 8: the
    // list repeats its variants.
    void growResultsTo(std::size_t count)
    {
        // Result i copies result i % 8, so result 30 copies result 6. When results already reach
        // count, nothing changes, so results never shrink from one case to the next.
        for (std::size_t i = results().size(); i < count; ++i)
            results().push_back(results()[i % 8]);
    }

    // Curve 0 must be the series itself: x runs 1..n over the values in order, and every pen state
    // is seriesPen.
    void checkSeriesCurve()
    {
        const wxPlotData* curve = frame->plot->GetDataCurve(0);
        ASSERT_NE(curve, nullptr);
        ASSERT_EQ(curve->GetCount(), static_cast<int>(series.size()));
        for (int i = 0; i < curve->GetCount(); ++i) {
            EXPECT_EQ(curve->GetXValue(i), i + 1.0);
            EXPECT_EQ(curve->GetYValue(i), series[static_cast<std::size_t>(i)]);
        }
        for (wxPlotPen_Type state : {wxPLOTPEN_NORMAL, wxPLOTPEN_ACTIVE, wxPLOTPEN_SELECTED})
            EXPECT_TRUE(curve->GetPen(state) == seriesPen);
    }

    // The values handed to the frame in SetUp, against which the series curve and the variants'
    // learning values are checked.
    doubleVector series;
};

struct RedrawCase {
    const char* name;
    // nVisible goes to SpinCtrl1; V and F go to the run settings' validation and prediction
    // lengths.
    int nVisible, V, F;
    bool trendCycle;
    bool selected;
    // One-based result numbers for the five chosen-number spin controls, used when selected is
    // set; 0 draws nothing.
    std::array<int, 5> numbers;
    // The result count to grow to; a smaller value than the current count leaves the count
    // unchanged.
    std::size_t results;
    std::vector<int> drawn; // result indexes, in drawing order
};

// Without selected, the first nVisible results are drawn, capped at the result count: 20 over 8
// draws 8. With selected, nVisible no longer counts and the numbers decide. For example, {3, 0, 3,
// 99, 1} over 50 results draws results 2, 2 and 0: a repeat draws twice, while a 0 or a number
// past the results draws nothing.
const RedrawCase redrawCases[] = {
    {"the window's defaults", 3, 12, 6, true, false, {0, 0, 0, 0, 0}, 8, {0, 1, 2}},
    {"no visible predictor", 0, 12, 6, true, false, {0, 0, 0, 0, 0}, 8, {}},
    {"more visible than results", 20, 12, 6, true, false, {0, 0, 0, 0, 0}, 8, {0, 1, 2, 3, 4, 5, 6, 7}},
    {"no trend-cycle", 3, 12, 6, false, false, {0, 0, 0, 0, 0}, 8, {0, 1, 2}},
    {"no validation part", 2, 0, 6, true, false, {0, 0, 0, 0, 0}, 8, {0, 1}},
    {"no forecast", 2, 12, 0, true, false, {0, 0, 0, 0, 0}, 8, {0, 1}},
    {"chosen numbers with a repeat, a none and one past the results",
     1,
     12,
     6,
     true,
     true,
     {3, 0, 3, 99, 1},
     50,
     {2, 2, 0}},
    {"chosen numbers without trend-cycle", 1, 12, 6, false, true, {3, 0, 3, 99, 1}, 50, {2, 2, 0}},
    {"chosen numbers 31 and 15 share colours with 1 and 2",
     9,
     12,
     6,
     false,
     true,
     {31, 15, 0, 0, 0},
     50,
     {30, 14}},
    {"a validation part longer than the series", 3, 61, 6, true, false, {0, 0, 0, 0, 0}, 8, {}},
};

} // namespace

TEST_F(ChartTest, CurveLayoutPanesAndRecordFollowTheViewSettings)
{
    for (const RedrawCase& c : redrawCases) {
        SCOPED_TRACE(c.name);
        // After a chosen-number case has grown results to 50, later cases asking for 8 still see
        // all 50.
        growResultsTo(c.results);
        frame->SpinCtrl1->SetValue(c.nVisible);
        // The results stand for those of a run with V and F.
        frame->runSettings->nValidation = c.V;
        frame->runSettings->nPrediction = c.F;
        frame->CheckBox9->SetValue(c.trendCycle);
        frame->CheckBox6->SetValue(c.selected);
        wxSpinCtrl* numbers[] = {frame->SpinCtrl3, frame->SpinCtrl5, frame->SpinCtrl17, frame->SpinCtrl18,
                                 frame->SpinCtrl19};
        for (int j = 0; j < 5; ++j)
            numbers[j]->SetValue(c.numbers[static_cast<std::size_t>(j)]);
        redraw();

        const int n = static_cast<int>(series.size());
        const int perVariant = c.trendCycle ? 2 : 1;
        // The series plus one curve per variant, or two with trend-cycles. The defaults give 1 + 2
        // * 3 = 7.
        ASSERT_EQ(frame->plot->GetCurveCount(), 1 + perVariant * static_cast<int>(c.drawn.size()));
        checkSeriesCurve();
        EXPECT_EQ(frame->Grid1->GetNumberRows(), 5);
        ASSERT_EQ(frame->drawn.size(), c.drawn.size());
        // Each pane is empty exactly when no variant is drawn.
        EXPECT_EQ(frame->TextCtrl1->IsEmpty(), c.drawn.empty());
        EXPECT_EQ(frame->TextCtrl2->IsEmpty(), c.drawn.empty());

        for (std::size_t j = 0; j < c.drawn.size(); ++j) {
            const int k = c.drawn[j];
            // Variant j sits at curve 1 + perVariant * j, with its trend-cycle right after it.
            // With trend-cycles, j = 2 is at curves 5 and 6; without them, j = 2 is at curve 3.
            const int index = 1 + perVariant * static_cast<int>(j);
            // The colour follows the result index, not the drawing position.
            const wxColour colour = GetColInd(k);
            const DrawnVariant& entry = frame->drawn.entries()[j];
            EXPECT_EQ(entry.resultIndex, k);
            EXPECT_EQ(entry.infoLine, static_cast<int>(j));
            EXPECT_EQ(entry.curveIndex, index);
            EXPECT_EQ(entry.trendCurveIndex, c.trendCycle ? index + 1 : -1);

            // The list names the one-based result number, so result 30 reads "No.31".
            const std::string number = "No." + std::to_string(k + 1) + " Predictor, name: ";
            EXPECT_TRUE(frame->TextCtrl1->GetLineText(static_cast<long>(j)).StartsWith(number)) << j;

            const wxPlotData* curve = frame->plot->GetDataCurve(index);
            ASSERT_NE(curve, nullptr);
            // A variant curve covers the n series points plus F forecasts, with x ending at n + F.
            ASSERT_EQ(curve->GetCount(), n + c.F);
            EXPECT_EQ(curve->GetXValue(n + c.F - 1), n + c.F);
            // The learning values are the series itself.
            for (int i = 0; i < n - c.V; ++i)
                ASSERT_EQ(curve->GetYValue(i), series[static_cast<std::size_t>(i)]) << i;
            for (wxPlotPen_Type state : {wxPLOTPEN_NORMAL, wxPLOTPEN_ACTIVE, wxPLOTPEN_SELECTED})
                EXPECT_TRUE(curve->GetPen(state) == wxGenericPen(colour, 1, wxPENSTYLE_SOLID));

            if (c.trendCycle) {
                const wxPlotData* trend = frame->plot->GetDataCurve(index + 1);
                ASSERT_NE(trend, nullptr);
                EXPECT_EQ(trend->GetCount(), n + c.F);
                // The trend-cycle uses the variant's colour, width 3 and a dot-dash line, unlike
                // the width-1 solid variant curve.
                EXPECT_TRUE(trend->GetPen(wxPLOTPEN_NORMAL) == wxGenericPen(colour, 3, wxPENSTYLE_DOT_DASH));
            }
        }
    }
}

TEST_F(ChartTest, RedrawFitsTheViewUnlessTheUserZoomed)
{
    // Thirty forecasts stretch the curves past the series, so the fitted view has to cover the
    // forecasts too.
    frame->runSettings->nPrediction = 30;
    redraw();
    const wxRect2DDouble fitted = frame->plot->GetViewRect();
    const wxRect2DDouble bounds = frame->plot->GetCurveBoundingRect();
    EXPECT_GE(bounds.m_x + bounds.m_width, series.size() + 30.0);
    EXPECT_LE(fitted.m_x, bounds.m_x);
    EXPECT_GE(fitted.m_x + fitted.m_width, bounds.m_x + bounds.m_width);
    EXPECT_LE(fitted.m_y, bounds.m_y);
    EXPECT_GE(fitted.m_y + fitted.m_height, bounds.m_y + bounds.m_height);
    // The view is the fitted one: fitting again changes nothing.
    frame->plot->FitView(false);
    EXPECT_EQ(frame->plot->GetViewRect(), fitted);
    EXPECT_TRUE(frame->plot->GetFitOnNewCurve());

    // A view the user chose stays through a redraw.
    frame->plot->ZoomBy(4, 4);
    // After the zoom, a redraw must keep this view and leave fit-on-new-curve off.
    const wxRect2DDouble zoomed = frame->plot->GetViewRect();
    redraw();
    EXPECT_EQ(frame->plot->GetViewRect(), zoomed);
    EXPECT_FALSE(frame->plot->GetFitOnNewCurve());
}

TEST_F(ChartTest, ChosenNumbersDrawInTheirResultsColours)
{
    growResultsTo(50);
    frame->CheckBox6->SetValue(true);
    frame->CheckBox9->SetValue(true);
    frame->SpinCtrl3->SetValue(3);
    frame->SpinCtrl5->SetValue(0);
    frame->SpinCtrl17->SetValue(31);
    frame->SpinCtrl18->SetValue(99);
    frame->SpinCtrl19->SetValue(1);
    redraw();
    // Results 2, 30 and 0: "BLUE", then "RED" twice (30 wraps round to 0).
    const wxColour expected[] = {wxColour(0, 0, 255), wxColour(255, 0, 0), wxColour(255, 0, 0)};
    // Three drawn variants with trend-cycles give 1 + 2 * 3 curves: variant j at 2j + 1 and its
    // trend-cycle at 2j + 2.
    ASSERT_EQ(frame->plot->GetCurveCount(), 7);
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(frame->plot->GetCurve(2 * j + 1)->GetPen(wxPLOTPEN_NORMAL).GetColour(), expected[j]) << j;
        EXPECT_EQ(frame->plot->GetCurve(2 * j + 2)->GetPen(wxPLOTPEN_NORMAL).GetColour(), expected[j]) << j;
    }
    // The lines follow the chosen order and skip the 0 and the 99, which lies past 50 results.
    EXPECT_TRUE(frame->TextCtrl1->GetLineText(0).StartsWith("No.3 "));
    EXPECT_TRUE(frame->TextCtrl1->GetLineText(1).StartsWith("No.31 "));
    EXPECT_TRUE(frame->TextCtrl1->GetLineText(2).StartsWith("No.1 "));
}

TEST_F(ChartTest, ValidationPartAsLongAsTheSeriesDrawsNoVariant)
{
    frame->runSettings->nValidation = static_cast<int>(series.size());
    redraw();
    // Every variant is asked to forecast from no values and fails before
    // its lines; each still has its entry, with nothing drawn.
    EXPECT_EQ(frame->plot->GetCurveCount(), 1);
    EXPECT_TRUE(frame->TextCtrl1->IsEmpty());
    // The three entries match the default visible count, although none of them drew anything.
    ASSERT_EQ(frame->drawn.size(), 3u);
    for (const DrawnVariant& e : frame->drawn.entries()) {
        EXPECT_EQ(e.infoLine, -1);
        EXPECT_EQ(e.curveIndex, -1);
    }
}

TEST_F(ChartTest, VariantColourWrapsRoundEveryThirtyResults)
{
    wxColourDatabase database;
    // Three rounds of thirty check the table wrap, and IndexToRGB must give the same colour as
    // GetColInd.
    for (int k = 0; k < 90; ++k) {
        const wxColour c = GetColInd(k);
        EXPECT_EQ(c, database.Find(Colr[k % 30])) << k;
        int r = -1, g = -1, b = -1;
        IndexToRGB(k, 7, 7, r, g, b);
        EXPECT_EQ(wxColour(r, g, b), c) << k;
    }
    EXPECT_EQ(GetColInd(30), wxColour(255, 0, 0));
    // 44 wraps to table entry 14, which must give entry 1's colour. The redraw case with chosen
    // numbers 31 and 15 depends on the same match.
    EXPECT_EQ(GetColInd(44), GetColInd(1));
    EXPECT_EQ(GetColInd(59), wxColour(66, 111, 66));
}

namespace
{

// The steps at which a ScriptedVariant can be made to throw.
enum class Step { Prepare, Fit, Info, Description, Refit, Forecast, TrendCycle };

// A straight-line trend whose trend-cycle past the series cannot be read
// when asked to fail there; its forecasts do not go through that road.
class LineTrend : public wexal::LinearTrend
{
  public:
    // failPast makes getTrendValue throw from t = wholeSize on, that is, for every point past the
    // series.
    LineTrend(bool failPast, unsigned wholeSize) : failPast(failPast), wholeSize(wholeSize) {}
    double getTrendValue(unsigned t) override
    {
        if (failPast && t >= wholeSize)
            throw std::out_of_range("no trend-cycle past the series");
        return wexal::LinearTrend::getTrendValue(t);
    }
    double doPredict(unsigned i) override
    {
        checkReady();
        // Forecast i lies on the line at t = size() + i, the i-th step after the fitted values.
        return a + b * (size() + i);
    }

  private:
    bool failPast;
    unsigned wholeSize;
};

// A trend-season variant that throws at one of the redraw's steps, each
// with another kind of exception.
class ScriptedVariant : public wexal::TrendSeasonSerie
{
  public:
    // Only a TrendCycle failure makes the trend refuse points past the series.
    ScriptedVariant(Step failAt, unsigned wholeSize)
        : wexal::TrendSeasonSerie(yasper::make_ptr<LineTrend>(failAt == Step::TrendCycle, wholeSize),
                                  yasper::make_ptr<wexal::SeasonProducer>(1, 12),
                                  yasper::make_ptr<wexal::AdditiveDecomposer>(0)),
          failAt(failAt), wholeSize(wholeSize)
    {
    }

    void setValues(wexal::SerieValues v) override
    {
        // Fewer values than the whole series is the learning part. Exactly the whole series is the
        // refit made before forecasting.
        if (failAt == Step::Prepare && v.size() < wholeSize)
            throw std::invalid_argument("cannot take the learning values");
        // ESyntax is thrown by pointer here and in getName, a kind of exception the redraw has to
        // get past as well.
        if (failAt == Step::Refit && v.size() == wholeSize)
            throw new ESyntax("cannot take the whole series", 0, "x");
        wexal::TrendSeasonSerie::setValues(v);
    }
    std::string getName() override
    {
        if (failAt == Step::Info)
            throw new ESyntax("no name", 0, nullptr);
        return "Scripted";
    }
    std::string description() override
    {
        // An int, a thrown value with no exception base class.
        if (failAt == Step::Description)
            throw 7;
        return wexal::TrendSeasonSerie::description();
    }
    double doPredict(unsigned j) override
    {
        // Fewer values than the whole series means forecasting the validation part; the whole
        // series means forecasting past it.
        if (failAt == Step::Fit && size() < wholeSize)
            throw std::runtime_error("no validation forecast");
        if (failAt == Step::Forecast && size() == wholeSize)
            throw std::domain_error("no forecast past the series");
        return wexal::TrendSeasonSerie::doPredict(j);
    }

  private:
    Step failAt;
    unsigned wholeSize;
};

struct FailureCase {
    Step step;
    // Field order is resultIndex, infoLine, curveIndex, trendCurveIndex.
    DrawnVariant middle;        // what the record says of the failing variant
    std::vector<int> listLines; // the numbers of the list lines
    int curves;
    bool describedInDetails;
};

} // namespace

TEST_F(ChartTest, VariantFailingAtEachStepKeepsWhatItDrew)
{
    // With the default three visible variants and trend-cycles, a full draw is 7 curves. A failure
    // before or at Info leaves the middle variant nothing: 5 curves, lines No.1 and No.3. Refit
    // and Forecast keep its list line but draw no curve. TrendCycle keeps its curve 3 only, giving
    // 6 curves.
    const FailureCase cases[] = {
        {Step::Prepare, {1, -1, -1, -1}, {1, 3}, 5, false},
        {Step::Fit, {1, -1, -1, -1}, {1, 3}, 5, false},
        {Step::Info, {1, -1, -1, -1}, {1, 3}, 5, false},
        {Step::Refit, {1, 1, -1, -1}, {1, 2, 3}, 5, true},
        {Step::Forecast, {1, 1, -1, -1}, {1, 2, 3}, 5, true},
        {Step::TrendCycle, {1, 1, 3, -1}, {1, 2, 3}, 6, true},
        // A description that throws only leaves the description out.
        {Step::Description, {1, 1, 3, 4}, {1, 2, 3}, 7, false},
    };
    const std::vector<wexal::AnalyseInfo> computed = results();
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        // Each case starts again from the computed results; only result 1 is replaced.
        results() = computed;
        results()[1] = wexal::AnalyseInfo(
            yasper::make_ptr<ScriptedVariant>(c.step, static_cast<unsigned>(series.size())), 0.5, -1.0);
        redraw();

        ASSERT_EQ(frame->plot->GetCurveCount(), c.curves);
        ASSERT_EQ(frame->drawn.size(), 3u);
        const DrawnVariant& middle = frame->drawn.entries()[1];
        EXPECT_EQ(middle.resultIndex, c.middle.resultIndex);
        EXPECT_EQ(middle.infoLine, c.middle.infoLine);
        EXPECT_EQ(middle.curveIndex, c.middle.curveIndex);
        EXPECT_EQ(middle.trendCurveIndex, c.middle.trendCurveIndex);
        // The variant after it is whole, its curves moved down to the end.
        const DrawnVariant& last = frame->drawn.entries()[2];
        EXPECT_EQ(last.infoLine, static_cast<int>(c.listLines.size()) - 1);
        // The last variant's two curves are always the final two, for example 4 and 5 when the
        // plot holds 6 curves.
        EXPECT_EQ(last.curveIndex, c.curves - 2);
        EXPECT_EQ(last.trendCurveIndex, c.curves - 1);
        EXPECT_EQ(frame->plot->GetCurve(last.curveIndex)->GetPen(wxPLOTPEN_NORMAL).GetColour(), GetColInd(2));

        // The control counts one line more than there are list entries.
        ASSERT_EQ(frame->TextCtrl1->GetNumberOfLines(), static_cast<int>(c.listLines.size()) + 1);
        for (std::size_t j = 0; j < c.listLines.size(); ++j)
            EXPECT_TRUE(frame->TextCtrl1->GetLineText(static_cast<long>(j))
                            .StartsWith("No." + std::to_string(c.listLines[j]) + " "))
                << j;
        const wxString details = frame->TextCtrl2->GetValue();
        EXPECT_EQ(details.Contains("No.2 Predictor, name: Scripted, validation error: 0.5, TrendSeason["),
                  c.describedInDetails);
        // The details keep the name and the error, followed by a blank line where the description
        // would be.
        if (c.step == Step::Description) {
            EXPECT_TRUE(details.Contains("No.2 Predictor, name: Scripted, validation error: 0.5\n\n"));
        }
    }
}

TEST_F(ChartTest, ActiveCurveFindsItsLineAcrossAFailedVariant)
{
    // Result 1 fails at its fit, so it writes no list line and draws no curve. That leaves curves
    // 1–2 to result 0 and curves 3–4 to result 2.
    results()[1] = wexal::AnalyseInfo(
        yasper::make_ptr<ScriptedVariant>(Step::Fit, static_cast<unsigned>(series.size())), 0.5, -1.0);
    redraw();
    // Drawn position 3 is result 2, whose line is the second of the pane.
    long from = 0, to = 0;
    frame->UpdateActiveCurve(3);
    frame->TextCtrl1->GetSelection(&from, &to);
    EXPECT_TRUE(frame->TextCtrl1->GetRange(from, to).StartsWith("No.3 Predictor")) << from << " " << to;
    EXPECT_EQ(frame->TextCtrl1->GetRange(from, to), frame->TextCtrl1->GetLineText(1));
    // Position 2 drew nothing, so no line is selected.
    frame->UpdateActiveCurve(2);
    frame->TextCtrl1->GetSelection(&from, &to);
    EXPECT_EQ(from, to);
}
