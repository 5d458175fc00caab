#pragma once
// What the last redraw put on the chart, one entry per variant it tried to draw,
// in drawing order. The status line, the panes and the saved files read this
// record instead of working the curve layout out again, so that a variant that
// failed half-way (and so shifted every later curve) cannot make them name the
// wrong result. Plain data: it knows nothing of the toolkit.

#include <cstddef>
#include <vector>

struct DrawnVariant {
    int resultIndex = -1;     // 0-based index into the sorted results
    int infoLine = -1;        // 0-based line of the list pane, -1 when none was written
    int curveIndex = -1;      // its fit-and-forecast curve, -1 when it was not added
    int trendCurveIndex = -1; // its trend-cycle curve, -1 when none was added
};

class DrawnRecord
{
  public:
    void clear() { m_entries.clear(); }
    void add(const DrawnVariant& v) { m_entries.push_back(v); }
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
        if (p < 1 || static_cast<std::size_t>(p) > m_entries.size())
            return nullptr;
        return &m_entries[static_cast<std::size_t>(p) - 1];
    }

    // 1-based drawn position of the entry (0 for none), as the status line shows it.
    int positionOf(const DrawnVariant* v) const { return v ? static_cast<int>(v - m_entries.data()) + 1 : 0; }

  private:
    std::vector<DrawnVariant> m_entries;
};
