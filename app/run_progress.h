#pragma once
// The progress state of the run in progress: when its labels are shown and
// when the event loop turns (each at most once per interval, see
// ProgressPacer), and the progress that the pacing has not shown yet. A
// frame runs one at a time; each run starts it afresh. Plain data, no toolkit.

#include "app/progress_pacer.h"

class RunProgress
{
  public:
    // A new run at nowMs, with nothing left to show.
    void restart(long nowMs);

    // After variant i (0-based) of n at nowMs: true when its labels are due
    // now (always at the last variant); otherwise it is kept as the progress
    // not shown yet.
    bool variantDone(long nowMs, int i, int n);

    // Whether the engine's turn of the event loop after a variant is due at
    // nowMs: always after the first variant, so that a Stop queued before the
    // run is seen at once.
    bool turnDue(long nowMs);

    // The progress not shown yet; false when the labels show the latest.
    bool unshown(int& i, int& n) const;
    // The labels now show the latest progress.
    void shown() { m_unshownI = -1; }

  private:
    ProgressPacer m_display;
    ProgressPacer m_loop;
    bool m_turnForced = false;
    int m_unshownI = -1; // -1 when all is shown
    int m_unshownN = 0;
};
