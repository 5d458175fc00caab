#pragma once
// How the window's height is shared by its rows, top to bottom: the settings
// notebook, the chart, the value grid, and the list and details panes side
// by side. The chart is the window's main content: it takes what the window
// gains and is the first to give up room, down to its least height (about
// 100 pixels of plot area); then the grid and the panes shrink together;
// then the notebook; only then the chart below its least height.
//
// Each split works from its own room alone, with the rows' preferred
// heights, so that a window that shrinks and grows again ends where the
// same height puts it: the panes get their room back. Plain numbers, no
// toolkit.

// The heights the rows take when the window has room for them (what the
// start gave, then the user's drags of the dividers), and the least heights
// they keep while the window allows. All in pixels.
struct RowHeights {
    // Preferred; below 0 until the window first has its size.
    int notebook = -1;
    int lower = -1; // the grid and the panes with the divider between them
    int grid = -1;

    int notebookLeast = 10;
    int chartLeast = 10;
    int gridLeast = 10;
    int panesLeast = 10;

    bool Started() const { return notebook >= 0; }
};

// The first pane of each split, out of the room for its two panes (the
// splitter's height less its borders and sash). The overheads are those of
// the splits below: the chart's with the lower rows, and the grid's with
// the panes.
int NotebookHeight(const RowHeights& rows, int room, int chartSplitOverhead, int gridSplitOverhead);
int ChartHeight(const RowHeights& rows, int room, int gridSplitOverhead);
int GridHeight(const RowHeights& rows, int room, int gridSplitOverhead);

// The kept pane of a split, out of the room for both panes: it has its
// preferred height while the other pane keeps at least otherLeast; with
// less room it gives way, down to keptLeast; with still less, the other
// pane goes below its least.
int KeptPaneHeight(int room, int preferred, int keptLeast, int otherLeast);

// The first of two panes that share the room of a split: with room for
// both preferred heights the second pane takes what is left over; with less,
// each keeps its least height and the rest is shared in proportion to what
// each has above its least when preferred.
int SharedPaneHeight(int room, int firstPreferred, int secondPreferred, int firstLeast, int secondLeast);
