/*
 * Drives two pacers, one for the labels and one for the turns of the event loop, and remembers the
 * last variant whose labels were skipped.
 */
#include "app/run_progress.h"

void RunProgress::restart(long nowMs)
{
    m_display.restart(nowMs);
    m_loop.restart(nowMs);
    m_unshownI = -1;
}

bool RunProgress::variantDone(long nowMs, int i, int n)
{
    // Only the first variant forces the next turn; turnDue clears the flag.
    m_turnForced = i == 0;
    if (m_display.due(nowMs, i == n - 1))
        return true;
    m_unshownI = i;
    m_unshownN = n;
    return false;
}

bool RunProgress::turnDue(long nowMs)
{
    const bool force = m_turnForced;
    m_turnForced = false;
    return m_loop.due(nowMs, force);
}

bool RunProgress::unshown(int& i, int& n) const
{
    if (m_unshownI < 0)
        return false;
    i = m_unshownI;
    n = m_unshownN;
    return true;
}
