#pragma once
// What the last redraw put on the chart, one entry per variant it tried to draw,
// in drawing order. The status line, the panes and the saved files read this
// record instead of working the curve layout out again, so that a variant that
// failed half-way (and so shifted every later curve), or one the user deleted
// from the chart, cannot make them name the wrong result. Plain data: it knows
// nothing of the toolkit.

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
};

class DrawnRecord
{
  public:
    void clear()
    {
        m_entries.clear();
        m_drawn = 0;
    }
    // Appends the entry at the next drawn position.
    void add(DrawnVariant v)
    {
        v.position = ++m_drawn;
        m_entries.push_back(v);
    }
    std::size_t size() const { return m_entries.size(); }
    const std::vector<DrawnVariant>& entries() const { return m_entries; }

    // The entry whose fit or trend-cycle curve has this chart index, or null
    // (the series, curve 0, belongs to no entry).
    const DrawnVariant* byCurve(int curveIndex) const
    {
        if (curveIndex < 0)
            return nullptr;
        for (const DrawnVariant& v : m_entries)
            if (v.curveIndex == curveIndex || v.trendCurveIndex == curveIndex)
                return &v;
        return nullptr;
    }

    // The entry drawn at 1-based position p, or null (0 is the series).
    const DrawnVariant* atPosition(int p) const
    {
        for (const DrawnVariant& v : m_entries)
            if (p >= 1 && v.position == p)
                return &v;
        return nullptr;
    }

    // 1-based drawn position of the entry (0 for none), as the status line shows it.
    int positionOf(const DrawnVariant* v) const { return v ? v->position : 0; }

    // Forgets the variant that owns chart curve c, as the chart deletes both
    // its curves and the panes lose its line and its details entry: later
    // curves move down, later lines up, later details by the entry's length.
    // False, and nothing changes, when c is no variant's curve.
    bool remove(int c, DrawnVariant& removed);

  private:
    std::vector<DrawnVariant> m_entries;
    int m_drawn = 0;
};

inline bool DrawnRecord::remove(int c, DrawnVariant& removed)
{
    const DrawnVariant* v = byCurve(c);
    if (!v)
        return false;
    removed = *v;
    m_entries.erase(m_entries.begin() + (v - m_entries.data()));
    const auto moved = [&removed](int& index) {
        if (index < 0)
            return;
        const int at = index;
        for (int gone : {removed.curveIndex, removed.trendCurveIndex})
            if (gone >= 0 && gone < at)
                --index;
    };
    const long length = removed.detailsTo - removed.detailsFrom;
    for (DrawnVariant& e : m_entries) {
        moved(e.curveIndex);
        moved(e.trendCurveIndex);
        if (removed.infoLine >= 0 && e.infoLine > removed.infoLine)
            --e.infoLine;
        if (removed.detailsFrom >= 0 && e.detailsFrom >= removed.detailsTo) {
            e.detailsFrom -= length;
            e.detailsTo -= length;
        }
    }
    return true;
}
