#pragma once
// What the last redraw put on the chart, one entry per variant it tried to draw,
// in drawing order, and whether it drew the trend-cycles. The status line, the
// panes and the saved files read this record instead of working the curve
// layout out again, so that a variant that failed half-way (and so shifted
// every later curve), or one the user deleted from the chart, cannot make them
// name the wrong result. Plain data: it knows nothing of the toolkit.

#include <cstddef>
#include <vector>

struct DrawnVariant {
    int resultIndex = -1;     // 0-based index into the sorted results
    int infoLine = -1;        // 0-based line of the list pane, -1 when none was written
    int curveIndex = -1;      // its fit-and-forecast curve, -1 when it was not added
    int trendCurveIndex = -1; // its trend-cycle curve, -1 when none was added
    // Its 1-based drawn position, given by the record; it stays when a
    // variant drawn before it is deleted, so that its number does not change.
    int position = 0;
    long detailsFrom = -1; // its entry in the details pane: from, up to not including to
    long detailsTo = -1;

    // Its own number, the one its list line shows and its saves and the
    // status line carry: with chosen numbers drawn it is not its position.
    int number() const { return resultIndex + 1; }
};

// The chart handlers' reading of an active curve.
struct ActiveCurve {
    int index;    // the curve to keep active: a, or its variant's curve when a is a trend-cycle
    int position; // the drawn position p; 0 for the series
    int number;   // the variant's own number, shown in the status line; 0 for the series
};

class DrawnRecord
{
  public:
    // Nothing drawn yet by a redraw with or without the trend-cycles.
    void clear(bool trendCycle = false)
    {
        m_entries.clear();
        m_drawn = 0;
        m_trendCycle = trendCycle;
    }
    // Appends the entry at the next drawn position.
    void add(DrawnVariant v)
    {
        v.position = ++m_drawn;
        m_entries.push_back(v);
    }
    std::size_t size() const { return m_entries.size(); }
    const std::vector<DrawnVariant>& entries() const { return m_entries; }
    bool trendCycle() const { return m_trendCycle; }

    // The entry whose fit or trend-cycle curve has this chart index, or null
    // (the series, curve 0, belongs to no entry).
    const DrawnVariant* byCurve(int curveIndex) const;

    // The entry drawn at 1-based position p, or null (0 is the series).
    const DrawnVariant* atPosition(int p) const;

    // 1-based drawn position of the entry (0 for none), as the status line shows it.
    int positionOf(const DrawnVariant* v) const { return v ? v->position : 0; }

    // Active curve a (-1 for none): a trend-cycle hands over to its variant's
    // curve, and p is its variant's position. A curve of no variant keeps its
    // index, and p (and its number) is a, or (a + 1) / 2 with the
    // trend-cycles drawn; with no active curve both are 0, as for the series.
    ActiveCurve resolveActive(int a) const;

    // What "Save all" writes: each variant that wrote its line or its curve,
    // in drawing order, at most nShown of them.
    std::vector<DrawnVariant> toSave(int nShown) const;

    // What "Save Selected" writes for active curve a; null when a is no
    // variant's curve (none, or the series).
    const DrawnVariant* toSaveSelected(int a) const;

    // Forgets the variant that owns chart curve c, as the chart deletes both
    // its curves and the panes lose its line and its details entry: later
    // curves move down, later lines up, later details by the entry's length.
    // False, and nothing changes, when c is no variant's curve.
    bool remove(int c, DrawnVariant& removed);

  private:
    std::vector<DrawnVariant> m_entries;
    int m_drawn = 0;
    bool m_trendCycle = false;
};
