#pragma once
// What Compute and the saves say when they cannot act, before any dialog: a
// command that does nothing without a word reads as a fault, and a file
// dialog followed by no file reads as a save that happened.

#include <string>

// What the window holds when a save is asked for.
struct SaveState {
    bool hasSeries = false;         // a series was opened
    bool hasResults = false;        // the current analyser holds an analysed series
    bool chartShowsResults = false; // the chart still shows variants that a redraw put there
    bool batchRunning = false;      // a batch runs: its analysers are not the chart's
    bool computeRunning = false;    // a Compute runs: its results are not there yet
};

// Empty when there is something to save; else why not.
std::string SaveRefusal(const SaveState& state);

// The same for "Save Selected", which also needs the active curve to be a
// variant's, and so a variant on the chart.
std::string SaveSelectedRefusal(const SaveState& state, bool activeIsVariant);

// Compute before any series is open.
std::string ComputeRefusal(bool hasSeries);

// A change on the View page (or Refresh) when the chart cannot follow it:
// a Compute runs, whose end draws the results as the View page then says,
// or the results it shows went with a batch, which may still run. Empty
// otherwise: before any Compute there is nothing but the series to show.
std::string RedrawRefusal(const SaveState& state);

// What RedrawRefusal says during a Compute; the run's end takes it away.
extern const char* const kRedrawAfterCompute;
