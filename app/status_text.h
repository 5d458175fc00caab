#pragma once
// The status-bar texts of the chart handlers. Numbers are written as "%g"
// with '.', whatever locale the toolkit has installed.

#include <string>

// "%g" in the classic locale.
std::string FormatG(double v);

struct ChartCursor {
    bool valid = false;
    int dataIndex = 0;
    double x = 0.0;
    double y = 0.0;
};

// The mouse in chart coordinates, the active curve a, the drawn position p
// and, when valid, the cursor.
std::string ChartStatusText(double x, double y, int a, int p, const ChartCursor& cursor);
// The same without the mouse's part, for a mouse whose point is not known.
std::string ChartStatusText(int a, int p, const ChartCursor& cursor);
