#pragma once
// From a chart curve index to the drawn variant it belongs to: the drawn
// position p that the status line shows, the curve that a click on a
// trend-cycle makes active, and the variants that the saved files pair with
// their curves. Plain data, no toolkit.

#include <vector>

#include "app/drawn_record.h"

// p from the curve layout alone: a, or (a + 1) / 2 with the trend-cycles
// drawn, so that a variant's curve and its trend-cycle give the same p.
int DrawnPosition(int a, bool showTrendCycle);

// What the last redraw drew, in drawing order: the record's entries, or, when
// the record is empty (curves that no redraw put there), the layout that a
// redraw without failures gives for curveCount curves.
std::vector<DrawnVariant> DrawnVariants(const DrawnRecord& record, int curveCount, bool showTrendCycle);

struct ActiveCurve {
    int index;    // the curve to keep active: a, or its variant's curve when a is a trend-cycle
    int position; // the drawn position p; 0 for the series
};

// The chart handlers' reading of the active curve a (-1 for none).
ActiveCurve ResolveActiveCurve(const DrawnRecord& record, int curveCount, bool showTrendCycle, int a);

// The entry of "Save all": each drawn variant (one that wrote its line or its
// curve) with its drawn position, at most nShown of them.
struct SavedEntry {
    DrawnVariant drawn;
    int position;
};
std::vector<SavedEntry> EntriesToSave(const DrawnRecord& record, int curveCount, bool showTrendCycle,
                                      int nShown);

// The entry of "Save Selected" for the active curve a; false when a is no
// variant's curve (none, the series, or a curve the layout does not know).
bool EntryToSaveSelected(const DrawnRecord& record, int curveCount, bool showTrendCycle, int a,
                         SavedEntry& entry);
