/*
 * Checks PlotCtrlCustom's painting of the plot area. SpyPlot overrides each drawing step to record
 * its name and the rectangle it got, then calls the base step so the picture is unchanged. The
 * fixture paints a chosen rectangle into a magenta bitmap, through a plain memory DC or a wxGCDC,
 * and the tests read back both the recorded steps and the resulting pixels. Together they check
 * the step order with the active curve last, clipping to the repainted part, the border over the
 * curves and the state the DC is left in.
 */
#include "app/plot_ctrl_custom.h"
#include "tests/support/wx_test_environment.h"

#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Records the drawing steps in the order the plot area's painting calls them.
class SpyPlot : public PlotCtrlCustom
{
  public:
    // The fixed 500×360 size inside the 560×420 frame gives every test the same plot area size.
    explicit SpyPlot(wxWindow* parent)
        : PlotCtrlCustom(parent, wxID_ANY, wxPoint(0, 0), wxSize(500, 360),
                         static_cast<wxPlotCtrlAxis_Type>(544), "wxPlotCtrl")
    {
    }

    void DrawAreaWindow(wxDC* dc, const wxRect& rect) override
    {
        ++paints;
        // Once any paint has gone through a wxGCDC the flag stays set, even if later paints use
        // another DC.
        paintedThroughGraphics = paintedThroughGraphics || dynamic_cast<wxGCDC*>(dc) != nullptr;
        PlotCtrlCustom::DrawAreaWindow(dc, rect);
    }

    // steps and rects are parallel: entry i of rects is the rectangle given to step i.
    std::vector<std::string> steps;
    std::vector<wxRect> rects;
    int paints = 0;
    bool paintedThroughGraphics = false;

  protected:
    void DrawTickMarks(wxDC* dc, const wxRect& rect) override
    {
        Note("ticks", rect);
        PlotCtrlCustom::DrawTickMarks(dc, rect);
    }
    void DrawMarkers(wxDC* dc, const wxRect& rect) override
    {
        Note("markers", rect);
        PlotCtrlCustom::DrawMarkers(dc, rect);
    }
    void DrawDataCurve(wxDC* dc, wxPlotData* curve, int index, const wxRect& rect) override
    {
        // The curve handed to a step must be the one stored at that index, even when the active
        // curve is drawn out of order.
        EXPECT_EQ(curve, GetCurve(index));
        Note("data" + std::to_string(index), rect);
        PlotCtrlCustom::DrawDataCurve(dc, curve, index, rect);
    }
    void DrawCurve(wxDC* dc, wxPlotCurve* curve, int index, const wxRect& rect) override
    {
        EXPECT_EQ(curve, GetCurve(index));
        Note("function" + std::to_string(index), rect);
        PlotCtrlCustom::DrawCurve(dc, curve, index, rect);
    }
    void DrawCurveCursor(wxDC* dc) override
    {
        // Cursor and key get no rectangle, so an empty one is recorded to keep rects aligned with
        // steps.
        Note("cursor", wxRect());
        PlotCtrlCustom::DrawCurveCursor(dc);
    }
    void DrawKey(wxDC* dc) override
    {
        Note("key", wxRect());
        PlotCtrlCustom::DrawKey(dc);
    }

  private:
    void Note(const std::string& step, const wxRect& rect)
    {
        steps.push_back(step);
        rects.push_back(rect);
    }
};

// Magenta is used by nothing the plot draws, so a magenta pixel means the paint never touched it;
// border and background get their own colours for the same reason.
const wxColour kMagenta(255, 0, 255);
const wxColour kRed(255, 0, 0);
const wxColour kBlue(0, 0, 255);
const wxColour kBorder(0, 128, 0);
const wxColour kBackground(255, 255, 240);

class PlotCtrlCustomTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "chart", wxPoint(0, 0), wxSize(560, 420));
        plot = new SpyPlot(frame);
        // With the grid off, no grid lines cover the pixels the tests read.
        plot->SetShowGrid(false);
        plot->SetBorderColour(kBorder);
        plot->SetAreaBorderWidth(1);
        plot->SetBackgroundColour(kBackground);
        // Showing the frame and letting events run gives the plot area its real size before any
        // test reads GetPlotAreaRect.
        frame->Show();
        wx_test::Yield();
    }
    void TearDown() override
    {
        // Destroy of a top-level window is deferred, so the yield lets the frame and its plot go
        // before the next test builds new ones.
        frame->Destroy();
        wx_test::Yield();
    }

    // A straight data curve from (x0, y0) to (x1, y1) through 11 points.
    void AddLine(double x0, double y0, double x1, double y1, const wxColour& colour, int width = 7)
    {
        auto* d = new wxPlotData(11);
        for (int i = 0; i <= 10; ++i)
            d->SetValue(i, x0 + (x1 - x0) * i / 10, y0 + (y1 - y0) * i / 10);
        d->SetPens(wxGenericPen(colour, width));
        plot->AddCurve(d, false, false);
    }

    // Paints rect of the plot area into a bitmap of the area's size that
    // starts magenta, and gives the picture back.
    wxImage Paint(const wxRect& rect, bool antialias)
    {
        // Clearing first means the steps read afterwards come from this paint only.
        plot->steps.clear();
        plot->rects.clear();
        const wxRect area = plot->GetPlotAreaRect();
        // The bitmap matches the plot area, so its pixel coordinates are the area's client
        // coordinates that Pixel returns.
        wxBitmap bitmap(area.width, area.height, 24);
        {
            // The inner block destroys the DCs before ConvertToImage, so the bitmap is released
            // and holds everything drawn.
            wxMemoryDC mdc(bitmap);
            mdc.SetBackground(wxBrush(kMagenta));
            mdc.Clear();
            if (antialias) {
                wxGCDC gdc(mdc);
                plot->DrawAreaWindow(&gdc, rect);
            } else
                plot->DrawAreaWindow(&mdc, rect);
        }
        return bitmap.ConvertToImage();
    }

    static wxColour At(const wxImage& image, const wxPoint& p)
    {
        return wxColour(image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y));
    }

    wxPoint Pixel(double x, double y) const
    {
        return wxPoint(static_cast<int>(std::lround(plot->GetClientCoordFromPlotX(x))),
                       static_cast<int>(std::lround(plot->GetClientCoordFromPlotY(y))));
    }

    wxFrame* frame = nullptr;
    SpyPlot* plot = nullptr;
};

using Steps = std::vector<std::string>;

TEST_F(PlotCtrlCustomTest, StepsComeInOrderWithTheActiveCurveLast)
{
    struct Case {
        int active;
        Steps steps;
    } cases[] = {
        {-1, {"ticks", "markers", "data0", "data1", "function2", "data3", "cursor", "key"}},
        {1, {"ticks", "markers", "data0", "function2", "data3", "data1", "cursor", "key"}},
        {2, {"ticks", "markers", "data0", "data1", "data3", "function2", "cursor", "key"}},
        {0, {"ticks", "markers", "data1", "function2", "data3", "data0", "cursor", "key"}},
        {3, {"ticks", "markers", "data0", "data1", "function2", "data3", "cursor", "key"}},
    };
    AddLine(0, 0, 10, 10, kRed);
    AddLine(0, 10, 10, 0, kBlue);
    // A function curve goes through DrawCurve and is recorded as "function2", not through
    // DrawDataCurve.
    plot->AddCurve(new wxPlotFunction([](double x) { return x / 2; }), false, false);
    AddLine(0, 5, 10, 5, kBlue);
    for (const Case& c : cases) {
        plot->SetActiveIndex(c.active, false);
        plot->steps.clear();
        Paint(plot->GetPlotAreaRect(), false);
        EXPECT_EQ(plot->steps, c.steps) << "active " << c.active;
    }
}

TEST_F(PlotCtrlCustomTest, EveryStepGetsTheRepaintedPartOfTheArea)
{
    AddLine(0, 0, 10, 10, kRed);
    const wxRect area = plot->GetPlotAreaRect();
    // The repaint spans x from -50 to 100 and y from -40 to 80; cut to the area, which starts at
    // (0, 0), it becomes (0, 0, 100, 80). Ticks, markers and data0 each get that rectangle, while
    // cursor and key get none.
    Paint(wxRect(-50, -40, 150, 120), false);
    const wxRect expected(0, 0, 100, 80);
    ASSERT_EQ(plot->steps, (Steps{"ticks", "markers", "data0", "cursor", "key"}));
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(plot->rects[i], expected) << plot->steps[i];

    // Beyond the area's far corner.
    plot->steps.clear();
    plot->rects.clear();
    // Starting 20 and 10 pixels before the far corner, the 300×300 repaint is cut to 20×10.
    Paint(wxRect(area.width - 20, area.height - 10, 300, 300), false);
    EXPECT_EQ(plot->rects[0], wxRect(area.width - 20, area.height - 10, 20, 10));
}

TEST_F(PlotCtrlCustomTest, ARepaintThatMissesTheAreaPaintsNothing)
{
    AddLine(0, 0, 10, 10, kRed);
    const wxRect area = plot->GetPlotAreaRect();
    // The misses lie past the right edge, below the bottom, wholly above and left of the origin,
    // or have zero width or zero height.
    const wxRect misses[] = {wxRect(area.width, 0, 40, 40), wxRect(0, area.height + 5, 40, 40),
                             wxRect(-60, -60, 50, 50), wxRect(10, 10, 0, 30), wxRect(10, 10, 30, 0)};
    for (const wxRect& r : misses)
        for (bool antialias : {false, true}) {
            plot->steps.clear();
            const wxImage image = Paint(r, antialias);
            EXPECT_TRUE(plot->steps.empty()) << r.x << "," << r.y << " " << r.width << "x" << r.height;
            // Every third pixel is sampled; all of them staying magenta shows that not even the
            // background was painted.
            for (int y = 0; y < image.GetHeight(); y += 3)
                for (int x = 0; x < image.GetWidth(); x += 3)
                    ASSERT_EQ(At(image, wxPoint(x, y)), kMagenta) << x << "," << y;
        }
}

TEST_F(PlotCtrlCustomTest, WithoutADeviceContextNothingHappens)
{
    AddLine(0, 0, 10, 10, kRed);
    wx_test::Yield();
    plot->steps.clear();
    // A null DC runs none of the steps.
    plot->DrawAreaWindow(nullptr, plot->GetPlotAreaRect());
    EXPECT_TRUE(plot->steps.empty());
}

TEST_F(PlotCtrlCustomTest, OnlyTheRepaintedPartGetsTheBackground)
{
    // The repaint covers x 20 to 79 and y 20 to 59, so (50, 40) is inside it while (10, 10) and
    // (100, 40) are not.
    const wxImage image = Paint(wxRect(20, 20, 60, 40), false);
    EXPECT_EQ(At(image, wxPoint(50, 40)), kBackground);
    EXPECT_EQ(At(image, wxPoint(10, 10)), kMagenta);
    EXPECT_EQ(At(image, wxPoint(100, 40)), kMagenta);
}

TEST_F(PlotCtrlCustomTest, TheActiveCurvesColourIsOnTopWhereCurvesCross)
{
    AddLine(0, 0, 10, 10, kRed);
    AddLine(0, 10, 10, 0, kBlue);
    // The view from -1 to 11 keeps both lines wholly inside the area. They cross at (5, 5).
    plot->SetViewRect(wxRect2DDouble(-1, -1, 12, 12), false);
    struct Case {
        int active;
        wxColour top;
    } cases[] = {{-1, kBlue}, {0, kRed}, {1, kBlue}};
    for (bool antialias : {false, true})
        for (const Case& c : cases) {
            plot->SetActiveIndex(c.active, false);
            const wxImage image = Paint(plot->GetPlotAreaRect(), antialias);
            const wxPoint crossing = Pixel(5, 5);
            EXPECT_EQ(At(image, crossing), c.top)
                << "active " << c.active << (antialias ? " antialiased" : "");
            // Away from the crossing each curve shows its own colour.
            EXPECT_EQ(At(image, Pixel(2, 2)), kRed);
            EXPECT_EQ(At(image, Pixel(2, 8)), kBlue);
        }
}

TEST_F(PlotCtrlCustomTest, TheBorderLiesOverTheCurves)
{
    // A thick curve across the whole area and beyond its left and right edges,
    // and a thick one along its top edge.
    AddLine(-5, 5, 15, 5, kRed, 9);
    AddLine(0, 10, 10, 10, kBlue, 9);
    plot->SetViewRect(wxRect2DDouble(0, 0, 10, 10), false);
    const wxRect area = plot->GetPlotAreaRect();
    for (bool antialias : {false, true}) {
        const wxImage image = Paint(area, antialias);
        const int y = Pixel(0, 5).y;
        // Column 0, the last column and row 0 show the border colour although a curve covers them,
        // so the 1-pixel border is drawn after the curves; one pixel further in, the curves show.
        EXPECT_EQ(At(image, wxPoint(0, y)), kBorder) << (antialias ? "antialiased" : "");
        EXPECT_EQ(At(image, wxPoint(area.width - 1, y)), kBorder);
        EXPECT_EQ(At(image, wxPoint(area.width / 2, 0)), kBorder);
        EXPECT_EQ(At(image, wxPoint(3, y)), kRed) << "inside the border the curve shows";
        EXPECT_EQ(At(image, wxPoint(area.width / 2, 2)), kBlue);
    }
}

TEST_F(PlotCtrlCustomTest, TheDeviceContextIsLeftWithoutPenAndBrush)
{
    AddLine(0, 0, 10, 10, kRed);
    const wxRect area = plot->GetPlotAreaRect();
    wxBitmap bitmap(area.width, area.height, 24);
    wxMemoryDC mdc(bitmap);
    plot->DrawAreaWindow(&mdc, area);
    // After painting, the DC holds no valid pen and no valid brush.
    EXPECT_FALSE(mdc.GetPen().IsOk());
    EXPECT_FALSE(mdc.GetBrush().IsOk());
}

TEST_F(PlotCtrlCustomTest, TheAreaIsPaintedByItsPaintHandler)
{
    AddLine(0, 0, 10, 10, kRed);
    plot->paints = 0;
    // Refresh and Update make the area's own paint event run, instead of a direct DrawAreaWindow
    // call.
    plot->GetPlotArea()->Refresh();
    plot->GetPlotArea()->Update();
    wx_test::Yield();
    EXPECT_GT(plot->paints, 0);
    EXPECT_TRUE(plot->paintedThroughGraphics) << "antialiased painting goes through a graphics context";
    EXPECT_NE(std::find(plot->steps.begin(), plot->steps.end(), "data0"), plot->steps.end());
}

TEST_F(PlotCtrlCustomTest, TheConstructorPassesItsArgumentsOn)
{
    // The second plot is a child of the frame, so TearDown's Destroy removes it too.
    PlotCtrlCustom* other = new PlotCtrlCustom(frame, 4711, wxPoint(5, 6), wxSize(300, 200),
                                               static_cast<wxPlotCtrlAxis_Type>(544), "wxPlotCtrl");
    EXPECT_EQ(other->GetId(), 4711);
    EXPECT_EQ(other->GetName(), "wxPlotCtrl");
    EXPECT_EQ(other->GetParent(), frame);
    EXPECT_EQ(other->GetPosition(), wxPoint(5, 6));
    EXPECT_EQ(other->GetSize(), wxSize(300, 200));
    EXPECT_EQ(other->GetCurveCount(), 0);
    EXPECT_NE(other->GetPlotArea(), nullptr);
    // The plot area is a child window of the plot control itself.
    EXPECT_EQ(other->GetPlotArea()->GetParent(), other);
}

} // namespace
