/*
 * Lays the values out as text, seasonSize to a row. With 10 values and season 4: cols 4, rows 3,
 * 12 cells, the last two left empty.
 */
#include "app/value_table.h"

#include <sstream>

#include "numeric/formatting.h"

ValueTable value_table(const doubleVector& values, int seasonSize)
{
    ValueTable t;
    t.cols = seasonSize < 1 ? 1 : seasonSize;
    const std::size_t n = values.size();
    // Rounds up, so a partial last season gets its own row: (10 + 3) / 4 = 3. No values give 0
    // rows.
    t.rows = static_cast<int>((n + t.cols - 1) / t.cols);
    for (int c = 1; c <= t.cols; ++c)
        t.columnLabels.push_back(std::to_string(c));
    t.cells.assign(static_cast<std::size_t>(t.rows) * t.cols, std::string());
    for (std::size_t i = 0; i < n; ++i) {
        std::ostringstream out;
        out << wexal::decimal_point(',') << values[i];
        t.cells[i] = out.str();
    }
    return t;
}
