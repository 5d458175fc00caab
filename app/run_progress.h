#pragma once
// The progress state of the run in progress, and the run's pacing rule.
// Showing the labels and turning the event loop after every variant would
// cost more than the variants themselves on a short series (a repaint is
// near a millisecond, a turn of the loop some tens of microseconds, a
// variant about a hundred), so each comes at most once per interval
// (ProgressPacer): the labels always at the last variant, so that they end
// on the final count; the loop always after the first variant, so that a
// Stop already queued is seen at once, and, never paced, after each file of
// a batch and as a run ends (GUISettings::turnEventLoop). A Stop is seen
// within one interval. A frame runs one at a time; each run starts it
// afresh. Plain data, no toolkit.

#include "app/progress_pacer.h"

class RunProgress
{
  public:
    // A new run at nowMs, with nothing left to show.
    void restart(long nowMs);

    // After variant i (0-based) of n at nowMs: true when its labels are due
    // now; otherwise it is kept as the progress not shown yet.
    bool variantDone(long nowMs, int i, int n);

    // Whether the engine's turn of the event loop after a variant is due at
    // nowMs.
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
