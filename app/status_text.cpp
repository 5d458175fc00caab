/*
 * Builds the chart's status-bar texts: the mouse variant puts the mouse's coordinates before the
 * text of the other variant, and FormatG writes each number through a classic-locale stream, so
 * always with '.'.
 */
#include "app/status_text.h"

#include <locale>
#include <sstream>

std::string FormatG(double v)
{
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s << v;
    return s.str();
}

std::string ChartStatusText(double x, double y, int a, int p, const ChartCursor& cursor)
{
    return "Mouse (" + FormatG(x) + " " + FormatG(y) + ") " + ChartStatusText(a, p, cursor);
}

std::string ChartStatusText(int a, int p, const ChartCursor& cursor)
{
    std::string text =
        "Active curve index " + std::to_string(a) + " , Predictor active number " + std::to_string(p) + " ";
    // Without a valid cursor, the text ends with the space after p.
    if (cursor.valid)
        text += "data index " + std::to_string(cursor.dataIndex) + ", point (" + FormatG(cursor.x) + " " +
                FormatG(cursor.y) + ")";
    return text;
}
