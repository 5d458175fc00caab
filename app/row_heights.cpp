/*
 * Computes the divider positions of the window's three nested splits from the room of each split
 * and the rows' preferred and least heights. KeptPaneHeight serves the notebook and chart splits,
 * and SharedPaneHeight serves the grid split. LowerLeast sums the least height the lower rows
 * need.
 */
#include "app/row_heights.h"

#include <algorithm>
#include <cmath>

int KeptPaneHeight(int room, int preferred, int keptLeast, int otherLeast)
{
    // E.g. with room 300, preferred 200 and both least heights 10: min(200, max(10, 290)) = 200;
    // room 150 gives 140.
    const int kept = std::min(preferred, std::max(keptLeast, room - otherLeast));
    return std::max(0, std::min(kept, room));
}

int SharedPaneHeight(int room, int firstPreferred, int secondPreferred, int firstLeast, int secondLeast)
{
    firstPreferred = std::max(firstPreferred, firstLeast);
    secondPreferred = std::max(secondPreferred, secondLeast);
    if (room >= firstPreferred + secondPreferred)
        return firstPreferred;
    const int above = room - firstLeast - secondLeast;
    // When both least heights do not fit, the first pane keeps its least height only as far as the
    // second's least allows.
    if (above <= 0)
        return std::max(0, std::min(firstLeast, room - secondLeast));
    const int firstAbove = firstPreferred - firstLeast;
    const int bothAbove = firstAbove + secondPreferred - secondLeast;
    // E.g. room 100, least heights 10, preferred 60 and 80: 80 is shared, 50 of 120, so the first
    // gets 10 + lround(33.3) = 43.
    return firstLeast + static_cast<int>(std::lround(static_cast<double>(above) * firstAbove / bothAbove));
}

namespace
{

int LowerLeast(const RowHeights& rows, int gridSplitOverhead)
{
    return gridSplitOverhead + rows.gridLeast + rows.panesLeast;
}

} // namespace

int NotebookHeight(const RowHeights& rows, int room, int chartSplitOverhead, int gridSplitOverhead)
{
    const int below = chartSplitOverhead + rows.chartLeast + LowerLeast(rows, gridSplitOverhead);
    return KeptPaneHeight(room, rows.notebook, rows.notebookLeast, below);
}

int ChartHeight(const RowHeights& rows, int room, int gridSplitOverhead)
{
    return room - KeptPaneHeight(room, rows.lower, LowerLeast(rows, gridSplitOverhead), rows.chartLeast);
}

int GridHeight(const RowHeights& rows, int room, int gridSplitOverhead)
{
    const int panes = rows.lower - gridSplitOverhead - rows.grid;
    return SharedPaneHeight(room, rows.grid, panes, rows.gridLeast, rows.panesLeast);
}
