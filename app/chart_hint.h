#pragma once
// The hover hint: the data point nearest to the mouse, whether it is close
// enough to show, where the label goes and what it says. Plain data, no
// toolkit: the chart hands its curves and its pixel conversion in.

#include <functional>
#include <string>
#include <vector>

struct ChartPoint {
    double x;
    double y;
};

// Chart coordinates to pixels of the plot area.
using ToPixels = std::function<void(double x, double y, double& px, double& py)>;

struct NearestPoint {
    bool found = false;
    int curve = -1;
    int index = -1;
    int dist = 0; // whole pixels
    ChartPoint point{0.0, 0.0};
};

// Over all curves, from curve 0 and point 0 up; on equal distances the first
// point found stays. A point whose pixel position is not a number is never
// nearest.
NearestPoint FindNearest(const std::vector<std::vector<ChartPoint>>& curves, int x, int y,
                         const ToPixels& toPixels);

// The distance in pixels within which the hint shows.
constexpr int kHintDistance = 5;
inline bool HintShows(int dist) { return dist <= kHintDistance; }

struct HintRect {
    int left;
    int top;
    int width;
    int height;
};

// The label's size: 50 x 20, or larger where its text (of the given extent
// in pixels) would not fit, so that no coordinate is cut off.
constexpr int kHintWidth = 50;
constexpr int kHintHeight = 20;
HintRect HintSize(int textWidth, int textHeight);

// The label's lower right corner at the mouse; an edge that would leave the
// plot area at the left or the top goes to the mouse instead.
HintRect HintPlacement(int mouseX, int mouseY, int width = kHintWidth, int height = kHintHeight);

// "(%g, %g)".
std::string HintText(double x, double y);
