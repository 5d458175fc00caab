#pragma once
// How often a running analysis shows its progress and lets the event loop
// run. Doing both after every variant costs more than the variants
// themselves on a short series (a repaint is near a millisecond, a turn of
// the loop some tens of microseconds, a variant about a hundred), so they
// happen at most once per interval, and whenever the caller insists: the
// event loop after the first variant (a Stop already queued is seen at
// once) and after each file of a batch, the labels at the last (they end on
// the final count).

class ProgressPacer
{
  public:
    explicit ProgressPacer(long intervalMs = 100) : m_interval(intervalMs) {}

    // A new run at nowMs: its first step is due one interval later.
    void restart(long nowMs)
    {
        m_started = true;
        m_last = nowMs;
    }

    // True when the step at nowMs (a watch that only restarts with a new
    // run) is due; a due step starts the next interval.
    bool due(long nowMs, bool force = false)
    {
        if (!force && m_started && nowMs >= m_last && nowMs - m_last < m_interval)
            return false;
        m_started = true;
        m_last = nowMs;
        return true;
    }

  private:
    long m_interval;
    long m_last = 0;
    bool m_started = false;
};
