/*
 * Maps chart curve indices to drawn variants even when the record is empty. DrawnVariants yields
 * the record's entries or a layout rebuilt from the curve count. ResolveActiveCurve, EntriesToSave
 * and EntryToSaveSelected all search that one layout through FindEntry, so they agree on which
 * variant a curve belongs to.
 */
#include "app/drawn_position.h"

#include <cstddef>

// With the trend-cycles drawn, curves 3 and 4 both give (a + 1) / 2 = 2, and curves 1 and 2 both
// give 1.
int DrawnPosition(int a, bool showTrendCycle) { return showTrendCycle ? (a + 1) / 2 : a; }

std::vector<DrawnVariant> DrawnVariants(const DrawnRecord& record, int curveCount, bool showTrendCycle)
{
    if (record.size() > 0)
        return record.entries();
    std::vector<DrawnVariant> layout;
    // Curve 0 is the series. With trend-cycles, 7 curves hold the pairs (1,2), (3,4) and (5,6),
    // giving 3 variants; without them, 6 curves follow the series.
    const int count = showTrendCycle ? curveCount / 2 : curveCount - 1;
    for (int k = 0; k < count; ++k) {
        DrawnVariant v;
        v.resultIndex = k;
        v.infoLine = k;
        v.curveIndex = showTrendCycle ? 2 * k + 1 : k + 1;
        // An odd tail gets no trend-cycle: with 6 curves and the trend-cycles drawn, variant k = 2
        // has curve 5 and trend index -1, since 6 is not below 6.
        v.trendCurveIndex = showTrendCycle && 2 * k + 2 < curveCount ? 2 * k + 2 : -1;
        // A rebuilt layout assumes that nothing failed, so result, list line and position all
        // follow k.
        v.position = k + 1;
        layout.push_back(v);
    }
    return layout;
}

namespace
{

int FindEntry(const std::vector<DrawnVariant>& layout, int a)
{
    if (a < 0)
        return -1;
    for (std::size_t i = 0; i < layout.size(); ++i)
        if (layout[i].curveIndex == a || layout[i].trendCurveIndex == a)
            return static_cast<int>(i);
    return -1;
}

} // namespace

ActiveCurve ResolveActiveCurve(const DrawnRecord& record, int curveCount, bool showTrendCycle, int a)
{
    const std::vector<DrawnVariant> layout = DrawnVariants(record, curveCount, showTrendCycle);
    const int i = FindEntry(layout, a);
    if (i < 0)
        return {a, DrawnPosition(a, showTrendCycle)};
    const DrawnVariant& v = layout[static_cast<std::size_t>(i)];
    // A trend-cycle hands over to its variant's curve only when that curve was added.
    const bool trendActive = showTrendCycle && v.trendCurveIndex == a && v.curveIndex >= 0;
    return {trendActive ? v.curveIndex : a, v.position};
}

std::vector<SavedEntry> EntriesToSave(const DrawnRecord& record, int curveCount, bool showTrendCycle,
                                      int nShown)
{
    const std::vector<DrawnVariant> layout = DrawnVariants(record, curveCount, showTrendCycle);
    std::vector<SavedEntry> saved;
    for (std::size_t i = 0; i < layout.size() && static_cast<int>(saved.size()) < nShown; ++i) {
        const DrawnVariant& v = layout[i];
        // Entries with no result, or with neither a list line nor a curve, are skipped and do not
        // count toward nShown.
        if (v.resultIndex < 0 || (v.infoLine < 0 && v.curveIndex < 0))
            continue;
        saved.push_back({v, v.position});
    }
    return saved;
}

bool EntryToSaveSelected(const DrawnRecord& record, int curveCount, bool showTrendCycle, int a,
                         SavedEntry& entry)
{
    // Curve 0 (the series) and -1 (none) are never a variant's.
    if (a < 1)
        return false;
    const std::vector<DrawnVariant> layout = DrawnVariants(record, curveCount, showTrendCycle);
    const int i = FindEntry(layout, a);
    if (i < 0 || layout[static_cast<std::size_t>(i)].resultIndex < 0)
        return false;
    entry = {layout[static_cast<std::size_t>(i)], layout[static_cast<std::size_t>(i)].position};
    return true;
}
