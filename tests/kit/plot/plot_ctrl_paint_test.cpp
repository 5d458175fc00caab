#include "tests/kit/plot/chart_fixture.h"

#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cmath>

namespace
{

const wxColour kWhite(255, 255, 255);
const wxColour kGreen(0, 160, 0);
const wxColour kRed(255, 0, 0);
const wxColour kBlue(0, 0, 255);

class PaintTest : public ChartTest
{
  protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        plot->SetShowGrid(false);
        plot->SetBackgroundColour(kWhite);
    }

    wxImage PaintArea(bool antialias)
    {
        const wxRect area = plot->GetPlotAreaRect();
        wxBitmap bitmap(area.width, area.height, 24);
        {
            wxMemoryDC mdc(bitmap);
            if (antialias) {
                wxGCDC gdc(mdc);
                plot->DrawAreaWindow(&gdc, area);
            } else
                plot->DrawAreaWindow(&mdc, area);
        }
        return bitmap.ConvertToImage();
    }

    static wxColour At(const wxImage& image, const wxPoint& p)
    {
        return wxColour(image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y));
    }

    // Rows of column x that show colour.
    static std::vector<int> RowsOf(const wxImage& image, int x, const wxColour& colour)
    {
        std::vector<int> rows;
        for (int y = 0; y < image.GetHeight(); ++y)
            if (At(image, wxPoint(x, y)) == colour)
                rows.push_back(y);
        return rows;
    }
};

TEST_F(PaintTest, SelectedPointsAreDrawnWithTheSelectedPen)
{
    auto* d = Line(11, 0, 1);
    d->SetPen(wxPLOTPEN_NORMAL, wxGenericPen(kBlue, 3));
    d->SetPen(wxPLOTPEN_SELECTED, wxGenericPen(kGreen, 3));
    d->SelectPoint(5, true);
    plot->AddCurve(d, false, false);
    plot->SetViewRect(wxRect2DDouble(0, 0, 12, 12), false);
    for (bool antialias : {false, true}) {
        const wxImage image = PaintArea(antialias);
        EXPECT_EQ(At(image, Pixel(6, 6)), kGreen);
        EXPECT_NE(At(image, Pixel(3, 3)), kGreen) << "an unselected point keeps the normal pen";
        EXPECT_EQ(At(image, Pixel(3, 3)), kBlue);
    }
}

TEST_F(PaintTest, TheActiveCurveUsesItsActivePen)
{
    auto* d = Line(11, 0, 1);
    d->SetPen(wxPLOTPEN_NORMAL, wxGenericPen(kBlue, 3));
    d->SetPen(wxPLOTPEN_ACTIVE, wxGenericPen(kRed, 3));
    plot->AddCurve(d, false, false);
    plot->SetViewRect(wxRect2DDouble(0, 0, 12, 12), false);
    EXPECT_EQ(At(PaintArea(false), Pixel(4, 4)), kBlue);
    plot->SetActiveIndex(0, false);
    EXPECT_EQ(At(PaintArea(false), Pixel(4, 4)), kRed);
}

TEST_F(PaintTest, AFunctionCurveIsDrawnAcrossTheView)
{
    auto* f = new wxPlotFunction([](double x) { return 10 - x; });
    f->SetPens(wxGenericPen(kRed, 3));
    plot->AddCurve(f, false, false);
    plot->SetViewRect(wxRect2DDouble(0, 0, 10, 10), false);
    const wxImage image = PaintArea(false);
    for (double x : {0.5, 2.0, 5.0, 9.5})
        EXPECT_EQ(At(image, Pixel(x, 10 - x)), kRed) << x;
}

TEST_F(PaintTest, APointThatIsNotFiniteBreaksTheLine)
{
    auto* d = Line(11, 5, 0); // flat at y 5
    d->SetYValue(5, NAN);
    d->SetPens(wxGenericPen(kRed, 3));
    plot->AddCurve(d, false, false);
    plot->SetViewRect(wxRect2DDouble(0, 0, 12, 10), false);
    const wxImage image = PaintArea(false);
    EXPECT_EQ(At(image, Pixel(2.5, 5)), kRed);
    EXPECT_EQ(At(image, Pixel(8.5, 5)), kRed);
    EXPECT_EQ(At(image, Pixel(6, 5)), kWhite) << "no line into or out of the missing point";
}

TEST_F(PaintTest, ACurveOfManyPointsCoversWhatEachPixelColumnHolds)
{
    // Far more points than columns: the drawing thins them per column, and
    // must still reach every column's lowest and highest value.
    const int n = 20000;
    auto* d = new wxPlotData(n);
    for (int i = 0; i < n; ++i)
        d->SetValue(i, i, (i % 10 == 3) ? 9.0 : (i % 10 == 7 ? 1.0 : 5.0));
    d->SetPens(wxGenericPen(kRed, 1));
    plot->AddCurve(d, false, false);
    plot->SetViewRect(wxRect2DDouble(0, 0, n, 10), false);
    const wxImage image = PaintArea(false);
    const int top = Pixel(0, 9).y, bottom = Pixel(0, 1).y;
    for (int x = 5; x < image.GetWidth() - 5; x += 37) {
        const std::vector<int> rows = RowsOf(image, x, kRed);
        ASSERT_FALSE(rows.empty()) << "column " << x;
        EXPECT_LE(rows.front(), top + 1) << "column " << x;
        EXPECT_GE(rows.back(), bottom - 1) << "column " << x;
    }
}

TEST_F(PaintTest, TheCursorIsDrawnAtItsPoint)
{
    plot->AddCurve(Line(11, 0, 1), false, false);
    plot->SetViewRect(wxRect2DDouble(0, 0, 12, 12), false);
    plot->SetCursorColour(kGreen);
    const wxImage without = PaintArea(false);
    plot->SetCursorDataIndex(0, 4, false);
    const wxImage with = PaintArea(false);
    const wxPoint at = Pixel(5, 5);
    int green = 0, greenBefore = 0;
    for (int dy = -10; dy <= 10; ++dy)
        for (int dx = -10; dx <= 10; ++dx) {
            green += At(with, at + wxPoint(dx, dy)) == kGreen;
            greenBefore += At(without, at + wxPoint(dx, dy)) == kGreen;
        }
    EXPECT_EQ(greenBefore, 0);
    EXPECT_GT(green, 10);
}

TEST_F(PaintTest, TheWholePlotHasAxesAroundTheArea)
{
    plot->AddCurve(Line(11, 0, 1), false, false);
    const wxSize client = plot->GetClientSize();
    wxBitmap bitmap(client.x, client.y, 24);
    {
        wxMemoryDC mdc(bitmap);
        plot->DrawWholePlot(&mdc);
    }
    const wxImage image = bitmap.ConvertToImage();
    const wxRect area = plot->GetPlotArea()->GetRect();
    // Tick labels: dark text left of and below the area.
    auto darkIn = [&](const wxRect& r) {
        int dark = 0;
        for (int y = r.y; y < r.GetBottom(); ++y)
            for (int x = r.x; x < r.GetRight(); ++x)
                dark += image.GetRed(x, y) < 128;
        return dark;
    };
    EXPECT_GT(darkIn(wxRect(0, area.y, area.x - 6, area.height)), 20);
    EXPECT_GT(darkIn(wxRect(area.x, area.GetBottom() + 6, area.width, 12)), 20);
}

} // namespace
