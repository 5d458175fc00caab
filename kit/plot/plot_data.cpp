/*
 * Stores a data curve's points in parallel x, y and selection vectors that stay the same length.
 * Every change to the coordinates goes through Changed(), which drops the cached bounds and
 * x-order, so GetBoundingRect and IsXOrdered recompute them on their next call. GetY interpolates
 * linearly when x is ordered and otherwise takes the nearest point. The selection functions only
 * flip flags and leave the caches alone.
 */
#include "kit/plot/plot_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

wxPlotData::wxPlotData(int points) { Create(points); }

wxPlotData::wxPlotData(const std::vector<double>& x, const std::vector<double>& y)
{
    // Extra values of the longer vector are dropped; for example, 5 x values and 3 y values give 3
    // points.
    const std::size_t n = std::min(x.size(), y.size());
    m_x.assign(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n));
    m_y.assign(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(n));
    m_selected.assign(n, false);
}

bool wxPlotData::Create(int points)
{
    // A zero or negative count empties the curve and returns false.
    const std::size_t n = points > 0 ? static_cast<std::size_t>(points) : 0;
    m_x.assign(n, 0.0);
    m_y.assign(n, 0.0);
    m_selected.assign(n, false);
    Changed();
    return points > 0;
}

void wxPlotData::SetXValue(int i, double x)
{
    m_x[static_cast<std::size_t>(i)] = x;
    Changed();
}

void wxPlotData::SetYValue(int i, double y)
{
    m_y[static_cast<std::size_t>(i)] = y;
    Changed();
}

void wxPlotData::SetValue(int i, double x, double y)
{
    m_x[static_cast<std::size_t>(i)] = x;
    m_y[static_cast<std::size_t>(i)] = y;
    Changed();
}

void wxPlotData::AppendPoint(double x, double y)
{
    m_x.push_back(x);
    m_y.push_back(y);
    m_selected.push_back(false);
    Changed();
}

double wxPlotData::GetY(double x) const
{
    const int n = GetCount();
    if (n == 0)
        return std::numeric_limits<double>::quiet_NaN();
    // With one point or unsorted x, the nearest x wins, and on a tie the first such point wins
    // because the comparison is strict.
    if (n == 1 || !IsXOrdered()) {
        // Unordered points: the y of the nearest x.
        std::size_t best = 0;
        for (std::size_t i = 1; i < m_x.size(); ++i)
            if (std::fabs(m_x[i] - x) < std::fabs(m_x[best] - x))
                best = i;
        return m_y[best];
    }
    // Outside the x span the end values are held, not extrapolated.
    if (x <= m_x.front())
        return m_y.front();
    if (x >= m_x.back())
        return m_y.back();
    // upper_bound finds the first x greater than the query, and because the query lies strictly
    // inside the span, hi is at least 1. For example, with x 0, 2, 4 and query 3, hi is 2 and lo
    // is 1, giving the y halfway between y[1] and y[2].
    const auto it = std::upper_bound(m_x.begin(), m_x.end(), x);
    const std::size_t hi = static_cast<std::size_t>(it - m_x.begin());
    const std::size_t lo = hi - 1;
    const double dx = m_x[hi] - m_x[lo];
    if (dx == 0.0)
        return m_y[hi];
    return m_y[lo] + (m_y[hi] - m_y[lo]) * (x - m_x[lo]) / dx;
}

bool wxPlotData::HasBoundingRect() const
{
    // Computing the rectangle fills m_bounds; a negative width marks that no finite point was
    // found.
    GetBoundingRect();
    return m_bounds.m_width >= 0;
}

wxRect2DDouble wxPlotData::GetBoundingRect() const
{
    if (m_boundsValid)
        return m_bounds;
    double x0 = std::numeric_limits<double>::infinity(), x1 = -x0, y0 = x0, y1 = -x0;
    for (std::size_t i = 0; i < m_x.size(); ++i) {
        // Points that are not finite cannot be shown and must not spoil the view.
        if (!std::isfinite(m_x[i]) || !std::isfinite(m_y[i]))
            continue;
        x0 = std::min(x0, m_x[i]);
        x1 = std::max(x1, m_x[i]);
        y0 = std::min(y0, m_y[i]);
        y1 = std::max(y1, m_y[i]);
    }
    // When no point is finite, x0 stays at infinity above x1, and the rectangle of width -1 serves
    // as the empty marker.
    if (x0 > x1)
        m_bounds = wxRect2DDouble(0, 0, -1, -1);
    else
        m_bounds = wxRect2DDouble(x0, y0, x1 - x0, y1 - y0);
    m_boundsValid = true;
    return m_bounds;
}

bool wxPlotData::IsXOrdered() const
{
    if (!m_orderValid) {
        m_ordered = std::is_sorted(m_x.begin(), m_x.end());
        m_orderValid = true;
    }
    return m_ordered;
}

bool wxPlotData::IsSelected(int i) const
{
    return i >= 0 && i < GetCount() && m_selected[static_cast<std::size_t>(i)];
}

void wxPlotData::SelectPoint(int i, bool select)
{
    if (i >= 0 && i < GetCount())
        m_selected[static_cast<std::size_t>(i)] = select;
}

bool wxPlotData::SelectRect(const wxRect2DDouble& rect, bool select)
{
    bool changed = false;
    // The far edges are origin plus size, so a negative width or height selects nothing.
    const double x1 = rect.m_x + rect.m_width, y1 = rect.m_y + rect.m_height;
    for (std::size_t i = 0; i < m_x.size(); ++i) {
        if (m_x[i] >= rect.m_x && m_x[i] <= x1 && m_y[i] >= rect.m_y && m_y[i] <= y1 &&
            m_selected[i] != select) {
            m_selected[i] = select;
            changed = true;
        }
    }
    return changed;
}

void wxPlotData::ClearSelection() { m_selected.assign(m_x.size(), false); }

int wxPlotData::GetSelectedCount() const
{
    return static_cast<int>(std::count(m_selected.begin(), m_selected.end(), true));
}
