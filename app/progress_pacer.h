#pragma once
// A step (a repaint of the progress labels, a turn of the event loop) that
// comes at most once per interval, unless the caller forces it. Which steps
// of a run are forced is RunProgress's rule.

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
