// The status line, the hover hint and the about text.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>

#include "app/about_text.h"
#include "app/chart_hint.h"
#include "app/status_text.h"
#include "numeric/formatting.h"

TEST(StatusText, ChartHandlers)
{
    // Left as constructed, this cursor adds no data index part in the cases below, while the one
    // marked valid does.
    ChartCursor none;
    ChartCursor cursor;
    cursor.valid = true;
    cursor.dataIndex = 7;
    cursor.x = 8;
    cursor.y = 0.1234567;
    const struct {
        double x, y;
        int a, p;
        const ChartCursor* cursor;
        const char* expected;
    } cases[] = {
        {12.5, -3, 3, 2, &none, "Mouse (12.5 -3) Active curve index 3 , Predictor active number 2 "},
        {1e7, 0.000012345678, -1, 0, &none,
         "Mouse (1e+07 1.23457e-05) Active curve index -1 , Predictor active number 0 "},
        {2, 3, 0, 0, &cursor,
         "Mouse (2 3) Active curve index 0 , Predictor active number 0 data index 7, point (8 0.123457)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChartStatusText(c.x, c.y, c.a, c.p, *c.cursor), c.expected);
        // Without the mouse: the same from "Active curve index" on.
        const std::string expected = c.expected;
        // The overload without mouse coordinates must give exactly the tail of the full text, so
        // each expected string is cut at "Active curve index" instead of keeping a second table.
        EXPECT_EQ(ChartStatusText(c.a, c.p, *c.cursor), expected.substr(expected.find("Active curve index")));
    }
}

TEST(StatusText, IgnoresTheGlobalLocale)
{
    // A global locale with a decimal comma is installed; the expected texts keep a point, so the
    // formatting must not follow the global locale.
    const std::locale before = std::locale::global(
        std::locale(std::locale::classic(), new wexal::custom_decimal_separator<char>(',', 0)));
    const std::string text = FormatG(0.5);
    const std::string hint = HintText(1.5, 2.25);
    // The old locale goes back right after the two calls and before any check, so no later test
    // runs under the comma.
    std::locale::global(before);
    EXPECT_EQ(text, "0.5");
    EXPECT_EQ(hint, "(1.5, 2.25)");
}

namespace
{

// Pixels are chart units, the y axis turned down from 100.
void Flip(double x, double y, double& px, double& py)
{
    px = x;
    // With y turned down, chart point (10, 90) lands on pixel (10, 10).
    py = 100 - y;
}

} // namespace

TEST(ChartHint, NearestPoint)
{
    // The second curve matches the first at x 10 and 20, and differs at x 30, where it sits 5
    // units lower.
    const std::vector<std::vector<ChartPoint>> curves = {
        {{10, 90}, {20, 80}, {30, 70}}, // the series
        {{10, 90}, {20, 80}, {30, 65}, {40, 60}},
    };
    // Mouse x and y are in pixels; px and py are the expected point in chart units. The cases show
    // that on an equal distance the earlier curve is kept, and that curve 1 wins at (30, 34)
    // because its pixel (30, 35) is 1 away while the series' (30, 30) is 4 away.
    const struct {
        int x, y;
        int curve, index, dist;
        double px, py;
    } cases[] = {
        // A point that the series shares with a variant is the series'.
        {10, 10, 0, 0, 0, 10, 90}, {23, 24, 0, 1, 5, 20, 80}, // 3-4-5
        {26, 26, 0, 2, 5, 30, 70},                            // sqrt(32) = 5.66 is cut to 5
        {30, 34, 1, 2, 1, 30, 65}, {100, 40, 1, 3, 60, 40, 60},
    };
    for (const auto& c : cases) {
        // The mapping function turns each chart point into pixels before the distance is measured.
        const NearestPoint n = FindNearest(curves, c.x, c.y, Flip);
        ASSERT_TRUE(n.found);
        EXPECT_EQ(n.curve, c.curve) << c.x << "," << c.y;
        EXPECT_EQ(n.index, c.index) << c.x << "," << c.y;
        EXPECT_EQ(n.dist, c.dist) << c.x << "," << c.y;
        EXPECT_EQ(n.point.x, c.px);
        EXPECT_EQ(n.point.y, c.py);
    }
}

TEST(ChartHint, NoPointAndPointsFarOutside)
{
    // Neither no curves nor curves without points yield a nearest point.
    EXPECT_FALSE(FindNearest({}, 0, 0, Flip).found);
    EXPECT_FALSE(FindNearest({{}, {}}, 0, 0, Flip).found);
    // Pixels whose squares overflow an int, and a NaN value, never win over
    // a point on the chart, and do not break the search.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Mapped by Flip, the last point sits at pixel (50, 48), 2 from the mouse. The others are at x
    // 1e9, at a NaN y, and at x 30000.
    const std::vector<std::vector<ChartPoint>> curves = {{{1e9, 0}, {0, nan}, {3e4, 100}, {50, 52}}};
    const NearestPoint n = FindNearest(curves, 50, 50, Flip);
    ASSERT_TRUE(n.found);
    EXPECT_EQ(n.index, 3);
    EXPECT_EQ(n.dist, 2);
    // A lone point this far out is not reported at all, rather than being reported as the nearest.
    const NearestPoint far = FindNearest({{{1e10, 0}}}, 0, 0, Flip);
    EXPECT_FALSE(far.found);
}

TEST(ChartHint, ShowsWithinFivePixels)
{
    const struct {
        int dist;
        bool shows;
    } cases[] = {{0, true}, {5, true}, {6, false}};
    for (const auto& c : cases)
        EXPECT_EQ(HintShows(c.dist), c.shows) << c.dist;
}

TEST(ChartHint, Placement)
{
    const struct {
        int x, y;
        int left, top;
    } cases[] = {{200, 100, 150, 80}, {50, 20, 0, 0}, {49, 100, 49, 80}, {200, 19, 150, 19}, {3, 4, 3, 4}};
    for (const auto& c : cases) {
        const HintRect r = HintPlacement(c.x, c.y);
        EXPECT_EQ(r.left, c.left) << c.x << "," << c.y;
        EXPECT_EQ(r.top, c.top) << c.x << "," << c.y;
        EXPECT_EQ(r.width, 50);
        EXPECT_EQ(r.height, 20);
    }
    // A wider label keeps its lower right corner at the mouse.
    const HintRect wide = HintPlacement(200, 100, 80, 24);
    // 200 - 80 = 120 and 100 - 24 = 76.
    EXPECT_EQ(wide.left, 120);
    EXPECT_EQ(wide.top, 76);
    // 70 - 80 would be negative, so the left edge is the mouse's x.
    EXPECT_EQ(HintPlacement(70, 100, 80, 24).left, 70);
    EXPECT_EQ(HintText(12, 0.0000125), "(12, 1.25e-05)");
}

TEST(ChartHint, SizeFitsTheText)
{
    const struct {
        int textWidth, textHeight;
        int width, height;
    } cases[] = {{20, 10, 50, 20}, {44, 14, 50, 20}, {45, 15, 51, 21}, {70, 17, 76, 23}};
    for (const auto& c : cases) {
        const HintRect r = HintSize(c.textWidth, c.textHeight);
        EXPECT_EQ(r.width, c.width) << c.textWidth;
        EXPECT_EQ(r.height, c.height) << c.textHeight;
    }
}

// The about text starts with a fixed welcome and help block around the two given strings, and ends
// with the credits.
TEST(AboutText, UpToTheCredits)
{
    const std::string expected =
        "Welcome to Kelvaro v.1.4.10.11 build 1666!\n"
        "\n"
        "\n"
        " running under Linux 6.1 x86_64 100%.\n"
        "\n"
        " Plot controls:\n"
        "\n"
        "Move origin: Scrollbars, left-mouse drag on axis labels, arrow keys,\n"
        "shift+ctrl+alt and left mouse drag.\n"
        "Zoom plot: Select area with mouse or [qwe|asd|zxc] keys, where 's' fits plot.\n"
        "Select curve: shift key cycles through them.\n"
        "Delete curve: delete key.\n"
        "Select points: shift + left mouse drag to select area.\n"
        "Unselect points: ctrl + left mouse drag to select area.\n"
        "Move cursor: Select point w/ left mouse button, move forward and,\n"
        "backwards using ',<' or '.>' keys.\n"
        "\n";
    const std::string text = AboutText("Kelvaro v.1.4.10.11 build 1666", "Linux 6.1 x86_64 100%");
    // Being longer than the block means the credits are not empty.
    ASSERT_GT(text.size(), expected.size());
    EXPECT_EQ(text.substr(0, expected.size()), expected);
    const std::string credits = text.substr(expected.size());
    EXPECT_EQ(credits.find('\n'), std::string::npos) << "the credits are one line";
}
