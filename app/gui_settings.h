#pragma once
// The settings record that the window fills from its controls. The engine
// calls back into it after every variant: progress, then a turn of the
// event loop, which is how "Stop" reaches a running computation.

#include "forecast/settings.h"

class TSFrameMain;

class GUISettings : public wexal::Settings
{
  public:
    // The data fields are left to the frame's first fill.
    explicit GUISettings(TSFrameMain* frame);

    void setGauge(int i, int n) override;
    // The engine's turn of the event loop after a variant, paced by the
    // frame's RunProgress.
    void watchGUI() override;
    // A turn that is never skipped: the batch's after each file, so that a
    // Stop pressed during a file ends the batch right after it, and the
    // last of every run, as it ends.
    void turnEventLoop();

    TSFrameMain* frame;
};

// The number of variants a redraw shows: with showSelected, how many of the
// five chosen numbers are not 0 (whether or not they name a result);
// otherwise nVisible.
int shown_count(const wexal::Settings& s);
