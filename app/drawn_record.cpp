/*
 * Answers lookups on the record of the last redraw and keeps it in step when a variant is deleted.
 * byCurve is the shared lookup behind resolveActive, toSaveSelected and remove. remove then shifts
 * the curve indices, list lines and details ranges of the remaining entries so that later lookups
 * match the chart and panes.
 */
#include "app/drawn_record.h"

const DrawnVariant* DrawnRecord::byCurve(int curveIndex) const
{
    if (curveIndex < 0)
        return nullptr;
    // A linear search in drawing order; the first entry owning either curve wins.
    for (const DrawnVariant& v : m_entries)
        if (v.curveIndex == curveIndex || v.trendCurveIndex == curveIndex)
            return &v;
    return nullptr;
}

const DrawnVariant* DrawnRecord::atPosition(int p) const
{
    if (p < 1)
        return nullptr;
    // add gives each entry a new position and remove never renumbers, so a deleted variant leaves
    // a gap whose p returns null.
    for (const DrawnVariant& v : m_entries)
        if (v.position == p)
            return &v;
    return nullptr;
}

ActiveCurve DrawnRecord::resolveActive(int a) const
{
    const DrawnVariant* v = byCurve(a);
    if (!v) {
        // No active curve is no active variant, as the series is, whether
        // the trend-cycles are drawn or not.
        const int p = a < 0 ? 0 : m_trendCycle ? (a + 1) / 2 : a;
        return {a, p, p};
    }
    const bool trendActive = v->trendCurveIndex == a && v->curveIndex >= 0;
    return {trendActive ? v->curveIndex : a, v->position, v->number()};
}

std::vector<DrawnVariant> DrawnRecord::toSave(int nShown) const
{
    std::vector<DrawnVariant> saved;
    for (const DrawnVariant& v : m_entries) {
        // An nShown of 0 or below gives an empty list.
        if (static_cast<int>(saved.size()) >= nShown)
            break;
        if (v.resultIndex >= 0 && (v.infoLine >= 0 || v.curveIndex >= 0))
            saved.push_back(v);
    }
    return saved;
}

const DrawnVariant* DrawnRecord::toSaveSelected(int a) const
{
    if (a < 1)
        return nullptr;
    const DrawnVariant* v = byCurve(a);
    return v && v->resultIndex >= 0 ? v : nullptr;
}

bool DrawnRecord::remove(int c, DrawnVariant& removed)
{
    const DrawnVariant* v = byCurve(c);
    if (!v)
        return false;
    removed = *v;
    // The entry is copied out before the erase, because the erase invalidates v; the pointer
    // difference gives its index in the vector.
    m_entries.erase(m_entries.begin() + (v - m_entries.data()));
    const auto moved = [&removed](int& index) {
        if (index < 0)
            return;
        const int at = index;
        // Each removed curve below an index moves that index down one: with curves 3 and 4
        // removed, curve 5 becomes 3 and curve 6 becomes 4.
        for (int gone : {removed.curveIndex, removed.trendCurveIndex})
            if (gone >= 0 && gone < at)
                --index;
    };
    // With details 100 to 160 removed, an entry spanning 160 to 200 becomes 100 to 140.
    const long length = removed.detailsTo - removed.detailsFrom;
    for (DrawnVariant& e : m_entries) {
        moved(e.curveIndex);
        moved(e.trendCurveIndex);
        // Only list lines after the removed one move up; earlier lines keep their place.
        if (removed.infoLine >= 0 && e.infoLine > removed.infoLine)
            --e.infoLine;
        if (removed.detailsFrom >= 0 && e.detailsFrom >= removed.detailsTo) {
            e.detailsFrom -= length;
            e.detailsTo -= length;
        }
    }
    return true;
}
