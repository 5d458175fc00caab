/*
 * Words why Compute, a save or a redraw cannot act, and returns an empty string when it can.
 * SaveSelectedRefusal builds on SaveRefusal. RedrawRefusal checks a running Compute first,
 * returning the shared kRedrawAfterCompute text that the run's end can recognise.
 */
#include "app/command_refusal.h"

const char* const kRedrawAfterCompute =
    "A computation is running: the chart shows the View page's choice once it has ended.";

std::string SaveRefusal(const SaveState& s)
{
    // Results held by the current analyser settle it, whatever the chart shows.
    if (s.hasResults)
        return "";
    if (s.chartShowsResults)
        // Only a batch leaves them: its analysers replaced the one they came from.
        return "The results on the chart can no longer be saved: a batch has run since. Press Compute to "
               "compute them again.";
    if (!s.hasSeries)
        return "Nothing to save: open a series file and press Compute first.";
    return "Nothing to save: press Compute first.";
}

std::string SaveSelectedRefusal(const SaveState& s, bool activeIsVariant)
{
    const std::string refusal = SaveRefusal(s);
    // A refusal from SaveRefusal wins over the active-variant check.
    if (!refusal.empty() || activeIsVariant)
        return refusal;
    if (!s.chartShowsResults)
        return "Save Selected saves the active variant: no variant is drawn on the chart.";
    return "Save Selected saves the active variant: click its curve on the chart first.";
}

std::string ComputeRefusal(bool hasSeries)
{
    return hasSeries ? "" : "Nothing to compute: open a series file first.";
}

std::string RedrawRefusal(const SaveState& s)
{
    if (s.computeRunning)
        return kRedrawAfterCompute;
    // With results there is something to redraw; with no variants on the chart only the series is
    // shown, and it can always be redrawn.
    if (s.hasResults || !s.chartShowsResults)
        return "";
    if (s.batchRunning)
        return "The results on the chart can no longer be redrawn: a batch is running. Press Compute once "
               "it has ended to compute them again.";
    return "The results on the chart can no longer be redrawn: a batch has run since. Press Compute to "
           "compute them again.";
}
